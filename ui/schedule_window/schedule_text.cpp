// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Widens the least and the most figures so far to take in one line's.
void takeIn(ScheduleFigures &least, ScheduleFigures &most, const ScheduleFigures &line)
{
    least.payment = std::min(least.payment, line.payment);
    least.interest = std::min(least.interest, line.interest);
    least.principal = std::min(least.principal, line.principal);
    least.balance = std::min(least.balance, line.balance);
    least.extra = std::min(least.extra, line.extra);
    most.payment = std::max(most.payment, line.payment);
    most.interest = std::max(most.interest, line.interest);
    most.principal = std::max(most.principal, line.principal);
    most.balance = std::max(most.balance, line.balance);
    most.extra = std::max(most.extra, line.extra);
}

} // namespace

ScheduleText::ScheduleText(LoanSchedule schedule, const QLocale &locale, std::optional<MonthlyCosts> costs)
    : m_schedule(std::move(schedule))
    , m_costs(std::move(costs))
    , m_costColumns(m_costs ? usedCostColumns(*m_costs) : std::vector<CostColumn>())
    , m_showsRate(showsRateColumn(m_schedule))
    , m_locale(locale)
    , m_wording(locale)
{
    // Every figure of a schedule goes the loan's way, so no month's payment, extra, interest or
    // principal is further from 0 than its year's sum, and the balance only shrinks toward 0 from
    // the first month's: the years, the totals and the first and last months hold the widest
    // texts, found without a walk over every month of a long loan.
    const std::vector<ScheduleFigures> &months = m_schedule.months();
    if (!months.empty()) {
        takeIn(m_least, m_most, months.front());
        takeIn(m_least, m_most, months.back());
    }
    for (const ScheduleFigures &year : m_schedule.years())
        takeIn(m_least, m_most, year);
    takeIn(m_least, m_most, m_schedule.totals());
    if (m_costs)
        m_costTotals = m_costs->totals(m_schedule.totals());
}

const CostColumn *ScheduleText::costColumn(int column) const
{
    return column >= firstCostColumn() ? &m_costColumns[std::size_t(column - firstCostColumn())] : nullptr;
}

QString ScheduleText::rateText(DecimalRate rate) const
{
    return m_wording.exactRateText(rate) + u'%';
}

QString ScheduleText::title(int column) const
{
    if (isRateColumn(column))
        return QCoreApplication::translate("ScheduleColumns", rateColumnTitle);
    const CostColumn *cost = costColumn(column);
    return QCoreApplication::translate("ScheduleColumns",
                                       cost ? cost->title : scheduleColumns[std::size_t(column)].title);
}

QStringList ScheduleText::titles() const
{
    QStringList titles;
    for (int column = 0; column < columnCount(); ++column)
        titles << title(column);
    return titles;
}

QString ScheduleText::cell(qsizetype index, int column) const
{
    const LoanSchedule::Line line = m_schedule.line(index);
    const std::optional<CostFigures> costs =
        costColumn(column) ? std::optional(m_costs->line(line)) : std::optional<CostFigures>();
    return cellOf(line, costs, column);
}

QString ScheduleText::cellOf(const LoanSchedule::Line &line, const std::optional<CostFigures> &costs, int column) const
{
    if (isRateColumn(column))
        return line.kind == LoanSchedule::LineKind::Month ? rateText(m_schedule.stepOf(line.number).rate) : QString();
    if (const CostColumn *cost = costColumn(column))
        return m_wording.moneyText((*costs).*(cost->figure));
    if (const auto figure = scheduleColumns[std::size_t(column)].figure)
        return m_wording.moneyText(line.figures.*figure);
    if (column == scheduleDateColumn)
        return line.date.isValid() ? m_wording.dateText(line.date) : QString();
    switch (line.kind) {
    case LoanSchedule::LineKind::Month:
        return m_locale.toString(line.number);
    case LoanSchedule::LineKind::YearSubtotal:
        return yearText(line.number);
    case LoanSchedule::LineKind::Total:
        break;
    }
    return QCoreApplication::translate("ScheduleModel", "Total");
}

QString ScheduleText::yearText(qsizetype year) const
{
    // A calendar year is its own label; the loan's own years are counted.
    return m_schedule.isDated() ? m_wording.yearText(int(year))
                                : QCoreApplication::translate("ScheduleModel", "Year %1").arg(m_locale.toString(year));
}

QStringList ScheduleText::cells(qsizetype index) const
{
    // The line and its costs found once for the whole row, as Copy and the printed report word
    // every line.
    const LoanSchedule::Line line = m_schedule.line(index);
    const std::optional<CostFigures> costs =
        m_costs ? std::optional(m_costs->line(line)) : std::optional<CostFigures>();
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column)
        cells << cellOf(line, costs, column);
    return cells;
}

bool ScheduleText::isSum(qsizetype line) const
{
    return m_schedule.line(line).kind != LoanSchedule::LineKind::Month;
}

QString ScheduleText::widestCell(int column) const
{
    if (isRateColumn(column)) {
        // The steps hold every rate, and are few.
        QString widest;
        for (const RateStep &step : m_schedule.rateSteps()) {
            if (QString text = rateText(step.rate); text.size() > widest.size())
                widest = std::move(text);
        }
        return widest;
    }
    if (const CostColumn *cost = costColumn(column))
        return m_wording.moneyText(m_costTotals.*(cost->figure));
    const auto longer = [](const QString &a, const QString &b) { return a.size() < b.size(); };
    const auto figure = scheduleColumns[std::size_t(column)].figure;
    const auto lastYear = qsizetype(m_schedule.years().size()) - 1;
    if (column == scheduleDateColumn) {
        // Two-digit days and months in the last year are as wide as its dates get.
        return m_schedule.isDated()
            ? std::max(m_wording.dateText(m_schedule.dateOf(1)),
                       m_wording.dateText(QDate(m_schedule.yearNumber(lastYear), 12, 28)), longer)
            : QString();
    }
    if (!figure) {
        return std::max({yearText(m_schedule.yearNumber(lastYear)),
                         QCoreApplication::translate("ScheduleModel", "Total"),
                         m_locale.toString(qsizetype(m_schedule.months().size()))},
                        longer);
    }
    // The most negative and the most positive figure of the column are the widest texts.
    const QString negative = m_wording.moneyText(m_least.*figure);
    const QString positive = m_wording.moneyText(m_most.*figure);
    return negative.size() > positive.size() ? negative : positive;
}
