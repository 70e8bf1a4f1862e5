// SPDX-License-Identifier: GPL-3.0-or-later
// Streams 0 to 2 opened on the null device where Windows starts the program without them.

#include "runtime/standard_descriptors.h"

#include <cstdio>
#include <io.h>

namespace marbeto {

std::array<bool, 3> OpenStandardDescriptors()
{
    std::array<bool, 3> closed{};
    FILE* const streams[] = {stdin, stdout, stderr};
    for (int fd = 0; fd < 3; ++fd) {
        // -1 for a closed descriptor, -2 for one that never had a handle.
        if (_get_osfhandle(fd) >= 0) continue;
        closed[static_cast<std::size_t>(fd)] = true;
        // A stream without a handle has the descriptor -2, which Wine's freopen refuses to
        // reopen (Windows' takes it); given its own number back, it reopens on both.
        if (_fileno(streams[fd]) < 0) streams[fd]->_file = fd;
        (void)std::freopen("NUL", fd == 0 ? "rb" : "wb", streams[fd]);
    }
    return closed;
}

}  // namespace marbeto
