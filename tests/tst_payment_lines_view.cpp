// SPDX-License-Identifier: GPL-3.0-or-later
// The result list in its window: keys, clicks, the wheel and the scroll bars, what it paints and
// what a screen reader reads, on small tables and on the largest one a float's rates allow.
#include "fixtures.h"
#include "focus_mark.h"
#include "loan_calculator_window.h"
#include "main_window_test.h"
#include "payment_lines_view.h"
#include "payment_list_model.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 100 lines: 1% to 100% by 1.
const LoanInputs hundredRates{u"5"_s, u"10000"_s, u"1"_s, u"100"_s, u"1"_s};
constexpr int hundredRatesLines = 100;

QList<int> rowsFrom(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

int key(QKeyCombination combination)
{
    return combination.toCombined();
}

} // namespace

class TestPaymentLinesView : public MainWindowTest
{
    Q_OBJECT

    PaymentLinesView *lines() const { return window->findChild<PaymentLinesView *>(u"lstpaymentinfo"_s); }
    QModelIndex row(int number) const { return lines()->model()->index(number, 0); }
    int rowHeight() const { return lines()->visualRect(row(0)).height(); }
    // Rows that fit whole on the screen: what PageUp and PageDown move by.
    int page() const { return lines()->viewport()->height() / rowHeight(); }

    const PaymentTable &show(const LoanInputs &inputs)
    {
        window->showTable(*(tabulatePayments(inputs, usEnglish)));
        return *qobject_cast<PaymentListModel *>(lines()->model())->table();
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : lines()->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    void click(int number, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(lines()->viewport(), Qt::LeftButton, modifiers, lines()->visualRect(row(number)).center());
    }

private slots:
    void init() { openWindow(); }

    void cleanup() { closeWindow(); }

    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("down") << QList{key(Qt::Key_Down)} << 1 << QList{1};
        QTest::newRow("up at the top stays") << QList{key(Qt::Key_Up)} << 0 << QList<int>{};
        QTest::newRow("down, down, up") << QList{key(Qt::Key_Down), key(Qt::Key_Down), key(Qt::Key_Up)} << 1
                                        << QList{1};
        QTest::newRow("end") << QList{key(Qt::Key_End)} << 99 << QList{99};
        QTest::newRow("down at the end stays") << QList{key(Qt::Key_End), key(Qt::Key_Down)} << 99 << QList{99};
        QTest::newRow("end, home") << QList{key(Qt::Key_End), key(Qt::Key_Home)} << 0 << QList{0};
        QTest::newRow("shift+down twice")
            << QList{key(Qt::ShiftModifier | Qt::Key_Down), key(Qt::ShiftModifier | Qt::Key_Down)} << 2
            << QList{0, 1, 2};
        QTest::newRow("down, shift+end") << QList{key(Qt::Key_Down), key(Qt::ShiftModifier | Qt::Key_End)} << 99
                                         << rowsFrom(1, 99);
        QTest::newRow("end, shift+up") << QList{key(Qt::Key_End), key(Qt::ShiftModifier | Qt::Key_Up)} << 98
                                       << QList{98, 99};
        QTest::newRow("ctrl moves without selecting, ctrl+space picks")
            << QList{key(Qt::Key_Down), key(Qt::ControlModifier | Qt::Key_Down),
                     key(Qt::ControlModifier | Qt::Key_Down), key(Qt::ControlModifier | Qt::Key_Space)}
            << 3 << QList{1, 3};
        QTest::newRow("select all") << QList{key(Qt::ControlModifier | Qt::Key_A)} << 0 << rowsFrom(0, 99);
    }

    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, current);
        QFETCH(QList<int>, selected);
        show(hundredRates);
        lines()->setFocus();
        // Focus makes the first line current without selecting it.
        QCOMPARE(lines()->currentIndex(), row(0));
        QVERIFY(selectedRows().isEmpty());
        for (int combined : keys) {
            const QKeyCombination combination = QKeyCombination::fromCombined(combined);
            QTest::keyClick(lines(), combination.key(), combination.keyboardModifiers());
        }
        QCOMPARE(lines()->currentIndex().row(), current);
        QCOMPARE(selectedRows(), selected);
        // The current line is on the screen, whole.
        QVERIFY(lines()->viewport()->rect().contains(lines()->visualRect(lines()->currentIndex())));
    }

    void pageKeys()
    {
        show(hundredRates);
        lines()->setFocus();
        const int rows = page();
        QVERIFY(rows > 2);
        QTest::keyClick(lines(), Qt::Key_PageDown);
        QCOMPARE(lines()->currentIndex().row(), rows);
        QTest::keyClick(lines(), Qt::Key_PageDown);
        QCOMPARE(lines()->currentIndex().row(), 2 * rows);
        // The current line ends the screen, the first screenful having scrolled away.
        QCOMPARE(lines()->indexAt(lines()->visualRect(row(2 * rows)).center()), row(2 * rows));
        QCOMPARE(lines()->verticalScrollBar()->value(), rows + 1);
        QTest::keyClick(lines(), Qt::Key_PageUp);
        QCOMPARE(lines()->currentIndex().row(), rows);
        QTest::keyClick(lines(), Qt::Key_End);
        QTest::keyClick(lines(), Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(lines()->currentIndex().row(), 99 - rows);
        QCOMPARE(selectedRows(), rowsFrom(99 - rows, 99));
    }

    void clicks()
    {
        show(hundredRates);
        click(1);
        QCOMPARE(selectedRows(), QList{1});
        QCOMPARE(lines()->currentIndex(), row(1));
        QCOMPARE(QApplication::focusWidget(), lines());
        click(4, Qt::ShiftModifier);
        QCOMPARE(selectedRows(), (QList{1, 2, 3, 4}));
        click(2, Qt::ControlModifier);
        QCOMPARE(selectedRows(), (QList{1, 3, 4}));
        click(0);
        QCOMPARE(selectedRows(), QList{0});

        // A drag selects the lines it passes over.
        QWidget *viewport = lines()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, lines()->visualRect(row(2)).center());
        QMouseEvent move(QEvent::MouseMove, lines()->visualRect(row(5)).center(), viewport->mapToGlobal(QPoint()),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, lines()->visualRect(row(5)).center());
        QCOMPARE(selectedRows(), (QList{2, 3, 4, 5}));

        // A click in the blank space below a short list's lines selects none.
        show(LoanInputs{u"5"_s, u"10000"_s, u"5"_s, u"6"_s, u"0.5"_s});
        click(1);
        QCOMPARE(selectedRows(), QList{1});
        const QPoint belowTheLines(10, lines()->visualRect(row(2)).bottom() + 10);
        QVERIFY(!lines()->indexAt(belowTheLines).isValid());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, belowTheLines);
        QVERIFY(selectedRows().isEmpty());
    }

    void wheelAndScrollBars()
    {
        show(hundredRates);
        QScrollBar *vertical = lines()->verticalScrollBar();
        // The bar counts lines: at its end the last line ends the screen.
        QCOMPARE(vertical->maximum(), hundredRatesLines - page());
        QCOMPARE(vertical->pageStep(), page());

        const QPoint inside = lines()->viewport()->rect().center();
        QWheelEvent wheel(inside, lines()->viewport()->mapToGlobal(inside), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(lines()->viewport(), &wheel);
        const int scrolled = QApplication::wheelScrollLines();
        QCOMPARE(vertical->value(), scrolled);
        QCOMPARE(lines()->visualRect(row(scrolled)).top(), 0);
        QCOMPARE(lines()->indexAt(QPoint(1, 1)), row(scrolled));

        vertical->setValue(vertical->maximum());
        QCOMPARE(lines()->visualRect(row(99)).bottom(), page() * rowHeight() - 1);
        QCOMPARE(lines()->indexAt(QPoint(1, page() * rowHeight() - 1)), row(99));
    }

    void longLinesScrollSideways()
    {
        // The line of the highest rate is wider than the list: the horizontal bar reaches its end.
        modelTester.reset();
        const PaymentTable &table = show(everyWholeRate);
        const QModelIndex last = row(everyWholeRateCount - 1);
        QStyleOptionViewItem option;
        option.initFrom(lines());
        option.font = lines()->font();
        // Measured as the list paints its lines.
        const QAbstractItemDelegate *measure = lines()->itemDelegate();
        const int needed = measure->sizeHint(option, last).width();
        QVERIFY2(needed > lines()->viewport()->width(), qPrintable(table.line(everyWholeRateCount - 1)));
        QTRY_VERIFY(lines()->horizontalScrollBar()->isVisible());
        for (int number = everyWholeRateCount - 128; number < everyWholeRateCount; ++number)
            QVERIFY(lines()->visualRect(row(number)).width() >= measure->sizeHint(option, row(number)).width());

        QScrollBar *horizontal = lines()->horizontalScrollBar();
        horizontal->setValue(horizontal->maximum());
        const QRect shown = lines()->visualRect(last);
        QCOMPARE(shown.left(), -horizontal->maximum());
        QVERIFY(shown.left() + needed <= lines()->viewport()->width());
    }

    void tooWideLineInItsTooltip()
    {
        // 1% to 100% over 5 years: the last lines, at 100%, are the widest; here wider than the list.
        const PaymentTable &table = show(hundredRates);
        lines()->resize(160, lines()->height());
        QTRY_VERIFY(lines()->horizontalScrollBar()->maximum() > 0);
        const auto askTooltipAt = [this](int number) {
            lines()->scrollTo(row(number));
            const QPoint at = lines()->visualRect(row(number)).center();
            QHelpEvent help(QEvent::ToolTip, at, lines()->viewport()->mapToGlobal(at));
            QApplication::sendEvent(lines()->viewport(), &help);
        };
        askTooltipAt(hundredRatesLines - 1);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), table.line(hundredRatesLines - 1));

        // A line that fits shows none.
        lines()->resize(600, lines()->height());
        QTRY_COMPARE(lines()->horizontalScrollBar()->maximum(), 0);
        askTooltipAt(0);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void paintsSelectionAndFocus()
    {
        show(hundredRates);
        click(1);
        const QImage drawn = lines()->viewport()->grab().toImage();
        const qreal scale = drawn.devicePixelRatio();
        const auto colourAt = [&](int number) {
            const QRect rect = lines()->visualRect(row(number));
            return drawn.pixelColor(QPointF(rect.left() + 2, rect.center().y()).toPoint() * scale);
        };
        // The style may shade the highlight a little; plain lines are the plain base colour.
        const auto near = [](const QColor &drawnColour, const QColor &expected) {
            return qAbs(drawnColour.red() - expected.red()) <= 8 && qAbs(drawnColour.green() - expected.green()) <= 8
                && qAbs(drawnColour.blue() - expected.blue()) <= 8;
        };
        const QPalette palette = lines()->palette();
        QVERIFY(near(colourAt(1), palette.color(QPalette::Active, QPalette::Highlight)));
        QCOMPARE(colourAt(0), palette.color(QPalette::Active, QPalette::Base));
        QCOMPARE(colourAt(2), palette.color(QPalette::Active, QPalette::Base));
    }

    void readByScreenReaders()
    {
        const PaymentTable &table = show(hundredRates);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(lines());
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), u"Monthly payments"_s);
        QVERIFY(list->tableInterface());
        QCOMPARE(list->tableInterface()->rowCount(), hundredRatesLines);
        QCOMPARE(list->tableInterface()->columnCount(), 1);
        QAccessibleInterface *line = list->tableInterface()->cellAt(4, 0);
        QVERIFY(line);
        QCOMPARE(line->text(QAccessible::Name), u"Interest rate is 5%, monthly payment is $188.71"_s);
        QCOMPARE(line->text(QAccessible::Name), table.line(4));
        // Its place on the screen is where the list draws it.
        const QRect drawn = lines()->visualRect(row(4));
        QCOMPARE(line->rect(), QRect(lines()->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
    }

    void largestTable()
    {
        modelTester.reset();
        const PaymentTable &table = show(everyWholeRate);
        QCOMPARE(lines()->model()->rowCount(), everyWholeRateCount);
        QScrollBar *vertical = lines()->verticalScrollBar();
        QCOMPARE(vertical->maximum(), everyWholeRateCount - page());

        lines()->setFocus();
        QTest::keyClick(lines(), Qt::Key_End);
        const QModelIndex last = row(everyWholeRateCount - 1);
        QCOMPARE(lines()->currentIndex(), last);
        QCOMPARE(vertical->value(), vertical->maximum());
        // The last line is the bottom whole line on the screen, and reads as the table's last.
        QCOMPARE(lines()->visualRect(last).top(), (page() - 1) * rowHeight());
        QCOMPARE(lines()->indexAt(QPoint(1, page() * rowHeight() - 1)), last);
        QCOMPARE(last.data().toString(), u"Interest rate is 16777215%, monthly payment is $3,495,253,173.83"_s);
        QCOMPARE(last.data().toString(), table.line(everyWholeRateCount - 1));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(lines());
        QCOMPARE(list->tableInterface()->rowCount(), everyWholeRateCount);
        QAccessibleInterface *lastLine = list->tableInterface()->cellAt(everyWholeRateCount - 1, 0);
        QCOMPARE(lastLine->text(QAccessible::Name), table.line(everyWholeRateCount - 1));
        QVERIFY(!lastLine->state().invisible);
        QVERIFY(list->tableInterface()->cellAt(0, 0)->state().invisible);

        // Every line but the last, selected from the end, is one run of rows.
        QTest::keyClick(lines(), Qt::Key_Up);
        QTest::keyClick(lines(), Qt::Key_Home, Qt::ShiftModifier);
        const QItemSelection selection = lines()->selectionModel()->selection();
        QCOMPARE(selection.size(), 1);
        QCOMPARE(selection.first().top(), 0);
        QCOMPARE(selection.first().bottom(), everyWholeRateCount - 2);
        QCOMPARE(vertical->value(), 0);
        QCOMPARE(lines()->visualRect(row(0)).top(), 0);

        // The scroll bar dragged to the middle shows the middle line at the top.
        const int middle = everyWholeRateCount / 2;
        vertical->setValue(middle);
        QCOMPARE(lines()->indexAt(QPoint(1, 1)), row(middle));
        QCOMPARE(lines()->visualRect(row(middle)).top(), 0);
        click(middle + 1);
        QCOMPARE(lines()->currentIndex(), row(middle + 1));
        QCOMPARE(selectedRows(), QList{middle + 1});
        QTest::keyClick(lines(), Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(lines()->selectionModel()->selection().first().bottom(), everyWholeRateCount - 1);
    }

    void lettersDoNotSearchTheLines()
    {
        // The same lines, counting those asked for.
        class CountingModel : public QAbstractListModel
        {
        public:
            explicit CountingModel(const QAbstractItemModel *lines)
                : m_lines(lines)
            {
            }
            mutable int linesAskedFor = 0;
            int rowCount(const QModelIndex &parent) const override { return m_lines->rowCount(parent); }
            QVariant data(const QModelIndex &index, int role) const override
            {
                if (role == Qt::DisplayRole)
                    ++linesAskedFor;
                return m_lines->index(index.row(), 0).data(role);
            }

        private:
            const QAbstractItemModel *m_lines;
        };
        show(hundredRates);
        CountingModel counting(lines()->model());
        lines()->setModel(&counting);
        lines()->setFocus();
        QTest::qWait(1);
        counting.linesAskedFor = 0;
        QTest::keyClicks(lines(), u"xi"_s);
        QCOMPARE(lines()->currentIndex().row(), 0);
        QCOMPARE(counting.linesAskedFor, 0);
        lines()->setModel(nullptr);
    }

    void focusShowsOnTheEmptyList_data()
    {
        QTest::addColumn<QPalette>("palette");
        const QPalette fusion = std::unique_ptr<QStyle>(QStyleFactory::create(u"Fusion"_s))->standardPalette();
        QTest::newRow("Fusion") << fusion;
        QPalette dark = fusion;
        dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
        dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        QTest::newRow("dark") << dark;
        // A highlight too pale to see on white: the mark takes the text's colour.
        QPalette pale = fusion;
        pale.setColor(QPalette::Highlight, QColor(0xcc, 0xe4, 0xf7));
        QTest::newRow("pale highlight") << pale;
        QPalette paleOnDark = dark;
        paleOnDark.setColor(QPalette::Highlight, QColor(0x30, 0x30, 0x38));
        QTest::newRow("dark highlight on dark") << paleOnDark;
    }

    void focusShowsOnTheEmptyList()
    {
        QFETCH(QPalette, palette);
        lines()->setPalette(palette);
        QCOMPARE(lines()->model()->rowCount(), 0);
        const FocusMark mark = focusMarkOf(lines(), window->findChild<QComboBox *>(u"cboYears"_s));
        // The empty list changes when it takes the focus, in one colour that stands out from its
        // background at least 3:1, along every edge and at least 2 pixels wide.
        QCOMPARE(mark.colours.size(), 1);
        const QColor colour = QColor::fromRgb(*mark.colours.cbegin());
        const QColor background = palette.color(QPalette::Active, QPalette::Base);
        QVERIFY2(
            wcagContrast(colour, background) >= 3.0,
            qPrintable(u"%1 on %2: %3"_s.arg(colour.name(), background.name()).arg(wcagContrast(colour, background))));
        QVERIFY(mark.edgeWidth() >= 2 * mark.with.devicePixelRatio());
        // Only at the edges: the rest of the list stays as it was.
        QVERIFY(!mark.changedAt(mark.viewport.center()));
        // The highlight itself wherever it stands out enough.
        const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
        if (wcagContrast(highlight, background) >= 3.0)
            QCOMPARE(colour, highlight);

        // It goes with the focus.
        window->findChild<QComboBox *>(u"cboYears"_s)->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(lines()->grab().toImage(), mark.without);
    }

    void currentLineBoxedWhileNotSelected()
    {
        show(hundredRates);
        const FocusMark mark = focusMarkOf(lines(), window->findChild<QComboBox *>(u"cboYears"_s));
        QCOMPARE(lines()->currentIndex(), row(0));
        QVERIFY(selectedRows().isEmpty());
        const qreal scale = mark.with.devicePixelRatio();
        const QColor background = lines()->palette().color(QPalette::Active, QPalette::Base);
        const QRect first = lines()->visualRect(row(0)).translated(lines()->viewport()->pos());
        // The first line's lower edge, away from the frame, is marked 2 pixels deep in a colour that
        // stands out 3:1.
        for (int depth = 1; depth <= 2 * scale; ++depth) {
            const QPoint pixel(qRound(first.center().x() * scale), qRound((first.bottom() + 1) * scale) - depth);
            QVERIFY2(mark.changedAt(pixel), qPrintable(QString::number(depth)));
            QVERIFY(wcagContrast(mark.with.pixelColor(pixel), background) >= 3.0);
        }
    }

    void enteringReadsTheFirstLine_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("Tab") << int(Qt::TabFocusReason);
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason);
        QTest::newRow("the program") << int(Qt::OtherFocusReason);
    }

    void enteringReadsTheFirstLine()
    {
        QFETCH(int, reason);
        show(hundredRates);
        auto *years = window->findChild<QComboBox *>(u"cboYears"_s);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(lines());
        // The line a screen reader finds focused among the first few.
        const auto focusedLine = [list] {
            for (int row = 0; row < 5; ++row) {
                QAccessibleInterface *line = list->tableInterface()->cellAt(row, 0);
                if (line->state().focused)
                    return line->text(QAccessible::Name);
            }
            return QString();
        };
        lines()->setFocus(Qt::FocusReason(reason));
        // The first line is current, not selected, and is the line a screen reader finds focused.
        QCOMPARE(lines()->currentIndex(), row(0));
        QVERIFY(selectedRows().isEmpty());
        QCOMPARE(focusedLine(), row(0).data().toString());
        // Down goes on to the second line.
        QTest::keyClick(lines(), Qt::Key_Down);
        QCOMPARE(focusedLine(), row(1).data().toString());

        // Back into the list, the line that was current is the one, not the first.
        years->setFocus();
        lines()->setFocus(Qt::FocusReason(reason));
        QCOMPARE(lines()->currentIndex(), row(1));
        QCOMPARE(focusedLine(), row(1).data().toString());

        // A new table while the list has the focus starts again at its first line.
        show(hundredRates);
        QTRY_COMPARE(lines()->currentIndex(), row(0));
        QVERIFY(selectedRows().isEmpty());
    }

    void clickingALineMakesItCurrent()
    {
        show(hundredRates);
        click(3);
        QCOMPARE(lines()->currentIndex(), row(3));
        QCOMPARE(selectedRows(), QList{3});
    }

    void rowsFollowTheFont()
    {
        show(hundredRates);
        const int before = rowHeight();
        QFont larger = lines()->font();
        larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
        lines()->setFont(larger);
        QTRY_VERIFY(rowHeight() > before);
        QCOMPARE(lines()->verticalScrollBar()->maximum(), hundredRatesLines - page());
    }
};

QTEST_MAIN(TestPaymentLinesView)
#include "tst_payment_lines_view.moc"
