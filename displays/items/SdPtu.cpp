/*
 * Draws a transfer symbol from three triangles, four line pieces, an arc and a label, with shape
 * and colour chosen by a code. OnPlaced places the triangles first, because the line pieces begin
 * and end at their edge points. Draw only selects from this stored geometry, so the item must be
 * placed beforehand.
 */
#include "displays/items/SdPtu.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

void SdPtu::OnPlaced()
{
    m_box = GetRect();
    const int l = m_box.left, t = m_box.top, r = m_box.right, b = m_box.bottom;
    const int half = (r - l) / 2;
    // This is half the arc's width. In a box 200 wide, half is 100 and this is 10, so the arc
    // spans 90 to 110 from the left.
    const int tenth = (r - l) / 20;

    // The arrows at 25 − 6, 68 − 6 and 78 + 6 % of the box.
    ItemPlacementInRect in = PlacementInRect(m_box, 6.0, 100.0, 19.0, 0.0, m_scale, m_surface);
    m_triangle1.SetPlacementInRect(in);
    // Only x changes, so the three triangles share their size and height.
    in.x = 62.0;
    m_triangle2.SetPlacementInRect(in);
    in.x = 84.0;
    m_triangle3.SetPlacementInRect(in);

    gdi::Point a, bb, c, d;
    m_triangle1.GetLeftCentre(a);
    m_triangle1.GetRightCentre(bb);
    m_triangle2.GetLeftCentre(c);
    m_triangle3.GetRightCentre(d);

    // Pieces 0 and 3 join the item's sides to the outer triangles; 1 and 2 join the arc to the
    // first two triangles.
    m_lines[0] = {a.x, a.y, l, a.y};
    m_lines[1] = {bb.x, bb.y, l + half - tenth, bb.y};
    m_lines[2] = {l + half + tenth, a.y, c.x, c.y};
    m_lines[3] = {d.x, d.y, r, d.y};

    m_arcRect = {l + half - tenth, t, l + half + tenth, b};
    m_arcStart = {l + half - tenth, d.y};
    m_arcEnd = {l + half + tenth, d.y};
    m_labelPoint = {c.x + ScaleLength(50), d.y - ScaleLength(15)};
}

void SdPtu::Draw(int code)
{
    if (m_surface == nullptr) {
        return;
    }
    int directions[3] = {SystemTriangle::kOutlineLeft, SystemTriangle::kOutlineLeft,
                         SystemTriangle::kOutlineRight};
    bool allLines = false;
    gdi::ColorRef colour = DisplayColour::Green;
    switch (code) {
    case 1:
        break;
    case 2:
        directions[0] = directions[1] = directions[2] = SystemTriangle::kFilledRight;
        allLines = true;
        break;
    case 3:
        directions[0] = directions[1] = directions[2] = SystemTriangle::kFilledLeft;
        allLines = true;
        break;
    // The outline directions set above stay in force; only the colour changes.
    default:
        colour = DisplayColour::Amber;
        break;
    }
    SystemTriangle* triangles[3] = {&m_triangle1, &m_triangle2, &m_triangle3};
    for (int i = 0; i < 3; ++i) {
        triangles[i]->SetDirection(directions[i]);
        triangles[i]->Draw(colour);
    }
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    for (int i = 0; i < 4; ++i) {
        if (allLines || i == 1 || i == 2) {
            m_surface->DrawLine(m_lines[i], pen, colour);
        }
    }
    // The colour also serves as the state here: the label is white with a green symbol and amber
    // otherwise.
    if (colour == DisplayColour::Green) {
        DrawTextWhite(m_labelPoint, "PTU");
    } else {
        DrawTextAmber(m_labelPoint, "PTU");
    }
    m_surface->DrawArc(m_arcRect, m_arcStart, m_arcEnd, pen, colour);
}
