// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of the longest loan, 250000 over 2730 years (32,760 months): working it out in
// cents, and opening its window until it is painted, beside the window of a one-year loan; the
// same with extra payments, and recomputing either window as an extra is typed in; and the extra
// that pays it off by a given month. The same loan paid every week, 141,960 payments, beside it in
// the same run: goal, opening its window and working it out again within 1.25 times the monthly
// loan's time.
#include "loan_schedule.h"
#include "other_terms.h"
#include "payoff_goal.h"
#include "schedule_model.h"
#include "schedule_window.h"
#include "window_steps.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 250,000.00 at 5%, dated, as the result list hands schedules to their windows.
Loan loanOver(int months, QDate firstPayment = QDate(2027, 1, 1))
{
    return Loan::monthly(Cents(250000'00), {5, 0}, qint16(months), firstPayment);
}

LoanSchedule scheduleOf(int months, PaymentPeriod period = PaymentPeriod::Monthly)
{
    return *LoanSchedule::amortize(loanOver(months).withPeriod(period));
}

// The longest loan's 2730 years paid every week: 141,960 payments.
constexpr int longestTerm = 32760;
const PaymentPeriod weekly = PaymentPeriod::Weekly;

// 100 a month and 1000 once, from the given month. From month 1 the loan ends after 576
// months; from month 32,000 on it runs nearly its whole term, the most work an extra leaves.
ExtraPayments extraFrom(qint64 month)
{
    return ExtraPayments{Cents(10000), qint16(month), {{qint16(month), Cents(100000)}}};
}

void workOutSchedule(benchmark::State &state)
{
    const auto months = qint16(state.range(0));
    for (auto _ : state) {
        auto schedule = LoanSchedule::amortize(loanOver(months));
        benchmark::DoNotOptimize(schedule);
    }
    state.counters["months"] = double(months);
}
BENCHMARK(workOutSchedule)->Arg(12)->Arg(360)->Arg(32760)->Unit(benchmark::kMicrosecond);

// The longest loan paid every week, against workOutSchedule/32760: the same work a payment, 4.3
// times the payments.
void workOutWeeklySchedule(benchmark::State &state)
{
    const Loan loan = loanOver(longestTerm).withPeriod(weekly);
    for (auto _ : state) {
        auto schedule = LoanSchedule::amortize(loan);
        benchmark::DoNotOptimize(schedule);
    }
    state.counters["payments"] = double(loan.payments);
}
BENCHMARK(workOutWeeklySchedule)->Unit(benchmark::kMicrosecond);

// The table of other terms: worked out from the rate and amount, and beside a schedule worked out
// already, as a schedule window does on its thread as it opens.
void workOutOtherTerms(benchmark::State &state)
{
    const auto months = qint16(state.range(0));
    for (auto _ : state) {
        auto rows = otherTerms(loanOver(months, QDate(2026, 3, 1)));
        benchmark::DoNotOptimize(rows);
    }
    state.counters["months"] = double(months);
}
BENCHMARK(workOutOtherTerms)->Arg(360)->Arg(32760)->Unit(benchmark::kMicrosecond);

void workOutOtherTermsBesideSchedule(benchmark::State &state)
{
    const LoanSchedule schedule = *LoanSchedule::amortize(loanOver(int(state.range(0)), QDate(2026, 3, 1)));
    for (auto _ : state) {
        auto rows = otherTerms(schedule);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["months"] = double(schedule.termMonths());
}
BENCHMARK(workOutOtherTermsBesideSchedule)->Arg(360)->Arg(32760)->Unit(benchmark::kMicrosecond);

// The extra each month that pays the 2730-year loan off by the given month, found by a search over
// cents, each step a working out of the schedule: against workOutSchedule/32760 of the same run.
void findExtraToPayOffBy(benchmark::State &state)
{
    const LoanSchedule plain = scheduleOf(32760);
    for (auto _ : state) {
        auto extra = extraToPayOffBy(plain, {}, state.range(0));
        benchmark::DoNotOptimize(extra);
    }
}
BENCHMARK(findExtraToPayOffBy)->Arg(12000)->Arg(32000)->Unit(benchmark::kMicrosecond);

// The 2730-year loan with extras from the given month.
void workOutScheduleWithExtras(benchmark::State &state)
{
    const LoanSchedule plain = scheduleOf(32760);
    const ExtraPayments extras = extraFrom(state.range(0));
    for (auto _ : state) {
        auto schedule = plain.withExtras(extras);
        benchmark::DoNotOptimize(schedule);
    }
    state.counters["months"] = double(plain.withExtras(extras)->months().size());
}
BENCHMARK(workOutScheduleWithExtras)->Arg(1)->Arg(32000)->Unit(benchmark::kMicrosecond);

// From the worked-out schedule to its window shown and painted.
void openScheduleWindow(benchmark::State &state)
{
    const LoanSchedule schedule = scheduleOf(int(state.range(0)), PaymentPeriod(state.range(1)));
    timeOpening(state, [&schedule] {
        return std::make_unique<ScheduleWindow>(schedule, QLocale(QLocale::English, QLocale::UnitedStates));
    });
}
// A year fills a little of the table and has one bar; 30 years fill the table and have 30 bars, as
// the longest loan's window does with its 28 centuries: what the window paints, not the term. The
// second argument is the period: 0 monthly, 4 weekly.
BENCHMARK(openScheduleWindow)
    ->Args({12, 0})
    ->Args({360, 0})
    ->Args({longestTerm, 0})
    ->Args({longestTerm, int(weekly)})
    ->Unit(benchmark::kMillisecond);

// A loan's window, open: a monthly extra typed in and Enter pressed, until the new schedule is
// painted. The extra alternates between two amounts, both from the month given: from month 32,000
// of the 2730-year loan, and from month 1 of the one-year and the 30-year loans; paid every week,
// from payment 138,667, as far into the loan. The third argument is the period: 0 monthly, 4 weekly.
void recomputeWithExtra(benchmark::State &state)
{
    ScheduleWindow window(scheduleOf(int(state.range(0)), PaymentPeriod(state.range(2))),
                          QLocale(QLocale::English, QLocale::UnitedStates));
    timeTypingExtras(state, window, state.range(1));
    state.counters["months"] = double(window.model().schedule().months().size());
}
BENCHMARK(recomputeWithExtra)
    ->Args({12, 1, 0})
    ->Args({360, 1, 0})
    ->Args({longestTerm, 32000, 0})
    ->Args({longestTerm, 138667, int(weekly)})
    ->Unit(benchmark::kMillisecond);

} // namespace
