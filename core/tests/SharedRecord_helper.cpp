// A second program of the family for the shared-record tests.
//
//   SharedRecord_helper <name> [hold] [crash] [owner] [nobody]
//
// Attaches the record under the name (as its owner with owner, else as a peer)
// and prints one line:
//   attached=<0|1> count=<n> progress=<banner progress> status=<banner status text>
// or, when refused, attached=0 error=<error text, line feeds as "|">.
// When attached it then writes the banner feed (progress 77, a status text).
// crash: kills itself without detaching. hold: prints "ready", then answers
// "owner" with owner=<0|1> (the record's owner is alive) and "count" with
// count=<n>, and detaches at any other line (or when the input closes).
// nobody: run by root, it first becomes the user nobody.
#include "core/KW_P_0001_02_Shm.h"
#include "core/TextFunctions.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: SharedRecord_helper <name> [hold] [crash]\n");
        return 2;
    }
    bool hold = false;
    bool crash = false;
    bool owner = false;
    for (int i = 2; i < argc; ++i) {
        hold = hold || std::strcmp(argv[i], "hold") == 0;
        crash = crash || std::strcmp(argv[i], "crash") == 0;
        owner = owner || std::strcmp(argv[i], "owner") == 0;
        if (std::strcmp(argv[i], "nobody") == 0 && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            return 3;
        }
    }

    KW_P_0001_02_Shm shm(argv[1], owner ? KW_P_0001_02_Shm::Role::Owner : KW_P_0001_02_Shm::Role::Peer);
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
        while (std::fgets(line, sizeof(line), stdin)) {
            if (std::strcmp(line, "owner\n") == 0) {
                std::printf("owner=%d\n", shm.IsOwnerAlive() ? 1 : 0);
            } else if (std::strcmp(line, "count\n") == 0) {
                std::printf("count=%d\n", shm.GetAttachCount());
            } else {
                break;
            }
            std::fflush(stdout);
        }
    }
    return 0;
}
