// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window paid every other period and rounding its interest another way: the two
// lists, what follows them (the table, its years, the summary's comparison with paying monthly,
// the extras by payment, the payoff goal, the file names), what is refused, and how they are
// named and reached from the keyboard.
#include "extras_plan.h"
#include "fixtures.h"
#include "monthly_costs_editor.h"
#include "rate_changes_editor.h"
#include "schedule_model.h"
#include "schedule_window.h"
#include "spoken_words.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// 250,000 at 6% over 30 years, first paid on January 1, 2027.
LoanSchedule thirtyYears()
{
    return *scheduleOf(6.0f, 360, 250000.0).withFirstPayment(QDate(2027, 1, 1));
}

// Chooses an entry of one of the window's lists as a user does: the list takes the focus, and
// the entry is picked.
void choose(QWidget &window, const char *list, const QString &entry)
{
    auto *box = window.findChild<QComboBox *>(QLatin1StringView(list));
    QVERIFY(box);
    const int index = box->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    box->setFocus();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QString cell(const ScheduleWindow &window, int row, int column)
{
    return window.table()->model()->index(row, column).data().toString();
}

QString labelText(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1StringView(name));
    return label ? label->text() : u"(no label %1)"_s.arg(QLatin1StringView(name));
}

} // namespace

class TestScheduleWindowPeriods : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTwoWeeksAccelerated();
    void roundings_data();
    void roundings();
    void refusedPeriod();
    void extrasByPayment();
    void payOffGoalByPayment();
    void carriedToAnotherWindow();
    void monthlyCostsOnlyPaidMonthly();
    void rateChangesOnlyPaidMonthly();
    void namedAndReachedByKeyboard();
};

void TestScheduleWindowPeriods::cleanup()
{
    // A window left open by a failed test would stand in the way of the next.
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
}

void TestScheduleWindowPeriods::everyTwoWeeksAccelerated()
{
    SpokenWords words;
    ScheduleWindow window(thirtyYears(), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString monthlySummary = window.summary();
    const QString monthlyTitle = window.windowTitle();

    choose(window, "cboPaymentPeriod", u"Every two weeks, accelerated"_s);
    // Half of 1,498.88 every 14 days: payment 27 falls on December 31, 2027, and the year's
    // subtotal follows it.
    QCOMPARE(cell(window, 0, 1), u"1/1/2027"_s);
    QCOMPARE(cell(window, 1, 1), u"1/15/2027"_s);
    QCOMPARE(cell(window, 0, 2), u"$749.44"_s);
    QCOMPARE(cell(window, 0, 4), u"$576.92"_s);
    QCOMPARE(cell(window, 26, 0), u"27"_s);
    QCOMPARE(cell(window, 26, 1), u"12/31/2027"_s);
    QCOMPARE(cell(window, 27, 0), u"2027"_s);
    QCOMPARE(cell(window, 27, 2), u"$20,234.88"_s);
    QCOMPARE(cell(window, 28, 1), u"1/14/2028"_s);
    const int totals = window.table()->model()->rowCount() - 1;
    QCOMPARE(cell(window, totals, 4), u"$227,564.29"_s);
    QCOMPARE(qsizetype(window.model().schedule().months().size()), 638);

    // The summary names the payment every two weeks and sets the loan beside paying monthly, and a
    // screen reader is told.
    QVERIFY2(window.summary().contains(u"$749.44 every two weeks"_s), qPrintable(window.summary()));
    const QString comparison = u"Every two weeks, accelerated: paid off in June 2051 (5 years 6 months sooner), "
                               u"saving $62,028.85 of interest."_s;
    QVERIFY2(window.summary().endsWith(comparison), qPrintable(window.summary()));
    QTRY_VERIFY(words.said.contains(window.summary()));
    QCOMPARE(window.windowTitle(),
             u"Schedule of $250,000.00 over 30 years at 6% (Every two weeks, accelerated) - Loan Tarnwick"_s);
    QCOMPARE(window.suggestedName(u".pdf"_s),
             u"Schedule 250,000 over 30 years at 6%, Every two weeks, accelerated.pdf"_s);
    QCOMPARE(paymentTermsText(window.model().schedule()),
             u"Payments: Every two weeks, accelerated. Interest is rounded to the nearest cent, halves to even."_s);

    // The extras are by payment, and the other terms paid the same way.
    QCOMPARE(labelText(window, "lblExtraMonthly"), u"Extra each payment"_s);
    QCOMPARE(labelText(window, "lblExtraFromMonth"), u"from payment"_s);
    const QAbstractItemModel *terms = window.findChild<QTableView *>(u"tblOtherTerms"_s)->model();
    const int own = terms->rowCount() - 1;
    QCOMPARE(terms->index(own, 0).data().toString(), u"30 (this loan)"_s);
    QCOMPARE(terms->index(own, 1).data().toString(), u"$749.44"_s);
    QCOMPARE(terms->index(own, 3).data().toString(), u"June 2051"_s);

    // Copied and exported as shown.
    window.table()->selectRow(1);
    QCOMPARE(window.selectedRowsText(), u"2\t1/15/2027\t$749.44\t$0.00\t$576.52\t$172.92\t$249,654.56"_s);

    // Monthly again, the window is as it was.
    choose(window, "cboPaymentPeriod", u"Monthly"_s);
    QCOMPARE(window.summary(), monthlySummary);
    QCOMPARE(window.windowTitle(), monthlyTitle);
    QCOMPARE(labelText(window, "lblExtraMonthly"), u"Extra each month"_s);
    QCOMPARE(cell(window, 1, 1), u"2/1/2027"_s);
}

// 200,001.00 at 6%: the first month's interest is exactly 1,000.005.
void TestScheduleWindowPeriods::roundings_data()
{
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("firstInterest");
    QTest::addColumn<QString>("interest");

    QTest::newRow("halves to even") << u"to the nearest cent, halves to even"_s << u"$1,000.00"_s << u"$231,675.35"_s;
    QTest::newRow("halves up") << u"to the nearest cent, halves up"_s << u"$1,000.01"_s << u"$231,675.37"_s;
    QTest::newRow("down") << u"down to the cent"_s << u"$1,000.00"_s << u"$231,670.80"_s;
}

void TestScheduleWindowPeriods::roundings()
{
    QFETCH(QString, rounding);
    QFETCH(QString, firstInterest);
    QFETCH(QString, interest);

    ScheduleWindow window(*scheduleOf(6.0f, 360, 200001.0).withFirstPayment(QDate(2027, 1, 1)), usEnglish);
    // From another rounding first, so that every row is a change.
    choose(window, "cboInterestRounding", u"down to the cent"_s);
    choose(window, "cboInterestRounding", u"to the nearest cent, halves up"_s);
    choose(window, "cboInterestRounding", rounding);
    QCOMPARE(cell(window, 0, 4), firstInterest);
    QCOMPARE(cell(window, window.table()->model()->rowCount() - 1, 4), interest);
    QVERIFY2(window.summary().contains(interest + u" of it interest"_s), qPrintable(window.summary()));
    QVERIFY(paymentTermsText(window.model().schedule()).endsWith(u"Interest is rounded "_s + rounding + u'.'));
}

void TestScheduleWindowPeriods::refusedPeriod()
{
    // 1.00 at 100% over 30 years pays 0.08 a month: a quarter of it is a week's interest.
    SpokenWords words;
    ScheduleWindow window(*scheduleOf(100.0f, 360, 1.0).withFirstPayment(QDate(2027, 1, 1)), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString summary = window.summary();
    choose(window, "cboPaymentPeriod", u"Every week, accelerated"_s);

    const QString refusal = u"Every week, accelerated: At this rate the accelerated payment does not cover the "
                            u"first period's interest, so it would never repay the loan: choose another period."_s;
    auto *problem = window.findChild<QLabel *>(u"lblPaymentChoicesProblem"_s);
    QVERIFY(problem && !problem->isHidden());
    QCOMPARE(problem->text(), refusal);
    QTRY_VERIFY(words.said.join(u' ').contains(refusal));
    // The list shows the loan shown again, and nothing else moved.
    QCOMPARE(window.findChild<QComboBox *>(u"cboPaymentPeriod"_s)->currentText(), u"Monthly"_s);
    QCOMPARE(window.summary(), summary);
    // A period that can repay it takes the refusal away.
    choose(window, "cboPaymentPeriod", u"Every week"_s);
    QVERIFY(problem->isHidden());
    QCOMPARE(window.model().schedule().loan().period, PaymentPeriod::Weekly);
}

void TestScheduleWindowPeriods::extrasByPayment()
{
    ScheduleWindow window(thirtyYears(), usEnglish);
    choose(window, "cboPaymentPeriod", u"Every two weeks"_s);
    auto *monthly = window.findChild<QLineEdit *>(u"txtExtraMonthly"_s);
    monthly->setText(u"100"_s);
    auto *from = window.findChild<QLineEdit *>(u"txtExtraFromMonth"_s);
    from->setText(u"3"_s);
    QTest::keyClick(from, Qt::Key_Return);
    auto *oneTime = window.findChild<QTableWidget *>(u"tblOneTimeExtra"_s);
    QTest::mouseClick(window.findChild<QPushButton *>(u"cmdAddOneTimeExtra"_s), Qt::LeftButton);
    oneTime->item(0, 0)->setText(u"30"_s);
    oneTime->item(0, 2)->setText(u"5000"_s);
    QCOMPARE(oneTime->horizontalHeaderItem(0)->text(), u"Payment"_s);
    // Payment 30 falls 29 fortnights on, on February 11, 2028.
    QCOMPARE(oneTime->item(0, 1)->text(), u"2/11/2028"_s);

    const std::vector<ScheduleFigures> &paid = window.model().schedule().months();
    QCOMPARE(paid[1].extra, Cents());
    QCOMPARE(paid[2].extra, Cents(100'00));
    QCOMPARE(paid[29].extra, Cents(5100'00));
    QCOMPARE(window.model().schedule().extras().fromMonth, 3);
    QVERIFY2(window.summary().contains(u"payments instead of"_s), qPrintable(window.summary()));

    // Monthly, payment 30 is a month of the term; a payment past the monthly term is refused in
    // the monthly loan's words, and the schedule shown says it is behind.
    choose(window, "cboPaymentPeriod", u"Monthly"_s);
    QCOMPARE(window.model().schedule().months()[29].extra, Cents(5100'00));
    oneTime->item(0, 0)->setText(u"400"_s);
    QCOMPARE(labelText(window, "lblOneTimeExtraProblem"), u"Row 1: Enter a month from 1 to 360."_s);
    QVERIFY2(window.summary() != window.findChild<QLabel *>(u"lblScheduleSummary"_s)->text(),
             qPrintable(window.summary()));
    // Every week the term holds it.
    choose(window, "cboPaymentPeriod", u"Every week"_s);
    QVERIFY(window.findChild<QLabel *>(u"lblOneTimeExtraProblem"_s)->isHidden());
    QCOMPARE(window.model().schedule().months()[399].extra, Cents(5100'00));
}

void TestScheduleWindowPeriods::payOffGoalByPayment()
{
    ScheduleWindow window(thirtyYears(), usEnglish);
    choose(window, "cboPaymentPeriod", u"Every week"_s);
    auto *goal = window.findChild<QDateEdit *>(u"dtePayOffBy"_s);
    // The goal follows the loan's last payment, 1,560 weeks on.
    QCOMPARE(goal->date(), QDate(2056, 11, 17));
    goal->setDate(QDate(2040, 12, 20));
    window.findChild<QPushButton *>(u"cmdPayOffBy"_s)->click();
    const LoanSchedule &shown = window.model().schedule();
    QVERIFY(shown.extras().monthly > Cents());
    QVERIFY(shown.lastPaymentDate() <= QDate(2040, 12, 31));
    QCOMPARE(labelText(window, "lblPayOffByNote"),
             u"The least extra each payment that pays off by December 2040; a cent less does not."_s);
}

void TestScheduleWindowPeriods::carriedToAnotherWindow()
{
    ScheduleWindow first(thirtyYears(), usEnglish);
    choose(first, "cboPaymentPeriod", u"Twice a month"_s);
    choose(first, "cboInterestRounding", u"down to the cent"_s);
    const EnteredInputs inputs = first.enteredInputs();
    QCOMPARE(inputs.period, PaymentPeriod::TwiceMonthly);
    QCOMPARE(inputs.rounding, InterestRounding::Down);

    ScheduleWindow second(thirtyYears(), usEnglish);
    second.enterInputs(inputs);
    QCOMPARE(second.findChild<QComboBox *>(u"cboPaymentPeriod"_s)->currentText(), u"Twice a month"_s);
    QCOMPARE(second.findChild<QComboBox *>(u"cboInterestRounding"_s)->currentText(), u"down to the cent"_s);
    QCOMPARE(second.model().schedule().totals(), first.model().schedule().totals());
    QCOMPARE(second.model().schedule().months().size(), std::size_t(720));
}

// The rate changes count years and months: another period is refused while the rate changes, and
// rate changes are refused while the loan is paid another way, each in words.
void TestScheduleWindowPeriods::rateChangesOnlyPaidMonthly()
{
    const RateTermTexts sevenSix{.adjustable = true,
                                 .fixedYears = u"7"_s,
                                 .changeMonths = u"6"_s,
                                 .index = u"4.3125"_s,
                                 .margin = u"2.75"_s,
                                 .firstCap = u"5"_s,
                                 .periodicCap = u"1"_s,
                                 .lifetimeCap = u"5"_s,
                                 .floor = QString(),
                                 .path = IndexPath::Stays,
                                 .typedIndex = QString()};
    ScheduleWindow window(thirtyYears(), usEnglish);
    window.rateChanges()->enterTexts(sevenSix);
    QVERIFY(window.model().schedule().isAdjustable());
    const QString summary = window.summary();
    choose(window, "cboPaymentPeriod", u"Every two weeks"_s);
    QCOMPARE(labelText(window, "lblPaymentChoicesProblem"),
             u"Every two weeks: Rate changes are worked out for loans paid monthly: choose monthly payments to see "
             "them."_s);
    QCOMPARE(window.model().schedule().loan().period, PaymentPeriod::Monthly);
    QCOMPARE(window.summary(), summary);

    RateTermTexts fixed = sevenSix;
    fixed.adjustable = false;
    window.rateChanges()->enterTexts(fixed);
    choose(window, "cboPaymentPeriod", u"Every two weeks"_s);
    QCOMPARE(window.model().schedule().loan().period, PaymentPeriod::Biweekly);
    window.rateChanges()->enterTexts(sevenSix);
    QCOMPARE(labelText(window, "lblScheduleProblem"),
             u"Rate changes are worked out for loans paid monthly: choose monthly payments to see them."_s);
    QVERIFY(!window.model().schedule().rateTerms());
    QVERIFY(labelText(window, "lblScheduleSummary")
                .endsWith(u"The schedule shown does not include the latest changes to the adjustable rate."_s));
}

void TestScheduleWindowPeriods::monthlyCostsOnlyPaidMonthly()
{
    ScheduleWindow window(thirtyYears(), usEnglish);
    window.monthlyCosts()->enterTexts({u"300,000"_s, u"1.2%"_s, u"1,200"_s, u"50"_s, {}, false});
    const int withCosts = window.table()->model()->columnCount();
    QVERIFY(withCosts > 7);
    // Each payment would carry a month's costs: paid every week, they are refused in words.
    choose(window, "cboPaymentPeriod", u"Every week"_s);
    QCOMPARE(window.table()->model()->columnCount(), 7);
    QVERIFY2(window.summary().endsWith(
                 u"Monthly costs ride beside a loan paid monthly: choose monthly payments to see them."_s),
             qPrintable(window.summary()));
    choose(window, "cboPaymentPeriod", u"Monthly"_s);
    QCOMPARE(window.table()->model()->columnCount(), withCosts);
}

void TestScheduleWindowPeriods::namedAndReachedByKeyboard()
{
    ScheduleWindow window(thirtyYears(), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *period = window.findChild<QComboBox *>(u"cboPaymentPeriod"_s);
    auto *rounding = window.findChild<QComboBox *>(u"cboInterestRounding"_s);
    QVERIFY(period && rounding);
    QCOMPARE(period->accessibleName(), u"Payments"_s);
    QCOMPARE(rounding->accessibleName(), u"Round interest"_s);
    QCOMPARE(period->count(), 6);
    QCOMPARE(rounding->count(), 3);

    // Each list by its caption's key, and chosen with the arrows.
    QTest::keyClick(&window, Qt::Key_Y, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), period);
    QTest::keyClick(period, Qt::Key_Down);
    QCOMPARE(window.model().schedule().loan().period, PaymentPeriod::TwiceMonthly);
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), rounding);
    QTest::keyClick(rounding, Qt::Key_End);
    QCOMPARE(window.model().schedule().loan().interestRounding, InterestRounding::Down);
    // And Tab goes on from the lists to the first payment.
    QTest::keyClick(rounding, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"dteFirstPayment"_s);
}

QTEST_MAIN(TestScheduleWindowPeriods)
#include "tst_schedule_window_periods.moc"
