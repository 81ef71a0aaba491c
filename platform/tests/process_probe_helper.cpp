// Started by the process tests: writes its working folder and its arguments,
// one a line, into the file named by its first argument, and exits with 7.
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 2;
    char cwd[4096];
    std::fprintf(out, "%s\n", getcwd(cwd, sizeof(cwd)) ? cwd : "?");
    for (int i = 2; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return 7;
}
