// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after a key: the display, the memory's state, or both.

#include <gtest/gtest.h>

#include "controls/spoken_result.h"

namespace marbeto {
namespace {

TEST(SpokenResult, TellsTheDisplayTheMemoryOrBoth)
{
    const std::string holds = "La memoria guarda un valor";
    const std::string empty = "La memoria está vacía";
    const struct Case {
        const char* key;
        ShownState before, after;
        std::string said;
    } cases[] = {
        {"5", {"0", ""}, {"5", ""}, "5"},
        // A key that leaves the display as it was still tells it.
        {"=", {"12", "M"}, {"12", "M"}, "12"},
        {"C", {"7", ""}, {"", ""}, ""},
        // A memory key tells the memory's state also where the indicator stays as it was.
        {"MS", {"5", ""}, {"5", "M"}, holds},
        {"MS", {"5", "M"}, {"5", "M"}, holds},
        {"M+", {"5", "M"}, {"5", "M"}, holds},
        {"MC", {"5", "M"}, {"5", ""}, empty},
        {"MC", {"5", ""}, {"5", ""}, empty},
        {"MR", {"", ""}, {"", ""}, empty},
        // MR that brings a value back: the display, then the memory.
        {"MR", {"052", "M"}, {"5", "M"}, "5. " + holds},
        // Any key whose result changes the indicator tells it after the display.
        {"C", {"3", "M"}, {"0", ""}, "0. " + empty},
    };
    for (const Case& c : cases) {
        const Key* key = FindKeyByCaption(c.key);
        ASSERT_NE(key, nullptr) << c.key;
        EXPECT_EQ(ResultMessage(*key, c.before, c.after), c.said)
            << c.key << " from '" << c.before.display << "' '" << c.before.indicator << "'";
    }
}

TEST(SpokenResult, MemoryKeysAreTheFourMemoryKeys)
{
    int memoryKeys = 0;
    for (const Key& key : Keys())
        if (IsMemoryKey(key)) {
            ++memoryKeys;
            EXPECT_EQ(key.caption.front(), 'M') << key.caption;
        }
    EXPECT_EQ(memoryKeys, 4);
}

}  // namespace
}  // namespace marbeto
