// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_list_model.h"

#include <limits>

LineListModel::LineListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LineListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_lines)
        return 0;
    // Item views count rows in an int. A table has at most one line per positive float, which
    // fits, but the bound keeps the narrowing visible.
    return int(std::min<qsizetype>(m_lines->lineCount(), std::numeric_limits<int>::max()));
}

QVariant LineListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_lines->line(index.row());
}

void LineListModel::setLines(std::shared_ptr<const LineTable> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void LineListModel::clear()
{
    if (!m_lines)
        return;
    beginResetModel();
    m_lines.reset();
    endResetModel();
}
