#include "app/command_line.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: calvorin [--help] [--version] [Qt options]\n"
    "\n"
    "Fills a window, or the whole screen, with test patterns for judging and adjusting a monitor.\n"
    "F1 to F9 choose the pattern, Page Down and Page Up step through every pattern and panel test\n"
    "(the Tests menu); R, G and B switch the colour channels; A or T the texts and the tests'\n"
    "legend; L the line thickness; F or a double click shows the pattern full screen, where any\n"
    "other key or a click returns. The choices are kept in \"settings.dat\" in the current\n"
    "directory.\n"
    "\n"
    "  --help     print this and exit\n"
    "  --version  print the version and exit\n"
    "Qt's standard options, such as -platform, are accepted too.\n";

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("calvorin %s\n", CALVORIN_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> RefuseUnknownArguments(int argc, char** argv)
{
    if (argc <= 1)
        return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument.starts_with('-'))
        std::fprintf(stderr, "calvorin: unknown option '%s' (see calvorin --help)\n", argv[1]);
    else
        std::fprintf(stderr, "calvorin: unexpected argument '%s': calvorin opens no files (see calvorin --help)\n",
                     argv[1]);
    return 2;
}
