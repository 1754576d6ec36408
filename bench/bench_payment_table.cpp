// SPDX-License-Identifier: GPL-3.0-or-later
// How long the largest tables take to build and to word, against the plain loop that works out
// every payment, and what they hold per line.
#include "monthly_payment.h"
#include "payment_request.h"

#include <benchmark/benchmark.h>

namespace {

const QLocale us(QLocale::English, QLocale::UnitedStates);

// 1,013,804 lines: 250000 over 30 years, 1% to 10001% by 0.01.
const LoanInputs manyRates{QStringLiteral("30"), QStringLiteral("250000"), QStringLiteral("1"), QStringLiteral("10001"),
                           QStringLiteral("0.01")};
// 16,777,215 lines: every whole rate a float holds exactly.
const LoanInputs everyWholeRate{QStringLiteral("30"), QStringLiteral("250000"), QStringLiteral("1"),
                                QStringLiteral("16777215"), QStringLiteral("1")};

PaymentTable tableOf(const LoanInputs &inputs)
{
    return *tabulatePayments(inputs, us);
}

// The same rates and payments as the table, each one worked out in turn: what the table is
// measured against.
void bareLoop(benchmark::State &state, float firstRate, float lastRate, float step)
{
    const float presentValue = presentValueOf(250000.0);
    for (auto _ : state) {
        qint64 lines = 0;
        for (float rate = firstRate; rate <= lastRate; rate += step, ++lines)
            benchmark::DoNotOptimize(monthlyPayment(rate, 360, presentValue));
        state.counters["lines"] = double(lines);
    }
}

void buildTable(benchmark::State &state, const LoanInputs &inputs)
{
    for (auto _ : state) {
        PaymentTable table = tableOf(inputs);
        benchmark::DoNotOptimize(table);
        state.counters["lines"] = double(table.lineCount());
        state.counters["bytes_per_line"] = double(table.bytesHeld()) / double(table.lineCount());
    }
}

void wordOneLine(benchmark::State &state, const LoanInputs &inputs)
{
    const PaymentTable table = tableOf(inputs);
    // Walk the table with a stride so that each line is a different distance from a kept rate.
    qsizetype line = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.line(line));
        line = (line + 7919) % table.lineCount();
    }
}

} // namespace

BENCHMARK_CAPTURE(bareLoop, million_rates, 1.0f, 10001.0f, 0.01f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildTable, million_rates, manyRates)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordOneLine, million_rates, manyRates);
BENCHMARK_CAPTURE(bareLoop, every_whole_rate, 1.0f, 16777215.0f, 1.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildTable, every_whole_rate, everyWholeRate)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordOneLine, every_whole_rate, everyWholeRate);

BENCHMARK_MAIN();
