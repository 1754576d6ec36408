// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QListView>

class OneLineTextDelegate;

// The result list. Every line is one row of the same size, so the view works out which rows are on
// the screen from the scroll position alone: showing a table costs one screenful of lines, and the
// view keeps nothing per row, whether the table has ten lines or sixteen million. (QListView, even
// with uniform item sizes, lays out and stores a position for every row.)
//
// The vertical scroll bar counts rows, not pixels, its value being the first row shown: sixteen
// million rows of twenty pixels would not fit a scroll bar's int range in pixels. Rows are as wide
// as the widest line, so that a long line is scrolled to rather than cut short, and a line wider
// than the list shows whole in its tooltip.
//
// Focus is shown by a frame round the list, empty or not, and a screen reader hears the current
// line when the list takes the focus: the first line, which becomes current when there was none.
//
// A line's text keeps clear of the focus frame by margins of the list's own rather than the
// style's, so that how wide a line is painted can be told before it is: lineWidth().
class PaymentLinesView : public QListView
{
    Q_OBJECT

public:
    explicit PaymentLinesView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;
    void reset() override;
    void keyboardSearch(const QString &search) override;

    // Marks the lines as no longer matching what they answer, and says why (an empty text clears
    // the mark): they are drawn in the palette's disabled text colour, and the words are the list's
    // tooltip and its accessible description.
    void setStale(const QString &why);
    QString staleness() const { return m_stale; }

    // The width a line takes in a row in `font`, its margins included: wider than the viewport, it
    // is scrolled to sideways.
    int lineWidth(const QString &line, const QFont &font) const;
    // The lines the rows were last measured by: the widest of the table's first and last lines, at
    // most four whatever its length.
    QStringList widestLines() const { return m_widestLines; }

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    int rowCount() const;
    // The first row shown at the top: the vertical scroll bar's value.
    int firstRowShown() const;
    // Rows that fit whole in the viewport; at least one.
    int wholeRowsShown() const;
    // The row under a viewport's y, which may lie before the first row or after the last.
    qint64 rowAtY(int y) const;
    // The viewport's y of a row's top, held within the range of an int.
    int topOfRow(qint64 row) const;
    // Rows span the viewport, or the widest line where that is wider.
    int rowWidth() const;
    void measureRows();
    void notifyAccessibility(QAccessible::Event kind, const QModelIndex &index);
    void makeFirstLineCurrent();
    void tellOfCurrentLine();

    OneLineTextDelegate *m_lineDelegate;
    // The size every row is drawn at, and the lines it was measured by.
    QSize m_rowSize{1, 1};
    QStringList m_widestLines;
    bool m_rowsMeasured = false;
    int m_hoverRow = -1;
    QString m_stale;
};
