#pragma once

#include <optional>

// The program's own two options, --help and --version, and a clear refusal of anything else that
// Qt's standard options (-platform, -style, ...) do not take. Both run before the settings file
// is read, so neither reads nor writes it.

// Before the application object exists, so they answer even without a display: prints the usage
// or the version and returns the exit status when --help or --version is asked for.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// After Qt has taken its own options out of argv: reports what is left, if anything, in one line
// and returns the exit status 2.
std::optional<int> RefuseUnknownArguments(int argc, char** argv);
