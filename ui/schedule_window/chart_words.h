// SPDX-License-Identifier: GPL-3.0-or-later
// A schedule chart's words: what a bar stands for, the money its axes count in, and what it shows
// for a screen reader. They follow from the schedule and the region, not from the chart's items,
// and are translated as the chart's own words.
#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// What a bar stands for, in the titles, the legend and the chart's description: a year, a decade
// or a century (the longest loan, 2730 years, has 28 centuries, within the bars a chart shows).
// Each is a text still to translate in the chart's context.
struct BarWords
{
    const char *paidTitle;
    const char *yearTitle;
    const char *balanceName;
    // Of the years in all (%n, in the form for their count), the amount lent and nothing owed.
    const char *description;
};

const BarWords &barWordsFor(int yearsPerBar);

// Labels of five digits and more crowd a small chart, whose axes get a fifth of its width each:
// larger money is counted in thousands, millions, … of the currency, and the axis's title says so.
struct MoneyScale
{
    double divisor = 1;
    QString title;
};

// The scale of an axis reaching `reach` in the currency, and its title: what it counts, in what.
MoneyScale moneyScale(double reach, const QString &counted, const QString &currency);

// What the chart shows, in words, for a screen reader; `yearsWithoutExtras` is 0 where it shows
// no balance without extras.
QString chartDescription(int yearsPerBar, qsizetype yearCount, const QString &amount, const QString &nothing,
                         qsizetype yearsWithoutExtras, const QLocale &locale);
