// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a click is dispatched: a failure that leaves the operation is caught here, the
// floating-point unit is made clean, and the failure is reported; the program goes on.

#include <exception>
#include <new>
#include <string>

#include "runtime/exceptions.h"
#include "runtime/fpu.h"

namespace marbeto {

// Runs operation; on any failure calls report with the error box's text and returns false.
// Failures from outside the family (no memory, a text too long to build) are reported too,
// since nothing above the dispatch may see an exception.
template <class Operation, class Report>
bool DispatchOperation(Operation&& operation, Report&& report)
{
    std::string message;
    try {
        operation();
        return true;
    } catch (const Exception& failure) {
        message = failure.Message;
    } catch (const std::bad_alloc&) {
        message = EOutOfMemory().Message;
    } catch (const std::exception& failure) {
        message = failure.what();
    }
    ResetFloatingPointUnit();
    report(ErrorBoxText(message));
    return false;
}

}  // namespace marbeto
