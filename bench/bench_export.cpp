// SPDX-License-Identifier: GPL-3.0-or-later
// The list's CSV export of 1,013,804 lines (30 years, 250000, 1 to 10001 by 0.01): its throughput
// against the bare wording of every line on one thread, in the same run, and the longest the
// window's event loop waits during an export run as the window runs it.

#include "background_work.h"
#include "monthly_payment.h"
#include "payment_table.h"
#include "payment_table_csv.h"
#include "smoke_run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

const PaymentTable &manyLines()
{
    static const PaymentTable table = *(PaymentTable::walk(1.0f, 10001.0f, 0.01f, 360, presentValueOf(250000.0),
                                                           QLocale(QLocale::English, QLocale::UnitedStates)));
    return table;
}

void bareWording(benchmark::State &state)
{
    const PaymentTable &table = manyLines();
    for (auto _ : state) {
        qsizetype characters = 0;
        for (qsizetype i = 0; i < table.lineCount(); ++i)
            characters += table.line(i).size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * table.lineCount());
}

void exportCsv(benchmark::State &state)
{
    const PaymentTable &table = manyLines();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("payments.csv"));
    for (auto _ : state) {
        WorkProgress progress;
        if (!exportPaymentTable(table, path, plainCsv, progress))
            state.SkipWithError("the export failed");
    }
    state.SetItemsProcessed(state.iterations() * table.lineCount());
    state.counters["file_MiB"] = double(QFileInfo(path).size()) / (1 << 20);
}

// The export as the window runs it, with the event loop turning meanwhile: the longest gap
// between two turns is the longest the window could not paint or answer.
void longestStallDuringExport(benchmark::State &state)
{
    const PaymentTable &table = manyLines();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("payments.csv"));
    QWidget window;
    window.show();
    double longestMs = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer sinceLastTurn;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            longestMs = std::max(longestMs, double(sinceLastTurn.nsecsElapsed()) / 1e6);
            sinceLastTurn.start();
        });
        sinceLastTurn.start();
        turns.start(1);
        runInBackground(
            &window, QStringLiteral("Exporting CSV…"),
            [&table, path](WorkProgress &progress) { return exportPaymentTable(table, path, plainCsv, progress); },
            [&loop, &state](const Outcome<Done, SaveFailure> &outcome) {
                if (!outcome)
                    state.SkipWithError("the export failed");
                loop.quit();
            });
        loop.exec();
    }
    state.counters["longest_stall_ms"] = longestMs;
}

} // namespace

// Medians of three runs each.
BENCHMARK(bareWording)
    ->Name("export_1013804_lines/bare_wording_one_thread")
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<1, 3>);
BENCHMARK(exportCsv)
    ->Name("export_1013804_lines/csv_file")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(repeated<1, 3>);
BENCHMARK(longestStallDuringExport)
    ->Name("export_1013804_lines/event_loop_during_export")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(repeated<1, 3>);
