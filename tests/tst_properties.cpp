// SPDX-License-Identifier: GPL-3.0-or-later
// Properties that must hold for every input, checked over a few thousand generated ones. The
// generator is seeded, so every run sees the same inputs and a failure names one that can be
// replayed.
#include "cents_printing.h"
#include "fixtures.h"
#include "loan_schedule.h"
#include "monthly_payment.h"
#include "number_reading.h"
#include "payment_request.h"
#include "period_rate.h"
#include "schedule_invariants.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

// Draws loans within the program's range.
class LoanDraw
{
public:
    explicit LoanDraw(quint32 seed)
        : m_random(seed)
    {
    }

    // A value spread evenly over the orders of magnitude between lo and hi.
    double spread(double lo, double hi)
    {
        return std::exp(std::log(lo) + m_random.generateDouble() * (std::log(hi) - std::log(lo)));
    }
    float rate(double lo, double hi) { return static_cast<float>(spread(lo, hi)); }
    int whole(int lo, int hi) { return lo + int(m_random.bounded(hi - lo + 1)); }
    qint16 months() { return qint16(12 * whole(1, 2730)); }
    double amount() { return std::round(spread(1, 1e7) * 100) / 100; }

    // The i-th loan of a schedule test: mostly ordinary terms, and now and then one of up to
    // 2730 years; every fifth amount negative.
    struct Loan
    {
        float rate;
        qint16 months;
        double amount;
        QByteArray text;
    };
    Loan loan(int i)
    {
        const float drawnRate = rate(1e-3, 100);
        const auto drawnMonths = qint16(12 * (i % 50 == 0 ? whole(1, 2730) : whole(1, 40)));
        const double drawnAmount = (i % 5 == 0 ? -1 : 1) * amount();
        return {drawnRate, drawnMonths, drawnAmount,
                QByteArray::number(drawnAmount, 'f', 2) + " over " + QByteArray::number(drawnMonths) + " months at "
                    + QByteArray::number(drawnRate, 'g', 9)};
    }

private:
    QRandomGenerator m_random;
};

// A text that the lenient reader reads back as exactly this float.
QString exactText(float value)
{
    return QString::number(double(value), 'g', 17);
}

// The single-precision loop in its plainest form: how many rates it lists, or nothing when the
// step stops moving the rate before it passes the last one.
std::optional<qsizetype> plainLoopCount(float firstRate, float lastRate, float rateStep)
{
    qsizetype count = 0;
    for (float rate = firstRate; rate <= lastRate; rate += rateStep) {
        ++count;
        if (rate + rateStep == rate)
            return std::nullopt;
    }
    return count;
}

// A line split into its rate and payment texts, or nothing if it is not worded as a line.
struct LineParts
{
    QString rate;
    QString payment;
};

std::optional<LineParts> partsOf(const QString &line)
{
    const QString start = QStringLiteral("Interest rate is ");
    const QString middle = QStringLiteral("%, monthly payment is ");
    const qsizetype at = line.indexOf(middle);
    if (!line.startsWith(start) || at < 0)
        return std::nullopt;
    return LineParts{line.sliced(start.size(), at - start.size()), line.sliced(at + middle.size())};
}

// Reads a payment written in the locale's currency format back to whole cents, with the
// program's own amount reading once the symbol and the negative form are taken off.
std::optional<qint64> centsOf(QString money, const QLocale &locale)
{
    money.remove(locale.currencySymbol());
    money = money.trimmed();
    bool negative = false;
    if (money.startsWith(u'(') && money.endsWith(u')')) {
        negative = true;
        money = money.sliced(1, money.size() - 2).trimmed();
    } else if (money.startsWith(locale.negativeSign())) {
        negative = true;
        money = money.sliced(locale.negativeSign().size()).trimmed();
    }
    const std::optional<double> amount = readAmount(money, locale);
    if (!amount)
        return std::nullopt;
    const auto cents = qint64(std::llround(*amount * 100));
    return negative ? -cents : cents;
}

} // namespace

class TestProperties : public QObject
{
    Q_OBJECT

private slots:
    void paymentGrowsWithRate();
    void tableMatchesPlainLoop();
    void linesReadBack_data();
    void linesReadBack();
    void scheduleAddsUp();
    void extrasRepayExactly();
    void adjustableRatesAddUp();
};

void TestProperties::paymentGrowsWithRate()
{
    LoanDraw draw(20240501);
    for (int i = 0; i < 5000; ++i) {
        const double amount = draw.amount();
        const qint16 months = draw.months();
        float lower = draw.rate(1e-4, 1e5);
        float higher = draw.rate(1e-4, 1e5);
        if (higher < lower)
            std::swap(lower, higher);
        // Half the pairs are close neighbours, where rounding is most likely to break the order.
        if (i % 2)
            higher = std::nextafter(lower, 2 * lower);

        const float presentValue = presentValueOf(amount);
        const auto atLower = monthlyPayment(lower, months, presentValue);
        const auto atHigher = monthlyPayment(higher, months, presentValue);
        QVERIFY(atLower && atHigher);
        const QByteArray loan = QByteArray::number(amount, 'g', 17) + " over " + QByteArray::number(months)
            + " months at " + QByteArray::number(lower, 'g', 9) + " and " + QByteArray::number(higher, 'g', 9);
        QVERIFY2(*atLower <= *atHigher, loan.constData());
        QVERIFY2(*atLower >= 0, loan.constData());
        // A negative amount mirrors it: the payments fall as the rate rises.
        QVERIFY2(*monthlyPayment(lower, months, -presentValue) == -*atLower, loan.constData());
    }
}

void TestProperties::tableMatchesPlainLoop()
{
    LoanDraw draw(7);
    int tables = 0;
    int stalls = 0;
    for (int i = 0; i < 4000; ++i) {
        const float firstRate = draw.rate(1e-3, 1e3);
        // Down to steps below the rate's own precision, where the loop stalls or drifts most.
        const float rateStep = draw.rate(1e-8, 10);
        // Up to a few thousand steps past the first rate, so that the drift has time to show.
        const float lastRate = static_cast<float>(firstRate + rateStep * draw.spread(1, 3000));
        const LoanInputs inputs{QString::number(draw.whole(1, 40)), QStringLiteral("1000"), exactText(firstRate),
                                exactText(lastRate), exactText(rateStep)};
        if (!(firstRate < lastRate))
            continue;

        const QByteArray loan = (inputs.firstRate + u" to " + inputs.lastRate + u" by " + inputs.rateStep).toUtf8();
        const auto outcome = tabulatePayments(inputs, usEnglish);
        const std::optional<qsizetype> count = plainLoopCount(firstRate, lastRate, rateStep);
        if (!count) {
            ++stalls;
            QVERIFY2((outcome.problem() != nullptr), loan.constData());
            QCOMPARE(*outcome.problem(), RequestProblem::StepTooSmall);
            continue;
        }
        ++tables;
        QVERIFY2(outcome.hasValue(), loan.constData());
        const auto &table = *outcome;
        QCOMPARE(table.lineCount(), *count);
        // Every rate, and so every payment, is the loop's own value to the bit.
        float rate = firstRate;
        for (qsizetype line = 0; line < table.lineCount(); ++line, rate += rateStep)
            QCOMPARE(table.rate(line), rate);
    }
    // The draw must reach both outcomes, or half the property goes untested.
    QVERIFY2(tables > 2000 && stalls > 100,
             qPrintable(QString::number(tables) + u" tables, " + QString::number(stalls) + u" stalls"));
}

void TestProperties::linesReadBack_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << usEnglish;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands);
}

void TestProperties::linesReadBack()
{
    QFETCH(QLocale, locale);
    LoanDraw draw(1234);
    for (int i = 0; i < 1000; ++i) {
        const float firstRate = draw.rate(1e-3, 1e4);
        const float rateStep = draw.rate(1e-3, 100);
        const float lastRate = firstRate + rateStep * float(draw.whole(0, 50));
        const double amount = (i % 4 == 0 ? -1 : 1) * draw.amount();
        const LoanInputs inputs{
            QString::number(draw.whole(1, 2730)), locale.toString(amount, 'f', 2), exactText(firstRate),
            exactText(std::max(lastRate, std::nextafter(firstRate, 2 * firstRate))), exactText(rateStep)};

        const auto outcome = tabulatePayments(inputs, locale);
        if (const auto *problem = outcome.problem())
            QFAIL(qPrintable(messageOf(*problem) + u" for " + inputs.firstRate + u' ' + inputs.lastRate + u' '
                             + inputs.rateStep));
        const auto &table = *outcome;
        for (qsizetype line : {qsizetype(0), table.lineCount() / 2, table.lineCount() - 1}) {
            const QString text = table.line(line);
            const std::optional<LineParts> parts = partsOf(text);
            QVERIFY2(parts, qPrintable(text));

            // The rate in whole hundredths at most, and the nearest such figure to the float's
            // exact value: no more than half a hundredth away.
            bool ok = false;
            const double shownRate = locale.toDouble(parts->rate, &ok);
            QVERIFY2(ok, qPrintable(text));
            const double hundredths = shownRate * 100;
            QVERIFY2(std::fabs(hundredths - std::round(hundredths)) < 1e-6 * std::max(1.0, hundredths),
                     qPrintable(text));
            QVERIFY2(std::fabs(std::round(hundredths) - double(table.rate(line)) * 100) <= 0.5, qPrintable(text));

            // The payment, to the whole cent, as the table holds it.
            const std::optional<qint64> cents = centsOf(parts->payment, locale);
            QVERIFY2(cents, qPrintable(text));
            QCOMPARE(*cents, wholeCents(table.payment(line)).count);
        }
    }
}

// Every schedule holds what schedule_invariants.h lists. None is refused: the exact level payment
// covers at least the first month's interest, so the balance never grows.
void TestProperties::scheduleAddsUp()
{
    LoanDraw draw(31);
    for (int i = 0; i < 2000; ++i) {
        const auto [rate, months, amount, loan] = draw.loan(i);
        const auto worked = LoanSchedule::amortize(loanOf(rate, months, amount));
        if (const auto *problem = worked.problem())
            QFAIL(qPrintable(messageOf(*problem) + u" for " + QString::fromLatin1(loan)));
        const QString broken = brokenScheduleInvariant(*worked);
        QVERIFY2(broken.isEmpty(), qPrintable(broken + u" for " + QString::fromLatin1(loan)));
    }
}

void TestProperties::extrasRepayExactly()
{
    LoanDraw draw(47);
    for (int i = 0; i < 1000; ++i) {
        const auto [rate, months, amount, loan] = draw.loan(i);
        const auto plainOutcome = LoanSchedule::amortize(loanOf(rate, months, amount));
        if ((plainOutcome.problem() != nullptr))
            continue;
        const auto &plain = *plainOutcome;

        // Extras from a cent to about the amount, a monthly one from some month and a few once.
        const auto someMoney = [&] { return Cents(qint64(draw.spread(1, std::fabs(amount) * 100 + 2))); };
        ExtraPayments extras{someMoney(), qint16(draw.whole(1, months)), {}};
        for (int k = draw.whole(0, 3); k > 0; --k)
            extras.oneTime.push_back({qint16(draw.whole(1, months)), someMoney()});
        // The same with more: a larger monthly extra, and one more payment once.
        ExtraPayments more = extras;
        more.monthly = Cents(extras.monthly.count + someMoney().count);
        more.oneTime.push_back({qint16(draw.whole(1, months)), someMoney()});

        // Each repays the loan exactly, and more extra never takes longer or costs more interest.
        LoanSchedule paidLess = plain;
        for (const ExtraPayments &paid : {extras, more}) {
            const auto outcome = plain.withExtras(paid);
            QVERIFY2(outcome.hasValue(), loan.constData());
            const auto &schedule = *outcome;
            const QString broken = brokenScheduleInvariant(schedule);
            QVERIFY2(broken.isEmpty(), qPrintable(broken + u" for " + QString::fromLatin1(loan)));
            const QString costsMore = brokenExtraInvariant(paidLess, schedule);
            QVERIFY2(costsMore.isEmpty(), qPrintable(costsMore + u" for " + QString::fromLatin1(loan)));
            paidLess = schedule;
        }
    }
}

// Every schedule of an adjustable rate holds what schedule_invariants.h lists too: each month at
// the rate of its change, each recast payment the exact level payment of what is owed then. Terms
// of every kind: changes from the first payment on or never, every month or every few years,
// indexes, margins and caps of up to three decimals, with a floor or without, along every path,
// now and then with extras.
void TestProperties::adjustableRatesAddUp()
{
    LoanDraw draw(59);
    const auto percent = [&draw](int most) { return DecimalRate{draw.whole(0, most * 1000), -3}; };
    for (int i = 0; i < 1000; ++i) {
        const auto [rate, months, amount, loan] = draw.loan(i);
        RateTerms terms{.fixedYears = draw.whole(1, months / 12 + 1),
                        .changeMonths = draw.whole(1, i % 3 == 0 ? 60 : 12),
                        .index = percent(15),
                        .margin = percent(5),
                        .firstCap = percent(5),
                        .periodicCap = percent(3),
                        .lifetimeCap = percent(8),
                        .floor = percent(4),
                        .path = IndexPath(draw.whole(0, 3)),
                        .typedIndex = {}};
        for (int entry = draw.whole(1, 4); entry > 0; --entry)
            terms.typedIndex.push_back(percent(20));
        ExtraPayments extras;
        if (i % 4 == 0)
            extras = {Cents(qint64(draw.spread(1, std::fabs(amount) * 10 + 2))), qint16(draw.whole(1, months)), {}};
        const auto worked = LoanSchedule::amortize(loanOf(rate, months, amount), extras, terms);
        // A rate of more decimals than a change can hold, from the drawn first rate, is refused.
        if (const auto *problem = worked.problem()) {
            QVERIFY2(*problem == LoanSchedule::Problem::RateTooPrecise, qPrintable(messageOf(*problem)));
            continue;
        }
        const QString broken = brokenScheduleInvariant(*worked);
        QVERIFY2(broken.isEmpty(), qPrintable(broken + u" for " + QString::fromLatin1(loan)));
    }
}

QTEST_APPLESS_MAIN(TestProperties)
#include "tst_properties.moc"
