// The data screen's take-off data page and its eight normal-procedure
// checklists (sub-pages 1 to 9 of its own page).
#include "cockpit/CDataScreenDisplay.h"

#include <iterator>

#include "cockpit/TakeOffDataSource.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kChecklistRevision =
    "%Z% KW-P-0001-03 ZZ-COCKPIT-009 CDataScreenChecklists.cpp $Revision: 1.1 $";
// Passed through "%s" as data. At 32 characters it is longer than kLineSize, so the size that
// Write hands on decides how much of it is stored.
const char* const kSeparator = "---  ----  ----  ----  ----  ---";

// Speeds of one weight band: FLAP 1+F, then FLAP 2.
struct SpeedBand
{
    // Exclusive upper limit: a weight equal to it belongs to the next band.
    double belowTonnes;
    CDataScreenDisplay::TakeOffSpeeds flap1F;
    CDataScreenDisplay::TakeOffSpeeds flap2;
};

// The rows must stay in ascending order of weight, because the search takes the first one that
// fits. The huge limit of the last row makes it the catch-all for everything from 230 tonnes up.
constexpr SpeedBand kSpeedBands[] = {
    {140.0, {114, 133, 139}, {111, 120, 127}},   {160.0, {114, 131, 141}, {114, 121, 130}},
    {170.0, {119, 140, 145}, {116, 123, 131}},   {190.0, {128, 141, 154}, {137, 143, 148}},
    {210.0, {148, 158, 161}, {139, 145, 152}},   {230.0, {153, 163, 168}, {140, 149, 159}},
    {1.0e300, {158, 167, 175}, {159, 165, 172}},
};

// The flap text of the before-takeoff page by the flap configuration code.
const char* FlapText(unsigned code)
{
    // Two sets of codes lead to the same texts: 1 to 5, and 10 with 12 to 15. Codes 16 and 17 have
    // texts of their own. A code outside these, such as 0 or 11, shows a blank instead of a wrong
    // setting.
    switch (code) {
    case 1:
    case 10:
        return " 0";
    case 2:
    case 12:
        return " 1";
    case 3:
    case 13:
        return " 2";
    case 4:
    case 14:
        return " 3";
    case 5:
    case 15:
        return "FULL";
    case 16:
        return "1+F";
    case 17:
        return "2 A";
    default:
        return " ";
    }
}

} // namespace

// The revision text is local to this file, so CDataScreenDisplay::RegisterVersion fetches it
// through this function to register it with its own two.
const char* DataScreenChecklistRevision()
{
    return kChecklistRevision;
}

void CDataScreenDisplay::ComputeTakeOffSpeeds(double weightTonnes)
{
    // Takes the first band whose limit lies above the weight. At exactly 160.0 the 160 row fails
    // the test and the 170 row is used, which gives V1 119, VR 140 and V2 145 for FLAP 1+F.
    for (const SpeedBand& band : kSpeedBands) {
        // A weight that is not a number takes the last band.
        if (weightTonnes < band.belowTonnes || &band == &kSpeedBands[std::size(kSpeedBands) - 1]) {
            m_speeds1F = band.flap1F;
            m_speeds2 = band.flap2;
            return;
        }
    }
}

void CDataScreenDisplay::FillTakeOffData()
{
    // These defaults are what the page shows while no take-off source is set: runway "xxxx" and a
    // length of 0 m.
    char runway[10] = "xxxx";
    int length = 0;
    if (m_takeOffSource != nullptr) {
        BoundedCopy(runway, m_takeOffSource->GetDepartureRunwayIdent(), static_cast<int>(sizeof runway));
        length = static_cast<int>(m_takeOffSource->GetDepartureRunwayLength());
    }
    const OptionsArea& o = m_record->options;
    // The division by 1000 brings the weight to the tonnes of the speed table: 172500 becomes
    // 172.5 and falls in the 190 row.
    const double grossWeight = m_record->displayOutputs.sd.permanent.grossWeight / 1000.0;
    Write(0, "   T/O data : ");
    Write(2, "RNWY ... %s", runway);
    Write(3, "LENGTH ... %dm", length);
    // The cast cuts the fraction off and does not round, so 12.9 knots shows as 12.
    Write(4, "WIND SPD ... %d", static_cast<int>(o.windSpeed * Units::kKnotsPerMpsLegacy));
    Write(5, "WIND DIR ... %d", static_cast<int>(static_cast<double>(o.windDirection)));
    Write(6, "GROSS WGHT ... %5.1f", grossWeight);
    if (m_a320) {
        return;
    }
    // Must run before the lines below, which print the members it sets. FillPage comes here on
    // every frame that shows this sub-page, so the speeds follow the weight.
    ComputeTakeOffSpeeds(grossWeight);
    Write(7, "FLAP 1+F");
    Write(8, "  V1 ... %d", m_speeds1F.v1);
    Write(9, "  VR ... %d", m_speeds1F.vr);
    Write(10, "  V2 ... %d", m_speeds1F.v2);
    Write(11, "FLAP 2");
    Write(12, "  V1 ... %d", m_speeds2.v1);
    Write(13, "  VR ... %d", m_speeds2.vr);
    Write(14, "  V2 ... %d", m_speeds2.v2);
}

// The first argument of Write is the screen line. Lines left out here, such as 1 and 8, keep
// whatever the area holds, which is a blank after ClearPage.
void CDataScreenDisplay::FillBeforeStart()
{
    Write(0, "         BEFORE START ");
    Write(2, "COCKPIT PREP ... CMPLT");
    Write(3, "BRIEFING ... CMPLT");
    Write(4, "PAX SIGNS ... ON");
    Write(5, "FUEL  ... %5.1f CHKD", m_record->aircraftState.fuelOnBoard / 1000.0);
    Write(6, "FMGS/INSTR  ... SET/CHKD");
    Write(7, "%s", kSeparator);
    Write(9, "THRUST LEVERS  ... IDLE");
    Write(10, "PARK BRAKE  ... ON");
    Write(11, "WINDOWS/DOORS  ... CLSD");
}

// Fixed text only: unlike the before-start and before-takeoff pages, it reads no values from the
// record.
void CDataScreenDisplay::FillAfterStart()
{
    Write(0, "         AFTER START ");
    Write(2, "APU ... ON/OFF");
    Write(3, "ANTI ICE ... ON/OFF");
    Write(4, "ECAM ... CHKD");
    Write(5, "GROUND CREW  ... CLEAR");
}

void CDataScreenDisplay::FillBeforeTakeoff()
{
    // Going through an unsigned byte keeps the code within 0 to 255, so a byte with its top bit
    // set cannot turn into a huge unsigned number.
    const unsigned flapCode = static_cast<std::uint8_t>(m_record->displayOutputs.ewd.flapLever);
    const double trim = m_record->aircraftState.stabiliserPosition;
    Write(0, "         BEFORE TAKEOFF ");
    Write(2, "FLAP ... %s", FlapText(flapCode));
    Write(3, "FLT CTLS... CHKD");
    // The letter is added to the signed value and does not replace its sign: 1.5 shows as " 1.5D"
    // and -1.5 as "-1.5U". Zero takes the U.
    Write(4, "STAB TRIM... %4.1f%c", trim, trim > 0.0 ? 'D' : 'U');
    Write(5, "RUDDER TRIM ... ZERO");
    Write(6, "IGNITION  ... NORM/ON");
    Write(7, "CABIN  ... SECURE");
    Write(8, "TCAS  ... ON");
    Write(9, "RADAR... AS RQD");
    Write(10, "BREIFING...REVIEWED");
    Write(11, "PACKS...ON/ON");
    Write(12, "DE-RATE...AS RQD");
    Write(13, "%s", kSeparator);
    Write(14, "T/O MEMEO...NO BLUE");
}

void CDataScreenDisplay::FillAfterTakeoff()
{
    Write(0, "         AFTER TAKEOFF ");
    Write(2, "ALTIMETERS ... STD/XCHKD");
    Write(3, "ECAM ... EWD/STAUTS");
}

void CDataScreenDisplay::FillDescent()
{
    Write(0, "         DESCENT ");
    Write(2, "BREIFING ... CMPLT");
    Write(3, "FMGS ... SET/CHKD");
    Write(4, "SEAT BELT SIGNS ... ON");
}

void CDataScreenDisplay::FillApproach()
{
    Write(0, "         APPROACH ");
    Write(2, "ALTIMETERS ... QNH/XCHKD");
    Write(3, "AUTOBRAKE ... SET/OFF");
    Write(4, "ILS/APP AIDS...SET/CHKD");
    Write(5, "CABIN CREW PA... GIVEN");
}

void CDataScreenDisplay::FillLanding()
{
    Write(0, "         LANDING ");
    Write(2, "AUTOTHRUST ... SPD/OFF");
    Write(3, "LANDING MEMO...NO BLUE");
    Write(4, "CABIN ... SECURE");
}

void CDataScreenDisplay::FillAfterLanding()
{
    Write(0, "         AFTER LANDING ");
    Write(2, "RADAR ... OFF");
    Write(3, "BEACON ... OFF");
    Write(4, "FLAPS ... UP");
    Write(5, "ECAM  ... CHKD");
}
