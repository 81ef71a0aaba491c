// The fields that several pages draw alike: the line 6 prompts, the destination
// line, fuel and weight fields, characteristic speeds, an ILS line, a flight level
// and the lat/long crossing field. They only draw; no data is changed.

#include "mcdu/CMcduBasePage.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduTextFunctions.h"
#include "navdata/CRunwayManager.h"

#include <cmath>

namespace {

constexpr std::uint8_t kGreen = McduScreenBlock::kGreen;
constexpr std::uint8_t kWhite = McduScreenBlock::kWhite;
constexpr std::uint8_t kCyan = McduScreenBlock::kCyan;
constexpr std::uint8_t kAmber = McduScreenBlock::kAmber;

// The panel's DrawGlyph draws '^' as a degree sign and '{' as a left arrow; in the same way each
// '@' in the field patterns below becomes a box.
constexpr char kDegreeGlyph = '^';
constexpr char kLeftArrowGlyph = '{';

// "%4.1f/HHMM" of a fuel in tonnes and a time in HHMM, the time padded to four digits.
void FormatFuelAndTime(char* buffer, int size, double tonnes, int hhmm)
{
    // The zeros are written into the format by hand according to the size of the time: 7 gives
    // "/0007", 45 "/0045", 130 "/0130" and 1015 "/1015". With 2.5 tonnes and 45 the text is "
    // 2.5/0045". The time is expected not to be negative.
    if (hhmm > 999)
        BoundedFormat(buffer, size, "%4.1f/%d", tonnes, hhmm);
    else if (hhmm > 99)
        BoundedFormat(buffer, size, "%4.1f/0%d", tonnes, hhmm);
    else if (hhmm > 9)
        BoundedFormat(buffer, size, "%4.1f/00%d", tonnes, hhmm);
    else
        BoundedFormat(buffer, size, "%4.1f/000%d", tonnes, hhmm);
}

} // namespace

bool CMcduBasePage::SendTextAt(int row, int column, const char* text, int colour, bool large, bool label)
{
    // Value-initialised, so members of the record that are not set below are zero.
    McduTextRecord record{};
    BoundedCopy(record.text, text, sizeof record.text);
    record.colour = static_cast<std::uint8_t>(colour);
    record.large = large;
    record.row = row;
    record.column = column;
    record.label = label;
    return SendText(record);
}

// ---- Prompts and labels ----

void CMcduBasePage::ShowReturnPrompt()
{
    SendTextAt(5, 0, "<RETURN", kWhite, true, false);
}

void CMcduBasePage::ShowEraseInsertPrompt()
{
    // Both prompts go out as one text of 7 + 10 + 7 = 24 characters, which fills the line and
    // gives them a single colour.
    SendTextAt(5, 0, "<-ERASE          INSERT*", kAmber, true, false);
}

void CMcduBasePage::ShowReturnInsertPrompt()
{
    SendTextAt(5, 0, "<RETURN          INSERT*", kWhite, true, false);
}

void CMcduBasePage::ShowReturnAndInsertPrompt()
{
    // Sent in two parts because a record carries one colour. Column 17 puts INSERT* where the
    // one-piece prompts have it.
    SendTextAt(5, 0, "<RETURN", kWhite, true, false);
    SendTextAt(5, 17, "INSERT*", kAmber, true, false);
}

void CMcduBasePage::ShowDestinationLabel(int row)
{
    // The heading fixes the columns of ShowDestinationLine: DEST at 0, TIME at 8, DIST at 14 and
    // EFOB at 20. Moving a word here means moving its value there.
    SendTextAt(row, 0, "DEST    TIME  DIST  EFOB", kWhite, false, true);
}

void CMcduBasePage::ShowFixInfoPrompt()
{
    // With m_sec set the prompt is left out.
    if (m_sec)
        return;
    SendTextAt(0, 15, "FIX INFO>", kWhite, true, false);
}

void CMcduBasePage::ShowEnableAlternatePrompt()
{
    if (!m_fmcData || !m_fmcData->AltnInserted)
        return;
    // The two words stack: ENABLE goes on the small label line directly above the "<-ALTN" of the
    // same row.
    SendTextAt(3, 1, "ENABLE", kWhite, false, true);
    SendTextAt(3, 0, "<-ALTN", kWhite, true, false);
}

// ---- Data fields ----

void CMcduBasePage::ShowDestinationLine()
{
    // Sent ahead of the checks, so the heading appears even when there is no route or destination
    // to fill the line.
    ShowDestinationLabel(5);
    waypoint destination{};
    if (!m_fmcData || !m_route || !m_route->GetDestinationData(&destination))
        return;
    char text[McduTextRecord::kTextSize];
    // Bounded by the size of the source field, so the copy does not read past ident. This needs
    // text to be at least as large as that field.
    BoundedCopy(text, destination.ident, sizeof destination.ident);
    SendTextAt(5, 0, text, kWhite, true, false);

    CWayPoint* end = m_route->GetEndWayPoint();
    // Before the predictions exist the end's time is the route's own sweep's, of no prediction.
    const int utc = end && !m_fmcData->PredictionsUnavailable ? end->GetPredictedUtc() : 0;
    // 0 stands for no prediction, and a missing end waypoint or unavailable predictions are turned
    // into it above, so one test covers these cases with dashes.
    SendTextAt(5, 8, utc == 0 ? "-----" : FormatUtcHhColonMmValue(utc), kWhite, true, false);

    // A negative distance means that none is known. A known one is left-aligned in four columns,
    // 87 becoming "87  ", so the unit at column 18 follows directly.
    if (m_fmcData->DestinationDistance < 0.0)
        BoundedCopy(text, "----", sizeof text);
    else
        BoundedFormat(
            text, sizeof text, "%-4d",
            McduTextFunctions::TruncatedInt(m_fmcData->DestinationDistance * Units::kNmPerMetreLegacy));
    SendTextAt(5, 14, text, kWhite, true, false);

    const int colour = m_sec ? kWhite : kGreen;
    SendTextAt(5, 18, "NM", colour, false, false);
    // A fuel short of the trip is negative. Whole tonnes once the value at one decimal reaches
    // 10 either way (9.96 would print "10.0" after the sign's blank), so that the text never
    // leaves the field's four columns.
    const double fuel = Clamp(-999.0, m_fmcData->DestinationEfob / 1000.0 * PageData().weightFactor, 999.0);
    // The rounded value decides the format and the unrounded one is printed where possible: 7.3
    // gives " 7.3", 9.96 rounds to 10.0 and gives "  10", and -12.7 gives " -12". The clamp at 999
    // either way keeps "-999" within four columns too.
    const double tenths = std::round(fuel * 10.0) / 10.0;
    if (std::fabs(fuel) >= 10.0)
        BoundedFormat(text, sizeof text, "% 4d", McduTextFunctions::TruncatedInt(fuel));
    else if (std::fabs(tenths) >= 10.0)
        BoundedFormat(text, sizeof text, "% 4d", McduTextFunctions::TruncatedInt(tenths));
    else
        BoundedFormat(text, sizeof text, "% 4.1f", fuel);
    SendTextAt(5, 20, text, colour, true, false);
}

void CMcduBasePage::ShowWaypointEfob(int row, int column, bool label, const WaypointReference& reference)
{
    if (!m_route)
        return;
    // The id may no longer belong to a waypoint, in which case the field is not sent at all.
    CWayPoint* w = m_route->AcquireWayPoint(reference.uniqueId);
    if (!w)
        return;
    waypoint record{};
    w->GetRecord(&record);
    const bool temporary = IsTemporaryWaypoint(record);
    int colour = m_sec ? kWhite : kGreen;
    // Kind 1 takes precedence over the temporary colour, but not over the dashes: a temporary
    // waypoint of kind 1 shows white dashes.
    if (reference.kind == 1)
        colour = kWhite;
    else if (temporary)
        colour = kAmber;

    char text[McduTextRecord::kTextSize];
    if (temporary) {
        BoundedCopy(text, "---.-", sizeof text);
    } else {
        // Clamped at 0 from below, so a shortage shows as 0.0 here, while the destination line
        // shows it as a negative fuel.
        const double fuel = Clamp(0.0, w->GetFuelOnBoard() / 1000.0 * PageData().weightFactor, 999.9);
        // Above 9.9 the decimals are dropped, 23.7 becoming "23". Both formats pad to five
        // columns, the width of the dashes.
        if (fuel > 9.9)
            BoundedFormat(text, sizeof text, "%-5d", McduTextFunctions::TruncatedInt(fuel));
        else
            BoundedFormat(text, sizeof text, "%-5.1f", fuel);
    }
    SendTextAt(row, column, text, colour, false, label);
}

void CMcduBasePage::ShowReserveFuelPercent(int row)
{
    if (!m_fmcData)
        return;
    // FUEL_R is divided by 1000 and then converted to the displayed weight unit; the percentage
    // needs no conversion.
    const double reserve = m_fmcData->FUEL_R / 1000.0 * PageData().weightFactor;
    const double percent = m_fmcData->RouteReservePercent;
    char text[McduTextRecord::kTextSize];
    // The two halves are dashed independently, a value of 0 or less counting as absent. FUEL_R
    // 1234 and 5 percent with a weight factor of 1 give "  1.2/5.0"; without the percentage the
    // end is "-.-".
    if (m_fmcData->FUEL_R > 0.0 && percent > 0.0)
        BoundedFormat(text, sizeof text, "%5.1f/%3.1f", reserve, percent);
    else if (m_fmcData->FUEL_R > 0.0)
        BoundedFormat(text, sizeof text, "%5.1f/-.-", reserve);
    else if (percent > 0.0)
        BoundedFormat(text, sizeof text, "---.-/%3.1f", percent);
    else
        BoundedCopy(text, "---.-/-.-", sizeof text);
    SendTextAt(row, 0, text, kCyan, true, false);
}

void CMcduBasePage::ShowFinalFuelTime(int row)
{
    if (!m_fmcData)
        return;
    // The fuel alone decides: without it both halves are dashed, even if a time is set. FUEL_F
    // 1500 with FinalTime 30 gives " 1.5/0030".
    char text[McduTextRecord::kTextSize];
    // The final reserve is shown in tonnes whatever the weight unit.
    if (m_fmcData->FUEL_F > 0.0)
        FormatFuelAndTime(text, sizeof text, m_fmcData->FUEL_F / 1000.0, m_fmcData->FinalTime);
    else
        BoundedCopy(text, "---.-/----", sizeof text);
    SendTextAt(row, 0, text, kCyan, true, false);
}

void CMcduBasePage::ShowExtraFuelTime(int row)
{
    if (!m_fmcData)
        return;
    char text[McduTextRecord::kTextSize];
    // Like the final reserve this leaves the weight factor out, and the time is shown only
    // together with a fuel above 0.
    if (m_fmcData->ExtraFuel > 0.0)
        FormatFuelAndTime(text, sizeof text, m_fmcData->ExtraFuel / 1000.0, m_fmcData->ExtraTime);
    else
        BoundedCopy(text, "---.-/----", sizeof text);
    SendTextAt(row, 0, text, kGreen, false, false);
}

// The shared body of the weight and balance fields. The format goes straight to the formatter and
// has to take exactly one double. It should yield as many columns as the brackets and boxes, so
// that the field keeps its width when a value is entered.
void CMcduBasePage::ShowWeightField(int row, int column, bool entered, const char* format, double value,
                                    const char* brackets, const char* boxes)
{
    if (!entered) {
        // Without an entry, m_sec selects cyan brackets; otherwise amber boxes are shown.
        SendTextAt(row, column, m_sec ? brackets : boxes, m_sec ? kCyan : kAmber, true, false);
        return;
    }
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, sizeof text, format, value);
    SendTextAt(row, column, text, kCyan, true, false);
}

void CMcduBasePage::ShowZfwCg(int row, int column)
{
    // 25.3 fills the same four columns as "[  ]" and "@@.@".
    if (m_fmcData)
        ShowWeightField(row, column, m_fmcData->CG.entered, "%4.1f", m_fmcData->CG.value, "[  ]", "@@.@");
}

void CMcduBasePage::ShowZfw(int row, int column)
{
    // ZFW.value is not divided by 1000, unlike GW_NOW below: it is already held in thousands. The
    // leading slash joins the field to the one on its left.
    if (m_fmcData)
        ShowWeightField(row, column, m_fmcData->ZFW.entered, "/%5.1f",
                        m_fmcData->ZFW.value * PageData().weightFactor, "/[   ]", "/@@@.@");
}

void CMcduBasePage::ShowCgNow(int row, int column)
{
    // The entered flag of CG decides whether the field is filled, but the number shown is CG_NOW.
    if (m_fmcData)
        ShowWeightField(row, column, m_fmcData->CG.entered, "/%4.1f", m_fmcData->CG_NOW, "/[  ]", "/@@.@");
}

void CMcduBasePage::ShowGrossWeightNow(int row, int column)
{
    // Opened by the ZFW entry although the value shown is GW_NOW; until a ZFW is entered the field
    // stays in brackets or boxes.
    if (m_fmcData)
        ShowWeightField(row, column, m_fmcData->ZFW.entered, "%5.1f",
                        m_fmcData->GW_NOW / 1000.0 * PageData().weightFactor, "[   ]", "@@@.@");
}

void CMcduBasePage::ShowFlightLevel(int row, int column, double altitude)
{
    // Whole feet first, so that an altitude converted from a level shows that level.
    const int feet = McduTextFunctions::TruncatedInt(altitude * Units::kFeetPerMetreLegacy + 0.5);
    char text[McduTextRecord::kTextSize];
    // The integer division cuts to the level below, so 24090 ft still shows FL240, while 23999.9
    // ft has become 24000 in the rounding above and shows FL240 as well.
    BoundedFormat(text, sizeof text, "FL%03d", feet / 100);
    SendTextAt(row, column, text, kGreen, true, false);
}

void CMcduBasePage::ShowCharacteristicSpeed(int speedSet, int which)
{
    // Three speed sets exist, 0 to 2; another index sends nothing and leaves the row as it was.
    if (!m_fmcData || speedSet < 0 || speedSet > 2)
        return;
    const CharacteristicSpeedSet& speeds = m_fmcData->CharacteristicSpeeds[speedSet];
    // Any value of which other than 0 or 1 selects green dot. The same number is the display row
    // further down, so callers have to keep to 0, 1 and 2.
    const double speed = which == 0 ? speeds.f : (which == 1 ? speeds.s : speeds.greenDot);
    const double knots = speed * Units::kKnotsPerMpsLegacy;
    char text[McduTextRecord::kTextSize];
    // A speed below 1 knot counts as not computed and is sent as three blanks, the width of a
    // speed. Otherwise 70 m/s shows as 136.
    if (knots < 1.0)
        BoundedCopy(text, "   ", sizeof text);
    else
        BoundedFormat(text, sizeof text, "%3d", McduTextFunctions::TruncatedInt(knots));
    SendTextAt(which, 9, text, kGreen, true, false);
}

void CMcduBasePage::ShowFlapRetractSpeed(int speedSet)
{
    ShowCharacteristicSpeed(speedSet, 0);
}

void CMcduBasePage::ShowSlatRetractSpeed(int speedSet)
{
    ShowCharacteristicSpeed(speedSet, 1);
}

void CMcduBasePage::ShowGreenDotSpeed(int speedSet)
{
    ShowCharacteristicSpeed(speedSet, 2);
}

void CMcduBasePage::ShowIlsLine(const RunwayRecord& runway, int row)
{
    // A frequency of 1.0 or less means the runway has no ILS. The approach name is then blank and
    // the ident and frequency are left out.
    const bool hasIls = runway.ilsFrequency > 1.0;
    char designator[sizeof runway.runway];
    BoundedCopy(designator, runway.runway, sizeof designator);
    char name[8];
    // Three blanks stand in for ILS so that the designator keeps its place: "ILS27L" against "
    // 27L".
    BoundedFormat(name, sizeof name, "%s%s", hasIls ? "ILS" : "   ", designator);
    char text[McduTextRecord::kTextSize];
    // For 27L with 3000 m this gives the arrow, "ILS27L", five blanks and " 3000M", 18 columns in
    // all.
    BoundedFormat(text, sizeof text, "%c%6s     %5dM", kLeftArrowGlyph, name,
                  McduTextFunctions::TruncatedInt(runway.length));
    SendTextAt(row, 0, text, kCyan, true, false);

    BoundedFormat(text, sizeof text, "%03d", McduTextFunctions::TruncatedInt(runway.heading));
    // Labels stand above their own data line, so the label of row + 1 appears just beneath this
    // one. The row passed in can therefore be 4 at most on a screen of six.
    SendTextAt(row + 1, 3, text, kCyan, false, true);
    if (hasIls) {
        char ident[sizeof runway.ilsIdent];
        BoundedCopy(ident, runway.ilsIdent, sizeof ident);
        BoundedFormat(text, sizeof text, "%s/%6.2f", ident, runway.ilsFrequency);
        SendTextAt(row + 1, 13, text, kCyan, false, true);
    }
}

void CMcduBasePage::ShowLatLongCrossingField(int row)
{
    if (!m_fmcData)
        return;
    const LatLongCrossingEntry& crossing = m_fmcData->LatLongCrossing;
    char text[McduTextRecord::kTextSize];
    // An increment of 0 means that no crossing has been entered, and the bracket pattern is shown
    // instead.
    if (crossing.increment != 0) {
        char start[sizeof crossing.startText];
        BoundedCopy(start, crossing.startText, sizeof start);
        BoundedFormat(text, sizeof text, "%s%c/", start, kDegreeGlyph);
        SendTextAt(row, 9, text, kCyan, true, false);
        // Sent in three pieces at fixed columns, so a start text of another length does not shift
        // what follows. Increment 5 gives "05" with the degree sign and slash, and number 3 gives
        // "03" with two blanks.
        BoundedFormat(text, sizeof text, "%02d%c/", crossing.increment, kDegreeGlyph);
        SendTextAt(row, 15, text, kCyan, true, false);
        BoundedFormat(text, sizeof text, "%02d  ", crossing.number);
        SendTextAt(row, 19, text, kCyan, true, false);
    } else {
        // The pattern starts one column further left than the filled field and takes 15 columns, 8
        // to 22.
        BoundedFormat(text, sizeof text, "[   ]%c/[ ]%c/[ ]", kDegreeGlyph, kDegreeGlyph);
        SendTextAt(row, 8, text, kCyan, true, false);
    }
}
