// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lowered box drawn on the form's surface: it frames other controls and takes no input.

#include <QWidget>

#include "runtime/tobject.h"

namespace marbeto {

class TBevel : public QWidget, public TObject {
public:
    TBevel(QWidget* parent, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace marbeto
