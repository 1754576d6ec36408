// SPDX-License-Identifier: GPL-3.0-or-later
// Every message the program words, written out once here, independently of the program, so that
// a change to any wording fails. The other tests check the reasons behind them.
#include "loan_schedule.h"
#include "payment_request.h"
#include "save_failure.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Pins every message the program words to its exact text, written out by hand. wording_data builds
// one row per message, pairing what messageOf returns for a request problem, a schedule problem or
// a save failure with the sentence it must equal. wording then compares each pair. QTest runs
// wording once per row, so a change to one message fails only its own named row. No application
// object is needed, so the appless main runs it.
class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void wording_data();
    void wording();
};

// Both columns are QString, so a row fails on any difference at all, down to a quote mark, a space
// or a final full stop.
void TestMessages::wording_data()
{
    QTest::addColumn<QString>("worded");
    QTest::addColumn<QString>("expected");

    using P = RequestProblem;
    // The first column is worked out here, as the data function runs, and is then handed to
    // wording as a plain string. Row names are what QTest prints on failure, so each one names a
    // single message.
    QTest::newRow("first rate not positive")
        << messageOf(P::FirstRateNotPositive)
        << u"The beginning interest rate should be a numeric value greater than zero."_s;
    QTest::newRow("first rate too large")
        << messageOf(P::FirstRateTooLarge) << u"The beginning interest rate is too large."_s;
    QTest::newRow("last rate not positive")
        << messageOf(P::LastRateNotPositive)
        << u"The ending interest rate should be a numeric value greater than zero."_s;
    QTest::newRow("last rate too large") << messageOf(P::LastRateTooLarge)
                                         << u"The ending interest rate is too large."_s;
    QTest::newRow("rates not rising") << messageOf(P::RatesNotRising)
                                      << u"Please choose an ending interest rate higher than the first year rate."_s;
    QTest::newRow("amount not a number") << messageOf(P::AmountNotANumber)
                                         << u"Please enter a valid amount in the Amount box."_s;
    QTest::newRow("amount too large") << messageOf(P::AmountTooLarge) << u"The loan amount is too large."_s;
    QTest::newRow("step not positive") << messageOf(P::StepNotPositive)
                                       << u"Interest increases must be numeric values with a positive value."_s;
    QTest::newRow("step too large") << messageOf(P::StepTooLarge) << u"The interest rate step is too large."_s;
    QTest::newRow("years not positive") << messageOf(P::YearsNotPositive)
                                        << u"Please enter a numeric value for the length of the loan."_s;
    QTest::newRow("years too many") << messageOf(P::YearsTooMany)
                                    << u"The length of the loan should be at most 2730 years."_s;
    QTest::newRow("step too small") << messageOf(P::StepTooSmall)
                                    << u"The interest rate step is too small for this range of rates."_s;
    // The request and the schedule each have their own PaymentTooLarge. This row and the
    // schedule's row expect the same sentence, so rewording one without the other fails.
    QTest::newRow("payment too large") << messageOf(P::PaymentTooLarge)
                                       << u"The monthly payment is too large to show."_s;

    using S = LoanSchedule::Problem;
    QTest::newRow("schedule without months")
        << messageOf(S::NoMonths) << u"The length of the loan should be at least one month."_s;
    QTest::newRow("schedule payment too large")
        << messageOf(S::PaymentTooLarge) << u"The monthly payment is too large to show."_s;
    QTest::newRow("schedule too large") << messageOf(S::TooLarge)
                                        << u"This loan is too large for a schedule in whole cents."_s;
    QTest::newRow("schedule balance outgrows the loan")
        << messageOf(S::BalanceOutgrows)
        << u"At this rate and term the monthly payment falls short of the interest, and the balance grows too "
           u"large for a schedule in whole cents."_s;

    // The path is wrapped in double quotes and the reason follows a colon and a space as given.
    // The row checks that both pieces land in place.
    QTest::newRow("file not saved") << messageOf(SaveFailure{u"/home/ann/payments.csv"_s, u"Permission denied"_s})
                                    << u"Could not save \"/home/ann/payments.csv\": Permission denied"_s;
}

// Runs once per row of wording_data. QFETCH reads each column by the name and type that addColumn
// gave it, so the two must agree.
void TestMessages::wording()
{
    QFETCH(QString, worded);
    QFETCH(QString, expected);
    QCOMPARE(worded, expected);
}

QTEST_APPLESS_MAIN(TestMessages)
#include "tst_messages.moc"
