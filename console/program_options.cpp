// SPDX-License-Identifier: GPL-3.0-or-later
// The console's command line: --help and --version, and the refusal of anything else.
#include "console/program_options.h"

#include <cerrno>
#include <ostream>
#include <string_view>

#include "console/system_reason.h"

namespace marbeto {

namespace {

#ifdef _WIN32
// Windows keeps the separator in the user's regional settings, and asks a program's help with /?.
constexpr std::string_view kSeparatorSource = "the user's regional settings give it";
constexpr std::string_view kHelpOption = "  /?, --help     display this help and exit\n";
constexpr bool kSlashQuestionAsksHelp = true;
#else
constexpr std::string_view kSeparatorSource = "the locale's (LC_ALL, LC_NUMERIC, LANG)";
// The six spaces put --help in the same column as --version, where the other platform's text has
// "/?" in front.
constexpr std::string_view kHelpOption = "      --help     display this help and exit\n";
// As a constant, not a second #ifdef, this lets AnswerCommandLine keep one condition for both
// platforms.
constexpr bool kSlashQuestionAsksHelp = false;
#endif

// The help, around the platform's pieces above.
constexpr std::string_view kHelpBeforeSource =
    R"(Usage: marbeto-keys [OPTION]
Drive the Marbeto calculator engine key by key: read one item a line on standard
input (UTF-8) and write the calculator's state after each item as one JSON object
a line on standard output.

Items:
  KEY        a key caption exactly as on the key: 0 ... 9 , +/- Retroceso C CE
             + - * / = raíz % 1/x MS MR MC M+ 1/24 *24 1/32 *32 1/48 *48
             1/72 *72 1/144 *144, "Pies --> m", "m ---> Pies",
             "Pulgadas --> mm", "mm --> Pulgadas" (without the quotes)
  type TEXT  the user replaces the whole display text with TEXT
             ("type" alone: empty text)
  sep C      the regional settings change, making C the decimal separator;
             C is one character, not a digit, "+", "-", "E", "e" or a blank
  # ...      a comment; comments and blank lines give no output

Each object holds, in this order: key, display, indicator, acumulador and
memoria (the 16 hex digits of the double's bits), marcaCero, nuevaEntrada, op,
dialog (null or {"text", "type"}) and error (null or the error box's text).

The decimal separator starts as )";
// Opens with the full stop that ends the sentence begun before the separator's source.
constexpr std::string_view kHelpBeforeOption = ".\n\nOptions:\n";
constexpr std::string_view kHelpAfterOption =
    R"(      --version  output version information and exit

Exit status:
  0  every line of the input was known
  1  the input could not be read, the output could not be written, or memory
     ran out (the run stops there)
  2  an unknown line or an unusable separator (the run stops there),
     or an unknown option

Example:
  printf '1\n2\n+\n3\n=\n' | marbeto-keys
)";

// The literals join at compile time, so MARBETO_VERSION must itself be a string literal.
constexpr std::string_view kVersionText =
    "marbeto-keys (Marbeto) " MARBETO_VERSION "\n"
    "Copyright (C) 2026 The Marbeto maintainers.\n"
    "This is a beta version: there is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace

// Only the first argument after the program's name decides the answer: "--help" followed by
// anything else still shows the help. Help and version go to out, while refusals and write
// failures go to err, so standard output never mixes messages with answers.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // Covers an empty list as well as one with just the program's name, so reading arguments[1]
    // below stays in range.
    if (arguments.size() < 2)
        return std::nullopt;
    const std::string_view argument = arguments[1];
    // Where the slash form is off, "/?" falls through to the refusal as an unexpected argument.
    const bool help = argument == "--help" || (kSlashQuestionAsksHelp && argument == "/?");
    if (help || argument == "--version") {
        if (help)
            out << kHelpBeforeSource << kSeparatorSource << kHelpBeforeOption << kHelpOption << kHelpAfterOption;
        else
            out << kVersionText;
        // Buffered text may fail only when it is really written, for example on a full disk.
        // Flushing first lets the test below see that failure and return 1 instead of 0.
        out << std::flush;
        if (out)
            return 0;
        err << "marbeto-keys: cannot write standard output" << SystemReason(errno) << '\n';
        return 1;
    }
    // A lone "-" counts as an argument, not an option: "-x" gives "unrecognized option", "-" gives
    // "unexpected argument". The size test comes first, so front() is not called on an empty
    // argument.
    if (argument.size() > 1 && argument.front() == '-')
        err << "marbeto-keys: unrecognized option '" << argument << "'\n";
    else
        err << "marbeto-keys: unexpected argument '" << argument << "'\n";
    err << "Try 'marbeto-keys --help' for more information.\n";
    return 2;
}

}  // namespace marbeto
