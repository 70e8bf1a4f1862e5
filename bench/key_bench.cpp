// SPDX-License-Identifier: GPL-3.0-or-later
// One key operation through the engine on a recording window, with the Spanish separator.
// Each iteration first puts back the state the key starts from (a display text and, for "=",
// the pending operation), which is part of the figure.

#include <benchmark/benchmark.h>

#include "console/script_answers.h"
#include "keyscript/recording_window.h"
#include "numtext/decimal_separator.h"
#include "runtime/fpu.h"

namespace {

using namespace marbeto;

void Setup()
{
    ResetFloatingPointUnit();
    SetDecimalSeparator(",");
}

// A key on a display text, put back before each press.
void BM_KeyOnText(benchmark::State& state, const char* text, void (Calculadora::*key)(TObject*))
{
    Setup();
    RecordingWindow window;
    for (auto _ : state) {
        window.SetDisplayText(text);
        (window.*key)(nullptr);
    }
    benchmark::DoNotOptimize(window.Acumulador);
}
// "1/24" on "12": read, multiply in extended, round, write "0,5".
BENCHMARK_CAPTURE(BM_KeyOnText, 1_24, "12", &Calculadora::Button42Click);
// "1/24" on a result of 15 digits, as a division leaves it: the longest reading of a key.
BENCHMARK_CAPTURE(BM_KeyOnText, 1_24_FifteenDigits, "0,333333333333333", &Calculadora::Button42Click);
// A digit key: no number is read or written, only the text grows.
BENCHMARK_CAPTURE(BM_KeyOnText, Digit, "12", &Calculadora::Boton7Click);

// "=" with 12 + pending and "3" shown: reads the display twice and writes "15".
void BM_Key_Equals_Pending(benchmark::State& state)
{
    Setup();
    RecordingWindow window;
    for (auto _ : state) {
        window.SetDisplayText("3");
        window.Acumulador = 12;
        window.OperacionPendiente = 1;
        window.BotonIgualClick(nullptr);
    }
    benchmark::DoNotOptimize(window.Acumulador);
}
BENCHMARK(BM_Key_Equals_Pending);

// The console's path for "1/24": caption lookup, dispatch with the fault handler, and the
// state as JSON, as marbeto-keys does for every line.
void BM_Session_1_24(benchmark::State& state)
{
    Setup();
    KeySession session;
    for (auto _ : state) {
        session.Apply("type 12");
        session.Apply("1/24");
        std::string json = StateJson(session, "1/24");
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_Session_1_24);

}  // namespace
