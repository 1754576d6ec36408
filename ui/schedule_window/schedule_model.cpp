// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_model.h"

#include "contrast.h"

#include <QBrush>
#include <QFont>
#include <QPalette>

ScheduleModel::ScheduleModel(LoanSchedule schedule, const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , m_locale(locale)
    , m_text(std::move(schedule), locale)
{
}

void ScheduleModel::setSchedule(LoanSchedule schedule, std::optional<MonthlyCosts> costs)
{
    beginResetModel();
    m_text = ScheduleText(std::move(schedule), m_locale, std::move(costs));
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    // At most a payment a week until the year 9999 (some 415,000), their years and the totals.
    return parent.isValid() ? 0 : int(m_text.lineCount());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_text.columnCount();
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_text.cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
    case Qt::FontRole:
        if (m_text.isSum(index.row())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        if (m_text.isSum(index.row())) {
            // The sums stand on the alternate colour where their text reads on it. Some dark
            // palettes keep a pale one, and there the sums stand out by their bold alone.
            const QPalette palette;
            if (contrastRatio(palette.color(QPalette::AlternateBase), palette.color(QPalette::Text))
                >= readableContrast)
                return palette.brush(QPalette::AlternateBase);
        }
        return {};
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= m_text.columnCount())
        return {};
    return m_text.title(section);
}
