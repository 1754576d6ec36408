// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_windows.h"

#include "loan_calculator_window.h"
#include "schedule_window.h"

void openSchedulesFrom(LoanCalculatorWindow &window)
{
    QObject::connect(&window, &LoanCalculatorWindow::scheduleOpened, &window, [&window](const LoanSchedule &schedule) {
        auto *scheduleWindow = new ScheduleWindow(schedule, QLocale::system(), &window);
        scheduleWindow->show();
        scheduleWindow->raise();
        scheduleWindow->activateWindow();
    });
}
