// SPDX-License-Identifier: GPL-3.0-or-later
// The loan value and what follows from it exactly: the level payment decided at the cent, the
// schedule and what a budget can borrow from the amount as typed, the payment dates and the term
// in words. Expected figures were worked out in exact fractions (Python's fractions module).
#include "affordable_amount.h"
#include "cents_printing.h"
#include "fixtures.h"
#include "level_payment.h"
#include "listed_loan.h"
#include "loan_words.h"
#include "number_reading.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Cents)
Q_DECLARE_METATYPE(DecimalRate)

namespace {

Loan monthly(qint64 cents, DecimalRate rate, int payments, QDate firstPayment = {})
{
    return Loan::monthly(Cents(cents), rate, qint16(payments), firstPayment);
}

} // namespace

class TestLoan : public QObject
{
    Q_OBJECT

private slots:
    void levelPayment_data();
    void levelPayment();
    void levelPaymentsAtOneRate_data();
    void levelPaymentsAtOneRate();
    void fromTheTexts_data();
    void fromTheTexts();
    void largestAmount_data();
    void largestAmount();
    void paymentDates_data();
    void paymentDates();
    void termInWords_data();
    void termInWords();
    void countsInWords_data();
    void countsInWords();
};

void TestLoan::levelPayment_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<Cents>("payment");

    // 1,780.66506…: the list's single precision shows 1,780.66.
    QTest::newRow("a cent past the half") << monthly(297000'00, {6, 0}, 360) << Cents(1780'67);
    QTest::newRow("6%, 30 years") << monthly(250000'00, {6, 0}, 360) << Cents(1498'88);
    QTest::newRow("negative amount") << monthly(-1000'00, {5, 0}, 24) << Cents(-43'87);
    QTest::newRow("nothing lent") << monthly(0, {5, 0}, 24) << Cents(0);
    // Ties, which only exact arithmetic can tell from a hair either side: 12.5 cents at no
    // interest, and one month's 100.5 and 301.5 cents at 0.5% a month, each to the even cent.
    QTest::newRow("half a cent at no interest") << monthly(100, {0, 0}, 8) << Cents(12);
    QTest::newRow("half a cent in one month, down") << monthly(100, {6, 0}, 1) << Cents(100);
    QTest::newRow("half a cent in one month, up") << monthly(300, {6, 0}, 1) << Cents(302);
    // 100.5 cents and a hair more: 0.000000000001% a year over two months.
    QTest::newRow("a hair past the half") << monthly(201, {1, -12}, 2) << Cents(101);
    // A decimal rate that the float steps drifted to, and its nine digits exactly.
    QTest::newRow("drifted rate") << monthly(250000'00, {49999995, -7}, 360) << Cents(1342'05);
    // 1,484.375 of interest a month, and a little more: up, though the interest alone is a half.
    QTest::newRow("the interest at a half cent") << monthly(250000'00, {7125, -3}, 30000) << Cents(1484'38);
    // The longest term at a rate whose power has no room in any floating-point range.
    QTest::newRow("power beyond any range") << monthly(1000'00, {1, 6}, 32760) << Cents(833333'33);
}

void TestLoan::levelPayment()
{
    QFETCH(Loan, loan);
    QFETCH(Cents, payment);
    QCOMPARE(levelPaymentOf(loan), std::optional(payment));
}

void TestLoan::levelPaymentsAtOneRate_data()
{
    QTest::addColumn<DecimalRate>("rate");

    QTest::newRow("6%") << DecimalRate{6, 0};
    QTest::newRow("7.125%") << DecimalRate{7125, -3};
    QTest::newRow("no interest") << DecimalRate{0, 0};
    QTest::newRow("drifted rate") << DecimalRate{49999995, -7};
    QTest::newRow("a hair of a rate") << DecimalRate{1, -12};
    QTest::newRow("a rate beyond any range") << DecimalRate{1, 6};
    QTest::newRow("a rate of many decimals") << DecimalRate{123456789, -25};
}

void TestLoan::levelPaymentsAtOneRate()
{
    QFETCH(DecimalRate, rate);

    // A recast payment, estimated in double precision first, is the loan's level payment to the
    // cent whatever the balance and the term: exact halves at no interest and over one month, the
    // interest at an exact half cent over a long term (250,000.00 at 7.125% is 1,484.375 a month),
    // and balances too large for a double's estimate.
    const LevelPayments payments(PeriodRate{rate, 12});
    for (const qint64 balance : {qint64(1), qint64(201), qint64(300), qint64(12345), qint64(250000'00),
                                 qint64(268918'26), qint64(1) << 53, (qint64(1) << 53) + 1, qint64(1) << 60}) {
        for (const int periods : {1, 2, 8, 276, 360, 30000, 32767}) {
            for (const qint64 sign : {1, -1}) {
                const Loan loan = monthly(sign * balance, rate, periods);
                QCOMPARE(payments.of(loan.amount, periods), levelPaymentOf(loan));
            }
        }
    }
    QVERIFY(!payments.of(Cents(100), 0));
    QVERIFY(!payments.of(Cents(100), 32768));
}

void TestLoan::fromTheTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<Cents>("lent");
    QTest::addColumn<Cents>("payment");
    QTest::addColumn<Cents>("lastPayment");
    QTest::addColumn<Cents>("interest");
    QTest::addColumn<Cents>("listed");

    // A float holds 287,654.34375, which the list works its payment out from.
    QTest::newRow("an amount with cents") << usEnglish << u"287,654.33"_s << 6.0f << 360 << Cents(287654'33)
                                          << Cents(1724'63) << Cents(1727'61) << Cents(333215'45) << Cents(1724'63);
    // A float holds 20,000,000: beyond 2^24 it has no room for the last unit.
    QTest::newRow("an amount beyond 2^24")
        << german << u"20.000.001"_s << 5.0f << 60 << Cents(20000001'00) << Cents(377424'69) << Cents(377424'77)
        << Cents(2645480'48) << Cents(377424'68);
    QTest::newRow("a payment on the edge of a cent")
        << usEnglish << u"$297,000.00"_s << 6.0f << 360 << Cents(297000'00) << Cents(1780'67) << Cents(1775'74)
        << Cents(344036'27) << Cents(1780'66);
}

// The schedule of a line starts from the amount as typed, to the cent, and the decimal of the
// line's rate; the list's own payment can be a cent off it, which the schedule then names.
void TestLoan::fromTheTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, amount);
    QFETCH(float, rate);
    QFETCH(int, months);
    QFETCH(Cents, lent);
    QFETCH(Cents, payment);
    QFETCH(Cents, lastPayment);
    QFETCH(Cents, interest);
    QFETCH(Cents, listed);

    const LoanInputs inputs{QString::number(months / 12), amount, QString::number(rate), QString::number(rate + 1),
                            u"1"_s};
    const auto table = tabulatePayments(inputs, locale);
    QVERIFY(table.hasValue());
    const std::optional<Loan> loan = loanOfLine(*table, 0);
    QVERIFY(loan);
    QCOMPARE(loan->amount, lent);
    QCOMPARE(loan->annualRate, *DecimalRate::of(rate));
    QCOMPARE(wholeCents(table->payment(0)), listed);
    QCOMPARE(listedPaymentOf(*loan).value_or(Cents(-1)), listed);

    const auto schedule = LoanSchedule::amortize(*loan);
    QVERIFY(schedule.hasValue());
    QCOMPARE(schedule->amount(), lent);
    QCOMPARE(schedule->levelPayment(), payment);
    QCOMPARE(schedule->months().back().payment, lastPayment);
    QCOMPARE(schedule->totals().interest, interest);
}

void TestLoan::largestAmount_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<Cents>("budget");
    QTest::addColumn<Cents>("amount");

    // 333,584.07 pays 2,000.00498…, which is 2,000.01.
    QTest::newRow("2,000.00 at 6% over 30 years") << monthly(0, {6, 0}, 360) << Cents(2000'00) << Cents(333584'06);
    // At no interest the amount is the budget times the payments, and half a cent more per payment
    // but one: 12.5 cents pays 12 to the even cent, 13.5 pays 14.
    QTest::newRow("no interest") << monthly(0, {0, 0}, 2) << Cents(12) << Cents(25);
}

void TestLoan::largestAmount()
{
    QFETCH(Loan, loan);
    QFETCH(Cents, budget);
    QFETCH(Cents, amount);
    QCOMPARE(largestAmountWithin(loan, budget), std::optional(amount));
    loan.amount = amount;
    QVERIFY(*levelPaymentOf(loan) <= budget);
    loan.amount = Cents(amount.count + 1);
    QVERIFY(*levelPaymentOf(loan) > budget);
}

void TestLoan::paymentDates_data()
{
    QTest::addColumn<qsizetype>("number");
    QTest::addColumn<QDate>("due");

    QTest::newRow("the first") << qsizetype(1) << QDate(2028, 1, 31);
    QTest::newRow("a leap February") << qsizetype(2) << QDate(2028, 2, 29);
    QTest::newRow("the 31st again") << qsizetype(3) << QDate(2028, 3, 31);
    QTest::newRow("a common February") << qsizetype(14) << QDate(2029, 2, 28);
}

void TestLoan::paymentDates()
{
    QFETCH(qsizetype, number);
    QFETCH(QDate, due);
    QCOMPARE(monthly(1000'00, {6, 0}, 360, QDate(2028, 1, 31)).paymentDate(number), due);
    QCOMPARE(monthly(1000'00, {6, 0}, 360).paymentDate(number), QDate());
}

void TestLoan::termInWords_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("payments");
    QTest::addColumn<QString>("words");

    QTest::newRow("whole years") << usEnglish << 360 << u"30 years"_s;
    QTest::newRow("one year") << usEnglish << 12 << u"1 year"_s;
    QTest::newRow("years and months") << usEnglish << 30 << u"2 years 6 months"_s;
    QTest::newRow("one of each") << usEnglish << 13 << u"1 year 1 month"_s;
    QTest::newRow("months only") << usEnglish << 7 << u"7 months"_s;
    QTest::newRow("one month") << usEnglish << 1 << u"1 month"_s;
    QTest::newRow("grouped") << usEnglish << 32760 << u"2,730 years"_s;
    // The region's digits, each number kept in its own order.
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt) << 30
                                   << u"\u2068٢\u2069 years \u2068٦\u2069 months"_s;
}

void TestLoan::termInWords()
{
    QFETCH(QLocale, locale);
    QFETCH(int, payments);
    QFETCH(QString, words);
    QCOMPARE(::termInWords(monthly(1000'00, {6, 0}, payments), locale), words);
}

// Each count in the form for it, and in the region's digits. The forms of one come from the
// program's English plural forms, which this test never installs: they come with the words as the
// application object is made, and without them Qt would word "1 years".
void TestLoan::countsInWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("expected");

    const auto term = [](int payments, const QLocale &locale) {
        return ::termInWords(qint16(payments), PaymentPeriod::Monthly, locale);
    };
    const auto payments = [](qsizetype count, const QLocale &locale) {
        return paymentsInWords(count, PaymentPeriod::Monthly, locale);
    };
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);

    QTest::newRow("one payment") << payments(1, usEnglish) << u"1 month"_s;
    QTest::newRow("no payments") << payments(0, usEnglish) << u"0 months"_s;
    QTest::newRow("eleven payments") << payments(11, usEnglish) << u"11 months"_s;
    QTest::newRow("the most payments") << payments(32760, usEnglish) << u"32,760 months"_s;
    QTest::newRow("two years") << term(24, usEnglish) << u"2 years"_s;
    QTest::newRow("one year and months") << term(18, usEnglish) << u"1 year 6 months"_s;
    QTest::newRow("years and one month") << term(25, usEnglish) << u"2 years 1 month"_s;
    QTest::newRow("German, one year") << term(12, german) << u"1 year"_s;
    QTest::newRow("German, grouped") << term(32760, german) << u"2.730 years"_s;
    QTest::newRow("French, grouped") << payments(32760, french) << u"32\u202f760 months"_s;
    QTest::newRow("Arabic, one month") << payments(1, arabic) << u"\u2068١\u2069 month"_s;
    QTest::newRow("Arabic, one year and one month") << term(13, arabic) << u"\u2068١\u2069 year \u2068١\u2069 month"_s;
    QTest::newRow("Arabic, grouped") << payments(32760, arabic) << u"\u2068٣٢٬٧٦٠\u2069 months"_s;
}

void TestLoan::countsInWords()
{
    QFETCH(QString, words);
    QFETCH(QString, expected);
    QCOMPARE(words, expected);
}

QTEST_GUILESS_MAIN(TestLoan)
#include "tst_loan.moc"
