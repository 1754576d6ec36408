// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Paints a cell that holds one line of text, as the style paints it, with the text laid out once.
// The style's own painting lays a cell's text out four times over (to size it, to place it, to
// shorten it and to draw it), which is most of what a table of figures costs to show: hundreds
// of cells at each opening and each new schedule. A cell this does not know how to paint the
// style's way (an icon, a check box, wrapped or several lines, text too long for its cell, a style
// sheet) is left to the style.
class OneLineTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
