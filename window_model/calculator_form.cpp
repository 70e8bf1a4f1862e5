// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands that only show a box, the same in every window.
#include "window_model/calculator_form.h"

#include "controls/controls.h"

namespace marbeto {

void CalculatorForm::Ayuda2Click(TObject*)
{
    ShowMessageDialog(kHelpPlaceholderText, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK, 0);
}

void CalculatorForm::Acercade1Click(TObject*)
{
    ShowMessageDialog(kAboutText, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, 0);
}

}  // namespace marbeto
