// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests' operator new, which fails on request: a paste beyond memory.

#include "failing_allocations.h"

#include <cstdlib>
#include <new>

std::size_t failAllocationsFrom = 0;

void* operator new(std::size_t size)
{
    if (failAllocationsFrom && size >= failAllocationsFrom)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// The rest of the family that pairs with the replaced operator delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
