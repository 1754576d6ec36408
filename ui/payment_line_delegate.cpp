#include "payment_line_delegate.h"

#include <algorithm>

namespace {

// The payment grows with the rate, and the last lines carry the rate's longest whole part and
// every kind of decimal ending the step makes, so the widest line is among the last ones.
constexpr int linesMeasured = 128;

} // namespace

QSize PaymentLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QAbstractItemModel *model = index.model();
    if (!model)
        return size;
    const int rows = model->rowCount(index.parent());
    for (int row = std::max(0, rows - linesMeasured); row < rows; ++row)
        size = size.expandedTo(QStyledItemDelegate::sizeHint(option, model->index(row, index.column(), index.parent())));
    return size;
}
