// A second program of the family for the shared-record tests.
//
//   SharedRecord_helper <name> [hold] [crash]
//
// Attaches the record under the name and prints one line:
//   attached=<0|1> count=<n> progress=<banner progress> status=<banner status text>
// or, when refused, attached=0 error=<error text, line feeds as "|">.
// When attached it then writes the banner feed (progress 77, a status text).
// crash: kills itself without detaching. hold: prints "ready" and detaches only
// when a line arrives on its input (or the input closes).
#include "core/KW_P_0001_02_Shm.h"
#include "core/TextFunctions.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: SharedRecord_helper <name> [hold] [crash]\n");
        return 2;
    }
    bool hold = false;
    bool crash = false;
    for (int i = 2; i < argc; ++i) {
        hold = hold || std::strcmp(argv[i], "hold") == 0;
        crash = crash || std::strcmp(argv[i], "crash") == 0;
    }

    KW_P_0001_02_Shm shm(argv[1]);
    GenericSimSharedMemory* record = shm.GetRecord();
    if (!record) {
        std::string error = shm.GetError();
        for (char& c : error) {
            if (c == '\n') {
                c = '|';
            }
        }
        std::printf("attached=0 error=%s\n", error.c_str());
        std::fflush(stdout);
        return 0;
    }
    char status[sizeof(record->banner.statusText) + 1];
    BoundedCopy(status, record->banner.statusText, sizeof(status));
    std::printf("attached=1 count=%d progress=%d status=%s\n", shm.GetAttachCount(),
                static_cast<int>(record->banner.progress), status);
    std::fflush(stdout);

    record->banner.progress = 77;
    BoundedCopy(record->banner.statusText, "written by the helper", sizeof(record->banner.statusText));

    if (crash) {
        std::raise(SIGKILL);
    }
    if (hold) {
        std::printf("ready\n");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof(line), stdin)) {
            line[0] = '\0';
        }
    }
    return 0;
}
