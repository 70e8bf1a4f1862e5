// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of text drawn on the form's surface, sized to its text.

#include <QLabel>

#include "runtime/tobject.h"

namespace marbeto {

class TLabel : public QLabel, public TObject {
public:
    TLabel(QWidget* parent, const QString& name, const QString& caption);

    // Sizes the label to its text in its font, keeping its left and top edges.
    void AutoSize();
};

}  // namespace marbeto
