// The weights dialog driven by its control ids from the main dialog's Weights
// button: the sliders' read-outs in kilograms and pounds, the ramp-weight
// warning, the fuel freeze, what "Ok" and Enter send to the run-state manager
// and the main dialog's freeze text, and a close that sends nothing.
#include "app/CFuelDlg.h"
#include "app/CZidozizDlg.h"
#include "app/SimManager.h"
#include "app/tests/MainDialogFixture.h"
#include "app/tests/TrainerPlace.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using F = CFuelDlg;

namespace {

void Release(ui::Dialog& d, int slider, int position)
{
    d.SetSliderPos(slider, position);
    d.SendCommand(slider, ui::Notify::ReleasedCapture);
}

std::map<int, std::string> ReadOuts(const ui::Dialog& d)
{
    std::map<int, std::string> texts;
    for (int id : {F::IdFuelTonnes, F::IdFuelKilolitres, F::IdRangeNm, F::IdRangeKm, F::IdRouteDistance,
                   F::IdMaximumFuel, F::IdZfwText, F::IdGrossWeight, F::IdRampWarning, F::IdZfwSliderText,
                   F::IdFuelSliderText, F::IdZfwMaximum}) {
        texts[id] = d.GetControlText(id);
    }
    return texts;
}

class WeightsDialogTest : public MainDialogFixture
{
protected:
    WeightsDialogTest() : MainDialogFixture("zz-weights-dlg") {}

    void SetUp() override
    {
        MainDialogFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        dlg->EnableControls(); // as once the run has started
        ASSERT_NE(dlg->Probe().GetSimManager(), nullptr);
    }

    void RunWeightsDialog(std::function<int(ui::Dialog&)> script)
    {
        ui::ModalScript::ClearRuns();
        ui::ModalScript::Set(std::move(script));
        EXPECT_TRUE(dlg->ClickControl(CZidozizDlg::IdWeights));
        ui::ModalScript::Clear();
        ASSERT_EQ(ui::ModalScript::Runs().size(), 1u);
        EXPECT_EQ(ui::ModalScript::Runs()[0].templateId, F::kTemplateId);
        EXPECT_EQ(ui::ModalScript::Runs()[0].caption, "Initial Weights");
    }
};

TEST_F(WeightsDialogTest, full_sliders_and_freeze_send_the_weights_and_show_frz)
{
    record->aircraftState.fuelOnBoard = 27500.0;
    const double zfw = dlg->Probe().GetSystemsExecutive().GetZeroFuelWeight();
    ASSERT_GT(zfw, 0.0);
    std::map<int, std::string> opened, full;
    int fuelPosition = -1, zfwPosition = -1, checkAtOpening = -1, checkAfter = -1;
    RunWeightsDialog([&](ui::Dialog& d) {
        opened = ReadOuts(d);
        fuelPosition = d.GetSliderPos(F::IdFuelSlider);
        zfwPosition = d.GetSliderPos(F::IdZfwSlider);
        checkAtOpening = d.GetCheck(F::IdFuelFreeze);
        Release(d, F::IdFuelSlider, 100);
        Release(d, F::IdZfwSlider, 100);
        d.ClickControl(F::IdFuelFreeze);
        checkAfter = d.GetCheck(F::IdFuelFreeze);
        full = ReadOuts(d);
        d.ClickControl(F::IdOk);
        return ui::IdCancel;
    });
    EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdOk);

    char zfwText[32];
    std::snprintf(zfwText, sizeof zfwText, "%5.1f Tons", zfw / 1000.0);
    char grossText[32];
    std::snprintf(grossText, sizeof grossText, "%4.1f Tons", (zfw + 27500.0) / 1000.0);
    EXPECT_EQ(opened[F::IdFuelTonnes], " 27.5 Tons");
    EXPECT_EQ(opened[F::IdFuelKilolitres], "33.1 kilo Litres");
    EXPECT_EQ(opened[F::IdRangeNm], "1687 nm");
    EXPECT_EQ(opened[F::IdMaximumFuel], "110.0 tons");
    EXPECT_EQ(opened[F::IdZfwText], zfwText);
    EXPECT_EQ(opened[F::IdZfwSliderText], zfwText);
    EXPECT_EQ(opened[F::IdGrossWeight], grossText);
    EXPECT_EQ(opened[F::IdFuelSliderText], "");
    EXPECT_EQ(opened[F::IdZfwMaximum], "180 tons");
    EXPECT_EQ(fuelPosition, 25);
    EXPECT_EQ(zfwPosition, static_cast<int>((zfw - 112000.0) / 68000.0 * 100.0));
    EXPECT_EQ(checkAtOpening, 0);
    EXPECT_EQ(checkAfter, 1);

    const std::map<int, std::string> expected = {
        {F::IdFuelTonnes, "110.0 Tons"},
        {F::IdFuelKilolitres, "132.5 kilo Litres"},
        {F::IdRangeNm, "6750 nm"},
        {F::IdRangeKm, "12498 km"},
        {F::IdRouteDistance, opened[F::IdRouteDistance]},
        {F::IdMaximumFuel, "110.0 tons"},
        {F::IdZfwText, "180.0 Tons"},
        {F::IdGrossWeight, "290.0 Tons"},
        {F::IdRampWarning, "Above Max Ramp Weight"},
        {F::IdZfwSliderText, "180.0 Tons"},
        {F::IdFuelSliderText, ""},
        {F::IdZfwMaximum, "180 tons"},
    };
    EXPECT_EQ(full, expected);

    const SimRequestArea& r = record->requests;
    EXPECT_EQ(r.value10Fuel.newValue, 1);
    EXPECT_DOUBLE_EQ(r.value10Fuel.value, 110000.0);
    EXPECT_EQ(r.value14ZeroFuelWeight.newValue, 1);
    EXPECT_DOUBLE_EQ(r.value14ZeroFuelWeight.value, 180000.0);
    EXPECT_EQ(r.holdFuel.flag, 1);
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdFreezeText), "FRZ");

    // The next opening shows the freeze; releasing it shows two blanks.
    RunWeightsDialog([&](ui::Dialog& d) {
        checkAtOpening = d.GetCheck(F::IdFuelFreeze);
        d.ClickControl(F::IdFuelFreeze);
        d.ClickControl(F::IdOk);
        return ui::IdCancel;
    });
    EXPECT_EQ(checkAtOpening, 1);
    EXPECT_EQ(r.holdFuel.flag, 0);
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdFreezeText), "  ");
}

TEST_F(WeightsDialogTest, enter_sends_the_values_shown_not_zero)
{
    record->aircraftState.fuelOnBoard = 40000.0;
    const double zfw = dlg->Probe().GetSystemsExecutive().GetZeroFuelWeight();
    RunWeightsDialog([&](ui::Dialog& d) {
        Release(d, F::IdFuelSlider, 50);
        d.OnOK(); // what the Enter key does
        return ui::IdCancel;
    });
    EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdOk);
    const SimRequestArea& r = record->requests;
    EXPECT_DOUBLE_EQ(r.value10Fuel.value, 55000.0);
    EXPECT_DOUBLE_EQ(r.value14ZeroFuelWeight.value, zfw);
    EXPECT_EQ(r.holdFuel.flag, 0);
    EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdFreezeText), "  ");
}

TEST_F(WeightsDialogTest, the_ramp_warning_starts_above_the_maximum_ramp_weight)
{
    struct Case
    {
        int fuelPosition;
        int zfwPosition;
        const char* gross;
        const char* warning;
    };
    const Case cases[] = {
        {50, 100, "235.0 Tons", " "},                     // 55000 + 180000: at the limit
        {51, 100, "236.1 Tons", "Above Max Ramp Weight"}, // 56100 + 180000
        {0, 0, "112.0 Tons", " "},
    };
    for (const Case& c : cases) {
        std::string gross, warning;
        RunWeightsDialog([&](ui::Dialog& d) {
            Release(d, F::IdFuelSlider, c.fuelPosition);
            Release(d, F::IdZfwSlider, c.zfwPosition);
            gross = d.GetControlText(F::IdGrossWeight);
            warning = d.GetControlText(F::IdRampWarning);
            return ui::IdCancel;
        });
        EXPECT_EQ(gross, c.gross) << c.fuelPosition;
        EXPECT_EQ(warning, c.warning) << c.fuelPosition;
    }
}

TEST_F(WeightsDialogTest, pounds_change_the_weights_but_not_the_range_or_volume)
{
    record->options.weightsInKilograms = 0;
    std::map<int, std::string> texts;
    RunWeightsDialog([&](ui::Dialog& d) {
        Release(d, F::IdFuelSlider, 100);
        Release(d, F::IdZfwSlider, 0);
        texts = ReadOuts(d);
        return ui::IdCancel;
    });
    EXPECT_EQ(texts[F::IdFuelTonnes], "242.5 Tons");
    EXPECT_EQ(texts[F::IdMaximumFuel], "242.5 tons");
    EXPECT_EQ(texts[F::IdZfwText], "246.9 Tons");
    EXPECT_EQ(texts[F::IdGrossWeight], "489.4 Tons");
    EXPECT_EQ(texts[F::IdRangeNm], "6750 nm");
    EXPECT_EQ(texts[F::IdFuelKilolitres], "132.5 kilo Litres");
    // 222 t in kilograms is below the maximum ramp weight.
    EXPECT_EQ(texts[F::IdRampWarning], " ");
}

TEST_F(WeightsDialogTest, closing_or_escape_sends_nothing_and_keeps_the_freeze_text)
{
    dlg->FrameHost().SetControlText(CZidozizDlg::IdFreezeText, "FRZ");
    const std::vector<unsigned char> before = Snapshot();
    for (bool escape : {false, true}) {
        RunWeightsDialog([&](ui::Dialog& d) {
            Release(d, F::IdFuelSlider, 80);
            d.ClickControl(F::IdFuelFreeze);
            escape ? d.OnCancel() : d.OnClose();
            return ui::IdOk;
        });
        EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdCancel);
        EXPECT_TRUE(Snapshot() == before) << escape;
        EXPECT_EQ(dlg->GetControlText(CZidozizDlg::IdFreezeText), "FRZ");
    }
}

} // namespace
