// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripts whose every key states what it changes; whatever a step does not name must stay as
// it was, so a key that touches a field it should not is caught at that key.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testing/test_window.h"

namespace marbeto::keytest {

struct Change {
    std::optional<std::string> display = {};
    std::optional<std::string> indicator = {};
    std::optional<double> acumulador = {};
    std::optional<double> memoria = {};
    std::optional<bool> marcaCero = {};
    std::optional<bool> nuevaEntrada = {};
    std::optional<std::int32_t> op = {};
    std::string dialog = {};  // this key's message dialog only
    std::string error = {};  // this key's error box only
};

struct Step {
    const char* line;
    Change change = {};
};

struct StepScript {
    const char* name;
    std::vector<Step> steps;
    CalculatorState start = {};
};

inline CalculatorState After(CalculatorState state, const Change& c)
{
    if (c.display) state.display = *c.display;
    if (c.indicator) state.indicator = *c.indicator;
    if (c.acumulador) state.acumulador = std::bit_cast<std::uint64_t>(*c.acumulador);
    if (c.memoria) state.memoria = std::bit_cast<std::uint64_t>(*c.memoria);
    if (c.marcaCero) state.marcaCero = *c.marcaCero;
    if (c.nuevaEntrada) state.nuevaEntrada = *c.nuevaEntrada;
    if (c.op) state.op = *c.op;
    state.dialog = c.dialog;
    state.error = c.error;
    return state;
}

// Runs each script from its start state and compares the whole state after every line.
inline void ExpectSteps(const std::vector<StepScript>& scripts)
{
    for (const StepScript& script : scripts) {
        SCOPED_TRACE(script.name);
        TestSession session;
        session.Load(script.start);
        CalculatorState expected = script.start;
        for (const Step& step : script.steps) {
            SCOPED_TRACE(step.line);
            ASSERT_TRUE(session.Apply(step.line)) << "line not applied";
            expected = After(expected, step.change);
            ASSERT_EQ(session.State(), expected);
        }
    }
}

}  // namespace marbeto::keytest
