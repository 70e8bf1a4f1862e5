// SPDX-License-Identifier: GPL-3.0-or-later
// End requests by signal, taken in order by the event loop through a pipe.
#include "end_requests.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <utility>
#include <unistd.h>

namespace marbeto {
namespace {

int endRequestPipe[2] = {-1, -1};
volatile std::sig_atomic_t eventLoopRunning = 0;

void OnEndRequest(int)
{
    if (!eventLoopRunning || endRequestPipe[1] < 0)
        ::_exit(0);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(endRequestPipe[1], &byte, 1);
}

}  // namespace

void HandleEndRequests()
{
    // Without the pipe (no descriptors left) every request ends the process at once.
    if (endRequestPipe[0] < 0 && ::pipe2(endRequestPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        endRequestPipe[0] = endRequestPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    // Ctrl+C and a closed terminal, unless whoever started the program chose to ignore them
    // (a script's background job, nohup).
    for (const int signal : {SIGINT, SIGHUP}) {
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
    // A display that dies while the program writes to it would end it by SIGPIPE; ignored, the
    // write fails and the toolkit reports the broken connection, which ends the program with 0.
    ::signal(SIGPIPE, SIG_IGN);
}

void WatchEndRequests(QObject& owner, std::function<void()> terminate)
{
    if (endRequestPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(endRequestPipe[0], QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, [terminate = std::move(terminate)] {
        char bytes[16];
        while (::read(endRequestPipe[0], bytes, sizeof bytes) > 0) {
        }
        terminate();
    });
}

void SetEventLoopRunning(bool running) { eventLoopRunning = running ? 1 : 0; }

}  // namespace marbeto
