#include "schedule_model.h"

#include <QBrush>
#include <QFont>
#include <QPalette>

#include <algorithm>

namespace {

Cents figure(const ScheduleFigures &figures, int column)
{
    switch (column) {
    case ScheduleModel::PaymentColumn:
        return figures.payment;
    case ScheduleModel::ExtraColumn:
        return figures.extra;
    case ScheduleModel::InterestColumn:
        return figures.interest;
    case ScheduleModel::PrincipalColumn:
        return figures.principal;
    default:
        return figures.balance;
    }
}

} // namespace

ScheduleModel::ScheduleModel(LoanSchedule schedule, const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , m_schedule(std::move(schedule))
    , m_locale(locale)
    , m_wording(locale)
{
}

void ScheduleModel::setSchedule(LoanSchedule schedule)
{
    beginResetModel();
    m_schedule = std::move(schedule);
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    // At most 32,760 months, their years and the totals.
    return parent.isValid() ? 0 : int(m_schedule.lineCount());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ScheduleModel::cellText(int row, int column) const
{
    const LoanSchedule::Line line = m_schedule.line(row);
    if (column != NumberColumn)
        return m_wording.moneyText(figure(line.figures, column));
    switch (line.kind) {
    case LoanSchedule::LineKind::Month:
        return m_locale.toString(line.number);
    case LoanSchedule::LineKind::YearSubtotal:
        return tr("Year %1").arg(m_locale.toString(line.number));
    case LoanSchedule::LineKind::Total:
        break;
    }
    return tr("Total");
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
    case Qt::FontRole:
        if (m_schedule.line(index.row()).kind != LoanSchedule::LineKind::Month) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        if (m_schedule.line(index.row()).kind != LoanSchedule::LineKind::Month)
            return QPalette().brush(QPalette::AlternateBase);
        return {};
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        return tr("No.");
    case PaymentColumn:
        return tr("Payment");
    case ExtraColumn:
        return tr("Extra");
    case InterestColumn:
        return tr("Interest");
    case PrincipalColumn:
        return tr("Principal");
    case BalanceColumn:
        return tr("Balance");
    default:
        return {};
    }
}

QString ScheduleModel::widestText(int column) const
{
    if (column == NumberColumn) {
        const qsizetype years = qsizetype(m_schedule.years().size());
        return std::max({tr("Year %1").arg(m_locale.toString(years)), tr("Total"),
                         m_locale.toString(qsizetype(m_schedule.months().size()))},
                        [](const QString &a, const QString &b) { return a.size() < b.size(); });
    }
    // The most negative and the most positive figure of the column are the widest texts.
    Cents least;
    Cents most;
    const auto take = [&](Cents value) {
        least = std::min(least, value);
        most = std::max(most, value);
    };
    for (const ScheduleFigures &month : m_schedule.months())
        take(figure(month, column));
    for (const ScheduleFigures &year : m_schedule.years())
        take(figure(year, column));
    take(figure(m_schedule.totals(), column));
    const QString negative = m_wording.moneyText(least);
    const QString positive = m_wording.moneyText(most);
    return negative.size() > positive.size() ? negative : positive;
}
