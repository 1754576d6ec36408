// SPDX-License-Identifier: GPL-3.0-or-later
#include "cents_printing.h"
#include "fixtures.h"
#include "one_time_use.h"

#include <QTest>

namespace {

using Uses = QList<OneTimeUse>;

OneTimeUse whole(qint64 cents)
{
    return {OneTimeUse::Kind::Whole, Cents(cents), 0};
}

OneTimeUse partly(qint64 cents)
{
    return {OneTimeUse::Kind::Partly, Cents(cents), 0};
}

OneTimeUse notUsed(qsizetype paidOffMonth)
{
    return {OneTimeUse::Kind::NotUsed, Cents(), paidOffMonth};
}

ExtraPayments oneTime(std::vector<OneTimeExtra> rows, qint64 monthlyCents = 0, qint16 fromMonth = 1)
{
    return {Cents(monthlyCents), fromMonth, std::move(rows)};
}

} // namespace

Q_DECLARE_METATYPE(ExtraPayments)

namespace QTest {
template<>
char *toString(const OneTimeUse &use)
{
    const char *kind = use.kind == OneTimeUse::Kind::Whole ? "whole"
        : use.kind == OneTimeUse::Kind::Partly             ? "partly"
                                                           : "not used";
    const QByteArray text = QByteArray(kind) + " used " + QByteArray::number(use.used.count) + " paid off in "
        + QByteArray::number(use.paidOffMonth);
    return qstrdup(text.constData());
}
} // namespace QTest

class TestOneTimeUse : public QObject
{
    Q_OBJECT

private slots:
    void use_data();
    void use();
    void sharesAddUpToTheLastMonthsExtra();
};

// 1,000 at 12% over 6 months: a level payment of $172.55, and $837.45 owed after the first. The
// second month owes $845.82 with its $8.37 of interest: $673.27 beyond the level payment.
void TestOneTimeUse::use_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("amount");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<Uses>("uses");

    QTest::newRow("before the last month, whole")
        << 12.0f << 6 << 1000.0 << oneTime({{1, Cents(10000)}}) << Uses{whole(10000)};
    QTest::newRow("exactly what the last month owes")
        << 12.0f << 6 << 1000.0 << oneTime({{2, Cents(67327)}}) << Uses{whole(67327)};
    QTest::newRow("more than the last month owes")
        << 12.0f << 6 << 1000.0 << oneTime({{2, Cents(100000)}}) << Uses{partly(67327)};
    QTest::newRow("after the payoff") << 12.0f << 6 << 1000.0 << oneTime({{3, Cents(5000)}, {2, Cents(100000)}})
                                      << Uses{notUsed(2), partly(67327)};
    QTest::newRow("rows of the last month in their order")
        << 12.0f << 6 << 1000.0 << oneTime({{2, Cents(50000)}, {2, Cents(50000)}, {2, Cents(100)}})
        << Uses{whole(50000), partly(17327), notUsed(2)};
    // $100 each month: $737.45 owed after the first, $7.37 interest, $572.27 beyond the level.
    QTest::newRow("after the extra each month's share")
        << 12.0f << 6 << 1000.0 << oneTime({{2, Cents(100000)}}, 10000) << Uses{partly(47227)};
    QTest::newRow("the extra each month not yet paid")
        << 12.0f << 6 << 1000.0 << oneTime({{2, Cents(100000)}}, 10000, 3) << Uses{partly(67327)};
    // $1,010 owed in the first month, $837.45 beyond the level payment, all of it the monthly's.
    QTest::newRow("the extra each month takes it all")
        << 12.0f << 6 << 1000.0 << oneTime({{1, Cents(500)}}, 100000) << Uses{notUsed(1)};
    QTest::newRow("nothing beyond the level payment")
        << 12.0f << 6 << 1000.0 << oneTime({{6, Cents(500)}}) << Uses{notUsed(6)};
    QTest::newRow("nothing is always whole")
        << 12.0f << 6 << 1000.0 << oneTime({{2, Cents(100000)}, {4, Cents()}}) << Uses{partly(67327), whole(0)};
    // $1 in the first month leaves $836.45 owed, and $8.36 of interest: $672.26 beyond the level.
    QTest::newRow("a negative loan, in positive amounts")
        << 12.0f << 6 << -1000.0 << oneTime({{1, Cents(100)}, {2, Cents(100000)}}) << Uses{whole(100), partly(67226)};
    // 1,000 at 12% over a year, first paid in January: a level payment of $88.85, $921.15 owed
    // after the first, and $930.36 in February with its $9.21 of interest: $841.51 beyond the
    // level payment, of which the $500 each February takes its share first.
    QTest::newRow("after the extra each year's share")
        << 12.0f << 12 << 1000.0 << ExtraPayments{Cents(), 1, {{2, Cents(50000)}}, Cents(50000), 2}
        << Uses{partly(34151)};
    QTest::newRow("the extra each year takes it all")
        << 12.0f << 12 << 1000.0 << ExtraPayments{Cents(), 1, {{2, Cents(50000)}}, Cents(90000), 2} << Uses{notUsed(2)};
    // 250,000 at 6% over 30 years: $1,250 interest and a $1,498.88 level payment.
    QTest::newRow("a house paid off in the first month")
        << 6.0f << 360 << 250000.0 << oneTime({{1, Cents(30000000)}, {360, Cents(100)}})
        << Uses{partly(24975112), notUsed(1)};
}

void TestOneTimeUse::use()
{
    QFETCH(float, rate);
    QFETCH(int, months);
    QFETCH(double, amount);
    QFETCH(ExtraPayments, extras);
    QFETCH(Uses, uses);
    const LoanSchedule schedule = scheduleOf(rate, months, amount, extras);
    const std::vector<OneTimeUse> found = oneTimeUse(schedule);
    QCOMPARE(Uses(found.begin(), found.end()), uses);
}

// Whatever the extras, the shares of the last month and the extras before it add up to the extras
// the schedule paid.
void TestOneTimeUse::sharesAddUpToTheLastMonthsExtra()
{
    for (const qint64 monthly : {0, 5000, 30000}) {
        for (const qint16 month : {1, 2, 3, 4}) {
            const ExtraPayments extras =
                oneTime({{month, Cents(20000)}, {3, Cents(15000)}, {3, Cents(40000)}}, monthly);
            const LoanSchedule schedule = scheduleOf(12.0f, 6, 1000.0, extras);
            qint64 used = monthly * qint64(schedule.months().size());
            for (const OneTimeUse &use : oneTimeUse(schedule))
                used += use.used.count;
            // The extra each month's share of the last month may be less than all of it.
            const qint64 lastMonthly = std::min(monthly, schedule.months().back().extra.count);
            used -= monthly - lastMonthly;
            QCOMPARE(used, schedule.totals().extra.count);
        }
    }
}

QTEST_GUILESS_MAIN(TestOneTimeUse)
#include "tst_one_time_use.moc"
