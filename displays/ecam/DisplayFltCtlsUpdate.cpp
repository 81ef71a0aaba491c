/*
 * Draws one frame of the flight-control page in either layout: Update for the A330, UpdateA320 for
 * the A320. Both check the pointers, then draw title, spoilers, surface scales, system letters,
 * wing outline, legends and computer boxes, and end with pitch trim, rudder and tail. The private
 * Draw methods are common to the two and do no null checks. Some scales are shared as well and
 * keep their settings between calls, so a layout sets the elevator pointer sides before drawing
 * them.
 */
#include "displays/ecam/DisplayFltCtls.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/record/SdFctlPageData.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

// The state code of a spoiler panel: 2 not available, 0 up, 1 retracted.
int SpoilerCode(const SdSpoilerPair& panel)
{
    // Availability is tested first, so a panel that is extended but not available gives 2, not 0.
    if (panel.available == 0) {
        return 2;
    }
    return panel.extended != 0 ? 0 : 1;
}

} // namespace

// Translates the first count panels of the record into state codes and hands over exactly that
// many. The buffer has room for the 12 panels of the A330, so count must not exceed kA330Spoilers;
// the A320 row uses 10.
void DisplayFltCtls::DrawSpoilers(Spoilers& row, int count)
{
    int codes[kA330Spoilers] = {};
    for (int k = 0; k < count; ++k) {
        codes[k] = SpoilerCode(m_data->spoilerPanel[k]);
    }
    row.Draw(std::span<const int>(codes, static_cast<std::size_t>(count)));
}

// Takes either outline, since both keep the same order of lines and ends. The reference to an
// array of kWingLines makes the compiler reject any other length.
void DisplayFltCtls::DrawWingOutline(const DisplayLine (&lines)[kWingLines])
{
    for (const DisplayLine& line : lines) {
        m_surface->DrawLine(line, 1, colour::White);
    }
    const int t = m_tickLength;
    auto tick = [this](int x, int y, int dy) { m_surface->DrawLine({x, y, x, y + dy}, 1, colour::White); };
    // Lower lines get their ticks upward and upper lines downward, so the ticks point into the
    // space between them. The inner ends come first, then the outer ends.
    tick(lines[0].x2, lines[0].y2, -t);
    tick(lines[1].x2, lines[1].y2, -t);
    tick(lines[2].x2, lines[2].y2, t);
    tick(lines[3].x2, lines[3].y2, t);
    tick(lines[0].x1, lines[0].y1, -t);
    tick(lines[1].x1, lines[1].y1, -t);
    tick(lines[2].x1, lines[2].y1, t);
    tick(lines[3].x1, lines[3].y1, t);
}

void DisplayFltCtls::DrawLegends()
{
    m_legends[LeftAil].Draw(colour::White);
    m_legends[RightAil].Draw(colour::White);
    m_legends[LeftElev].Draw(colour::White);
    m_legends[RightElev].Draw(colour::White);
    const char* const letters[4] = {"L", "L", "R", "R"};
    for (int i = 0; i < 4; ++i) {
        // Letter i belongs to point i as filled by PlaceLegends: aileron and elevator on the left,
        // then the same on the right.
        m_surface->DrawTextRecord(TextOnBlack(m_letterPoints[i], letters[i], colour::White,
                                              TextRecord::kCentre | TextRecord::kSize213, colour::White));
    }
    m_legends[SpdBrk].Draw(colour::White);
    m_pitchTrimLegend.Draw(colour::White);
}

// Shows either an amber "XX" or the trim value with its direction. Both texts start from
// m_pitchTrimText, the top right corner of the value.
void DisplayFltCtls::DrawPitchTrim()
{
    const SdSurfaceData& trim = m_data->pitchTrim;
    TextRecord record;
    record.x = m_pitchTrimText.x;
    record.y = m_pitchTrimText.y;
    record.background = colour::Black;
    record.flags = TextRecord::kSize160;
    // With this status the number is not drawn at all, and the early return keeps the direction
    // text from being added.
    if (trim.status == 1) {
        record.text = "XX";
        record.textColour = colour::Amber;
        record.lineColour = colour::Amber;
        m_surface->DrawTextRecord(record);
        return;
    }
    // The sign is dropped from the number and told by the text instead: -2.5 is drawn as 2.5 with
    // "UP", 2.5 as 2.5 with "DN".
    m_pitchTrimValue.Draw(std::fabs(trim.position), 0);
    // A NaN position is neither below nor at or above 0: it shows "DN" as 0 does.
    record.text = trim.position < 0.0f ? "UP" : "DN";
    // The direction text sits a little lower than "XX" would, so the shift is made only on this
    // path.
    record.y += m_pitchTrimValue.ScaleLength(8);
    record.textColour = colour::Green;
    record.lineColour = colour::Green;
    m_surface->DrawTextRecord(record);
}

// The colour follows rudderOk alone; position, travel limit and trim are passed on as they stand
// in the record.
void DisplayFltCtls::DrawRudder()
{
    const gdi::ColorRef c = m_data->rudderOk != 0 ? colour::Green : colour::Amber;
    m_rudder.Draw(c, m_data->rudder.position, m_data->rudderTravelLimit, m_data->rudderTrim);
}

void DisplayFltCtls::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdFctlPageData& d = *m_data;
    m_title.DrawTitle("F/CTL", true);
    DrawSpoilers(m_a330Spoilers, kA330Spoilers);

    // The A320 layout turns the elevator pointers its own way: both face the
    // page centre again here, as set at initialisation.
    m_elevatorScale[0].SetRightSide();
    m_elevatorScale[1].SetLeftSide();
    // Each wing has one scale for two ailerons, so both positions go into a single call.
    m_aileronScale[0].DrawPair(d.leftAileron.position, d.leftOuterAileron.position);
    m_aileronScale[1].DrawPair(d.rightAileron.position, d.rightOuterAileron.position);
    // Elevator positions are drawn with the opposite sign to the record. Subtracting from 0 rather
    // than negating turns 0 into plain 0, not -0.
    m_elevatorScale[0].Draw(0.0f - d.leftElevator.position);
    m_elevatorScale[1].Draw(0.0f - d.rightElevator.position);

    m_a330AileronLetters[0].DrawTwo(d.leftAileron.systems[0], d.leftAileron.systems[1]);
    m_a330AileronLetters[1].DrawTwo(d.rightAileron.systems[0], d.rightAileron.systems[1]);
    m_a330OuterAileronLetters[0].DrawTwo(d.leftOuterAileron.systems[0], d.leftOuterAileron.systems[1]);
    m_a330OuterAileronLetters[1].DrawTwo(d.rightOuterAileron.systems[0], d.rightOuterAileron.systems[1]);
    m_spoilerLetters.DrawThree(d.spoilerSystems[0], d.spoilerSystems[1], d.spoilerSystems[2]);
    m_pitchTrimLetters.DrawTwo(d.pitchTrim.systems[0], d.pitchTrim.systems[1]);
    m_a330ElevatorLetters[0].DrawTwo(d.leftElevator.systems[0], d.leftElevator.systems[1]);
    m_a330ElevatorLetters[1].DrawTwo(d.rightElevator.systems[0], d.rightElevator.systems[1]);
    m_rudderLetters.DrawThree(d.rudder.systems[0], d.rudder.systems[1], d.rudder.systems[2]);

    DrawWingOutline(m_a330Wing);
    DrawLegends();

    // Number 1 carries the group's name and is drawn last, so that it lies on top where the boxes
    // overlap.
    m_prim[2].DrawNumber('3', d.computerOk[2] != 0);
    m_prim[1].DrawNumber('2', d.computerOk[1] != 0);
    m_prim[0].DrawLabelled("PRIM", '1', d.computerOk[0] != 0);
    // In this layout computerOk holds the PRIM states at 0 to 2 and the SEC states at 3 and 4.
    m_a330Sec[1].DrawNumber('2', d.computerOk[4] != 0);
    m_a330Sec[0].DrawLabelled("SEC", '1', d.computerOk[3] != 0);

    DrawPitchTrim();
    DrawRudder();
    m_tail.Draw();
}

// Has one aileron a wing, so the outer aileron data is not read. Unlike the A330 layout it also
// uses the status and ok flags of each surface and the letterOk flags of the supplies.
void DisplayFltCtls::UpdateA320()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdFctlPageData& d = *m_data;
    m_title.DrawTitle("F/CTL", true);
    DrawSpoilers(m_a320Spoilers, kA320Spoilers);

    // Every pointer faces the page centre.
    m_aileronScale[1].SetRightSide();
    m_elevatorScale[1].SetRightSide();
    m_aileronScale[0].SetLeftSide();
    m_elevatorScale[0].SetLeftSide();
    m_aileronScale[0].SetLimitMark(-0.08);
    m_aileronScale[1].SetLimitMark(-0.08);
    // Passes status and ok flag side by side, as they come from different places: the status from
    // the surface itself, the flag from the surfaceOk array.
    auto drawChecked = [](SdSurfaceLine& scale, const SdSurfaceData& surface, std::uint8_t ok) {
        scale.DrawWithMarks(surface.position, 0.0f, 0.0f, surface.status, ok != 0);
    };
    // The surfaceOk order differs from the drawing order: 0 and 1 are the left and right elevator,
    // 2 and 3 the left and right aileron.
    drawChecked(m_aileronScale[0], d.leftAileron, d.surfaceOk[2]);
    drawChecked(m_aileronScale[1], d.rightAileron, d.surfaceOk[3]);
    // The sign is changed in a local copy because the record is const here; the status travels
    // along with the copy.
    SdSurfaceData left = d.leftElevator;
    left.position = 0.0f - left.position;
    drawChecked(m_elevatorScale[0], left, d.surfaceOk[0]);
    SdSurfaceData right = d.rightElevator;
    right.position = 0.0f - right.position;
    drawChecked(m_elevatorScale[1], right, d.surfaceOk[1]);

    // Ailerons and elevators have two supplies each, and every letter gets its own ok flag, so one
    // can be marked lost while the other is not.
    auto framed = [](FltCtlsSysId& row, const SdSurfaceData& surface) {
        row.DrawTwoMarked(surface.systems[0], surface.systems[1], surface.letterOk[0] != 0,
                          surface.letterOk[1] != 0);
    };
    framed(m_a320AileronLetters[0], d.leftAileron);
    framed(m_a320AileronLetters[1], d.rightAileron);
    framed(m_a320ElevatorLetters[0], d.leftElevator);
    framed(m_a320ElevatorLetters[1], d.rightElevator);
    m_spoilerLetters.DrawThree(d.spoilerSystems[0], d.spoilerSystems[1], d.spoilerSystems[2]);
    m_pitchTrimLetters.DrawTwo(d.pitchTrim.systems[0], d.pitchTrim.systems[1]);
    m_rudderLetters.DrawThree(d.rudder.systems[0], d.rudder.systems[1], d.rudder.systems[2]);

    DrawWingOutline(m_a320Wing);
    DrawLegends();

    // The same array is split differently here than for the A330: 0 and 1 are ELAC, 2 to 4 are
    // SEC. Index 2 is therefore SEC 1 in this layout and PRIM 3 in the other. Boxes again go from
    // the highest number down to 1.
    m_elac[1].DrawNumber('2', d.computerOk[1] != 0);
    m_elac[0].DrawLabelled("ELAC", '1', d.computerOk[0] != 0);
    m_a320Sec[2].DrawNumber('3', d.computerOk[4] != 0);
    m_a320Sec[1].DrawNumber('2', d.computerOk[3] != 0);
    m_a320Sec[0].DrawLabelled("SEC", '1', d.computerOk[2] != 0);

    DrawPitchTrim();
    DrawRudder();
    m_tail.Draw();
}
