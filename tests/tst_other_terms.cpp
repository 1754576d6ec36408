// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "other_terms.h"

#include <QTest>

Q_DECLARE_METATYPE(ExtraPayments)

namespace {

QList<int> monthsOf(const std::vector<TermFigures> &rows)
{
    QList<int> months;
    for (const TermFigures &row : rows)
        months << row.months;
    return months;
}

QList<int> ownMonthsOf(const std::vector<TermFigures> &rows)
{
    QList<int> months;
    for (const TermFigures &row : rows) {
        if (row.own)
            months << row.months;
    }
    return months;
}

const QDate march2026(2026, 3, 1);

} // namespace

class TestOtherTerms : public QObject
{
    Q_OBJECT

private slots:
    void paymentsOfEachTerm_data();
    void paymentsOfEachTerm();
    void sortedOnceEach_data();
    void sortedOnceEach();
    void termsThatCannotBeWorkedOutLeftOut_data();
    void termsThatCannotBeWorkedOutLeftOut();
    void lastPayment_data();
    void lastPayment();
    void besideAWorkedOutSchedule_data();
    void besideAWorkedOutSchedule();
};

void TestOtherTerms::paymentsOfEachTerm_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("ownMonths");

    QTest::newRow("30 years") << 5.5f << 250000.0 << 360;
    // A tenth of a cent, which the loan's whole cents take to the even cent.
    QTest::newRow("amount beyond the cent") << 3.125f << 1000.005 << 84;
    QTest::newRow("negative amount") << 12.0f << -1000.0 << 24;
    QTest::newRow("2730 years") << 5.0f << 250000.0 << 32760;
    QTest::newRow("rate between hundredths") << 4.9999995f << 123456.78 << 180;
}

void TestOtherTerms::paymentsOfEachTerm()
{
    QFETCH(float, rate);
    QFETCH(double, amount);
    QFETCH(int, ownMonths);

    const std::vector<TermFigures> rows = otherTerms(loanOf(rate, ownMonths, amount, march2026));
    QCOMPARE(rows.size(), ownMonths % 60 == 0 && ownMonths <= 360 ? 5u : 6u);
    for (const TermFigures &row : rows) {
        // The payment, the interest and the last payment are those of the plain schedule of that term.
        const LoanSchedule schedule = scheduleOf(rate, row.months, amount);
        QCOMPARE(row.payment, schedule.levelPayment());
        QCOMPARE(row.totalInterest, schedule.totals().interest);
        QCOMPARE(row.lastPaymentNumber, qsizetype(schedule.months().size()));
    }
}

void TestOtherTerms::sortedOnceEach_data()
{
    QTest::addColumn<int>("ownMonths");
    QTest::addColumn<QList<int>>("months");

    QTest::newRow("15 years") << 180 << QList<int>{120, 180, 240, 300, 360};
    QTest::newRow("20 years") << 240 << QList<int>{120, 180, 240, 300, 360};
    QTest::newRow("5 years, first") << 60 << QList<int>{60, 120, 180, 240, 300, 360};
    QTest::newRow("12 years, between") << 144 << QList<int>{120, 144, 180, 240, 300, 360};
    QTest::newRow("2730 years, last") << 32760 << QList<int>{120, 180, 240, 300, 360, 32760};
    QTest::newRow("one month") << 1 << QList<int>{1, 120, 180, 240, 300, 360};
}

void TestOtherTerms::sortedOnceEach()
{
    QFETCH(int, ownMonths);
    QFETCH(QList<int>, months);

    const std::vector<TermFigures> rows = otherTerms(loanOf(6.0f, ownMonths, 250000.0, march2026));
    QCOMPARE(monthsOf(rows), months);
    QCOMPARE(ownMonthsOf(rows), QList<int>{ownMonths});
}

void TestOtherTerms::termsThatCannotBeWorkedOutLeftOut_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("ownMonths");
    QTest::addColumn<QList<int>>("months");

    // 4e16 at 10%: the payments over 10 years add up to 6.3e16 and over 15 to 7.7e16, but over 20
    // years to 9.3e16, whose cents no longer fit 64 bits.
    QTest::newRow("totals beyond 64-bit cents") << 10.0f << 4e16 << 120 << QList<int>{120, 180};
    // At 6% the list's single-precision payment on 500,003 falls a half cent short of the interest,
    // which 2730 years grew beyond any schedule; the exact payment covers it.
    QTest::newRow("own balance outgrew in single precision")
        << 6.0f << 500003.0 << 32760 << QList<int>{120, 180, 240, 300, 360, 32760};
    // A term shorter than one month has no payment.
    QTest::newRow("own term of no months") << 6.0f << 1000.0 << 0 << QList<int>{120, 180, 240, 300, 360};
    // Repaid in one month, 920.5 trillion at 1% pays 921.3 trillion: the list stops a little short
    // of that and shows no payment, but the schedule's cents hold it.
    QTest::newRow("own payment beyond what the list shows")
        << 1.0f << 9.205e14 << 1 << QList<int>{1, 120, 180, 240, 300, 360};
}

void TestOtherTerms::termsThatCannotBeWorkedOutLeftOut()
{
    QFETCH(float, rate);
    QFETCH(double, amount);
    QFETCH(int, ownMonths);
    QFETCH(QList<int>, months);

    const std::vector<TermFigures> rows = otherTerms(loanOf(rate, ownMonths, amount, march2026));
    QCOMPARE(monthsOf(rows), months);
}

void TestOtherTerms::lastPayment_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QList<QDate>>("lastPayments");

    QTest::newRow("from March 2026") << 5.5f << 250000.0 << march2026
                                     << QList<QDate>{QDate(2036, 2, 1), QDate(2041, 2, 1), QDate(2046, 2, 1),
                                                     QDate(2051, 2, 1), QDate(2056, 2, 1)};
    QTest::newRow("from the 31st") << 5.5f << 250000.0 << QDate(2027, 1, 31)
                                   << QList<QDate>{QDate(2036, 12, 31), QDate(2041, 12, 31), QDate(2046, 12, 31),
                                                   QDate(2051, 12, 31), QDate(2056, 12, 31)};
    // At 9000% a cent of principal a month snowballs: every term is repaid by its 7th payment.
    QTest::newRow("repaid early") << 9000.0f << 1000.03 << march2026 << QList<QDate>(5, QDate(2026, 9, 1));
}

void TestOtherTerms::lastPayment()
{
    QFETCH(float, rate);
    QFETCH(double, amount);
    QFETCH(QDate, first);
    QFETCH(QList<QDate>, lastPayments);

    QList<QDate> shown;
    for (const TermFigures &row : otherTerms(loanOf(rate, 360, amount, first)))
        shown << row.lastPayment;
    QCOMPARE(shown, lastPayments);
}

void TestOtherTerms::besideAWorkedOutSchedule_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("ownMonths");
    QTest::addColumn<ExtraPayments>("extras");

    QTest::newRow("30 years") << 5.5f << 250000.0 << 360 << ExtraPayments{};
    QTest::newRow("2730 years") << 5.0f << 250000.0 << 32760 << ExtraPayments{};
    QTest::newRow("amount beyond the cent") << 3.125f << 1000.005 << 84 << ExtraPayments{};
    QTest::newRow("repaid early") << 9000.0f << 1000.03 << 360 << ExtraPayments{};
    QTest::newRow("own term beyond what the list shows") << 1.0f << 9.205e14 << 1 << ExtraPayments{};
    // The own row is that of the plain schedule, not of the one with extras.
    QTest::newRow("with extras") << 5.5f << 250000.0 << 180 << ExtraPayments{Cents(10000), 1, {}};
}

void TestOtherTerms::besideAWorkedOutSchedule()
{
    QFETCH(float, rate);
    QFETCH(double, amount);
    QFETCH(int, ownMonths);
    QFETCH(ExtraPayments, extras);

    // The own row taken from the schedule is the row worked out afresh.
    const LoanSchedule schedule = scheduleOf(rate, ownMonths, amount, extras, march2026);
    QVERIFY(otherTerms(schedule) == otherTerms(loanOf(rate, ownMonths, amount, march2026)));
}

QTEST_GUILESS_MAIN(TestOtherTerms)
#include "tst_other_terms.moc"
