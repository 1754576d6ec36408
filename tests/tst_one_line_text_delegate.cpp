// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_line_text_delegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A table of the cells the program's tables hold: figures on the right, words on the left, a bold
// line on the alternate colour, a coloured figure, an empty cell, and the cells the style must
// still paint: a text too long for its column, two lines, a check box.
QStandardItemModel *cellsOf(QObject *parent)
{
    auto *model = new QStandardItemModel(0, 3, parent);
    const auto row = [model](std::initializer_list<QString> texts) {
        QList<QStandardItem *> items;
        for (const QString &text : texts) {
            auto *item = new QStandardItem(text);
            item->setTextAlignment(items.size() == 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        model->appendRow(items);
        return items;
    };
    row({u"1"_s, u"$1,498.88"_s, u"March 2027"_s});
    row({u"12/31/4756"_s, u"1.234.567,89 €"_s, u"٣١/١٢/٢٠٢٧"_s});
    const auto sum = row({u"2027"_s, u"$17,986.56"_s, u"30 (this loan)"_s});
    for (QStandardItem *item : sum) {
        QFont bold;
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(QPalette().brush(QPalette::AlternateBase));
    }
    row({u""_s, u"$0.00"_s, u"not used: paid off in month 267"_s})[1]->setForeground(Qt::darkRed);
    row({u"a figure far too long for its column"_s, u"two\nlines"_s, u"checked"_s})[2]->setCheckable(true);
    return model;
}

// One cell of `text`, `width` pixels wide, painted on white by `delegate` as a list paints it.
QImage cellPainted(const OneLineTextDelegate &delegate, const QString &text, const QFont &font, int width)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    QStyleOptionViewItem option;
    option.font = font;
    option.palette = QPalette(Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    option.state = QStyle::State_Enabled;
    const QSize hint = delegate.sizeHint(option, model.index(0, 0));
    option.rect = QRect(0, 0, width, hint.height());
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

QImage paintedWith(QTableView &view, QAbstractItemDelegate *delegate)
{
    view.setItemDelegate(delegate);
    return view.grab().toImage();
}

} // namespace

class OneLineTextDelegateTest : public QObject
{
    Q_OBJECT

private slots:
    void paintsAsTheStyle_data();
    void paintsAsTheStyle();
    void chosenMargin_data();
    void chosenMargin();
};

void OneLineTextDelegateTest::paintsAsTheStyle_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focused");

    QTest::newRow("left to right") << Qt::LeftToRight << 9 << true << false;
    QTest::newRow("right to left") << Qt::RightToLeft << 9 << true << false;
    QTest::newRow("12 pt") << Qt::LeftToRight << 12 << true << false;
    QTest::newRow("disabled") << Qt::LeftToRight << 9 << false << false;
    QTest::newRow("focused, a line selected") << Qt::LeftToRight << 9 << true << true;
}

// Pixel for pixel what the style paints, in every state a cell can be in.
void OneLineTextDelegateTest::paintsAsTheStyle()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, pointSize);
    QFETCH(bool, enabled);
    QFETCH(bool, focused);

    QTableView view;
    QFont font = view.font();
    font.setPointSize(pointSize);
    view.setFont(font);
    view.setLayoutDirection(direction);
    view.setModel(cellsOf(&view));
    view.setAlternatingRowColors(true);
    // As the program's tables: one line to a cell.
    view.setWordWrap(false);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.resizeColumnsToContents();
    view.setColumnWidth(0, view.columnWidth(0) / 2);
    view.resizeRowsToContents();
    view.setRowHeight(4, view.rowHeight(0));
    view.resize(view.horizontalHeader()->length() + 40, view.verticalHeader()->length() + 60);
    view.setEnabled(enabled);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (focused) {
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.setFocus();
        view.selectRow(1);
        view.setCurrentIndex(view.model()->index(2, 1));
    }

    const QImage style = paintedWith(view, new QStyledItemDelegate(&view));
    const QImage quick = paintedWith(view, new OneLineTextDelegate(&view));
    QCOMPARE(quick, style);
}

void OneLineTextDelegateTest::chosenMargin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("stretch");

    const QString german = u"Interest rate is 12,25%, monthly payment is 2.619,56\u00a0€"_s;
    const QString arabic = u"Interest rate is ١٢٫٢٥%, monthly payment is ٢٬٦١٩٫٥٦\u00a0ج.م.\u200f"_s;
    QTest::newRow("de") << german << 13 << int(QFont::Unstretched);
    QTest::newRow("de, narrowed") << german << 11 << int(QFont::Condensed);
    QTest::newRow("ar") << arabic << 13 << int(QFont::Unstretched);
    QTest::newRow("ar, narrowed") << arabic << 11 << int(QFont::Condensed);
}

// A line as wide as the delegate measures it is painted whole, within the margin chosen.
void OneLineTextDelegateTest::chosenMargin()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, stretch);
    QFont font;
    font.setPixelSize(pixelSize);
    font.setStretch(stretch);
    constexpr int margin = 2;
    OneLineTextDelegate delegate;
    delegate.setTextMargin(margin);

    const int width = delegate.cellWidth(text, font);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    QStyleOptionViewItem option;
    option.font = font;
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)).width(), width);

    // Not shortened: the cell paints what a wider one paints.
    const QImage fitting = cellPainted(delegate, text, font, width);
    const QImage wider = cellPainted(delegate, text, font, width + 40);
    QCOMPARE(fitting, wider.copy(fitting.rect()));
    // And nothing of the text within the margins, where a view may draw its focus mark.
    for (int y = 0; y < fitting.height(); ++y) {
        for (int x : {0, margin - 1, width - margin, width - 1})
            QVERIFY2(fitting.pixel(x, y) == QColor(Qt::white).rgb(), qPrintable(u"%1, %2"_s.arg(x).arg(y)));
    }
}

QTEST_MAIN(OneLineTextDelegateTest)
#include "tst_one_line_text_delegate.moc"
