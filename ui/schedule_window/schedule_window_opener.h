// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LoanSchedule;
class QLocale;
class QWidget;
class ScheduleWindow;

// Shows `schedule` in a new window in the regional formats of `locale`, belonging to `owner` and
// closing with it. Another term chosen in it opens the same way, in a window of the same owner, so
// that closing the window it was chosen in leaves it open; it opens a little down and to the right
// of the window it was chosen in.
ScheduleWindow *openScheduleWindow(const LoanSchedule &schedule, const QLocale &locale, QWidget &owner);
