// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "money.h"

#include <QDate>
#include <QLocale>
#include <QString>

// Words the result lines in one locale's regional formats, e.g. in US English
// "Interest rate is 5.5%, monthly payment is $191.01".
class RegionalWording
{
public:
    explicit RegionalWording(const QLocale &locale);

    QString line(float rate, CurrencyValue payment) const;

    // The rate rounded to two decimals (halves to even) from the float's exact value, without
    // trailing zeros or digit grouping: 5, 5.5, 1.25.
    QString rateText(float rate) const;

    // The rate as the shortest decimal that reads back as the float (DecimalRate), which a
    // schedule's interest is worked out at, in the locale's digits and decimal point, without
    // grouping: 3.125 where rateText() gives 3.12, 4.9999995 where it gives 5.
    QString exactRateText(float rate) const;
    QString exactRateText(DecimalRate rate) const;

    // Whole cents in the locale's currency format: symbol and its place, grouping, two decimals
    // and the locale's own negative form.
    QString moneyText(Cents cents) const;

    // Whole cents as a plain number in the locale's format: grouping, two decimals and the
    // locale's minus sign, without a currency symbol: 1,500.00.
    QString numberText(Cents cents) const;

    // A date in the locale's short format, its year always in full (a loan can end centuries on,
    // where "1/1/56" would not say which century): 1/31/2028, 31.01.2028.
    QString dateText(QDate date) const;
    // The format dateText() writes in, for a field that shows and reads dates.
    QString dateFormat() const { return m_dateFormat; }

    // The year of a calendar year's subtotal, in the locale's digits and without grouping: 2027.
    QString yearText(int year) const;

private:
    // |cents| with grouping and two decimals.
    QString magnitudeText(Cents cents) const;

    QLocale m_locale;
    QLocale m_ungroupedLocale;
    QString m_dateFormat;
    // The currency format split around the number, learned once from the locale itself.
    QString m_positivePrefix, m_positiveSuffix, m_negativePrefix, m_negativeSuffix;
};
