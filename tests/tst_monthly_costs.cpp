// SPDX-License-Identifier: GPL-3.0-or-later
#include "cents_printing.h"
#include "costs_reading.h"
#include "costs_words.h"
#include "fixtures.h"
#include "monthly_costs.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Tests the home costs that ride on a loan schedule, following the path from typed text to worded
// result. readHomeCosts turns texts into HomeCosts, and MonthlyCosts::of joins those costs with
// two schedules: the one actually paid and the original one without extras. month, year and line
// then yield CostFigures, the insurance's end comes from a rule, and monthlyCostSummary and
// costsPlanText word the result. The expected numbers are worked out by hand in the comments. The
// metatype declarations let these types travel through QTest data columns.
Q_DECLARE_METATYPE(Cents)
Q_DECLARE_METATYPE(CostField)
Q_DECLARE_METATYPE(CostProblem)
Q_DECLARE_METATYPE(CostFigure)
Q_DECLARE_METATYPE(HomeCostTexts)
Q_DECLARE_METATYPE(InsuranceEndRule)
Q_DECLARE_METATYPE(std::optional<Cents>)

namespace {

// 300,000.00 at 6% over 30 years, first paid on January 1, 2026: 1,798.65 a month.
LoanSchedule homeLoan(const ExtraPayments &extras = {}, QDate firstPayment = QDate(2026, 1, 1))
{
    // Both arguments have defaults, so homeLoan() is the original schedule. Passing extras gives
    // the schedule paid, and the tests hand the two to MonthlyCosts::of as schedule and original.
    return scheduleOf(6.0f, 360, 300000.0, extras, firstPayment);
}

// Every cost, the property tax a percent of the value, the home insurance a yearly figure that
// does not divide by 12.
HomeCostTexts everyCost(const QString &homeValue = u"330,000.00"_s)
{
    // The fields are in order: home value, property tax, home insurance, HOA dues, mortgage
    // insurance. cancelAt80 is false, so only the automatic and midpoint rules can end the
    // insurance.
    return {homeValue, u"1.2%"_s, u"1,000.00"_s, u"45.00"_s, u"0.55%"_s, false};
}

HomeCosts costsOf(const HomeCostTexts &texts)
{
    // Every caller needs costs to go on, so a failed reading stops the whole run with the words of
    // the first refusal. qFatal does not return.
    const CostsReading reading = readHomeCosts(texts, usEnglish);
    if (!reading.costs)
        qFatal("the costs do not read: %s", qPrintable(messageOf(reading.refusals.front(), usEnglish)));
    return *reading.costs;
}

MonthlyCosts monthlyCostsOf(const HomeCostTexts &texts, const LoanSchedule &schedule, const LoanSchedule &original)
{
    // of yields either the costs or a problem. Stopping on a problem means no test ever works with
    // costs that were refused.
    auto costs = MonthlyCosts::of(costsOf(texts), schedule, original);
    if (const CostsProblem *problem = costs.problem())
        qFatal("no costs: %s", qPrintable(messageOf(*problem)));
    return std::move(costs).value();
}

CostFigures sum(const CostFigures &a, const CostFigures &b)
{
    // Adds the four figures field by field, apart from the program's own year and total lines.
    // Comparing these sums with those lines therefore checks them.
    return {Cents(a.taxesAndInsurance.count + b.taxesAndInsurance.count),
            Cents(a.mortgageInsurance.count + b.mortgageInsurance.count), Cents(a.hoaDues.count + b.hoaDues.count),
            Cents(a.monthlyCost.count + b.monthlyCost.count)};
}

// Whether the balance after payment `number` of `schedule` (the amount before the first) is at most
// `percent` % of the value, worked out apart from the program's limit.
bool atOrBelow(const LoanSchedule &schedule, qsizetype number, Cents value, int percent)
{
    const Cents balance = number == 0 ? schedule.amount() : schedule.months()[std::size_t(number - 1)].balance;
    // Cross-multiplies in whole cents, so no rounding enters the comparison. For a value of
    // 330,000.00 at 78, the balance must be at most 257,400.00.
    return balance.count * 100 <= value.count * percent;
}

} // namespace

class TestMonthlyCosts : public QObject
{
    Q_OBJECT

private slots:
    void monthlyCharge_data();
    void monthlyCharge();
    void firstYearByHand();
    void insuranceEnds_data();
    void insuranceEnds();
    void insuranceEndsAtTheBalanceReached();
    void yearsAndTotalsAddTheMonths();
    void reading_data();
    void reading();
    void refusals_data();
    void refusals();
    void summary_data();
    void summary();
    void plan_data();
    void plan();
    void problems();
};

// A figure is either yearly money (cents with no rate) or a rate of the base, significand ×
// 10^exponent percent. So 55, -2 is 0.55% and 1, 2 is 100%. The base goes unused for money.
void TestMonthlyCosts::monthlyCharge_data()
{
    QTest::addColumn<CostFigure>("yearly");
    QTest::addColumn<Cents>("base");
    QTest::addColumn<Cents>("monthly");

    const auto money = [](qint64 cents) { return CostFigure{Cents(cents), std::nullopt}; };
    const auto percent = [](qint32 significand, int exponent) {
        return CostFigure{Cents(), DecimalRate{significand, exponent}};
    };
    QTest::newRow("12,000.00 a year") << money(12000'00) << Cents() << Cents(1000'00);
    // 1,000.00 ÷ 12 is 83.333…, which gives 83.33. 1,000.02 ÷ 12 is 83.335, a tie, so it goes to
    // the even 83.34, and 1,000.14 ÷ 12 is 83.345, which also goes to the even 83.34.
    QTest::newRow("1,000.00 a year does not divide by 12") << money(1000'00) << Cents() << Cents(83'33);
    QTest::newRow("1,000.02: half a cent, up to the even cent") << money(1000'02) << Cents() << Cents(83'34);
    QTest::newRow("1,000.14: half a cent, down to the even cent") << money(1000'14) << Cents() << Cents(83'34);
    // 0.55% of 300,000.00 is 1,650.00 a year, which is 137.50 a month.
    QTest::newRow("0.55% of 300,000.00") << percent(55, -2) << Cents(300000'00) << Cents(137'50);
    // 1,200.06048 a year: rounded to 1,200.06 first, its twelfth would be 100.005, to the even 100.00.
    QTest::newRow("1.2% of 100,005.04, rounded once") << percent(12, -1) << Cents(100005'04) << Cents(100'01);
    QTest::newRow("100% of 0.06: half a cent, to the even 0") << percent(100, 0) << Cents(6) << Cents(0);
    // 100% of the largest qint64 of cents ÷ 12 leaves a remainder of 7, more than half, so it
    // rounds up to …651. The yearly figure must be worked out without overflowing.
    QTest::newRow("100% of the most cents")
        << percent(1, 2) << Cents(std::numeric_limits<qint64>::max()) << Cents(768614336404564651);
}

void TestMonthlyCosts::monthlyCharge()
{
    QFETCH(CostFigure, yearly);
    QFETCH(Cents, base);
    QFETCH(Cents, monthly);
    QCOMPARE(monthlyChargeOf(yearly, base), monthly);
}

void TestMonthlyCosts::firstYearByHand()
{
    // 1.2% of 312,345.67 is 3,748.14804 a year, 312.35 a month; 1,000.00 a year is 83.33 a month;
    // 0.55% of 300,000.00 is 137.50 a month. The balance stays far above 78% of the value all year.
    const LoanSchedule schedule = homeLoan();
    // The same schedule serves as both paid and original, so no extras move the insurance's end.
    const MonthlyCosts costs = monthlyCostsOf(everyCost(u"312,345.67"_s), schedule, schedule);
    QCOMPARE(costs.propertyTax(), Cents(312'35));
    QCOMPARE(costs.homeInsurance(), Cents(83'33));
    QCOMPARE(costs.hoaDues(), Cents(45'00));
    QCOMPARE(costs.mortgageInsurance(), Cents(137'50));

    // month counts payments from 1, while year below is indexed from 0. Taxes and insurance are
    // 312.35 + 83.33 = 395.68, and the monthly cost is 1,798.65 + 395.68 + 137.50 + 45.00 =
    // 2,376.83.
    const CostFigures month = costs.month(1, schedule.months().front());
    QCOMPARE(month, (CostFigures{Cents(395'68), Cents(137'50), Cents(45'00), Cents(2376'83)}));
    // 12 × 395.68, 12 × 137.50, 12 × 45.00, and 12 × 1,798.65 + all of them.
    QCOMPARE(costs.year(0, schedule.years().front()),
             (CostFigures{Cents(4748'16), Cents(1650'00), Cents(540'00), Cents(28521'96)}));
    // The schedule's own figures are as they are without costs.
    QCOMPARE(schedule.months().front().payment, Cents(1798'65));
}

// Each row gives the rule, the first payment without the insurance and its date. Payment n is due
// n - 1 months after January 1, 2026, so 108 falls on December 1, 2034 and 95 on November 1, 2033.
void TestMonthlyCosts::insuranceEnds_data()
{
    QTest::addColumn<QString>("homeValue");
    QTest::addColumn<bool>("cancelAt80");
    QTest::addColumn<Cents>("monthlyExtra");
    QTest::addColumn<InsuranceEndRule>("rule");
    QTest::addColumn<int>("firstPaymentWithout");
    QTest::addColumn<QDate>("date");

    using R = InsuranceEndRule;
    // 330,000.00: the original schedule reaches 80% (264,000.00) with payment 95 and 78% with payment 108.
    QTest::newRow("automatic at 78%") << u"330000"_s << false << Cents() << R::Automatic << 108 << QDate(2034, 12, 1);
    QTest::newRow("asked for at 80%, as scheduled")
        << u"330000"_s << true << Cents() << R::OnRequest << 95 << QDate(2033, 11, 1);
    QTest::newRow("asked for at 80%, brought forward by an extra each month")
        << u"330000"_s << true << Cents(500'00) << R::OnRequest << 41 << QDate(2029, 5, 1);
    // An extra does not bring the automatic end forward: it goes by the original schedule.
    QTest::newRow("automatic, whatever the extras")
        << u"330000"_s << false << Cents(500'00) << R::Automatic << 108 << QDate(2034, 12, 1);
    // Below the amount, 78% of the value is reached only after the midpoint, payment 181 of 360.
    QTest::newRow("a value below the amount: the midpoint")
        << u"250000"_s << true << Cents() << R::Midpoint << 181 << QDate(2041, 1, 1);
    // With no value, neither balance rule can be checked. The midpoint therefore decides, despite
    // the extras and cancelAt80.
    QTest::newRow("no home value: only the midpoint")
        << QString() << true << Cents(500'00) << R::Midpoint << 181 << QDate(2041, 1, 1);
    // 5,000.00 more each month repays the loan with payment 50, before any rule.
    QTest::newRow("repaid first") << u"250000"_s << false << Cents(5000'00) << R::LoanRepaid << 51 << QDate(2030, 2, 1);
    // 78% of 500,000.00 is 390,000.00, which is above the 300,000.00 borrowed. The rule is met
    // before any payment, so payment 1 is already without the insurance.
    QTest::newRow("the value so high that no payment carries it")
        << u"500000"_s << false << Cents() << R::Automatic << 1 << QDate(2026, 1, 1);
}

void TestMonthlyCosts::insuranceEnds()
{
    QFETCH(QString, homeValue);
    QFETCH(bool, cancelAt80);
    QFETCH(Cents, monthlyExtra);
    QFETCH(InsuranceEndRule, rule);
    QFETCH(int, firstPaymentWithout);
    QFETCH(QDate, date);

    const LoanSchedule original = homeLoan();
    // Only the schedule paid carries monthlyExtra. With a zero extra, the two schedules are alike.
    const LoanSchedule schedule = homeLoan(ExtraPayments{monthlyExtra, 1, {}});
    HomeCostTexts texts = everyCost(homeValue);
    // The tax is set as yearly money, so the row without a home value still reads. A percent tax
    // there would be refused with NeedsHomeValue.
    texts.propertyTax = u"3000"_s;
    texts.cancelAt80 = cancelAt80;
    const MonthlyCosts costs = monthlyCostsOf(texts, schedule, original);
    QVERIFY(costs.insuranceEnd());
    const InsuranceEnd &end = *costs.insuranceEnd();
    QCOMPARE(end.rule, rule);
    QCOMPARE(end.firstPaymentWithout, firstPaymentWithout);
    QCOMPARE(end.date, date);

    // The rule's own condition, worked out apart: its payment reaches the level, the one before does not.
    const qsizetype number = end.firstPaymentWithout;
    const std::optional<Cents> value = costs.given().homeValue;
    switch (rule) {
    case InsuranceEndRule::Automatic:
        // Automatic goes by the original schedule at 78%. The payment named reaches the level, and
        // the one before does not unless it is payment 1.
        QVERIFY(atOrBelow(original, number, *value, 78));
        QVERIFY(number == 1 || !atOrBelow(original, number - 1, *value, 78));
        break;
    case InsuranceEndRule::OnRequest:
        // OnRequest goes by the schedule paid at 80%. The payment before must still be above 80%
        // on both schedules.
        QVERIFY(atOrBelow(schedule, number, *value, 80));
        QVERIFY(!atOrBelow(schedule, number - 1, *value, 80) && !atOrBelow(original, number - 1, *value, 80));
        break;
    case InsuranceEndRule::Midpoint:
        // The midpoint comes from the term alone: a term of 360 gives payment 181.
        QCOMPARE(number, midpointPayment(schedule.termMonths()));
        break;
    case InsuranceEndRule::LoanRepaid:
        // LoanRepaid names one past the last payment made, and its date is that last payment's
        // date. Repaid with payment 50, the rule gives 51, dated February 2030.
        QCOMPARE(number, qsizetype(schedule.months().size()) + 1);
        QCOMPARE(end.date, schedule.lastPaymentDate());
        break;
    }
    // Every payment before the end carries the insurance, and none from it on.
    for (qsizetype payment = 1; payment <= qsizetype(schedule.months().size()); ++payment) {
        const Cents insurance = costs.month(payment, schedule.months()[std::size_t(payment - 1)]).mortgageInsurance;
        QCOMPARE(insurance, payment < number ? Cents(137'50) : Cents());
    }
}

void TestMonthlyCosts::insuranceEndsAtTheBalanceReached()
{
    // A value whose 78% is exactly the balance after payment 100: that payment is the first without
    // the insurance. A cent less of value, and the balance is a hair above it: payment 101.
    const LoanSchedule schedule = homeLoan();
    const qint64 balance = schedule.months()[99].balance.count;
    // (balance × 100 + 77) ÷ 78 rounds up, giving the least value whose 78% is not below that
    // balance. So balanceLimit gives back the balance exactly.
    const Cents value((balance * 100 + 77) / 78);
    QCOMPARE(balanceLimit(value, 78), Cents(balance));
    // Both schedules are the same here and cancelAt80 is false. At payment 100, well before the
    // midpoint 181, the automatic rule decides.
    QCOMPARE(insuranceEnd(schedule, schedule, value, false).firstPaymentWithout, 100);
    QCOMPARE(insuranceEnd(schedule, schedule, Cents(value.count - 1), false).firstPaymentWithout, 101);
    // The midpoint of an odd term: payment n ÷ 2 + 1, on the first of the month after its middle.
    QCOMPARE(midpointPayment(181), 91);
    // A one-month term has only payment 1, which is also its midpoint.
    QCOMPARE(midpointPayment(1), 1);
}

void TestMonthlyCosts::yearsAndTotalsAddTheMonths()
{
    // First paid in March, so the first year has 10 payments; the insurance stops with payment 41,
    // within a year; the extras end the loan within a year too.
    const LoanSchedule original = homeLoan({}, QDate(2026, 3, 1));
    const LoanSchedule schedule = homeLoan(ExtraPayments{Cents(500'00), 1, {}}, QDate(2026, 3, 1));
    HomeCostTexts texts = everyCost();
    texts.cancelAt80 = true;
    const MonthlyCosts costs = monthlyCostsOf(texts, schedule, original);
    // The insurance ends partway through a year, so the year lines mix charged and uncharged
    // months.
    QCOMPARE(costs.insuranceEnd()->firstPaymentWithout, 41);

    CostFigures year;
    CostFigures all;
    // Walks every line in order. Each month adds to both running sums. A YearSubtotal must equal
    // the months since the last one and then resets that sum, and the Total must equal all the
    // months.
    for (qsizetype index = 0; index < schedule.lineCount(); ++index) {
        const LoanSchedule::Line line = schedule.line(index);
        const CostFigures lineCosts = costs.line(line);
        switch (line.kind) {
        case LoanSchedule::LineKind::Month:
            // A month's cost is the amount the line says was paid, plus each charge.
            QCOMPARE(lineCosts.monthlyCost.count,
                     line.figures.paid().count + lineCosts.taxesAndInsurance.count + lineCosts.mortgageInsurance.count
                         + lineCosts.hoaDues.count);
            year = sum(year, lineCosts);
            all = sum(all, lineCosts);
            break;
        case LoanSchedule::LineKind::YearSubtotal:
            QCOMPARE(lineCosts, year);
            year = CostFigures();
            break;
        case LoanSchedule::LineKind::Total:
            QCOMPARE(lineCosts, all);
            break;
        }
    }
    // Payments 1 to 40 carry the insurance at 137.50 each, and payment 41 on carry none.
    QCOMPARE(all.mortgageInsurance, Cents(137'50 * 40));
}

// Texts are read as the locale writes numbers. Spaces and a currency sign are dropped, a percent
// sign makes a rate, a figure without one is money, and an empty or blank field is nothing.
void TestMonthlyCosts::reading_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<HomeCostTexts>("texts");
    QTest::addColumn<std::optional<Cents>>("homeValue");
    QTest::addColumn<CostFigure>("propertyTax");
    QTest::addColumn<Cents>("hoaDues");
    QTest::addColumn<CostFigure>("mortgageInsurance");

    const auto money = [](qint64 cents) { return CostFigure{Cents(cents), std::nullopt}; };
    const auto percent = [](qint32 significand, int exponent) {
        return CostFigure{Cents(), DecimalRate{significand, exponent}};
    };
    QTest::newRow("percents, money as written")
        << usEnglish << HomeCostTexts{u" $330,000.00 "_s, u"1.2%"_s, QString(), u"$4,500.00"_s, u"0.55 %"_s, false}
        << std::optional(Cents(330000'00)) << percent(12, -1) << Cents(4500'00) << percent(55, -2);
    QTest::newRow("money without a percent sign; nothing typed")
        << usEnglish << HomeCostTexts{QString(), u"3,000"_s, QString(), u"  "_s, u"1500.5"_s, false}
        << std::optional<Cents>() << money(3000'00) << Cents() << money(1500'50);
    // German reads 330.000,00 € as 330,000.00 and 45,50 as 45.50. 100% is kept as 1 × 10^2, and
    // cancelAt80 true carries through.
    QTest::newRow("German") << german
                            << HomeCostTexts{u"330.000,00 €"_s, u"1,2 %"_s, u"1.000"_s, u"45,50"_s, u"100%"_s, true}
                            << std::optional(Cents(330000'00)) << percent(12, -1) << Cents(45'50) << percent(1, 2);
}

void TestMonthlyCosts::reading()
{
    QFETCH(QLocale, locale);
    QFETCH(HomeCostTexts, texts);
    QFETCH(std::optional<Cents>, homeValue);
    QFETCH(CostFigure, propertyTax);
    QFETCH(Cents, hoaDues);
    QFETCH(CostFigure, mortgageInsurance);

    const CostsReading reading = readHomeCosts(texts, locale);
    QVERIFY(reading.refusals.empty());
    QVERIFY(reading.costs);
    QCOMPARE(reading.costs->homeValue, homeValue);
    QCOMPARE(reading.costs->propertyTax, propertyTax);
    QCOMPARE(reading.costs->hoaDues, hoaDues);
    QCOMPARE(reading.costs->mortgageInsurance, mortgageInsurance);
    QCOMPARE(reading.costs->cancelAt80, texts.cancelAt80);
}

void TestMonthlyCosts::refusals_data()
{
    QTest::addColumn<HomeCostTexts>("texts");
    QTest::addColumn<QList<CostField>>("fields");
    QTest::addColumn<QList<CostProblem>>("problems");

    using F = CostField;
    using P = CostProblem;
    // Takes a pointer to one text member, so each row spoils a single field of everyCost and
    // leaves the rest readable.
    const auto with = [](QString HomeCostTexts::*field, const QString &text) {
        HomeCostTexts texts = everyCost();
        texts.*field = text;
        return texts;
    };
    QTest::newRow("a negative value") << with(&HomeCostTexts::homeValue, u"-1"_s) << QList{F::HomeValue}
                                      << QList{P::Negative};
    // In US English, the parentheses make ($45.00) read as a negative amount.
    QTest::newRow("a negative cost") << with(&HomeCostTexts::hoaDues, u"($45.00)"_s) << QList{F::HoaDues}
                                     << QList{P::Negative};
    QTest::newRow("a negative percent") << with(&HomeCostTexts::propertyTax, u"-1%"_s) << QList{F::PropertyTax}
                                        << QList{P::Negative};
    QTest::newRow("a percent above 100") << with(&HomeCostTexts::mortgageInsurance, u"100.01%"_s)
                                         << QList{F::MortgageInsurance} << QList{P::PercentAboveHundred};
    // Even a percent that overflows a double is refused as above 100, not as too large.
    QTest::newRow("a percent beyond a double") << with(&HomeCostTexts::mortgageInsurance, u"1e400%"_s)
                                               << QList{F::MortgageInsurance} << QList{P::PercentAboveHundred};
    // A small percent is still refused for having ten digits.
    QTest::newRow("a percent of ten digits")
        << with(&HomeCostTexts::propertyTax, u"1.234567891%"_s) << QList{F::PropertyTax} << QList{P::TooManyDigits};
    QTest::newRow("a percent where only money goes")
        << with(&HomeCostTexts::homeInsurance, u"0.5%"_s) << QList{F::HomeInsurance} << QList{P::PercentNotTaken};
    QTest::newRow("finer than a cent") << with(&HomeCostTexts::hoaDues, u"45.001"_s) << QList{F::HoaDues}
                                       << QList{P::FinerThanACent};
    QTest::newRow("beyond cents") << with(&HomeCostTexts::homeValue, u"1e20"_s) << QList{F::HomeValue}
                                  << QList{P::TooLarge};
    QTest::newRow("not a number") << with(&HomeCostTexts::homeInsurance, u"a thousand"_s) << QList{F::HomeInsurance}
                                  << QList{P::NotANumber};
    // With the value left empty, the percent tax is refused, and the refusal names the tax field.
    QTest::newRow("a percent of no home value")
        << with(&HomeCostTexts::homeValue, QString()) << QList{F::PropertyTax} << QList{P::NeedsHomeValue};
    // The tax is refused for want of a value only where the value is left empty.
    QTest::newRow("a value that does not read, named alone")
        << with(&HomeCostTexts::homeValue, u"x"_s) << QList{F::HomeValue} << QList{P::NotANumber};
    // Two fields fail, and the refusals come in the order of the fields, HOA dues before mortgage
    // insurance. A leading percent sign still makes a rate.
    HomeCostTexts two = with(&HomeCostTexts::hoaDues, u"-5"_s);
    two.mortgageInsurance = u"%200"_s;
    QTest::newRow("two fields, in order")
        << two << QList{F::HoaDues, F::MortgageInsurance} << QList{P::Negative, P::PercentAboveHundred};
}

void TestMonthlyCosts::refusals()
{
    QFETCH(HomeCostTexts, texts);
    QFETCH(QList<CostField>, fields);
    QFETCH(QList<CostProblem>, problems);

    const CostsReading reading = readHomeCosts(texts, usEnglish);
    // Any refusal leaves costs empty, so nothing of the reading is used.
    QVERIFY(!reading.costs);
    QCOMPARE(qsizetype(reading.refusals.size()), fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const CostRefusal &refusal = reading.refusals[std::size_t(i)];
        QCOMPARE(refusal.field, fields[i]);
        QCOMPARE(refusal.problem, problems[i]);
        // problemOf finds the same problem when looked up by field.
        QCOMPARE(reading.problemOf(fields[i]), problems[i]);
        // Said in words that name the field.
        QVERIFY(messageOf(refusal, usEnglish).startsWith(nameOf(refusal.field) + u": "_s));
    }
    // The locale changes only the example numbers in the hint, such as 3.000,00 and 1,2%. The
    // sentence itself stays English.
    QCOMPARE(messageOf(CostProblem::PercentAboveHundred, CostField::MortgageInsurance, german),
             u"Enter a percent from 0 to 100."_s);
    QCOMPARE(messageOf(CostProblem::NotANumber, CostField::PropertyTax, german),
             u"Enter the tax a year as your region writes it, such as 3.000,00, or a percent of the home value, such "
             u"as 1,2%, or nothing."_s);
}

void TestMonthlyCosts::summary_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<HomeCostTexts>("texts");
    QTest::addColumn<Cents>("monthlyExtra");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<QString>("expected");

    // Shared by both everyCost rows. Taxes and insurance are 413.33 × 360, mortgage insurance is
    // 137.50 × 107, and dues are 45.00 × 360. Added to the 347,515.44 of interest, they make
    // 527,226.74.
    const QString totals = u" Over the loan, owning the home costs $527,226.74 beside the amount borrowed: interest "
                           u"$347,515.44, taxes and insurance $148,798.80, mortgage insurance $14,712.50, HOA dues "
                           u"$16,200.00."_s;
    // 1,798.65 + 330.00 + 83.33 + 45.00 + 137.50 = 2,394.48, where the tax is 1.2% of 330,000.00 ÷
    // 12.
    QTest::newRow("automatic end")
        << usEnglish << everyCost() << Cents() << QDate(2026, 1, 1)
        << u"Monthly cost $2,394.48: principal and interest $1,798.65, property tax $330.00, home insurance $83.33, "
           u"HOA dues $45.00, mortgage insurance $137.50, which ends in December 2034. The mortgage insurance ends "
           u"when the balance reaches 78 % of the home's value; the payment due then is the first without it."_s
            + totals;
    // With no date, the end is told by count: 107 months carry the insurance, and payment 108 is
    // the first without it.
    QTest::newRow("undated")
        << usEnglish << everyCost() << Cents() << QDate()
        << u"Monthly cost $2,394.48: principal and interest $1,798.65, property tax $330.00, home insurance $83.33, "
           u"HOA dues $45.00, mortgage insurance $137.50, which ends after 107 months. The mortgage insurance ends "
           u"when the balance reaches 78 % of the home's value; payment 108 is the first without it."_s
            + totals;
    // Home insurance of 1,200 is 100.00 a month, or 36,000.00 over 360 months. Mortgage insurance
    // runs the 180 payments before the midpoint, which comes to 24,750.00.
    QTest::newRow("no home value, parts of 0 left out")
        << usEnglish << HomeCostTexts{QString(), QString(), u"1200"_s, QString(), u"0.55%"_s, true} << Cents()
        << QDate(2026, 1, 1)
        << u"Monthly cost $2,036.15: principal and interest $1,798.65, home insurance $100.00, mortgage insurance "
           u"$137.50, which ends in January 2041. The mortgage insurance ends halfway through the loan's term; the "
           u"payment due then is the first without it. Without a home value, only the midpoint applies. Over the "
           u"loan, owning the home costs $408,265.44 beside the amount borrowed: interest $347,515.44, taxes and "
           u"insurance $36,000.00, mortgage insurance $24,750.00."_s;
    // 0.06 a year is half a cent a month, a tie that rounds to the even 0. So the charge drops
    // out, and the summary says so.
    QTest::newRow("never charged, and a cost that rounds away")
        << usEnglish << HomeCostTexts{u"500000"_s, QString(), u"0.06"_s, QString(), u"0.55%"_s, false} << Cents()
        << QDate(2026, 1, 1)
        << u"Monthly cost $1,798.65: principal and interest $1,798.65. No mortgage insurance is charged: it ends with "
           u"the first payment, when the balance reaches 78 % of the home's value. The home insurance comes to less "
           u"than a cent a month and is left out. Over the loan, owning the home costs $347,515.44 beside the "
           u"amount borrowed: interest $347,515.44."_s;
    // Repaid with payment 50, so the insurance comes to 50 × 137.50 = 6,875.00. The extras are
    // outside the monthly cost.
    QTest::newRow("repaid first, extras on top")
        << usEnglish << HomeCostTexts{u"250000"_s, QString(), QString(), QString(), u"1650"_s, false} << Cents(5000'00)
        << QDate(2026, 1, 1)
        << u"Monthly cost $1,936.15: principal and interest $1,798.65, mortgage insurance $137.50, which is paid until "
           u"the loan is repaid in February 2030. Extra payments come on top of it. Over the loan, owning the home "
           u"costs $46,664.59 beside the amount borrowed: interest $39,789.59, mortgage insurance $6,875.00."_s;
    // German formats money with a no-break space before the euro sign and gives the month's name
    // in German. The sentence stays English.
    QTest::newRow("German numbers")
        << german << HomeCostTexts{u"330.000"_s, QString(), QString(), QString(), u"0,55 %"_s, false} << Cents()
        << QDate(2026, 1, 1)
        << u"Monthly cost 1.936,15\u00a0€: principal and interest 1.798,65\u00a0€, mortgage insurance 137,50\u00a0€, "
           u"which ends in Dezember 2034. The mortgage insurance ends when the balance reaches 78 % of the home's "
           u"value; the payment due then is the first without it. Over the loan, owning the home costs "
           u"362.227,94\u00a0€ beside the amount borrowed: interest 347.515,44\u00a0€, mortgage insurance "
           u"14.712,50\u00a0€."_s;
    // With no costs at all, the summary is empty.
    QTest::newRow("no costs") << usEnglish << HomeCostTexts{} << Cents() << QDate(2026, 1, 1) << QString();
}

void TestMonthlyCosts::summary()
{
    QFETCH(QLocale, locale);
    QFETCH(HomeCostTexts, texts);
    QFETCH(Cents, monthlyExtra);
    QFETCH(QDate, firstPayment);
    QFETCH(QString, expected);

    const LoanSchedule original = homeLoan({}, firstPayment);
    const LoanSchedule schedule = homeLoan(ExtraPayments{monthlyExtra, 1, {}}, firstPayment);
    const CostsReading reading = readHomeCosts(texts, locale);
    QVERIFY(reading.costs);
    const auto costs = MonthlyCosts::of(*reading.costs, schedule, original);
    QVERIFY(costs);
    QCOMPARE(monthlyCostSummary(*costs, schedule, locale), expected);
}

void TestMonthlyCosts::plan_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<HomeCostTexts>("texts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every cost")
        << usEnglish << everyCost()
        << u"Monthly costs: home value $330,000.00; property tax 1.2% of the home value a year; "
           u"home insurance $1,000.00 a year; HOA dues $45.00 a month; mortgage insurance "
           u"0.55% of the amount borrowed a year."_s;
    // Money is shown again with cents, in the locale's form, so 3,000 becomes $3,000.00.
    QTest::newRow("money, cancelled at 80 %")
        << usEnglish << HomeCostTexts{QString(), u"3,000"_s, QString(), QString(), u"1,650"_s, true}
        << u"Monthly costs: property tax $3,000.00 a year; mortgage insurance $1,650.00 a year, cancelled on request "
           u"at 80 %."_s;
    QTest::newRow("German") << german << HomeCostTexts{u"330.000"_s, u"1,2 %"_s, QString(), QString(), QString(), false}
                            << u"Monthly costs: home value 330.000,00\u00a0€; property tax 1,2% of the home value a "
                               u"year."_s;
    QTest::newRow("none") << usEnglish << HomeCostTexts{} << QString();
}

// The printed report's plan names each cost as it was given.
void TestMonthlyCosts::plan()
{
    QFETCH(QLocale, locale);
    QFETCH(HomeCostTexts, texts);
    QFETCH(QString, expected);

    const CostsReading reading = readHomeCosts(texts, locale);
    QVERIFY(reading.costs);
    QString plan = costsPlanText(*reading.costs, locale);
    // Unicode format characters (category Cf) are invisible in print, so they are removed before
    // comparing.
    plan.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    QCOMPARE(plan, expected);
}

void TestMonthlyCosts::problems()
{
    // A loan below 0 carries no home's costs.
    const LoanSchedule negative = scheduleOf(6.0f, 360, -300000.0);
    // The costs read fine, so an amount below 0 is the only problem.
    QCOMPARE(*MonthlyCosts::of(costsOf(everyCost()), negative, negative).problem(), CostsProblem::AmountBelowZero);
    // Dues that fit a month but not 360 of them.
    const LoanSchedule schedule = homeLoan();
    HomeCosts dues;
    // The qint64 maximum ÷ 300 fits a month, but 360 months of it exceed qint64. The maximum ÷
    // 400, times 360, stays within range.
    dues.hoaDues = Cents(std::numeric_limits<qint64>::max() / 300);
    QCOMPARE(*MonthlyCosts::of(dues, schedule, schedule).problem(), CostsProblem::TooLarge);
    dues.hoaDues = Cents(std::numeric_limits<qint64>::max() / 400);
    QVERIFY(MonthlyCosts::of(dues, schedule, schedule));
    // Checks only that each of these problems has some words.
    QVERIFY(!messageOf(CostsProblem::TooLarge).isEmpty());
    QVERIFY(!messageOf(CostsProblem::AmountBelowZero).isEmpty());
}

// With an application object, as the program has: the words count months, whose plural forms come
// with it (plural_forms.h).
QTEST_GUILESS_MAIN(TestMonthlyCosts)
#include "tst_monthly_costs.moc"
