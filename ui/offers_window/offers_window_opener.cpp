// SPDX-License-Identifier: GPL-3.0-or-later
#include "offers_window_opener.h"

#include "loan_schedule.h"
#include "offers_window.h"
#include "schedule_window_opener.h"

OffersWindow *openOffersWindow(const Loan &seed, const QLocale &locale, QWidget &owner)
{
    auto *window = new OffersWindow(seed, locale, &owner);
    QObject::connect(window, &OffersWindow::scheduleRequested, &owner,
                     [locale, &owner](const LoanSchedule &schedule) { openScheduleWindow(schedule, locale, owner); });
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void compareOffersFromScheduleWindows()
{
    setOffersOpener(
        [](const Loan &seed, const QLocale &locale, QWidget &owner) { openOffersWindow(seed, locale, owner); });
}
