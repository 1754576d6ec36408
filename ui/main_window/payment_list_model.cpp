// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_list_model.h"

#include <limits>

PaymentListModel::PaymentListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PaymentListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_table)
        return 0;
    // Item views count rows in an int. A table has at most one line per positive float, which
    // fits, but the bound keeps the narrowing visible.
    return int(std::min<qsizetype>(m_table->lineCount(), std::numeric_limits<int>::max()));
}

QVariant PaymentListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_table->line(index.row());
}

void PaymentListModel::setTable(PaymentTable table)
{
    beginResetModel();
    m_table.emplace(std::move(table));
    endResetModel();
}

void PaymentListModel::clear()
{
    if (!m_table)
        return;
    beginResetModel();
    m_table.reset();
    endResetModel();
}
