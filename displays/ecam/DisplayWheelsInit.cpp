/*
 * Lays out the wheel page once, in percent units, and keeps the surface and data pointers that the
 * later draws read. Initialise stores the init data first because Place works out each rectangle
 * from it, then sets the gear centres and row heights that the placing methods share.
 * PlaceGearDoors also saves four door corners, and PlaceDoorLeaves builds its positions from them,
 * so the doors have to be placed before the leaves.
 */
#include "displays/ecam/DisplayWheels.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

constexpr double kWheelWidth = 10.0;
constexpr double kWheelHeight = 15.0;
constexpr double kLabelWidth = 6.0;
constexpr double kLabelHeight = 13.0;
constexpr double kDoorSize = 7.0;
constexpr double kMainDoorY = 45.0;
constexpr double kNoseLeafWidth = 8.0;
constexpr double kMainLeafWidth = 25.0;
constexpr double kLeafHeight = 2.0;

} // namespace

// Takes position before size, while SdPageSetup::Place takes size before position; the swap is
// made here once, so the calls below can read as x, y, width, height.
void DisplayWheels::Place(BaseDisplayItem& item, double x, double y, double width, double height) const
{
    item.SetPlacement(SdPageSetup::Place(m_init, width, height, x, y));
}

void DisplayWheels::Initialise(const DisplayInit& init)
{
    m_init = init;
    m_surface = init.surface;
    m_record = init.record;
    // Without a record m_data stays null. The layout is still done, and Update then returns before
    // drawing.
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.wheelPage : nullptr;

    m_noseCentreX = 50.0;
    m_noseRowY = 24.0;
    m_firstRowY = 55.0;
    m_secondRowY = 71.0;
    // The middle of the gap of each pair of wheels.
    m_leftGearCentre = {25.0, m_firstRowY};
    // The gaps follow from the wheel places: a 10 wide wheel at 58 ends at 68 and the next starts
    // at 82, so the middle is (68 + 82) / 2 = 75. On the left, 18 and 32 give 25. Moving a wheel
    // column means changing these too.
    m_rightGearCentre = {75.0, m_firstRowY};

    Place(m_title, 0.0, 0.0, 100.0, 10.0);
    Place(m_spoilers, 6.5, 7.0, 90.0, 15.0);
    PlaceWheels();
    PlaceUnitLabels();
    PlaceGearDoors();
    PlaceDoorLeaves();
    PlaceMessages();
}

void DisplayWheels::PlaceWheels()
{
    // Wheels 1, 2, 5, 6 on the left gear, 3, 4, 7, 8 on the right.
    struct WheelPlace
    {
        int number;
        double x;
        double y;
    };
    // The table is grouped by gear, not by number, so each entry carries its wheel number and the
    // loop turns it into an index: wheel 5 goes to m_wheels[4].
    const WheelPlace places[kMainWheels] = {
        {1, 8.0, m_firstRowY},  {2, 32.0, m_firstRowY}, {5, 8.0, m_secondRowY},  {6, 32.0, m_secondRowY},
        {3, 58.0, m_firstRowY}, {4, 82.0, m_firstRowY}, {7, 58.0, m_secondRowY}, {8, 82.0, m_secondRowY},
    };
    for (const WheelPlace& w : places) {
        Wheel& wheel = m_wheels[w.number - 1];
        Place(wheel, w.x, w.y, kWheelWidth, kWheelHeight);
        wheel.SetNumber(w.number);
    }
    // The nose wheels take the last two slots and get no number. They sit evenly about 50: 36.5 to
    // 46.5 and 53.5 to 63.5.
    Place(m_wheels[8], 36.5, m_noseRowY, kWheelWidth, kWheelHeight);
    Place(m_wheels[9], 53.5, m_noseRowY, kWheelWidth, kWheelHeight);
}

void DisplayWheels::PlaceUnitLabels()
{
    // Half the width is taken off the gear centre to get the left edge: 25 - 3 = 22, so the label
    // spans 22 to 28, inside the gap from 18 to 32.
    const double half = kLabelWidth / 2.0;
    Place(m_unitLabels[0], m_leftGearCentre.x - half, m_firstRowY + 1.0, kLabelWidth, kLabelHeight);
    Place(m_unitLabels[1], m_rightGearCentre.x - half, m_firstRowY + 1.0, kLabelWidth, kLabelHeight);
    Place(m_unitLabels[2], m_leftGearCentre.x - half, m_secondRowY + 1.0, kLabelWidth, kLabelHeight);
    Place(m_unitLabels[3], m_rightGearCentre.x - half, m_secondRowY + 1.0, kLabelWidth, kLabelHeight);
    Place(m_unitLabels[4], m_noseCentreX - half, m_noseRowY, kLabelWidth, kLabelHeight);
}

void DisplayWheels::PlaceGearDoors()
{
    // Each door 1 % left or right of its gear's centre; the nose doors have their own shape.
    struct DoorPlace
    {
        double x;
        double y;
        int side;
    };
    // A left door also gives up its own width: 25 - 1 - 7 = 17, so it ends at 24, and its partner
    // starts at 26. Entries 0 and 1 must stay the nose doors, since the loop picks the alternate
    // shape by index.
    const DoorPlace places[kGearDoors] = {
        {m_noseCentreX - 1.0 - kDoorSize, m_noseRowY, 0},       {m_noseCentreX + 1.0, m_noseRowY, 1},
        {m_leftGearCentre.x - 1.0 - kDoorSize, kMainDoorY, 0},  {m_leftGearCentre.x + 1.0, kMainDoorY, 1},
        {m_rightGearCentre.x - 1.0 - kDoorSize, kMainDoorY, 0}, {m_rightGearCentre.x + 1.0, kMainDoorY, 1},
    };
    for (int i = 0; i < kGearDoors; ++i) {
        if (i < 2) {
            m_gearDoors[i].SetAlternateShape();
        }
        m_gearDoors[i].SetPosition(places[i].side);
        Place(m_gearDoors[i], places[i].x, places[i].y, kDoorSize, kDoorSize);
    }
    m_doorAnchors[0] = {places[0].x, places[0].y};
    m_doorAnchors[1] = {places[1].x, places[1].y};
    m_doorAnchors[2] = {places[2].x, places[2].y};
    // Takes the sixth door, not the fourth: the anchors for the main leaves are the outermost main
    // doors, at x 17 and 76.
    m_doorAnchors[3] = {places[5].x, places[5].y};
}

void DisplayWheels::PlaceDoorLeaves()
{
    // Three percent up with a leaf height of 2 leaves a gap of 1 above the doors: nose leaves
    // cover 21 to 23, doors start at 24.
    const double noseY = m_doorAnchors[0].y - 3.0;
    const double mainY = m_doorAnchors[2].y - 3.0;
    m_doorLeaves[0].SetAlternateShape();
    m_doorLeaves[0].SetPosition(0);
    Place(m_doorLeaves[0], m_doorAnchors[0].x - kNoseLeafWidth / 3.0, noseY, kNoseLeafWidth, kLeafHeight);
    m_doorLeaves[1].SetAlternateShape();
    m_doorLeaves[1].SetPosition(1);
    // Mirror of leaf 0: the right edges are lined up first, then the leaf moves out by a third of
    // its width. 51 + 7 - 8 + 2.67 = 52.67, the counterpart of the left leaf, which ends at 47.33.
    Place(m_doorLeaves[1], m_doorAnchors[1].x + kDoorSize - kNoseLeafWidth + kNoseLeafWidth / 3.0, noseY,
          kNoseLeafWidth, kLeafHeight);
    m_doorLeaves[2].SetPosition(0);
    Place(m_doorLeaves[2], m_doorAnchors[2].x - kMainLeafWidth / 10.0, mainY, kMainLeafWidth, kLeafHeight);
    m_doorLeaves[3].SetPosition(1);
    // The main leaves stick out by a tenth of their width: the left one covers 14.5 to 39.5, this
    // one 60.5 to 85.5.
    Place(m_doorLeaves[3], m_doorAnchors[3].x + kDoorSize - kMainLeafWidth + kMainLeafWidth / 10.0, mainY,
          kMainLeafWidth, kLeafHeight);
}

void DisplayWheels::PlaceMessages()
{
    struct MessagePlace
    {
        Message message;
        double x;
        double y;
        const char* text;
    };
    const MessagePlace places[MessageCount] = {
        {NormBrk, 50.0, 60.0, "NORM BRK"},     {AntiSkid, 50.0, 65.0, "ANTI SKID"},
        {AutoBrake, 50.0, 70.0, "AUTO BRAKE"}, {AutoBrakeMode, 50.0, 75.0, "XXXXX"},
        {NwStrg, 75.0, 25.0, "NW STRG"},       {LgCtl, 25.0, 25.0, "L/G CTL"},
    };
    // Indexing by the message value lets the table order differ from the enum order. The
    // AutoBrakeMode text is only a filler, as DrawAutoBrakeMode passes its own text.
    for (const MessagePlace& m : places) {
        Place(m_messages[m.message], m.x, m.y, 10.0, 5.0);
        m_messages[m.message].SetText(m.text, 160);
    }
}
