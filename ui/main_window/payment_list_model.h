// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payment_table.h"

#include <QAbstractListModel>

#include <optional>

// The result list's rows: one per line of the current table. The table keeps no text, so a line
// is worded only when the view asks for it, which is what keeps a million-line table instant.
class PaymentListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PaymentListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The table being shown, or null while the list is empty.
    const PaymentTable *table() const { return m_table ? &*m_table : nullptr; }

    void setTable(PaymentTable table);
    void clear();

private:
    std::optional<PaymentTable> m_table;
};
