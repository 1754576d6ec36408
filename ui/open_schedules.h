// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LoanCalculatorWindow;

// Opens a schedule window for every schedule the main window hands on, and an offers window for
// every comparison it asks for. The windows belong to the main window and close with it.
void openSchedulesFrom(LoanCalculatorWindow &window);
