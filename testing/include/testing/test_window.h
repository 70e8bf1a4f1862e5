// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's tests drive it through its own key table and the key-script lines, on a window
// that keeps the display text, the memory indicator and the dialog of the last key, nothing else.

#include <bit>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "keyscript/key_session.h"

namespace marbeto::keytest {

// Everything a user or a later key can observe, with the doubles compared bit for bit.
struct CalculatorState {
    std::string display = "0";
    std::string indicator;
    std::uint64_t acumulador = 0;
    std::uint64_t memoria = 0;
    bool marcaCero = true;
    bool nuevaEntrada = false;
    std::int32_t op = 0;
    std::string dialog = {};  // the text of the key's message dialog, empty for none
    std::string error = {};   // the key's error box, empty for none

    friend bool operator==(const CalculatorState&, const CalculatorState&) = default;
};

inline void PrintTo(const CalculatorState& s, std::ostream* out)
{
    *out << "{display \"" << s.display << "\", indicator \"" << s.indicator << "\", acumulador "
         << std::bit_cast<double>(s.acumulador) << " (0x" << std::hex << s.acumulador << "), memoria "
         << std::bit_cast<double>(s.memoria) << " (0x" << s.memoria << std::dec << "), marcaCero "
         << s.marcaCero << ", nuevaEntrada " << s.nuevaEntrada << ", op " << s.op << ", dialog \""
         << s.dialog << "\", error \"" << s.error << "\"}";
}

// A key session with the whole state at hand: the engine tests' own window.
class TestSession {
public:
    // True when the line was applied; false for an unknown line, an unusable separator, and a
    // blank or comment line, which has no place in a test's script.
    bool Apply(std::string_view line) { return session_.Apply(line) == KeySession::Line::Applied; }

    // Puts the window straight into state, as a user could by typing into both boxes.
    void Load(const CalculatorState& state)
    {
        RecordingWindow& window = session_.Window();
        window.SetDisplayText(state.display);
        window.SetMemoryIndicator(state.indicator);
        window.Acumulador = std::bit_cast<double>(state.acumulador);
        window.Memoria = std::bit_cast<double>(state.memoria);
        window.MarcaCero = state.marcaCero;
        window.NuevaEntrada = state.nuevaEntrada;
        window.OperacionPendiente = state.op;
    }

    CalculatorState State() const
    {
        const RecordingWindow& window = session_.Window();
        const auto& dialog = window.LastDialog();
        return {window.GetDisplayText(),
                window.MemoryIndicator(),
                std::bit_cast<std::uint64_t>(window.Acumulador),
                std::bit_cast<std::uint64_t>(window.Memoria),
                window.MarcaCero,
                window.NuevaEntrada,
                window.OperacionPendiente,
                dialog ? dialog->text : "",
                session_.LastError().value_or("")};
    }

    const RecordingWindow& Window() const { return session_.Window(); }
    const std::optional<std::string>& LastError() const { return session_.LastError(); }

private:
    KeySession session_;
};

}  // namespace marbeto::keytest
