// SPDX-License-Identifier: GPL-3.0-or-later
// The work of a schedule's window counted in instructions rather than timed, for
// scripts/bench-schedule-instructions, which runs this under Callgrind collecting only inside
// openOnce() or typeExtraOnce(): the same count on every run, however busy the machine.
//
//   schedule_instructions open MONTHS TIMES
//       opens the window of 250,000 over MONTHS months at 5% TIMES times, each as the program
//       opens it: the schedule worked out from the loan, the window made, shown and painted
//       (closing it is left out, as the program deletes a closed window once its events are done);
//   schedule_instructions extra MONTHS FROM TIMES
//       in one such window, with the extra each month starting from month FROM, types 200 and
//       100 a month in turn TIMES times into the monthly extra, each pressing Enter, until painted.
//
// As "open-costs" and "extra-costs", the same with every monthly cost given (a home value, a tax
// that is a percent of it, home insurance, HOA dues and mortgage insurance), entered as a window
// opened for another term gets them, before it is shown. As "open-weekly" and "extra-weekly", the
// same loan paid every week over the same months (FROM then counts payments). As "open-adjustable"
// and "extra-adjustable", the same at an adjustable rate, fixed for 7 years and changing every 6
// months, opened as the program opens a window left with its rate changes.
//
// The first window pays once for the fonts and much else; counts of two and of four runs differ
// by two runs of the steady state.
#include "loan_schedule.h"
#include "monthly_costs_editor.h"
#include "rate_changes_editor.h"
#include "schedule_window.h"
#include "window_steps.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// 250,000.00 at 5%, dated, as the result list hands a line's loan on.
Loan loanOver(int months)
{
    return Loan::monthly(Cents(250000'00), {5, 0}, qint16(months), QDate(2027, 1, 1));
}

const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

void paint(QWidget &window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

// Every cost, the mortgage insurance ending part way through the longest loan.
const HomeCostTexts everyCost{QStringLiteral("300,000"), QStringLiteral("1.2%"), QStringLiteral("1,200"),
                              QStringLiteral("50"),      QStringLiteral("0.5%"), false};

// A 7/6 offer: the index at 4.3125, a margin of 2.75 and caps of 5, 1 and 5 points.
const RateTermTexts sevenSix{.adjustable = true,
                             .fixedYears = QStringLiteral("7"),
                             .changeMonths = QStringLiteral("6"),
                             .index = QStringLiteral("4.3125"),
                             .margin = QStringLiteral("2.75"),
                             .firstCap = QStringLiteral("5"),
                             .periodicCap = QStringLiteral("1"),
                             .lifetimeCap = QStringLiteral("5"),
                             .floor = QString(),
                             .path = IndexPath::Stays,
                             .typedIndex = QString()};

// Named for Callgrind's --toggle-collect: everything inside is counted.
[[gnu::noinline]] ScheduleWindow *openOnce(const Loan &loan, QWidget &owner, bool withCosts, bool adjustable)
{
    const LoanSchedule schedule = *LoanSchedule::amortize(loan);
    auto *window = new ScheduleWindow(adjustable ? withTypedRateChanges(schedule, sevenSix, usEnglish) : schedule,
                                      usEnglish, &owner);
    if (withCosts)
        window->monthlyCosts()->enterTexts(everyCost);
    if (adjustable)
        window->rateChanges()->enterTexts(sevenSix);
    window->show();
    paint(*window);
    return window;
}

[[gnu::noinline]] void typeExtraOnce(ScheduleWindow &window, QLineEdit *monthly, const QString &amount)
{
    typeInto(monthly, amount);
    paint(window);
}

int usage()
{
    std::fputs("usage: schedule_instructions open|open-costs|open-weekly|open-adjustable MONTHS TIMES\n"
               "       schedule_instructions extra|extra-costs|extra-weekly|extra-adjustable MONTHS FROM TIMES\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString given = args.value(0).section(u'-', 1);
    const bool withCosts = given == u"costs";
    const bool weekly = given == u"weekly";
    const bool adjustable = given == u"adjustable";
    const QString what = args.value(0).section(u'-', 0, 0);
    const bool open = args.size() == 3 && what == u"open";
    const bool extra = args.size() == 4 && what == u"extra";
    if (!open && !extra)
        return usage();
    const int months = args[1].toInt();
    const int times = args.last().toInt();
    if (months < 1 || months > 32760 || times < 1)
        return usage();
    const Loan loan = weekly ? loanOver(months).withPeriod(PaymentPeriod::Weekly) : loanOver(months);
    // The main window, which schedule windows are opened from.
    QWidget owner;

    if (open) {
        for (int time = 0; time < times; ++time)
            delete openOnce(loan, owner, withCosts, adjustable);
        return 0;
    }
    const std::unique_ptr<ScheduleWindow> window(openOnce(loan, owner, withCosts, adjustable));
    typeInto(window->findChild<QLineEdit *>(QStringLiteral("txtExtraFromMonth")), args[2]);
    auto *monthly = window->findChild<QLineEdit *>(QStringLiteral("txtExtraMonthly"));
    for (int time = 0; time < times; ++time)
        typeExtraOnce(*window, monthly, time % 2 == 0 ? QStringLiteral("200") : QStringLiteral("100"));
    return 0;
}
