// SPDX-License-Identifier: GPL-3.0-or-later
#include "cents_printing.h"
#include "fixtures.h"
#include "loan_schedule.h"
#include "monthly_payment.h"
#include "period_rate.h"
#include "schedule_invariants.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A monthly rate so small that it is 0 in single precision, though the annual rate is above 0.
const float underflowingRate = 1e-43f;

using Months = QList<ScheduleFigures>;

ScheduleFigures month(qint64 payment, qint64 interest, qint64 principal, qint64 balance, qint64 extra = 0)
{
    return {.payment = Cents(payment),
            .extra = Cents(extra),
            .interest = Cents(interest),
            .principal = Cents(principal),
            .balance = Cents(balance)};
}

} // namespace

Q_DECLARE_METATYPE(ScheduleFigures)
Q_DECLARE_METATYPE(ExtraPayments)
Q_DECLARE_METATYPE(LoanSchedule::Problem)

namespace QTest {
template<>
char *toString(const ScheduleFigures &m)
{
    return qstrdup(QByteArray("payment " + QByteArray::number(m.payment.count) + ", interest "
                              + QByteArray::number(m.interest.count) + ", principal "
                              + QByteArray::number(m.principal.count) + ", balance "
                              + QByteArray::number(m.balance.count) + ", extra " + QByteArray::number(m.extra.count))
                       .constData());
}
} // namespace QTest

class TestLoanSchedule : public QObject
{
    Q_OBJECT

private slots:
    void decimalRate_data();
    void decimalRate();
    void decimalRateNotFinite();
    void monthlyInterest_data();
    void monthlyInterest();
    void atTheDecimalRate_data();
    void atTheDecimalRate();
    void aBanksHalfCent();
    void handWorked_data();
    void handWorked();
    void addsUp_data();
    void addsUp();
    void lines();
    void endsEarlyRatherThanOverpay();
    void datedLines();
    void calendarYears_data();
    void calendarYears();
    void yearlyExtra();
    void anotherFirstPayment_data();
    void anotherFirstPayment();
    void extraPayments_data();
    void extraPayments();
    void noExtraIsThePlainSchedule_data();
    void noExtraIsThePlainSchedule();
    void tooLarge_data();
    void tooLarge();
    void extrasTooLarge_data();
    void extrasTooLarge();
};

void TestLoanSchedule::decimalRate_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<qint32>("significand");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("plain");

    QTest::newRow("whole") << 6.0f << 6 << 0 << u"6"_s;
    QTest::newRow("exact in binary, three decimals") << 3.125f << 3125 << -3 << u"3.125"_s;
    // 1 + 0.1 in single precision is the float nearest 1.1, 1.10000002384…
    QTest::newRow("drifted onto a short decimal") << (1.0f + 0.1f) << 11 << -1 << u"1.1"_s;
    // The float just below 5, where a walk of rates can land instead of 5.
    QTest::newRow("drifted below a whole") << std::nextafter(5.0f, 0.0f) << 49999995 << -7 << u"4.9999995"_s;
    QTest::newRow("below one") << 0.001f << 1 << -3 << u"0.001"_s;
    // The float is 1000000015047466219876688855040 exactly; 1e30 reads back as it.
    QTest::newRow("large, shortest digits only") << 1e30f << 1 << 30 << u"1"_s + QString(30, u'0');
    // 123456792 exactly; 123456790 reads back as it too, and is shorter.
    QTest::newRow("large, not the float's own digits") << 123456792.0f << 12345679 << 1 << u"123456790"_s;
    QTest::newRow("largest") << std::numeric_limits<float>::max() << 34028235 << 31
                             << u"34028235"_s + QString(31, u'0');
    QTest::newRow("smallest") << std::numeric_limits<float>::denorm_min() << 1 << -45
                              << u"0."_s + QString(44, u'0') + u'1';
    QTest::newRow("zero") << 0.0f << 0 << 0 << u"0"_s;
    QTest::newRow("negative") << -2.5f << -25 << -1 << u"-2.5"_s;
}

void TestLoanSchedule::decimalRate()
{
    QFETCH(float, rate);
    QFETCH(qint32, significand);
    QFETCH(int, exponent);
    QFETCH(QString, plain);

    const std::optional<DecimalRate> decimal = DecimalRate::of(rate);
    QVERIFY(decimal);
    QCOMPARE(decimal->significand, significand);
    QCOMPARE(decimal->exponent, exponent);
    QCOMPARE(decimal->plainText(), plain);
    // The decimal reads back as the very float (rounding to nearest, as a C++ reading does: Qt
    // refuses decimals above the largest float, though they round to it).
    const QByteArray latin1 = plain.toLatin1();
    float readBack = 0;
    const std::from_chars_result read = std::from_chars(latin1.begin(), latin1.end(), readBack);
    QVERIFY(read.ec == std::errc() && read.ptr == latin1.end());
    QCOMPARE(readBack, rate);
}

void TestLoanSchedule::decimalRateNotFinite()
{
    QVERIFY(!DecimalRate::of(std::numeric_limits<float>::quiet_NaN()));
    QVERIFY(!DecimalRate::of(std::numeric_limits<float>::infinity()));
    QVERIFY(!DecimalRate::of(-std::numeric_limits<float>::infinity()));
}

void TestLoanSchedule::monthlyInterest_data()
{
    QTest::addColumn<qint64>("balance");
    QTest::addColumn<float>("annualRate");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("interest");

    // Every expected figure is balance × rate ÷ 1200 worked out by hand in decimals (checked with
    // Python's decimal module), rounded to the cent, halves to even.
    QTest::newRow("plain, rounds up") << qint64(66998) << 12.0f << true << qint64(670);
    QTest::newRow("tie goes to even, down") << qint64(1) << 600.0f << true << qint64(0);
    QTest::newRow("tie goes to even, up") << qint64(3) << 600.0f << true << qint64(2);
    QTest::newRow("quarter rate, tie down") << qint64(10) << 300.0f << true << qint64(2);
    QTest::newRow("negative tie to even") << qint64(-3) << 600.0f << true << qint64(-2);
    QTest::newRow("negative tie to zero") << qint64(-1) << 600.0f << true << qint64(0);
    QTest::newRow("negative rounds away") << qint64(-66998) << 12.0f << true << qint64(-670);
    // 2^54 + 2 is not a double, so a double product would give 2^53 here.
    QTest::newRow("exact beyond double precision")
        << qint64(18014398509481986) << 600.0f << true << qint64(9007199254740993);
    // 198,711.00 at 6%: exactly 993.555, so 993.56. The float nearest 0.005 a month,
    // 0.0049999998882…, gives 993.5549… and would round it down.
    QTest::newRow("a bank's half cent") << qint64(19871100) << 6.0f << true << qint64(99356);
    // 1.92 at 3.125%: exactly half a cent, to even 0; the float monthly rate is a hair above.
    QTest::newRow("three decimals, tie to even") << qint64(192) << 3.125f << true << qint64(0);
    // 660.00 at 1.1%: exactly 60.5 cents, to even 60; the float 1.10000002… would give 61.
    QTest::newRow("drifted rate at its decimal") << qint64(66000) << (1.0f + 0.1f) << true << qint64(60);
    // 3.60 at 5% is 1.5 cents, to 2; at the drifted 4.9999995% it is 1.49999985, so 1.
    QTest::newRow("whole rate, tie up") << qint64(360) << 5.0f << true << qint64(2);
    QTest::newRow("drifted below the tie") << qint64(360) << std::nextafter(5.0f, 0.0f) << true << qint64(1);
    QTest::newRow("zero rate") << qint64(123456) << 0.0f << true << qint64(0);
    // The largest balance at 1e-12%: 9223372036854775807 × 10^-12 ÷ 1200 = 7686.14…
    QTest::newRow("tiny rate") << std::numeric_limits<qint64>::max() << 1e-12f << true << qint64(7686);
    // Far below half a cent, the largest divisor still worked out, and the smallest rate.
    QTest::newRow("tinier rate") << std::numeric_limits<qint64>::max() << 1e-31f << true << qint64(0);
    QTest::newRow("subnormal rate") << std::numeric_limits<qint64>::max() << std::numeric_limits<float>::denorm_min()
                                    << true << qint64(0);
    QTest::newRow("interest larger than the balance") << qint64(1000) << 3600.0f << true << qint64(3000);
    QTest::newRow("the largest interest that fits")
        << std::numeric_limits<qint64>::max() << 1200.0f << true << std::numeric_limits<qint64>::max();
    QTest::newRow("the most negative that is not refused")
        << -std::numeric_limits<qint64>::max() << 1200.0f << true << -std::numeric_limits<qint64>::max();
    QTest::newRow("the most negative qint64") << std::numeric_limits<qint64>::min() << 1200.0f << false << qint64(0);
    QTest::newRow("interest beyond qint64") << std::numeric_limits<qint64>::max() / 2 << 3600.0f << false << qint64(0);
    QTest::newRow("huge rate") << qint64(1) << 1e33f << false << qint64(0);
    QTest::newRow("huge rate, negative") << qint64(-1) << 1e33f << false << qint64(0);
    QTest::newRow("largest rate, largest balance")
        << std::numeric_limits<qint64>::max() << std::numeric_limits<float>::max() << false << qint64(0);
}

void TestLoanSchedule::monthlyInterest()
{
    QFETCH(qint64, balance);
    QFETCH(float, annualRate);
    QFETCH(bool, fits);
    QFETCH(qint64, interest);

    const std::optional<Cents> worked = PeriodRate{*DecimalRate::of(annualRate)}.interestOn(Cents(balance));
    QCOMPARE(worked.has_value(), fits);
    if (fits)
        QCOMPARE(*worked, Cents(interest));
}

void TestLoanSchedule::atTheDecimalRate_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("amount");
    QTest::addColumn<qint64>("levelPayment");
    QTest::addColumn<qint64>("lastPayment");
    QTest::addColumn<qint64>("totalInterest");

    // Each schedule worked out month by month in exact fractions (Python's fractions module): the
    // balance × the rate's shortest decimal ÷ 1200, rounded to the cent halves to even, the level
    // payment the exact annuity payment rounded the same way.
    // 250,000 over 30 years at 6%, as a bank has it: $1,498.88 a month, the last $1,495.22, and
    // $289,593.14 of interest (month 143 is pinned below).
    QTest::newRow("6%, 30 years") << 6.0f << 360 << 250000.0 << qint64(149888) << qint64(149522) << qint64(28959314);
    // The list's "3.12%" line, from 3% up by 0.125: the interest is at 3.125%.
    QTest::newRow("3.125%") << 3.125f << 360 << 250000.0 << qint64(107094) << qint64(107025) << qint64(13553771);
    QTest::newRow("drifted 5%") << std::nextafter(5.0f, 0.0f) << 360 << 250000.0 << qint64(134205) << qint64(134521)
                                << qint64(23314116);
    QTest::newRow("drifted 1.1%") << (1.0f + 0.1f) << 24 << 5000.0 << qint64(21073) << qint64(21073) << qint64(5752);
    // So little that no month's interest comes to half a cent.
    QTest::newRow("tiny rate") << 1e-12f << 360 << 250000.0 << qint64(69444) << qint64(69604) << qint64(0);
    // 1,000,000% a year: a month's interest is 833.33… times the balance, and the exact payment
    // covers it (the list's single-precision one fell 2 cents short, and the balance grew).
    QTest::newRow("huge rate") << 1e6f << 3 << 1000.0 << qint64(83333333) << qint64(83433333) << qint64(249999999);
}

void TestLoanSchedule::atTheDecimalRate()
{
    QFETCH(float, rate);
    QFETCH(int, months);
    QFETCH(double, amount);
    QFETCH(qint64, levelPayment);
    QFETCH(qint64, lastPayment);
    QFETCH(qint64, totalInterest);

    const LoanSchedule schedule = scheduleOf(rate, months, amount);
    QCOMPARE(schedule.decimalRate(), *DecimalRate::of(rate));
    QCOMPARE(qsizetype(schedule.months().size()), qsizetype(months));
    QCOMPARE(schedule.levelPayment(), Cents(levelPayment));
    QCOMPARE(schedule.months().back().payment, Cents(lastPayment));
    QCOMPARE(schedule.totals().interest, Cents(totalInterest));
    const QString broken = brokenScheduleInvariant(schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestLoanSchedule::aBanksHalfCent()
{
    // 250,000 over 30 years at 6%: after 142 months 198,711.00 is owed, whose interest is exactly
    // 993.555, rounded to even 993.56, and 1,498.88 - 993.56 = 505.32 of principal.
    const LoanSchedule schedule = scheduleOf(6.0f, 360, 250000.0);
    QCOMPARE(schedule.months()[141].balance, Cents(19871100));
    const ScheduleFigures &month143 = schedule.months()[142];
    QCOMPARE(month143.interest, Cents(99356));
    QCOMPARE(month143.principal, Cents(50532));
    QCOMPARE(month143.balance, Cents(19820568));
}

void TestLoanSchedule::handWorked_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<double>("amount");
    QTest::addColumn<Months>("months");

    // 1000 over 3 months at 12%: the level payment is 340.0221…, shown as 340.02.
    // Interest 1% a month: 10.00, then 6.6998 -> 6.70, then 3.3666 -> 3.37; the last payment
    // is what is left, 336.66 + 3.37 = 340.03.
    QTest::newRow("1000 at 12% over 3 months")
        << 12.0f << 1000.0
        << Months{month(34002, 1000, 33002, 66998), month(34002, 670, 33332, 33666), month(34003, 337, 33666, 0)};
    QTest::newRow("negative amount mirrors it")
        << 12.0f << -1000.0
        << Months{month(-34002, -1000, -33002, -66998), month(-34002, -670, -33332, -33666),
                  month(-34003, -337, -33666, 0)};
    // No interest: 100 / 3 = 33.33, and the last payment carries the odd cent.
    QTest::newRow("zero monthly rate") << underflowingRate << 100.0
                                       << Months{month(3333, 0, 3333, 6667), month(3333, 0, 3333, 3334),
                                                 month(3334, 0, 3334, 0)};
    QTest::newRow("zero amount") << 5.0f << 0.0 << Months{month(0, 0, 0, 0), month(0, 0, 0, 0), month(0, 0, 0, 0)};
    // Half a cent is not lent: the amount rounds to whole cents, halves to even.
    QTest::newRow("amount rounds to the cent")
        << underflowingRate << 0.125 << Months{month(4, 0, 4, 8), month(4, 0, 4, 4), month(4, 0, 4, 0)};
}

void TestLoanSchedule::handWorked()
{
    QFETCH(float, rate);
    QFETCH(double, amount);
    QFETCH(Months, months);

    const LoanSchedule schedule = scheduleOf(rate, int(months.size()), amount);
    QCOMPARE(Months(schedule.months().begin(), schedule.months().end()), months);
}

void TestLoanSchedule::addsUp_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("amount");
    // The amount lent, as typed, to the cent.
    QTest::addColumn<qint64>("lentCents");

    QTest::newRow("10000 over 5 years at 5.5%") << 5.5f << 60 << 10000.0 << qint64(1000000);
    QTest::newRow("250000 over 30 years at 6.25%") << 6.25f << 360 << 250000.0 << qint64(25000000);
    QTest::newRow("150000 over 10 years at 8%") << 8.0f << 120 << 150000.0 << qint64(15000000);
    QTest::newRow("drifted rate 1.1") << (1.0f + 0.1f) << 24 << 5000.0 << qint64(500000);
    QTest::newRow("negative amount over 2 years") << 5.0f << 24 << -1000.0 << qint64(-100000);
    QTest::newRow("negative amount over 25 years") << 7.0f << 300 << -98765.43 << qint64(-9876543);
    QTest::newRow("zero rate over 7 years") << underflowingRate << 84 << 1000.0 << qint64(100000);
    QTest::newRow("zero rate, negative") << underflowingRate << 36 << -1000.01 << qint64(-100001);
    QTest::newRow("one month") << 5.0f << 1 << 1234.56 << qint64(123456);
    // A float would hold 123456792.
    QTest::newRow("amount beyond a float's cents") << 5.0f << 60 << 123456789.0 << qint64(12345678900);
    QTest::newRow("2730 years at 5%") << 5.0f << 32760 << 250000.0 << qint64(25000000);
    QTest::newRow("2730 years at 30%") << 30.0f << 32760 << 1000.0 << qint64(100000);
    QTest::newRow("30 years at 9000%") << 9000.0f << 360 << 1000.0 << qint64(100000);
}

// What every schedule owes its reader (schedule_invariants.h): here on loans whose lent amount
// is worked out by hand, each of which runs its whole term.
void TestLoanSchedule::addsUp()
{
    QFETCH(float, rate);
    QFETCH(int, months);
    QFETCH(double, amount);
    QFETCH(qint64, lentCents);

    const LoanSchedule schedule = scheduleOf(rate, months, amount);
    QCOMPARE(qsizetype(schedule.months().size()), qsizetype(months));
    QCOMPARE(schedule.amount(), Cents(lentCents));
    const QString broken = brokenScheduleInvariant(schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestLoanSchedule::lines()
{
    // 14 months: a full year, its subtotal, two months, the second year's subtotal, the totals.
    const LoanSchedule schedule = scheduleOf(6.0f, 14, 1400.0);
    QCOMPARE(schedule.lineCount(), 14 + 2 + 1);
    QList<LoanSchedule::LineKind> kinds;
    QList<qsizetype> numbers;
    for (qsizetype i = 0; i < schedule.lineCount(); ++i) {
        kinds << schedule.line(i).kind;
        numbers << schedule.line(i).number;
    }
    using K = LoanSchedule::LineKind;
    QCOMPARE(kinds,
             (QList<K>{K::Month, K::Month, K::Month, K::Month, K::Month, K::Month, K::Month, K::Month, K::Month,
                       K::Month, K::Month, K::Month, K::YearSubtotal, K::Month, K::Month, K::YearSubtotal, K::Total}));
    QCOMPARE(numbers, (QList<qsizetype>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 13, 14, 2, 0}));
    QCOMPARE(schedule.line(13).figures.payment, schedule.months()[12].payment);
    QCOMPARE(schedule.line(15).figures.interest, schedule.years()[1].interest);
    QCOMPARE(schedule.line(16).figures.payment, schedule.totals().payment);

    // The longest loan: 32,760 months, 2730 subtotals, one line of totals.
    const LoanSchedule longest = scheduleOf(5.0f, 32760, 250000.0);
    QCOMPARE(longest.lineCount(), 32760 + 2730 + 1);
    QCOMPARE(longest.line(longest.lineCount() - 2).kind, K::YearSubtotal);
    QCOMPARE(longest.line(longest.lineCount() - 2).number, 2730);
    QCOMPARE(longest.line(longest.lineCount() - 3).number, 32760);
}

void TestLoanSchedule::endsEarlyRatherThanOverpay()
{
    // At 9000% a year (750% a month) the payment on 1000.03 is worked out on the float
    // 1000.0300292…: 7500.2252, listed as 7500.23, one cent above the interest on 1000.03
    // (7500.225, rounded to even). That cent of principal saves 7.5 cents of interest the next
    // month, and so on: the loan is repaid in month 7, and the schedule stops there.
    const LoanSchedule schedule = scheduleOf(9000.0f, 360, 1000.03);
    QCOMPARE(schedule.levelPayment(), Cents(750023));
    QCOMPARE(schedule.months().front().interest, Cents(750022));
    QCOMPARE(qsizetype(schedule.months().size()), 7);
    QCOMPARE(schedule.months().back().balance, Cents(0));
    QVERIFY(schedule.months().back().payment < schedule.levelPayment());
    for (const ScheduleFigures &month : schedule.months())
        QVERIFY(month.balance >= Cents(0));
    QCOMPARE(schedule.totals().principal, schedule.amount());
    QCOMPARE(schedule.lineCount(), 7 + 1 + 1);
    const QString broken = brokenScheduleInvariant(schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestLoanSchedule::datedLines()
{
    // A first payment on January 31 of a leap year falls on each month's last day where that is
    // earlier, and on the 31st again where the month has one.
    const auto outcome = LoanSchedule::amortize(loanOf(6.0f, 14, 1400.0, QDate(2028, 1, 31)));
    const LoanSchedule &schedule = *outcome;
    QList<QDate> dates;
    for (qsizetype line = 0; line < 4; ++line)
        dates << schedule.line(line).date;
    QCOMPARE(dates, (QList<QDate>{QDate(2028, 1, 31), QDate(2028, 2, 29), QDate(2028, 3, 31), QDate(2028, 4, 30)}));
    // Its subtotals are labelled with their calendar years; sums have no date.
    QCOMPARE(schedule.line(12).kind, LoanSchedule::LineKind::YearSubtotal);
    QCOMPARE(schedule.line(12).number, 2028);
    QVERIFY(!schedule.line(12).date.isValid());
    QCOMPARE(schedule.line(15).number, 2029);

    // The longest loan's last payment, in the year 4756.
    const auto longest = LoanSchedule::amortize(loanOf(5.0f, 32760, 250000.0, QDate(2027, 1, 1)));
    QCOMPARE(longest->line(longest->lineCount() - 3).date, QDate(4756, 12, 1));
    QCOMPARE(longest->line(longest->lineCount() - 2).number, 4756);
}

void TestLoanSchedule::calendarYears_data()
{
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<int>("months");
    QTest::addColumn<qsizetype>("firstYearMonths");
    QTest::addColumn<qsizetype>("years");

    // From October: 3 payments in the first year, 27 years of 12, and 9 in the last.
    QTest::newRow("30 years from October") << QDate(2026, 10, 1) << 360 << qsizetype(3) << qsizetype(31);
    QTest::newRow("30 years from January") << QDate(2027, 1, 1) << 360 << qsizetype(12) << qsizetype(30);
    QTest::newRow("from December") << QDate(2026, 12, 15) << 14 << qsizetype(1) << qsizetype(3);
    QTest::newRow("a loan within its first year") << QDate(2027, 3, 1) << 5 << qsizetype(5) << qsizetype(1);
    QTest::newRow("2730 years from July") << QDate(2027, 7, 1) << 32760 << qsizetype(6) << qsizetype(2731);
}

void TestLoanSchedule::calendarYears()
{
    QFETCH(QDate, firstPayment);
    QFETCH(int, months);
    QFETCH(qsizetype, firstYearMonths);
    QFETCH(qsizetype, years);

    const auto outcome = LoanSchedule::amortize(loanOf(6.0f, qint16(months), 250000.0, firstPayment));
    const LoanSchedule &schedule = *outcome;
    QCOMPARE(qsizetype(schedule.years().size()), years);
    const LoanSchedule::Line firstSubtotal = schedule.line(firstYearMonths);
    QCOMPARE(firstSubtotal.kind, LoanSchedule::LineKind::YearSubtotal);
    QCOMPARE(firstSubtotal.number, firstPayment.year());
    // The subtotals add up to the totals, and every line is where it belongs.
    const QString broken = brokenScheduleInvariant(schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    // The months are those of the undated loan: dates only label them.
    QCOMPARE(schedule.months(), scheduleOf(6.0f, months, 250000.0).months());
}

void TestLoanSchedule::yearlyExtra()
{
    // 1000 over 6 months at 12% (172.55 a month), first paid in November: 50 a month from month 2,
    // 100 once in month 3 and 25 each January, which is month 3 too:
    //   1: interest 10.00, principal 162.55, owed 837.45
    //   2: interest 8.3745 -> 8.37, paid 222.55, principal 214.18, owed 623.27
    //   3: interest 6.2327 -> 6.23, paid 347.55, principal 341.32, owed 281.95
    //   4: interest 2.8195 -> 2.82, paid 222.55, principal 219.73, owed 62.22
    //   5: 62.22 + 0.62 interest is paid and the loan ends.
    ExtraPayments extras{Cents(5000), 2, {{3, Cents(10000)}}};
    extras.yearly = Cents(2500);
    extras.yearlyMonth = 1;
    const QDate november(2026, 11, 15);
    const Months handWorked{month(17255, 1000, 16255, 83745), month(17255, 837, 21418, 62327, 5000),
                            month(17255, 623, 34132, 28195, 17500), month(17255, 282, 21973, 6222, 5000),
                            month(6284, 62, 6222, 0)};
    const auto direct = LoanSchedule::amortize(loanOf(12.0f, 6, 1000.0, november), extras);
    QCOMPARE(Months(direct->months().begin(), direct->months().end()), handWorked);
    // Worked out from the plain schedule's months before the first extra, the same.
    const auto plain = LoanSchedule::amortize(loanOf(12.0f, 6, 1000.0, november));
    QCOMPARE(plain->withExtras(extras)->months(), direct->months());
    const QString broken = brokenScheduleInvariant(*direct);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));

    // Each year: the 2730-year loan with 1000 each July, first paid in October, pays it in
    // payment 10 and every twelfth after.
    ExtraPayments july;
    july.yearly = Cents(100000);
    july.yearlyMonth = 7;
    const auto longest = LoanSchedule::amortize(loanOf(5.0f, 32760, 250000.0, QDate(2026, 10, 1)));
    const auto withJuly = longest->withExtras(july);
    QCOMPARE(withJuly->months()[8].extra, Cents());
    QCOMPARE(withJuly->months()[9].extra, Cents(100000));
    QCOMPARE(withJuly->months()[21].extra, Cents(100000));
    const QString julyBroken = brokenScheduleInvariant(*withJuly);
    QVERIFY2(julyBroken.isEmpty(), qPrintable(julyBroken));
}

void TestLoanSchedule::anotherFirstPayment_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<ExtraPayments>("extras");

    ExtraPayments yearly{Cents(1000), 3, {{20, Cents(50000)}}};
    yearly.yearly = Cents(120000);
    yearly.yearlyMonth = 4;
    QTest::newRow("no extras") << 360 << ExtraPayments{};
    QTest::newRow("an extra each year moves with the calendar") << 360 << yearly;
    QTest::newRow("2730 years") << 32760 << ExtraPayments{};
}

void TestLoanSchedule::anotherFirstPayment()
{
    QFETCH(int, months);
    QFETCH(ExtraPayments, extras);

    // Moving the first payment gives the schedule first paid on that date from the start.
    const auto april = LoanSchedule::amortize(loanOf(6.0f, qint16(months), 250000.0, QDate(2027, 4, 1)), extras);
    for (const QDate other : {QDate(2026, 10, 31), QDate(2027, 1, 1), QDate()}) {
        const auto moved = april->withFirstPayment(other);
        const auto fresh = LoanSchedule::amortize(loanOf(6.0f, qint16(months), 250000.0, other), extras);
        QCOMPARE(moved->firstPayment(), other);
        QCOMPARE(moved->months(), fresh->months());
        QCOMPARE(moved->years(), fresh->years());
        QCOMPARE(moved->totals(), fresh->totals());
    }
}

void TestLoanSchedule::extraPayments_data()
{
    QTest::addColumn<int>("term");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<Months>("months");

    // 1000 over 6 months at 12%: the level payment is 172.5484…, shown as 172.55. 50 a month
    // from month 2 and 100 once in month 3 go straight to the principal:
    //   1: interest 10.00, principal 162.55, owed 837.45
    //   2: interest 8.3745 -> 8.37, paid 222.55, principal 214.18, owed 623.27
    //   3: interest 6.2327 -> 6.23, paid 322.55, principal 316.32, owed 306.95
    //   4: interest 3.0695 -> 3.07, paid 222.55, principal 219.48, owed 87.47
    //   5: 87.47 + 0.87 interest is less than the level payment: it is paid and the loan ends,
    //      its extra not needed.
    QTest::newRow("monthly from month 2 and one payment")
        << 6 << ExtraPayments{Cents(5000), 2, {{3, Cents(10000)}}}
        << Months{month(17255, 1000, 16255, 83745), month(17255, 837, 21418, 62327, 5000),
                  month(17255, 623, 31632, 30695, 15000), month(17255, 307, 21948, 8747, 5000),
                  month(8834, 87, 8747, 0)};
    // 1000 over 3 months at 12% (340.02 a month): 5000 in month 2 is more than the 676.68 then
    // owed, so month 2 pays just that, the level payment and 336.66 of the extra.
    QTest::newRow("one payment beyond the balance")
        << 3 << ExtraPayments{Cents(), 1, {{2, Cents(500000)}}}
        << Months{month(34002, 1000, 33002, 66998), month(34002, 670, 66998, 0, 33666)};
    // Two payments in one month add up, given in any order; month 3's is not needed.
    QTest::newRow("two in one month")
        << 3 << ExtraPayments{Cents(), 1, {{3, Cents(1)}, {1, Cents(20000)}, {1, Cents(10000)}}}
        << Months{month(34002, 1000, 63002, 36998, 30000), month(34002, 370, 33632, 3366), month(3400, 34, 3366, 0)};
    // In the last month of the term, one cent extra pays the cent the rounding left over.
    QTest::newRow("the last month's cent")
        << 3 << ExtraPayments{Cents(), 1, {{3, Cents(1)}}}
        << Months{month(34002, 1000, 33002, 66998), month(34002, 670, 33332, 33666), month(34002, 337, 33666, 0, 1)};
}

void TestLoanSchedule::extraPayments()
{
    QFETCH(int, term);
    QFETCH(ExtraPayments, extras);
    QFETCH(Months, months);

    const LoanSchedule plain = scheduleOf(12.0f, term, 1000.0);
    const auto outcome = plain.withExtras(extras);
    QVERIFY(outcome.hasValue());
    const auto &schedule = *outcome;
    QCOMPARE(Months(schedule.months().begin(), schedule.months().end()), months);
    QCOMPARE(schedule.totals().principal, Cents(100000));
    const QString broken = brokenScheduleInvariant(schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const QString costsMore = brokenExtraInvariant(plain, schedule);
    QVERIFY2(costsMore.isEmpty(), qPrintable(costsMore));
    // The same through amortize.
    const auto direct = LoanSchedule::amortize(loanOf(12.0f, qint16(term), 1000.0), extras);
    QCOMPARE(direct->months(), schedule.months());
}

void TestLoanSchedule::noExtraIsThePlainSchedule_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("amount");

    QTest::newRow("ends early") << 9000.0f << 360 << 1000.03;
    QTest::newRow("negative amount") << 12.0f << 3 << -1000.0;
    QTest::newRow("2730 years") << 5.0f << 32760 << 250000.0;
}

void TestLoanSchedule::noExtraIsThePlainSchedule()
{
    QFETCH(float, rate);
    QFETCH(int, months);
    QFETCH(double, amount);

    // Extras of 0 change nothing to the cent.
    const LoanSchedule plain = scheduleOf(rate, months, amount);
    ExtraPayments zero{Cents(), 1, {{1, Cents()}, {qint16(months), Cents()}}};
    zero.yearlyMonth = 7;
    QVERIFY(!zero.any());
    const auto outcome = plain.withExtras(zero);
    const auto &same = *outcome;
    QCOMPARE(same.months(), plain.months());
    QCOMPARE(same.years(), plain.years());
    QCOMPARE(same.totals(), plain.totals());
}

void TestLoanSchedule::tooLarge_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<LoanSchedule::Problem>("problem");

    const auto loan = [](qint64 cents, DecimalRate rate, int months) {
        return Loan::monthly(Cents(cents), rate, qint16(months));
    };
    // 9e18 cents fit, but the payments add up to 1.04e19.
    QTest::newRow("total of payments beyond qint64")
        << loan(9'000'000'000'000'000'000, {1, 0}, 360) << LoanSchedule::Problem::TooLarge;
    // At 1200% a year a month's interest is the whole balance: the one payment is twice the amount.
    QTest::newRow("payment beyond qint64 cents")
        << loan(9'000'000'000'000'000'000, {1200, 0}, 1) << LoanSchedule::Problem::PaymentTooLarge;
    QTest::newRow("no months") << loan(1000'00, {5, 0}, 0) << LoanSchedule::Problem::NoMonths;
    QTest::newRow("rate below zero") << loan(1000'00, {-5, 0}, 12) << LoanSchedule::Problem::NegativeRate;
}

void TestLoanSchedule::extrasTooLarge_data()
{
    QTest::addColumn<ExtraPayments>("extras");

    // An extra that fits, but not on top of the level payment or beside another one.
    const Cents largest(std::numeric_limits<qint64>::max());
    QTest::newRow("on top of the level payment") << ExtraPayments{largest, 1, {}};
    QTest::newRow("beside another in its month") << ExtraPayments{Cents(), 1, {{2, largest}, {2, largest}}};
}

void TestLoanSchedule::extrasTooLarge()
{
    QFETCH(ExtraPayments, extras);

    const auto outcome = scheduleOf(12.0f, 3, 1000.0).withExtras(extras);
    QVERIFY((outcome.problem() != nullptr));
    QCOMPARE(*outcome.problem(), LoanSchedule::Problem::TooLarge);
}

void TestLoanSchedule::tooLarge()
{
    QFETCH(Loan, loan);
    QFETCH(LoanSchedule::Problem, problem);

    const auto outcome = LoanSchedule::amortize(loan);
    QVERIFY((outcome.problem() != nullptr));
    QCOMPARE(*outcome.problem(), problem);
}

QTEST_APPLESS_MAIN(TestLoanSchedule)
#include "tst_loan_schedule.moc"
