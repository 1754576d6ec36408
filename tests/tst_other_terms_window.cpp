// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "level_payment.h"
#include "other_terms_table.h"
#include "schedule_model.h"
#include "schedule_window.h"
#include "schedule_window_opener.h"
#include "spoken_words.h"
#include "windows_left.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QTableView *termsView(const QWidget &window)
{
    return window.findChild<QTableView *>(u"tblOtherTerms"_s);
}

QStringList rowTexts(const QAbstractItemModel &model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

// Opens the term in `row` of a window's table of other terms as a user would: by Enter, or by a
// double-click, which begins with a click (QTest sends only the second half).
void openTerm(const QWidget &window, int row, const QString &how)
{
    QTableView *view = termsView(window);
    QVERIFY(view);
    view->setFocus();
    const QModelIndex index = view->model()->index(row, 0);
    view->setCurrentIndex(index);
    if (how == u"Enter") {
        QTest::keyClick(view, Qt::Key_Return);
        return;
    }
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

// The schedules a window hands on to be opened. (A schedule is no QVariant: it is made only by
// being worked out.)
struct OpenedTerms
{
    explicit OpenedTerms(ScheduleWindow &window)
    {
        QObject::connect(
            &window, &ScheduleWindow::otherTermOpened, &window,
            [this](const LoanSchedule &schedule, const EnteredInputs &) { schedules.push_back(schedule); });
    }
    std::vector<LoanSchedule> schedules;
};

QList<ScheduleWindow *> scheduleWindowsOf(const QWidget &owner)
{
    return owner.findChildren<ScheduleWindow *>(u"frmSchedule"_s, Qt::FindDirectChildrenOnly);
}

} // namespace

class TestOtherTermsWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QTRY_VERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u", ")));
        forgetEnteredInputs();
    }

    void rowsAsShown_data();
    void rowsAsShown();
    void opensTheChosenTerm_data();
    void opensTheChosenTerm();
    void ownTermSaysSo();
    void otherTermCarriesTheInputs();
    void windowsOpenMore();
    void keyboard();
};

void TestOtherTermsWindow::rowsAsShown_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("US English") << usEnglish
                                << QList<QStringList>{
                                       {u"10"_s, u"$2,713.16"_s, u"$75,578.70"_s, u"February 2036"_s},
                                       {u"15"_s, u"$2,042.71"_s, u"$117,687.31"_s, u"February 2041"_s},
                                       {u"20"_s, u"$1,719.72"_s, u"$162,732.09"_s, u"February 2046"_s},
                                       {u"25"_s, u"$1,535.22"_s, u"$210,565.12"_s, u"February 2051"_s},
                                       {u"30 (this loan)"_s, u"$1,419.47"_s, u"$261,011.50"_s, u"February 2056"_s}};
    QTest::newRow("German")
        << german
        << QList<QStringList>{{u"10"_s, u"2.713,16\u00a0€"_s, u"75.578,70\u00a0€"_s, u"Februar 2036"_s},
                              {u"15"_s, u"2.042,71\u00a0€"_s, u"117.687,31\u00a0€"_s, u"Februar 2041"_s},
                              {u"20"_s, u"1.719,72\u00a0€"_s, u"162.732,09\u00a0€"_s, u"Februar 2046"_s},
                              {u"25"_s, u"1.535,22\u00a0€"_s, u"210.565,12\u00a0€"_s, u"Februar 2051"_s},
                              {u"30 (this loan)"_s, u"1.419,47\u00a0€"_s, u"261.011,50\u00a0€"_s, u"Februar 2056"_s}};
}

void TestOtherTermsWindow::rowsAsShown()
{
    QFETCH(QLocale, locale);
    QFETCH(QList<QStringList>, rows);

    // Opened on New Year's Eve, an undated loan is first paid on the first day of the next month,
    // in the next year, and so are its other terms until the window says otherwise.
    ScheduleWindow window(scheduleOf(5.5f, 360, 250000.0), locale, nullptr, QDate(2025, 12, 31));
    QCOMPARE(window.model().schedule().firstPayment(), QDate(2026, 1, 1));
    OtherTermsTable &terms = *window.otherTerms();
    const QAbstractItemModelTester tester(terms.view()->model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(terms.model().figures(0).lastPayment, QDate(2035, 12, 1));

    terms.setFirstPayment(QDate(2026, 3, 1));
    const QAbstractItemModel &model = *terms.view()->model();
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Years"_s);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Payment"_s);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Total interest"_s);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), u"Last payment"_s);
    QList<QStringList> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << rowTexts(model, row);
    QCOMPARE(shown, rows);
    // The loan's own row stands out to the eye too, and only it.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QFont font = model.index(row, 1).data(Qt::FontRole).value<QFont>();
        QCOMPARE(font.bold(), row == 4);
    }
    // The own row's figures are the schedule's in the window.
    QCOMPARE(window.summary().contains(rows[4][1]), true);
}

void TestOtherTermsWindow::opensTheChosenTerm_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << u"Enter"_s;
    QTest::newRow("double-click") << u"double-click"_s;
}

void TestOtherTermsWindow::opensTheChosenTerm()
{
    QFETCH(QString, how);
    // An amount with a tenth of a cent, which the list's float keeps: the other term's payment is
    // worked out from the very same float.
    const float rate = 4.9999995f;
    const LoanSchedule own = scheduleOf(rate, 180, 123456.785);
    ScheduleWindow window(own, usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    OpenedTerms opened(window);

    openTerm(window, 0, how);
    QCOMPARE(opened.schedules.size(), 1u);
    const LoanSchedule &other = opened.schedules.front();
    QCOMPARE(other.termMonths(), qint16(120));
    // The same loan, dated as the window dated it, over the term chosen.
    const Loan shown = window.model().schedule().loan();
    QCOMPARE(other.loan(), shown.over(120));
    QCOMPARE(other.levelPayment(), *levelPaymentOf(shown.over(120)));
    QVERIFY(!other.extras().any());

    openTerm(window, 4, how);
    QCOMPARE(opened.schedules.size(), 2u);
    QCOMPARE(opened.schedules.back().termMonths(), qint16(360));
}

void TestOtherTermsWindow::ownTermSaysSo()
{
    SpokenWords words;
    ScheduleWindow window(scheduleOf(5.5f, 240, 250000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    OpenedTerms opened(window);
    QTableView *view = termsView(window);
    // The table starts at the loan's own term.
    QCOMPARE(view->currentIndex().row(), 2);
    QCOMPARE(view->currentIndex().data().toString(), u"20 (this loan)"_s);

    for (const QString &how : {u"Enter"_s, u"double-click"_s}) {
        openTerm(window, 2, how);
        QCOMPARE(opened.schedules.size(), 0u);
        const auto *note = window.findChild<QLabel *>(u"lblOtherTermsNote"_s);
        QCOMPARE(note->text(), u"This is the loan shown in this window."_s);
        QVERIFY(note->isVisible());
        QTRY_COMPARE(words.said.size(), 1);
        QCOMPARE(words.said.front(), note->text());
        QCOMPARE(QApplication::focusWidget(), view);
        // Moving to another term takes the note away: it answered the loan's own.
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(note->text(), QString());
        words.said.clear();
    }
}

// Another term's window carries what was entered in the window it was opened from: the first
// payment and the extras, as typed; a one-time month beyond its shorter term is refused there.
void TestOtherTermsWindow::otherTermCarriesTheInputs()
{
    auto owner = std::make_unique<QWidget>();
    owner->show();
    const QPointer<ScheduleWindow> first = openScheduleWindow(scheduleOf(6.0f, 360, 250000.0), usEnglish, *owner);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->setFirstPayment(QDate(2030, 5, 1));
    ExtraTexts texts{u"100"_s, u"1"_s, {{u"200"_s, u"1,000"_s}}, QString(), 5};
    const HomeCostTexts costs{u"312,500"_s, u"1.2%"_s, u"1,200"_s, QString(), u"0.55%"_s, true};
    first->enterInputs({QDate(2030, 5, 1), texts, {}, costs});
    QVERIFY2(first->summary().contains(u"Monthly cost $"_s), qPrintable(first->summary()));
    QCOMPARE(first->model().schedule().extras().monthly, Cents(10000));

    openTerm(*first, 0, u"Enter"_s);
    const QPointer<ScheduleWindow> second = scheduleWindowsOf(*owner).back();
    QCOMPARE(second->model().schedule().termMonths(), qint16(120));
    QCOMPARE(second->model().schedule().firstPayment(), QDate(2030, 5, 1));
    QCOMPARE(second->findChild<QLineEdit *>(u"txtExtraMonthly"_s)->text(), u"100"_s);
    // The monthly costs come along, shown, and count in the summary there too.
    QCOMPARE(second->findChild<QLineEdit *>(u"txtPropertyTax"_s)->text(), u"1.2%"_s);
    QVERIFY(second->findChild<QCheckBox *>(u"chkCancelAt80"_s)->isChecked());
    QVERIFY(second->findChild<QWidget *>(u"grpMonthlyCosts"_s)->isVisible());
    QVERIFY2(second->summary().contains(u"Monthly cost $"_s), qPrintable(second->summary()));
    auto *refused = second->findChild<QLabel *>(u"lblOneTimeExtraProblem"_s);
    QVERIFY2(!refused->isHidden() && refused->text().contains(u"Enter a month from 1 to 120."_s),
             qPrintable(refused->text()));
    owner.reset();
}

void TestOtherTermsWindow::windowsOpenMore()
{
    // Windows opened from one another all belong to the window the first came from, and close
    // with it, not with the one they were opened from.
    auto owner = std::make_unique<QWidget>();
    owner->show();
    const QPointer<ScheduleWindow> first = openScheduleWindow(scheduleOf(6.0f, 360, 250000.0), german, *owner);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    openTerm(*first, 0, u"Enter"_s);
    QCOMPARE(scheduleWindowsOf(*owner).size(), 2);
    const QPointer<ScheduleWindow> second = scheduleWindowsOf(*owner).back();
    QCOMPARE(second->model().schedule().termMonths(), qint16(120));
    QVERIFY(QTest::qWaitForWindowExposed(second));
    // Down and to the right of the window it came from, on the screen: both captions show.
    const QPoint step = second->frameGeometry().topLeft() - first->frameGeometry().topLeft();
    QVERIFY2(step.x() > 0 && step.x() == step.y(), qPrintable(u"%1, %2"_s.arg(step.x()).arg(step.y())));
    QVERIFY(first->screen()->availableGeometry().contains(second->frameGeometry()));
    // From a window in the screen's bottom right corner, up and to the left.
    const QRect available = first->screen()->availableGeometry();
    second->move(available.bottomRight() - QPoint(second->frameGeometry().width(), second->frameGeometry().height())
                 + QPoint(1, 1));
    openTerm(*second, 1, u"Enter"_s);
    const QPointer<ScheduleWindow> fromCorner = scheduleWindowsOf(*owner).back();
    QVERIFY(QTest::qWaitForWindowExposed(fromCorner));
    const QPoint back = fromCorner->frameGeometry().topLeft() - second->frameGeometry().topLeft();
    QVERIFY2(back.x() < 0 && back.x() == back.y(), qPrintable(u"%1, %2"_s.arg(back.x()).arg(back.y())));
    QVERIFY(available.contains(fromCorner->frameGeometry()));
    fromCorner->close();
    QTRY_VERIFY(!fromCorner);

    openTerm(*second, 2, u"double-click"_s);
    QCOMPARE(scheduleWindowsOf(*owner).size(), 3);
    const QPointer<ScheduleWindow> third = scheduleWindowsOf(*owner).back();
    QCOMPARE(third->model().schedule().termMonths(), qint16(240));
    // In the regional formats of the first.
    QVERIFY(termsView(*third)->model()->index(0, 1).data().toString().endsWith(u"€"_s));

    first->close();
    QTRY_VERIFY(!first);
    QVERIFY(second && second->isVisible() && third && third->isVisible());
    owner->close();
    QTRY_VERIFY(!second && !third);
}

void TestOtherTermsWindow::keyboard()
{
    ScheduleWindow window(scheduleOf(5.5f, 360, 250000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTableView *view = termsView(window);
    QCOMPARE(view->accessibleName(), u"Other terms"_s);
    const auto *caption = window.findChild<QLabel *>(u"lblOtherTerms"_s);
    QCOMPARE(caption->text(), u"&Other terms"_s);
    QCOMPARE(caption->buddy(), view);

    // The caption's mnemonic takes the focus to the table.
    window.findChild<QLineEdit *>(u"txtExtraMonthly"_s)->setFocus();
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), view);
    // One stop for Tab, between the extra payments and the schedule.
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.table());
    QTest::keyClick(window.table(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), view);
    // The arrows move from term to term; the table keeps Tab.
    QCOMPARE(view->currentIndex().row(), 4);
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(view->currentIndex().row(), 3);
}

QTEST_MAIN(TestOtherTermsWindow)
#include "tst_other_terms_window.moc"
