// SPDX-License-Identifier: GPL-3.0-or-later
// The switches of the window tests' operator new, which fails on request.
#pragma once

#include <cstddef>

// Once set, every allocation of at least this many bytes fails, as under a memory limit.
extern std::size_t failAllocationsFrom;
