// SPDX-License-Identifier: GPL-3.0-or-later
// The longest loan, 250000 over 2730 years (32,760 months), of an adjustable rate: fixed for 7
// years, then changing every 6 months (5,447 changes, each recasting the payment), against the
// same loan at a fixed rate, in the same run: its schedule worked out, alone and beside the same
// loan along the worst path as the summary needs it, with the summary's words; worked out again
// with an extra each month from month 32,000; and its window opened until painted, and worked out
// again as an extra is typed in. A 30-year loan beside it, where the changes are few.
#include "loan_schedule.h"
#include "payment_changes.h"
#include "rate_terms_reading.h"
#include "rate_words.h"
#include "schedule_model.h"
#include "schedule_window.h"
#include "window_steps.h"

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
RateTermTexts sevenSixTexts()
{
    return RateTermTexts{.adjustable = true,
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
}

RateTerms sevenSix()
{
    return *readRateTerms(sevenSixTexts(), usEnglish).terms;
}

// The 30-year and the longest loan, each fixed and adjustable: the benchmarks' arguments.
void fixedAndAdjustable(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"months", "adjustable"})->Args({360, 0})->Args({360, 1})->Args({32760, 0})->Args({32760, 1});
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
BENCHMARK(workOutSchedule)->Apply(fixedAndAdjustable)->Unit(benchmark::kMicrosecond);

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

// The inputs of a window of the fixed loan, or of the adjustable one, by the benchmark's second
// argument: the rate changes' fields as typed.
EnteredInputs inputsOf(const benchmark::State &state, QDate firstPayment)
{
    EnteredInputs inputs{.firstPayment = firstPayment, .extras = {}, .shown = {}, .costs = {}};
    if (state.range(1) != 0)
        inputs.rates = sevenSixTexts();
    return inputs;
}

// From the fixed schedule, as the list hands it over, to its window shown and painted with the
// inputs it was left with, as the program opens it: the adjustable one at its rate changes, with
// its worst path and the other terms at the fixed rate.
void openScheduleWindow(benchmark::State &state)
{
    const LoanSchedule schedule = *LoanSchedule::amortize(loanOver(state.range(0)));
    const EnteredInputs inputs = inputsOf(state, schedule.firstPayment());
    timeOpening(state, [&schedule, &inputs] {
        auto window =
            std::make_unique<ScheduleWindow>(withTypedRateChanges(schedule, inputs.rates, usEnglish), usEnglish);
        window->enterInputs(inputs);
        return window;
    });
}
BENCHMARK(openScheduleWindow)->Apply(fixedAndAdjustable)->Unit(benchmark::kMillisecond);

// A window open: an extra each month from month 32,000 (month 1 of the 30-year loan) typed in and
// Enter pressed, until the new schedule is painted, the extra alternating between two amounts.
void recomputeWithExtra(benchmark::State &state)
{
    const LoanSchedule schedule = *LoanSchedule::amortize(loanOver(state.range(0)));
    const EnteredInputs inputs = inputsOf(state, schedule.firstPayment());
    ScheduleWindow window(withTypedRateChanges(schedule, inputs.rates, usEnglish), usEnglish);
    window.enterInputs(inputs);
    timeTypingExtras(state, window, state.range(0) > 360 ? 32000 : 1);
    state.counters["steps"] = double(window.model().schedule().rateSteps().size());
}
BENCHMARK(recomputeWithExtra)->Apply(fixedAndAdjustable)->Unit(benchmark::kMillisecond);

} // namespace
