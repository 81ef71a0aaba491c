// The main program's part for the banner tests: attaches the record named by
// ZZ_SHM_NAME as its owner, prints "ready", answers "count" with count=<n>,
// and detaches at any other line or when its input closes.
#include "core/KW_P_0001_02_Shm.h"
#include "core/SharedRecordName.h"

#include <cstdio>
#include <cstring>

int main()
{
    KW_P_0001_02_Shm shm(SharedRecordName(), KW_P_0001_02_Shm::Role::Owner);
    if (!shm.IsAttached()) {
        std::printf("refused\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin) && std::strcmp(line, "count\n") == 0) {
        std::printf("count=%d\n", shm.GetAttachCount());
        std::fflush(stdout);
    }
    return 0;
}
