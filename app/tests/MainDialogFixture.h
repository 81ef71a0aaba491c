#pragma once
// The main dialog created headless on the shipped configuration in a place of
// its own, with the clock faked and the message boxes, started programs and
// shell requests recorded, and its dual FMC at hand; closed at the end. The
// tool-dialog tests open their dialogs from its buttons with a modal script in
// place of the user.
#include "app/CZidozizDlg.h"
#include "app/tests/TrainerPlace.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"
#include "platform/ShellRecorder.h"
#include "platform/ui/Dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class MainDialogFixture : public ::testing::Test
{
protected:
    explicit MainDialogFixture(const char* placeName) : place(placeName) {}

    void SetUp() override
    {
        place.WriteConfiguration();
        dlg = std::make_unique<CZidozizDlg>();
        ASSERT_TRUE(dlg->Create());
        ASSERT_FALSE(dlg->Probe().HasInitFailed()) << dlg->Probe().GetErrorText();
        record = dlg->Probe().GetRecord();
        ASSERT_NE(record, nullptr);
        fmc = dlg->Probe().GetSystemsExecutive().GetDualFmc();
        ASSERT_NE(fmc, nullptr);
        boxes.Clear();
        ui::ModalScript::ClearRuns();
    }

    void TearDown() override
    {
        ui::ModalScript::Clear();
        if (dlg) {
            dlg->OnClose();
            dlg.reset();
        }
    }

    // The whole record, byte by byte, to show that nothing changed.
    std::vector<unsigned char> Snapshot() const
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(record);
        return {bytes, bytes + sizeof(GenericSimSharedMemory)};
    }

    TrainerPlace place;
    FakeClock clock;
    ScopedClock scopedClock{clock};
    MessageBoxRecorder boxes;
    ProcessRecorder processes;
    ShellRecorder shell;
    std::unique_ptr<CZidozizDlg> dlg;
    GenericSimSharedMemory* record = nullptr;
    CDualFmc* fmc = nullptr;
};
