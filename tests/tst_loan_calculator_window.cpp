// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "loan_calculator_window.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "monthly_payment.h"
#include "payment_lines_view.h"
#include "payment_list_model.h"
#include "payment_request.h"
#include "window_inputs.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

Q_DECLARE_METATYPE(LoanInputs)

namespace {

// Counts the events of one kind that reach an object.
class EventCount : public QObject
{
public:
    EventCount(QObject *watched, QEvent::Type kind)
        : m_kind(kind)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == m_kind;
        return false;
    }

private:
    QEvent::Type m_kind;
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList texts(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list << text(item);
    return list;
}

} // namespace

class TestLoanCalculatorWindow : public MainWindowTest
{
    Q_OBJECT

private:
    template<typename Control>
    Control *control(const char *name) const
    {
        return window->findChild<Control *>(text(name), Qt::FindDirectChildrenOnly);
    }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }
    PaymentListModel *paymentModel() const
    {
        return qobject_cast<PaymentListModel *>(control<QListView>("lstpaymentinfo")->model());
    }

    QStringList shownLines() const
    {
        QStringList lines;
        for (int row = 0; row < paymentModel()->rowCount(); ++row)
            lines << paymentModel()->index(row).data().toString();
        return lines;
    }

    // Presses Compute Payments, and gives what a box that came up showed before it was closed.
    ShownBox pressCompute()
    {
        ModalAnswer answer;
        button("cmdCalculate")->click();
        return answer.box;
    }

    // Runs the event loop, does `act` from inside it, and gives the status the loop ended with;
    // 1 if it has not ended after ten seconds.
    template<typename Act>
    static int exitStatusAfter(Act act)
    {
        QTimer::singleShot(0, act);
        // A local timer, so that it cannot fire into a later test's event loop.
        QTimer failsafe;
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        failsafe.start(10000);
        return QApplication::exec();
    }

    // A table of 250,000 over 30 years from 3% to 12.25%: enough lines for the vertical scroll bar,
    // the last and widest of them the typical line that the list's font is fitted to.
    static PaymentTable mortgageRates(const QLocale &locale)
    {
        return *PaymentTable::walk(3, 12.25f, 0.25f, 360, presentValueOf(250000), locale);
    }

    // The last line of a table of rising rates, its widest, is shown whole: within the list's
    // width, or else reached by scrolling sideways and shown whole in its tooltip.
    static void verifyLastLineWhole(QListView *lines)
    {
        const QModelIndex last = lines->model()->index(lines->model()->rowCount() - 1, 0);
        QStyleOptionViewItem option;
        option.initFrom(lines);
        option.font = lines->font();
        // Measured as the list paints its lines.
        const int needed = lines->itemDelegate()->sizeHint(option, last).width();
        const int room = lines->viewport()->width();
        QScrollBar *sideways = lines->horizontalScrollBar();
        if (needed <= room) {
            QTRY_COMPARE(sideways->maximum(), 0);
            QVERIFY(!sideways->isVisible());
            return;
        }
        QTRY_VERIFY(sideways->isVisible());
        QVERIFY2(sideways->maximum() >= needed - room,
                 qPrintable(text("%1 to scroll, %2 needed").arg(sideways->maximum()).arg(needed - room)));
        lines->scrollTo(last);
        const QPoint at = lines->visualRect(last).center();
        QHelpEvent help(QEvent::ToolTip, at, lines->viewport()->mapToGlobal(at));
        QApplication::sendEvent(lines->viewport(), &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), last.data().toString());
        QToolTip::hideText();
    }

private slots:
    void initTestCase()
    {
        // The window reads the regional formats from the system; the test's environment pins them.
        QCOMPARE(QLocale::system().name(), text("en_US"));
    }

    void init() { openWindow(); }

    void cleanup() { closeWindow(); }

    void startUpState()
    {
        QCOMPARE(window->objectName(), text("frmLoanCalculator"));
        QCOMPARE(window->windowTitle(), text("Loan Tarnwick"));
        QCOMPARE(window->size(), QSize(556, 368));
        // Drawn at the screen's own scale, the window keeps its size in device-independent pixels.
        const QPixmap drawn = window->grab();
        QCOMPARE(drawn.deviceIndependentSize(), QSizeF(556, 368));
        QCOMPARE(drawn.devicePixelRatio(), window->devicePixelRatio());

        for (const char *name : {"cboYears", "cboFirstRate", "cboLastRate", "cboRateStep"}) {
            QVERIFY2(combo(name)->isEditable(), name);
            QVERIFY2(combo(name)->currentText().isEmpty(), name);
            QCOMPARE(combo(name)->currentIndex(), -1);
        }
        QVERIFY(control<QLineEdit>("txtLoanAmount")->text().isEmpty());
        QCOMPARE(paymentModel()->rowCount(), 0);
        QCOMPARE(paymentModel()->table(), nullptr);
        QCOMPARE(QApplication::focusWidget(), combo("cboYears"));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        const auto row = [](const char *name, int left, int top, int width, int height) {
            QTest::newRow(name) << text(name) << QRect(left, top, width, height);
        };
        row("cboYears", 4440, 1200, 1215, 315);
        row("txtLoanAmount", 6240, 1200, 1575, 285);
        row("cboFirstRate", 4440, 2640, 1215, 315);
        row("cboLastRate", 4440, 3600, 1215, 315);
        row("cboRateStep", 6240, 2640, 1215, 315);
        row("lstpaymentinfo", 360, 720, 3855, 3570);
        row("cmdCalculate", 600, 4560, 1215, 495);
        row("cmdExit", 2640, 4560, 1215, 495);
        row("Label1", 4440, 840, 1455, 255);
        row("Label2", 4440, 2280, 1455, 255);
        row("Label3", 4440, 3240, 1335, 255);
        row("Label4", 6240, 840, 975, 255);
        row("Label5", 6240, 2280, 1695, 255);
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        const auto *placed = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(placed);
        QCOMPARE(placed->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        // No caption is cut off, whatever font the window ended up with.
        if (const auto *label = qobject_cast<const QLabel *>(placed))
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    }

    void captionsFitAnyFont_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("small") << 9;
        QTest::newRow("large") << 16;
        QTest::newRow("very large") << 28;
    }

    void captionsFitAnyFont()
    {
        QFETCH(int, pixelSize);
        const QFont usual = QApplication::font();
        QFont chosen = usual;
        chosen.setPixelSize(pixelSize);
        QApplication::setFont(chosen);
        const LoanCalculatorWindow other;
        QApplication::setFont(usual);
        for (const QLabel *label : other.findChildren<QLabel *>()) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
            QVERIFY(QFontInfo(label->font()).pixelSize() >= std::min(pixelSize, 9));
        }
    }

    void labels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::newRow("years") << text("Label1") << text("Number of Years") << text("cboYears");
        QTest::newRow("first rate") << text("Label2") << text("First Interest Rate") << text("cboFirstRate");
        QTest::newRow("last rate") << text("Label3") << text("Last Interest Rate") << text("cboLastRate");
        QTest::newRow("amount") << text("Label4") << text("Loan Amount") << text("txtLoanAmount");
        QTest::newRow("rate step") << text("Label5") << text("Interest Rate Step Size") << text("cboRateStep");
    }

    void labels()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, field);
        const auto *shown = window->findChild<QLabel *>(label);
        auto *input = window->findChild<QWidget *>(field);
        QCOMPARE(shown->text(), caption);
        QCOMPARE(shown->buddy(), input);
        QCOMPARE(shown->focusPolicy(), Qt::NoFocus);
        // A screen reader names the field by its label.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(input);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
    }

    void listAndButtons()
    {
        const auto *lines = control<QListView>("lstpaymentinfo");
        QVERIFY(
            !QAccessible::queryAccessibleInterface(const_cast<QListView *>(lines))->text(QAccessible::Name).isEmpty());
        QCOMPARE(button("cmdCalculate")->text(), text("Compute Payments"));
        QCOMPARE(button("cmdExit")->text(), text("Quit"));
    }

    void presets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("presets");
        QTest::newRow("years") << text("cboYears") << texts({"2", "3", "4", "5", "6", "7", "8", "9", "10"});
        QTest::newRow("first rate") << text("cboFirstRate")
                                    << texts({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
        QTest::newRow("last rate") << text("cboLastRate")
                                   << texts({"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
        QTest::newRow("rate step") << text("cboRateStep") << texts({"0.1", "0.5", "1.0", "2.0"});
    }

    void presets()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, presets);
        auto *box = window->findChild<QComboBox *>(name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, presets);

        // Picking a preset puts its text in the field.
        box->setCurrentIndex(presets.size() - 1);
        QCOMPARE(box->currentText(), presets.last());
    }

    void tabOrder()
    {
        const QStringList order = texts({"txtLoanAmount", "cboFirstRate", "cboLastRate", "cboRateStep",
                                         "lstpaymentinfo", "cmdCalculate", "cmdExit", "cboYears"});
        for (const QString &next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    // A field read otherwise than its region writes numbers is said in words under the buttons, at
    // once: with the lines it gave, and beside the message it led to.
    void readingNoteSaidAtOnce()
    {
        auto *note = control<QLabel>("lblReadingNote");
        QVERIFY(note && note->isHidden());
        fillInputs(*window, {text("5"), text("10000"), text("5,5"), text("6"), text("0.5")});
        QVERIFY(!pressCompute().seen);
        QCOMPARE(paymentModel()->rowCount(), 3);
        const QString read =
            QStringLiteral("First Interest Rate: \"5,5\" was read as 5: this field takes no grouping of digits.");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), read);
        QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Description), read);
        QVERIFY(window->rect().contains(note->geometry()));

        fillInputs(*window, {text("5"), text("10000"), text("5"), text("6"), text("0,5")});
        const ShownBox shown = pressCompute();
        QCOMPARE(shown.text, text("Interest increases must be numeric values with a positive value."));
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith(QStringLiteral("Interest Rate Step Size: \"0,5\" was read as 0")),
                 qPrintable(note->text()));

        fillInputs(*window, {text("5"), text("10000"), text("5"), text("6"), text("0.5")});
        QVERIFY(!pressCompute().seen);
        QVERIFY(note->isHidden());
    }

    void messages_data()
    {
        QTest::addColumn<QStringList>("inputs"); // years, amount, first rate, last rate, rate step
        QTest::addColumn<QString>("message");
        // The field the focus goes back to, its text selected.
        QTest::addColumn<QString>("field");
        using P = RequestProblem;
        QTest::newRow("all empty") << texts({"", "", "", "", ""}) << messageOf(P::FirstRateNotPositive)
                                   << text("cboFirstRate");
        QTest::newRow("no last rate") << texts({"5", "10000", "5", "", "0.5"}) << messageOf(P::LastRateNotPositive)
                                      << text("cboLastRate");
        QTest::newRow("first rate equals last")
            << texts({"5", "10000", "5", "5", "0.5"}) << messageOf(P::RatesNotRising) << text("cboLastRate");
        QTest::newRow("amount before step")
            << texts({"5", "ten", "5", "6", "x"}) << messageOf(P::AmountNotANumber) << text("txtLoanAmount");
        QTest::newRow("step of zero") << texts({"5", "10000", "5", "6", "0"}) << messageOf(P::StepNotPositive)
                                      << text("cboRateStep");
        QTest::newRow("half a year rounds to none")
            << texts({"0.5", "10000", "5", "6", "0.5"}) << messageOf(P::YearsNotPositive) << text("cboYears");
        QTest::newRow("too many years") << texts({"3000", "10000", "5", "6", "0.5"}) << messageOf(P::YearsTooMany)
                                        << text("cboYears");
    }

    void messages()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, field);
        // Lines from an earlier press must not survive a press that ends in a message.
        fillInputs(*window, {text("5"), text("10000"), text("5"), text("6"), text("0.5")});
        QVERIFY(!pressCompute().seen);
        QCOMPARE(paymentModel()->rowCount(), 3);

        fillInputs(*window, {inputs[0], inputs[1], inputs[2], inputs[3], inputs[4]});
        const ShownBox shown = pressCompute();
        QVERIFY(shown.seen);
        QVERIFY(shown.modal);
        QCOMPARE(shown.title, text("Loan Tarnwick"));
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QCOMPARE(shown.standardButtons, QMessageBox::Ok);
        QCOMPARE(shown.buttonCount, 1);
        QCOMPARE(paymentModel()->rowCount(), 0);
        QCOMPARE(paymentModel()->table(), nullptr);
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);

        // The user can retype the failing field at once: it has the window's focus, its text selected.
        QVERIFY(window->focusWidget());
        QCOMPARE(window->focusWidget()->objectName(), field);
        auto *box = qobject_cast<QComboBox *>(window->focusWidget());
        const QLineEdit *edit = box ? box->lineEdit() : control<QLineEdit>("txtLoanAmount");
        QCOMPARE(edit->selectedText(), edit->text());
    }

    void lines_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("amount");
        QTest::newRow("typed") << false << text("10000");
        QTest::newRow("picked from the presets") << true << text("10000");
        // Money as the list writes it gives the same lines, and stays in the field as typed.
        QTest::newRow("typed as money") << false << text("$10,000.00");
    }

    void lines()
    {
        QFETCH(bool, picked);
        QFETCH(QString, amount);
        if (picked) {
            combo("cboYears")->setCurrentIndex(3);     // "5"
            combo("cboFirstRate")->setCurrentIndex(4); // "5"
            combo("cboLastRate")->setCurrentIndex(5);  // "7"
            combo("cboRateStep")->setCurrentIndex(2);  // "1.0"
            control<QLineEdit>("txtLoanAmount")->setText(amount);
        } else {
            fillInputs(*window, {text("5"), amount, text("5%"), text("7"), text("1")});
        }
        const QStringList expected =
            texts({"Interest rate is 5%, monthly payment is $188.71", "Interest rate is 6%, monthly payment is $193.33",
                   "Interest rate is 7%, monthly payment is $198.01"});
        QVERIFY(!pressCompute().seen);
        QCOMPARE(shownLines(), expected);
        QVERIFY(paymentModel()->table());
        QCOMPARE(paymentModel()->table()->lineCount(), 3);
        QCOMPARE(control<QLineEdit>("txtLoanAmount")->text(), amount);

        // A second press replaces the lines instead of adding to them, in one reset of the list,
        // so that the list neither flickers empty nor tells a screen reader of two changes.
        QSignalSpy resets(paymentModel(), &QAbstractItemModel::modelReset);
        QVERIFY(!pressCompute().seen);
        QCOMPARE(shownLines(), expected);
        QCOMPARE(resets.size(), 1);
    }

    void noLineIsCutShort()
    {
        // A press with short lines first, whose size the list must not keep.
        fillInputs(*window, {text("5"), text("10"), text("5"), text("6"), text("0.5")});
        QVERIFY(!pressCompute().seen);
        QTRY_VERIFY(control<QListView>("lstpaymentinfo")->visualRect(paymentModel()->index(0)).isValid());
        // The last line, which the list would measure alone, is shorter than some before it.
        fillInputs(*window, {text("1"), text("250,000"), text("4.5"), text("7"), text(".25")});
        QVERIFY(!pressCompute().seen);
        QCOMPARE(paymentModel()->rowCount(), 11);
        auto *lines = control<QListView>("lstpaymentinfo");
        QTRY_VERIFY(lines->visualRect(paymentModel()->index(0)).isValid());
        QStyleOptionViewItem option;
        option.initFrom(lines);
        option.font = lines->font();
        const QAbstractItemDelegate *measure = lines->itemDelegate();
        for (int row = 0; row < paymentModel()->rowCount(); ++row) {
            const QModelIndex index = paymentModel()->index(row);
            const int needed = measure->sizeHint(option, index).width();
            QVERIFY2(lines->visualRect(index).width() >= needed, qPrintable(index.data().toString()));
        }
    }

    void lineFitsAtOpeningSize_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typicalLine");
        QTest::newRow("en_US") << usEnglish << text("Interest rate is 12.25%, monthly payment is $2,619.74");
        QTest::newRow("de_DE") << german << text("Interest rate is 12,25%, monthly payment is 2.619,74\u00a0€");
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt)
                               << text("Interest rate is ١٢٫٢٥%, monthly payment is ٢٬٦١٩٫٧٤\u00a0ج.م.\u200f");
    }

    void lineFitsAtOpeningSize()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typicalLine);
        window->setLocale(locale);
        window->showTable(mortgageRates(locale));
        QCOMPARE(paymentModel()->table()->line(paymentModel()->rowCount() - 1), typicalLine);

        auto *lines = control<QListView>("lstpaymentinfo");
        QTRY_VERIFY(lines->verticalScrollBar()->isVisible());
        QCOMPARE(window->size(), window->minimumSize());
        // The font stays readable, and a line it cannot fit scrolls sideways, whole in its tooltip.
        QVERIFY2(QFontInfo(lines->font()).pixelSize() >= 11, qPrintable(lines->font().toString()));
        verifyLastLineWhole(lines);
    }

    void usualLinesFitAtOpeningSize_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<LoanInputs>("inputs");
        // The usual examples and the same amounts over every rate from 1% to 12% by 0.1, each amount
        // typed in the region's own numbers (rates and years are read with a period whatever the
        // region); the mortgages' lines are the longest, and the last loan's longer still.
        struct Example
        {
            const char *name;
            const char *years;
            double amount;
            const char *firstRate, *lastRate, *step;
        };
        const Example loans[] = {
            {"10,000 over 5 years", "5", 10000, "5", "6", "0.5"},
            {"150,000 over 10 years", "10", 150000, "6", "8", "1"},
            {"1,000 over 3 years", "3", 1000, "1", "2", "0.1"},
            {"-1,000 over 2 years", "2", -1000, "5", "6", "0.5"},
            {"nothing over 5 years", "5", 0, "5", "6", "0.5"},
            {"10,000 over 5 years, 1% to 12%", "5", 10000, "1", "12", "0.1"},
            {"150,000 over 10 years, 1% to 12%", "10", 150000, "1", "12", "0.1"},
            {"1,000 over 3 years, 1% to 12%", "3", 1000, "1", "12", "0.1"},
            {"-1,000 over 2 years, 1% to 12%", "2", -1000, "1", "12", "0.1"},
            {"nothing over 5 years, 1% to 12%", "5", 0, "1", "12", "0.1"},
            {"250,000 over 30 years, 3% to 12.25%", "30", 250000, "3", "12.25", "0.25"},
            {"250,000 over 30 years, 1% to 12%", "30", 250000, "1", "12", "0.1"},
            {"500,000 over 30 years, 1% to 12%", "30", 500000, "1", "12", "0.1"},
            // Payments a digit longer than the usual mortgage's.
            {"1,000,000 over 30 years, 3% to 12.25%", "30", 1000000, "3", "12.25", "0.25"},
        };
        const QLocale locales[] = {usEnglish, german, QLocale(QLocale::French, QLocale::France),
                                   QLocale(QLocale::Arabic, QLocale::Egypt)};
        for (const QLocale &locale : locales) {
            for (const Example &loan : loans) {
                QTest::addRow("%s, %s", qPrintable(locale.name()), loan.name)
                    << locale
                    << LoanInputs{text(loan.years), locale.toString(loan.amount, 'f', 0), text(loan.firstRate),
                                  text(loan.lastRate), text(loan.step)};
            }
        }
    }

    void usualLinesFitAtOpeningSize()
    {
        QFETCH(QLocale, locale);
        QFETCH(LoanInputs, inputs);
        window->setLocale(locale);
        fillInputs(*window, inputs);
        // As a press of Compute Payments does it in a desktop of these regional formats.
        ModalAnswer answer;
        runPaymentRequest(*window, locale);
        QVERIFY2(!answer.box.seen, qPrintable(answer.box.text));
        auto *lines = control<QListView>("lstpaymentinfo");
        QTRY_VERIFY(lines->visualRect(paymentModel()->index(0)).isValid());
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), window->minimumSize());

        // Every line whole without scrolling sideways, in a font still comfortable to read.
        QVERIFY2(QFontInfo(lines->font()).pixelSize() >= 11, qPrintable(lines->font().toString()));
        QVERIFY2(lines->horizontalScrollBar()->maximum() == 0 && !lines->horizontalScrollBar()->isVisible(),
                 qPrintable(text("%1 pixels too wide").arg(lines->horizontalScrollBar()->maximum())));
    }

    void listFontFollowsTheWidth_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The desktop's text size, 0 for the test's own.
        QTest::addColumn<qreal>("pointSize");
        QTest::newRow("en_US") << usEnglish << 0.0;
        QTest::newRow("de_DE") << german << 0.0;
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << 0.0;
        QTest::newRow("en_US, 12 points") << usEnglish << 12.0;
        // Text smaller than the smallest the list shrinks to keeps its own size.
        QTest::newRow("de_DE, 7 points") << german << 7.0;
    }

    void listFontFollowsTheWidth()
    {
        QFETCH(QLocale, locale);
        QFETCH(qreal, pointSize);
        const QFont usual = QApplication::font();
        const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
        QFont chosen = usual;
        if (pointSize > 0)
            chosen.setPointSizeF(pointSize);
        QApplication::setFont(chosen);
        LoanCalculatorWindow other;
        other.setLocale(locale);
        other.showTable(mortgageRates(locale));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        auto *lines = other.findChild<QListView *>(text("lstpaymentinfo"));
        QTRY_VERIFY(lines->verticalScrollBar()->isVisible());

        const int chosenPixels = QFontInfo(chosen).pixelSize();
        const auto pixelsOf = [lines] { return QFontInfo(lines->font()).pixelSize(); };
        const QFont opening = lines->font();
        QVERIFY2(pixelsOf() >= std::min(11, chosenPixels) && pixelsOf() <= chosenPixels,
                 qPrintable(opening.toString()));
        verifyLastLineWhole(lines);

        // Widened step by step, the list's font grows back, never beyond the desktop's, and a
        // font above the smallest fits the line.
        int before = pixelsOf();
        for (int width = other.width() + 40; width < 1000; width += 40) {
            other.resize(width, other.height());
            QTRY_COMPARE(other.width(), width);
            const int pixels = pixelsOf();
            QVERIFY2(pixels >= before && pixels <= chosenPixels, qPrintable(text("%1 pixels wide").arg(width)));
            if (pixels > 11)
                QVERIFY2(lines->horizontalScrollBar()->maximum() == 0, qPrintable(text("%1 pixels wide").arg(width)));
            before = pixels;
        }

        // At 1000×600 the line fits the desktop's own font.
        other.resize(1000, 600);
        QTRY_COMPARE(other.size(), QSize(1000, 600));
        QVERIFY2(lines->font() == chosen, qPrintable(lines->font().toString()));
        verifyLastLineWhole(lines);
        QCOMPARE(lines->horizontalScrollBar()->maximum(), 0);
        // Grown further, the font stays as it is, and the list does not measure its lines again.
        EventCount fontChanges(lines, QEvent::FontChange);
        other.resize(1100, 650);
        QTRY_COMPARE(other.size(), QSize(1100, 650));
        QCOMPARE(fontChanges.count, 0);

        // And made small again, the list has the font it opened with.
        other.resize(other.minimumSize());
        QTRY_COMPARE(other.size(), other.minimumSize());
        QVERIFY2(lines->font() == opening, qPrintable(lines->font().toString()));
        verifyLastLineWhole(lines);
    }

    void resizingGrowsTheList()
    {
        const QSize opening = window->size();
        QCOMPARE(window->minimumSize(), opening);
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        const auto placeOf = [this](const char *name) { return window->findChild<QWidget *>(text(name))->geometry(); };
        const QRect list = placeOf("lstpaymentinfo");
        const QRect years = placeOf("cboYears");
        const QRect stepLabel = placeOf("Label5");
        const QRect quit = placeOf("cmdExit");

        window->resize(opening + QSize(200, 120));
        QTRY_COMPARE(window->size(), opening + QSize(200, 120));
        // The list takes the growth; the inputs keep to the right edge, the buttons to the bottom.
        QCOMPARE(placeOf("lstpaymentinfo"), list.adjusted(0, 0, 200, 120));
        QCOMPARE(placeOf("cboYears"), years.translated(200, 0));
        QCOMPARE(placeOf("Label5"), stepLabel.translated(200, 0));
        QCOMPARE(placeOf("cmdExit"), quit.translated(0, 120));

        window->resize(opening);
        QTRY_COMPARE(placeOf("lstpaymentinfo"), list);
    }

    void newTableShownFromItsFirstLine()
    {
        fillInputs(*window, {text("30"), text("250000"), text("1"), text("12"), text("0.1")});
        QVERIFY(!pressCompute().seen);
        auto *lines = control<QListView>("lstpaymentinfo");
        lines->scrollToBottom();
        QTRY_VERIFY(lines->verticalScrollBar()->value() > 0);

        fillInputs(*window, {text("30"), text("250000"), text("3"), text("7"), text("0.25")});
        QVERIFY(!pressCompute().seen);
        QCOMPARE(lines->verticalScrollBar()->value(), 0);
        QCOMPARE(lines->indexAt(QPoint(1, 1)).row(), 0);
    }

    void enterAndEscapePressNothing()
    {
        fillInputs(*window, {text("5"), text("10000"), text("5"), text("6"), text("0.5")});
        for (const char *name :
             {"cboYears", "txtLoanAmount", "cboFirstRate", "cboLastRate", "cboRateStep", "lstpaymentinfo"}) {
            auto *field = window->findChild<QWidget *>(text(name));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Enter);
            QTest::keyClick(field, Qt::Key_Escape);
            QVERIFY2(window->isVisible(), name);
            QVERIFY2(QApplication::activeModalWidget() == nullptr, name);
            QVERIFY2(paymentModel()->rowCount() == 0, name);
        }
        // Enter keeps the typed texts out of the presets.
        QCOMPARE(combo("cboYears")->count(), 9);
        QCOMPARE(combo("cboYears")->currentText(), text("5"));
    }

    void typedTextStaysAsTyped()
    {
        // "1" is the start of the preset "10": the field must not complete it.
        QTest::keyClicks(combo("cboYears"), text("1"));
        QCOMPARE(combo("cboYears")->currentText(), text("1"));
        QTest::keyClicks(combo("cboRateStep"), text("0"));
        QCOMPARE(combo("cboRateStep")->currentText(), text("0"));
    }

    void quitEndsTheProgram()
    {
        QCOMPARE(exitStatusAfter([this] { button("cmdExit")->click(); }), 0);
    }

    void closingTheWindowEndsTheProgram()
    {
        QCOMPARE(exitStatusAfter([this] { window->close(); }), 0);
    }

    void layoutFollowsTheTextSize_data()
    {
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("9 points, as drawn") << 9.0 << 1.0;
        QTest::newRow("14 points") << 14.0 << 14.0 / 9;
        QTest::newRow("18 points") << 18.0 << 2.0;
        // Smaller text keeps the drawn layout rather than making the window smaller.
        QTest::newRow("7 points") << 7.0 << 1.0;
    }

    void layoutFollowsTheTextSize()
    {
        QFETCH(qreal, pointSize);
        QFETCH(qreal, scale);
        // The places and the captions' size at 9 points, in the window the test opened, and the
        // size of its lines, which the list fits once it has some.
        window->showTable(mortgageRates(QLocale::system()));
        const QStringList names = texts({"cboYears", "txtLoanAmount", "lstpaymentinfo", "cmdCalculate", "Label5"});
        QList<QRect> drawn;
        for (const QString &name : names)
            drawn << window->findChild<QWidget *>(name)->geometry();
        const QSize drawnSize = window->size();
        const int drawnCaption = QFontInfo(window->findChild<QLabel *>(text("Label5"))->font()).pixelSize();
        const int drawnLine = QFontInfo(window->findChild<QListView *>(text("lstpaymentinfo"))->font()).pixelSize();

        // The desktop's text size, as the desktop sets it before the program starts, and back
        // again after the test.
        const QFont usual = QApplication::font();
        const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
        QFont chosen = usual;
        chosen.setPointSizeF(pointSize);
        QApplication::setFont(chosen);
        LoanCalculatorWindow larger;
        larger.showTable(mortgageRates(QLocale::system()));
        larger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&larger));

        // Within a pixel of the drawn places times the scale, each rounded on its own.
        const auto near = [](int actual, qreal expected) { return std::abs(actual - expected) <= 1; };
        QVERIFY2(near(larger.width(), drawnSize.width() * scale) && near(larger.height(), drawnSize.height() * scale),
                 qPrintable(text("%1x%2").arg(larger.width()).arg(larger.height())));
        QCOMPARE(larger.minimumSize(), larger.size());
        for (qsizetype index = 0; index < names.size(); ++index) {
            const QRect at = drawn[index];
            const QRect scaled = larger.findChild<QWidget *>(names[index])->geometry();
            QVERIFY2(near(scaled.x(), at.x() * scale) && near(scaled.y(), at.y() * scale)
                         && near(scaled.width(), at.width() * scale) && near(scaled.height(), at.height() * scale),
                     qPrintable(names[index]));
        }
        // The captions and the lines grow with the text (by a pixel less or so, as whole pixels
        // round), rather than being made smaller to fit, and the captions still fit. Smaller text
        // stays as small as it is.
        const int chosenPixels = QFontInfo(chosen).pixelSize();
        const auto grown = [&](const QWidget *control, int drawnPixels) {
            const int pixels = QFontInfo(control->font()).pixelSize();
            return pixels >= std::min<qreal>(std::floor(drawnPixels * scale) - 1, chosenPixels)
                && pixels <= std::max<qreal>(std::ceil(drawnPixels * scale), chosenPixels);
        };
        QVERIFY(grown(larger.findChild<QLabel *>(text("Label5")), drawnCaption));
        QVERIFY(grown(larger.findChild<QListView *>(text("lstpaymentinfo")), drawnLine));
        for (const QLabel *label : larger.findChildren<QLabel *>())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
    }

    void computeMovesToTheFirstLine()
    {
        fillInputs(*window, {text("5"), text("10000"), text("5"), text("6"), text("0.5")});
        button("cmdCalculate")->setFocus(Qt::TabFocusReason);
        QVERIFY(!pressCompute().seen);
        // The focus is in the list, on its first line, not selected: a screen reader reads it, and
        // Down goes on to the second.
        auto *lines = control<QListView>("lstpaymentinfo");
        QCOMPARE(QApplication::focusWidget(), lines);
        QCOMPARE(lines->currentIndex(), paymentModel()->index(0));
        QVERIFY(lines->selectionModel()->selectedIndexes().isEmpty());
        QTest::keyClick(lines, Qt::Key_Down);
        QCOMPARE(lines->currentIndex(), paymentModel()->index(1));

        // A press that is refused leaves the focus on the field to mend.
        fillInputs(*window, {text("5"), text("10000"), text("5"), text("4"), text("0.5")});
        button("cmdCalculate")->setFocus(Qt::TabFocusReason);
        QVERIFY(pressCompute().seen);
        QTRY_COMPARE(window->focusWidget(), combo("cboLastRate"));
    }

    // Lines that no longer answer the fields are marked: drawn faint, and said in words in the
    // list's tooltip and to a screen reader, until a press or until the fields are as they were.
    void staleLinesMarked()
    {
        auto *list = control<PaymentLinesView>("lstpaymentinfo");
        const auto darkestInFirstLine = [list] {
            const QImage image = list->viewport()->grab().toImage();
            const QRect line = list->visualRect(list->model()->index(0, 0));
            int darkest = 255;
            for (int y = line.top(); y <= line.bottom(); ++y) {
                for (int x = line.left(); x < std::min(line.right(), image.width()); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
            return darkest;
        };
        fillInputs(*window, {text("5"), text("10000"), text("5"), text("6"), text("0.5")});
        QVERIFY(!pressCompute().seen);
        QCOMPARE(list->staleness(), QString());
        QCOMPARE(list->accessibleDescription(), QString());
        const int fresh = darkestInFirstLine();

        auto *amount = control<QLineEdit>("txtLoanAmount");
        amount->setText(text("20000"));
        QVERIFY(list->staleness().startsWith(text("The inputs have changed since these payments were computed")));
        QCOMPARE(list->accessibleDescription(), list->staleness());
        QVERIFY2(darkestInFirstLine() > fresh + 40, qPrintable(QString::number(darkestInFirstLine())));
        // What is shown is still what Copy and Export take.
        QCOMPARE(shownLines().size(), 3);

        // The fields as they were at the press: the lines answer them again.
        amount->setText(text("10000"));
        QCOMPARE(list->staleness(), QString());
        QCOMPARE(darkestInFirstLine(), fresh);

        combo("cboYears")->setEditText(text("6"));
        QVERIFY(!list->staleness().isEmpty());
        QVERIFY(!pressCompute().seen);
        QCOMPARE(list->staleness(), QString());
    }

    void millionLines()
    {
        fillInputs(*window, millionRates);
        QVERIFY(!pressCompute().seen);
        QCOMPARE(paymentModel()->rowCount(), millionRatesCount);

        auto *lines = control<QListView>("lstpaymentinfo");
        lines->setFocus();
        QTest::keyClick(lines, Qt::Key_End);
        QCOMPARE(lines->currentIndex().row(), millionRatesCount - 1);
        QTRY_COMPARE(lines->verticalScrollBar()->value(), lines->verticalScrollBar()->maximum());
        QCOMPARE(lines->currentIndex().data().toString(), paymentModel()->table()->line(millionRatesCount - 1));
        QTest::keyClick(lines, Qt::Key_Up);
        QCOMPARE(lines->selectionModel()->selectedIndexes(),
                 QModelIndexList{paymentModel()->index(millionRatesCount - 2)});
    }
};

QTEST_MAIN(TestLoanCalculatorWindow)
#include "tst_loan_calculator_window.moc"
