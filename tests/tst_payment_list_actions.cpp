// SPDX-License-Identifier: GPL-3.0-or-later
#include "affordable_window.h"
#include "context_menu_keys_check.h"
#include "csv_reader.h"
#include "empty_home.h"
#include "fixtures.h"
#include "loan_calculator_window.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "open_schedules.h"
#include "payment_lines_view.h"
#include "payment_list_model.h"
#include "schedule_model.h"
#include "schedule_window.h"
#include "schedule_window_opener.h"
#include "window_inputs.h"
#include "words_whole.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QStringList threeLines{u"Interest rate is 5%, monthly payment is $188.71"_s,
                             u"Interest rate is 5.5%, monthly payment is $191.01"_s,
                             u"Interest rate is 6%, monthly payment is $193.33"_s};

// Counts the Hide events a widget gets from the system, as when it is minimised, rather than
// from the program.
class SpontaneousHides : public QObject
{
public:
    explicit SpontaneousHides(QWidget *widget) { widget->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && event->spontaneous())
            ++count;
        return false;
    }
};

// Answers the budget dialog from a timer while the action that opened it waits: `answer` gets the
// dialog once it shows, and types, presses OK or Cancel, and looks at what the dialog says; a
// dialog it leaves open is then cancelled.
class BudgetAnswer : public QObject
{
public:
    explicit BudgetAnswer(std::function<void(BudgetDialog &)> answer)
        : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Answered once it has the keyboard: a dialog only just shown may not be the active
            // window yet on a busy machine, and keys sent to it then go nowhere.
            auto *dialog = qobject_cast<BudgetDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isActiveWindow())
                return;
            m_timer.stop();
            seen = true;
            m_answer(*dialog);
            // Whatever the answer left open, a failed check included, is cancelled, so that the
            // action does not wait for ever.
            if (dialog->isVisible())
                dialog->reject();
        });
        m_timer.start(10);
    }

    bool seen = false;

private:
    std::function<void(BudgetDialog &)> m_answer;
    QTimer m_timer;
};

// Whether each control is there by its name, with a name for screen readers.
bool hasNamedControls(const QWidget *window, const QStringList &names)
{
    for (const QString &name : names) {
        auto *control = window->findChild<QWidget *>(name);
        if (!control || QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty()) {
            qWarning("%s: no control, or no accessible name", qPrintable(name));
            return false;
        }
    }
    return true;
}

// Types the budget and presses Enter, which is OK.
void typeBudget(BudgetDialog &dialog, const QString &budget)
{
    QTest::keyClicks(dialog.budgetField(), budget);
    QTest::keyClick(dialog.budgetField(), Qt::Key_Return);
}

} // namespace

class TestPaymentListActions : public MainWindowTest
{
    Q_OBJECT

    EmptyHome home;

    QListView *listView() const { return window->findChild<QListView *>(u"lstpaymentinfo"_s); }
    QAction *action(const QString &name) const { return window->findChild<QAction *>(name); }

    void compute(const LoanInputs &inputs)
    {
        fillInputs(*window, inputs);
        window->findChild<QPushButton *>(u"cmdCalculate"_s)->click();
    }

    QList<ScheduleWindow *> scheduleWindows() const
    {
        return window->findChildren<ScheduleWindow *>(u"frmSchedule"_s, Qt::FindDirectChildrenOnly);
    }

    QList<AffordableWindow *> affordableWindows() const
    {
        return window->findChildren<AffordableWindow *>(u"frmAffordable"_s, Qt::FindDirectChildrenOnly);
    }

    // Copies and exports run off the window's thread; this waits until the one started is over.
    void waitForWork() const { QTRY_VERIFY(!window->findChild<QObject *>(u"backgroundWork"_s)); }

    QRect lineRect(int row) const
    {
        // The list lays out its lines when it next paints; clicks need them now.
        listView()->doItemsLayout();
        return listView()->visualRect(listView()->model()->index(row, 0));
    }

private slots:
    void initTestCase() { QCOMPARE(QLocale::system().name(), u"en_US"_s); }

    void init()
    {
        openWindow();
        openSchedulesFrom(*window);
        compute({u"5"_s, u"10000"_s, u"5"_s, u"6"_s, u"0.5"_s});
        QCOMPARE(listView()->model()->rowCount(), 3);
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        closeWindow();
        forgetEnteredInputs();
    }

    void actionsInTheListsMenu()
    {
        const QStringList names{u"actCopy"_s,         u"actCopyAll"_s,    u"actExportCsv"_s,
                                u"actShowSchedule"_s, u"actAffordable"_s, u"actCompareOffers"_s};
        const QStringList texts{u"Copy"_s,           u"Copy All"_s,           u"Export CSV…"_s,
                                u"Show Schedule…"_s, u"What Can I Borrow…"_s, u"Compare Offers…"_s};
        QCOMPARE(listView()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(listView()->actions().size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            QAction *found = action(names[i]);
            QVERIFY2(found, qPrintable(names[i]));
            QCOMPARE(found->text(), texts[i]);
            QCOMPARE(listView()->actions()[i], found);
        }
        QCOMPARE(action(u"actCopy"_s)->shortcut(), QKeySequence(QKeySequence::Copy));
        // Ctrl+B while the list has the focus; in a field it is the field's.
        QCOMPARE(action(u"actAffordable"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QCOMPARE(action(u"actAffordable"_s)->shortcutContext(), Qt::WidgetShortcut);
        QCOMPARE(action(u"actCompareOffers"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        QCOMPARE(action(u"actCompareOffers"_s)->shortcutContext(), Qt::WidgetShortcut);

        // Nothing new on the window itself for the list's actions: its direct children are the
        // thirteen controls and the note of how the fields were read.
        QStringList controls;
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            controls << child->objectName();
        controls.sort();
        QCOMPARE(controls,
                 (QStringList{u"Label1"_s, u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s, u"cboFirstRate"_s,
                              u"cboLastRate"_s, u"cboRateStep"_s, u"cboYears"_s, u"cmdCalculate"_s, u"cmdExit"_s,
                              u"lblReadingNote"_s, u"lstpaymentinfo"_s, u"txtLoanAmount"_s}));
    }

    void contextMenuFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << 0;
    }

    void contextMenuFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        listView()->setFocus();
        QCOMPARE(contextMenuOpenedBy(listView(), Qt::Key(key), Qt::KeyboardModifiers(modifiers)),
                 (QStringList{u"Copy"_s, u"Copy All"_s, u"Export CSV…"_s, u"Show Schedule…"_s, u"What Can I Borrow…"_s,
                              u"Compare Offers…"_s}));
    }

    void copyThroughTheClipboard()
    {
        listView()->setFocus();
        QTest::mouseClick(listView()->viewport(), Qt::LeftButton, {}, lineRect(2).center());
        QTest::mouseClick(listView()->viewport(), Qt::LeftButton, Qt::ControlModifier, lineRect(0).center());
        QTest::keyClick(listView(), Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), threeLines[0] + u'\n' + threeLines[2]);
        waitForWork();

        action(u"actCopyAll"_s)->trigger();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), threeLines.join(u'\n'));
        waitForWork();

        // In a field, Ctrl+C is the field's own copy.
        auto *amount = window->findChild<QLineEdit *>(u"txtLoanAmount"_s);
        amount->setFocus();
        amount->selectAll();
        QTest::keyClick(amount, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"10000"_s);
    }

    void tooManyLinesToCopy()
    {
        // 16,777,215 lines are listed at once, but not put on the clipboard.
        modelTester.reset();
        compute(everyWholeRate);
        QCOMPARE(listView()->model()->rowCount(), everyWholeRateCount);
        QGuiApplication::clipboard()->setText(u"before"_s);
        ModalAnswer answer;
        action(u"actCopyAll"_s)->trigger();
        QVERIFY(answer.box.text.startsWith(u"There are too many lines to copy at once"_s));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
    }

    void affordableEnabledWithLines()
    {
        QAction *affordable = action(u"actAffordable"_s);
        QVERIFY(affordable->isEnabled());
        {
            // A refused press clears the list.
            ModalAnswer answer;
            compute({u"5"_s, u"10000"_s, u"6"_s, u"5"_s, u"0.5"_s});
            QVERIFY(answer.box.seen);
        }
        QCOMPARE(listView()->model()->rowCount(), 0);
        QVERIFY(!affordable->isEnabled());
        compute({u"5"_s, u"10000"_s, u"5"_s, u"6"_s, u"0.5"_s});
        QVERIFY(affordable->isEnabled());
    }

    void affordableWindow()
    {
        listView()->setFocus();
        {
            BudgetAnswer answer([](BudgetDialog &dialog) {
                // The field has the focus, and its label names it.
                QCOMPARE(QApplication::focusWidget(), dialog.budgetField());
                QCOMPARE(dialog.findChild<QLabel *>(u"lblBudget"_s)->buddy(), dialog.budgetField());
                QVERIFY(hasNamedControls(
                    &dialog,
                    {u"lblBudgetQuestion"_s, u"lblBudget"_s, u"txtBudget"_s, u"cmdBudgetOk"_s, u"cmdBudgetCancel"_s}));
                QCOMPARE(dialog.budgetField()->accessibleName(), u"Monthly budget"_s);
                typeBudget(dialog, u"1,500"_s);
            });
            QTest::keyClick(listView(), Qt::Key_B, Qt::ControlModifier);
            QVERIFY(answer.seen);
        }
        QCOMPARE(affordableWindows().size(), 1);
        AffordableWindow *affordable = affordableWindows().front();
        QVERIFY(affordable->isVisible());
        QVERIFY(affordable->isWindow());
        QVERIFY(!affordable->isModal());
        QCOMPARE(affordable->windowTitle(), u"What $1,500.00 a month can borrow - Loan Tarnwick"_s);
        QCOMPARE(affordable->lines()->objectName(), u"lstAffordable"_s);
        QCOMPARE(affordable->lines()->accessibleName(), u"Amounts you can borrow"_s);
        QVERIFY(hasNamedControls(affordable, {u"lblAffordableSummary"_s, u"lstAffordable"_s, u"cmdAffordableClose"_s}));
        QVERIFY(QTest::qWaitForWindowActive(affordable));
        QCOMPARE(QApplication::focusWidget(), affordable->lines());
        // Tab goes from the list to Close and back.
        QTest::keyClick(affordable->lines(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdAffordableClose"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), affordable->lines());

        const QStringList lines{u"At 5%, $1,500.00 a month for 5 years repays $79,486.32"_s,
                                u"At 5.5%, $1,500.00 a month for 5 years repays $78,529.51"_s,
                                u"At 6%, $1,500.00 a month for 5 years repays $77,588.59"_s};
        QListView *list = affordable->lines();
        QCOMPARE(list->model()->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(list->model()->index(row, 0).data().toString(), lines[row]);
        // The list's own menu, as the result list has it.
        QCOMPARE(contextMenuOpenedBy(list, Qt::Key_Menu), (QStringList{u"Copy"_s, u"Copy All"_s, u"Export CSV…"_s}));

        // Copy and Copy All, through the clipboard.
        list->doItemsLayout();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualRect(list->model()->index(0, 0)).center());
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), lines[0] + u'\n' + lines[2]);
        QTRY_VERIFY(!affordable->findChild<QObject *>(u"backgroundWork"_s));
        affordable->findChild<QAction *>(u"actCopyAll"_s)->trigger();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), lines.join(u'\n'));
        QTRY_VERIFY(!affordable->findChild<QObject *>(u"backgroundWork"_s));

        // Export CSV, read back.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"borrowing.csv"_s);
        {
            ModalAnswer answer(path);
            affordable->findChild<QAction *>(u"actExportCsv"_s)->trigger();
            QTRY_VERIFY(!affordable->findChild<QObject *>(u"backgroundWork"_s));
            QVERIFY2(!answer.box.seen, qPrintable(answer.box.text));
        }
        QCOMPARE(readCsvFile(path),
                 (Records{{u"rate as shown"_s, u"rate as stepped"_s, u"monthly budget"_s, u"years"_s, u"amount"_s,
                           u"line"_s},
                          {u"5"_s, u"5"_s, u"1500.00"_s, u"5"_s, u"79486.32"_s, lines[0]},
                          {u"5.5"_s, u"5.5"_s, u"1500.00"_s, u"5"_s, u"78529.51"_s, lines[1]},
                          {u"6"_s, u"6"_s, u"1500.00"_s, u"5"_s, u"77588.59"_s, lines[2]}}));

        // Escape closes it; another stays open until the main window goes. (The offscreen platform
        // has no window manager to give the activation back after the file dialog.)
        affordable->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(affordable));
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(affordableWindows().isEmpty());
        {
            BudgetAnswer answer([](BudgetDialog &dialog) { typeBudget(dialog, u"100"_s); });
            action(u"actAffordable"_s)->trigger();
        }
        const QPointer<AffordableWindow> another = affordableWindows().value(0);
        QVERIFY(another);
        window->close();
        QTRY_VERIFY(another.isNull());
    }

    void affordableWindowShowsItsLinesWhole_data() { addRegionsAtTextSizes({usEnglish, german}); }

    // The window opens wide enough for its lines, those between the first and the last included:
    // the rate's decimals grow as the amount shrinks.
    void affordableWindowShowsItsLinesWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, points);
        const TextSize textSize(points);
        compute({u"30"_s, u"250000"_s, u"5"_s, u"6"_s, u"0.125"_s});
        auto table = AffordableTable::make(*window->paymentModel()->sharedTable(), Cents(150'000), locale);
        QVERIFY(table);
        auto *affordable = new AffordableWindow(std::move(table).value(), locale, window.get());
        affordable->show();
        QVERIFY(QTest::qWaitForWindowExposed(affordable));
        auto *lines = affordable->lines();
        lines->doItemsLayout();
        QCoreApplication::processEvents();
        QVERIFY2(lines->horizontalScrollBar()->maximum() == 0 && !lines->horizontalScrollBar()->isVisible(),
                 qPrintable(u"%1 pixels too wide"_s.arg(lines->horizontalScrollBar()->maximum())));
        affordable->close();
    }

    void affordableForEveryWholeRate()
    {
        // 16,777,215 rates, listed at once.
        modelTester.reset();
        compute(everyWholeRate);
        {
            BudgetAnswer answer([](BudgetDialog &dialog) { typeBudget(dialog, u"1500"_s); });
            action(u"actAffordable"_s)->trigger();
        }
        QCOMPARE(affordableWindows().size(), 1);
        QListView *list = affordableWindows().front()->lines();
        QCOMPARE(list->model()->rowCount(), everyWholeRateCount);
        // 139.81 a month for every cent at the last rate.
        QVERIFY(QTest::qWaitForWindowActive(list->window()));
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentIndex().row(), everyWholeRateCount - 1);
        QCOMPARE(list->currentIndex().data().toString(),
                 u"At 16777215%, $1,500.00 a month for 30 years repays $0.10"_s);
    }

    void budgetRefused_data()
    {
        QTest::addColumn<QString>("budget");
        QTest::addColumn<bool>("tinyRates");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty") << QString() << false << messageOf(BudgetProblem::NotAnAmount);
        QTest::newRow("words") << u"a lot"_s << false << messageOf(BudgetProblem::NotAnAmount);
        QTest::newRow("zero") << u"0"_s << false << messageOf(BudgetProblem::TooSmall);
        QTest::newRow("negative") << u"-1,500"_s << false << messageOf(BudgetProblem::TooSmall);
        QTest::newRow("too large") << u"1e15"_s << false << messageOf(BudgetProblem::TooLarge);
        // With no interest to speak of, 9e14 a month for 2730 years repays more cents than are held.
        QTest::newRow("amount too large to show")
            << u"900,000,000,000,000"_s << true << messageOf(BudgetProblem::AmountTooLarge);
    }

    void budgetRefused()
    {
        QFETCH(QString, budget);
        QFETCH(bool, tinyRates);
        QFETCH(QString, refusal);
        if (tinyRates)
            compute({u"2730"_s, u"1000"_s, u"1e-44"_s, u"1e-43"_s, u"1e-44"_s});
        BudgetAnswer answer([&](BudgetDialog &dialog) {
            typeBudget(dialog, budget);
            QCOMPARE(QAccessible::queryAccessibleInterface(dialog.budgetField())->text(QAccessible::Description),
                     refusal);
            // Said beside the field and to a screen reader; the dialog stays open, back in the
            // field with its text selected.
            QVERIFY(dialog.isVisible());
            const auto *label = dialog.findChild<QLabel *>(u"lblBudgetProblem"_s);
            QVERIFY(label->isVisible());
            QCOMPARE(label->text(), refusal);
            QCOMPARE(dialog.budgetField()->accessibleDescription(), refusal);
            QCOMPARE(QApplication::focusWidget(), dialog.budgetField());
            QCOMPARE(dialog.budgetField()->selectedText(), budget);
            // Typing again takes the refusal away.
            QTest::keyClicks(dialog.budgetField(), u"1"_s);
            QVERIFY(!label->isVisible());
            QCOMPARE(dialog.budgetField()->accessibleDescription(), QString());
        });
        action(u"actAffordable"_s)->trigger();
        QVERIFY(answer.seen);
        QVERIFY(affordableWindows().isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Taxes, insurance and dues come off the budget first, and the window says so.
    void affordableAfterOtherCosts()
    {
        {
            BudgetAnswer answer([](BudgetDialog &dialog) {
                QCOMPARE(dialog.costsField()->objectName(), u"txtAffordableCosts"_s);
                QCOMPARE(dialog.costsField()->accessibleName(), u"Taxes, insurance and dues a month"_s);
                QCOMPARE(dialog.findChild<QLabel *>(u"lblAffordableCosts"_s)->buddy(), dialog.costsField());
                dialog.costsField()->setText(u"$350.00"_s);
                typeBudget(dialog, u"1,500"_s);
            });
            action(u"actAffordable"_s)->trigger();
            QVERIFY(answer.seen);
        }
        QCOMPARE(affordableWindows().size(), 1);
        AffordableWindow *affordable = affordableWindows().front();
        const QString summary = affordable->findChild<QLabel *>(u"lblAffordableSummary"_s)->text();
        QVERIFY2(summary.contains(u"after $350.00 of other monthly costs"_s), qPrintable(summary));
        // What the 1,150.00 left a month repays at 5% over 5 years: its exact payment is 1,150.00,
        // and a cent more lent would pay 1,150.01.
        QCOMPARE(affordable->lines()->model()->index(0, 0).data().toString(),
                 u"At 5%, $1,500.00 a month for 5 years, after $350.00 of other monthly costs, repays $60,939.57"_s);
    }

    void otherCostsRefused_data()
    {
        QTest::addColumn<QString>("costs");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("words") << u"some"_s << messageOf(BudgetProblem::CostsNotAnAmount);
        QTest::newRow("negative") << u"-350"_s << messageOf(BudgetProblem::CostsNotAnAmount);
        QTest::newRow("finer than a cent") << u"350.001"_s << messageOf(BudgetProblem::CostsFinerThanACent);
        QTest::newRow("the whole budget") << u"1,500"_s << messageOf(BudgetProblem::CostsTakeTheBudget);
    }

    void otherCostsRefused()
    {
        QFETCH(QString, costs);
        QFETCH(QString, refusal);
        BudgetAnswer answer([&](BudgetDialog &dialog) {
            dialog.costsField()->setText(costs);
            typeBudget(dialog, u"1,500"_s);
            // Said beside the costs, not the budget, and the dialog stays open in the costs field.
            QVERIFY(dialog.isVisible());
            const auto *label = dialog.findChild<QLabel *>(u"lblAffordableCostsProblem"_s);
            QVERIFY(label->isVisible());
            QCOMPARE(label->text(), refusal);
            QVERIFY(!dialog.findChild<QLabel *>(u"lblBudgetProblem"_s)->isVisible());
            QCOMPARE(dialog.costsField()->accessibleDescription(), refusal);
            QCOMPARE(QApplication::focusWidget(), dialog.costsField());
            dialog.reject();
        });
        action(u"actAffordable"_s)->trigger();
        QVERIFY(answer.seen);
        QVERIFY(affordableWindows().isEmpty());
    }

    void budgetDialogShowsItsWordsWhole_data() { addRegionsAtTextSizes({usEnglish, german}); }

    // The question and every refusal read whole in the dialog as it opens and as it stays.
    void budgetDialogShowsItsWordsWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, points);
        const TextSize textSize(points);
        // Rates so low that a large budget repays more than can be held, so that each refusal comes.
        compute({u"2730"_s, u"1000"_s, u"1e-44"_s, u"1e-43"_s, u"1e-44"_s});
        BudgetDialog dialog(window->paymentModel()->sharedTable(), locale, window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const auto wholeIn = [&dialog](const QLabel *label) {
            QCoreApplication::processEvents();
            const QString shortOf = cutShort(*label);
            if (!shortOf.isEmpty())
                qWarning("%s", qPrintable(shortOf));
            return shortOf.isEmpty() && dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint()), label->size()));
        };
        const auto *question = dialog.findChild<QLabel *>(u"lblBudgetQuestion"_s);
        const auto *refusal = dialog.findChild<QLabel *>(u"lblBudgetProblem"_s);
        QVERIFY(wholeIn(question));
        const std::pair<QString, BudgetProblem> refused[]{
            {u"a lot"_s, BudgetProblem::NotAnAmount},
            {locale.toString(0), BudgetProblem::TooSmall},
            {locale.toString(1e15, 'f', 0), BudgetProblem::TooLarge},
            {locale.toString(9e14, 'f', 0), BudgetProblem::AmountTooLarge}};
        for (const auto &[budget, problem] : refused) {
            dialog.budgetField()->clear();
            typeBudget(dialog, budget);
            QCOMPARE(refusal->text(), messageOf(problem));
            QVERIFY(wholeIn(refusal));
            QVERIFY(wholeIn(question));
        }
    }

    void budgetCancelled_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel clicked") << false;
        QTest::newRow("Escape") << true;
    }

    void budgetCancelled()
    {
        QFETCH(bool, byEscape);
        BudgetAnswer answer([byEscape](BudgetDialog &dialog) {
            QTest::keyClicks(dialog.budgetField(), u"1500"_s);
            if (byEscape)
                QTest::keyClick(dialog.budgetField(), Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.findChild<QPushButton *>(u"cmdBudgetCancel"_s), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        });
        action(u"actAffordable"_s)->trigger();
        QVERIFY(answer.seen);
        QVERIFY(affordableWindows().isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void longExportCancelled_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel clicked") << false;
        QTest::newRow("Escape") << true;
    }

    void longExportCancelled()
    {
        QFETCH(bool, byEscape);
        // 16,777,215 lines: far longer to write than the test takes on any machine, so that the
        // progress dialog, which waits a moment before it shows, is sure to show.
        modelTester.reset();
        compute(everyWholeRate);
        QCOMPARE(listView()->model()->rowCount(), everyWholeRateCount);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"payments.csv"_s);
        const QByteArray old = "the old file\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        listView()->setFocus();
        listView()->setCurrentIndex(listView()->model()->index(0, 0));
        {
            ModalAnswer answer(path);
            action(u"actExportCsv"_s)->trigger();
        }
        // Return on the list opens a schedule; typed during the export, it does nothing, then or later.
        QTest::keyClick(listView(), Qt::Key_Return);

        // The progress dialog shows after a moment, over the window, and its bar moves.
        QProgressDialog *progress = nullptr;
        QTRY_VERIFY((progress = window->findChild<QProgressDialog *>(u"dlgWorkProgress"_s)) && progress->isVisible());
        QCOMPARE(progress->windowModality(), Qt::WindowModal);
        const auto *bar = progress->findChild<QProgressBar *>();
        QTRY_VERIFY(bar->value() > 0);
        // Return in the dialog does not cancel the work.
        QTest::keyClick(progress, Qt::Key_Return);
        QVERIFY(window->findChild<QObject *>(u"backgroundWork"_s));

        if (byEscape)
            QTest::keyClick(progress, Qt::Key_Escape);
        else
            QTest::mouseClick(progress->findChild<QPushButton *>(u"cmdCancelWork"_s), Qt::LeftButton);
        waitForWork();
        QVERIFY(scheduleWindows().isEmpty());
        QVERIFY(!window->findChild<QProgressDialog *>());
        // The old file is as it was, and no temporary file is left.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"payments.csv"_s});
        // The window takes input again.
        QTest::keyClick(listView(), Qt::Key_Return);
        QCOMPARE(scheduleWindows().size(), 1);
    }

    void windowGoesDuringWork_data()
    {
        QTest::addColumn<bool>("fromASchedule");
        QTest::newRow("the list's CSV export") << false;
        QTest::newRow("a schedule's PDF") << true;
    }

    // As when the program ends while it works: the window goes, its work is cancelled and waited
    // for, the file it was writing stays as it was, and nothing is left to act on what is gone.
    void windowGoesDuringWork()
    {
        QFETCH(bool, fromASchedule);
        QTemporaryDir dir;
        const QString name = fromASchedule ? u"schedule.pdf"_s : u"payments.csv"_s;
        const QString path = dir.filePath(name);
        const QByteArray old = "the old file\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QWidget *working = window.get();
        if (fromASchedule) {
            // 2730 years: hundreds of pages, seconds of work, in the schedule window, which goes
            // with the main window.
            compute({u"2730"_s, u"250000"_s, u"5"_s, u"6"_s, u"1"_s});
            listView()->setCurrentIndex(listView()->model()->index(0, 0));
            action(u"actShowSchedule"_s)->trigger();
            QCOMPARE(scheduleWindows().size(), 1);
            working = scheduleWindows().front();
            ModalAnswer answer(path);
            working->findChild<QAction *>(u"actScheduleSavePdf"_s)->trigger();
        } else {
            // 16,777,215 lines: far longer to write than the test takes.
            modelTester.reset();
            compute(everyWholeRate);
            ModalAnswer answer(path);
            action(u"actExportCsv"_s)->trigger();
        }
        const QPointer<QObject> work = working->findChild<QObject *>(u"backgroundWork"_s);
        QVERIFY(work);
        // Well under way: its progress shows, and moves.
        QProgressDialog *progress = nullptr;
        QTRY_VERIFY((progress = working->findChild<QProgressDialog *>(u"dlgWorkProgress"_s)) && progress->isVisible());
        QTRY_VERIFY(progress->findChild<QProgressBar *>()->value() > 0);

        modelTester.reset();
        window.reset();
        QVERIFY(work.isNull());
        // Nothing reports on the work afterwards, and the busy cursor has gone.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
        // The program takes input again.
        QLineEdit field;
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QTest::keyClicks(&field, u"typed"_s);
        QCOMPARE(field.text(), u"typed"_s);
    }

    void closingDuringWorkAsks_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("Stop and Close") << true;
        QTest::newRow("Keep Working") << false;
    }

    // Closing the window while it exports asks first. Stopped, the work is cancelled, the file
    // stays as it was and the window closes; kept, both go on.
    void closingDuringWorkAsks()
    {
        QFETCH(bool, stop);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"payments.csv"_s);
        const QByteArray old = "the old file\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // 16,777,215 lines: far longer to write than the test takes to close the window.
        modelTester.reset();
        compute(everyWholeRate);
        {
            ModalAnswer answer(path);
            action(u"actExportCsv"_s)->trigger();
            QTRY_VERIFY(window->findChild<QObject *>(u"backgroundWork"_s));
        }

        QString question;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != u"msgStopWork"_s)
                return;
            answerer.stop();
            question = box->text();
            box->findChild<QPushButton *>(stop ? u"cmdStopWork"_s : u"cmdKeepWorking"_s)->click();
        });
        answerer.start(10);
        QVERIFY(!window->close());
        QTRY_VERIFY(!question.isEmpty());
        QVERIFY2(question.startsWith(u"Still at work: Exporting CSV…"_s), qPrintable(question));

        if (stop) {
            QTRY_VERIFY(!window->isVisible());
        } else {
            QVERIFY(window->isVisible());
            QVERIFY(window->findChild<QObject *>(u"backgroundWork"_s));
            // The work goes on until the user cancels it as ever.
            QProgressDialog *progress = nullptr;
            QTRY_VERIFY((progress = window->findChild<QProgressDialog *>(u"dlgWorkProgress"_s)));
            progress->findChild<QPushButton *>(u"cmdCancelWork"_s)->click();
            QVERIFY(window->isVisible());
        }
        waitForWork();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"payments.csv"_s});
    }

    void exportCsv()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"payments.csv"_s);
        ModalAnswer answer(path);
        action(u"actExportCsv"_s)->trigger();
        waitForWork();
        QVERIFY2(!answer.box.seen, qPrintable(answer.box.text));
        // In US English the plain form is the region's own.
        QCOMPARE(readCsvFile(path),
                 (Records{{u"rate"_s, u"monthly payment"_s, u"line"_s, u"amount"_s, u"years"_s, u"rate as stepped"_s},
                          {u"5"_s, u"188.71"_s, threeLines[0], u"10000"_s, u"5"_s, u"5"_s},
                          {u"5.5"_s, u"191.01"_s, threeLines[1], u"10000"_s, u"5"_s, u"5.5"_s},
                          {u"6"_s, u"193.33"_s, threeLines[2], u"10000"_s, u"5"_s, u"6"_s}}));
    }

    void exportCsvFails()
    {
        // The file dialog accepts a file in an existing folder, where no file can be created, not
        // even by root, as in CI. Every later file dialog of the test program first looks into the
        // folder this one was left in, before the folder it is given: /sys holds only folders,
        // where /proc holds files that the dialog reads to tell their type, some of which never
        // end, so that the next test's dialog would wait for ever.
        const QString path = u"/sys/payments.csv"_s;
        ModalAnswer answer(path);
        action(u"actExportCsv"_s)->trigger();
        QTRY_VERIFY(answer.box.seen);
        QVERIFY2(answer.box.text.startsWith(messageOf(SaveFailure{path, QString()})), qPrintable(answer.box.text));
        QVERIFY(!QFile::exists(path));
    }

    void openSchedule_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("double-click") << u"double-click"_s;
        QTest::newRow("Enter") << u"Enter"_s;
        QTest::newRow("Show Schedule…") << u"action"_s;
    }

    void openSchedule()
    {
        QFETCH(QString, how);
        // From 2 by 0.1 the eleventh rate is 2.999999 in single precision, shown as 3.
        compute({u"2"_s, u"5000"_s, u"2"_s, u"3"_s, u"0.1"_s});
        const PaymentTable *table = qobject_cast<PaymentListModel *>(listView()->model())->table();
        listView()->setFocus();
        listView()->setCurrentIndex(listView()->model()->index(10, 0));
        if (how == u"double-click") {
            // A real double-click begins with a click; QTest sends only the second half.
            QTest::mouseClick(listView()->viewport(), Qt::LeftButton, {}, lineRect(10).center());
            QTest::mouseDClick(listView()->viewport(), Qt::LeftButton, {}, lineRect(10).center());
        } else if (how == u"Enter")
            QTest::keyClick(listView(), Qt::Key_Return);
        else
            action(u"actShowSchedule"_s)->trigger();

        QCOMPARE(scheduleWindows().size(), 1);
        ScheduleWindow *schedule = scheduleWindows().front();
        QVERIFY(schedule->isVisible());
        QVERIFY(!schedule->isModal());
        // The list shows the rate rounded; the schedule names the rate its interest is worked out at.
        QCOMPARE(schedule->windowTitle(), u"Schedule of $5,000.00 over 2 years at 2.999999% - Loan Tarnwick"_s);
        // The loop's own rate, term and amount, not the rounded text.
        QCOMPARE(schedule->model().schedule().decimalRate(), *DecimalRate::of(table->rate(10)));
        QVERIFY(schedule->model().schedule().decimalRate().toFloat() < 3.0f);
        QCOMPARE(schedule->model().schedule().termMonths(), qint16(24));
        QCOMPARE(schedule->model().schedule().amount(), Cents(500000));
        QCOMPARE(schedule->model().schedule().levelPayment(), wholeCents(table->payment(10)));
    }

    void severalSchedulesCloseWithTheWindow()
    {
        listView()->setCurrentIndex(listView()->model()->index(0, 0));
        action(u"actShowSchedule"_s)->trigger();
        listView()->setCurrentIndex(listView()->model()->index(2, 0));
        action(u"actShowSchedule"_s)->trigger();
        const QList<ScheduleWindow *> open = scheduleWindows();
        QCOMPARE(open.size(), 2);
        // Each named for its loan, so that they are told apart.
        QCOMPARE(open[0]->windowTitle(), u"Schedule of $10,000.00 over 5 years at 5% - Loan Tarnwick"_s);
        QCOMPARE(open[1]->windowTitle(), u"Schedule of $10,000.00 over 5 years at 6% - Loan Tarnwick"_s);
        // The main window still takes input while they are open.
        QVERIFY(window->isEnabled());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        const QPointer<ScheduleWindow> first = open[0];
        const QPointer<ScheduleWindow> second = open[1];
        window->close();
        QTRY_VERIFY(first.isNull() && second.isNull());
    }

    // Escape or closing a schedule's window loses nothing: its line's schedule opened again while
    // the program runs comes back with the first payment and the extras as they were typed, a
    // refused one refused again; another line's schedule starts afresh.
    void enteredExtrasComeBack_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("closed") << false;
    }

    void enteredExtrasComeBack()
    {
        QFETCH(bool, byEscape);
        listView()->setCurrentIndex(listView()->model()->index(1, 0));
        action(u"actShowSchedule"_s)->trigger();
        QPointer<ScheduleWindow> schedule = scheduleWindows().front();
        QVERIFY(QTest::qWaitForWindowActive(schedule));
        const auto type = [](ScheduleWindow *into, const char *name, const QString &text) {
            auto *field = into->findChild<QLineEdit *>(QLatin1StringView(name));
            field->setText(text);
            QTest::keyClick(field, Qt::Key_Return);
        };
        type(schedule, "txtExtraMonthly", u"50"_s);
        type(schedule, "txtExtraYearly", u"lots"_s);
        auto *firstPayment = schedule->findChild<QDateEdit *>(u"dteFirstPayment"_s);
        firstPayment->setDate(QDate(2030, 5, 1));
        QTest::keyClick(firstPayment, Qt::Key_Return);
        const ExtraPayments extras = schedule->model().schedule().extras();
        QCOMPARE(extras.monthly, Cents(5000));
        // Escape and Ctrl+W trigger the window's Close (their keys are checked with the window's others).
        if (byEscape)
            schedule->findChild<QAction *>(u"actScheduleClose"_s)->trigger();
        else
            schedule->close();
        QTRY_VERIFY(schedule.isNull());

        action(u"actShowSchedule"_s)->trigger();
        schedule = scheduleWindows().front();
        QCOMPARE(schedule->model().schedule().extras(), extras);
        QCOMPARE(schedule->model().schedule().firstPayment(), QDate(2030, 5, 1));
        QCOMPARE(schedule->findChild<QLineEdit *>(u"txtExtraYearly"_s)->text(), u"lots"_s);
        QVERIFY(!schedule->findChild<QLabel *>(u"lblExtraYearlyProblem"_s)->isHidden());

        listView()->setCurrentIndex(listView()->model()->index(0, 0));
        action(u"actShowSchedule"_s)->trigger();
        QCOMPARE(scheduleWindows().size(), 2);
        for (ScheduleWindow *other : scheduleWindows()) {
            if (other != schedule)
                QVERIFY(!other->model().schedule().extras().any());
        }
    }

    void minimisingKeepsSchedulesOpen()
    {
        listView()->setCurrentIndex(listView()->model()->index(0, 0));
        action(u"actShowSchedule"_s)->trigger();
        QCOMPARE(scheduleWindows().size(), 1);
        const QPointer<ScheduleWindow> schedule = scheduleWindows().front();
        QVERIFY(QTest::qWaitForWindowExposed(schedule));

        // Minimised, the main window is hidden by the system; its schedule stays open.
        const SpontaneousHides hides(window.get());
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        QTRY_VERIFY(hides.count > 0);
        QCoreApplication::processEvents();
        QVERIFY(schedule && schedule->isVisible());
        window->showNormal();
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(schedule && schedule->isVisible());

        // Closed, it takes the schedule with it.
        window->close();
        QTRY_VERIFY(schedule.isNull());
    }

    void longestSchedule()
    {
        compute({u"2730"_s, u"250000"_s, u"5"_s, u"6"_s, u"1"_s});
        listView()->setCurrentIndex(listView()->model()->index(0, 0));
        action(u"actShowSchedule"_s)->trigger();
        QCOMPARE(scheduleWindows().size(), 1);
        // 32,760 months, 2730 yearly subtotals and the totals.
        QCOMPARE(scheduleWindows().front()->table()->model()->rowCount(), 32760 + 2730 + 1);
    }

    void scheduleTooLargeGetsAMessage()
    {
        // The payments of 1e17 over 2730 years fit, but 1e19 cents do not fit the schedule's integers.
        compute({u"2730"_s, u"1e17"_s, u"0.000000000000000000000000000000000000000001"_s, u"1"_s, u"1"_s});
        QVERIFY(listView()->model()->rowCount() > 0);
        listView()->setCurrentIndex(listView()->model()->index(0, 0));
        ModalAnswer answer;
        action(u"actShowSchedule"_s)->trigger();
        QCOMPARE(answer.box.text, u"This loan is too large for a schedule in whole cents."_s);
        QVERIFY(scheduleWindows().isEmpty());
    }
};

QTEST_MAIN(TestPaymentListActions)
#include "tst_payment_list_actions.moc"
