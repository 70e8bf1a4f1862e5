#pragma once
// Where a click is dispatched: a failure that leaves the operation is caught here, the
// floating-point unit is made clean, and the failure is reported; the program goes on.

#include <string>

#include "runtime/exceptions.h"
#include "runtime/fpu.h"

namespace marbeto {

// Runs operation; on a failure of the Exception family calls report with the error box's
// text and returns false.
template <class Operation, class Report>
bool DispatchOperation(Operation&& operation, Report&& report)
{
    try {
        operation();
        return true;
    } catch (const Exception& failure) {
        ResetFloatingPointUnit();
        report(ErrorBoxText(failure.Message));
        return false;
    }
}

}  // namespace marbeto
