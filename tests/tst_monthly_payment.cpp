// SPDX-License-Identifier: GPL-3.0-or-later
#include "monthly_payment.h"

#include <QTest>

#include <limits>

class TestMonthlyPayment : public QObject
{
    Q_OBJECT

private slots:
    void payment_data();
    void payment();
    void singlePrecisionInputs();
};

void TestMonthlyPayment::payment_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("amount");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("10000 over 5 years at 5%") << 5.0f << 60 << 10000.0 << qint64(1887123);
    QTest::newRow("10000 over 5 years at 5.5%") << 5.5f << 60 << 10000.0 << qint64(1910116);
    QTest::newRow("10000 over 5 years at 6%") << 6.0f << 60 << 10000.0 << qint64(1933280);
    QTest::newRow("150000 over 10 years at 6%") << 6.0f << 120 << 150000.0 << qint64(16653075);
    QTest::newRow("150000 over 10 years at 7%") << 7.0f << 120 << 150000.0 << qint64(17416272);
    QTest::newRow("150000 over 10 years at 8%") << 8.0f << 120 << 150000.0 << qint64(18199139);
    QTest::newRow("1000 over 3 years at 1%") << 1.0f << 36 << 1000.0 << qint64(282081);
    QTest::newRow("negative amount") << 5.0f << 24 << -1000.0 << qint64(-438714);
    QTest::newRow("zero amount") << 7.0f << 120 << 0.0 << qint64(0);
    // 1 + 0.1 in single precision, as the rate loop holds it: 1.10000002384…
    QTest::newRow("drifted rate 1.1") << (1.0f + 0.1f) << 24 << 5000.0 << qint64(2107289);
    // A rate so small that the monthly rate is 0 in single precision: amount / months.
    QTest::newRow("monthly rate underflows")
        << std::numeric_limits<float>::denorm_min() << 12 << 1200.0 << qint64(1000000);
    // The textbook form overflows to infinity for these; the payment is only about amount * r.
    QTest::newRow("30 years at 9000%") << 9000.0f << 360 << 1000.0 << qint64(75000000);
    QTest::newRow("2730 years at 30%") << 30.0f << 32760 << 1000.0 << qint64(250000);
    QTest::newRow("largest rate and term") << std::numeric_limits<float>::max() << 32760 << 1e-30 << qint64(2835686271);
}

void TestMonthlyPayment::payment()
{
    QFETCH(float, rate);
    QFETCH(int, months);
    QFETCH(double, amount);
    QFETCH(qint64, expected);

    const std::optional<CurrencyValue> value = monthlyPayment(rate, qint16(months), presentValueOf(amount));
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

void TestMonthlyPayment::singlePrecisionInputs()
{
    // The amount enters the formula as its single-precision neighbour: 123456789 becomes 123456792.
    QCOMPARE(presentValueOf(123456789.0), -123456792.0f);
    // And the monthly rate for 5% is the float nearest 5 / 1200, not the double.
    QCOMPARE(monthlyRateOf(5.0f), static_cast<float>(5.0 / 1200.0));
    QVERIFY(double(monthlyRateOf(5.0f)) != 5.0 / 1200.0);
    // So 123456789 over 5 years at 5% is the payment on 123456792.
    QCOMPARE(monthlyPayment(5.0f, 60, presentValueOf(123456789.0)), monthlyPayment(5.0f, 60, -123456792.0f));
    // A payment beyond what a CurrencyValue holds is reported, not wrapped.
    QCOMPARE(monthlyPayment(5.0f, 60, presentValueOf(1e21)), std::nullopt);
}

QTEST_APPLESS_MAIN(TestMonthlyPayment)
#include "tst_monthly_payment.moc"
