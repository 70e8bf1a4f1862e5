// SPDX-License-Identifier: GPL-3.0-or-later
// Random key scripts: the input's lines go to a KeySession as the console would send them
// (key captions, "type TEXT", "sep C"; unknown lines are skipped). After every applied line
// Acumulador and Memoria are finite, a failure's box text is one of the three the engine can
// raise, and the state is written as one JSON object.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/script_answers.h"
#include "numtext/decimal_separator.h"
#include "runtime/fpu.h"

#ifdef MARBETO_FUZZ_REPLAY
#include "replay.h"
#endif

namespace {

using namespace marbeto;

// Every key copies the display text, so many keys on a megabyte text are quadratic by nature;
// past this many display bytes handled, the rest of a script is skipped to keep runs short.
constexpr std::size_t kDisplayBytesBudget = std::size_t{64} << 20;

void Check(bool ok)
{
    if (!ok) __builtin_trap();
}

bool IsKnownFailure(const std::string& text)
{
    static constexpr std::string_view kConvertTail = "' is not a valid floating point value.";
    return text == "Floating point overflow." || text == "Floating point division by zero." ||
           (text.size() >= 1 + kConvertTail.size() && text.front() == '\'' && text.ends_with(kConvertTail));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ResetFloatingPointUnit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The separator is process-wide: each script starts from the Spanish one.
    SetDecimalSeparator(",");
    KeySession session;
    std::string_view script(reinterpret_cast<const char*>(data), size);
    std::size_t budget = 0;
    while (!script.empty() && budget < kDisplayBytesBudget) {
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        budget += session.Window().GetDisplayText().size() + line.size();
        if (session.Apply(line) != KeySession::Line::Applied) continue;

        Check(std::isfinite(session.Window().Acumulador) && std::isfinite(session.Window().Memoria));
        if (const auto& error = session.LastError()) Check(IsKnownFailure(*error));
        const std::string json = StateJson(session, line);
        Check(json.starts_with("{\"key\":") && json.ends_with('}'));
    }
    return 0;
}

#ifdef MARBETO_FUZZ_REPLAY
std::vector<std::string> marbeto::fuzz::LargeInputs()
{
    constexpr std::size_t kMiB = 1 << 20;
    const std::string keys = "\n+\n1\n=\n1/24\nraíz\nMS\nM+\n+/-\n1/x\nRetroceso\n*144\n,\n=\n";
    return {
        "type " + std::string(4 * kMiB, '9') + keys,
        "type " + std::string(4 * kMiB, '0') + "1" + keys,
        "type 0," + std::string(4 * kMiB, '0') + "1" + keys,
        "type " + std::string(4 * kMiB, ',') + keys,
        "sep .\ntype " + std::string(4 * kMiB, '.') + keys,
        "type 1" + std::string(kMiB, 'E') + keys,
        "type 1E" + std::string(4 * kMiB, '0') + "7" + keys,
        std::string(kMiB, '\n') + "5" + keys,
        [&keys] {  // ten thousand digit keys: a long text typed key by key
            std::string script;
            for (int i = 0; i < 10000; ++i) script += "9\n";
            return script + keys;
        }(),
    };
}
#endif
