// SPDX-License-Identifier: GPL-3.0-or-later
// Descriptors 0 to 2 opened on /dev/null where the program starts with them closed (POSIX).

#include "runtime/standard_descriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace marbeto {

std::array<bool, 3> OpenStandardDescriptors()
{
    std::array<bool, 3> closed{};
    for (int fd = 0; fd < 3; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        closed[static_cast<std::size_t>(fd)] = true;
        // open() takes the lowest free descriptor, which is this one.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd && opened != -1) close(opened);
    }
    return closed;
}

}  // namespace marbeto
