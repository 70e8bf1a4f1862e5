// SPDX-License-Identifier: GPL-3.0-or-later
// The fault path: every failure reaches the error box with its text; success, nothing.

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/exceptions.h"
#include "runtime/fault_path.h"

namespace marbeto {
namespace {

// The error box's text for an operation that throws failure, or nullopt when it succeeds.
template <class Failure>
std::optional<std::string> Reported(const Failure& failure)
{
    std::optional<std::string> box;
    const bool ok = DispatchOperation([&] { throw failure; }, [&](std::string text) { box = std::move(text); });
    EXPECT_EQ(ok, !box.has_value());
    return box;
}

TEST(DispatchOperation, ReportsEveryFailureInTheErrorBox)
{
    EXPECT_EQ(Reported(EOverflow()), "Floating point overflow.");
    EXPECT_EQ(Reported(EConvertError::InvalidFloat("abc")), "'abc' is not a valid floating point value.");
    EXPECT_EQ(Reported(std::bad_alloc()), "Out of memory.");
    EXPECT_EQ(Reported(std::length_error("text too long")), "text too long.");
    EXPECT_EQ(Reported(Exception("ends in a dot.")), "ends in a dot.");
}

TEST(DispatchOperation, RunsTheOperationOnceAndReportsNothingOnSuccess)
{
    int runs = 0;
    bool reported = false;
    EXPECT_TRUE(DispatchOperation([&] { ++runs; }, [&](const std::string&) { reported = true; }));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace marbeto
