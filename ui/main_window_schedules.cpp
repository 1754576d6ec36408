// SPDX-License-Identifier: GPL-3.0-or-later
// Apart from the schedule windows themselves (schedule_windows.cpp), which the program's schedule
// module holds without the main window.
#include "loan_calculator_window.h"
#include "schedule_windows.h"

void openSchedulesFrom(LoanCalculatorWindow &window)
{
    QObject::connect(&window, &LoanCalculatorWindow::scheduleOpened, &window, [&window](const LoanSchedule &schedule) {
        openScheduleWindow(schedule, QLocale::system(), window);
    });
}
