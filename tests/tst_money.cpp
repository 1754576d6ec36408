// SPDX-License-Identifier: GPL-3.0-or-later
#include "cents_printing.h"
#include "money.h"

#include <QTest>

#include <limits>
#include <optional>

// Checks the money helpers against results worked out by hand. These helpers turn a double into a
// currency value or whole cents, round a currency value to cents, divide integers with ties to the
// even quotient, and give the unsigned size of a cent count. Each data function lays out rows that
// take in ties, both signs, and the ends of qint64 and double. The matching test fetches a row and
// compares. A conversion that does not fit yields an empty optional, so its row carries fits false
// and an unused 0.
class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    void toCurrencyValue_data();
    void toCurrencyValue();
    void wholeCents_data();
    void wholeCents();
    void dividedHalvesToEven_data();
    void dividedHalvesToEven();
    void toCents_data();
    void toCents();
    void magnitude();
};

// A currency value counts ten-thousandths, so 188.71234 is 1,887,123.4 of them and rounds to
// 1,887,123. Ties go to the even unit: 0.00125 is 12.5, which gives 12, and 0.00375 is 37.5, which
// gives 38.
void TestMoney::toCurrencyValue_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("plain") << 188.71234 << true << qint64(1887123);
    QTest::newRow("half to even, down") << 0.00125 << true << qint64(12);
    QTest::newRow("half to even, up") << 0.00375 << true << qint64(38);
    QTest::newRow("negative half to even") << -0.00125 << true << qint64(-12);
    QTest::newRow("negative zero is zero") << -0.0 << true << qint64(0);
    // 9.2e14 scales to 9.2e18, just under the qint64 maximum of about 9.22e18. 1e15 would scale to
    // 1e19, which does not fit.
    QTest::newRow("largest that fits") << 9.2e14 << true << qint64(9'200'000'000'000'000'000);
    QTest::newRow("beyond the range") << 1e15 << false << qint64(0);
    QTest::newRow("beyond the range, negative") << -1e15 << false << qint64(0);
    QTest::newRow("infinity") << qInf() << false << qint64(0);
    QTest::newRow("not a number") << qQNaN() << false << qint64(0);
}

void TestMoney::toCurrencyValue()
{
    QFETCH(double, amount);
    QFETCH(bool, fits);
    QFETCH(qint64, expected);

    const std::optional<CurrencyValue> value = ::toCurrencyValue(amount);
    QCOMPARE(value.has_value(), fits);
    // The optional is dereferenced only when a value is expected. If it is unexpectedly empty, the
    // QCOMPARE above has already failed and returned.
    if (fits)
        QCOMPARE(*value, expected);
}

void TestMoney::wholeCents_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("rounds down") << qint64(1887123) << qint64(18871);
    QTest::newRow("rounds up") << qint64(16653075) << qint64(166531);
    QTest::newRow("tie to even, stays") << qint64(12050) << qint64(120);
    QTest::newRow("tie to even, goes up") << qint64(12150) << qint64(122);
    QTest::newRow("just over a tie") << qint64(12051) << qint64(121);
    QTest::newRow("negative rounds away") << qint64(-438714) << qint64(-4387);
    QTest::newRow("negative tie to even") << qint64(-12150) << qint64(-122);
    QTest::newRow("small negative becomes zero") << qint64(-49) << qint64(0);
    // The qint64 ends divide to …758.07 and -…758.08. Both round to a size of …758, so the
    // rounding must stay inside the range.
    QTest::newRow("largest values") << qint64(9'223'372'036'854'775'807) << qint64(92'233'720'368'547'758);
    QTest::newRow("smallest values") << qint64(-9'223'372'036'854'775'807 - 1) << qint64(-92'233'720'368'547'758);
}

void TestMoney::wholeCents()
{
    QFETCH(qint64, value);
    QFETCH(qint64, cents);
    QCOMPARE(::wholeCents(value), Cents(cents));
}

void TestMoney::dividedHalvesToEven_data()
{
    QTest::addColumn<qint64>("dividend");
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<qint64>("quotient");

    // Ties go to the even quotient on either sign. 5 ÷ 2 = 2.5 gives 2, 7 ÷ 2 = 3.5 gives 4, and
    // -1 ÷ 2 = -0.5 gives 0.
    QTest::newRow("exact") << qint64(12) << qint64(4) << qint64(3);
    QTest::newRow("below half") << qint64(7) << qint64(3) << qint64(2);
    QTest::newRow("above half, odd divisor") << qint64(8) << qint64(3) << qint64(3);
    QTest::newRow("tie down to even") << qint64(5) << qint64(2) << qint64(2);
    QTest::newRow("tie up to even") << qint64(7) << qint64(2) << qint64(4);
    QTest::newRow("negative tie to even") << qint64(-7) << qint64(2) << qint64(-4);
    QTest::newRow("negative tie to zero") << qint64(-1) << qint64(2) << qint64(0);
    QTest::newRow("negative above half") << qint64(-8) << qint64(3) << qint64(-3);
    // The qint64 maximum ÷ 2 is …903.5, a tie, so it goes to the even …904. The minimum ÷ 3 is
    // about -…602.67, so it gives -…603.
    QTest::newRow("largest dividend") << std::numeric_limits<qint64>::max() << qint64(2)
                                      << qint64(4'611'686'018'427'387'904);
    QTest::newRow("smallest dividend") << std::numeric_limits<qint64>::min() << qint64(3)
                                       << qint64(-3'074'457'345'618'258'603);
}

void TestMoney::dividedHalvesToEven()
{
    QFETCH(qint64, dividend);
    QFETCH(qint64, divisor);
    QFETCH(qint64, quotient);
    QCOMPARE(::dividedHalvesToEven(dividend, divisor), quotient);
}

// toCents goes straight from a double to cents with ties to even. 0.125 is 12.5 cents, which gives
// 12, and -0.375 is -37.5, which gives -38.
void TestMoney::toCents_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("plain") << 1234.56 << true << qint64(123456);
    QTest::newRow("half to even, down") << 0.125 << true << qint64(12);
    QTest::newRow("negative half to even") << -0.375 << true << qint64(-38);
    QTest::newRow("large") << 1e16 << true << qint64(1'000'000'000'000'000'000);
    // 1e19 cents are beyond a qint64.
    QTest::newRow("beyond qint64") << 1e17 << false << qint64(0);
    QTest::newRow("not a number") << qQNaN() << false << qint64(0);
}

void TestMoney::toCents()
{
    QFETCH(double, amount);
    QFETCH(bool, fits);
    QFETCH(qint64, cents);

    const std::optional<Cents> worked = ::toCents(amount);
    QCOMPARE(worked.has_value(), fits);
    if (fits)
        QCOMPARE(*worked, Cents(cents));
}

// The result is unsigned because the smallest qint64 has no positive counterpart: its size, 2^63,
// is one past the qint64 maximum.
void TestMoney::magnitude()
{
    QCOMPARE(::magnitude(Cents(-5)), quint64(5));
    QCOMPARE(::magnitude(Cents(std::numeric_limits<qint64>::min())), quint64(1) << 63);
}

QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
