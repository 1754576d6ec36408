// SPDX-License-Identifier: GPL-3.0-or-later
// The offers compared as the Compare Offers window asks for them: a mortgage offer's figures worked
// out by hand, the fields read as the region writes them, both break-evens against the first row
// with their words, the current loan of a refinance, the two APR methods and their defaults, and
// every refused input. Expected figures come from the schedules worked out in exact decimals
// (Python's decimal and fractions modules), interest rounded to the cent with halves to even.
#include "cents_printing.h"
#include "offer_comparison.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Cents)
Q_DECLARE_METATYPE(DecimalRate)
Q_DECLARE_METATYPE(BreakEven)
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(AprMethod)
Q_DECLARE_METATYPE(OfferTexts)
Q_DECLARE_METATYPE(RoundedPercent)

namespace {

const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// The closing of every comparison here but where a row says otherwise: March 20, 2026, first paid
// on the first of the second month after it, May 1, so that 12 days of interest are prepaid.
const QDate closing(2026, 3, 20);
const QDate firstPayment(2026, 5, 1);

// A 30-year offer of 300,000.00 as typed in US English.
OfferTexts offerAt(const QString &rate, const QString &points = {}, const QString &fees = {},
                   const QString &otherCosts = {})
{
    return OfferTexts{u"At "_s + rate, u"300,000"_s, rate, u"30"_s, points, fees, otherCosts};
}

ComparisonTexts comparing(std::vector<OfferTexts> offers, AprMethod method = AprMethod::UnitedStates)
{
    return ComparisonTexts{closing, firstPayment, u"5"_s, method, std::nullopt, std::move(offers)};
}

const OfferFigures &figuresOf(const OfferRow &row)
{
    if (const Refusal *refusal = row.figures.problem())
        qFatal("%s refused: %s", qPrintable(row.name), qPrintable(rowMessageOf(*refusal, us)));
    return *row.figures;
}

BreakEven inMonths(int months, QDate date)
{
    return BreakEven{BreakEven::Kind::InMonths, months, date};
}

const BreakEven never{BreakEven::Kind::Never, 0, {}};
const BreakEven atOnce{BreakEven::Kind::AtOnce, 0, {}};

// The worth at monthly rate i of `count` level payments a month apart and a last one after them.
long double presentValue(long double i, Cents payment, int count, Cents last)
{
    const long double perMonth = 1 / (1 + i);
    return payment.count * (1 - std::pow(perMonth, count)) / i + last.count * std::pow(perMonth, count + 1);
}

} // namespace

using Change = std::function<void(ComparisonTexts &)>;
Q_DECLARE_METATYPE(Change)

class TestOffers : public QObject
{
    Q_OBJECT

private slots:
    void mortgageByHand();
    void readsAsTheRegionWrites_data();
    void readsAsTheRegionWrites();
    void breakEvens_data();
    void breakEvens();
    void refinance();
    void aprMethods_data();
    void aprMethods();
    void interestRounding();
    void defaults();
    void keptMonths_data();
    void keptMonths();
    void badInputs_data();
    void badInputs();
    void refusalWords();
};

void TestOffers::mortgageByHand()
{
    const Comparison comparison = compareOffers(comparing({offerAt(u"6.5"_s, u"1"_s, u"1,500"_s, u"1,200"_s)}), us);
    QCOMPARE(comparison.rows.size(), std::size_t(1));
    const OfferFigures &offer = figuresOf(comparison.rows.front());

    // 1 point of 300,000.00 is 3,000.00. A day's interest, 300,000.00 × 6.5% ÷ 365 = 53.4246…, is
    // 53.42, for the 12 days from March 20 to April 1, a month before the first payment: 641.04.
    QCOMPARE(offer.pointsCost, Cents(3000'00));
    QCOMPARE(offer.prepaidInterest, Cents(641'04));
    // 3,000.00 + 1,500.00 + 1,200.00 + 641.04.
    QCOMPARE(offer.paidAtClosing, Cents(6341'04));
    // The other closing costs stay out of the APR: 300,000.00 - 3,000.00 - 1,500.00 - 641.04.
    QCOMPARE(offer.amountFinanced, Cents(294858'96));
    QCOMPARE(offer.monthlyPayment, Cents(1896'20));
    QCOMPARE(offer.schedule->months().back().payment, Cents(1900'91));

    // The first period, 12 days longer than a month on a 30-year loan, counts as a month: the APR
    // is 12 × the monthly rate at which 359 payments of 1,896.20 and the last of 1,900.91 are
    // worth the amount financed. Half a thousandth of a percent either side, they are worth more
    // and less than it: 6.667%.
    QCOMPARE(offer.apr, (RoundedPercent{6667, 3}));
    const auto worth = [&](long double percent) {
        return presentValue(percent / 1200, offer.monthlyPayment, 359, Cents(1900'91));
    };
    QVERIFY(worth(6.6665L) > offer.amountFinanced.count);
    QVERIFY(worth(6.6675L) < offer.amountFinanced.count);
    // From the loan's own rate the search needs only a few evaluations.
    QVERIFY2(offer.aprEvaluations <= 8, qPrintable(QString::number(offer.aprEvaluations)));

    // In 5 years: 6,341.04 at closing and 60 × 1,896.20, of which 19,166.74 repaid principal (the
    // balance after 60 months is 280,833.26); the rest is the cost.
    QCOMPARE(offer.kept.months, 60);
    QVERIFY(!offer.kept.wholeTerm);
    QCOMPARE(offer.kept.paid, Cents(120113'04));
    QCOMPARE(offer.kept.principal, Cents(19166'74));
    QCOMPARE(offer.kept.cost, Cents(100946'30));
    // The schedule's 382,636.71 of interest and the 641.04 prepaid: 127.75925% of the amount.
    QCOMPARE(offer.totalInterest, Cents(383277'75));
    QCOMPARE(offer.totalInterestPercent, (RoundedPercent{127759, 3}));
    QCOMPARE(offer.totalInterestPercent.text(us), u"127.759"_s);
    QCOMPARE(offer.apr.text(german), u"6,667"_s);
}

void TestOffers::readsAsTheRegionWrites_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<OfferTexts>("texts");
    QTest::addColumn<DecimalRate>("points");

    const OfferTexts usTexts{u"A"_s, u"$300,000.00"_s, u"6.5%"_s, u"30"_s, u"1.25"_s, u"$4,500.00"_s, u"0"_s};
    QTest::newRow("US English, money as written") << us << usTexts << DecimalRate{125, -2};
    QTest::newRow("German, money as written")
        << german << OfferTexts{u"A"_s, u"300.000,00 €"_s, u"6,5 %"_s, u"30"_s, u"1,25"_s, u"4.500,00 €"_s, u""_s}
        << DecimalRate{125, -2};
    QTest::newRow("German, plain numbers")
        << german << OfferTexts{u"A"_s, u"300000"_s, u"6,5"_s, u"30"_s, u"1,25"_s, u"4500"_s, u""_s}
        << DecimalRate{125, -2};
    // Turkish writes the percent sign first.
    QTest::newRow("Turkish, the sign first")
        << QLocale(QLocale::Turkish, QLocale::Turkey)
        << OfferTexts{u"A"_s, u"300.000"_s, u"%6,5"_s, u"30"_s, u"%1,25"_s, u"4.500"_s, u""_s} << DecimalRate{125, -2};
    // Negative points are the lender's credit.
    OfferTexts credit = usTexts;
    credit.points = u"-0.5"_s;
    QTest::newRow("a lender's credit") << us << credit << DecimalRate{-5, -1};
}

void TestOffers::readsAsTheRegionWrites()
{
    QFETCH(QLocale, locale);
    QFETCH(OfferTexts, texts);
    QFETCH(DecimalRate, points);

    const Outcome<Offer, Refusal> offer = readOffer(texts, locale);
    QVERIFY2(offer, offer ? "" : qPrintable(rowMessageOf(*offer.problem(), locale)));
    QCOMPARE(offer->amount, Cents(300000'00));
    QCOMPARE(offer->annualRate, (DecimalRate{65, -1}));
    QCOMPARE(int(offer->termMonths), 360);
    QCOMPARE(offer->points, points);
    QCOMPARE(offer->fees, Cents(4500'00));
    QCOMPARE(offer->otherCosts, Cents(0));
}

void TestOffers::breakEvens_data()
{
    QTest::addColumn<OfferTexts>("offer");
    QTest::addColumn<BreakEven>("plain");
    QTest::addColumn<BreakEven>("withBalance");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("cheapestRow");

    // Against 7% with no costs: 1,995.91 a month, 690.36 of prepaid interest at closing.
    // 6.5% with 4,500.00 of points and fees, 5,141.04 at closing with its prepaid interest: 4,450.68
    // more, paid back by 99.71 a month in 45 months; sooner, in 36, counting its faster repayment.
    QTest::newRow("cheaper payment, higher costs")
        << offerAt(u"6.5"_s, u"1"_s, u"1,500"_s) << inMonths(45, QDate(2030, 1, 1)) << inMonths(36, QDate(2029, 4, 1))
        << u"45 months (January 2030)"_s << 1;
    QTest::newRow("dearer payment, higher costs")
        << offerAt(u"7.5"_s, {}, u"1,000"_s) << never << never << u"never"_s << 0;
    // 6.9% prepays less interest than 7%: nothing extra to pay back.
    QTest::newRow("lower costs") << offerAt(u"6.9"_s) << atOnce << atOnce << u"at once"_s << 1;
    // 2.02 a month less pays back 50,000.00 more only after 30 years.
    QTest::newRow("not within the term") << offerAt(u"6.99"_s, {}, u"50,000"_s) << never << never << u"never"_s << 0;
}

void TestOffers::breakEvens()
{
    QFETCH(OfferTexts, offer);
    QFETCH(BreakEven, plain);
    QFETCH(BreakEven, withBalance);
    QFETCH(QString, words);
    QFETCH(int, cheapestRow);

    const Comparison comparison = compareOffers(comparing({offerAt(u"7"_s), offer}), us);
    const OfferRow &base = comparison.rows.at(0);
    const OfferRow &row = comparison.rows.at(1);
    QCOMPARE(figuresOf(base).monthlyPayment, Cents(1995'91));
    QCOMPARE(base.breakEven.kind, BreakEven::Kind::Base);
    QCOMPARE(row.breakEven, plain);
    QCOMPARE(row.breakEvenWithBalance, withBalance);
    QCOMPARE(wordsOf(row.breakEven, us), words);

    // The lowest cost in 5 years: 102,839.49 for 7%, 99,746.30 for 6.5% with its costs.
    QCOMPARE(comparison.cheapestRow, std::optional<qsizetype>(cheapestRow));
    QVERIFY(comparison.rows.at(std::size_t(cheapestRow)).isCheapest);
    QVERIFY(!comparison.rows.at(std::size_t(1 - cheapestRow)).isCheapest);
}

void TestOffers::refinance()
{
    ComparisonTexts texts = comparing({offerAt(u"6"_s, {}, u"3,000"_s)});
    for (OfferTexts &offer : texts.offers)
        offer.amount = u"250,000"_s;
    texts.currentLoan = CurrentLoanTexts{u"250,000"_s, u"7.5"_s, u"300"_s};
    const Comparison comparison = compareOffers(texts, us);
    QCOMPARE(comparison.rows.size(), std::size_t(2));

    // The current loan comes first, with no closing costs, and its level payment over the payments
    // left: 1,847.48. Its next payment is a regular month away, so its APR is its own rate.
    const OfferRow &current = comparison.rows.at(0);
    QCOMPARE(current.name, u"Current loan"_s);
    QVERIFY(current.isCurrentLoan);
    const OfferFigures &currentFigures = figuresOf(current);
    QCOMPARE(currentFigures.paidAtClosing, Cents(0));
    QCOMPARE(currentFigures.prepaidInterest, Cents(0));
    QCOMPARE(currentFigures.monthlyPayment, Cents(1847'48));
    QCOMPARE(currentFigures.apr, (RoundedPercent{7500, 3}));
    QCOMPARE(currentFigures.kept.cost, Cents(90180'04));

    // 6% over 30 years pays 1,498.88: 348.60 a month less pays back 3,000.00 of fees and 493.20 of
    // prepaid interest in 11 months, or in 12 counting the new loan's slower repayment.
    const OfferRow &offer = comparison.rows.at(1);
    QCOMPARE(figuresOf(offer).monthlyPayment, Cents(1498'88));
    QCOMPARE(figuresOf(offer).paidAtClosing, Cents(3493'20));
    QCOMPARE(offer.breakEven, inMonths(11, QDate(2027, 3, 1)));
    QCOMPARE(offer.breakEvenWithBalance, inMonths(12, QDate(2027, 4, 1)));
    QCOMPARE(wordsOf(offer.breakEvenWithBalance, us), u"12 months (April 2027)"_s);
    // In 5 years refinancing costs 76,061.64, keeping the current loan 90,180.04.
    QCOMPARE(comparison.cheapestRow, std::optional<qsizetype>(1));
    QCOMPARE(cheapestInWords(60, us), u"Lowest cost in 5 years"_s);
}

void TestOffers::aprMethods_data()
{
    QTest::addColumn<QDate>("closing");
    QTest::addColumn<AprMethod>("method");
    QTest::addColumn<RoundedPercent>("apr");

    // 300,000.00 at 6% over 30 years with no costs but the prepaid interest. The APRC counts each
    // payment at its time in years, so that 6% a year paid monthly comes to 6.168% a year, with
    // the 12 days of interest paid at closing or without them.
    QTest::newRow("APRC, 12 days prepaid") << closing << AprMethod::EuropeanUnion << RoundedPercent{62, 1};
    QTest::newRow("APRC, a month before") << QDate(2026, 4, 1) << AprMethod::EuropeanUnion << RoundedPercent{62, 1};
    // The US APR takes the first period as a month, and the prepaid interest as a charge.
    QTest::newRow("APR, 12 days prepaid") << closing << AprMethod::UnitedStates << RoundedPercent{6018, 3};
    QTest::newRow("APR, a month before") << QDate(2026, 4, 1) << AprMethod::UnitedStates << RoundedPercent{6000, 3};
}

void TestOffers::aprMethods()
{
    QFETCH(QDate, closing);
    QFETCH(AprMethod, method);
    QFETCH(RoundedPercent, apr);

    ComparisonTexts texts = comparing({offerAt(u"6"_s)}, method);
    texts.closing = closing;
    const Comparison comparison = compareOffers(texts, us);
    const OfferFigures &offer = figuresOf(comparison.rows.front());
    QCOMPARE(offer.apr, apr);
    QCOMPARE(offer.apr.decimals, decimalsOf(method));
    QVERIFY2(offer.aprEvaluations <= 8, qPrintable(QString::number(offer.aprEvaluations)));
}

void TestOffers::interestRounding()
{
    // The schedule the offers are compared from rounds each month's interest down: so do the
    // offers' schedules. 300,000.00 at 6.5% over 30 years costs 382,630.92 of interest rounded
    // down, against 382,636.71 to the nearest cent, and its last payment is 1,895.12.
    ComparisonTexts texts = comparing({offerAt(u"6.5"_s)});
    texts.interestRounding = InterestRounding::Down;
    const Comparison comparison = compareOffers(texts, us);
    const OfferFigures &offer = figuresOf(comparison.rows.front());
    QCOMPARE(offer.loan.interestRounding, InterestRounding::Down);
    QCOMPARE(offer.schedule->totals().interest, Cents(382630'92));
    QCOMPARE(offer.schedule->months().back().payment, Cents(1895'12));
}

void TestOffers::defaults()
{
    QCOMPARE(defaultFirstPayment(QDate(2026, 3, 20)), QDate(2026, 5, 1));
    QCOMPARE(defaultFirstPayment(QDate(2026, 3, 1)), QDate(2026, 5, 1));
    QCOMPARE(defaultFirstPayment(QDate(2026, 12, 31)), QDate(2027, 2, 1));

    for (const QLocale &locale :
         {german, QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::NorwegianBokmal, QLocale::Norway),
          QLocale(QLocale::French, QLocale::Reunion)})
        QCOMPARE(defaultAprMethod(locale), AprMethod::EuropeanUnion);
    for (const QLocale &locale :
         {us, QLocale(QLocale::German, QLocale::Switzerland), QLocale(QLocale::French, QLocale::Canada), QLocale::c()})
        QCOMPARE(defaultAprMethod(locale), AprMethod::UnitedStates);
}

void TestOffers::keptMonths_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keepYears");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("wholeTerm");

    QTest::newRow("whole years") << us << u"5"_s << 60 << false;
    QTest::newRow("to the nearest month") << german << u"2,5"_s << 30 << false;
    // Beyond the term, the whole term; a number beyond any term too, without converting it.
    QTest::newRow("beyond the term") << us << u"31"_s << 360 << true;
    QTest::newRow("far beyond any term") << us << u"1e300"_s << 360 << true;
}

void TestOffers::keptMonths()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, keepYears);
    QFETCH(int, months);
    QFETCH(bool, wholeTerm);

    // Typed alike in both regions.
    ComparisonTexts texts = comparing({OfferTexts{u"A"_s, u"300000"_s, u"6"_s, u"30"_s, {}, {}, {}}});
    texts.keepYears = keepYears;
    const Comparison comparison = compareOffers(texts, locale);
    const OfferFigures &offer = figuresOf(comparison.rows.front());
    QCOMPARE(offer.kept.months, months);
    QCOMPARE(offer.kept.wholeTerm, wholeTerm);
    if (wholeTerm)
        QCOMPARE(offer.kept.paid.count - offer.paidAtClosing.count, offer.schedule->totals().payment.count);
}

void TestOffers::badInputs_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<bool>("shared");

    const auto offerField = [](QString OfferTexts::*field, QString text) {
        return Change([=](ComparisonTexts &texts) { texts.offers.front().*field = text; });
    };
    const auto refusal = [](OfferField field, RefusalReason reason) { return Refusal{field, reason, {}}; };
    using F = OfferField;
    using R = RefusalReason;

    QTest::newRow("amount not a number") << offerField(&OfferTexts::amount, u"lots"_s)
                                         << refusal(F::Amount, R::NotANumber) << false;
    QTest::newRow("amount empty") << offerField(&OfferTexts::amount, {}) << refusal(F::Amount, R::NotANumber) << false;
    QTest::newRow("amount 0") << offerField(&OfferTexts::amount, u"0"_s) << refusal(F::Amount, R::NotPositive) << false;
    QTest::newRow("amount below 0") << offerField(&OfferTexts::amount, u"-5"_s) << refusal(F::Amount, R::NotPositive)
                                    << false;
    QTest::newRow("amount finer than a cent")
        << offerField(&OfferTexts::amount, u"1,000.005"_s) << refusal(F::Amount, R::FinerThanACent) << false;
    QTest::newRow("amount beyond cents") << offerField(&OfferTexts::amount, u"1e17"_s)
                                         << refusal(F::Amount, R::TooLarge) << false;
    QTest::newRow("rate below 0") << offerField(&OfferTexts::rate, u"-1"_s) << refusal(F::Rate, R::Negative) << false;
    QTest::newRow("rate empty") << offerField(&OfferTexts::rate, {}) << refusal(F::Rate, R::NotANumber) << false;
    QTest::newRow("rate of ten digits") << offerField(&OfferTexts::rate, u"6.000000001"_s)
                                        << refusal(F::Rate, R::TooManyDigits) << false;
    QTest::newRow("rate beyond a double")
        << offerField(&OfferTexts::rate, u"1e400"_s) << refusal(F::Rate, R::TooLarge) << false;
    QTest::newRow("years 0") << offerField(&OfferTexts::years, u"0"_s) << refusal(F::Years, R::NotWholeYears) << false;
    QTest::newRow("years not whole") << offerField(&OfferTexts::years, u"2.5"_s) << refusal(F::Years, R::NotWholeYears)
                                     << false;
    QTest::newRow("years beyond 2730") << offerField(&OfferTexts::years, u"2731"_s)
                                       << refusal(F::Years, R::NotWholeYears) << false;
    QTest::newRow("points not a number") << offerField(&OfferTexts::points, u"one"_s)
                                         << refusal(F::Points, R::NotANumber) << false;
    QTest::newRow("fees below 0") << offerField(&OfferTexts::fees, u"-5"_s) << refusal(F::Fees, R::Negative) << false;
    QTest::newRow("other costs finer than a cent")
        << offerField(&OfferTexts::otherCosts, u"0.001"_s) << refusal(F::OtherCosts, R::FinerThanACent) << false;
    // Points and fees as large as the amount: nothing financed, blamed on the fees where they alone
    // take it all.
    QTest::newRow("points and fees take it all") << Change([](ComparisonTexts &texts) {
        texts.offers.front().points = u"99"_s;
        texts.offers.front().fees = u"3,000"_s;
    }) << refusal(F::Points, R::NothingFinanced) << false;
    QTest::newRow("fees take it all") << offerField(&OfferTexts::fees, u"300,000"_s)
                                      << refusal(F::Fees, R::NothingFinanced) << false;
    // At 10^20 percent the payment does not fit 64 bits of cents: the payments cannot repay it.
    QTest::newRow("payments cannot repay it")
        << offerField(&OfferTexts::rate, u"1e20"_s)
        << Refusal{F::Rate, R::CannotRepay, LoanSchedule::Problem::PaymentTooLarge} << false;
    // First paid in January 9970, 30 years end in December 9999, and 31 after it.
    QTest::newRow("last payment after 9999") << Change([](ComparisonTexts &texts) {
        texts.closing = QDate(9969, 11, 20);
        texts.firstPayment = QDate(9970, 1, 1);
        texts.offers.front().years = u"31"_s;
    }) << refusal(F::Years, R::PastYear9999) << false;

    QTest::newRow("closing after the first payment")
        << Change([](ComparisonTexts &texts) { texts.closing = texts.firstPayment.addDays(1); })
        << refusal(F::Closing, R::ClosingNotBeforeFirstPayment) << true;
    QTest::newRow("closing on the first payment")
        << Change([](ComparisonTexts &texts) { texts.closing = texts.firstPayment; })
        << refusal(F::Closing, R::ClosingNotBeforeFirstPayment) << true;
    QTest::newRow("kept 0 years") << Change([](ComparisonTexts &texts) { texts.keepYears = u"0"_s; })
                                  << refusal(F::KeepYears, R::NotPositive) << true;
    QTest::newRow("kept less than 0") << Change([](ComparisonTexts &texts) { texts.keepYears = u"-1"_s; })
                                      << refusal(F::KeepYears, R::NotPositive) << true;
    QTest::newRow("kept under half a month") << Change([](ComparisonTexts &texts) { texts.keepYears = u"0.04"_s; })
                                             << refusal(F::KeepYears, R::NotPositive) << true;
    QTest::newRow("kept not a number") << Change([](ComparisonTexts &texts) { texts.keepYears = u"five"_s; })
                                       << refusal(F::KeepYears, R::NotANumber) << true;

    // The current loan's own fields refuse its row, which is the first.
    const auto current = [](CurrentLoanTexts loan) {
        return Change([=](ComparisonTexts &texts) { texts.currentLoan = loan; });
    };
    QTest::newRow("no current balance") << current({{}, u"7"_s, u"300"_s}) << refusal(F::CurrentBalance, R::NotANumber)
                                        << false;
    QTest::newRow("current rate below 0")
        << current({u"250,000"_s, u"-7"_s, u"300"_s}) << refusal(F::CurrentRate, R::Negative) << false;
    QTest::newRow("no payments left") << current({u"250,000"_s, u"7"_s, u"0"_s})
                                      << refusal(F::CurrentPaymentsLeft, R::NotWholePayments) << false;
    QTest::newRow("payments beyond 16 bits")
        << current({u"250,000"_s, u"7"_s, u"32768"_s}) << refusal(F::CurrentPaymentsLeft, R::NotWholePayments) << false;
}

void TestOffers::badInputs()
{
    QFETCH(Change, change);
    QFETCH(Refusal, refusal);
    QFETCH(bool, shared);

    // The refused offer first, a good one after it.
    ComparisonTexts texts = comparing({offerAt(u"6.5"_s), offerAt(u"7"_s)});
    change(texts);
    const Comparison comparison = compareOffers(texts, us);

    const OfferRow &refused = comparison.rows.front();
    QVERIFY(!refused.figures);
    QCOMPARE(*refused.figures.problem(), refusal);
    const QString words = rowMessageOf(refusal, us);
    QVERIFY2(words.startsWith(nameOf(refusal.field) + u": "_s), qPrintable(words));
    QVERIFY(words.size() > nameOf(refusal.field).size() + 10);
    QVERIFY(!refused.isCheapest);

    // A shared field is refused beside it, and no row shows figures; another offer's own refusal
    // leaves the rest their figures, but nothing to compare them with.
    QCOMPARE(comparison.sharedRefusals, shared ? std::vector<Refusal>{refusal} : std::vector<Refusal>{});
    const OfferRow &other = comparison.rows.back();
    QVERIFY2(bool(other.figures) == !shared,
             other.figures ? "figures" : qPrintable(rowMessageOf(*other.figures.problem(), us)));
    QCOMPARE(other.breakEven.kind, BreakEven::Kind::NoBase);
    QCOMPARE(wordsOf(other.breakEven, us), u"not known: the first row has no figures"_s);
}

void TestOffers::refusalWords()
{
    // Beside the field, with the region's numbers; in the row, after the field's name.
    const Refusal rate{OfferField::Rate, RefusalReason::NotANumber, {}};
    QCOMPARE(messageOf(rate, german), u"Enter a percent as your region writes it, such as 6,5."_s);
    QCOMPARE(rowMessageOf(rate, us), u"Rate: Enter a percent as your region writes it, such as 6.5."_s);
    const Refusal fees{OfferField::Fees, RefusalReason::NotANumber, {}};
    QCOMPARE(messageOf(fees, german),
             u"Enter an amount of at least 0 as your region writes it, such as 4.500,00, or nothing."_s);
    const Refusal cannotRepay{OfferField::Rate, RefusalReason::CannotRepay, LoanSchedule::Problem::BalanceOutgrows};
    QVERIFY(messageOf(cannotRepay, us).endsWith(messageOf(LoanSchedule::Problem::BalanceOutgrows)));
}

QTEST_GUILESS_MAIN(TestOffers)
#include "tst_offers.moc"
