// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the session, a plain kill or Ctrl+C asks the program to end as closing its window does.

#include <QObject>
#include <functional>

namespace marbeto {

// Takes SIGTERM, and SIGINT and SIGHUP unless they were ignored; a display's death while the
// program writes to it ends nothing. First, so that no request during start-up goes unanswered.
void HandleEndRequests();

// While the event loop runs, a request only writes a byte; the loop reads it and calls terminate.
void WatchEndRequests(QObject& owner, std::function<void()> terminate);

// Before the loop runs (or once it has ended) nothing reads the requests and nothing is open
// that needs ending in order, so a request ends the process there and then.
void SetEventLoopRunning(bool running);

}  // namespace marbeto
