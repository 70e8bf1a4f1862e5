// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps right-to-left characters a user typed from reordering the error box's sentence round them.

#include <QString>
#include <QStringView>

namespace marbeto {

// The error box's text as drawn: a failure message that quotes a typed text ("'%s' is not a
// valid floating point value.") has the quoted part isolated. Other texts are returned unchanged.
QString IsolateQuotedText(const QString& text);

// The marks that close every embedding, override and isolate that text leaves open, innermost
// first, paired as the bidirectional algorithm pairs them.
QString ClosersOfOpenDirectionControls(QStringView text);

}  // namespace marbeto
