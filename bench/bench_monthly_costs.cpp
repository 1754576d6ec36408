// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly costs of a home loan beside its schedule: the longest loan, 250000 over 2730 years
// (32,760 months), and a 30-year loan, worked out with every cost set (property tax as a percent of
// the value, home insurance, HOA dues, mortgage insurance as a percent of the amount, asked to be
// cancelled at 80 %), their summary's words included, against the same schedule alone, in the same
// run; the words alone; likewise as an extra is typed in, the schedule worked out again beside the
// original; and every line of the table or its CSV file, with its costs and without.
#include "costs_reading.h"
#include "costs_words.h"
#include "loan_schedule.h"
#include "monthly_costs.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

// 250,000.00 at 5%, dated, as the result list hands schedules to their windows.
LoanSchedule scheduleOf(qint64 months)
{
    return *LoanSchedule::amortize(Loan::monthly(Cents(250000'00), {5, 0}, qint16(months), QDate(2027, 1, 1)));
}

// Every cost set. On the longest loan, whose balance falls slowly for centuries, the insurance ends
// at the midpoint, and the automatic end is looked for over the first half of the months.
HomeCosts everyCost()
{
    const HomeCostTexts texts{QStringLiteral("270,000.00"), QStringLiteral("1.2%"),  QStringLiteral("1,000.00"),
                              QStringLiteral("45.00"),      QStringLiteral("0.55%"), true};
    return *readHomeCosts(texts, usEnglish).costs;
}

// 100 a month from the given month: from month 32,000 of the longest loan, or month 1 of another.
ExtraPayments extraFrom(qint64 month)
{
    return ExtraPayments{Cents(10000), qint16(month), {}};
}

void workOutSchedule(benchmark::State &state)
{
    for (auto _ : state) {
        auto schedule = scheduleOf(state.range(0));
        benchmark::DoNotOptimize(schedule);
    }
}
BENCHMARK(workOutSchedule)->Arg(360)->Arg(32760)->Unit(benchmark::kMicrosecond);

// The schedule, then its costs and their summary, as its window does as it opens.
void workOutScheduleAndCosts(benchmark::State &state)
{
    const HomeCosts costs = everyCost();
    for (auto _ : state) {
        auto schedule = scheduleOf(state.range(0));
        auto monthly = MonthlyCosts::of(costs, schedule, schedule);
        auto words = monthlyCostSummary(*monthly, schedule, usEnglish);
        benchmark::DoNotOptimize(schedule);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(workOutScheduleAndCosts)->Arg(360)->Arg(32760)->Unit(benchmark::kMicrosecond);

// The summary's words alone, whatever the term: most of what the costs add to a short loan.
void wordTheCosts(benchmark::State &state)
{
    const LoanSchedule schedule = scheduleOf(state.range(0));
    const MonthlyCosts costs = *MonthlyCosts::of(everyCost(), schedule, schedule);
    for (auto _ : state) {
        auto words = monthlyCostSummary(costs, schedule, usEnglish);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(wordTheCosts)->Arg(360)->Arg(32760)->Unit(benchmark::kMicrosecond);

// An extra typed in: the schedule worked out again from the original, as a window does.
void workOutExtras(benchmark::State &state)
{
    const LoanSchedule original = scheduleOf(state.range(0));
    const ExtraPayments extras = extraFrom(state.range(1));
    for (auto _ : state) {
        auto schedule = original.withExtras(extras);
        benchmark::DoNotOptimize(schedule);
    }
}
BENCHMARK(workOutExtras)->Args({360, 1})->Args({32760, 32000})->Unit(benchmark::kMicrosecond);

void workOutExtrasAndCosts(benchmark::State &state)
{
    const LoanSchedule original = scheduleOf(state.range(0));
    const ExtraPayments extras = extraFrom(state.range(1));
    const HomeCosts costs = everyCost();
    for (auto _ : state) {
        auto schedule = original.withExtras(extras);
        auto monthly = MonthlyCosts::of(costs, *schedule, original);
        auto words = monthlyCostSummary(*monthly, *schedule, usEnglish);
        benchmark::DoNotOptimize(schedule);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(workOutExtrasAndCosts)->Args({360, 1})->Args({32760, 32000})->Unit(benchmark::kMicrosecond);

// Every line of the schedule, as its CSV file or a full table reads them, with the costs of each.
void readEveryLine(benchmark::State &state)
{
    const LoanSchedule schedule = scheduleOf(state.range(0));
    for (auto _ : state) {
        qint64 sum = 0;
        for (qsizetype index = 0; index < schedule.lineCount(); ++index)
            sum += schedule.line(index).figures.balance.count;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(readEveryLine)->Arg(32760)->Unit(benchmark::kMicrosecond);

void readEveryLineWithCosts(benchmark::State &state)
{
    const LoanSchedule schedule = scheduleOf(state.range(0));
    const MonthlyCosts costs = *MonthlyCosts::of(everyCost(), schedule, schedule);
    for (auto _ : state) {
        qint64 sum = 0;
        for (qsizetype index = 0; index < schedule.lineCount(); ++index) {
            const LoanSchedule::Line line = schedule.line(index);
            sum += line.figures.balance.count + costs.line(line).monthlyCost.count;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(readEveryLineWithCosts)->Arg(32760)->Unit(benchmark::kMicrosecond);

} // namespace

// An application object, as the program has: the summary counts months in words, whose plural
// forms come with it.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
