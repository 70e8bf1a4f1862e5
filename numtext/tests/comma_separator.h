// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number-text tests read and write with "," as the separator and leave "." behind them.

#include <gtest/gtest.h>

#include "numtext/decimal_separator.h"

namespace marbeto {

class CommaSeparatorTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(","); }
    void TearDown() override { SetDecimalSeparator("."); }
};

}  // namespace marbeto
