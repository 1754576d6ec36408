// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "payoff_goal.h"

#include <QTest>

namespace {

// How many months the loan takes with `monthly` extra each month on top of `extras`.
qsizetype monthsWith(const LoanSchedule &schedule, ExtraPayments extras, Cents monthly)
{
    // The given monthly extra replaces any in extras, while the start month and one-time extras
    // are kept.
    extras.monthly = monthly;
    const auto withExtra = schedule.withExtras(extras);
    // -1 marks a refused schedule; it fails both checks in smallestExtra, being neither positive
    // nor past lastMonth.
    return withExtra ? qsizetype(withExtra->months().size()) : -1;
}

} // namespace

Q_DECLARE_METATYPE(ExtraPayments)

class TestPayOffGoal : public QObject
{
    Q_OBJECT

private slots:
    void smallestExtra_data();
    void smallestExtra();
    void refused_data();
    void refused();
    void noExtraNeeded();
};

// Rows give the rate in percent, the term in months, the amount, the extras already planned and
// the month by which the loan must be paid off.
void TestPayOffGoal::smallestExtra_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("amount");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<int>("lastMonth");

    QTest::newRow("30 years paid off in 15") << 6.0f << 360 << 250000.0 << ExtraPayments{} << 180;
    // ExtraPayments takes the monthly extra, the month it starts from and one-time extras as month
    // and cents pairs.
    QTest::newRow("from month 25 on") << 6.0f << 360 << 250000.0 << ExtraPayments{Cents(), 25, {}} << 180;
    QTest::newRow("beside a one-time extra")
        << 6.0f << 360 << 250000.0 << ExtraPayments{Cents(), 1, {{12, Cents(2'000'000)}}} << 180;
    // A goal of month 1 calls for an extra that clears the whole balance with the first payment.
    QTest::newRow("in the first month: the whole amount at once") << 6.0f << 360 << 250000.0 << ExtraPayments{} << 1;
    QTest::newRow("a month before the plain payoff") << 5.5f << 60 << 10000.0 << ExtraPayments{} << 59;
    QTest::newRow("a negative amount") << 5.0f << 24 << -1000.0 << ExtraPayments{} << 12;
    // 32760 months is 2730 years; the goal is month 12000, that is 1000 years.
    QTest::newRow("the longest loan, in a thousand years") << 5.0f << 32760 << 250000.0 << ExtraPayments{} << 12000;
}

void TestPayOffGoal::smallestExtra()
{
    QFETCH(float, rate);
    QFETCH(int, term);
    QFETCH(double, amount);
    QFETCH(ExtraPayments, extras);
    QFETCH(int, lastMonth);

    const LoanSchedule schedule = scheduleOf(rate, term, amount);
    const auto extra = extraToPayOffBy(schedule, extras, lastMonth);
    QVERIFY(extra);
    QVERIFY(*extra > Cents());
    // Enough, and not a cent more than enough.
    const qsizetype months = monthsWith(schedule, extras, *extra);
    QVERIFY2(months > 0 && months <= lastMonth, qPrintable(QString::number(months)));
    // One cent less must miss the goal, so the extra found is the smallest that works.
    QVERIFY(monthsWith(schedule, extras, Cents(extra->count - 1)) > lastMonth);
}

void TestPayOffGoal::refused_data()
{
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<int>("lastMonth");
    QTest::addColumn<PayOffProblem>("problem");

    // Month 0 comes before any payment, and a monthly extra starting in month 200 cannot meet a
    // goal of month 180.
    QTest::newRow("before the first payment") << ExtraPayments{} << 0 << PayOffProblem::BeforeFirstPayment;
    QTest::newRow("the extra starts later")
        << ExtraPayments{Cents(), 200, {}} << 180 << PayOffProblem::ExtraStartsLater;
}

void TestPayOffGoal::refused()
{
    QFETCH(ExtraPayments, extras);
    QFETCH(int, lastMonth);
    QFETCH(PayOffProblem, problem);
    const auto extra = extraToPayOffBy(scheduleOf(6.0f, 360, 250000.0), extras, lastMonth);
    QVERIFY(extra.problem());
    QCOMPARE(*extra.problem(), problem);
    QVERIFY(!messageOf(problem).isEmpty());
}

void TestPayOffGoal::noExtraNeeded()
{
    const LoanSchedule schedule = scheduleOf(6.0f, 360, 250000.0);
    // A goal at or past the 360-month term needs no extra.
    QCOMPARE(*extraToPayOffBy(schedule, {}, 360), Cents());
    QCOMPARE(*extraToPayOffBy(schedule, {}, 400), Cents());
    // A one-time extra that repays the loan in time already needs nothing more each month.
    QCOMPARE(*extraToPayOffBy(schedule, {Cents(), 1, {{100, Cents(50'000'000)}}}, 180), Cents());
}

QTEST_APPLESS_MAIN(TestPayOffGoal)
#include "tst_payoff_goal.moc"
