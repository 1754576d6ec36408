// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// The program reads numbers in two deliberately different ways.

// Rates, the rate step and the years: the number at the start of the text, after leading blanks.
// An optional sign, digits with at most one period as the decimal point (whatever the regional
// settings say) and an optional exponent ("1e3"); whatever follows is ignored, so "5%" reads as 5
// and "5,5" as 5. A text that does not start with a number reads as 0. A number too large for a
// double reads as an infinity of its sign.
double readLeadingNumber(QStringView text);

// The loan amount and the extra payments: the whole text must be a number in the regional format
// of `locale` (its decimal and grouping separators, a sign, an exponent), or money as the program
// writes it in that format: the region's currency symbol before or after the number, with or
// without a space (U+0020, U+00A0 or U+202F) between them, and a negative amount in the region's
// form ("($1,000.00)" in US English, "-1.000,00 €" in German, a minus before or after the
// symbol). The invisible direction marks of right-to-left regions are ignored, and where a region
// groups digits with a space, any of those three spaces groups them. Gives nothing for anything
// else, including an empty text, a symbol alone or twice, another region's symbol, a minus inside
// brackets, and the words "inf" and "nan", which are not amounts. A number too large for a double
// gives an infinity of its sign, so that it can be told apart from a typo. Every text QLocale
// reads as a number reads as just that number.
std::optional<double> readAmount(const QString &text, const QLocale &locale);

// An amount read as readAmount() reads it, in exact cents: the decimal typed, rounded to the cent
// with halves to the even cent, never through a binary fraction (centsOfDecimal()). Nothing for a
// text that is not an amount, or an amount whose cents do not fit a qint64.
std::optional<Cents> readAmountCents(const QString &text, const QLocale &locale);
