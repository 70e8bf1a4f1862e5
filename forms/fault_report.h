// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Failures that leave a click, a menu command or any event, reported in the application's error box.

#include <QApplication>
#include <memory>
#include <string>

namespace marbeto {

// Where a click is dispatched and a failure left its operation: the mouse let go and the text
// shown in the error box, once there is an application object.
void ReportFailure(const std::string& errorBoxText);

// The toolkit's application object, delivering every event of the program. A failure that leaves
// an event's handler (no memory for a huge paste into the display) is reported, the edit box
// with the focus is put back as it was, and the event loop goes on.
std::unique_ptr<QApplication> MakeFaultTolerantApplication(int& argc, char** argv);

}  // namespace marbeto
