// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_lines_view.h"

#include "focus_frame.h"
#include "one_line_text_delegate.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The payment grows with the rate, and the last lines carry the rate's longest whole part and
// every kind of decimal ending the step makes, so the widest line is among the last ones; an
// amount a budget repays shrinks as the rate grows, so its widest lines can be the first ones.
constexpr int linesMeasured = 128;
constexpr int linesMeasuredExactly = 4;

// The width of a text as the sum of its characters' advances, each looked up once.
class AdvanceSum
{
public:
    explicit AdvanceSum(const QFont &font)
        : m_metrics(font)
    {
    }

    qreal operator()(const QString &text)
    {
        qreal sum = 0;
        for (const QChar character : text) {
            auto found = m_advances.constFind(character.unicode());
            if (found == m_advances.cend())
                found = m_advances.insert(character.unicode(), m_metrics.horizontalAdvance(character));
            sum += *found;
        }
        return sum;
    }

private:
    QFontMetricsF m_metrics;
    QHash<char16_t, qreal> m_advances;
};

// Pixel positions of rows far from the screen are held to this bound, which leaves room to add a
// row's height or a viewport's size without leaving an int. Up to it they are exact: sixteen
// million rows of up to 32 pixels.
constexpr qint64 farthestY = std::numeric_limits<int>::max() / 4;

int heldY(qint64 y)
{
    return int(std::clamp(y, -farthestY, farthestY));
}

// Division that rounds towards minus infinity, so that y -1 is in the row above the first.
qint64 floorDivide(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

} // namespace

PaymentLinesView::PaymentLinesView(QWidget *parent)
    : QListView(parent)
    , m_lineDelegate(new OneLineTextDelegate(this))
{
    // The text stands a pixel clear of the focus frame on either side.
    m_lineDelegate->setTextMargin(focusMarkWidth + 1);
    setItemDelegate(m_lineDelegate);
    // Every row has the size of the widest line, as the property says.
    setUniformItemSizes(true);
    // The vertical bar counts rows; the horizontal one pixels, to reach the end of a long line.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    addFocusFrame(this);
}

int PaymentLinesView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int PaymentLinesView::firstRowShown() const
{
    return std::clamp(verticalScrollBar()->value(), 0, std::max(0, rowCount() - 1));
}

int PaymentLinesView::wholeRowsShown() const
{
    return std::max(1, viewport()->height() / m_rowSize.height());
}

qint64 PaymentLinesView::rowAtY(int y) const
{
    return firstRowShown() + floorDivide(y, m_rowSize.height());
}

int PaymentLinesView::topOfRow(qint64 row) const
{
    return heldY((row - firstRowShown()) * m_rowSize.height());
}

int PaymentLinesView::rowWidth() const
{
    return std::max(viewport()->width(), m_rowSize.width());
}

void PaymentLinesView::measureRows()
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Shaping a line to measure it exactly costs many times more than wording it. So the lines are
    // compared by the sum of their characters' advances, which differs from the shaped width only
    // by kerning, and only the few widest by that sum are measured exactly.
    const int rows = rowCount();
    AdvanceSum advanceSum(option.font);
    std::vector<std::pair<qreal, int>> widths;
    const auto measure = [&](int row) {
        widths.emplace_back(advanceSum(model()->index(row, modelColumn(), rootIndex()).data().toString()), row);
    };
    // The first lines and the last ones, each once.
    for (int row = 0; row < std::min(rows, linesMeasured); ++row)
        measure(row);
    for (int row = std::max(linesMeasured, rows - linesMeasured); row < rows; ++row)
        measure(row);
    const auto widest = widths.begin() + std::min<qsizetype>(linesMeasuredExactly, qsizetype(widths.size()));
    std::partial_sort(widths.begin(), widest, widths.end(), std::greater<>());

    QSize size = QSize(1, fontMetrics().height());
    m_widestLines.clear();
    for (auto candidate = widths.begin(); candidate != widest; ++candidate) {
        const QModelIndex index = model()->index(candidate->second, modelColumn(), rootIndex());
        size = size.expandedTo(itemDelegateForIndex(index)->sizeHint(option, index));
        m_widestLines << index.data().toString();
    }
    m_rowSize = size.expandedTo({1, 1});
    m_rowsMeasured = true;
}

int PaymentLinesView::lineWidth(const QString &line, const QFont &font) const
{
    return m_lineDelegate->cellWidth(line, font);
}

QRect PaymentLinesView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()
        || index.column() != modelColumn())
        return {};
    return {-horizontalOffset(), topOfRow(index.row()), rowWidth(), m_rowSize.height()};
}

QModelIndex PaymentLinesView::indexAt(const QPoint &point) const
{
    const qint64 row = rowAtY(point.y());
    const int left = -horizontalOffset();
    if (row < 0 || row >= rowCount() || point.x() < left || point.x() >= left + rowWidth())
        return {};
    return model()->index(int(row), modelColumn(), rootIndex());
}

void PaymentLinesView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!visualRect(index).isValid())
        return;
    // After a new table the scroll bar's range is set on the next layout; a key pressed before
    // then must not scroll within the old range.
    executeDelayedItemsLayout();
    const int row = index.row();
    const int first = firstRowShown();
    const int whole = wholeRowsShown();
    int top = first;
    switch (hint) {
    case EnsureVisible:
        if (row < first)
            top = row;
        else if (row >= first + whole)
            top = row - whole + 1;
        break;
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - whole + 1;
        break;
    case PositionAtCenter:
        top = row - whole / 2;
        break;
    }
    verticalScrollBar()->setValue(top);
}

QModelIndex PaymentLinesView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    executeDelayedItemsLayout();
    const int rows = rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(0, modelColumn(), rootIndex());
    qint64 row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= wholeRowsShown();
        break;
    case MovePageDown:
        row += wholeRowsShown();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
    case MoveRight:
        // One column: the line stays where it is.
        break;
    }
    return model()->index(int(std::clamp<qint64>(row, 0, rows - 1)), modelColumn(), rootIndex());
}

int PaymentLinesView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int PaymentLinesView::verticalOffset() const
{
    // The item view adds this to the pressed point to keep a drag's start in place while scrolling.
    return heldY(qint64(firstRowShown()) * m_rowSize.height());
}

void PaymentLinesView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    // The rectangle runs from where a selection started to where it now ends, upwards or downwards.
    const QRect area = rect.normalized();
    const int rows = rowCount();
    const int left = -horizontalOffset();
    const qint64 top = std::max<qint64>(rowAtY(area.top()), 0);
    const qint64 bottom = std::min<qint64>(rowAtY(area.bottom()), rows - 1);
    if (top > bottom || area.right() < left || area.left() >= left + rowWidth()) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    const QItemSelection rowsInRect(model()->index(int(top), modelColumn(), rootIndex()),
                                    model()->index(int(bottom), modelColumn(), rootIndex()));
    selectionModel()->select(rowsInRect, command);
}

QRegion PaymentLinesView::visualRegionForSelection(const QItemSelection &selection) const
{
    // Only the rows on the screen: a selection of a million rows is one range, not a million rectangles.
    const qint64 first = firstRowShown();
    const qint64 last = first + wholeRowsShown();
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex() || range.left() > modelColumn() || range.right() < modelColumn())
            continue;
        const qint64 top = std::max<qint64>(range.top(), first);
        const qint64 bottom = std::min<qint64>(range.bottom(), last);
        if (top <= bottom)
            region += QRect(0, topOfRow(top), viewport()->width(), int(bottom - top + 1) * m_rowSize.height());
    }
    return region;
}

void PaymentLinesView::doItemsLayout()
{
    // Not QListView's layout, which places every row.
    if (!m_rowsMeasured)
        measureRows();
    QAbstractItemView::doItemsLayout();
}

void PaymentLinesView::reset()
{
    QListView::reset();
    m_hoverRow = -1;
    // The new rows' size and the scroll bars' ranges at once, so that keys and clicks that come
    // before the next paint land on the new rows, and the new table is painted once, not again
    // after a layout that would follow the first paint.
    measureRows();
    executeDelayedItemsLayout();
    // A new table is shown from its first line, wherever the last one was scrolled to.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // With the focus in the list, a new table is read from its first line.
    if (hasFocus())
        QMetaObject::invokeMethod(this, &PaymentLinesView::tellOfCurrentLine, Qt::QueuedConnection);
}

void PaymentLinesView::keyboardSearch(const QString &search)
{
    // Item views go to the next line that starts with the letters typed, asking the model for
    // every line until one does. Every line here starts with the same words, so a letter would
    // find nothing and word each of millions of lines while the window froze: letters do nothing.
    Q_UNUSED(search);
}

bool PaymentLinesView::event(QEvent *event)
{
    // Rows are measured once per table, and again when their font or style changes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_rowsMeasured = false;
    return QListView::event(event);
}

void PaymentLinesView::updateGeometries()
{
    const int rows = rowCount();
    const int whole = wholeRowsShown();
    QScrollBar *vertical = verticalScrollBar();
    vertical->setSingleStep(1);
    vertical->setPageStep(whole);
    vertical->setRange(0, std::max(0, rows - whole));
    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setSingleStep(m_rowSize.height());
    horizontal->setPageStep(viewport()->width());
    horizontal->setRange(0, rows > 0 ? std::max(0, m_rowSize.width() - viewport()->width()) : 0);
    // Not QListView's, which works from the layout of every row.
    QAbstractItemView::updateGeometries();
}

void PaymentLinesView::scrollContentsBy(int dx, int dy)
{
    // dy counts rows. Moving by more than a screenful redraws the whole viewport, so the pixels
    // are bounded by that and cannot leave an int.
    const qint64 bound = wholeRowsShown() + 2;
    QAbstractItemView::scrollContentsBy(dx, int(std::clamp<qint64>(dy, -bound, bound) * m_rowSize.height()));
}

void PaymentLinesView::paintEvent(QPaintEvent *event)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = state.testFlag(QStyle::State_Enabled);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel *selection = selectionModel();

    QPainter painter(viewport());
    const qint64 top = std::max<qint64>(rowAtY(event->rect().top()), 0);
    const qint64 bottom = std::min<qint64>(rowAtY(event->rect().bottom()), rows - 1);
    for (qint64 row = top; row <= bottom; ++row) {
        const QModelIndex index = model()->index(int(row), modelColumn(), rootIndex());
        option.rect = visualRect(index);
        option.state = state;
        option.state.setFlag(QStyle::State_Selected, selection && selection->isSelected(index));
        if (enabled) {
            const bool itemEnabled = model()->flags(index).testFlag(Qt::ItemIsEnabled);
            option.state.setFlag(QStyle::State_Enabled, itemEnabled);
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (!m_stale.isEmpty())
            option.palette.setColor(QPalette::Text, palette().color(QPalette::Disabled, QPalette::Text));
        option.state.setFlag(QStyle::State_HasFocus, focus && index == current);
        option.state.setFlag(QStyle::State_MouseOver, row == m_hoverRow);
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && row % 2 == 1);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool PaymentLinesView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hoverRow = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint()).row();
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hoverRow = -1;
        break;
    case QEvent::ToolTip: {
        // A line too wide for the list shows whole in a tooltip, without scrolling sideways.
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        QStringList tip;
        if (!m_stale.isEmpty())
            tip << m_stale;
        if (index.isValid() && itemDelegateForIndex(index)->sizeHint(option, index).width() > viewport()->width())
            tip << index.data().toString();
        if (!tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip.join(u'\n'), viewport(),
                               index.isValid() ? visualRect(index) : QRect());
        else
            QToolTip::hideText();
        return true;
    }
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void PaymentLinesView::setStale(const QString &why)
{
    if (why == m_stale)
        return;
    m_stale = why;
    setAccessibleDescription(why);
    viewport()->update();
}

void PaymentLinesView::notifyAccessibility(QAccessible::Event kind, const QModelIndex &index)
{
    if (!QAccessible::isActive() || !index.isValid())
        return;
    // A list's accessible children are its rows, in order.
    QAccessibleEvent event(this, kind);
    event.setChild(index.row());
    QAccessible::updateAccessibility(&event);
}

void PaymentLinesView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // A click makes the line under it current, and a screen reader hears it then.
    if (event->reason() == Qt::MouseFocusReason)
        return;
    makeFirstLineCurrent();
    // The window tells a screen reader of the list's own focus after this event, and the reader
    // goes by the last focus it heard of: the current line's comes once that has been told, or
    // else the list would be read as a whole and the first Down would read the second line.
    QMetaObject::invokeMethod(this, &PaymentLinesView::tellOfCurrentLine, Qt::QueuedConnection);
}

void PaymentLinesView::makeFirstLineCurrent()
{
    if (rowCount() > 0 && !currentIndex().isValid())
        selectionModel()->setCurrentIndex(model()->index(0, modelColumn(), rootIndex()), QItemSelectionModel::NoUpdate);
}

void PaymentLinesView::tellOfCurrentLine()
{
    if (!hasFocus())
        return;
    // A new table's first line, once the selection has let go of the old table's current line.
    makeFirstLineCurrent();
    notifyAccessibility(QAccessible::Focus, currentIndex());
}

void PaymentLinesView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // QListView's own would ask its layout of every row for the row's place.
    if (hasFocus())
        notifyAccessibility(QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void PaymentLinesView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // QListView's own lists every selected index, which after Select All is every row.
    if (!selected.isEmpty())
        notifyAccessibility(QAccessible::SelectionAdd, selected.first().topLeft());
    if (!deselected.isEmpty())
        notifyAccessibility(QAccessible::SelectionRemove, deselected.first().topLeft());
    QAbstractItemView::selectionChanged(selected, deselected);
}
