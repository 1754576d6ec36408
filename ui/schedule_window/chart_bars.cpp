// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_bars.h"

#include "loan_schedule.h"

#include <algorithm>

namespace {

// At most this many bars: years are added up by decade, by century and so on until they fit.
constexpr qsizetype mostBars = 100;

} // namespace

int yearsPerBarFor(qsizetype yearCount)
{
    int perBar = 1;
    while ((yearCount + perBar - 1) / perBar > mostBars)
        perBar *= 10;
    return perBar;
}

PaidByBar paidByBar(const LoanSchedule &schedule, int yearsPerBar)
{
    const std::vector<ScheduleFigures> &years = schedule.years();
    const qsizetype bars = (qsizetype(years.size()) + yearsPerBar - 1) / yearsPerBar;
    PaidByBar paid;
    paid.interest.reserve(bars);
    paid.principal.reserve(bars);
    for (std::size_t first = 0; first < years.size(); first += std::size_t(yearsPerBar)) {
        const std::size_t end = std::min(years.size(), first + std::size_t(yearsPerBar));
        double interest = 0;
        double principal = 0;
        for (std::size_t year = first; year < end; ++year) {
            interest += double(years[year].interest.count);
            principal += double(years[year].principal.count);
        }
        paid.interest.append(interest);
        paid.principal.append(principal);
        // Stacked bars put the positive values above zero and the negative ones below.
        paid.least = std::min(paid.least, std::min(interest, 0.0) + std::min(principal, 0.0));
        paid.most = std::max(paid.most, std::max(interest, 0.0) + std::max(principal, 0.0));
    }
    return paid;
}

QList<QPointF> balancePoints(const LoanSchedule &schedule, int yearsPerBar)
{
    const std::vector<ScheduleFigures> &years = schedule.years();
    QList<QPointF> points;
    points.reserve(qsizetype(years.size()) / yearsPerBar + 2);
    points.append({-0.5, double(schedule.amount().count)});
    for (std::size_t end = std::size_t(yearsPerBar); end < years.size() + std::size_t(yearsPerBar);
         end += std::size_t(yearsPerBar)) {
        const std::size_t last = std::min(end, years.size());
        points.append({double(last) / yearsPerBar - 0.5, double(years[last - 1].balance.count)});
    }
    return points;
}

QList<QPointF> rateChangePoints(const LoanSchedule &schedule, int yearsPerBar)
{
    QList<QPointF> points;
    const std::vector<RateStep> &steps = schedule.rateSteps();
    for (std::size_t index = 1; index < steps.size(); ++index) {
        // A step of the payment alone, at the same rate, is no change of rate.
        if (sameRate(steps[index].rate, steps[index - 1].rate))
            continue;
        const qsizetype number = steps[index].fromPayment;
        // Its month within its year: a calendar year's, or of an undated loan (paid monthly, as one
        // whose rate changes is), its own year of twelve payments from the first.
        const qsizetype withinYear = schedule.isDated() ? schedule.dateOf(number).month() - 1 : (number - 1) % 12;
        const double year = double(schedule.yearIndexOf(number)) + double(withinYear) / 12;
        const Cents owed = number == 1 ? schedule.amount() : schedule.months()[std::size_t(number - 2)].balance;
        points.append({year / yearsPerBar - 0.5, double(owed.count)});
    }
    return points;
}

void reachOf(const QList<QPointF> &points, double &least, double &most)
{
    for (const QPointF &point : points) {
        least = std::min(least, point.y());
        most = std::max(most, point.y());
    }
}

std::vector<BarFigures> barFiguresOf(const LoanSchedule &schedule, const LoanSchedule *withoutExtras,
                                     qsizetype yearCount, int yearsPerBar)
{
    const std::vector<ScheduleFigures> &years = schedule.years();
    const auto balanceAt = [](const std::vector<ScheduleFigures> &of, std::size_t end) {
        return of.empty() ? Cents() : of[std::min(end, of.size()) - 1].balance;
    };
    std::vector<BarFigures> bars;
    for (std::size_t first = 0; first < std::size_t(yearCount); first += std::size_t(yearsPerBar)) {
        const std::size_t end = std::min(std::size_t(yearCount), first + std::size_t(yearsPerBar));
        BarFigures bar;
        for (std::size_t year = first; year < std::min(end, years.size()); ++year) {
            bar.interest.count += years[year].interest.count;
            bar.principal.count += years[year].principal.count;
        }
        bar.balance = balanceAt(years, end);
        if (withoutExtras)
            bar.balanceWithoutExtras = balanceAt(withoutExtras->years(), end);
        bars.push_back(bar);
    }
    return bars;
}

QList<qreal> scaled(QList<qreal> values, double divisor)
{
    for (qreal &value : values)
        value /= divisor;
    return values;
}

QList<QPointF> scaled(QList<QPointF> points, double divisor)
{
    for (QPointF &point : points)
        point.setY(point.y() / divisor);
    return points;
}
