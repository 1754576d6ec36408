// SPDX-License-Identifier: GPL-3.0-or-later
// The longest loan, 250000 over 2730 years (32,760 months), of an adjustable rate: fixed for 7
// years, then changing every 6 months (5,447 changes, each recasting the payment), against the
// same loan at a fixed rate, in the same run: its schedule worked out, alone and beside the same
// loan along the worst path as the summary needs it, with the summary's words; and worked out again
// with an extra each month from month 32,000, as the window does when one is typed in. A 30-year
// loan beside it, where the changes are few.
#include "loan_schedule.h"
#include "payment_changes.h"
#include "rate_terms_reading.h"
#include "rate_words.h"

#include <benchmark/benchmark.h>

namespace {

const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

// 250,000.00 at 5%, dated, as the result list hands schedules to their windows.
Loan loanOver(qint64 months)
{
    return Loan::monthly(Cents(250000'00), {5, 0}, qint16(months), QDate(2027, 1, 1));
}

// A 7/6 offer with the index at 4.3125 and a margin of 2.75: the rate settles at 7.125% after two
// changes, and the payment, on a balance that falls by a cent or two a century, is recast at
// every change.
RateTerms sevenSix()
{
    const RateTermTexts texts{.adjustable = true,
                              .fixedYears = QStringLiteral("7"),
                              .changeMonths = QStringLiteral("6"),
                              .index = QStringLiteral("4.3125"),
                              .margin = QStringLiteral("2.75"),
                              .firstCap = QStringLiteral("2"),
                              .periodicCap = QStringLiteral("1"),
                              .lifetimeCap = QStringLiteral("5"),
                              .floor = QString(),
                              .path = IndexPath::Stays,
                              .typedIndex = QString()};
    return *readRateTerms(texts, usEnglish).terms;
}

// The fixed loan and the adjustable one, by the benchmark's second argument.
std::optional<RateTerms> termsOf(const benchmark::State &state)
{
    return state.range(1) == 0 ? std::nullopt : std::optional(sevenSix());
}

void workOutSchedule(benchmark::State &state)
{
    const Loan loan = loanOver(state.range(0));
    const std::optional<RateTerms> terms = termsOf(state);
    for (auto _ : state) {
        auto schedule = LoanSchedule::amortize(loan, {}, terms);
        benchmark::DoNotOptimize(schedule);
    }
    state.counters["steps"] = double(LoanSchedule::amortize(loan, {}, terms)->rateSteps().size());
}
BENCHMARK(workOutSchedule)
    ->ArgNames({"months", "adjustable"})
    ->Args({360, 0})
    ->Args({360, 1})
    ->Args({32760, 0})
    ->Args({32760, 1})
    ->Unit(benchmark::kMicrosecond);

// The schedule, the worst path's and the summary's words, as a window does as it opens: against
// workOutSchedule's fixed loan of the same run, which has no worst path and no words to find.
void workOutScheduleAndSummary(benchmark::State &state)
{
    const Loan loan = loanOver(state.range(0));
    const std::optional<RateTerms> terms = termsOf(state);
    for (auto _ : state) {
        auto schedule = LoanSchedule::amortize(loan, {}, terms);
        auto worst = worstCaseOf(*schedule);
        auto words = rateChangeSummary(*schedule, *worst, usEnglish);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(workOutScheduleAndSummary)
    ->ArgNames({"months", "adjustable"})
    ->Args({360, 1})
    ->Args({32760, 1})
    ->Unit(benchmark::kMicrosecond);

// 100 a month from month 32,000 typed in: the schedule worked out again from the one without it.
void workOutExtras(benchmark::State &state)
{
    const LoanSchedule plain = *LoanSchedule::amortize(loanOver(32760), {}, termsOf(state));
    const ExtraPayments extras{Cents(100'00), 32000, {}};
    for (auto _ : state) {
        auto schedule = plain.withExtras(extras);
        benchmark::DoNotOptimize(schedule);
    }
}
BENCHMARK(workOutExtras)
    ->ArgNames({"months", "adjustable"})
    ->Args({32760, 0})
    ->Args({32760, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
