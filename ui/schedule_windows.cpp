// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_windows.h"

#include "loan_calculator_window.h"
#include "schedule_window.h"

void openSchedulesFrom(LoanCalculatorWindow &window)
{
    QObject::connect(&window, &LoanCalculatorWindow::scheduleOpened, &window, [&window](const LoanSchedule &schedule) {
        openScheduleWindow(schedule, QLocale::system(), window);
    });
}

ScheduleWindow *openScheduleWindow(const LoanSchedule &schedule, const QLocale &locale, QWidget &owner)
{
    auto *scheduleWindow = new ScheduleWindow(schedule, locale, &owner);
    QObject::connect(scheduleWindow, &ScheduleWindow::otherTermOpened, &owner,
                     [locale, &owner](const LoanSchedule &other) { openScheduleWindow(other, locale, owner); });
    scheduleWindow->show();
    scheduleWindow->raise();
    scheduleWindow->activateWindow();
    return scheduleWindow;
}
