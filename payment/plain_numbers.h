// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money.h"

#include <QString>

// Numbers for files that other programs read: '.' as the decimal point, no grouping, no currency
// symbol, whatever the user's regional settings.

// Whole cents with two decimals: 1234.56, -0.05.
QString plainCents(Cents cents);

// A float (a rate, or an amount as the table holds it) as the shortest decimal that reads back as
// the very same float, in plain notation: 5.5, 2.0000002, 123456792.
QString shortestDecimal(float value);
