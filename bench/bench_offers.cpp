// SPDX-License-Identifier: GPL-3.0-or-later
// Twelve 30-year offers compared as the Compare Offers window compares them (each read from its
// texts, its schedule, its APR and both break-evens against the first), against the same twelve
// loans' schedules worked out alone, in the same run. The comparison reports its time as a ratio to
// the schedules' ("ratio_to_schedules", the goal under 4), and the most evaluations any offer's APR
// search needed.
#include "loan_schedule.h"
#include "offer_comparison.h"
#include "smoke_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

const QLocale us(QLocale::English, QLocale::UnitedStates);
constexpr int offerCount = 12;
const QDate closing(2026, 3, 20);
const QDate firstPayment(2026, 5, 1);

// 300,000.00 over 30 years from 6% by an eighth, the cheaper rates with more points and fees.
QString rateOf(int offer)
{
    return us.toString(6 + 0.125 * offer);
}

ComparisonTexts twelveOffers(AprMethod method)
{
    ComparisonTexts texts{closing, firstPayment, QStringLiteral("7"), method, std::nullopt, {}};
    for (int offer = 0; offer < offerCount; ++offer) {
        const int cheaper = offerCount - offer;
        texts.offers.push_back(OfferTexts{QStringLiteral("Offer %1").arg(offer + 1), QStringLiteral("300,000"),
                                          rateOf(offer), QStringLiteral("30"), us.toString(0.25 * cheaper),
                                          us.toString(250 * cheaper), QStringLiteral("1,200")});
    }
    return texts;
}

std::vector<Loan> twelveLoans()
{
    std::vector<Loan> loans;
    for (int offer = 0; offer < offerCount; ++offer)
        loans.push_back(Loan::monthly(Cents(300000'00), *DecimalRate::ofTyped(6 + 0.125 * offer), 360, firstPayment));
    return loans;
}

void workOutSchedules(const std::vector<Loan> &loans)
{
    for (const Loan &loan : loans) {
        auto schedule = LoanSchedule::amortize(loan);
        benchmark::DoNotOptimize(schedule);
    }
}

// The thread's own CPU time, which other programs on a shared machine do not stretch.
struct ThreadClock
{
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock>;

    static time_point now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    }
};
using Clock = ThreadClock;

// CPU seconds for the twelve schedules alone, the best of runs of at least 20 ms each: what the
// comparison is measured against, taken in its own run.
double schedulesSeconds()
{
    const std::vector<Loan> loans = twelveLoans();
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        long rounds = 0;
        const Clock::time_point start = Clock::now();
        Clock::duration elapsed{};
        while ((elapsed = Clock::now() - start) < std::chrono::milliseconds(20)) {
            workOutSchedules(loans);
            ++rounds;
        }
        best = std::min(best, std::chrono::duration<double>(elapsed).count() / double(rounds));
    }
    return best;
}

void twelveSchedules(benchmark::State &state)
{
    const std::vector<Loan> loans = twelveLoans();
    for (auto _ : state)
        workOutSchedules(loans);
}
BENCHMARK(twelveSchedules)->Unit(benchmark::kMicrosecond);

void compareTwelveOffers(benchmark::State &state, AprMethod method)
{
    const ComparisonTexts texts = twelveOffers(method);
    const double schedules = schedulesSeconds();
    int evaluations = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        const Comparison comparison = compareOffers(texts, us);
        benchmark::DoNotOptimize(comparison);
        state.PauseTiming();
        for (const OfferRow &row : comparison.rows) {
            if (!row.figures) {
                state.SkipWithError("an offer was refused");
                break;
            }
            evaluations = std::max(evaluations, row.figures->aprEvaluations);
        }
        state.ResumeTiming();
    }
    const double perComparison =
        std::chrono::duration<double>(Clock::now() - start).count() / double(std::max<int64_t>(1, state.iterations()));
    state.counters["ratio_to_schedules"] = perComparison / schedules;
    state.counters["schedules_us"] = schedules * 1e6;
    state.counters["most_apr_evaluations"] = evaluations;
}
BENCHMARK_CAPTURE(compareTwelveOffers, us_apr, AprMethod::UnitedStates)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compareTwelveOffers, eu_aprc, AprMethod::EuropeanUnion)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
