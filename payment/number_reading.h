#pragma once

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

// The loan amount: the whole text must be a number in the regional format of `locale` (its
// decimal and grouping separators, a sign, an exponent). Gives nothing for anything else,
// including an empty text and the words "inf" and "nan", which are not amounts. A number too
// large for a double gives an infinity of its sign, so that it can be told apart from a typo.
std::optional<double> readAmount(const QString &text, const QLocale &locale);
