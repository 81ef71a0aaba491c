/*
 * Lays out the WHEEL page once, before any draw. Initialise stores the set-up and finds the page
 * data inside the shared record, then places every item in page coordinates through Place, which
 * scales them with the stored set-up. The wheel row height it sets is read by PlaceWheels, so
 * those assignments come before the placing calls. Update later draws the items where they were
 * put here, and draws nothing if the surface or the data pointer is null.
 */
#include "displays/a320/A320_SdWheel.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

constexpr double kWheelWidth = 10.0;
constexpr double kWheelHeight = 15.0;
constexpr double kMainWheelX[A320_SdWheel::kMainWheels] = {5.0, 25.0, 65.0, 85.0};
// Works out to 35 and 55. With a wheel width of 10 the pair covers 35 to 45 and 55 to 65, leaving
// equal gaps of 5 on each side of the centre at 50.
constexpr double kNoseWheelX[A320_SdWheel::kNoseWheels] = {50.0 - 5.0 - 10.0, 50.0 + 5.0};
constexpr double kNoseWheelY = 7.0;
constexpr double kArcRise = 3.0;

} // namespace

// Callers give position then size, but SdPageSetup::Place takes size then position. All four are
// doubles, so the compiler would not notice a swapped pair.
void A320_SdWheel::Place(BaseDisplayItem& item, double x, double y, double width, double height) const
{
    item.SetPlacement(SdPageSetup::Place(m_init, width, height, x, y));
}

void A320_SdWheel::Initialise(const DisplayInit& init)
{
    // Must come before the first Place call, which reads m_init.
    m_init = init;
    m_surface = init.surface;
    m_record = init.record;
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.a320WheelPage : nullptr;
    m_firstRowY = 45.0;
    m_secondRowY = 68.0;
    m_leftGearX = 20;
    m_rightGearX = 80;
    m_gearY = 45;

    Place(m_title, 6.0, 3.0, 100.0, 10.0);
    PlaceGearIndicators();
    PlaceDoorLeaves();
    PlaceWheels();
    // The count matches the array of kSpoilers codes that Update hands to Draw.
    m_spoilers.SetCount(kSpoilers);
    m_spoilers.ShowNumbers();
    Place(m_spoilers, 6.5, 70.0, 91.0, 15.0);
    Place(m_unitLabels[0], 17.0, 46.0, 6.0, 13.0);
    Place(m_unitLabels[1], 77.0, 46.0, 6.0, 13.0);
    PlaceTexts();
    Place(m_redCross, 0.0, 0.0, 100.0, 100.0);
    m_autoBrakeCountdown = 0;
}

void A320_SdWheel::PlaceGearIndicators()
{
    struct Pair
    {
        double leftX;
        double rightX;
        double leftY;
        double rightY;
    };
    // Rows run nose, left, right, the same order as the gearWord array in Update. The two
    // indicators of a gear are offset by 4 across and 2.8 down, so they partly overlap.
    const Pair pairs[kGears] = {{43.0, 47.0, 8.6, 11.4}, {13.0, 17.0, 28.6, 31.4}, {73.0, 77.0, 28.6, 31.4}};
    for (int g = 0; g < kGears; ++g) {
        Place(m_gearIndicators[g][0], pairs[g].leftX, pairs[g].leftY, 10.0, 7.0);
        Place(m_gearIndicators[g][1], pairs[g].rightX, pairs[g].rightY, 10.0, 7.0);
    }
    m_doorAnchors[0] = {pairs[0].leftX, pairs[0].leftY};
    m_doorAnchors[1] = {pairs[0].rightX, pairs[0].rightY};
    m_doorAnchors[2] = {pairs[1].leftX, pairs[1].leftY};
    m_doorAnchors[3] = {pairs[2].rightX, pairs[2].rightY};
}

void A320_SdWheel::PlaceDoorLeaves()
{
    m_doorLeaves[0].SetAlternateShape();
    m_doorLeaves[0].SetPosition(0);
    Place(m_doorLeaves[0], 36.0, 5.0, 8.0, 2.0);
    m_doorLeaves[1].SetAlternateShape();
    m_doorLeaves[1].SetPosition(1);
    Place(m_doorLeaves[1], 56.0, 5.0, 8.0, 2.0);
    m_doorLeaves[2].SetPosition(0);
    Place(m_doorLeaves[2], 16.0, 25.0, 20.0, 2.0);
    m_doorLeaves[3].SetPosition(1);
    Place(m_doorLeaves[3], 64.0, 25.0, 20.0, 2.0);
}

void A320_SdWheel::PlaceWheels()
{
    for (int i = 0; i < kMainWheels; ++i) {
        Place(m_mainWheels[i], kMainWheelX[i], m_firstRowY, kWheelWidth, kWheelHeight);
        m_mainWheels[i].SetNumber(i + 1);
        // The overlay shares the wheel's column and size but sits kArcRise higher, at 42 when the
        // row is at 45.
        Place(m_arcOverlays[i], kMainWheelX[i], m_firstRowY - kArcRise, kWheelWidth, kWheelHeight);
    }
    for (int i = 0; i < kNoseWheels; ++i) {
        Place(m_noseWheels[i], kNoseWheelX[i], kNoseWheelY, kWheelWidth, kWheelHeight);
    }
}

void A320_SdWheel::PlaceTexts()
{
    // Each row names its own box, so rows can be moved freely; the text is the one shown when Draw
    // is called without a new string.
    struct TextPlace
    {
        TextBox* box;
        double x;
        double y;
        double width;
        double height;
        const char* text;
        int font;
    };
    const TextPlace places[] = {
        {&m_messages[Steering], 50.0, 26.0, 10.0, 5.0, "STEERING", 213},
        {&m_messages[GearControl], 50.0, 32.0, 6.0, 3.0, "L/G CTL", 213},
        {&m_messages[AntiSkid], 50.0, 45.0, 6.0, 3.0, "ANTI SKID", 213},
        {&m_labels[NormBrake], 50.0, 52.0, 6.0, 3.0, "NORM BRK", 213},
        {&m_messages[AlternateBrake], 50.0, 57.0, 6.0, 3.0, "ALTN BRK", 213},
        {&m_messages[AutoBrake], 50.0, 62.0, 6.0, 3.0, "AUTO BRK", 213},
        {&m_messages[AutoBrakeMode], 50.0, 68.0, 6.0, 3.0, "MED", 213},
        {&m_messages[NoseWheelSteer], 50.0, 25.0, 6.0, 3.0, "N/W STEER", 213},
        {&m_labels[SteerLetter], 38.0, 25.0, 6.0, 3.0, "Y", 213},
        {&m_labels[BrakeComputer], 61.0, 45.0, 6.0, 3.0, "1", 213},
        {&m_labels[GreenLetter], 38.0, 52.0, 6.0, 3.0, "G", 213},
        {&m_upLock[0], 20.0, 20.0, 6.0, 3.0, "UP LOCK", 160},
        {&m_upLock[1], 80.0, 20.0, 6.0, 3.0, "UP LOCK", 160},
        {&m_upLock[2], 75.0, 7.0, 6.0, 3.0, "UP LOCK", 213},
    };
    for (const TextPlace& t : places) {
        Place(*t.box, t.x, t.y, t.width, t.height);
        t.box->SetText(t.text, t.font);
    }
    Place(m_steeringLetter, 35.0, 26.0, 6.0, 3.0);
    m_steeringLetter.SetLetter('Y');
}
