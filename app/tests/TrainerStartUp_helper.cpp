// Starts the trainer's main dialog in a fresh process and closes it again, so that its
// configuration-control listing holds every registration of a real start-up. Runs in the working
// folder it is started in (its Zidoziz.ini and Logs folder), on the record named by ZZ_SHM_NAME;
// the banner program and message boxes are recorded, not shown.
//
//   TrainerStartUp_helper <resource folder>
#include "app/CZidozizDlg.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"
#include "platform/ui/Bitmap.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: TrainerStartUp_helper <resource folder>\n");
        return 2;
    }
    ui::Bitmap::SetResourceFolder(argv[1]);
    MessageBoxRecorder boxes;
    ProcessRecorder processes;
    CZidozizDlg dlg;
    if (!dlg.Create() || dlg.Probe().HasInitFailed()) {
        std::fprintf(stderr, "start-up failed: %s\n", dlg.Probe().GetErrorText());
        return 1;
    }
    dlg.OnClose();
    return 0;
}
