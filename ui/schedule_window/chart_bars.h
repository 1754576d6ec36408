// SPDX-License-Identifier: GPL-3.0-or-later
// What each of a schedule chart's bars and points stands for: how many years a bar adds up, the
// sums its bars are drawn from, the balance line's points and the exact figures of each bar. Plain
// figures of a schedule, kept apart from the chart's items so that they can be checked on their own.
#pragma once

#include "money.h"

#include <QList>
#include <QPointF>
#include <QtGlobal>

#include <optional>
#include <vector>

class LoanSchedule;

// How many years each bar of a chart of `yearCount` years adds up: 1, or 10, 100, … where the
// years would make too many bars to see.
int yearsPerBarFor(qsizetype yearCount);

// The interest and the principal paid in each bar's years, in cents. Chart values are for the eye
// only, so doubles will do: exact up to 2^53 cents, and sums that cannot overflow.
struct PaidByBar
{
    QList<qreal> interest;
    QList<qreal> principal;
    // The lowest and the highest the stacked bars reach.
    double least = 0;
    double most = 0;
};

PaidByBar paidByBar(const LoanSchedule &schedule, int yearsPerBar);

// The balance at the end of each bar's years, in cents, starting from the amount lent half a bar
// before the first year. The years' axis counts bars: year n ends at n / yearsPerBar - 0.5.
QList<QPointF> balancePoints(const LoanSchedule &schedule, int yearsPerBar);

// Where the rate changes, on the balance line: at each payment whose rate is not the one before it,
// its place on the years' axis (its year, and its calendar month within it) and what is owed
// before it, in cents.
QList<QPointF> rateChangePoints(const LoanSchedule &schedule, int yearsPerBar);

// The reach of a line's values, to scale its axis by.
void reachOf(const QList<QPointF> &points, double &least, double &most);

// The figures of a bar's years, for its tooltip: exact, where the bars are drawn from doubles.
struct BarFigures
{
    Cents interest;
    Cents principal;
    Cents balance;
    // While the schedule has extras.
    std::optional<Cents> balanceWithoutExtras;
};

// The figures of each bar's years, exact. A bar's interest and principal are sums of a schedule's
// figures of one sign, which its totals hold, and so cannot overflow. Past the end of the
// schedule, where the loan without its extras runs longer, the schedule pays nothing more.
std::vector<BarFigures> barFiguresOf(const LoanSchedule &schedule, const LoanSchedule *withoutExtras,
                                     qsizetype yearCount, int yearsPerBar);

// The values, or the points' heights, divided by `divisor`: cents in the units an axis counts.
QList<qreal> scaled(QList<qreal> values, double divisor);
QList<QPointF> scaled(QList<QPointF> points, double divisor);
