// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lowered box drawn on the form's surface: it frames other controls and takes no input.

#include <QWidget>
#include <vector>

#include "runtime/tobject.h"

namespace marbeto {

class TBevel : public QWidget, public TObject {
public:
    TBevel(QWidget* parent, const QString& name);

    // Takes the controls drawn within it as its own, so that they are one group to a screen
    // reader; they stay where they are on screen.
    void Adopt(const std::vector<QWidget*>& siblings);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace marbeto
