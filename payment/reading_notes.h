// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payment_request.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The rates, the step and the years are read with a point for decimals whatever the region, and
// the reading stops where the number does: in a region that writes 6,5, a typed "6,5" reads as 6.
// That reading stays; these notes say it in words, one for each field whose text goes on past the
// number in the region's own way (its decimal mark or its grouping, then a digit): the text read
// and the figure taken: "First Interest Rate: "6,5" was read as 6: this field takes a point for
// decimals, as in 6.5."
QStringList readingNotes(const LoanInputs &inputs, const QLocale &locale);
