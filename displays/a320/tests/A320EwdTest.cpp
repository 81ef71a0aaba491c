// The A320 E/WD through the real E/WD unit in its A320 form: the engine
// section for the engine types, the thrust limit, fuel flow, fuel on board and
// the flap and slat indication, drawn from a scripted E/WD block; the IDLE
// and lock sequences over frames; pictures of three scenes.
#include "A320EwdTakeOff.h"
#include "A320Pictures.h"

#include "cockpit/Ewd.h"
#include "cockpit/NumberRecord.h"
#include "testsupport/AllocationCounter.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/a320/A320EngDisplay.h"
#include "displays/a320/A320EngLim.h"
#include "displays/a320/A320Flap.h"
#include "displays/a320/A320Fob.h"
#include "displays/a320/A320FuelFlow.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using namespace a320test;
namespace colour = DisplayColour;

// The style of most mode and value texts. A text drawn without the centre flag starts at its point
// instead, so the wrong style misses even when the words are right.
constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;

// Runs a complete Ewd against a zeroed record. A test writes the block, draws with Frame() or
// Step() and looks for texts at points the items report. Time exists only as the model step
// counter and flashing only as the slow blink byte, so both are fully under the test's control.
class A320EwdTest : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        // Fields a test does not set are therefore 0: no flags, no flap travel, kilograms as the
        // unit.
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        DisplayItemMakers makers;
        makers.a320EngineSection = DisplayItems::MakerOf<A320EngineSectionItem, A320EngDisplay>;
        makers.a320FuelFlow = DisplayItems::MakerOf<A320FuelFlowItem, A320FuelFlow>;
        makers.a320Fob = DisplayItems::MakerOf<A320FobItem, A320Fob>;
        makers.a320EngineLimit = DisplayItems::MakerOf<A320EngineLimitItem, A320EngLim>;
        makers.a320Flap = DisplayItems::MakerOf<A320FlapItem, A320Flap>;
        // Done before the Ewd is created, so that it gets the real A320 items. The casts in the
        // accessors below are valid only with these makers.
        DisplayItems::Register(makers);
        ewd = std::make_unique<Ewd>();
        DisplayInit init;
        init.scale = kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        ewd->Initialise(init);
        ewd->SetAircraftType(10);
        // Power and source are set for every test; the bad-block test has to restore them after
        // overwriting the block.
        block().powerBits = 0x01;
        block().sourceAvailable = 1;
        // Starting at 1000 makes the first IDLE deadline 1600, which cannot be mistaken for a
        // deadline left at zero.
        record->frameControl.modelStepCounter = 1000;
    }
    void TearDown() override
    {
        // The unit goes first, while the record it reads still exists. Then the shared record
        // pointer and the registered makers are cleared, so nothing carries over into the next
        // test.
        ewd.reset();
        BaseDisplayHead::SetRecord(nullptr);
        DisplayItems::Clear();
    }
    EwdOutputBlock& block() { return record->displayOutputs.ewd; }
    // The two memo blocks belong to the fixture and are handed over again at each draw, so
    // whatever is kept in them lasts from frame to frame.
    void Frame() { ewd->Draw(&block(), &memo[0], &memo[1], &dc); }
    // The next model frame, then a draw.
    void Step(int frames = 1)
    {
        // Moves the counter by the whole amount but draws once. Step(600) is thus a jump of 600
        // frames with a single draw, and nothing in between is seen by the items.
        record->frameControl.modelStepCounter += frames;
        Frame();
    }
    A320EngDisplay& engine() { return static_cast<A320EngDisplay&>(ewd->GetA320EngineSection()); }
    A320EngLim& limit() { return static_cast<A320EngLim&>(ewd->GetEngineLimit()); }
    A320FuelFlow& fuelFlow() { return static_cast<A320FuelFlow&>(ewd->GetFuelFlow()); }
    A320Fob& fob() { return static_cast<A320Fob&>(ewd->GetFuelOnBoard()); }
    A320Flap& flap() { return static_cast<A320Flap&>(ewd->GetFlap()); }
    // True only if the word is visible in this very frame; in the dark phase of the flashing it is
    // false although the engines are at idle.
    bool Idle() { return ShowsText(dc, engine().GetIdlePoint(), "IDLE", colour::Green, kCentred160); }

    // Both engines running, thrust limit valid.
    void Engines(int type) { FillEngines(block(), type); }
    // At idle: both N1 low, both flows above 10, both levers back.
    void AtIdle(int type)
    {
        // Refills the whole engine part first, which also puts the thrust limit and fuel-on-board
        // statuses back to 0. Fields a test wants different must be set after this call.
        Engines(type);
        for (int e = 0; e < 2; ++e) {
            block().n1[e] = {20.0f, 0};
            block().fuelFlow[e] = {300.0f, 0};
            // Just under the lever limit of 3. With N1 at 20 and a flow of 300, the idle
            // conditions of types 4, 5 and 6 are all met.
            block().throttle[e] = 2.9f;
        }
    }

    // Declared before the unit, so it is destroyed after it even if TearDown() did not run to its
    // end.
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<Ewd> ewd;
    MemoBlock memo[2] = {};
};

TEST_F(A320EwdTest, take_off_on_the_v2500_with_flex_and_flaps_travelling)
{
    FillTakeOff(block(), 4);
    Frame();
    ExpectPicture(bitmap, dc, "ewd_v2500_take_off");
    EXPECT_TRUE(ShowsText(dc, limit().GetModePoint(), "FLX", colour::Cyan, kCentred213));
    // Comes from thrustLimitSecond, 1.482, not from thrustLimit, 1.48.
    EXPECT_TRUE(ShowsText(dc, limit().GetValuePoint(), "1.482", colour::Green, kCentred213));
    // The temperature of 55.7 is cut to 55, not rounded to 56.
    EXPECT_TRUE(ShowsText(dc, limit().GetFlexPoint(), "55", colour::Green, kCentred213));
    EXPECT_TRUE(ShowsText(dc, flap().GetConfigurationPoint(), "1+F", colour::Green, kCentred213));
    EXPECT_TRUE(ShowsText(dc, flap().GetFlapLabelPoint(), "FLAP", colour::Cyan, kCentred160));
    EXPECT_TRUE(ShowsText(dc, fuelFlow().GetUnitPoint(), "KG/HR", colour::Cyan, kCentred160));
    EXPECT_TRUE(ShowsText(dc, fob().GetUnitPoint(), "KG", colour::Cyan, TextRecord::kSize160));
    EXPECT_GT(Find(colour::Cyan).count, 0);
    EXPECT_TRUE(engine().GetSecondaryLayout());
    // N1 is 85, but for this type the levers decide, and they stand at 35.
    EXPECT_FALSE(Idle());
}

TEST_F(A320EwdTest, cfm_at_idle_after_600_frames_with_the_wing_section_alone)
{
    Engines(5);
    block().fuelOnBoardStatus = 1;
    block().weightInPounds = 1;
    // One engine above idle is enough to hold IDLE back. The frame drawn with it sets the deadline
    // to 1000 + 600 = 1600.
    block().n1[0].value = 50.0f; // not yet at idle
    Frame();
    AtIdle(5);
    // AtIdle() has just set this status back to 0, so it is given again.
    block().fuelOnBoardStatus = 1;
    block().weightInPounds = 1;
    // The phase in which a flashing IDLE is dark. Seeing the word after the step to frame 1600
    // therefore proves that it is steady.
    record->blink.slow = 1;
    Step(600);
    ExpectPicture(bitmap, dc, "ewd_cfm_idle_steady");
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(engine().GetSecondaryLayout());
    EXPECT_TRUE(ShowsText(dc, fuelFlow().GetUnitPoint(), "LBS/HR", colour::Cyan, kCentred160));
    EXPECT_TRUE(ShowsText(dc, fob().GetUnitPoint(), "LBS", colour::Cyan, TextRecord::kSize160));
    // No labels or configuration text beside the wing section.
    EXPECT_FALSE(ShowsText(dc, flap().GetFlapLabelPoint(), "FLAP", colour::Cyan, kCentred160));
}

TEST_F(A320EwdTest, pw6100_in_n1_mode_with_the_alpha_lock)
{
    Engines(6);
    block().bothN1Mode = 1;
    std::memcpy(block().thrustLimitText, "CLB", 4);
    block().thrustLimitSecond = 85.3f;
    // Lever code 3 would give " 2"; the lock flag set below replaces that text.
    block().flapLever = 3;
    block().flapPosition = 15.0f;
    block().flapSelected = 15.0f;
    block().slatPosition = 22.0f;
    block().slatSelected = 22.0f;
    block().flapSlatFlags = 0x20;
    // "A LOCKED" is visible while the byte is 1, the opposite of IDLE, which flashes on while it
    // is 0.
    record->blink.slow = 1;
    Frame();
    ExpectPicture(bitmap, dc, "ewd_pw6100_n1_mode_a_locked");
    EXPECT_TRUE(ShowsText(dc, limit().GetN1ModePoint(), "N1 MODE", colour::White, kCentred160));
    // The N1 value is padded to five characters, so the leading blank belongs to the centred text
    // and shifts it.
    EXPECT_TRUE(ShowsText(dc, limit().GetValuePoint(), " 85.3", colour::Green, kCentred213));
    EXPECT_TRUE(ShowsText(dc, limit().GetEprPercentPoint(), "%", colour::Cyan, TextRecord::kSize160));
    EXPECT_TRUE(ShowsText(dc, flap().GetConfigurationPoint(), "A LOCKED", colour::Amber, kCentred213));
    gdi::Point n2;
    n2 = engine().GetLabelledN2Value(0).GetLabelPoint();
    EXPECT_TRUE(ShowsText(dc, n2, "N2", colour::White, TextRecord::kCentre | TextRecord::kSize213));
    // "A LOCKED" flashes with the slow flash byte.
    record->blink.slow = 0;
    Step();
    EXPECT_FALSE(ShowsText(dc, flap().GetConfigurationPoint(), "A LOCKED", colour::Amber, kCentred213));
}

TEST_F(A320EwdTest, types_outside_the_list_draw_as_the_v2500)
{
    Engines(4);
    Frame();
    ExpectedPicture v2500;
    // Copies the picture for type 4, because the following frames are drawn over it.
    ASSERT_TRUE(v2500.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0));
    for (int type : {0, 7, -1, 1000}) {
        Engines(type);
        Frame();
        // The limit item calls 0 EPR-rated like 4; 7, -1 and 1000 are N1-rated there.
        const gdi::Rect engineArea{0, 0, kSize * 62 / 100, kSize};
        int differences = 0;
        for (int y = engineArea.top; y < engineArea.bottom; ++y) {
            for (int x = engineArea.left; x < engineArea.right; ++x) {
                differences += dc.GetPixel(x, y) != v2500.dc.GetPixel(x, y);
            }
        }
        EXPECT_EQ(differences, 0) << type;
        // Of the types tried here only 0 counts as EPR-rated.
        EXPECT_EQ(limit().IsEprRated(), type == 0) << type;
    }
}

TEST_F(A320EwdTest, idle_flashes_for_600_frames_then_steady)
{
    struct Case
    {
        int type;
        float n1;
        float lever;
    };
    // Lever-based for the V2500; by N1 below threshold + 1 for the CFM (24)
    // and the PW6100 (23).
    for (const Case c : {Case{4, 80.0f, 2.9f}, Case{5, 23.9f, 40.0f}, Case{6, 22.9f, 40.0f}}) {
        Engines(c.type);
        // Engines() has put N1 back to 85 and the levers to 35, so this draw also resets the
        // deadline left by the previous type. With the counter at 1601, for example, it becomes
        // 2201.
        Frame(); // not at idle: the deadline moves with the frames
        for (int e = 0; e < 2; ++e) {
            block().n1[e].value = c.n1;
            // Just above the flow of 10 that must be exceeded.
            block().fuelFlow[e].value = 10.5f;
            block().throttle[e] = c.lever;
        }
        record->blink.slow = 1;
        Step();
        EXPECT_FALSE(Idle()) << c.type;
        record->blink.slow = 0;
        Step();
        EXPECT_TRUE(Idle()) << c.type;
        record->blink.slow = 1;
        // Two single steps came before, so this reaches frame 599 after the deadline was set. The
        // byte is in the dark phase, and IDLE must still be obeying it.
        Step(597);
        EXPECT_FALSE(Idle()) << c.type; // frame 599 of 600
        Step();
        // The byte has not changed since the last check, so it is the count of 600 alone that
        // brings the word back.
        EXPECT_TRUE(Idle()) << c.type; // steady from frame 600
        Step();
        EXPECT_TRUE(Idle()) << c.type;
    }
}

TEST_F(A320EwdTest, idle_needs_every_condition)
{
    struct Case
    {
        const char* what;
        int type;
        int engine;
        float n1;
        float flow;
        float lever;
    };
    // The limits are strict: a flow of exactly 10, a lever at 3, and N1 at 24 or 23 do not count
    // as idle. NaN fails because a comparison with it is false. The value is wrong on one engine
    // only, which shows that both have to qualify.
    for (const Case c :
         {Case{"flow exactly 10", 4, 1, 20.0f, 10.0f, 2.9f}, Case{"lever at 3", 4, 0, 20.0f, 300.0f, 3.0f},
          Case{"CFM N1 at 24", 5, 1, 24.0f, 300.0f, 0.0f}, Case{"PW N1 at 23", 6, 0, 23.0f, 300.0f, 0.0f},
          Case{"NaN N1", 5, 0, std::nanf(""), 300.0f, 0.0f}}) {
        AtIdle(c.type);
        block().n1[c.engine].value = c.n1;
        block().fuelFlow[c.engine].value = c.flow;
        block().throttle[c.engine] = c.lever;
        // The phase in which a flashing IDLE would be visible, so its absence can only come from
        // the failed condition.
        record->blink.slow = 0;
        Step();
        EXPECT_FALSE(Idle()) << c.what;
        // As long as a condition fails, the deadline is pushed ahead to 600 frames from now.
        EXPECT_EQ(engine().GetIdleDeadline(), record->frameControl.modelStepCounter + 600) << c.what;
    }
}

TEST_F(A320EwdTest, alpha_floor_hides_idle_and_keeps_its_deadline)
{
    Engines(4);
    Frame();
    // Taken after a draw at counter 1000, so it is 1600.
    const int deadline = engine().GetIdleDeadline();
    AtIdle(4);
    block().alphaFloor = 1;
    record->blink.slow = 0;
    // Takes the counter to 1700. The deadline has passed, but it must neither move nor bring up
    // IDLE while ALPHA FLOOR is shown.
    Step(700);
    EXPECT_TRUE(ShowsText(dc, engine().GetAlphaFloorPoint(), "ALPHA FLOOR", colour::Amber, kCentred160));
    EXPECT_FALSE(Idle());
    EXPECT_EQ(engine().GetIdleDeadline(), deadline);
    // Cleared after more than 600 frames: IDLE is steady at once.
    block().alphaFloor = 0;
    // In this phase only a steady IDLE is visible. At counter 1701 the kept deadline of 1600 is
    // past; a restarted one would leave the word dark.
    record->blink.slow = 1;
    Step();
    EXPECT_TRUE(Idle());
}

TEST_F(A320EwdTest, thrust_limit_forms)
{
    // No limit source: only the amber crosses, no N1 MODE frame.
    Engines(4);
    block().thrustLimitStatus = 2;
    // Set on purpose, to show that status 2 suppresses the N1 MODE text although the mode is
    // active.
    block().bothN1Mode = 1;
    Frame();
    EXPECT_TRUE(ShowsText(dc, limit().GetModePoint(), " XX     XX ", colour::Amber, kCentred213));
    EXPECT_FALSE(ShowsText(dc, limit().GetN1ModePoint(), "N1 MODE", colour::White, kCentred160));

    // Limit not valid on an EPR engine: amber mode and " XX ".
    block().thrustLimitStatus = 1;
    block().bothN1Mode = 0;
    Frame();
    EXPECT_TRUE(ShowsText(dc, limit().GetModePoint(), "FLX", colour::Amber, kCentred213));
    EXPECT_TRUE(ShowsText(dc, limit().GetValuePoint(), " XX ", colour::Amber, kCentred213));

    // ... and nothing at all on an N1 engine.
    Engines(5);
    // Has to come after Engines(), which resets the status to 0.
    block().thrustLimitStatus = 1;
    Frame();
    // Checks both colours a mode text can have here, as either would mean the text was drawn.
    EXPECT_FALSE(ShowsText(dc, limit().GetModePoint(), "FLX", colour::Amber, kCentred213));
    EXPECT_FALSE(ShowsText(dc, limit().GetModePoint(), "FLX", colour::Cyan, kCentred213));

    // N1 engine with FLEX: mode, value with small tenths, "%" and the temperature.
    Engines(5);
    block().thrustLimit = 88.4f;
    block().thrustLimitFlag = 1;
    block().flexTemperature = 60.0f;
    Frame();
    EXPECT_TRUE(ShowsText(dc, limit().GetModePoint(), "FLX", colour::Cyan, kCentred213));
    EXPECT_TRUE(ShowsText(dc, limit().GetFlexPoint(), "60", colour::Green, kCentred213));
    EXPECT_TRUE(ShowsText(dc, limit().GetN1PercentPoint(), "%", colour::Cyan, TextRecord::kSize160));
}

TEST_F(A320EwdTest, the_mode_text_stops_at_its_field)
{
    Engines(4);
    // Ten characters without a terminator, then the bytes before the limit status.
    std::memcpy(block().thrustLimitText, "ABCDEFGHIJ", 10);
    Frame();
    ExpectedPicture tenCharacters;
    // The reference is the page itself with only the ten characters; a comparison with it shows
    // any letter added later.
    ASSERT_TRUE(tenCharacters.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0));
    // These bytes follow the text. If the field were read up to a zero, K and L would be drawn as
    // well and the pictures would differ.
    block().reserved_150[0] = 'K';
    block().reserved_150[1] = 'L';
    Frame();
    EXPECT_EQ(CountDifferences(dc, tenCharacters.dc, kSize, kSize), 0);
    // Makes sure some cyan text is there at all, since two pictures without the text would also be
    // equal.
    EXPECT_GT(FindColour(dc, colour::Cyan, {kSize * 70 / 100, 0, kSize, kSize * 20 / 100}).count, 0);
}

TEST_F(A320EwdTest, fuel_flow_and_fuel_on_board_by_status)
{
    Engines(5);
    // Only engine 1 loses its flow, so the crosses must stay away from engine 0.
    block().fuelFlow[1].status = 1;
    block().fuelOnBoard = 5000.0f;
    block().fuelOnBoardStatus = 4;
    Frame();
    EXPECT_TRUE(ShowsText(dc, fuelFlow().GetValuePoint(1), " XX ", colour::Amber, kCentred213));
    EXPECT_FALSE(ShowsText(dc, fuelFlow().GetValuePoint(0), " XX ", colour::Amber, kCentred213));
    EXPECT_TRUE(ShowsText(dc, fuelFlow().GetLabelPoint(), "F.F.", colour::White, kCentred213));
    // Status 4 draws the quantity in the label's white.
    EXPECT_TRUE(ShowsText(dc, fob().GetValuePoint(), "5000", colour::White, TextRecord::kSize213));

    const gdi::Point v = fob().GetValuePoint();
    // Reaches a little beyond the number on each side, so that the amber mark around it is caught.
    const gdi::Rect markArea{v.x - 6, v.y - 2, v.x + 40, v.y + 18};
    // The number is green for each of these statuses and only status 1 adds the amber mark. Status
    // 0 comes last, after the others.
    for (auto [status, number, mark] :
         {std::tuple{1, colour::Green, true}, std::tuple{2, colour::Green, false},
          std::tuple{3, colour::Green, false}, std::tuple{0, colour::Green, false}}) {
        block().fuelOnBoardStatus = status;
        Frame();
        EXPECT_TRUE(ShowsText(dc, v, "5000", number, TextRecord::kSize213)) << status;
        EXPECT_EQ(FindColour(dc, colour::Amber, markArea).count > 0, mark) << status;
    }
}

TEST_F(A320EwdTest, flap_configuration_texts)
{
    struct Case
    {
        int code;
        const char* text;
        gdi::ColorRef colour;
    };
    Engines(4);
    // Positions equal the selected values, so the surfaces are at rest and only the lever code
    // changes the text.
    block().flapPosition = 10.0f;
    block().flapSelected = 10.0f;
    block().slatPosition = 18.0f;
    block().slatSelected = 18.0f;
    // Codes 2 to 5, 16 and 17 are green, 10 and 12 to 15 cyan. Codes 2 and 12 give the same " 1",
    // so the colour has to be checked with the text.
    for (const Case c :
         {Case{2, " 1", colour::Green}, Case{3, " 2", colour::Green}, Case{4, " 3", colour::Green},
          Case{5, "FULL", colour::Green}, Case{10, " 0", colour::Cyan}, Case{12, " 1", colour::Cyan},
          Case{13, " 2", colour::Cyan}, Case{14, " 3", colour::Cyan}, Case{15, "FULL", colour::Cyan},
          Case{16, "1+F", colour::Green}, Case{17, "2 A", colour::Green}}) {
        // The field is a signed byte. -3 has the same bits as 253.
        block().flapLever = static_cast<std::int8_t>(c.code);
        Frame();
        EXPECT_TRUE(ShowsText(dc, flap().GetConfigurationPoint(), c.text, c.colour, kCentred213)) << c.code;
    }
    // Codes without a text show nothing; -3 is the "no source" 253.
    const gdi::Point at = flap().GetConfigurationPoint();
    const gdi::Rect textArea{at.x - 25, at.y, at.x + 25, at.y + 15};
    for (int code : {1, 11, -3}) {
        block().flapLever = static_cast<std::int8_t>(code);
        Frame();
        EXPECT_EQ(
            FindColour(dc, colour::Green, textArea).count + FindColour(dc, colour::Cyan, textArea).count, 0)
            << code;
    }
    // The first fault that applies replaces the text.
    block().flapLever = 16;
    struct Fault
    {
        int bits;
        const char* text;
    };
    // "A LOCKED" is dark in this phase. In the first case, with 0x20 also set, nothing would be
    // seen if that fault were chosen over "F RELIEF".
    record->blink.slow = 0;
    // Checks the order as well as the texts: 0x04 wins over 0x20, and 0x08 over 0x10.
    for (const Fault f : {Fault{0x04 | 0x20, "F RELIEF"}, Fault{0x08, "S LOCKED"}, Fault{0x10, "F LOCKED"},
                          Fault{0x08 | 0x10, "S LOCKED"}}) {
        block().flapSlatFlags = static_cast<std::uint8_t>(f.bits);
        Frame();
        EXPECT_TRUE(ShowsText(dc, at, f.text, colour::Amber, kCentred213)) << f.bits;
    }
}

TEST_F(A320EwdTest, flap_symbols_targets_and_colours)
{
    Engines(4);
    // Below 0.1 on both: the wing section and the retracted symbols only.
    block().flapPosition = 0.05f;
    block().slatPosition = 0.09f;
    block().flapLever = 10;
    Frame();
    // The flap item below the FOB line and above its "FLAP" label.
    const gdi::Rect flapArea = {kSize * 66 / 100, 130, kSize * 97 / 100, kSize * 68 / 100};
    // White belongs to the marks and labels, so none may appear while both positions are below
    // 0.1. Grey and green remain for the wing section and the symbols.
    EXPECT_EQ(FindColour(dc, colour::White, flapArea).count, 0);
    EXPECT_GT(FindColour(dc, colour::Grey, flapArea).count, 0);
    EXPECT_GT(FindColour(dc, colour::Green, flapArea).count, 0);
    // Slats at 0.2: marks, labels and text appear.
    block().slatPosition = 0.2f;
    Frame();
    EXPECT_GT(FindColour(dc, colour::White, flapArea).count, 0);
    EXPECT_TRUE(ShowsText(dc, flap().GetConfigurationPoint(), " 0", colour::Cyan, kCentred213));

    // A cyan target only at 1.0 degree or more from the position (label white, text green).
    block().surfacesStopped = 1;
    block().flapLever = 3;
    block().flapPosition = 15.0f;
    block().slatPosition = 22.0f;
    block().slatSelected = 22.0f;
    // Measured from a position of 15: 0.5 and 0.99 are too close, while exactly 1.0 counts in
    // either direction.
    for (auto [target, shown] : {std::pair{15.5f, false}, {16.0f, true}, {14.0f, true}, {15.99f, false}}) {
        block().flapSelected = target;
        Frame();
        EXPECT_EQ(FindColour(dc, colour::Cyan, flapArea).count > 0, shown) << target;
    }

    // The flap lock turns the flap symbol and track amber; labels stay green.
    block().flapSelected = 15.0f;
    block().flapSlatFlags = 0x10;
    Frame();
    EXPECT_GT(FindColour(dc, colour::Amber, flapArea).count, 0);
    EXPECT_TRUE(ShowsText(dc, flap().GetFlapLetterPoint(), "F", colour::Green, kCentred160));
    EXPECT_TRUE(ShowsText(dc, flap().GetSlatLetterPoint(), "S", colour::Green, kCentred160));
    // These two bits turn the letters and the FLAP label amber, which the lock bit 0x10 did not do
    // to the letters.
    block().flapSlatFlags = 0x01 | 0x02;
    Frame();
    EXPECT_TRUE(ShowsText(dc, flap().GetFlapLetterPoint(), "F", colour::Amber, kCentred160));
    EXPECT_TRUE(ShowsText(dc, flap().GetFlapLabelPoint(), "FLAP", colour::Amber, kCentred160));
    block().flapSlatFlags = 0;
    Frame();
    EXPECT_TRUE(ShowsText(dc, flap().GetFlapLabelPoint(), "FLAP", colour::White, kCentred160));
}

TEST_F(A320EwdTest, flap_track_counts_marks_above_five_degrees_only)
{
    Engines(4);
    // Both slat values are alike and above 0.1, so the full indication is drawn without a slat
    // target.
    block().slatPosition = 1.0f;
    block().slatSelected = 1.0f;
    // At 4.9 degrees the track runs from the retracted corner to the symbol.
    block().flapPosition = 4.9f;
    block().flapSelected = 4.9f;
    Frame();
    // The two corners must not coincide, or the track between them would have no length. Either
    // coordinate may differ.
    EXPECT_EQ(flap().GetFlapRetractedOuter().x != flap().GetFlapCorner().x ||
                  flap().GetFlapRetractedOuter().y != flap().GetFlapCorner().y,
              true);
    // Slats at full travel: the symbol sits beyond mark 4.
    block().slatPosition = 27.0f;
    block().slatSelected = 27.0f;
    Frame();
    // y grows downwards, so a greater value is lower on the display.
    EXPECT_GT(flap().GetSlatCorner().y, flap().GetSlatMark(2).top);
}

TEST_F(A320EwdTest, flap_travels_and_detents_by_aircraft_type)
{
    // A free-standing item, not the one in the unit, so the first values are those before any type
    // is set.
    A320Flap item;
    EXPECT_DOUBLE_EQ(item.GetFlapFullTravel(), 40.0);
    // Detents are percentages of the full travel. Here 37.5 is 15 of 40 degrees, and the slats'
    // 66.67 and 81.48 are 18 and 22 of 27.
    EXPECT_DOUBLE_EQ(item.GetFlapDetent(1), 37.5);
    EXPECT_NEAR(item.GetSlatDetent(0), 66.67, 0.01);
    EXPECT_NEAR(item.GetSlatDetent(1), 81.48, 0.01);
    item.SetAircraftType(11);
    EXPECT_DOUBLE_EQ(item.GetFlapFullTravel(), 25.0);
    // With type 11 the full travel is 25, so 56 percent is 14 degrees and 100 percent the full 25.
    EXPECT_DOUBLE_EQ(item.GetFlapDetent(1), 56.0);
    EXPECT_DOUBLE_EQ(item.GetFlapDetent(3), 100.0);
    // Going back to type 10 must restore the travel of 40: a detent of 10 degrees is 25 percent
    // again.
    item.SetAircraftType(10);
    EXPECT_DOUBLE_EQ(item.GetFlapDetent(0), 25.0);
}

TEST_F(A320EwdTest, bad_blocks_draw_without_a_fault)
{
    // The last two are finite but close to the largest float, far outside the range of an int.
    // Such a conversion is undefined in C++, just like that of NaN or infinity.
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 3.0e38f, -3.0e38f};
    for (int type : {4, 5, 6, 99}) {
        for (float v : bad) {
            // Fills the flags, statuses and texts with a non-zero pattern too, so the texts have
            // no terminating zero. Power and source are set again below, otherwise the values
            // might not be drawn.
            std::memset(&block(), 0xA5, sizeof block());
            EwdOutputBlock& b = block();
            b.powerBits = 0x01;
            b.sourceAvailable = 1;
            b.engineType = type;
            for (int e = 0; e < 2; ++e) {
                b.epr[e] = {v, 0};
                b.n1[e] = {v, 0};
                b.n2[e] = {v, 0};
                b.egt[e] = {v, 0};
                b.fuelFlow[e] = {v, 0};
                b.command[e] = {v, 0};
                b.egtAmberLimit[e] = v;
                b.egtRedLimit[e] = v;
                b.n1Command[e] = v;
                b.eprCommand[e] = v;
                b.throttle[e] = v;
            }
            // Marks the limit as valid, so the bad number is drawn and not replaced by crosses.
            b.thrustLimitStatus = 0;
            b.thrustLimit = v;
            b.thrustLimitSecond = v;
            b.n1LimitLine = v;
            b.flexTemperature = v;
            b.fuelOnBoard = v;
            b.fuelOnBoardStatus = 0;
            b.flapPosition = v;
            b.slatPosition = v;
            b.flapSelected = v;
            b.slatSelected = v;
            Frame();
            // The fill left this flag set, so the first frame ran in N1 mode. The second runs
            // without it and with the flex temperature.
            b.bothN1Mode = 0;
            b.thrustLimitFlag = 1;
            Frame();
        }
    }
    // There is no picture to compare: the test passes by getting here without a crash.
    SUCCEED();
}

TEST_F(A320EwdTest, a_frame_allocates_nothing)
{
    Engines(4);
    block().thrustLimitFlag = 1;
    block().flapPosition = 12.0f;
    block().slatPosition = 20.0f;
    // The first draw is not counted, so anything set up once at that point does not affect the
    // result. Only the repeated frame must do without allocations.
    Frame();
    AllocationCounter::Start();
    Frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

} // namespace
