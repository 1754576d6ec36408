// SPDX-License-Identifier: GPL-3.0-or-later
// The two annual rates' equations and their counting of time: the US actuarial method on the
// published worked examples of its rules (1978 dates), the first period a lender may take as a
// regular month, the European equation against rates known in closed form, and the rounding.
#include "apr.h"
#include "apr_timing.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

Q_DECLARE_METATYPE(UnitPeriod)
Q_DECLARE_METATYPE(UnitPeriodTime)
Q_DECLARE_METATYPE(YearFraction)
Q_DECLARE_METATYPE(RateProblem)

namespace {

// A run of equal payments in cents: `count` of `amount`.
struct Run
{
    qint64 amount = 0;
    int count = 0;
};
using Runs = std::vector<Run>;

// Payments one unit period apart, the first at `first`.
std::vector<UnitPeriodPayment> paymentsFrom(UnitPeriodTime first, const Runs &runs)
{
    std::vector<UnitPeriodPayment> payments;
    for (const Run &run : runs) {
        for (int number = 0; number < run.count; ++number) {
            UnitPeriodTime time = first;
            time.periods += qint32(payments.size());
            payments.push_back({static_cast<long double>(run.amount), time});
        }
    }
    return payments;
}

QDate in1978(int month, int day)
{
    return QDate(1978, month, day);
}

} // namespace

Q_DECLARE_METATYPE(Runs)

class TestApr : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void firstPeriodAsAMonth_data();
    void firstPeriodAsAMonth();
    void yearsForTheAprc_data();
    void yearsForTheAprc();
    void yearsOfEveryPayment_data();
    void yearsOfEveryPayment();
    void europeanRate();
    void yearRuns_data();
    void yearRuns();
    void countedAmounts();
    void refusedCounts_data();
    void refusedCounts();
    void amountsBeyondADouble();
    void noRate_data();
    void noRate();
    void decidedAtTheLastDigit_data();
    void decidedAtTheLastDigit();
    void roundedHalfUp_data();
    void roundedHalfUp();
};

void TestApr::workedExamples_data()
{
    QTest::addColumn<qint64>("advance");
    QTest::addColumn<QDate>("advanced");
    QTest::addColumn<QDate>("firstPaid");
    QTest::addColumn<UnitPeriod>("unit");
    QTest::addColumn<Runs>("payments");
    QTest::addColumn<UnitPeriodTime>("firstTime");
    QTest::addColumn<qint64>("aprHundredths");

    const UnitPeriod month = UnitPeriod::months(1);
    QTest::newRow("monthly, regular first period") << qint64(5000'00) << in1978(1, 10) << in1978(2, 10) << month
                                                   << Runs{{230'00, 24}} << UnitPeriodTime{1, 0, 30} << qint64(969);
    // February 10 to April 1: a month back from April 1 is March 1, then 19 days.
    QTest::newRow("monthly, long first period") << qint64(6000'00) << in1978(2, 10) << in1978(4, 1) << month
                                                << Runs{{200'00, 36}} << UnitPeriodTime{1, 19, 30} << qint64(1182);
    // February 23 to March 1: not a whole semimonth, 6 days of 15.
    QTest::newRow("semimonthly, short first period")
        << qint64(5000'00) << in1978(2, 23) << in1978(3, 1) << UnitPeriod::semimonth() << Runs{{219'17, 24}}
        << UnitPeriodTime{0, 6, 15} << qint64(1034);
    // May 23 to October 1: a quarter back is July 1, then 39 days of 90.
    QTest::newRow("quarterly, long first period")
        << qint64(10000'00) << in1978(5, 23) << in1978(10, 1) << UnitPeriod::months(3) << Runs{{385'00, 40}}
        << UnitPeriodTime{1, 39, 90} << qint64(897);
    // March 20 to April 21: 32 days, 4 weeks and 4 days of 7.
    QTest::newRow("weekly, long first period")
        << qint64(500'00) << in1978(3, 20) << in1978(4, 21) << UnitPeriod::days(7) << Runs{{17'60, 30}}
        << UnitPeriodTime{4, 4, 7} << qint64(1496);
    QTest::newRow("monthly, odd first payment")
        << qint64(5000'00) << in1978(1, 10) << in1978(2, 10) << month << Runs{{250'00, 1}, {230'00, 23}}
        << UnitPeriodTime{1, 0, 30} << qint64(1008);
    QTest::newRow("monthly, odd last payment")
        << qint64(5000'00) << in1978(1, 10) << in1978(2, 10) << month << Runs{{230'00, 23}, {280'00, 1}}
        << UnitPeriodTime{1, 0, 30} << qint64(1050);
    // One payment: the unit period is the whole term, January 3 to September 15, 255 days, of
    // which a year holds 365 ÷ 255.
    QTest::newRow("single advance, single payment")
        << qint64(1000'00) << in1978(1, 3) << in1978(9, 15) << UnitPeriod::days(255) << Runs{{1080'00, 1}}
        << UnitPeriodTime{1, 0, 255} << qint64(1145);
}

void TestApr::workedExamples()
{
    QFETCH(qint64, advance);
    QFETCH(QDate, advanced);
    QFETCH(QDate, firstPaid);
    QFETCH(UnitPeriod, unit);
    QFETCH(Runs, payments);
    QFETCH(UnitPeriodTime, firstTime);
    QFETCH(qint64, aprHundredths);

    if (payments.size() == 1 && payments.front().count == 1)
        QCOMPARE(termAsUnitPeriod(advanced, firstPaid), unit);
    const UnitPeriodTime first = unitPeriodsBetween(advanced, firstPaid, unit);
    QCOMPARE(first, firstTime);

    const auto solved = solveUnitPeriodRate(static_cast<long double>(advance), paymentsFrom(first, payments));
    QVERIFY(solved);
    const std::vector<UnitPeriodPayment> paid = paymentsFrom(first, payments);
    const std::optional<RoundedPercent> apr =
        shownUnitPeriodRate(static_cast<long double>(advance), paid, solved->rate, unit.perYear() * 100, 2);
    QVERIFY(apr);
    QCOMPARE(apr->units, aprHundredths);
    // Tens of evaluations at most, from a start at 0.
    QVERIFY2(solved->evaluations < 60, qPrintable(QString::number(solved->evaluations)));
}

void TestApr::firstPeriodAsAMonth_data()
{
    QTest::addColumn<QDate>("closing");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<int>("termMonths");
    QTest::addColumn<UnitPeriodTime>("expected");

    const UnitPeriodTime aMonth{1, 0, 30};
    // From 10 years on: any shorter first period, and up to 32 days longer. A month before June 1
    // is May 1: March 30 is 32 days before it, March 29 is 33.
    QTest::newRow("30 years, 32 days longer") << QDate(2026, 3, 30) << QDate(2026, 6, 1) << 360 << aMonth;
    QTest::newRow("30 years, 33 days longer")
        << QDate(2026, 3, 29) << QDate(2026, 6, 1) << 360 << UnitPeriodTime{2, 3, 30};
    QTest::newRow("30 years, 29 days shorter") << QDate(2026, 5, 30) << QDate(2026, 6, 1) << 360 << aMonth;
    QTest::newRow("10 years, 12 days longer, the default") << QDate(2026, 3, 20) << QDate(2026, 5, 1) << 120 << aMonth;
    // From a year to 10 years: 11 days shorter to 21 longer.
    QTest::newRow("5 years, 21 days longer") << QDate(2026, 4, 10) << QDate(2026, 6, 1) << 60 << aMonth;
    QTest::newRow("5 years, 22 days longer")
        << QDate(2026, 4, 9) << QDate(2026, 6, 1) << 60 << UnitPeriodTime{1, 22, 30};
    QTest::newRow("5 years, 11 days shorter") << QDate(2026, 5, 12) << QDate(2026, 6, 1) << 60 << aMonth;
    QTest::newRow("5 years, 12 days shorter")
        << QDate(2026, 5, 13) << QDate(2026, 6, 1) << 60 << UnitPeriodTime{0, 19, 30};
    // Under a year: 6 days shorter to 13 longer.
    QTest::newRow("6 months, 13 days longer") << QDate(2026, 4, 18) << QDate(2026, 6, 1) << 6 << aMonth;
    QTest::newRow("6 months, 14 days longer")
        << QDate(2026, 4, 17) << QDate(2026, 6, 1) << 6 << UnitPeriodTime{1, 14, 30};
    QTest::newRow("6 months, 6 days shorter") << QDate(2026, 5, 7) << QDate(2026, 6, 1) << 6 << aMonth;
    QTest::newRow("6 months, 7 days shorter")
        << QDate(2026, 5, 8) << QDate(2026, 6, 1) << 6 << UnitPeriodTime{0, 24, 30};
    // A month back from March 31 is the last day of February.
    QTest::newRow("due on the 31st") << QDate(2026, 1, 20) << QDate(2026, 3, 31) << 6 << UnitPeriodTime{2, 11, 30};
}

void TestApr::firstPeriodAsAMonth()
{
    QFETCH(QDate, closing);
    QFETCH(QDate, firstPayment);
    QFETCH(int, termMonths);
    QFETCH(UnitPeriodTime, expected);

    QCOMPARE(firstPaymentTime(closing, firstPayment, termMonths), expected);
    QCOMPARE(firstPeriodCountsAsMonth(closing, firstPayment, termMonths), expected == (UnitPeriodTime{1, 0, 30}));
}

void TestApr::yearsForTheAprc_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("payment");
    QTest::addColumn<YearFraction>("expected");

    // Whole months back from the payment, then the days left over, of the year ending on the
    // payment: 366 days where it holds a February 29.
    QTest::newRow("whole months") << QDate(2026, 3, 20) << QDate(2027, 4, 20) << YearFraction{13, 0, 365};
    QTest::newRow("months and days") << QDate(2024, 1, 15) << QDate(2025, 3, 1) << YearFraction{13, 17, 365};
    QTest::newRow("a year with February 29") << QDate(2024, 1, 15) << QDate(2024, 3, 1) << YearFraction{1, 17, 366};
    QTest::newRow("days alone") << QDate(2026, 3, 20) << QDate(2026, 4, 1) << YearFraction{0, 12, 365};
    QTest::newRow("from the 31st") << QDate(2026, 1, 31) << QDate(2026, 3, 31) << YearFraction{2, 0, 365};
}

void TestApr::yearsForTheAprc()
{
    QFETCH(QDate, start);
    QFETCH(QDate, payment);
    QFETCH(YearFraction, expected);

    QCOMPARE(yearsBetween(start, payment), expected);
}

void TestApr::yearsOfEveryPayment_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("firstPayment");

    // Payments on a day every month has, and on days that short months lack, over 30 years of
    // leap years; and a closing on a day the payments' months lack.
    QTest::newRow("on the 1st") << QDate(2026, 3, 20) << QDate(2026, 5, 1);
    QTest::newRow("on the 28th") << QDate(2027, 12, 29) << QDate(2028, 2, 28);
    QTest::newRow("on the 29th") << QDate(2027, 12, 30) << QDate(2028, 2, 29);
    QTest::newRow("on the 30th") << QDate(2026, 1, 31) << QDate(2026, 4, 30);
    QTest::newRow("on the 31st") << QDate(2026, 1, 30) << QDate(2026, 3, 31);
}

void TestApr::yearsOfEveryPayment()
{
    QFETCH(QDate, start);
    QFETCH(QDate, firstPayment);

    // Each payment's time as QDate counts it, one date at a time.
    const std::vector<YearFraction> years = yearsOfMonthlyPayments(start, firstPayment, 360);
    QCOMPARE(years.size(), std::size_t(360));
    for (int payment = 0; payment < 360; ++payment) {
        const QDate date = firstPayment.addMonths(payment);
        int months = 0;
        while (date.addMonths(-(months + 1)) >= start)
            ++months;
        const YearFraction expected{months, qint32(start.daysTo(date.addMonths(-months))),
                                    qint32(date.addYears(-1).daysTo(date))};
        QCOMPARE(years[std::size_t(payment)], expected);
        QCOMPARE(yearsBetween(start, date), expected);
    }
}

void TestApr::europeanRate()
{
    // One payment of 1,100 for 1,000 lent, 13 months and 17 days of 365 later:
    // X = 1.1^(1 / t) - 1.
    const YearFraction later{13, 17, 365};
    const DatedAmount lent{1000'00, {}};
    const DatedAmount repaid{1100'00, later};
    const auto single = solveAnnualRate(std::span(&lent, 1), std::span(&repaid, 1));
    QVERIFY(single);
    QVERIFY(std::fabs(single->rate - (std::pow(1.1L, 1 / later.years()) - 1)) < 1e-15L);

    // Two advances a year apart, repaid with exactly 10% a year on each.
    const std::vector<DatedAmount> advances{{1000'00, {}}, {1000'00, {12, 0, 365}}};
    const std::vector<DatedAmount> payments{{2310'00, {24, 0, 365}}};
    const auto twoAdvances = solveAnnualRate(advances, payments, 0.5L);
    QVERIFY(twoAdvances);
    QVERIFY(std::fabs(twoAdvances->rate - 0.1L) < 1e-15L);
    QVERIFY(twoAdvances->evaluations < 60);

    // A 30-year loan's payments across leap days, each at its own time in years: the rate found
    // makes them worth the advance, summed the long way, one payment at a time.
    const std::vector<YearFraction> times = yearsOfMonthlyPayments(QDate(2027, 3, 20), QDate(2027, 5, 1), 360);
    std::vector<DatedAmount> monthly;
    for (std::size_t payment = 0; payment < times.size(); ++payment)
        monthly.push_back(DatedAmount{payment + 1 < times.size() ? 1896'20.0L : 1901'37.0L, times[payment]});
    const DatedAmount financed{294'858'96, {}};
    const auto loan = solveAnnualRate(std::span(&financed, 1), monthly, 0.07L);
    QVERIFY(loan);
    long double worth = 0;
    for (const DatedAmount &payment : monthly)
        worth += payment.amount * std::pow(1 + loan->rate, -payment.time.years());
    QVERIFY2(std::fabs(worth - financed.amount) < 1e-6L, qPrintable(QString::number(double(worth - financed.amount))));
}

// The times in runs: each run's payments a month apart with the same days and year's length, and
// no two runs in a row that could be one, so that a loan's 360 payments are a few runs. (On the
// 31st, a payment's whole months are not always one more than the one's before.)
void TestApr::yearRuns_data()
{
    yearsOfEveryPayment_data();
}

void TestApr::yearRuns()
{
    QFETCH(QDate, start);
    QFETCH(QDate, firstPayment);

    const std::vector<MonthlyYearFractions> runs = yearRunsOfMonthlyPayments(start, firstPayment, 360);
    std::vector<YearFraction> spelledOut;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const MonthlyYearFractions &times = runs[run];
        QVERIFY(times.count > 0);
        if (run > 0) {
            const MonthlyYearFractions &before = runs[run - 1];
            QVERIFY(times.first.months != before.first.months + before.count || times.first.days != before.first.days
                    || times.first.yearDays != before.first.yearDays);
        }
        for (qint32 payment = 0; payment < times.count; ++payment)
            spelledOut.push_back(YearFraction{times.first.months + payment, times.first.days, times.first.yearDays});
    }
    QCOMPARE(spelledOut, yearsOfMonthlyPayments(start, firstPayment, 360));
}

// Amounts given with a count solve to the rate of the same amounts given one by one: a 30-year
// loan's payments across leap days, in a run for each length of year.
void TestApr::countedAmounts()
{
    const QDate start(2027, 3, 20);
    const QDate firstPayment(2027, 5, 1);
    const long double level = 1896'20.0L;
    std::vector<DatedAmount> oneByOne;
    for (const YearFraction &time : yearsOfMonthlyPayments(start, firstPayment, 360))
        oneByOne.push_back(DatedAmount{level, time});
    std::vector<DatedAmount> counted;
    for (const MonthlyYearFractions &times : yearRunsOfMonthlyPayments(start, firstPayment, 360))
        counted.push_back(DatedAmount{level, times.first, times.count});
    QVERIFY(counted.size() < 20);

    const DatedAmount financed{294'858'96, {}};
    const auto each = solveAnnualRate(std::span(&financed, 1), oneByOne, 0.07L);
    const auto runs = solveAnnualRate(std::span(&financed, 1), counted, 0.07L);
    QVERIFY(each && runs);
    QVERIFY2(std::fabs(each->rate - runs->rate) < 1e-15L, qPrintable(QString::number(double(each->rate - runs->rate))));
}

void TestApr::refusedCounts_data()
{
    QTest::addColumn<bool>("inAdvances");
    QTest::addColumn<qint32>("months");
    QTest::addColumn<qint32>("count");
    QTest::addColumn<RateProblem>("problem");

    const qint32 most = std::numeric_limits<qint32>::max();
    QTest::newRow("no payments in a run") << false << 1 << 0 << RateProblem::NoPayments;
    QTest::newRow("a count below 0") << false << 1 << -3 << RateProblem::NoPayments;
    // The month after the run's last would not fit 32 bits.
    QTest::newRow("a run's last month beyond 32 bits") << false << most - 5 << 6 << RateProblem::NoPayments;
    QTest::newRow("the last month there is") << false << most << 1 << RateProblem::NoPayments;
    QTest::newRow("advances beyond 32 bits") << true << most - 1 << 2 << RateProblem::NothingAdvanced;
}

void TestApr::refusedCounts()
{
    QFETCH(bool, inAdvances);
    QFETCH(qint32, months);
    QFETCH(qint32, count);
    QFETCH(RateProblem, problem);

    const DatedAmount plain{1000'00, {}};
    const DatedAmount odd{1000'00, YearFraction{months, 0, 365}, count};
    const auto solved = inAdvances ? solveAnnualRate(std::span(&odd, 1), std::span(&plain, 1))
                                   : solveAnnualRate(std::span(&plain, 1), std::span(&odd, 1));
    QVERIFY(!solved);
    QCOMPARE(*solved.problem(), problem);
}

// Amounts a double cannot hold are solved in long double alone: 10% a year on an amount beyond a
// double's range.
void TestApr::amountsBeyondADouble()
{
    const DatedAmount lent{1e400L, {}};
    const DatedAmount repaid{1.1e400L, YearFraction{12, 0, 365}};
    const auto solved = solveAnnualRate(std::span(&lent, 1), std::span(&repaid, 1), 0.05L);
    QVERIFY(solved);
    QVERIFY2(std::fabs(solved->rate - 0.1L) < 1e-15L, qPrintable(QString::number(double(solved->rate))));
    const std::optional<RoundedPercent> shown =
        shownAnnualRate(std::span(&lent, 1), std::span(&repaid, 1), solved->rate, 1);
    QVERIFY(shown);
    QCOMPARE(*shown, (RoundedPercent{100, 1}));
}

void TestApr::noRate_data()
{
    QTest::addColumn<double>("advance");
    QTest::addColumn<Runs>("payments");
    QTest::addColumn<UnitPeriodTime>("first");
    QTest::addColumn<RateProblem>("problem");

    const UnitPeriodTime aMonth{1, 0, 30};
    QTest::newRow("nothing advanced") << 0.0 << Runs{{100'00, 12}} << aMonth << RateProblem::NothingAdvanced;
    QTest::newRow("advance not finite") << double(INFINITY) << Runs{{100'00, 12}} << aMonth
                                        << RateProblem::NothingAdvanced;
    QTest::newRow("no payments") << 1000'00.0 << Runs{} << aMonth << RateProblem::NoPayments;
    QTest::newRow("payments of 0") << 1000'00.0 << Runs{{0, 12}} << aMonth << RateProblem::NoPayments;
    QTest::newRow("a payment below 0") << 1000'00.0 << Runs{{100'00, 11}, {-5'00, 1}} << aMonth
                                       << RateProblem::NoPayments;
    // Paid at the advance itself, what is repaid is worth the same at any rate.
    QTest::newRow("repaid at once, more than lent")
        << 1000'00.0 << Runs{{1100'00, 1}} << UnitPeriodTime{0, 0, 30} << RateProblem::NoRateSolves;
}

void TestApr::noRate()
{
    QFETCH(double, advance);
    QFETCH(Runs, payments);
    QFETCH(UnitPeriodTime, first);
    QFETCH(RateProblem, problem);

    const auto solved = solveUnitPeriodRate(advance, paymentsFrom(first, payments));
    QVERIFY(!solved);
    QCOMPARE(*solved.problem(), problem);
    QVERIFY(!messageOf(problem).isEmpty());
}

void TestApr::roundedHalfUp_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qint64>("units");

    // Halves go up, toward the larger number, as disclosed rates do; not to the even one.
    QTest::newRow("a half, up") << 0.125 << 2 << true << qint64(13);
    QTest::newRow("a half below 0, up") << -0.125 << 2 << true << qint64(-12);
    QTest::newRow("just below a half") << 10.50046 << 2 << true << qint64(1050);
    QTest::newRow("one decimal") << 6.1678 << 1 << true << qint64(62);
    QTest::newRow("three decimals") << 6.6669695 << 3 << true << qint64(6667);
    QTest::newRow("none") << 2.5 << 0 << true << qint64(3);
    // Beyond what units of the size count, and not a number: nothing.
    QTest::newRow("too large") << 1e30 << 3 << false << qint64(0);
    QTest::newRow("infinite") << double(INFINITY) << 1 << false << qint64(0);
    QTest::newRow("not a number") << double(NAN) << 1 << false << qint64(0);
}

// An estimate a hair across a rounding boundary still shows the answer's own last digit: the
// equation decides, not the estimate. One month's loan of 1,000.00 repaid with its interest.
void TestApr::decidedAtTheLastDigit_data()
{
    QTest::addColumn<double>("answer");
    QTest::addColumn<double>("estimate");
    QTest::addColumn<qint64>("hundredths");
    QTest::newRow("just below a half, estimated a hair above") << 6.524999 << 6.5250000001 << qint64(652);
    QTest::newRow("just above a half, estimated a hair below") << 6.525001 << 6.5249999999 << qint64(653);
    QTest::newRow("estimated right") << 6.5249 << 6.5249 << qint64(652);
    QTest::newRow("far from a half") << 6.5213 << 6.5213 << qint64(652);
}

void TestApr::decidedAtTheLastDigit()
{
    QFETCH(double, answer);
    QFETCH(double, estimate);
    QFETCH(qint64, hundredths);
    const long double advance = 1000'00;
    const UnitPeriodPayment repaid{advance * (1 + static_cast<long double>(answer) / 1200), UnitPeriodTime{1, 0, 30}};
    const std::optional<RoundedPercent> shown =
        shownUnitPeriodRate(advance, std::span(&repaid, 1), static_cast<long double>(estimate) / 1200, 1200, 2);
    QVERIFY(shown);
    QCOMPARE(*shown, (RoundedPercent{hundredths, 2}));
}

void TestApr::roundedHalfUp()
{
    QFETCH(double, percent);
    QFETCH(int, decimals);
    QFETCH(bool, shown);
    QFETCH(qint64, units);

    const std::optional<RoundedPercent> rounded = ::roundedHalfUp(percent, decimals);
    QCOMPARE(rounded.has_value(), shown);
    if (shown)
        QCOMPARE(*rounded, (RoundedPercent{units, decimals}));
}

QTEST_GUILESS_MAIN(TestApr)
#include "tst_apr.moc"
