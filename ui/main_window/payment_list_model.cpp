// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_list_model.h"

PaymentListModel::PaymentListModel(QObject *parent)
    : LineListModel(parent)
{
}

void PaymentListModel::setTable(PaymentTable table)
{
    setLines(std::make_shared<const PaymentTable>(std::move(table)));
}
