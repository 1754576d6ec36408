// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payment_request.h"

class QWidget;

// Fills the main window's five fields, found by their names, as a user types them; the tests, the
// benchmarks and the screenshot renderer share it.
void fillInputs(QWidget &window, const LoanInputs &inputs);
