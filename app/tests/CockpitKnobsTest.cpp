// The FCU and EFIS panel knobs and switches worked as the help page tells a pilot to work
// them, through the main dialog's mouse events in the running trainer: one click (held 6 to 8
// model steps, at either phase of the panels' update every fourth step) is one step, a
// deliberate hold repeats, the wheel anywhere over a knob's face pulls or pushes it, the right
// button switches the altitude step and the baro units, and the ADF/VOR switches take the
// third they are clicked on.
#include "app/tests/TrainerFlightFixture.h"

namespace {

class CockpitKnobs : public TrainerFlight
{
protected:
    // Where the help page tells the pilot to point.
    enum Where
    {
        RightHalf,
        LeftHalf,
        Centre,
        LeftThird,
        RightThird,
    };
    static const char* Name(Where w)
    {
        static const char* const names[] = {"right half", "left half", "centre", "left third", "right third"};
        return names[w];
    }
    static ui::Point At(const CBaseCockpitControl& control, Where where)
    {
        const gdi::Rect size = control.GetSize();
        const int w = size.right, h = size.bottom;
        const int x[] = {w * 3 / 4, w / 4, w / 2, w / 6, w * 5 / 6};
        return {control.GetX() + x[where], control.GetY() + h / 2};
    }

    // A left click held for the model steps, then the button up for two panel updates.
    void Click(ui::Point p, int heldSteps)
    {
        dlg->OnLButtonDown(p);
        RunToStep(Step() + heldSteps);
        dlg->OnLButtonUp(p);
        RunToStep(Step() + 8);
    }
    void RightClick(ui::Point p)
    {
        dlg->OnRButtonDown(p);
        RunToStep(Step() + 6);
        dlg->OnRButtonUp(p);
        RunToStep(Step() + 8);
    }
    // A wheel notch (toward the pilot: pull), then long enough for the dialog to clear the
    // wheel state and the knob's push/pull indication to end.
    void Wheel(ui::Point p, bool towardPilot, const std::function<void()>& check)
    {
        dlg->OnMouseWheel(towardPilot ? -120 : 120, p);
        RunToStep(Step() + 8);
        check();
        RunToStep(Step() + 80);
    }

    const CNavPanel& Efis() const { return dlg->Probe().GetCockpitManager().GetEfisPanel(); }
    const EfisControlBlock& EfisBlock() const { return *Efis().GetBlock(); }

    // A stepping knob: what the record shows of it, one step and the limits of that value.
    struct Knob
    {
        const char* name;
        std::function<const CBaseCockpitControl&()> control;
        std::function<int()> value;
        int step, minimum, maximum;
        bool wraps;
        std::function<int()> pushPull; // the block's knob state: 0, 1 pushed, 2 pulled; null: none
    };
    static int Expected(const Knob& k, int value, int steps)
    {
        const int v = value + steps * k.step;
        if (k.wraps) {
            const int span = k.maximum - k.minimum + 1;
            return k.minimum + ((v - k.minimum) % span + span) % span;
        }
        return std::clamp(v, k.minimum, k.maximum);
    }
    // The EFIS selectors' positions in their clockwise order from 6 (9 o'clock) to 3.
    static int Order(int position) { return (position + 2) & 7; }

    std::vector<Knob> Knobs()
    {
        const FcuInputBlock& fcu = FcuBlock();
        return {
            {"FCU SPD", [this]() -> const CBaseCockpitControl& { return Fcu().GetSpeedKnob(); },
             [&fcu] { return int(fcu.selectedSpeed); }, 1, 100, 399, false, [&fcu] { return int(fcu.spdKnob); }},
            {"FCU HDG", [this]() -> const CBaseCockpitControl& { return Fcu().GetHeadingKnob(); },
             [&fcu] { return int(fcu.selectedHeading); }, 1, 0, 359, true, [&fcu] { return int(fcu.hdgKnob); }},
            {"FCU ALT", [this]() -> const CBaseCockpitControl& { return Fcu().GetAltitudeKnob(false); },
             [&fcu] { return int(fcu.selectedAltitude); }, 10, 10, 500, false, [&fcu] { return int(fcu.altKnob); }},
            {"FCU V/S", [this]() -> const CBaseCockpitControl& { return Fcu().GetVerticalSpeedKnob(); },
             [&fcu] { return int(fcu.selectedVerticalSpeed); }, 100, -6000, 6000, false,
             [&fcu] { return int(fcu.vsKnob); }},
            {"EFIS baro", [this]() -> const CBaseCockpitControl& { return Efis().GetBaroKnob(false); },
             [this] { return int(std::lround(EfisBlock().baroSetting)); }, 1, 750, 1100, false, nullptr},
            {"EFIS range", [this]() -> const CBaseCockpitControl& { return Efis().GetRangeKnob(); },
             [this] { return Order(EfisBlock().rangeKnob); }, 1, 0, 5, false, nullptr},
            {"EFIS mode", [this]() -> const CBaseCockpitControl& { return Efis().GetModeKnob(); },
             [this] { return Order(EfisBlock().modeKnob); }, 1, 0, 5, false, nullptr},
        };
    }
};

TEST_F(CockpitKnobs, every_knob_steps_once_per_click_repeats_on_a_hold_and_takes_the_wheel_over_its_face)
{
    RunToStep(40);
    RunSeconds(2.0);
    struct ClickCase
    {
        Where where;
        int heldSteps, phaseSteps, steps;
    };
    // Clicks of 0.1 s and 0.13 s, starting at both phases of the panels' update.
    const ClickCase clicks[] = {
        {RightHalf, 6, 0, 1}, {RightHalf, 6, 2, 1}, {RightHalf, 8, 0, 1}, {RightHalf, 8, 2, 1},
        {Centre, 6, 0, 1},    {LeftHalf, 6, 0, -1}, {LeftHalf, 6, 2, -1}, {LeftHalf, 8, 0, -1},
        {LeftHalf, 8, 2, -1}, {LeftHalf, 8, 0, -1},
    };
    for (const Knob& k : Knobs()) {
        SCOPED_TRACE(k.name);
        const CBaseCockpitControl& control = k.control();
        for (const ClickCase& c : clicks) {
            RunToStep(Step() + c.phaseSteps);
            const int before = k.value();
            Click(At(control, c.where), c.heldSteps);
            EXPECT_EQ(k.value(), Expected(k, before, c.steps))
                << Name(c.where) << " held " << c.heldSteps << " steps after " << c.phaseSteps << " from " << before;
        }
        // Held 0.4 s: still one step; held a second: it repeats.
        int before = k.value();
        Click(At(control, RightHalf), 24);
        EXPECT_EQ(k.value(), Expected(k, before, 1)) << "held 0.4 s";
        before = k.value();
        Click(At(control, RightHalf), 60);
        const int span = k.maximum - k.minimum + 1;
        const int moved = ((k.value() - before) % span + (k.wraps ? span : 0)) % span / k.step;
        EXPECT_TRUE(moved >= 3 || k.value() == k.maximum) << "held 1 s from " << before << " to " << k.value();

        // The wheel at the centre, after a click away from every control.
        Click({2, 2}, 6);
        before = k.value();
        if (k.pushPull) {
            Wheel(At(control, Centre), true, [&] {
                EXPECT_EQ(k.pushPull(), 2) << "pulled";
                EXPECT_EQ(k.value(), before) << "the wheel turns nothing";
            });
            EXPECT_EQ(k.pushPull(), 0);
            Wheel(At(control, Centre), false, [&] { EXPECT_EQ(k.pushPull(), 1) << "pushed"; });
        } else {
            Wheel(At(control, Centre), true, [] {});
            Wheel(At(control, Centre), false, [] {});
        }
        if (!k.pushPull && std::string(k.name) != "EFIS baro") {
            EXPECT_EQ(k.value(), before) << "the wheel turns nothing";
        }
    }
}

TEST_F(CockpitKnobs, the_baro_knob_pulls_to_std_and_the_right_button_switches_units_and_altitude_steps)
{
    RunToStep(40);
    RunSeconds(2.0);
    const RotaryKnobClass& baro = Efis().GetBaroKnob(false);
    EXPECT_FLOAT_EQ(EfisBlock().baroSetting, 1013.25f);
    Click(At(baro, RightHalf), 6);
    EXPECT_FLOAT_EQ(EfisBlock().baroSetting, 1014.0f);
    // Pushed, it shows the pushed knob and changes nothing; pulled, it sets STD.
    Click({2, 2}, 6);
    Wheel(At(baro, Centre), false, [&] {
        EXPECT_EQ(baro.GetShownImage(), RotaryKnobClass::kShownPushed);
        EXPECT_FLOAT_EQ(EfisBlock().baroSetting, 1014.0f);
    });
    Click({2, 2}, 6);
    Wheel(At(baro, Centre), true, [&] { EXPECT_FLOAT_EQ(EfisBlock().baroSetting, 1013.25f); });
    EXPECT_STREQ(EfisBlock().baroText, " Std");

    // The right button on the centre: inHg, and back to hPa; one switch per click.
    Click(At(baro, RightHalf), 6);
    RightClick(At(baro, Centre));
    EXPECT_TRUE(Efis().IsInHg());
    EXPECT_FLOAT_EQ(EfisBlock().baroSetting, 2994.0f); // 1014 hPa x 2.95287
    Click(At(Efis().GetBaroKnob(true), LeftHalf), 8);
    EXPECT_FLOAT_EQ(EfisBlock().baroSetting, 2993.0f);
    RightClick(At(baro, Centre));
    EXPECT_FALSE(Efis().IsInHg());

    // The ALT knob: the right button on its centre gives 100 ft steps, again 1000 ft steps.
    const FcuInputBlock& fcu = FcuBlock();
    const RotaryKnobClass& alt = Fcu().GetAltitudeKnob(false);
    Click(At(alt, RightHalf), 6);
    const int base = fcu.selectedAltitude;
    RightClick(At(alt, Centre));
    EXPECT_EQ(fcu.altitude100Ft, 1);
    Click(At(alt, RightHalf), 8);
    EXPECT_EQ(fcu.selectedAltitude, base + 1);
    Click(At(alt, LeftHalf), 8);
    Click(At(alt, LeftHalf), 8);
    EXPECT_EQ(fcu.selectedAltitude, base - 1);
    RightClick(At(alt, Centre));
    EXPECT_EQ(fcu.altitude100Ft, 0);
    EXPECT_EQ(fcu.selectedAltitude, base); // to the nearest 1000 ft
}

TEST_F(CockpitKnobs, every_detent_of_the_efis_selectors_is_reached_on_their_halves)
{
    RunToStep(40);
    RunSeconds(2.0);
    struct Selector
    {
        const KnobClass& knob;
        const std::int32_t& position;
    };
    const Selector selectors[] = {{Efis().GetModeKnob(), EfisBlock().modeKnob},
                                  {Efis().GetRangeKnob(), EfisBlock().rangeKnob}};
    for (const Selector& s : selectors) {
        std::string seen;
        for (int n = 0; n < 7; ++n) {
            Click(At(s.knob, LeftHalf), 6);
            seen += static_cast<char>('0' + s.position);
        }
        for (int n = 0; n < 7; ++n) {
            Click(At(s.knob, RightHalf), 6);
            seen += static_cast<char>('0' + s.position);
        }
        // Mode: ILS, VOR, NAV, ARC, PLAN, ENG; range: 10 to 320 NM in ARC.
        EXPECT_EQ(seen, "76666667012333");
    }
}

TEST_F(CockpitKnobs, the_adf_vor_switches_take_the_third_they_are_clicked_on)
{
    RunToStep(40);
    RunSeconds(2.0);
    struct Case
    {
        int index;
        Where where;
        int adf, vor;
    };
    const Case cases[] = {
        {0, RightThird, 0, 1}, {0, Centre, 0, 0}, {0, LeftThird, 1, 0}, {0, RightThird, 0, 1},
        {1, Centre, 0, 0},     {1, RightThird, 0, 1}, {1, LeftThird, 1, 0},
    };
    for (const Case& c : cases) {
        Click(At(Efis().GetSwitch(c.index), c.where), 6);
        const EfisControlBlock& b = EfisBlock();
        EXPECT_EQ(c.index == 0 ? b.switch1Adf : b.switch2Adf, c.adf) << c.index << " " << Name(c.where);
        EXPECT_EQ(c.index == 0 ? b.switch1Vor : b.switch2Vor, c.vor) << c.index << " " << Name(c.where);
    }
}

TEST_F(CockpitKnobs, a_wheel_notch_at_any_step_reaches_the_knob_before_the_dialog_clears_it)
{
    RunToStep(40);
    RunSeconds(2.0);
    const ui::Point centre = At(Fcu().GetSpeedKnob(), Centre);
    // Notches two steps apart in phase across two clearing cycles of 21 steps: every phase.
    for (int phase = 0; phase < 42; phase += 2) {
        dlg->OnMouseWheel(-120, centre);
        RunToStep(Step() + 8);
        EXPECT_EQ(FcuBlock().spdKnob, 2) << "notch at phase " << phase;
        RunToStep(Step() + 80 + 2);
        ASSERT_EQ(FcuBlock().spdKnob, 0);
    }
}

} // namespace
