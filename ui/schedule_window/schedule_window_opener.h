// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

struct Loan;
class LoanSchedule;
class QLocale;
class QWidget;
class ScheduleWindow;

// Shows `schedule` in a new window in the regional formats of `locale`, belonging to `owner` and
// closing with it. Another term chosen in it opens the same way, in a window of the same owner, so
// that closing the window it was chosen in leaves it open; it opens a little down and to the right
// of the window it was chosen in, with the first payment and the extras entered there. A loan's
// window closed and opened again, while the program runs, comes back with what was entered in it.
ScheduleWindow *openScheduleWindow(const LoanSchedule &schedule, const QLocale &locale, QWidget &owner);

// Forgets what was entered in closed windows, as a new run of the program starts without it.
void forgetEnteredInputs();

// What opens the offers of a schedule window's loan (its Compare Offers…), for a window
// belonging to `owner`. Without one, a schedule window says that it cannot compare offers.
using OffersOpener = std::function<void(const Loan &seed, const QLocale &locale, QWidget &owner)>;
void setOffersOpener(OffersOpener opener);
