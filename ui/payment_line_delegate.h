#pragma once

#include <QStyledItemDelegate>

// Draws the result lines. The list gives every line the size of one sample line, so that a
// million lines never have to be measured; this delegate makes that size wide enough for the
// widest line, so that no payment is cut short.
class PaymentLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
