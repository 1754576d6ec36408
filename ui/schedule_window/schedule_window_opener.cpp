// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_window_opener.h"

#include "save_prompts.h"
#include "schedule_window.h"

#include <QCoreApplication>

#include <QScreen>
#include <QStyle>

#include <map>
#include <optional>
#include <tuple>

namespace {

// A window opened from another opens a title bar's height down and to the right of it, or up and
// to the left where the screen has no room for that, so that both captions show and the new
// window is seen to be new. One too large for either opens where windows open, in the middle.
void cascadeFrom(QWidget &window, const QWidget &from)
{
    const int step = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QRect available = from.screen()->availableGeometry();
    for (const QPoint offset : {QPoint(step, step), QPoint(-step, -step)}) {
        const QRect placed(from.frameGeometry().topLeft() + offset, window.frameGeometry().size());
        if (available.contains(placed)) {
            window.move(placed.topLeft());
            return;
        }
    }
}

// A loan as its windows are told apart: its amount, rate, payments and period, whatever its date.
using LoanKey = std::tuple<qint64, qint32, int, PaymentCount, int>;

LoanKey keyOf(const Loan &loan)
{
    return {loan.amount.count, loan.annualRate.significand, loan.annualRate.exponent, loan.payments, int(loan.period)};
}

// What was entered in each loan's window when it was last closed, while the program runs: a loan's
// schedule opened again comes back as it was left, so that Escape or a closed window loses nothing.
OffersOpener &offersOpener()
{
    static OffersOpener opener;
    return opener;
}

std::map<LoanKey, EnteredInputs> &enteredInClosedWindows()
{
    static std::map<LoanKey, EnteredInputs> entered;
    return entered;
}

ScheduleWindow *showScheduleWindow(const LoanSchedule &schedule, const QLocale &locale, QWidget &owner,
                                   const QWidget *from, const EnteredInputs *carried)
{
    const LoanKey key = keyOf(schedule.loan());
    // The loan's own inputs as last left, before any carried from the window it was opened from.
    const auto kept = enteredInClosedWindows().find(key);
    std::optional<EnteredInputs> inputs;
    if (kept != enteredInClosedWindows().end()) {
        inputs = kept->second;
    } else if (carried) {
        // The fields as typed there; the schedule those give over this term is worked out here.
        inputs = *carried;
        inputs->shown = ExtraPayments();
    }
    // Opened at the rate changes entered, rather than worked out at the fixed rate first.
    auto *scheduleWindow =
        new ScheduleWindow(inputs ? withTypedRateChanges(schedule, inputs->rates, locale) : schedule, locale, &owner);
    QObject::connect(scheduleWindow, &ScheduleWindow::otherTermOpened, &owner,
                     [locale, &owner, scheduleWindow](const LoanSchedule &other, const EnteredInputs &typed) {
                         showScheduleWindow(other, locale, owner, scheduleWindow, &typed);
                     });
    QObject::connect(scheduleWindow, &ScheduleWindow::compareOffersRequested, &owner,
                     [locale, &owner, scheduleWindow](const Loan &loan) {
                         if (offersOpener())
                             offersOpener()(loan, locale, owner);
                         else
                             showProblem(scheduleWindow,
                                         QCoreApplication::translate("ScheduleWindow",
                                                                     "Offers cannot be compared in this program."));
                     });
    QObject::connect(scheduleWindow, &ScheduleWindow::closing, &owner,
                     [key](const EnteredInputs &entered) { enteredInClosedWindows()[key] = entered; });
    if (inputs)
        scheduleWindow->enterInputs(*inputs);
    if (from)
        cascadeFrom(*scheduleWindow, *from);
    scheduleWindow->show();
    scheduleWindow->raise();
    scheduleWindow->activateWindow();
    return scheduleWindow;
}

} // namespace

ScheduleWindow *openScheduleWindow(const LoanSchedule &schedule, const QLocale &locale, QWidget &owner)
{
    return showScheduleWindow(schedule, locale, owner, nullptr, nullptr);
}

void setOffersOpener(OffersOpener opener)
{
    offersOpener() = std::move(opener);
}

void forgetEnteredInputs()
{
    enteredInClosedWindows().clear();
}
