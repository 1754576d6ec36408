// SPDX-License-Identifier: GPL-3.0-or-later
#include "affordable_amount.h"
#include "cents_printing.h"
#include "csv_reader.h"
#include "fixtures.h"
#include "save_outcome.h"

#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <limits>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BudgetProblem)
Q_DECLARE_METATYPE(Cents)
Q_DECLARE_METATYPE(CsvForm)
using CostsRead = Outcome<Cents, BudgetProblem>;
Q_DECLARE_METATYPE(CostsRead)

namespace {

PaymentTable tableOf(float first, float last, float step, int months, const QLocale &locale = usEnglish)
{
    // The amount plays no part: only the rates and the term count. A tiny one lets every rate's
    // payment fit.
    return *PaymentTable::walk(first, last, step, qint16(months), presentValueOf(1e-30), locale);
}

AffordableTable affordableOf(PaymentTable rates, Cents budget, const QLocale &locale = usEnglish)
{
    auto table = AffordableTable::make(std::move(rates), budget, locale);
    if (const auto *problem = table.problem())
        qFatal("no amounts: %s", qPrintable(messageOf(*problem)));
    return std::move(table).value();
}

// The rule every amount keeps: its exact payment stays within the budget, and a cent more's would not.
bool keepsTheBudget(float rate, qint16 months, Cents budget, Cents amount)
{
    const auto paymentOn = [&](Cents lent) {
        return levelPaymentOf(Loan::monthly(lent, *DecimalRate::of(rate), months));
    };
    const std::optional<Cents> payment = paymentOn(amount);
    const std::optional<Cents> centMore = paymentOn(Cents(amount.count + 1));
    if (amount.count < 0 || !payment || *payment > budget || (centMore && *centMore <= budget)) {
        qWarning("at %.9g%% over %d months, %lld cents pay %lld, a cent more %lld, for a budget of %lld", double(rate),
                 int(months), amount.count, payment ? payment->count : -1, centMore ? centMore->count : -1,
                 budget.count);
        return false;
    }
    return true;
}

} // namespace

class TestAffordableAmount : public QObject
{
    Q_OBJECT

private slots:
    void largestAmount_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<int>("months");
        QTest::addColumn<Cents>("budget");
        QTest::addColumn<Cents>("expected");

        QTest::newRow("1,500.00 over 30 years at 5.5%") << 5.5f << 360 << Cents(1500'00) << Cents(264183'52);
        QTest::newRow("1,500.00 over 1 year at 5%") << 5.0f << 12 << Cents(1500'00) << Cents(17521'89);
        // A rate of 1e-45% adds far less than a cent: the payment is the amount over the months,
        // and 540,001.79 pays 1500.004972…, while 540,001.80 pays 1,500.005000…, a hair over the half.
        QTest::newRow("rate of almost nothing")
            << std::numeric_limits<float>::denorm_min() << 360 << Cents(1500'00) << Cents(540001'79);
        // 139.81 a month for every cent: ten cents is all 1,500.00 repays.
        QTest::newRow("16777215%") << 16777215.0f << 360 << Cents(1500'00) << Cents(10);
        // Not even a cent: its payment does not fit a CurrencyValue.
        QTest::newRow("largest rate") << FLT_MAX << 360 << Cents(1500'00) << Cents(0);
        // At 1% a year, 17.99 owes a month's interest of 0.01499…, which rounds to a cent.
        QTest::newRow("one cent a month over 2730 years at 1%") << 1.0f << 32760 << Cents(1) << Cents(17'99);
        // Amounts far beyond a float's cents, each cent its own.
        QTest::newRow("400 trillion a month at 5%")
            << 5.0f << 360 << Cents(400'000'000'000'000'00) << Cents(74'512'646'818'430'211'80);
    }

    void largestAmount()
    {
        QFETCH(float, rate);
        QFETCH(int, months);
        QFETCH(Cents, budget);
        QFETCH(Cents, expected);
        const std::optional<Cents> amount = largestAffordableAmount(rate, qint16(months), budget);
        QVERIFY(amount);
        QVERIFY(keepsTheBudget(rate, qint16(months), budget, *amount));
        QCOMPARE(*amount, expected);
    }

    void everyRateOfATable_data()
    {
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("last");
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("months");
        QTest::addColumn<Cents>("budget");

        // From 1 by 0.1 in single precision the rates drift: 1.1000000238…, up to 1.9999998.
        QTest::newRow("1 to 2 by 0.1, drifted") << 1.0f << 2.0f << 0.1f << 360 << Cents(1500'00);
        QTest::newRow("tiny rates whose monthly rate underflows")
            << std::numeric_limits<float>::denorm_min() << 1e-43f << std::numeric_limits<float>::denorm_min() << 120
            << Cents(999'99);
        QTest::newRow("1% to 10001% by 97.3") << 1.0f << 10001.0f << 97.3f << 24 << Cents(1'00);
        QTest::newRow("highest rates") << 1e30f << 1e31f << 1e30f << 12 << Cents(92'000'000'000'000'000);
        QTest::newRow("2730 years, odd budget") << 0.5f << 30.0f << 0.7f << 32760 << Cents(12345'67);
    }

    void everyRateOfATable()
    {
        QFETCH(float, first);
        QFETCH(float, last);
        QFETCH(float, step);
        QFETCH(int, months);
        QFETCH(Cents, budget);
        const PaymentTable rates = tableOf(first, last, step, months);
        const AffordableTable table = affordableOf(rates, budget);
        QCOMPARE(table.lineCount(), rates.lineCount());
        for (qsizetype i = 0; i < table.lineCount(); ++i) {
            // The list's own rates, in its order.
            QCOMPARE(table.rate(i), rates.rate(i));
            const std::optional<Cents> amount = table.amount(i);
            QVERIFY(amount);
            QVERIFY2(keepsTheBudget(table.rate(i), qint16(months), budget, *amount), qPrintable(QString::number(i)));
        }
    }

    void readBudget_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Cents>("budget");
        QTest::addColumn<BudgetProblem>("problem");
        const Cents none(-1);
        const auto ok = BudgetProblem(-1);

        QTest::newRow("grouped, US") << u"1,500.00"_s << usEnglish << Cents(1500'00) << ok;
        QTest::newRow("grouped, German") << u"1.500,25"_s << german << Cents(1500'25) << ok;
        QTest::newRow("half a cent up to the even cent") << u"0.015"_s << usEnglish << Cents(2) << ok;
        QTest::newRow("largest") << u"920,000,000,000,000"_s << usEnglish << Cents(92'000'000'000'000'000) << ok;
        QTest::newRow("empty") << QString() << usEnglish << none << BudgetProblem::NotAnAmount;
        QTest::newRow("words") << u"fifteen hundred"_s << usEnglish << none << BudgetProblem::NotAnAmount;
        QTest::newRow("German decimal comma in US") << u"1500,5"_s << usEnglish << none << BudgetProblem::NotAnAmount;
        QTest::newRow("inf") << u"inf"_s << usEnglish << none << BudgetProblem::NotAnAmount;
        QTest::newRow("zero") << u"0"_s << usEnglish << none << BudgetProblem::TooSmall;
        QTest::newRow("negative") << u"-1500"_s << usEnglish << none << BudgetProblem::TooSmall;
        QTest::newRow("half a cent, to the even 0") << u"0.005"_s << usEnglish << none << BudgetProblem::TooSmall;
        QTest::newRow("beyond a double, negative") << u"-1e400"_s << usEnglish << none << BudgetProblem::TooSmall;
        QTest::newRow("one over the largest") << u"920000000000001"_s << usEnglish << none << BudgetProblem::TooLarge;
        QTest::newRow("beyond cents") << u"1e300"_s << usEnglish << none << BudgetProblem::TooLarge;
        QTest::newRow("beyond a double") << u"1e400"_s << usEnglish << none << BudgetProblem::TooLarge;
    }

    void readBudget()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(Cents, budget);
        QFETCH(BudgetProblem, problem);
        const Outcome<Cents, BudgetProblem> read = ::readBudget(text, locale);
        if (budget.count >= 0)
            QCOMPARE(read, (Outcome<Cents, BudgetProblem>(budget)));
        else
            QCOMPARE(read, (Outcome<Cents, BudgetProblem>(problem)));
    }

    void amountTooLargeToShow_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<int>("months");
        QTest::addColumn<Cents>("budget");
        QTest::addColumn<bool>("shown");

        // With no interest, the amount is the budget times the months, and the most cents a
        // Cents holds, 92,233,720,368,547,758.07, is 256,204,778,801,521.55 a month over 30 years.
        const float noInterest = std::numeric_limits<float>::denorm_min();
        QTest::newRow("just shown") << noInterest << 360 << Cents(250'000'000'000'000'00) << true;
        QTest::newRow("too large") << noInterest << 360 << Cents(260'000'000'000'000'00) << false;
        QTest::newRow("largest budget, 2730 years at 1%") << 1.0f << 32760 << Cents(92'000'000'000'000'000) << false;
    }

    void amountTooLargeToShow()
    {
        QFETCH(float, rate);
        QFETCH(int, months);
        QFETCH(Cents, budget);
        QFETCH(bool, shown);
        const std::optional<Cents> amount = largestAffordableAmount(rate, qint16(months), budget);
        QCOMPARE(amount.has_value(), shown);
        if (amount)
            QVERIFY(keepsTheBudget(rate, qint16(months), budget, *amount));
        // The table is refused when its first rate, where the amount is largest, cannot be shown.
        const auto table = AffordableTable::make(tableOf(rate, rate * 2, rate, months), budget, usEnglish);
        QCOMPARE(table.hasValue(), shown);
        if (!shown)
            QCOMPARE(*table.problem(), BudgetProblem::AmountTooLarge);
    }

    void budgetCheckedByTheTable()
    {
        const PaymentTable rates = tableOf(5.0f, 6.0f, 0.5f, 60);
        QCOMPARE(*AffordableTable::make(rates, Cents(0), usEnglish).problem(), BudgetProblem::TooSmall);
        QCOMPARE(*AffordableTable::make(rates, Cents(92'000'000'000'000'001), usEnglish).problem(),
                 BudgetProblem::TooLarge);
        QVERIFY(AffordableTable::make(rates, Cents(1), usEnglish));
    }

    void otherCostsComeFirst_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<int>("months");
        QTest::addColumn<Cents>("budget");
        QTest::addColumn<Cents>("costs");

        QTest::newRow("350.00 of 2,000.00 over 30 years") << 5.5f << 360 << Cents(2000'00) << Cents(350'00);
        QTest::newRow("all but a cent") << 5.0f << 360 << Cents(1500'00) << Cents(1499'99);
        QTest::newRow("odd cents over 2730 years") << 0.5f << 32760 << Cents(12345'67) << Cents(4321'09);
    }

    void otherCostsComeFirst()
    {
        QFETCH(float, rate);
        QFETCH(int, months);
        QFETCH(Cents, budget);
        QFETCH(Cents, costs);
        const auto table = AffordableTable::make(tableOf(rate, rate * 3, rate, months), budget, usEnglish, costs);
        QVERIFY(table);
        QCOMPARE(table->paymentBudget(), Cents(budget.count - costs.count));
        const RegionalWording wording(usEnglish);
        for (qsizetype i = 0; i < table->lineCount(); ++i) {
            // The amount's payment and the costs fit the budget, and a cent more's do not.
            const std::optional<Cents> amount = table->amount(i);
            QVERIFY(amount);
            QVERIFY(keepsTheBudget(table->rate(i), qint16(months), table->paymentBudget(), *amount));
            // Each line still ends with what it repays.
            QVERIFY(table->line(i).endsWith(u" repays "_s + wording.moneyText(*amount)));
            QVERIFY(table->line(i).contains(u", after "_s + wording.moneyText(costs) + u" of other monthly costs, "_s));
        }
        QVERIFY(table->csvHeader().contains(u"other monthly costs"_s));
        QCOMPARE(table->csvRecord(0, plainCsv).size(), table->csvHeader().size());
        // The costs take the whole budget: not a cent is left for a payment.
        const auto whole = AffordableTable::make(tableOf(rate, rate * 3, rate, months), budget, usEnglish, budget);
        QCOMPARE(*whole.problem(), BudgetProblem::CostsTakeTheBudget);
        QCOMPARE(fieldOf(*whole.problem()), BudgetField::OtherCosts);
    }

    void readOtherCosts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<CostsRead>("expected");
        using Read = CostsRead;

        QTest::newRow("nothing") << u" "_s << usEnglish << Read(Cents());
        QTest::newRow("money as written") << u"$350.00"_s << usEnglish << Read(Cents(350'00));
        QTest::newRow("German") << u"1.350,50 €"_s << german << Read(Cents(1350'50));
        QTest::newRow("below 0") << u"-350"_s << usEnglish << Read(BudgetProblem::CostsNotAnAmount);
        QTest::newRow("words") << u"some"_s << usEnglish << Read(BudgetProblem::CostsNotAnAmount);
        QTest::newRow("finer than a cent") << u"350.005"_s << usEnglish << Read(BudgetProblem::CostsFinerThanACent);
        QTest::newRow("beyond cents") << u"1e300"_s << usEnglish << Read(BudgetProblem::CostsTakeTheBudget);
    }

    void readOtherCosts()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(CostsRead, expected);
        const Outcome<Cents, BudgetProblem> read = ::readOtherCosts(text, locale);
        QCOMPARE(read, expected);
        if (const BudgetProblem *problem = read.problem())
            QCOMPARE(fieldOf(*problem), BudgetField::OtherCosts);
        QCOMPARE(afterOtherCosts(Cents(350'00), usEnglish), u"after $350.00 of other monthly costs"_s);
    }

    void lines_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("months");
        QTest::addColumn<Cents>("budget");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("US, 30 years") << usEnglish << 360 << Cents(1500'00)
                                      << QStringList{u"At 5%, $1,500.00 a month for 30 years repays $279,423.35"_s,
                                                     u"At 5.5%, $1,500.00 a month for 30 years repays $264,183.52"_s,
                                                     u"At 6%, $1,500.00 a month for 30 years repays $250,188.25"_s};
        QTest::newRow("German, 1 year")
            << german << 12 << Cents(1234567'89)
            << QStringList{u"At 5%, 1.234.567,89\u00a0€ a month for 1 year repays 14.421.261,66\u00a0€"_s,
                           u"At 5,5%, 1.234.567,89\u00a0€ a month for 1 year repays 14.382.736,97\u00a0€"_s,
                           u"At 6%, 1.234.567,89\u00a0€ a month for 1 year repays 14.344.360,50\u00a0€"_s};
    }

    void lines()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, months);
        QFETCH(Cents, budget);
        QFETCH(QStringList, expected);
        const AffordableTable table = affordableOf(tableOf(5.0f, 6.0f, 0.5f, months, locale), budget, locale);
        QStringList lines;
        for (qsizetype i = 0; i < table.lineCount(); ++i)
            lines << table.line(i);
        QCOMPARE(lines, expected);
    }

    void csvReadsBack_data()
    {
        QTest::addColumn<CsvForm>("form");
        QTest::addColumn<Records>("expected");
        const QStringList header{u"rate as shown"_s, u"rate as stepped"_s, u"monthly budget"_s,
                                 u"years"_s,         u"amount"_s,          u"line"_s};
        // From 2.85 by 0.05 in single precision the rates drift below what the lines show.
        const QStringList lines{u"At 2,85%, 1.500,50\u00a0€ a month for 2 years repays 34.964,66\u00a0€"_s,
                                u"At 2,9%, 1.500,50\u00a0€ a month for 2 years repays 34.946,67\u00a0€"_s,
                                u"At 2,95%, 1.500,50\u00a0€ a month for 2 years repays 34.928,68\u00a0€"_s,
                                u"At 3%, 1.500,50\u00a0€ a month for 2 years repays 34.910,71\u00a0€"_s};
        QTest::newRow("plain") << plainCsv
                               << Records{header,
                                          {u"2.85"_s, u"2.85"_s, u"1500.50"_s, u"2"_s, u"34964.66"_s, lines[0]},
                                          {u"2.9"_s, u"2.8999999"_s, u"1500.50"_s, u"2"_s, u"34946.67"_s, lines[1]},
                                          {u"2.95"_s, u"2.9499998"_s, u"1500.50"_s, u"2"_s, u"34928.68"_s, lines[2]},
                                          {u"3"_s, u"2.9999998"_s, u"1500.50"_s, u"2"_s, u"34910.71"_s, lines[3]}};
        QTest::newRow("decimal commas")
            << decimalCommaCsv
            << Records{header,
                       {u"2,85"_s, u"2,85"_s, u"1500,50"_s, u"2"_s, u"34964,66"_s, lines[0]},
                       {u"2,9"_s, u"2,8999999"_s, u"1500,50"_s, u"2"_s, u"34946,67"_s, lines[1]},
                       {u"2,95"_s, u"2,9499998"_s, u"1500,50"_s, u"2"_s, u"34928,68"_s, lines[2]},
                       {u"3"_s, u"2,9999998"_s, u"1500,50"_s, u"2"_s, u"34910,71"_s, lines[3]}};
    }

    void csvReadsBack()
    {
        QFETCH(CsvForm, form);
        QFETCH(Records, expected);
        // In German the lines hold commas, which must come back whole.
        const AffordableTable table = affordableOf(tableOf(2.85f, 3.0f, 0.05f, 24, german), Cents(1500'50), german);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"borrowing.csv"_s);
        WorkProgress progress;
        QCOMPARE(exportLineTable(table, path, form, progress), savedWhole);
        QCOMPARE(readCsvFile(path, form.separator), expected);
    }
};

// With an application object, as the program has: the lines word their term, whose plural forms
// come with it (plural_forms.h).
QTEST_GUILESS_MAIN(TestAffordableAmount)
#include "tst_affordable_amount.moc"
