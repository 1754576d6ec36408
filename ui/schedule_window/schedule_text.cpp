#include "schedule_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The translation context of the lines' own words.
struct ScheduleModel
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleModel)
};

} // namespace

ScheduleText::ScheduleText(LoanSchedule schedule, const QLocale &locale)
    : m_schedule(std::move(schedule))
    , m_locale(locale)
    , m_wording(locale)
{
}

QString ScheduleText::title(int column)
{
    return QCoreApplication::translate("ScheduleColumns", scheduleColumns[std::size_t(column)].title);
}

QString ScheduleText::cell(qsizetype index, int column) const
{
    const LoanSchedule::Line line = m_schedule.line(index);
    if (const auto figure = scheduleColumns[std::size_t(column)].figure)
        return m_wording.moneyText(line.figures.*figure);
    switch (line.kind) {
    case LoanSchedule::LineKind::Month:
        return m_locale.toString(line.number);
    case LoanSchedule::LineKind::YearSubtotal:
        return ScheduleModel::tr("Year %1").arg(m_locale.toString(line.number));
    case LoanSchedule::LineKind::Total:
        break;
    }
    return ScheduleModel::tr("Total");
}

QStringList ScheduleText::cells(qsizetype line) const
{
    QStringList cells;
    for (int column = 0; column < scheduleColumnCount; ++column)
        cells << cell(line, column);
    return cells;
}

bool ScheduleText::isSum(qsizetype line) const
{
    return m_schedule.line(line).kind != LoanSchedule::LineKind::Month;
}

QString ScheduleText::widestCell(int column) const
{
    const auto figure = scheduleColumns[std::size_t(column)].figure;
    if (!figure) {
        const qsizetype years = qsizetype(m_schedule.years().size());
        return std::max({ScheduleModel::tr("Year %1").arg(m_locale.toString(years)), ScheduleModel::tr("Total"),
                         m_locale.toString(qsizetype(m_schedule.months().size()))},
                        [](const QString &a, const QString &b) { return a.size() < b.size(); });
    }
    // The most negative and the most positive figure of the column are the widest texts.
    const QString negative = m_wording.moneyText(m_schedule.leastFigures().*figure);
    const QString positive = m_wording.moneyText(m_schedule.mostFigures().*figure);
    return negative.size() > positive.size() ? negative : positive;
}
