// SPDX-License-Identifier: GPL-3.0-or-later
// The window's click until its list is drawn, for 1,013,804 and 16,777,215 lines, with the memory
// each click adds, against the bare loop that works out every payment of the same table in the
// same run; and the 1,013,804-line click against a plain list that stores one item per line. Then
// keyboard moves in that list, and the time to start the program up to its window shown, against
// an empty Qt window and a plain one with the same controls (scripts/bench-startup-instructions
// counts the same start-ups in instructions). And What Can I Borrow… for the 16,777,215 rates: from the budget's OK
// until its window's list is drawn, in the same run as the click that lists them. And the window widened and narrowed
// again with a few lines listed and with 16,777,215.
#include "affordable_window.h"
#include "loan_calculator_window.h"
#include "monthly_payment.h"
#include "payment_lines_view.h"
#include "payment_list_model.h"
#include "smoke_run.h"
#include "window_inputs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

#include <fcntl.h>

extern char **environ;

namespace {

// 250000 over 30 years, 1% to 10001% by 0.01: 1,013,804 lines.
const LoanInputs manyRates{QStringLiteral("30"), QStringLiteral("250000"), QStringLiteral("1"), QStringLiteral("10001"),
                           QStringLiteral("0.01")};
constexpr int manyRatesLines = 1013804;
// Every whole rate a float holds exactly: 16,777,215 lines.
const LoanInputs everyWholeRate{QStringLiteral("30"), QStringLiteral("250000"), QStringLiteral("1"),
                                QStringLiteral("16777215"), QStringLiteral("1")};
constexpr int everyWholeRateLines = 16777215;

// Bytes the program has taken from the heap, big blocks included.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// Runs the queued layout and paint, so a click counts until its list is on the screen.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// What a program without a model would do: a list widget fed one stored item per line.
class PlainListView : public PaymentView
{
public:
    QWidget window;
    QListWidget *list = new QListWidget(&window);

    PlainListView()
    {
        window.setFixedSize(556, 368);
        list->setGeometry(24, 48, 257, 238);
        window.show();
    }
    LoanInputs inputs() const override { return manyRates; }
    void clearLines() override { list->clear(); }
    void showTable(PaymentTable table) override
    {
        for (qsizetype line = 0; line < table.lineCount(); ++line)
            list->addItem(table.line(line));
    }
    void showProblem(RequestProblem) override {}
};

void clickPlainList(benchmark::State &state)
{
    PlainListView view;
    settle();
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.clearLines();
        settle();
        const double before = heapInUse();
        state.ResumeTiming();

        runPaymentRequest(view, QLocale::system());
        settle();

        state.PauseTiming();
        added = heapInUse() - before;
        if (view.list->count() != manyRatesLines)
            state.SkipWithError("the plain list did not get every line");
        state.ResumeTiming();
    }
    state.counters["added_MB"] = added / 1e6;
}

// The floor: the same rates and payments as the table, each one worked out in turn, and no more.
void bareLoop(benchmark::State &state, float firstRate, float lastRate, float step)
{
    const float presentValue = presentValueOf(250000.0);
    for (auto _ : state) {
        for (float rate = firstRate; rate <= lastRate; rate += step)
            benchmark::DoNotOptimize(monthlyPayment(rate, 360, presentValue));
    }
}

// The table the click builds, alone: what the click costs beyond it is the list's.
void tableWalk(benchmark::State &state, const LoanInputs &inputs)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tabulatePayments(inputs, QLocale::system()));
}

void clickWindow(benchmark::State &state, const LoanInputs &inputs, int lines)
{
    LoanCalculatorWindow window;
    fillInputs(window, inputs);
    auto *calculate = window.findChild<QPushButton *>(QStringLiteral("cmdCalculate"));
    window.show();
    settle();
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.clearLines();
        settle();
        const double before = heapInUse();
        state.ResumeTiming();

        calculate->click();
        settle();

        state.PauseTiming();
        added = heapInUse() - before;
        if (window.paymentModel()->rowCount() != lines)
            state.SkipWithError("the window did not list every line");
        state.ResumeTiming();
    }
    state.counters["added_MB"] = added / 1e6;
}

// Notes the first paint of a widget.
class PaintSeen : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// What the budget dialog's OK does with a budget that reads: the amounts for the table's rates,
// and their window, opened over the main window, until its list has painted.
void openAffordableWindow(benchmark::State &state, const LoanInputs &inputs, int lines)
{
    LoanCalculatorWindow window;
    window.showTable(*tabulatePayments(inputs, QLocale::system()));
    window.show();
    settle();
    const std::shared_ptr<const PaymentTable> rates = window.paymentModel()->sharedTable();
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapInUse();
        PaintSeen painted;
        state.ResumeTiming();

        auto table = AffordableTable::make(*rates, Cents(1500'00), QLocale::system());
        auto *affordable = new AffordableWindow(std::move(table).value(), QLocale::system(), &window);
        affordable->lines()->viewport()->installEventFilter(&painted);
        affordable->show();
        settle();
        while (!painted.seen)
            QCoreApplication::processEvents();

        state.PauseTiming();
        added = heapInUse() - before;
        if (affordable->lines()->model()->rowCount() != lines)
            state.SkipWithError("the window did not list every rate");
        delete affordable;
        settle();
        state.ResumeTiming();
    }
    state.counters["added_MB"] = added / 1e6;
}

void pressKey(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// With the million lines listed: End goes to the last line and Up selects the one before, each
// until drawn.
void scrollToEndAndSelect(benchmark::State &state)
{
    LoanCalculatorWindow window;
    window.showTable(*tabulatePayments(manyRates, QLocale::system()));
    auto *lines = window.findChild<QListView *>(QStringLiteral("lstpaymentinfo"));
    window.show();
    lines->setFocus();
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        pressKey(lines, Qt::Key_Home);
        settle();
        state.ResumeTiming();

        pressKey(lines, Qt::Key_End);
        settle();
        pressKey(lines, Qt::Key_Up);
        settle();
    }
    if (lines->currentIndex().row() != manyRatesLines - 2)
        state.SkipWithError("the keys did not reach the end of the list");
}

// With a table listed, the window widened from its opening size and made small again, each until
// drawn: the list's font is fitted again both times, and the list measures its rows for it.
void resizeWindow(benchmark::State &state, const LoanInputs &inputs, int lines)
{
    LoanCalculatorWindow window;
    window.showTable(*tabulatePayments(inputs, QLocale::system()));
    auto *list = window.findChild<QListView *>(QStringLiteral("lstpaymentinfo"));
    window.show();
    settle();
    const QSize opening = window.size();
    const QFont small = list->font();
    for (auto _ : state) {
        window.resize(1000, 600);
        settle();
        window.resize(opening);
        settle();
    }
    if (window.paymentModel()->rowCount() != lines || list->font() != small)
        state.SkipWithError("the window did not list every line in its opening font");
}

// Starts a probe program and waits for it to leave, which it does once its window is painted.
void startUp(benchmark::State &state, const char *probe)
{
    const std::string path = std::string(PROBE_DIR) + '/' + probe;
    // The probes' warnings (no runtime folder and the like) would only clutter the report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    double cpuSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        char *const arguments[] = {const_cast<char *>(path.c_str()), nullptr};
        pid_t child = 0;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&child, path.c_str(), &quiet, nullptr, arguments, environ) != 0
            || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe did not start and leave cleanly");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuSeconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    posix_spawn_file_actions_destroy(&quiet);
    // The probe's own processor time, steadier than the wall clock on a busy machine.
    state.counters["probe_cpu_ms"] = 1000 * cpuSeconds / double(state.iterations());
}

} // namespace

// Medians of five runs each; the click's goal is a quarter of the floor at most.
BENCHMARK_CAPTURE(bareLoop, floor, 1.0f, 10001.0f, 0.01f)
    ->Name("click_1013804_lines/floor_bare_loop")
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<10, 5>);
BENCHMARK_CAPTURE(tableWalk, walk, manyRates)
    ->Name("click_1013804_lines/table_walk_alone")
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<10, 5>);
BENCHMARK_CAPTURE(clickWindow, window, manyRates, manyRatesLines)
    ->Name("click_1013804_lines/window_list_model")
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<10, 5>);
BENCHMARK_CAPTURE(bareLoop, floor, 1.0f, 16777215.0f, 1.0f)
    ->Name("click_16777215_lines/floor_bare_loop")
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<3, 5>);
BENCHMARK_CAPTURE(tableWalk, walk, everyWholeRate)
    ->Name("click_16777215_lines/table_walk_alone")
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<3, 5>);
BENCHMARK_CAPTURE(clickWindow, window, everyWholeRate, everyWholeRateLines)
    ->Name("click_16777215_lines/window_list_model")
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<3, 5>);
BENCHMARK_CAPTURE(openAffordableWindow, window, everyWholeRate, everyWholeRateLines)
    ->Name("click_16777215_lines/affordable_window")
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<3, 5>);
// The resize costs the same whatever the list holds.
BENCHMARK_CAPTURE(resizeWindow, few,
                  LoanInputs{QStringLiteral("30"), QStringLiteral("250000"), QStringLiteral("3"),
                             QStringLiteral("12.25"), QStringLiteral("0.25")},
                  38)
    ->Name("widen_and_narrow/38_lines")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resizeWindow, every, everyWholeRate, everyWholeRateLines)
    ->Name("widen_and_narrow/16777215_lines")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(scrollToEndAndSelect)->Name("end_then_up_in_1013804_lines/window_list_model")->Unit(benchmark::kMillisecond);
BENCHMARK(clickPlainList)->Name("click_1013804_lines/plain_list_widget")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(startUp, window, "startup_probe_window")
    ->Name("startup_to_window_shown/loan_window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(iterations<20>);
BENCHMARK_CAPTURE(startUp, empty, "startup_probe_empty")
    ->Name("startup_to_window_shown/empty_window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(iterations<20>);
BENCHMARK_CAPTURE(startUp, label, "startup_probe_label")
    ->Name("startup_to_window_shown/empty_window_one_label")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(iterations<20>);
BENCHMARK_CAPTURE(startUp, plain, "startup_probe_plain")
    ->Name("startup_to_window_shown/plain_window_same_controls")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(iterations<20>);
