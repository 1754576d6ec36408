// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

// scripts/bench-smoke runs every benchmark once, only to see that none reports an error, with
// LOAN_BENCH_SMOKE set in the environment: under a minute in all, rather than the minutes of the
// figures' iterations and repetitions. Read as the benchmarks register, before main().
inline bool smokeRun()
{
    static const bool smoke = std::getenv("LOAN_BENCH_SMOKE") != nullptr;
    return smoke;
}

// A benchmark's own number of iterations: `->Apply(iterations<20>)`. One in a smoke run.
template<int count>
void iterations(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Iterations(smokeRun() ? 1 : count);
}

// A benchmark's own number of iterations and repetitions, reported as the repetitions' statistics
// only: `->Apply(repeated<10, 5>)`. A smoke run makes that one iteration, run once.
template<int count, int repetitions>
void repeated(benchmark::internal::Benchmark *benchmark)
{
    iterations<count>(benchmark);
    if (!smokeRun())
        benchmark->Repetitions(repetitions)->ReportAggregatesOnly();
}
