// SPDX-License-Identifier: GPL-3.0-or-later
#include "open_schedules.h"

#include "loan_calculator_window.h"
#include "offers_window_opener.h"
#include "schedule_window_opener.h"

void openSchedulesFrom(LoanCalculatorWindow &window)
{
    QObject::connect(&window, &LoanCalculatorWindow::scheduleOpened, &window, [&window](const LoanSchedule &schedule) {
        openScheduleWindow(schedule, QLocale::system(), window);
    });
    compareOffersFromScheduleWindows();
    QObject::connect(&window, &LoanCalculatorWindow::offersOpened, &window,
                     [&window](const Loan &seed) { openOffersWindow(seed, QLocale::system(), window); });
}
