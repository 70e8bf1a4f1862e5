// SPDX-License-Identifier: GPL-3.0-or-later
// Each operation of our integer extended type beside the same operation on long double (the
// x87 on x86-64), over 1024 operands of ordinary size, so that the figures are per operation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "numtext/soft_extended.h"

namespace {

using marbeto::SoftExtended;

// Times arithmetic, comparison, square root and conversions for two number types on the same
// operands. Doubles makes the values once, Operands converts them to the type under test before
// timing starts, and Binary or Unary runs one operation over the whole set in each iteration.
// FromDouble and FromInteger have loops of their own, as there the conversion into the type is
// what is timed.
constexpr std::size_t kOperands = 1024;
constexpr benchmark::IterationCount kOperandsPerIteration = kOperands;

const std::vector<double>& Doubles()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> mantissa(1, 2);
        std::uniform_int_distribution<int> exponent(-60, 60);
        std::vector<double> v(kOperands);
        // Every value is positive and lies between 2^-60 and 2^61, so no quotient divides by zero
        // and no result nears the limits of long double. 1.5 with exponent 3 gives 12.
        for (double& x : v) x = std::ldexp(mantissa(random), exponent(random));
        return v;
    }();
    return values;
}

template <class T>
std::vector<T> Operands()
{
    std::vector<T> v;
    for (const double x : Doubles()) v.push_back(T(x));
    return v;
}

template <class T, class Operation>
void Binary(benchmark::State& state, Operation operation)
{
    const std::vector<T> a = Operands<T>();
    std::vector<T> b = a;
    // Pairs each operand with the next one and the last with the first. Without the shift x - x
    // would be 0 and x / x would be 1 throughout.
    std::rotate(b.begin(), b.begin() + 1, b.end());
    for (auto _ : state) {
        for (std::size_t i = 0; i < kOperands; ++i) {
            T r = operation(a[i], b[i]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperandsPerIteration);
}

template <class T, class Operation>
void Unary(benchmark::State& state, Operation operation)
{
    const std::vector<T> a = Operands<T>();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kOperands; ++i) {
            auto r = operation(a[i]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperandsPerIteration);
}

template <class T>
void Add(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x + y; }); }
template <class T>
void Subtract(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x - y; }); }
template <class T>
void Multiply(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x * y; }); }
template <class T>
void Divide(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x / y; }); }
// The result goes back into a T because Binary stores one, so making a 0 or 1 of that type is in
// the figure.
template <class T>
void Compare(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return T(x < y ? 1 : 0); }); }
template <class T>
void ToDouble(benchmark::State& s) { Unary<T>(s, [](T x) { return static_cast<double>(x); }); }

void Sqrt_long_double(benchmark::State& s) { Unary<long double>(s, [](long double x) { return std::sqrt(std::fabs(x)); }); }
void Sqrt_SoftExtended(benchmark::State& s) { Unary<SoftExtended>(s, [](SoftExtended x) { return Sqrt(Abs(x)); }); }

template <class T>
void FromDouble(benchmark::State& state)
{
    const std::vector<double>& a = Doubles();
    for (auto _ : state) {
        for (const double x : a) {
            T r(x);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperandsPerIteration);
}

template <class T>
void FromInteger(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < static_cast<int>(kOperands); ++i) {
            // The largest value is 1023 * 7919 = 8,101,137, well inside int. Passing n through
            // DoNotOptimize keeps the compiler from working out the conversion beforehand.
            int n = i * 7919;
            benchmark::DoNotOptimize(n);
            T r(n);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperandsPerIteration);
}

#define BOTH(name)                      \
    BENCHMARK_TEMPLATE(name, long double); \
    BENCHMARK_TEMPLATE(name, SoftExtended)

BOTH(Add);
BOTH(Subtract);
BOTH(Multiply);
BOTH(Divide);
BENCHMARK(Sqrt_long_double);
BENCHMARK(Sqrt_SoftExtended);
BOTH(Compare);
BOTH(FromInteger);
BOTH(FromDouble);
BOTH(ToDouble);

}  // namespace

BENCHMARK_MAIN();
