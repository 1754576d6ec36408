// SPDX-License-Identifier: GPL-3.0-or-later
// Loans paid twice a month, every two weeks and every week, accelerated or not, and the bank's
// rounding of the interest: the dates, the schedules, their calendar years and their extras, the
// comparison with paying monthly, and what is refused. Expected figures were worked out in exact
// fractions (Python's fractions module), payment by payment, with the dates of the calendar.
#include "cents_printing.h"
#include "fixtures.h"
#include "loan_words.h"
#include "other_terms.h"
#include "payoff_goal.h"
#include "period_comparison.h"
#include "schedule_invariants.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PaymentPeriod)
Q_DECLARE_METATYPE(InterestRounding)
Q_DECLARE_METATYPE(Cents)
Q_DECLARE_METATYPE(Loan)
Q_DECLARE_METATYPE(ExtraPayments)
Q_DECLARE_METATYPE(LoanSchedule::Problem)

namespace {

using P = PaymentPeriod;

// 250,000.00 at 6% over 30 years, paid every `period`.
Loan thirtyYears(PaymentPeriod period, QDate firstPayment)
{
    return Loan::monthly(Cents(250000'00), {6, 0}, 360, firstPayment).withPeriod(period);
}

LoanSchedule scheduleOf(const Loan &loan, const ExtraPayments &extras = {})
{
    auto outcome = LoanSchedule::amortize(loan, extras);
    if (const auto *problem = outcome.problem())
        qFatal("no schedule: %s", qPrintable(messageOf(*problem)));
    return std::move(outcome).value();
}

} // namespace

class TestPaymentPeriods : public QObject
{
    Q_OBJECT

private slots:
    void everyPeriod_data();
    void everyPeriod();
    void acceleratedAgainstMonthly();
    void roundings_data();
    void roundings();
    void refusals_data();
    void refusals();
    void calendarYears_data();
    void calendarYears();
    void yearlyExtraWithTheFirstPaymentOfItsMonth();
    void payOffGoal();
    void latestFirstPayment_data();
    void latestFirstPayment();
    void termsInPayments();
    void words_data();
    void words();
};

// Every period on one loan, first paid on the 31st and on the 20th: twice a month from the 31st
// pays on the 16th and the month's last day, from the 20th on the 5th and the 20th.
void TestPaymentPeriods::everyPeriod_data()
{
    QTest::addColumn<PaymentPeriod>("period");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<QList<QDate>>("firstDates");
    QTest::addColumn<qsizetype>("payments");
    QTest::addColumn<Cents>("levelPayment");
    QTest::addColumn<Cents>("lastPayment");
    QTest::addColumn<QDate>("lastDate");
    QTest::addColumn<Cents>("interest");

    const QDate on31st(2027, 1, 31);
    QTest::newRow("monthly, 31st") << P::Monthly << on31st
                                   << QList<QDate>{on31st, QDate(2027, 2, 28), QDate(2027, 3, 31)} << qsizetype(360)
                                   << Cents(1498'88) << Cents(1495'22) << QDate(2056, 12, 31) << Cents(289593'14);
    QTest::newRow("twice a month, 31st") << P::TwiceMonthly << on31st
                                         << QList<QDate>{on31st, QDate(2027, 2, 16), QDate(2027, 2, 28)}
                                         << qsizetype(720) << Cents(749'10) << Cents(758'48) << QDate(2057, 1, 16)
                                         << Cents(289361'38);
    QTest::newRow("every two weeks, 31st")
        << P::Biweekly << on31st << QList<QDate>{on31st, QDate(2027, 2, 14), QDate(2027, 2, 28)} << qsizetype(780)
        << Cents(691'46) << Cents(685'94) << QDate(2056, 12, 10) << Cents(289333'28);
    QTest::newRow("every two weeks, accelerated, 31st")
        << P::BiweeklyAccelerated << on31st << QList<QDate>{on31st, QDate(2027, 2, 14), QDate(2027, 2, 28)}
        << qsizetype(638) << Cents(749'44) << Cents(171'01) << QDate(2051, 7, 2) << Cents(227564'29);
    QTest::newRow("every week, 31st") << P::Weekly << on31st
                                      << QList<QDate>{on31st, QDate(2027, 2, 7), QDate(2027, 2, 14)} << qsizetype(1560)
                                      << Cents(345'66) << Cents(335'37) << QDate(2056, 12, 17) << Cents(289219'31);
    QTest::newRow("every week, accelerated, 31st")
        << P::WeeklyAccelerated << on31st << QList<QDate>{on31st, QDate(2027, 2, 7), QDate(2027, 2, 14)}
        << qsizetype(1274) << Cents(374'72) << Cents(270'41) << QDate(2051, 6, 25) << Cents(227288'97);

    const QDate on20th(2027, 1, 20);
    QTest::newRow("monthly, 20th") << P::Monthly << on20th
                                   << QList<QDate>{on20th, QDate(2027, 2, 20), QDate(2027, 3, 20)} << qsizetype(360)
                                   << Cents(1498'88) << Cents(1495'22) << QDate(2056, 12, 20) << Cents(289593'14);
    QTest::newRow("twice a month, 20th") << P::TwiceMonthly << on20th
                                         << QList<QDate>{on20th, QDate(2027, 2, 5), QDate(2027, 2, 20)}
                                         << qsizetype(720) << Cents(749'10) << Cents(758'48) << QDate(2057, 1, 5)
                                         << Cents(289361'38);
    QTest::newRow("every two weeks, 20th")
        << P::Biweekly << on20th << QList<QDate>{on20th, QDate(2027, 2, 3), QDate(2027, 2, 17)} << qsizetype(780)
        << Cents(691'46) << Cents(685'94) << QDate(2056, 11, 29) << Cents(289333'28);
    QTest::newRow("every two weeks, accelerated, 20th")
        << P::BiweeklyAccelerated << on20th << QList<QDate>{on20th, QDate(2027, 2, 3), QDate(2027, 2, 17)}
        << qsizetype(638) << Cents(749'44) << Cents(171'01) << QDate(2051, 6, 21) << Cents(227564'29);
    QTest::newRow("every week, 20th") << P::Weekly << on20th
                                      << QList<QDate>{on20th, QDate(2027, 1, 27), QDate(2027, 2, 3)} << qsizetype(1560)
                                      << Cents(345'66) << Cents(335'37) << QDate(2056, 12, 6) << Cents(289219'31);
    QTest::newRow("every week, accelerated, 20th")
        << P::WeeklyAccelerated << on20th << QList<QDate>{on20th, QDate(2027, 1, 27), QDate(2027, 2, 3)}
        << qsizetype(1274) << Cents(374'72) << Cents(270'41) << QDate(2051, 6, 14) << Cents(227288'97);
}

void TestPaymentPeriods::everyPeriod()
{
    QFETCH(PaymentPeriod, period);
    QFETCH(QDate, firstPayment);
    QFETCH(QList<QDate>, firstDates);
    QFETCH(qsizetype, payments);
    QFETCH(Cents, levelPayment);
    QFETCH(Cents, lastPayment);
    QFETCH(QDate, lastDate);
    QFETCH(Cents, interest);

    const LoanSchedule schedule = scheduleOf(thirtyYears(period, firstPayment));
    QCOMPARE((QList<QDate>{schedule.dateOf(1), schedule.dateOf(2), schedule.dateOf(3)}), firstDates);
    QCOMPARE(qsizetype(schedule.months().size()), payments);
    QCOMPARE(schedule.levelPayment(), levelPayment);
    QCOMPARE(schedule.months().back().payment, lastPayment);
    QCOMPARE(schedule.lastPaymentDate(), lastDate);
    QCOMPARE(schedule.totals().interest, interest);
    const QString broken = brokenScheduleInvariant(schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestPaymentPeriods::acceleratedAgainstMonthly()
{
    // Half of 1,498.88 is 749.44, every 14 days at 6% ÷ 26 a period:
    //   1: 250,000.00 × 0.06 ÷ 26 = 576.923… -> 576.92 of interest, 172.52 of principal, 249,827.48 owed
    //   2: 249,827.48 × 0.06 ÷ 26 = 576.524… -> 576.52 of interest, 172.92 of principal, 249,654.56 owed
    // against 1,250.00 and then 1,248.76 of interest a month.
    const QDate january(2027, 1, 1);
    const LoanSchedule accelerated = scheduleOf(thirtyYears(P::BiweeklyAccelerated, january));
    const LoanSchedule monthly = scheduleOf(thirtyYears(P::Monthly, january));
    const auto figures = [](const LoanSchedule &schedule, qsizetype index) {
        const ScheduleFigures &month = schedule.months()[std::size_t(index)];
        return QList<Cents>{month.payment, month.interest, month.principal, month.balance};
    };
    QCOMPARE(figures(accelerated, 0), (QList<Cents>{Cents(749'44), Cents(576'92), Cents(172'52), Cents(249827'48)}));
    QCOMPARE(figures(accelerated, 1), (QList<Cents>{Cents(749'44), Cents(576'52), Cents(172'92), Cents(249654'56)}));
    QCOMPARE(figures(monthly, 0), (QList<Cents>{Cents(1498'88), Cents(1250'00), Cents(248'88), Cents(249751'12)}));
    QCOMPARE(figures(monthly, 1), (QList<Cents>{Cents(1498'88), Cents(1248'76), Cents(250'12), Cents(249501'00)}));

    // Paid off with payment 638 on June 2, 2051, against December 1, 2056.
    QCOMPARE(accelerated.lastPaymentDate(), QDate(2051, 6, 2));
    QCOMPARE(monthly.lastPaymentDate(), QDate(2056, 12, 1));
    const auto comparison = compareWithMonthly(accelerated);
    QVERIFY(comparison.hasValue());
    QCOMPARE(comparison->monthsSooner, 66);
    QCOMPARE(comparison->interestSaved, Cents(289593'14 - 227564'29));
    QCOMPARE(comparisonInWords(*comparison, usEnglish),
             u"Every two weeks, accelerated: paid off in June 2051 (5 years 6 months sooner), saving $62,028.85 of "
             u"interest."_s);
    // Paid every two weeks without acceleration, the loan ends a few days sooner at a little less interest.
    const auto plain = compareWithMonthly(scheduleOf(thirtyYears(P::Biweekly, january)));
    QCOMPARE(comparisonInWords(*plain, german),
             u"Every two weeks: paid off in November 2056 (1 month sooner), saving 259,86\u00a0€ of interest."_s);
}

// 200,001.00 at 6%: the first month's interest is exactly 1,000.005. The loan and its negative
// mirror each other whatever the rounding.
void TestPaymentPeriods::roundings_data()
{
    QTest::addColumn<InterestRounding>("rounding");
    QTest::addColumn<qint64>("sign");
    QTest::addColumn<Cents>("firstInterest");
    QTest::addColumn<Cents>("lastPayment");
    QTest::addColumn<Cents>("interest");
    // Over the 10 years of the other terms.
    QTest::addColumn<Cents>("tenYearInterest");

    for (const qint64 sign : {1, -1}) {
        const char *loan = sign > 0 ? "" : ", negative";
        const auto cents = [sign](qint64 count) { return Cents(sign * count); };
        QTest::addRow("halves to even%s", loan) << InterestRounding::HalvesToEven << sign << cents(1000'00)
                                                << cents(1195'86) << cents(231675'35) << cents(66449'55);
        QTest::addRow("halves up%s", loan) << InterestRounding::HalvesUp << sign << cents(1000'01) << cents(1195'88)
                                           << cents(231675'37) << cents(66449'56);
        QTest::addRow("down%s", loan) << InterestRounding::Down << sign << cents(1000'00) << cents(1191'31)
                                      << cents(231670'80) << cents(66448'83);
    }
}

void TestPaymentPeriods::roundings()
{
    QFETCH(InterestRounding, rounding);
    QFETCH(qint64, sign);
    QFETCH(Cents, firstInterest);
    QFETCH(Cents, lastPayment);
    QFETCH(Cents, interest);
    QFETCH(Cents, tenYearInterest);

    const Loan loan = Loan::monthly(Cents(sign * 200001'00), {6, 0}, 360).roundingInterest(rounding);
    const LoanSchedule schedule = scheduleOf(loan);
    // The level payment is the annuity's, whatever the interest's rounding.
    QCOMPARE(schedule.levelPayment(), Cents(sign * 1199'11));
    QCOMPARE(schedule.months().front().interest, firstInterest);
    QCOMPARE(schedule.months().back().payment, lastPayment);
    QCOMPARE(schedule.totals().interest, interest);
    QString broken = brokenScheduleInvariant(schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    // Built on the schedule, the other terms and the payoff goal round the same way.
    const LoanSchedule dated = *schedule.withFirstPayment(QDate(2027, 1, 1));
    const std::vector<TermFigures> terms = otherTerms(dated);
    QCOMPARE(terms.front().months, 120);
    QCOMPARE(terms.front().totalInterest, tenYearInterest);
    const Outcome<Cents, PayOffProblem> extra = extraToPayOffBy(dated, {}, qsizetype(300));
    QVERIFY(extra.hasValue());
    ExtraPayments extras;
    extras.monthly = *extra;
    const auto paidOff = dated.withExtras(extras);
    QVERIFY(paidOff->months().size() <= 300);
    broken = brokenScheduleInvariant(*paidOff);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestPaymentPeriods::refusals_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<LoanSchedule::Problem>("problem");
    QTest::addColumn<QString>("message");

    const QString neverRepaid = u"At this rate the accelerated payment does not cover the first period's interest, "
                                u"so it would never repay the loan: choose another period."_s;
    const QString pastLastDate = u"The last payment would fall due after December 31, 9999, the last date the program "
                                 u"writes: choose an earlier first payment or a shorter term."_s;
    // 1.00 at 100% over 30 years pays 0.08 a month: a quarter of it, 0.02, is the interest of a week
    // (1.92… cents), and half of it, 0.04, that of two weeks (3.84… cents).
    const Loan dollar = Loan::monthly(Cents(100), {100, 0}, 360, QDate(2027, 1, 1));
    QTest::newRow("a quarter of the payment, no more than a week's interest")
        << dollar.withPeriod(P::WeeklyAccelerated) << LoanSchedule::Problem::NeverRepaid << neverRepaid;
    QTest::newRow("half the payment, no more than two weeks' interest")
        << dollar.withPeriod(P::BiweeklyAccelerated) << LoanSchedule::Problem::NeverRepaid << neverRepaid;
    // 141,960 weeks from 7300 end in the year 10020.
    const Loan longest = Loan::monthly(Cents(250000'00), {5, 0}, 32760, QDate(7300, 1, 1));
    QTest::newRow("every week for 2730 years, from 7300")
        << longest.withPeriod(P::Weekly) << LoanSchedule::Problem::PastLastDate << pastLastDate;
    QTest::newRow("twice a month for 2730 years, from 7300")
        << longest.withPeriod(P::TwiceMonthly) << LoanSchedule::Problem::PastLastDate << pastLastDate;
    // Accelerated, 30 years take 24 and a half: from 9980, until 10004.
    QTest::newRow("accelerated, repaid after 9999") << thirtyYears(P::BiweeklyAccelerated, QDate(9980, 1, 1))
                                                    << LoanSchedule::Problem::PastLastDate << pastLastDate;
    QTest::newRow("undated, more payments than the longest term")
        << Loan::monthly(Cents(1000'00), {5, 0}, 150000).withPeriod(P::Weekly) << LoanSchedule::Problem::TooLong
        << u"This loan would take more payments than the longest term, 2730 years 7 months, holds."_s;
}

void TestPaymentPeriods::refusals()
{
    QFETCH(Loan, loan);
    QFETCH(LoanSchedule::Problem, problem);
    QFETCH(QString, message);

    const auto outcome = LoanSchedule::amortize(loan);
    QVERIFY(outcome.problem() != nullptr);
    QCOMPARE(*outcome.problem(), problem);
    QCOMPARE(messageOf(problem), message);
    // Moved there from a first payment that fits, the same.
    if (loan.isDated() && problem == LoanSchedule::Problem::PastLastDate) {
        const auto early = LoanSchedule::amortize(loan.firstPaidOn(QDate(2027, 1, 1)));
        QVERIFY(early.hasValue());
        const auto moved = early->withFirstPayment(loan.firstPayment);
        QVERIFY(moved.problem() != nullptr);
        QCOMPARE(*moved.problem(), problem);
    }
}

// The calendar years hold however many payments fall in them; the schedule worked out again from
// another's months (with extras, or on another date) is the one worked out from the start.
void TestPaymentPeriods::calendarYears_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<qsizetype>("firstYearPayments");
    QTest::addColumn<qsizetype>("years");

    // 26 two weeks are 364 days: a year from January 1 holds a 27th payment on December 31.
    QTest::newRow("every two weeks from January 1")
        << thirtyYears(P::Biweekly, QDate(2027, 1, 1)) << qsizetype(27) << qsizetype(30);
    QTest::newRow("every week from December 31")
        << thirtyYears(P::Weekly, QDate(2026, 12, 31)) << qsizetype(1) << qsizetype(31);
    // October 20, November 5 and 20, December 5 and 20.
    QTest::newRow("twice a month from October 20")
        << thirtyYears(P::TwiceMonthly, QDate(2026, 10, 20)) << qsizetype(5) << qsizetype(31);
    QTest::newRow("accelerated, every week from July 1")
        << thirtyYears(P::WeeklyAccelerated, QDate(2027, 7, 1)) << qsizetype(27) << qsizetype(25);
    QTest::newRow("undated, every two weeks") << thirtyYears(P::Biweekly, QDate()) << qsizetype(26) << qsizetype(30);
    // 141,960 weeks from 2027 end in 4747.
    QTest::newRow("2730 years, every week")
        << Loan::monthly(Cents(250000'00), {5, 0}, 32760, QDate(2027, 1, 1)).withPeriod(P::Weekly) << qsizetype(53)
        << qsizetype(2721);
}

void TestPaymentPeriods::calendarYears()
{
    QFETCH(Loan, loan);
    QFETCH(qsizetype, firstYearPayments);
    QFETCH(qsizetype, years);

    const LoanSchedule plain = scheduleOf(loan);
    QCOMPARE(plain.firstYearMonths(), firstYearPayments);
    QCOMPARE(qsizetype(plain.years().size()), years);
    QCOMPARE(plain.line(firstYearPayments).kind, LoanSchedule::LineKind::YearSubtotal);
    QCOMPARE(plain.yearIndexOf(firstYearPayments + 1), 1);
    QString broken = brokenScheduleInvariant(plain);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));

    // An extra with each payment from payment 40, one-time ones, and one each March.
    ExtraPayments extras{Cents(25'00), 40, {{3, Cents(1000'00)}, {90, Cents(500'00)}}};
    extras.yearly = Cents(2000'00);
    extras.yearlyMonth = 3;
    const LoanSchedule direct = scheduleOf(loan, extras);
    broken = brokenScheduleInvariant(direct);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const auto fromPlain = plain.withExtras(extras);
    QCOMPARE(fromPlain->months(), direct.months());
    QCOMPARE(fromPlain->years(), direct.years());
    QCOMPARE(fromPlain->totals(), direct.totals());
    // With no extra until payment 200, the plain schedule's first years are taken as they are.
    const auto late = plain.withExtras(ExtraPayments{Cents(25'00), 200, {}});
    QCOMPARE(late->years(), scheduleOf(loan, ExtraPayments{Cents(25'00), 200, {}}).years());

    for (const QDate other : {QDate(2027, 3, 16), QDate(2028, 2, 29), QDate()}) {
        for (const LoanSchedule *schedule : {&plain, &direct}) {
            const auto moved = schedule->withFirstPayment(other);
            const LoanSchedule fresh = scheduleOf(loan.firstPaidOn(other), schedule->extras());
            QCOMPARE(moved->months(), fresh.months());
            QCOMPARE(moved->years(), fresh.years());
            QCOMPARE(moved->totals(), fresh.totals());
            broken = brokenScheduleInvariant(*moved);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        }
    }
}

void TestPaymentPeriods::yearlyExtraWithTheFirstPaymentOfItsMonth()
{
    // Every two weeks from January 1, 2027: the first payment in March is the 6th, on March 12;
    // in 2028 the 32nd, on March 10.
    ExtraPayments march;
    march.yearly = Cents(1000'00);
    march.yearlyMonth = 3;
    const LoanSchedule schedule = scheduleOf(thirtyYears(P::Biweekly, QDate(2027, 1, 1)), march);
    QCOMPARE(schedule.dateOf(6), QDate(2027, 3, 12));
    QCOMPARE(schedule.dateOf(32), QDate(2028, 3, 10));
    QList<qsizetype> paidWith;
    for (qsizetype number = 1; number <= 60; ++number) {
        if (schedule.months()[std::size_t(number - 1)].extra != Cents())
            paidWith << number;
    }
    QCOMPARE(paidWith, (QList<qsizetype>{6, 32, 58}));
    QVERIFY(schedule.paysExtraEachYear(32) && !schedule.paysExtraEachYear(33));
}

void TestPaymentPeriods::payOffGoal()
{
    // The least extra each payment, every week, that pays the loan off by the end of 2040.
    const LoanSchedule weekly = scheduleOf(thirtyYears(P::Weekly, QDate(2027, 1, 1)));
    const QDate by(2040, 12, 15);
    // Payment 731 falls on December 28, 2040, the next on January 4.
    QCOMPARE(lastPaymentBy(weekly, by), 731);
    QCOMPARE(weekly.dateOf(731), QDate(2040, 12, 28));
    const auto extra = extraToPayOffBy(weekly, {}, by);
    QVERIFY(extra.hasValue());
    const auto paidOffWith = [&weekly](Cents each) {
        ExtraPayments extras;
        extras.monthly = each;
        return weekly.withExtras(extras)->lastPaymentDate();
    };
    QVERIFY(paidOffWith(*extra) <= QDate(2040, 12, 31));
    QVERIFY(paidOffWith(Cents(extra->count - 1)) > QDate(2040, 12, 31));
    QCOMPARE(payOffNote(weekly, *extra, by, usEnglish),
             u"The least extra each payment that pays off by December 2040; a cent less does not."_s);
}

void TestPaymentPeriods::latestFirstPayment_data()
{
    QTest::addColumn<PaymentPeriod>("period");
    QTest::addColumn<qsizetype>("payments");
    QTest::addColumn<QDate>("latest");

    // An even count ends on the later of a pair that starts on the 15th; an odd one on the first
    // payment's own day.
    QTest::newRow("twice a month, even") << P::TwiceMonthly << qsizetype(720) << QDate(9970, 1, 15);
    QTest::newRow("twice a month, odd") << P::TwiceMonthly << qsizetype(719) << QDate(9970, 1, 31);
    QTest::newRow("every two weeks") << P::Biweekly << qsizetype(780) << QDate(9970, 2, 20);
    QTest::newRow("every week") << P::Weekly << qsizetype(1560) << QDate(9970, 2, 13);
    QTest::newRow("monthly") << P::Monthly << qsizetype(360) << QDate(9970, 1, 31);
}

void TestPaymentPeriods::latestFirstPayment()
{
    QFETCH(PaymentPeriod, period);
    QFETCH(qsizetype, payments);
    QFETCH(QDate, latest);

    QCOMPARE(::latestFirstPayment(period, payments), latest);
    // Its last payment falls due by the year's end; a day later it would not.
    QVERIFY(paymentDate(period, latest, payments) <= QDate(9999, 12, 31));
    QVERIFY(paymentDate(period, latest.addDays(1), payments) > QDate(9999, 12, 31));
}

void TestPaymentPeriods::termsInPayments()
{
    // Every term in months a loan can have comes back from any period's payments.
    for (const PaymentPeriod period : allPaymentPeriods) {
        for (qint64 months = 1; months <= 32767; ++months) {
            if (monthsOf(paymentsOver(months, period), period) != months)
                QFAIL(qPrintable(u"%1 months do not come back from %2"_s.arg(months).arg(periodName(period))));
        }
    }
    // 3 months every two weeks are 6.5 payments: to the even 6.
    QCOMPARE(paymentsOver(3, P::Biweekly), 6);
    QCOMPARE(paymentsOver(32760, P::Weekly), 141960);
}

void TestPaymentPeriods::words_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole years every two weeks") << termInWords(780, P::Biweekly, usEnglish) << u"30 years"_s;
    QTest::newRow("months twice a month") << termInWords(14, P::TwiceMonthly, usEnglish) << u"7 months"_s;
    QTest::newRow("payments that are not whole months") << termInWords(15, P::Biweekly, usEnglish) << u"15 payments"_s;
    QTest::newRow("the longest, every week") << termInWords(141960, P::Weekly, german) << u"2.730 years"_s;
    QTest::newRow("a count of payments") << paymentsInWords(1, P::Weekly, usEnglish) << u"1 payment"_s;
    QTest::newRow("paid every two weeks")
        << paidEachPeriod(u"$749.44"_s, P::BiweeklyAccelerated) << u"$749.44 every two weeks"_s;
    QTest::newRow("paid twice a month") << paidEachPeriod(u"$749.10"_s, P::TwiceMonthly) << u"$749.10 twice a month"_s;
    QTest::newRow("rounding down") << roundingName(InterestRounding::Down) << u"down to the cent"_s;
}

void TestPaymentPeriods::words()
{
    QFETCH(QString, words);
    QFETCH(QString, expected);
    QCOMPARE(words, expected);
}

QTEST_GUILESS_MAIN(TestPaymentPeriods)
#include "tst_payment_periods.moc"
