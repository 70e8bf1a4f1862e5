// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's tests drive it through its own key table and this small window of theirs: it
// keeps the display text, the memory indicator and the dialogs of the last key, nothing else.

#include <bit>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/calculadora.h"
#include "engine/keys.h"
#include "numtext/decimal_separator.h"
#include "runtime/fault_path.h"

namespace marbeto::testing {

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

class TestWindow : public Calculadora {
public:
    std::string GetDisplayText() const override { return display_; }
    void SetDisplayText(const std::string& text) override { display_ = text; }
    void SetMemoryIndicator(const std::string& text) override { indicator_ = text; }
    int ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons, int) override
    {
        dialog_ = text;
        dialogType_ = type;
        return mrOk;
    }

    const std::string& MemoryIndicator() const { return indicator_; }
    const std::optional<std::string>& LastDialog() const { return dialog_; }
    std::optional<TMsgDlgType> LastDialogType() const { return dialogType_; }
    void ForgetDialog() { dialog_.reset(); }

private:
    std::string display_ = "0";
    std::string indicator_;
    std::optional<std::string> dialog_;
    std::optional<TMsgDlgType> dialogType_;
};

// One key caption, "type TEXT" (the user replaces the display text) or "sep C" per line.
class TestSession {
public:
    // False for a line that is none of these.
    bool Apply(std::string_view line)
    {
        window_.ForgetDialog();
        lastError_.reset();
        if (line == "type" || line.starts_with("type ")) {
            window_.SetDisplayText(std::string(line.substr(std::min<std::size_t>(5, line.size()))));
            return true;
        }
        if (line.starts_with("sep ")) {
            SetDecimalSeparator(line.substr(4));
            return true;
        }
        const Key* key = FindKeyByCaption(line);
        if (key == nullptr) return false;
        DispatchOperation([&] { Press(*key, window_); }, [&](std::string text) { lastError_ = std::move(text); });
        return true;
    }

    // Puts the window straight into state, as a user could by typing into both boxes.
    void Load(const CalculatorState& state)
    {
        window_.SetDisplayText(state.display);
        window_.SetMemoryIndicator(state.indicator);
        window_.Acumulador = std::bit_cast<double>(state.acumulador);
        window_.Memoria = std::bit_cast<double>(state.memoria);
        window_.MarcaCero = state.marcaCero;
        window_.NuevaEntrada = state.nuevaEntrada;
        window_.OperacionPendiente = state.op;
    }

    CalculatorState State() const
    {
        return {window_.GetDisplayText(),
                window_.MemoryIndicator(),
                std::bit_cast<std::uint64_t>(window_.Acumulador),
                std::bit_cast<std::uint64_t>(window_.Memoria),
                window_.MarcaCero,
                window_.NuevaEntrada,
                window_.OperacionPendiente,
                window_.LastDialog().value_or(""),
                lastError_.value_or("")};
    }

    const TestWindow& Window() const { return window_; }
    const std::optional<std::string>& LastError() const { return lastError_; }

private:
    TestWindow window_;
    std::optional<std::string> lastError_;
};

}  // namespace marbeto::testing
