// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_dates.h"

#include <QTest>

class TestPaymentDates : public QObject
{
    Q_OBJECT

private slots:
    void dates_data();
    void dates();
    void paymentNumberInMonthOf_data();
    void paymentNumberInMonthOf();
    void latestFirstPayment_data();
    void latestFirstPayment();
    void usualFirstPayment_data();
    void usualFirstPayment();
};

void TestPaymentDates::dates_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<qsizetype>("number");
    QTest::addColumn<QDate>("due");

    const QDate leapJanuary(2028, 1, 31);
    QTest::newRow("the first payment") << leapJanuary << qsizetype(1) << leapJanuary;
    QTest::newRow("the 31st in a leap February") << leapJanuary << qsizetype(2) << QDate(2028, 2, 29);
    QTest::newRow("the 31st again in March") << leapJanuary << qsizetype(3) << QDate(2028, 3, 31);
    QTest::newRow("the 30th in April") << leapJanuary << qsizetype(4) << QDate(2028, 4, 30);
    QTest::newRow("the 31st in a common February") << QDate(2027, 1, 31) << qsizetype(2) << QDate(2027, 2, 28);
    QTest::newRow("over the year's end") << QDate(2026, 10, 15) << qsizetype(4) << QDate(2027, 1, 15);
    QTest::newRow("a year later") << QDate(2027, 1, 1) << qsizetype(13) << QDate(2028, 1, 1);
    // The longest loan: 32,760 payments from January 2027 end in December 4756.
    QTest::newRow("the longest loan's last payment") << QDate(2027, 1, 1) << qsizetype(32760) << QDate(4756, 12, 1);
    QTest::newRow("the 29th of a leap February, four years on")
        << QDate(2028, 2, 29) << qsizetype(49) << QDate(2032, 2, 29);
}

void TestPaymentDates::dates()
{
    QFETCH(QDate, first);
    QFETCH(qsizetype, number);
    QFETCH(QDate, due);
    QCOMPARE(paymentDate(first, number), due);
}

void TestPaymentDates::paymentNumberInMonthOf_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qsizetype>("number");

    QTest::newRow("the first payment's own month") << QDate(2027, 1, 31) << QDate(2027, 1, 1) << qsizetype(1);
    QTest::newRow("the month before it") << QDate(2027, 1, 31) << QDate(2026, 12, 31) << qsizetype(0);
    QTest::newRow("over the year's end") << QDate(2026, 10, 15) << QDate(2027, 1, 2) << qsizetype(4);
    QTest::newRow("15 years on") << QDate(2027, 1, 1) << QDate(2041, 12, 20) << qsizetype(180);
}

void TestPaymentDates::paymentNumberInMonthOf()
{
    QFETCH(QDate, first);
    QFETCH(QDate, date);
    QFETCH(qsizetype, number);
    QCOMPARE(::paymentNumberInMonthOf(first, date), number);
    // The inverse of paymentDate() for the payments themselves.
    if (number >= 1)
        QCOMPARE(::paymentNumberInMonthOf(first, paymentDate(first, number)), number);
}

void TestPaymentDates::latestFirstPayment_data()
{
    QTest::addColumn<qsizetype>("term");
    QTest::addColumn<QDate>("latest");
    QTest::newRow("one payment") << qsizetype(1) << QDate(9999, 12, 31);
    QTest::newRow("30 years") << qsizetype(360) << QDate(9970, 1, 31);
    QTest::newRow("the longest loan") << qsizetype(32760) << QDate(7270, 1, 31);
}

void TestPaymentDates::latestFirstPayment()
{
    QFETCH(qsizetype, term);
    QFETCH(QDate, latest);
    QCOMPARE(::latestFirstPayment(term), latest);
    // Its last payment falls due on the last day dates are written in four digits.
    QCOMPARE(paymentDate(latest, term), QDate(9999, 12, 31));
    QVERIFY(!paymentDate(latest, term).toString(Qt::ISODate).isEmpty());
}

void TestPaymentDates::usualFirstPayment_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");
    QTest::newRow("mid-month") << QDate(2026, 12, 13) << QDate(2027, 1, 1);
    QTest::newRow("the first of a month") << QDate(2027, 3, 1) << QDate(2027, 4, 1);
    QTest::newRow("the 31st") << QDate(2027, 1, 31) << QDate(2027, 2, 1);
}

void TestPaymentDates::usualFirstPayment()
{
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    QCOMPARE(::usualFirstPayment(today), first);
}

QTEST_APPLESS_MAIN(TestPaymentDates)
#include "tst_payment_dates.moc"
