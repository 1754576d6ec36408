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

    // Leaves `pixels` on either side of the text, in the painting and in the size hint, in place of
    // the style's margin, which differs from style to style: for a view that must know before it
    // paints how wide its lines will be.
    void setTextMargin(int pixels) { m_textMargin = pixels; }
    // With a margin chosen: the width a cell needs for `text` in `font` on one line, margins
    // included, as the size hint gives it, and as wide as the painting needs to draw it whole.
    int cellWidth(const QString &text, const QFont &font) const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int textMargin(const QStyle *style, const QWidget *widget) const;

    // Negative for the style's margin.
    int m_textMargin = -1;
};
