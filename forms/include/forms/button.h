// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button whose click runs one operation, where a failure leaving it is reported.

#include <QPushButton>
#include <functional>

#include "runtime/tobject.h"

namespace marbeto {

class TButton : public QPushButton, public TObject {
public:
    TButton(QWidget* parent, const QString& name, const QString& caption);

    // Runs on every click; empty for a key that does nothing.
    std::function<void(TObject*)> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Click();
};

}  // namespace marbeto
