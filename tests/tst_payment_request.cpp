// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "payment_request.h"
#include "reading_notes.h"

#include <QTest>

namespace {

// Builds LoanInputs from UTF-8 literals in the positional order years, amount, first rate, last
// rate, rate step, which every row below follows.
LoanInputs loan(const char *years, const char *amount, const char *firstRate, const char *lastRate,
                const char *rateStep)
{
    return {QString::fromUtf8(years), QString::fromUtf8(amount), QString::fromUtf8(firstRate),
            QString::fromUtf8(lastRate), QString::fromUtf8(rateStep)};
}

// Gathers every line of the table into one list, so that a QCOMPARE against the expected list
// shows the whole table when they differ.
QStringList linesOf(const PaymentTable &table)
{
    QStringList lines;
    for (qsizetype i = 0; i < table.lineCount(); ++i)
        lines << table.line(i);
    return lines;
}

} // namespace

// Registers the custom types with the meta-type system, which QTest::addColumn and QFETCH need in
// order to carry them as row data.
Q_DECLARE_METATYPE(LoanInputs)
Q_DECLARE_METATYPE(RequestProblem)

class TestPaymentRequest : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void lines_data();
    void lines();
    void rateDrift_data();
    void rateDrift();
    void keptRatesReplayExactly();
    void largeTable();
    void readingNotes_data();
    void readingNotes();
};

// Each row gives inputs that must be refused and the one problem expected. Where several fields
// are wrong at once, the row shows which check comes first: the first rate before all others (all
// empty), the amount before the step, and the step before the years.
void TestPaymentRequest::checks_data()
{
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<RequestProblem>("problem");

    using P = RequestProblem;
    QTest::newRow("all empty") << loan("", "", "", "", "") << P::FirstRateNotPositive;
    QTest::newRow("first rate words") << loan("5", "10000", "abc", "6", "0.5") << P::FirstRateNotPositive;
    QTest::newRow("first rate negative") << loan("5", "10000", "-1", "6", "0.5") << P::FirstRateNotPositive;
    // 1e-50 is below the smallest positive single-precision value, so the rate becomes zero once
    // held and counts as not positive.
    QTest::newRow("first rate rounds to zero") << loan("5", "10000", "1e-50", "6", "0.5") << P::FirstRateNotPositive;
    // The last rate is also out of range here, yet the first rate's problem is the one reported.
    QTest::newRow("first rate too large") << loan("5", "10000", "1e39", "1e40", "0.5") << P::FirstRateTooLarge;
    // A negative value past the range is reported as not positive rather than as too large.
    QTest::newRow("first rate hugely negative") << loan("5", "10000", "-1e39", "6", "0.5") << P::FirstRateNotPositive;
    QTest::newRow("last rate empty") << loan("5", "10000", "5", "", "0.5") << P::LastRateNotPositive;
    QTest::newRow("last rate too large") << loan("5", "10000", "5", "1e999", "0.5") << P::LastRateTooLarge;
    QTest::newRow("rates equal") << loan("5", "10000", "5", "5", "0.5") << P::RatesNotRising;
    QTest::newRow("rates reversed") << loan("5", "10000", "6", "5", "0.5") << P::RatesNotRising;
    // In single precision 1.00000001 rounds to 1, so both rates are held as 1 and do not rise.
    QTest::newRow("rates equal once held") << loan("5", "10000", "1.00000001", "1", "0.5") << P::RatesNotRising;
    QTest::newRow("amount empty") << loan("5", "", "5", "6", "0.5") << P::AmountNotANumber;
    QTest::newRow("amount words") << loan("5", "ten", "5", "6", "0.5") << P::AmountNotANumber;
    // Both the amount and the step are unreadable, and the amount's problem is the one reported.
    QTest::newRow("amount before step") << loan("5", "x", "5", "6", "x") << P::AmountNotANumber;
    QTest::newRow("amount inf") << loan("5", "inf", "5", "6", "0.5") << P::AmountNotANumber;
    QTest::newRow("amount too large") << loan("5", "1e39", "5", "6", "0.5") << P::AmountTooLarge;
    // -1e400 overflows a double and is reported as too large, not as unreadable or negative.
    QTest::newRow("amount beyond a double") << loan("5", "-1e400", "5", "6", "0.5") << P::AmountTooLarge;
    QTest::newRow("amount a symbol alone") << loan("5", "$", "5", "6", "0.5") << P::AmountNotANumber;
    // The euro sign is not taken off under US English, so the amount stays unreadable.
    QTest::newRow("amount in euros") << loan("5", "€10,000", "5", "6", "0.5") << P::AmountNotANumber;
    // A minus inside brackets is not read as negative, unlike the bracketed form without a minus
    // in lines_data.
    QTest::newRow("amount minus in brackets") << loan("5", "(-$10,000)", "5", "6", "0.5") << P::AmountNotANumber;
    // The dollar sign is taken off, so the rest reads as a number that is too large rather than as
    // unreadable.
    QTest::newRow("amount in dollars beyond a double") << loan("5", "$1e400", "5", "6", "0.5") << P::AmountTooLarge;
    QTest::newRow("step empty") << loan("5", "10000", "5", "6", "") << P::StepNotPositive;
    QTest::newRow("step zero") << loan("5", "10000", "5", "6", "0") << P::StepNotPositive;
    QTest::newRow("step before years") << loan("x", "10000", "5", "6", "-1") << P::StepNotPositive;
    QTest::newRow("step too large") << loan("5", "10000", "5", "6", "1e39") << P::StepTooLarge;
    QTest::newRow("years empty") << loan("", "10000", "5", "6", "0.5") << P::YearsNotPositive;
    // 0.5 years is cut to 0 whole years, just as " 2.5 yrs" reads as 2 in lines_data.
    QTest::newRow("years half rounds to zero") << loan("0.5", "10000", "5", "6", "0.5") << P::YearsNotPositive;
    QTest::newRow("years negative") << loan("-3", "10000", "5", "6", "0.5") << P::YearsNotPositive;
    QTest::newRow("years hugely negative") << loan("-1e300", "10000", "5", "6", "0.5") << P::YearsNotPositive;
    // 2731 years is refused, while the up to 2730 years drawn in tst_properties are accepted.
    QTest::newRow("years too long") << loan("2731", "10000", "5", "6", "0.5") << P::YearsTooMany;
    QTest::newRow("years far too long") << loan("1e300", "10000", "5", "6", "0.5") << P::YearsTooMany;
    // In single precision 1 plus 1e-10 is still 1, so stepping would never move the rate toward
    // the last rate.
    QTest::newRow("step stops moving the rate") << loan("5", "10000", "1", "2", "0.0000000001") << P::StepTooSmall;
    // Stepping by 1 works until the rate nears 2^24, where adding 1 no longer changes a float;
    // 1e30 lies far beyond, so the stall comes late.
    QTest::newRow("step stops moving the rate late") << loan("5", "10000", "0.1", "1e30", "1") << P::StepTooSmall;
    QTest::newRow("payment too large") << loan("5", "1e21", "5", "6", "0.5") << P::PaymentTooLarge;
    // The payment grows with the rate, so at 1% it fits and only the 2000% end overflows; every
    // listed rate is checked, not just the first.
    QTest::newRow("payment too large only at the last rate")
        << loan("30", "1e15", "1", "2000", "1") << P::PaymentTooLarge;
}

void TestPaymentRequest::checks()
{
    QFETCH(LoanInputs, inputs);
    QFETCH(RequestProblem, problem);

    // Every refusal is checked under US English; locale effects are covered by lines and
    // readingNotes.
    const auto outcome = tabulatePayments(inputs, usEnglish);
    QVERIFY2((outcome.problem() != nullptr), "a table was made");
    QCOMPARE(*outcome.problem(), problem);
}

// Each row gives a locale, inputs and every expected line in order. Payments take the locale's
// currency form and rates its decimal mark, while the wording stays English.
void TestPaymentRequest::lines_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<QStringList>("lines");

    // $10,000 over 5 years gives $188.71 at 5%, and the rate rises by 0.5 to 6% inclusive, so
    // there are three lines.
    QTest::newRow("usEnglish") << usEnglish << loan("5", "10000", "5", "6", "0.5")
                               << QStringList{QStringLiteral("Interest rate is 5%, monthly payment is $188.71"),
                                              QStringLiteral("Interest rate is 5.5%, monthly payment is $191.01"),
                                              QStringLiteral("Interest rate is 6%, monthly payment is $193.33")};
    QTest::newRow("usEnglish picked presets")
        << usEnglish << loan("10", "150,000", "6", "8", "1.0")
        << QStringList{QStringLiteral("Interest rate is 6%, monthly payment is $1,665.31"),
                       QStringLiteral("Interest rate is 7%, monthly payment is $1,741.63"),
                       QStringLiteral("Interest rate is 8%, monthly payment is $1,819.91")};
    // " 2.5 yrs" reads as 2 years, giving the same $43.87 as the two-year rows below; the percent
    // signs and spaces are passed over.
    QTest::newRow("usEnglish loosely typed")
        << usEnglish << loan(" 2.5 yrs", "1000", "5%", "6 %", "1")
        << QStringList{QStringLiteral("Interest rate is 5%, monthly payment is $43.87"),
                       QStringLiteral("Interest rate is 6%, monthly payment is $44.32")};
    // The same loan as the row above, written with a dollar sign and cents, gives the same three
    // lines.
    QTest::newRow("usEnglish money as written")
        << usEnglish << loan("10", "$150,000.00", "6", "8", "1.0")
        << QStringList{QStringLiteral("Interest rate is 6%, monthly payment is $1,665.31"),
                       QStringLiteral("Interest rate is 7%, monthly payment is $1,741.63"),
                       QStringLiteral("Interest rate is 8%, monthly payment is $1,819.91")};
    // A bracketed dollar amount reads as negative, and the negative payment is shown in brackets;
    // with a last rate of 5.5 and a step of 1, only the 5% line is listed.
    QTest::newRow("usEnglish negative money")
        << usEnglish << loan("2", "($1,000.00)", "5", "5.5", "1")
        << QStringList{QStringLiteral("Interest rate is 5%, monthly payment is ($43.87)")};
    // A plain minus sign gives the same bracketed payment as the row above.
    QTest::newRow("usEnglish negative amount")
        << usEnglish << loan("2", "-1000", "5", "5.5", "1")
        << QStringList{QStringLiteral("Interest rate is 5%, monthly payment is ($43.87)")};
    QTest::newRow("usEnglish zero amount")
        << usEnglish << loan("2", "0", "5", "5.5", "1")
        << QStringList{QStringLiteral("Interest rate is 5%, monthly payment is $0.00")};
    // German grouping reads "150.000" as 150000, giving the US row's 1,665.31 at 6%, written with
    // a decimal comma and a no-break space before the euro sign.
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << loan("10", "150.000", "6", "6.5", "1")
                        << QStringList{QStringLiteral("Interest rate is 6%, monthly payment is 1.665,31\u00A0€")};
    QTest::newRow("de money") << QLocale(QLocale::German, QLocale::Germany) << loan("10", "150.000 €", "6", "6.5", "1")
                              << QStringList{QStringLiteral("Interest rate is 6%, monthly payment is 1.665,31\u00A0€")};
    QTest::newRow("fr money") << QLocale(QLocale::French, QLocale::France) << loan("5", "10 000 €", "5", "5.5", "0.5")
                              << QStringList{QStringLiteral("Interest rate is 5%, monthly payment is 188,71\u00A0€"),
                                             QStringLiteral("Interest rate is 5,5%, monthly payment is 191,01\u00A0€")};
    // The French group separator here is a narrow no-break space (U+202F); the "fr money" row uses
    // a plain space and a euro sign and reads the same.
    QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France) << loan("5", "10\u202F000", "5", "5.5", "0.5")
                        << QStringList{QStringLiteral("Interest rate is 5%, monthly payment is 188,71\u00A0€"),
                                       QStringLiteral("Interest rate is 5,5%, monthly payment is 191,01\u00A0€")};
    // Under the Dutch locale a negative payment is shown in brackets with the euro sign first.
    QTest::newRow("nl") << QLocale(QLocale::Dutch, QLocale::Netherlands) << loan("2", "-1000", "5", "5.5", "1")
                        << QStringList{QStringLiteral("Interest rate is 5%, monthly payment is (€\u00A043,87)")};
}

void TestPaymentRequest::lines()
{
    QFETCH(QLocale, locale);
    QFETCH(LoanInputs, inputs);
    QFETCH(QStringList, lines);

    const auto outcome = tabulatePayments(inputs, locale);
    // A refusal fails with the problem's own message rather than as a bare list mismatch.
    if (const auto *problem = outcome.problem())
        QFAIL(qPrintable(messageOf(*problem)));
    QCOMPARE(linesOf(*outcome), lines);
}

// Rates are summed in single precision, so the count and the last rate follow the float drift, not
// decimal arithmetic.
void TestPaymentRequest::rateDrift_data()
{
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lastLine");

    // The tenth sum is 2.0000002 in single precision, so 2 itself is not listed.
    QTest::newRow("1 to 2 by 0.1") << loan("2", "5000", "1", "2", "0.1") << 10
                                   << QStringLiteral("Interest rate is 1.9%, monthly payment is $212.48");
    // Here the drift runs the other way: the last rate is 2.999999 and is listed, shown as 3.
    QTest::newRow("2 to 3 by 0.1") << loan("2", "5000", "2", "3", "0.1") << 11
                                   << QStringLiteral("Interest rate is 3%, monthly payment is $214.91");
    // Drift carries the sum meant to be 12 just past 12, so the list stops at 11.9 after 110 lines
    // instead of 111.
    QTest::newRow("1 to 12 by 0.1") << loan("2", "5000", "1", "12", "0.1") << 110
                                    << QStringLiteral("Interest rate is 11.9%, monthly payment is $235.13");
    // Whole numbers add exactly in single precision, so all twelve rates from 1 to 12 are listed.
    QTest::newRow("whole steps reach the last rate")
        << loan("2", "5000", "1", "12", "1") << 12
        << QStringLiteral("Interest rate is 12%, monthly payment is $235.37");
}

void TestPaymentRequest::rateDrift()
{
    QFETCH(LoanInputs, inputs);
    QFETCH(int, count);
    QFETCH(QString, lastLine);

    const auto outcome = tabulatePayments(inputs, usEnglish);
    QVERIFY(outcome.hasValue());
    const auto &table = *outcome;
    // Only the count and the last line are checked, since drift shows at the end of the range.
    QCOMPARE(table.lineCount(), count);
    QCOMPARE(table.line(count - 1), lastLine);
}

void TestPaymentRequest::keptRatesReplayExactly()
{
    // Every rate the table gives back must be the loop's own value, bit for bit, on both sides of
    // the rates it keeps.
    const auto outcome = tabulatePayments(loan("30", "250000", "1", "100", "0.01"), usEnglish);
    QVERIFY(outcome.hasValue());
    const auto &table = *outcome;
    float rate = 1.0f;
    qsizetype line = 0;
    for (; rate <= 100.0f; rate += 0.01f, ++line)
        QCOMPARE(table.rate(line), rate);
    // After the loop, line is the number of rates the plain loop lists, so the table may have no
    // extra or missing lines.
    QCOMPARE(table.lineCount(), line);
}

void TestPaymentRequest::largeTable()
{
    const auto outcome = tabulatePayments(everyWholeRate, usEnglish);
    QVERIFY(outcome.hasValue());
    const auto &table = *outcome;
    QCOMPARE(table.lineCount(), everyWholeRateCount);
    // The last rate is 16777215, just below 2^24, where a whole step stops moving a float; only
    // the first 34 characters are compared.
    QCOMPARE(table.line(table.lineCount() - 1).left(34), QStringLiteral("Interest rate is 16777215%, monthl"));
    // The table must hold fewer bytes than it has lines, so it cannot keep each line as text.
    QVERIFY(table.bytesHeld() < table.lineCount());
}

// Each row gives the notes expected about fields read differently from how they were typed. The
// rate, step and years fields take a point for decimals in every locale, so a German or French
// decimal comma stops the reading at the comma.
void TestPaymentRequest::readingNotes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<QStringList>("notes");

    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("German decimal commas")
        << german << loan("30", "100000", "6,5", "7,5", "0.5")
        << QStringList{
               QStringLiteral(
                   "First Interest Rate: \"6,5\" was read as 6: this field takes a point for decimals, as in 6.5."),
               QStringLiteral(
                   "Last Interest Rate: \"7,5\" was read as 7: this field takes a point for decimals, as in 7.5.")};
    // "0,25" stops at the comma and reads as 0, which alone would be refused as a step that is not
    // positive; the note tells why.
    QTest::newRow("a German step that reads as 0")
        << german << loan("30", "100000", "6", "7", "0,25")
        << QStringList{QStringLiteral("Interest Rate Step Size: \"0,25\" was read as 0: this field takes a point for "
                                      "decimals, as in 0.25.")};
    QTest::newRow("French years") << french << loan("2,5", "1000", "5", "6", "1")
                                  << QStringList{QStringLiteral("Number of Years: \"2,5\" was read as 2: this field "
                                                                "takes a point for decimals, as in 2.5.")};
    // Under US English the comma groups digits, but this field takes no grouping, so "1,000" reads
    // as 1.
    QTest::newRow("US grouping")
        << usEnglish << loan("1,000", "1000", "5", "6", "1")
        << QStringList{
               QStringLiteral("Number of Years: \"1,000\" was read as 1: this field takes no grouping of digits.")};
    // Read as typed: nothing to say.
    QTest::newRow("points in German") << german << loan("30", "100000", "6.5", "7.5", "0.25") << QStringList();
    QTest::newRow("a percent sign") << usEnglish << loan("30", "100000", "5%", "6%", "0.5") << QStringList();
    // "6," reads as 6, which is what was typed, so no note is given.
    QTest::newRow("a comma at the end") << german << loan("30", "100000", "6,", "7", "1") << QStringList();
    // Empty fields give no note; tabulatePayments refuses them instead.
    QTest::newRow("empty") << german << loan("", "", "", "", "") << QStringList();
}

void TestPaymentRequest::readingNotes()
{
    QFETCH(QLocale, locale);
    QFETCH(LoanInputs, inputs);
    QFETCH(QStringList, notes);
    // The global readingNotes is named with :: because the slot of the same name would otherwise
    // hide it.
    QCOMPARE(::readingNotes(inputs, locale), notes);
}

QTEST_APPLESS_MAIN(TestPaymentRequest)
#include "tst_payment_request.moc"
