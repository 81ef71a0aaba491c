/*
 * Lays out one primary flight display and draws it from the PFD and FMA blocks passed in at each
 * frame. Initialise comes first: it takes the area, scale and surface, places the items and works
 * out the label points, and until it has run both drawing calls return at once. Draw paints the
 * parts straight through, while DrawChanges hands the same DrawPart to m_drawing, which decides
 * what has to be painted again. DrawPart is therefore the one place that maps block fields to
 * items.
 */
#include "cockpit/Pfd.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/RecordInputs.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/FmaBlock.h"
#include "core/record/PfdOutputBlock.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-019 Pfd.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-019 Pfd.h $Revision: 1.1 $";

// 499 and 998 ft in metres.
constexpr double kCircleRange = 152.0952;
// Twice kCircleRange. Each value is used with both signs, so the scales are symmetrical about
// zero.
constexpr double kVdevRange = 304.1904;

} // namespace

Pfd::Pfd()
    : m_fma(DisplayItems::MakeFma()), m_speedTape(DisplayItems::MakeSpeedTape()),
      m_altitudeTape(DisplayItems::MakeAltitudeTape()), m_headingTape(DisplayItems::MakeHeadingTape()),
      m_verticalSpeed(DisplayItems::MakeVerticalSpeed()),
      m_a320VerticalSpeedItem(DisplayItems::MakeA320VerticalSpeed()),
      m_attitude(DisplayItems::MakeAttitude()), m_localiser(DisplayItems::MakeDeviationScale()),
      m_glideSlope(DisplayItems::MakeDeviationScale()), m_deviationCircle(DisplayItems::MakeDeviationScale()),
      m_vdev(DisplayItems::MakeDeviationScale()), m_tru(DisplayItems::MakeTru()),
      m_stationData(DisplayItems::MakeStationData())
{
}

Pfd::~Pfd() = default;

void Pfd::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Pfd Class", {kSourceRevision, kHeaderRevision});
}

// Reads m_scale, m_left, m_top and m_surface as they stand, so these must be set before an item is
// placed. options[1] carries the orientation: 1 vertical, 0 horizontal.
ItemPlacement Pfd::Placement(double width, double height, double x, double y, bool vertical) const
{
    ItemPlacement p = MakePlacement(width, height, x, y, m_scale, m_left, m_top, m_surface);
    p.options[1] = vertical ? 1 : 0;
    return p;
}

void Pfd::Initialise(const DisplayHeadInit& init)
{
    RegisterVersion();
    m_speedTape->RegisterRevisions();
    m_fma->RegisterRevisions();
    m_attitude->RegisterRevisions();
    m_altitudeTape->RegisterRevisions();
    m_verticalSpeed->RegisterRevisions();
    m_a320VerticalSpeedItem->RegisterRevisions();
    m_headingTape->RegisterRevisions();
    m_tru->RegisterRevisions();

    m_side = init.side;
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    // The scale and the place must be stored before the first Placement call below, which reads
    // them.
    m_scale = init.scale;
    m_borderLeft = m_left;
    m_borderTop = m_top;
    m_borderRight = m_right;
    m_borderBottom = m_bottom;

    m_fma->SetPlacement(Placement(100, 15, 0, 2, false));
    m_speedTape->SetPlacement(Placement(11.25, 56.25, 0, 22.5, true));
    m_speedTape->SetLabel("SPD");
    m_altitudeTape->SetPlacement(Placement(9, 56.25, 80, 22.5, true));
    m_altitudeTape->SetLabel("ALT");
    m_headingTape->SetPlacement(Placement(56.25, 7.5, 17.75, 85, false));
    m_headingTape->SetLabel("HDG");
    m_verticalSpeed->SetPlacement(Placement(5.625, 56.25, 94, 22.5, true));
    m_a320VerticalSpeedItem->SetPlacement(Placement(5.625, 56.5, 93.75, 22.5, true));
    m_attitude->SetPlacement(Placement(56.25, 56.25, 17.75, 20.5, true));
    m_localiser->SetRange(-1.6, 1.6, 4);
    m_localiser->SetPlacement(Placement(50, 5, 21, 77, false));
    m_glideSlope->SetRange(-0.8, 0.8, 4);
    m_glideSlope->SetPlacement(Placement(5, 56.25, 74, 22.5, true));
    m_deviationCircle->SetRange(-kCircleRange, kCircleRange, 4);
    m_deviationCircle->SetPlacement(Placement(5, 56.25, 76, 22.5, true));
    m_deviationCircle->SetNoDotsCircle();
    m_vdev->SetRange(-kVdevRange, kVdevRange, 4);
    m_vdev->SetPlacement(Placement(5, 56.25, 74, 22.5, true));
    m_vdev->SetRectanglePointer();
    gdi::Point left, top;
    m_vdev->GetLeftCentre(left);
    m_vdev->GetTopCentre(top);
    // The text width is taken off the scale's left edge so that the label's place follows the
    // font. Without a surface the width counts as 0.
    const int vvdev = m_surface ? m_surface->GetTextWidth(213, "V/VDEV") : 0;
    m_vdevLabel = {left.x - vvdev + m_vdev->ScaleLength(10), top.y - m_vdev->ScaleLength(5)};
    m_stationData->SetPlacement(Placement(25, 12, 1, 85, false));
    m_tru->SetPlacement(Placement(7, 4, 35, 78, false));
    m_metricTarget.SetPlacement(Placement(7, 5, 73, 18, false));
    m_metricTarget.SetFont(16);
    m_metricAltitude.SetPlacement(Placement(16, 5, 80, 91, false));
    m_metricAltitude.SetFont(16);
    m_metricAltitude.GetLeftCentre(left);
    m_metricAltitude.GetTopCentre(top);
    // The width of six digits, not of the number shown, sets the place of the M, so it stands
    // still when the altitude gains or loses a digit.
    const int eights = m_surface ? m_surface->GetTextWidth(213, "888888") : 0;
    m_metreLabel = {left.x + eights + m_metricAltitude.ScaleLength(8),
                    top.y + m_metricAltitude.ScaleLength(2)};
    // Set last, because Draw and DrawChanges take it to mean that all placements and label points
    // are ready.
    m_initialised = true;
}

bool Pfd::SetAltitudeTapeBitmaps(int drumBitmap, int tapeBitmap)
{
    m_drumBitmap = drumBitmap;
    m_tapeBitmap = tapeBitmap;
    // Both loads run before either result is tested, so a failure of the drums does not keep the
    // strip from loading. The result is true only when both succeed.
    const bool drums = m_altitudeTape->LoadDigitBitmaps(drumBitmap);
    const bool strip = m_altitudeTape->LoadTensStrip(tapeBitmap);
    if (!drums || !strip) {
        SetErrorText(m_altitudeTape->GetErrorText());
    }
    return drums && strip;
}

void Pfd::Draw(const PfdOutputBlock* pfd, const FmaBlock* fma)
{
    // A null pfd stops the drawing, but a null fma is accepted: DrawPart then leaves out the FMA
    // part alone.
    if (!m_initialised || !m_surface || !pfd) {
        return;
    }
    m_drawStart = ReadCounter();
    for (int part = 0; part < kPartCount; ++part) {
        DrawPart(part, *pfd, fma);
    }
    m_drawEnd = ReadCounter();
    EndOfDraw();
}

bool Pfd::DrawChanges(const PfdOutputBlock* pfd, const FmaBlock* fma, bool force)
{
    if (!m_initialised || !m_surface || !pfd) {
        return false;
    }
    m_drawStart = ReadCounter();
    // Power or source lost or back: the whole area is drawn again.
    const bool itemsShown = IsPowered(pfd->powerBits) && (pfd->sourceAvailable != 0 || m_forceDisplay);
    // A change in either direction counts. If the source is lost without m_forceDisplay,
    // itemsShown goes from true to false and whole becomes true. As m_itemsShown starts false, the
    // first frame that shows the items is drawn whole too.
    const bool whole = force || itemsShown != m_itemsShown;
    m_itemsShown = itemsShown;
    const bool drew = m_drawing.DrawChanges([&](int part) { DrawPart(part, *pfd, fma); }, whole,
                                            m_surface->GetDC(), GetArea());
    m_drawEnd = ReadCounter();
    EndOfDraw();
    return drew;
}

void Pfd::DrawPart(int part, const PfdOutputBlock& pfd, const FmaBlock* fma)
{
    const bool powered = IsPowered(pfd.powerBits);
    const bool supplied = pfd.sourceAvailable != 0 || m_forceDisplay;
    // The background is handled before the power and source test because it has to be drawn in
    // every state: plain black without power, black with the diagonal when powered but not
    // supplied, and black beneath the items otherwise.
    if (part == PartBackground) {
        m_surface->FillRect({m_left, m_top, m_right, m_bottom}, DisplayColour::Black);
        if (powered && !supplied) {
            DrawNoDataDiagonal();
        }
        return;
    }
    // All other parts draw nothing in this state, so the picture is what the background part left.
    if (!powered || !supplied) {
        return;
    }
    switch (part) {
    case PartAttitude:
        if (!m_itemDisabled[ItemAttitude]) {
            m_attitude->Update(&pfd);
        }
        break;
    case PartSpeedTape:
        if (!m_itemDisabled[ItemSpeedTape]) {
            m_speedTape->Update(&pfd);
        }
        break;
    case PartAltitudeTape:
        // The vertical speed shares this part with the altitude tape but has its own disable flag,
        // so either can be shown alone. One of the two vertical speed items is drawn, as chosen by
        // m_a320VerticalSpeed.
        if (!m_itemDisabled[ItemVerticalSpeed]) {
            if (m_a320VerticalSpeed) {
                m_a320VerticalSpeedItem->Draw(&pfd);
            } else {
                m_verticalSpeed->Update(&pfd);
            }
        }
        if (!m_itemDisabled[ItemAltitudeTape]) {
            m_altitudeTape->Update(&pfd);
        }
        break;
    case PartHeadingTape:
        if (!m_itemDisabled[ItemHeadingTape]) {
            m_headingTape->Update(&pfd);
        }
        break;
    case PartFma:
        if (!m_itemDisabled[ItemFma] && fma) {
            m_fma->Update(fma);
        }
        break;
    case PartLateralDeviation: {
        const int locStatus = pfd.localiserStatus;
        // The last argument is true only at status 3. Statuses 0 and 3 also bring the station
        // data; at any other status it is left out.
        m_localiser->DrawWithStatus(pfd.localiserDeviation, locStatus, locStatus == 3);
        if (locStatus == 0 || locStatus == 3) {
            m_stationData->Draw(pfd.stationData);
        }
        break;
    }
    case PartVerticalDeviation: {
        const int devStatus = pfd.verticalDeviationStatus;
        const float deviation = pfd.verticalDeviation;
        // The kind selects one scale, and each uses the status differently: kind 1 passes it on,
        // kind 2 only tests it against 4, and kind 4 ignores it. Other kinds, such as 0 or 3, draw
        // nothing.
        switch (pfd.verticalDeviationKind) {
        case 1:
            m_glideSlope->DrawWithStatus(deviation, devStatus, devStatus == 3);
            break;
        case 2:
            m_deviationCircle->DrawScaleAndPointerIf(deviation, devStatus != 4);
            break;
        case 4:
            m_vdev->DrawScaleAndPointer(deviation);
            m_surface->DrawTextRecord(TextOnBlack(m_vdevLabel, "V/DEV", DisplayColour::Magenta,
                                                  TextRecord::kSize160, DisplayColour::White));
            break;
        default:
            break;
        }
        break;
    }
    case PartTru:
        if (pfd.truShown) {
            m_tru->Draw();
        }
        break;
    case PartMetricAltitudes:
        if (pfd.metricAltitudeOn) {
            DrawMetricAltitudes(pfd);
        }
        break;
    default:
        break;
    }
}

void Pfd::DrawMetricAltitudes(const PfdOutputBlock& pfd)
{
    // Hundreds of feet become feet, then metres, with the fraction cut off: 350 is 35000 ft, shown
    // as about 10668 m.
    const int metres = static_cast<int>(std::trunc(pfd.fcuAltitudeHundredsFt * 100 * Units::kFootLegacy));
    BoundedFormat(m_text, sizeof m_text, "%d", metres);
    m_metricTarget.DrawText(m_text, pfd.altitudeTargetManaged ? DisplayColour::Magenta : DisplayColour::Cyan);
    // Only the altitude number depends on this status; the target above and the M below are drawn
    // in any case.
    if (pfd.altitudeStatus == 0) {
        const float altitude = pfd.altitudeM;
        // Padded with zeros to four characters: 850.7 gives "0850".
        BoundedFormat(m_altitudeText, sizeof m_altitudeText, "%04d", TruncateToInt(altitude));
        m_metricAltitude.DrawBoxed(m_altitudeText, DisplayColour::Green, 1, DisplayColour::Amber);
    }
    m_surface->DrawTextRecord(TextOnBlack(m_metreLabel, "M", DisplayColour::Cyan, TextRecord::kSize213));
}
