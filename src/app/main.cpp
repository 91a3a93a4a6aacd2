// Elevens: the command line of the game.
#include <cstdio>
#include <cstring>
#include <string>

namespace {
void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: elevens [--version] [--help]\n"
                 "\n"
                 "  --version   print the version and exit\n"
                 "  --help      print this text and exit\n");
}
}  // namespace

int main(int argc, char** argv) {
    std::printf("Elevens %s\n", ELEVENS_VERSION);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) return 0;
        if (std::strcmp(argv[i], "--help") == 0) {
            PrintUsage(stdout);
            return 0;
        }
        std::fprintf(stderr, "elevens: unknown option '%s'\n", argv[i]);
        PrintUsage(stderr);
        return 2;
    }
    PrintUsage(stdout);
    return 0;
}
