// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the benchmarks that open windows: off screen, and with the same regional formats on
// every machine, so their figures compare from run to run.

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
