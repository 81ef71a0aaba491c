// Presses through the trainer's window at a hand's speed: a key, a button or a knob half pressed
// again within the toolkit's double-click time is pressed again, and every press is seen.
#include "app/CAirportInit.h"
#include "app/tests/WindowTrainerFlight.h"
#include "app/tests/WindowPilot.h"
#include "platform/ui/Application.h"

#include <cstdio>
#include <string>

namespace {

using D = CZidozizDlg;
using P = WindowPilot;

constexpr int kHeld = P::kTapHeldSteps, kUp = P::kTapUpSteps;
constexpr int kKnobPulled = 2;

class WindowPress : public WindowTrainerFlight
{
protected:

    // The first click in the cockpit, Power, and the MCDU lit.
    void PowerUp()
    {
        RunToStep(4);
        pilot->Click({600, 650}, 2, 2);
        pilot->ClickButton(D::IdPower);
        ASSERT_TRUE(RunUntil([&] { return r->mcduFms.mcduScreens[0].displayEnabled == 1; }, 20.0))
            << pilot->Screen();
        RunSeconds(2.0);
    }
    // The Airport dialog: the ICAO code typed, looked up, and the aircraft put there.
    void WithAirport(const std::string& icao)
    {
        ui::ModalScript::Set([&](ui::Dialog& d) {
            EXPECT_TRUE(P::TypeIn(d, CAirportInit::IdIcaoEdit, icao));
            EXPECT_TRUE(P::ClickIn(d, CAirportInit::IdIcaoLookUp));
            EXPECT_TRUE(P::ClickIn(d, CAirportInit::IdInitialise));
            return ui::IdCancel;
        });
        pilot->ClickButton(D::IdAirport);
        ui::ModalScript::Clear();
        RunSeconds(20.0);
    }
    void Quick(ui::Point at) { pilot->Tap(at); }
    // What the scratchpad shows a moment after the last press.
    std::string ScratchpadSoon()
    {
        RunToStep(Step() + 4);
        return pilot->Scratchpad();
    }

};

TEST_F(WindowPress, repeated_keys_at_a_hands_speed_each_type_and_clear)
{
    ASSERT_NO_FATAL_FAILURE(PowerUp());
    WindowPilot& p = *pilot;
    p.PressPage(P::kInit);
    ASSERT_EQ(p.Scratchpad(), "") << p.Screen();

    // EGCC on the drawn keys: the second C is a double click to the toolkit.
    const int before = p.DoubleClicks();
    const std::string word = "EGCC";
    for (std::size_t i = 0; i < word.size(); ++i) {
        Quick(P::At(*p.CharacterKey(word[i])));
        EXPECT_EQ(ScratchpadSoon(), word.substr(0, i + 1)) << "after " << word[i] << "\n" << p.Screen();
    }
    EXPECT_EQ(p.DoubleClicks(), before + 1);

    // CLR three times quickly: three characters go.
    for (const char* left : {"EGC", "EG", "E"}) {
        Quick(P::At(p.Mcdu().GetClrKey()));
        EXPECT_EQ(ScratchpadSoon(), left) << p.Screen();
    }

    // A slew key twice quickly, then typing: the characters reach the scratchpad.
    Quick(P::At(p.Mcdu().GetArrowKey(P::kSlewUp)));
    Quick(P::At(p.Mcdu().GetArrowKey(P::kSlewUp)));
    for (const char* shown : {"EA", "EAA"}) {
        Quick(P::At(*p.CharacterKey('A')));
        EXPECT_EQ(ScratchpadSoon(), shown) << p.Screen();
    }

    // The same on the keyboard: a key pressed again at once types again.
    p.ClickButton(D::IdUseKeyboard);
    ASSERT_TRUE(p.IsChecked(D::IdUseKeyboard));
    ASSERT_TRUE(p.TypeOnKeyboard("CC"));
    EXPECT_EQ(ScratchpadSoon(), "EAACC") << p.Screen();
}

// CLR held down takes one character at once and the whole entry 1.6 s later (the panel scans its
// keys every fourth model step and empties the text at the 25th scan of a hold).
TEST_F(WindowPress, clr_held_takes_one_character_then_the_whole_entry_after_1_6_s)
{
    ASSERT_NO_FATAL_FAILURE(PowerUp());
    WindowPilot& p = *pilot;
    p.PressPage(P::kInit);
    const struct
    {
        int heldSteps;
        const char* left;
    } cases[] = {{72, "EGC"}, {88, "EGC"}, {104, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldSteps);
        for (int n = 0; n < 8 && !p.Scratchpad().empty(); ++n) {
            p.PressClr();
            RunToStep(Step() + 4);
        }
        ASSERT_TRUE(p.TypeOnMcdu("EGCC"));
        ASSERT_EQ(ScratchpadSoon(), "EGCC") << p.Screen();
        p.Click(P::At(p.Mcdu().GetClrKey()), c.heldSteps, 8);
        EXPECT_EQ(ScratchpadSoon(), c.left) << p.Screen();
    }
}

TEST_F(WindowPress, quick_clicks_on_a_knob_half_each_step)
{
    ASSERT_NO_FATAL_FAILURE(PowerUp());
    WindowPilot& p = *pilot;
    const RotaryKnobClass& knob = p.Fcu().GetAltitudeKnob(false);
    const auto selected = [&] { return int(FcuBlock().selectedAltitude); }; // hundreds of feet
    const int start = selected();
    for (int n = 0; n < 3; ++n) {
        Quick(P::At(knob, P::Where::RightHalf));
    }
    RunSeconds(0.5);
    EXPECT_EQ(selected(), start + 3 * 10) << "from " << start;
    Quick(P::At(knob, P::Where::LeftHalf));
    Quick(P::At(knob, P::Where::LeftHalf));
    RunSeconds(0.5);
    EXPECT_EQ(selected(), start + 10) << "from " << start;

    // Two quick right clicks on the ALT knob: the 100 ft steps on and off again; the knob is not
    // pulled.
    const bool step100 = p.Fcu().IsAltitude100Ft();
    p.RightClick(P::At(knob), kHeld, kUp);
    EXPECT_NE(FcuBlock().altKnob, kKnobPulled);
    EXPECT_NE(p.Fcu().IsAltitude100Ft(), step100);
    p.RightClick(P::At(knob), kHeld, kUp);
    EXPECT_NE(FcuBlock().altKnob, kKnobPulled);
    EXPECT_EQ(p.Fcu().IsAltitude100Ft(), step100);
}

TEST_F(WindowPress, an_entry_the_flight_plan_refuses_comes_back_when_its_message_is_cleared)
{
    ASSERT_NO_FATAL_FAILURE(PowerUp());
    WindowPilot& p = *pilot;
    // A plan: the city pair and its first company route.
    p.PressPage(P::kInit);
    ASSERT_TRUE(p.TypeOnMcdu("EGCC/EGLL"));
    p.PressLine(-1);
    RunSeconds(1.0);
    p.PressLine(1);
    RunSeconds(1.0);
    p.PressPage(P::kFpln);
    RunSeconds(1.0);

    // The origin's left key takes no waypoint; the discontinuity's right key takes no constraint.
    const struct
    {
        const char* entry;
        int key; // index of the line-select key
    } cases[] = {{"BNN", 0}, {"/5000", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(p.TypeOnMcdu(c.entry));
        ASSERT_EQ(ScratchpadSoon(), c.entry) << p.Screen();
        p.PressKey(p.Mcdu().GetLineSelectKey(c.key));
        const auto refused = [&] {
            return p.Scratchpad() == "NOT ALLOWED" || p.Scratchpad() == "FORMAT ERROR";
        };
        ASSERT_TRUE(RunUntil(refused, 2.0)) << p.Screen();
        RunSeconds(1.0);
        EXPECT_TRUE(refused()) << p.Screen();
        p.PressClr();
        EXPECT_EQ(ScratchpadSoon(), c.entry) << p.Screen();
        // It stays, the pilot's own text again: one CLR takes one character.
        RunSeconds(1.0);
        EXPECT_EQ(p.Scratchpad(), c.entry) << p.Screen();
        p.PressClr();
        const std::string entry = c.entry;
        EXPECT_EQ(ScratchpadSoon(), entry.substr(0, entry.size() - 1)) << p.Screen();
        // The rest cleared, one press a character.
        for (int n = 0; n < 8 && !p.Scratchpad().empty(); ++n) {
            p.PressClr();
            RunToStep(Step() + 4);
        }
    }
}

// An entry the page takes can raise a message of its own (CRZ FL: "NEW CRZ ALT"): that message
// is no answer to the entry, which is gone; cleared, it leaves the scratchpad empty for the next
// entry. Typed on the keyboard and its line key tapped at a hand's speed, as in the window.
TEST_F(WindowPress, a_message_an_accepted_entry_raises_leaves_an_empty_scratchpad_when_cleared)
{
    ASSERT_NO_FATAL_FAILURE(PowerUp());
    WindowPilot& p = *pilot;
    // At an airport and aligned, the FMS is in its preflight phase, where the message is raised.
    ASSERT_NO_FATAL_FAILURE(WithAirport("EGCC"));
    p.ClickButton(D::IdAdiruAlign);
    RunSeconds(2.0);
    p.PressPage(P::kInit);
    ASSERT_TRUE(p.EnterOnLine("EGCC/EGLL", -1));
    RunSeconds(1.0);
    p.PressLine(1);
    RunSeconds(1.0);
    p.PressLine(-6);
    RunSeconds(1.0);
    p.ClickButton(D::IdUseKeyboard);
    ASSERT_TRUE(p.TypeOnKeyboard("FL200"));
    p.TapKey(p.Mcdu().GetLineSelectKey(5));
    const auto newLevel = [&] { return p.Scratchpad().rfind("NEW CRZ ALT", 0) == 0; };
    ASSERT_TRUE(RunUntil(newLevel, 2.0)) << p.Screen();
    EXPECT_NE(p.Line(6).find("FL200"), std::string::npos) << p.Screen();
    p.PressClr();
    EXPECT_EQ(ScratchpadSoon(), "") << p.Screen();
    RunSeconds(1.0);
    EXPECT_EQ(p.Scratchpad(), "") << p.Screen();
}

TEST_F(WindowPress, a_vor_tuned_by_ident_before_the_alignment_is_tuned_once_the_irs_navigate)
{
    ASSERT_NO_FATAL_FAILURE(PowerUp());
    WindowPilot& p = *pilot;
    WithAirport("egcc");
    p.PressPage(P::kRadNav);
    ASSERT_NE(p.Title().find("RADIO NAV"), std::string::npos) << p.Screen();
    ASSERT_TRUE(p.EnterOnLine("MCT", 1));
    RunSeconds(1.0);
    std::printf("[ press ] MCT tuned before the alignment:\n%s", p.Screen().c_str());
    EXPECT_EQ(r->mcduFms.radioManualTuned[0], 1);
    // No IRS navigates yet: the FMC has no station tuned to show.
    EXPECT_EQ(p.Line(1).substr(0, 11), "--- /---.--") << p.Screen();

    p.ClickButton(D::IdAdiruAlign);
    ASSERT_TRUE(RunUntil([&] { return p.Line(1).substr(0, 11) == "MCT /113.55"; }, 60.0)) << p.Screen();
    p.Click(P::At(p.Efis().GetSwitch(0), P::Where::RightThird));
    RunSeconds(1.0);
    const NdPointerRecord& vor1 = r->displayOutputs.nd[0].pointers[0];
    EXPECT_STREQ(vor1.ident, "MCT");
    EXPECT_EQ(vor1.tuneMode[0], 'M');
}

} // namespace
