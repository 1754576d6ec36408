// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_line_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What the style's own painting does and this one does not.
bool onlyText(const QStyleOptionViewItem &option, const QStyle *style)
{
    constexpr auto others =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    return !(option.features & others) && !(option.state & QStyle::State_Editing)
        && !style->inherits("QStyleSheetStyle");
}

QPalette::ColorGroup colourGroup(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// The text's one line, laid out as the painting lays it out; `width` is what the line may take.
void layOutLine(QTextLayout &layout, Qt::LayoutDirection direction, Qt::Alignment alignment, int width)
{
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(direction);
    textOption.setAlignment(QStyle::visualAlignment(direction, alignment));
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

} // namespace

int OneLineTextDelegate::textMargin(const QStyle *style, const QWidget *widget) const
{
    return m_textMargin >= 0 ? m_textMargin : style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

int OneLineTextDelegate::cellWidth(const QString &text, const QFont &font) const
{
    QTextLayout layout(text, font);
    layOutLine(layout, Qt::LeftToRight, Qt::AlignLeft, std::numeric_limits<int>::max());
    const QTextLine line = layout.lineAt(0);
    // The painting draws the line whole where its natural width fits between the margins.
    return int(std::ceil(line.isValid() ? line.naturalTextWidth() : 0)) + 2 * std::max(0, m_textMargin);
}

QSize OneLineTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_textMargin < 0)
        return size;
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    // A cell the style paints keeps the style's size.
    if (onlyText(item, style) && !item.text.contains(QChar::LineSeparator))
        size.setWidth(cellWidth(item.text, item.font));
    return size;
}

void OneLineTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    if (!onlyText(item, style)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The text keeps its margin on either side (the style's, unless one was chosen), and is placed
    // in the line as the style places it: aligned within the line's width, and the line aligned
    // within the cell's height.
    const int margin = textMargin(style, widget);
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    QTextLayout layout(item.text, item.font);
    layOutLine(layout, item.direction, item.displayAlignment, textRect.width());
    const QTextLine line = layout.lineAt(0);
    const bool whole = !line.isValid()
        || (line.textStart() + line.textLength() == item.text.size() && line.naturalTextWidth() <= textRect.width());
    if (!whole) {
        // Shortened with an ellipsis, or on several lines: the style knows how.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    painter->save();
    painter->setClipRect(item.rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
    if (line.isValid()) {
        const QPalette::ColorGroup group = colourGroup(item);
        painter->setPen(item.palette.color(
            group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect lineRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                                   layout.boundingRect().size().toSize(), textRect);
        layout.draw(painter, QPointF(textRect.x(), lineRect.top()));
    }
    if (item.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor =
            item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
