// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class LoanCalculatorWindow;
struct Loan;
class LoanSchedule;
class QLocale;
class QWidget;

// The program's schedule windows are a module of their own, which the program loads the first time
// a schedule is opened: they bring Qt Charts and Qt PrintSupport (with OpenGL), which the main
// window needs none of, and which would otherwise be loaded and bound at every start.

// The module's one entry, openScheduleWindow() of schedule_window_opener.h by a name that can be looked up.
using OpenScheduleWindowEntry = void(const LoanSchedule &schedule, const QLocale &locale, QWidget &owner);
inline constexpr char scheduleModuleEntry[] = "loanTarnwickOpenScheduleWindow";
// The module's other entry, openOffersWindow() of offers_window_opener.h.
using OpenOffersWindowEntry = void(const Loan &seed, const QLocale &locale, QWidget &owner);
inline constexpr char offersModuleEntry[] = "loanTarnwickOpenOffersWindow";

// Where the module is looked for, in turn: beside the program, as in the build tree, then where
// the package installs it, relative to the program.
QStringList scheduleModulePaths();

// Opens a schedule window for every schedule the main window hands on, as openSchedulesFrom()
// does, from the first of `modulePaths` that loads. Where none does, a schedule opened says why
// in a message box.
void openSchedulesFromModule(LoanCalculatorWindow &window, const QStringList &modulePaths = scheduleModulePaths());
