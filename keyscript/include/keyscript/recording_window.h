// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that only records: the display text, the memory indicator and the last dialog.

#include <optional>
#include <string>

#include "engine/calculadora.h"

namespace marbeto {

// Acts as the window Calculadora drives, but keeps each display, indicator and dialog call as
// plain state for the caller to read back.
struct ShownDialog {
    std::string text;
    TMsgDlgType type;
};

class RecordingWindow : public Calculadora {
public:
    std::string GetDisplayText() const override { return display_; }
    void SetDisplayText(const std::string& text) override { display_ = text; }
    void SetMemoryIndicator(const std::string& text) override { indicator_ = text; }
    int ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons, int) override
    {
        lastDialog_ = ShownDialog{text, type};
        // Answers OK at once, so a key that raises a dialog never waits for a user.
        return mrOk;
    }

    const std::string& MemoryIndicator() const { return indicator_; }
    const std::optional<ShownDialog>& LastDialog() const { return lastDialog_; }
    // A dialog otherwise stays until a newer one replaces it, so clear it first to learn whether
    // the next key raises one.
    void ForgetDialog() { lastDialog_.reset(); }

private:
    std::string display_ = "0";
    std::string indicator_;
    std::optional<ShownDialog> lastDialog_;
};

}  // namespace marbeto
