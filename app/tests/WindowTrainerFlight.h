// The trainer on the fake clock worked through its window: a WindowPilot on the running main
// dialog, whose frames the fixture's loop runs in place of the first click's real-time loop.
#pragma once

#include "app/tests/TrainerFlightFixture.h"
#include "app/tests/WindowPilot.h"
#include "platform/ui/Dialog.h"

#include <cstdint>
#include <memory>

// In the unnamed namespace, as the fixture it builds on.
namespace {

class WindowTrainerFlight : public TrainerFlight
{
protected:
    void SetUp() override
    {
        TrainerFlight::SetUp();
        ASSERT_NE(dlg, nullptr);
        // The first click's start enables the column's controls; the fixture's loop runs instead.
        dlg->EnableControls();
        pilot = std::make_unique<WindowPilot>(
            *dlg, [this](int steps) { RunToStep(Step() + static_cast<std::uint32_t>(steps)); });
    }
    void TearDown() override
    {
        ui::ModalScript::Clear();
        pilot.reset();
        TrainerFlight::TearDown();
    }

    std::unique_ptr<WindowPilot> pilot;
};

} // namespace
