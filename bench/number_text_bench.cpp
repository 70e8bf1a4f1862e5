// SPDX-License-Identifier: GPL-3.0-or-later
// TextToNumber and NumberToText per call, each beside a C++ library reference on the same
// input: strtold (C locale, so the separator is set to "." here) for reading, and
// std::to_chars in the general format with precision 15 for writing (and, as a lower bound,
// its shortest round-trip form).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <string>

#include "numtext/decimal_separator.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"
#include "runtime/exceptions.h"
#include "runtime/fpu.h"

namespace {

using namespace marbeto;

// A text that the display can hold but no number reaches: a million digits, which leave the
// extended range after about 4,932 (a conversion error).
const std::string kMillionDigits(1'000'000, '7');

// Short integer, 15-digit fraction, exponent form, longest text, subnormals.
const std::string kTexts[] = {
    "12",
    "0.333333333333333",
    "6.94444444444444E304",
    "-1.23456789012346E-308",
    "9.99988867182683E-321",
    "4.94065645841247E-324",
};

void ReadMarbeto(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        double x = TextToNumber(text);
        benchmark::DoNotOptimize(x);
    }
}

void ReadMarbetoFailing(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        try {
            double x = TextToNumber(text);
            benchmark::DoNotOptimize(x);
        } catch (const EConvertError& error) {
            benchmark::DoNotOptimize(error.Message.data());
        }
    }
}

void ReadStrtold(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        double x = static_cast<double>(std::strtold(text.c_str(), nullptr));
        benchmark::DoNotOptimize(x);
    }
}

void WriteMarbeto(benchmark::State& state, double value)
{
    for (auto _ : state) {
        double x = value;
        benchmark::DoNotOptimize(x);
        std::string text = NumberToText(x);
        benchmark::DoNotOptimize(text.data());
    }
}

void WriteToChars(benchmark::State& state, double value)
{
    for (auto _ : state) {
        double x = value;
        benchmark::DoNotOptimize(x);
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 15).ptr;
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(end);
    }
}

void WriteToCharsShortest(benchmark::State& state, double value)
{
    for (auto _ : state) {
        double x = value;
        benchmark::DoNotOptimize(x);
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, x).ptr;
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(end);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    ResetFloatingPointUnit();
    SetDecimalSeparator(".");
    // Each input's pair side by side: ours, then the reference.
    for (const std::string& text : kTexts) {
        benchmark::RegisterBenchmark(("read/TextToNumber/" + text).c_str(), ReadMarbeto, text);
        benchmark::RegisterBenchmark(("read/strtold/" + text).c_str(), ReadStrtold, text);
    }
    benchmark::RegisterBenchmark("read/TextToNumber/1000000 digits", ReadMarbetoFailing, kMillionDigits);
    benchmark::RegisterBenchmark("read/strtold/1000000 digits", ReadStrtold, kMillionDigits);
    for (const std::string& text : kTexts) {
        const double value = TextToNumber(text);
        benchmark::RegisterBenchmark(("write/NumberToText/" + text).c_str(), WriteMarbeto, value);
        benchmark::RegisterBenchmark(("write/to_chars/" + text).c_str(), WriteToChars, value);
        benchmark::RegisterBenchmark(("write/to_chars_shortest/" + text).c_str(), WriteToCharsShortest, value);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
