// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_list_model.h"
#include "payment_table.h"

// The main window's result list: one row per line of the current table of payments.
class PaymentListModel : public LineListModel
{
    Q_OBJECT

public:
    explicit PaymentListModel(QObject *parent = nullptr);

    // The table being shown, or null while the list is empty.
    const PaymentTable *table() const { return dynamic_cast<const PaymentTable *>(lines()); }
    std::shared_ptr<const PaymentTable> sharedTable() const
    {
        return std::dynamic_pointer_cast<const PaymentTable>(sharedLines());
    }

    void setTable(PaymentTable table);
};
