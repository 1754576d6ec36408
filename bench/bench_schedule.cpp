// The schedule of the longest loan, 250000 over 2730 years (32,760 months): working it out in
// cents, and opening its window until it is painted, beside the window of a one-year loan.
#include "loan_schedule.h"
#include "monthly_payment.h"
#include "schedule_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

LoanSchedule scheduleOf(int months)
{
    return std::get<LoanSchedule>(LoanSchedule::amortize(5.0f, qint16(months), presentValueOf(250000.0)));
}

void workOutSchedule(benchmark::State &state)
{
    const auto months = qint16(state.range(0));
    for (auto _ : state) {
        auto schedule = LoanSchedule::amortize(5.0f, months, presentValueOf(250000.0));
        benchmark::DoNotOptimize(schedule);
    }
    state.counters["months"] = double(months);
}
BENCHMARK(workOutSchedule)->Arg(12)->Arg(360)->Arg(32760)->Unit(benchmark::kMicrosecond);

// From the worked-out schedule to its window shown and painted.
void openScheduleWindow(benchmark::State &state)
{
    const LoanSchedule schedule = scheduleOf(int(state.range(0)));
    for (auto _ : state) {
        ScheduleWindow window(schedule, QLocale(QLocale::English, QLocale::UnitedStates));
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.winId());
    }
}
BENCHMARK(openScheduleWindow)->Arg(12)->Arg(32760)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
