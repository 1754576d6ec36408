// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Loan;
class OffersWindow;
class QLocale;
class QWidget;

// Shows the offers seeded from `seed` in a new window belonging to `owner` and closing with it.
// An offer's schedule opens in a schedule window of the same owner.
OffersWindow *openOffersWindow(const Loan &seed, const QLocale &locale, QWidget &owner);

// Lets every schedule window opened from now on open the offers of its loan (Compare Offers…).
void compareOffersFromScheduleWindows();
