// SPDX-License-Identifier: GPL-3.0-or-later
// An adjustable rate: its terms read from the fields, the rate at each change along each path of
// the index, the schedule that recasts its payment at each change, and the summary's figures and
// words. Expected figures were worked out in exact fractions (Python's fractions module), each
// month's interest and each recast payment rounded to the cent, halves to even.
#include "cents_printing.h"
#include "field_reading.h"
#include "fixtures.h"
#include "payment_changes.h"
#include "rate_terms_reading.h"
#include "rate_words.h"
#include "schedule_invariants.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(IndexPath)
Q_DECLARE_METATYPE(RateTermTexts)
Q_DECLARE_METATYPE(RateTermRefusal)
Q_DECLARE_METATYPE(std::optional<RateTerms>)

namespace {

// A 7/6 offer as typed: the first rate for seven years, then a change every six months to the
// index plus 2.75, within caps of 2, 1 and 5 points, no lower than the margin.
RateTermTexts sevenSixTexts(const QString &index, IndexPath path = IndexPath::Stays)
{
    return RateTermTexts{.adjustable = true,
                         .fixedYears = u"7"_s,
                         .changeMonths = u"6"_s,
                         .index = index,
                         .margin = u"2.75"_s,
                         .firstCap = u"2"_s,
                         .periodicCap = u"1"_s,
                         .lifetimeCap = u"5"_s,
                         .floor = QString(),
                         .path = path,
                         .typedIndex = u"4.25; 4.5; 5"_s};
}

RateTerms sevenSix(const QString &index, IndexPath path = IndexPath::Stays)
{
    const RateTermsReading reading = readRateTerms(sevenSixTexts(index, path), usEnglish);
    if (!reading.terms)
        qFatal("the terms do not read: %s", qPrintable(messageOf(reading.refusals.front(), usEnglish)));
    return *reading.terms;
}

// 300,000.00 over 30 years, first paid on January 1, 2026, at `rate` for its first seven years.
LoanSchedule sevenSixLoan(float rate, const RateTerms &terms, const ExtraPayments &extras = {})
{
    auto schedule = LoanSchedule::amortize(loanOf(rate, 360, 300000.0, QDate(2026, 1, 1)), extras, terms);
    if (const auto *problem = schedule.problem())
        qFatal("no schedule: %s", qPrintable(messageOf(*problem)));
    return std::move(schedule).value();
}

// The rates of the changes as the program writes them, separated by semicolons: "5;6;7;7.25".
QString ratesText(const RateChanges &changes)
{
    QStringList rates;
    for (DecimalRate rate : changes.rates)
        rates << rate.plainText();
    return rates.join(u';');
}

void verifyInvariants(const LoanSchedule &schedule)
{
    const QString broken = brokenScheduleInvariant(schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

} // namespace

namespace QTest {
template<>
char *toString(const RateStep &step)
{
    return qstrdup(QByteArray("from payment " + QByteArray::number(step.fromPayment) + " at "
                              + step.rate.plainText().toLatin1() + "%, paying "
                              + QByteArray::number(step.payment.count))
                       .constData());
}
} // namespace QTest

class TestRateChanges : public QObject
{
    Q_OBJECT

private slots:
    void handWorkedFirstChange();
    void paths_data();
    void paths();
    void capsAndFloor_data();
    void capsAndFloor();
    void extraLowersTheRecast();
    void highestPaymentOnTheWorstPath();
    void fixedPeriodAsLongAsTheTerm();
    void longestLoan();
    void refusedSchedules();
    void reading_data();
    void reading();
    void refusals_data();
    void refusals();
    void summary_data();
    void summary();
    void termsForThePlan();
};

void TestRateChanges::handWorkedFirstChange()
{
    // 300,000.00 at 6% pays 1,798.65 a month and owes 268,918.26 after 84 payments. The index
    // 4.3125 plus the margin 2.75 is 7.0625, which goes up to 7.125; the first cap allows up to 8.
    // The level payment of 268,918.26 over 276 months at 7.125% is 1,983.886…, so 1,983.89;
    // payment 85's interest is 268,918.26 × 0.0059375 = 1,596.702…, so 1,596.70.
    const LoanSchedule schedule = sevenSixLoan(6.0f, sevenSix(u"4.3125"_s));
    QCOMPARE(schedule.months()[83].balance, Cents(268918'26));
    QCOMPARE(schedule.rateSteps()[1], (RateStep{85, {7125, -3}, Cents(1983'89)}));
    const ScheduleFigures &changed = schedule.months()[84];
    QCOMPARE(changed.payment, Cents(1983'89));
    QCOMPARE(changed.interest, Cents(1596'70));
    QCOMPARE(changed.balance, Cents(268531'07));
    QCOMPARE(firstRateChangeOf(schedule), (FirstRateChange{85, QDate(2033, 1, 1), {7125, -3}, Cents(1983'89)}));
    // The months before the change are the fixed loan's.
    const LoanSchedule fixed = scheduleOf(6.0f, 360, 300000.0, {}, QDate(2026, 1, 1));
    QVERIFY(std::equal(fixed.months().begin(), fixed.months().begin() + 84, schedule.months().begin()));
    QCOMPARE(schedule.totals().interest, Cents(398640'48));
    verifyInvariants(schedule);
    // The same worked out from the fixed schedule.
    QCOMPARE(fixed.withRateTerms(schedule.rateTerms())->months(), schedule.months());
}

void TestRateChanges::paths_data()
{
    QTest::addColumn<IndexPath>("path");
    QTest::addColumn<QString>("rates");

    // From 3%, with the index at 4.5 the fully indexed rate is 7.25: the first cap holds the
    // first change to 5, the periodic cap each later one to a point more.
    QTest::newRow("stays: to the fully indexed rate") << IndexPath::Stays << u"5;6;7;7.25"_s;
    QTest::newRow("rises: by the caps to the lifetime cap") << IndexPath::Rises << u"5;6;7;8"_s;
    // 3 − 2 is 1, below the floor, which is the margin.
    QTest::newRow("falls: to the floor") << IndexPath::Falls << u"2.75"_s;
    // 4.25, 4.5, then 5 held: 7, 7.25, 7.75, within the caps from 3.
    QTest::newRow("as typed: the list, its last entry held") << IndexPath::AsTyped << u"5;6;7;7.75"_s;
}

void TestRateChanges::paths()
{
    QFETCH(IndexPath, path);
    QFETCH(QString, rates);

    const LoanSchedule schedule = sevenSixLoan(3.0f, sevenSix(u"4.5"_s, path));
    QCOMPARE(ratesText(schedule.rateChanges()), rates);
    // Every month at the rate of its change: the last rate holds to the end.
    const QStringList each = rates.split(u';');
    for (qsizetype change = 0; change < 8; ++change) {
        const qsizetype number = 85 + 6 * change;
        const QString expected = each[std::min(change, each.size() - 1)];
        QCOMPARE(schedule.stepOf(number).rate.plainText(), expected);
        QCOMPARE(schedule.stepOf(number + 5).rate.plainText(), expected);
    }
    QCOMPARE(schedule.stepOf(84).rate, (DecimalRate{3, 0}));
    verifyInvariants(schedule);
}

void TestRateChanges::capsAndFloor_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("floor");
    QTest::addColumn<float>("firstRate");
    QTest::addColumn<QString>("rates");

    // 4.3 + 2.75 = 7.05 goes down to 7; 4.35 + 2.75 = 7.1 up to 7.125. All within the caps from 6.
    QTest::newRow("nearest eighth, down") << u"4.3"_s << QString() << 6.0f << u"7"_s;
    QTest::newRow("nearest eighth, up") << u"4.35"_s << QString() << 6.0f << u"7.125"_s;
    // The first cap holds the first change to 6 + 2, the periodic cap each later one to 1 more.
    QTest::newRow("first and periodic caps bind") << u"6.25"_s << QString() << 6.0f << u"8;9"_s;
    // 6.25 + 2.75 = 9 wanted, but never more than 3.5 + 5.
    QTest::newRow("lifetime cap binds") << u"6.25"_s << QString() << 3.5f << u"5.5;6.5;7.5;8.5"_s;
    // The index at 0 leaves the margin, 2.75, but the floor is 4.
    QTest::newRow("floor binds") << u"0"_s << u"4"_s << 6.0f << u"4"_s;
    QTest::newRow("floor below the margin") << u"0"_s << u"1.5"_s << 6.0f << u"4;3;2.75"_s;
    // The first rate's own decimals, which no rounding takes away, moved by the caps.
    QTest::newRow("a first rate of many decimals")
        << u"9"_s << QString() << 4.9999995f << u"6.9999995;7.9999995;8.9999995;9.9999995"_s;
}

void TestRateChanges::capsAndFloor()
{
    QFETCH(QString, index);
    QFETCH(QString, floor);
    QFETCH(float, firstRate);
    QFETCH(QString, rates);

    RateTerms terms = sevenSix(index);
    if (!floor.isEmpty())
        terms.floor = *readPercentField(floor, usEnglish);
    const LoanSchedule schedule = sevenSixLoan(firstRate, terms);
    QCOMPARE(ratesText(schedule.rateChanges()), rates);
    verifyInvariants(schedule);
}

void TestRateChanges::extraLowersTheRecast()
{
    // 100 a month from the first payment leaves 258,510.90 owed after 84 payments, whose level
    // payment over 276 months at 7.125% is 1,907.11, where without the extra it is 1,983.89.
    const RateTerms terms = sevenSix(u"4.3125"_s);
    const ExtraPayments extras{Cents(100'00), 1, {}};
    const LoanSchedule schedule = sevenSixLoan(6.0f, terms, extras);
    QCOMPARE(schedule.months()[83].balance, Cents(258510'90));
    QCOMPARE(schedule.stepOf(85), (RateStep{85, {7125, -3}, Cents(1907'11)}));
    // Each later change recasts on a lower balance again.
    QCOMPARE(schedule.stepOf(91).payment, Cents(1902'58));
    verifyInvariants(schedule);
    // The same from the adjustable schedule without extras, as a window works it out.
    const LoanSchedule without = sevenSixLoan(6.0f, terms);
    QCOMPARE(without.withExtras(extras)->months(), schedule.months());
    QCOMPARE(without.withExtras(extras)->rateSteps(), schedule.rateSteps());
    const QString broken = brokenExtraInvariant(without, schedule);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestRateChanges::highestPaymentOnTheWorstPath()
{
    // Rising from 6% by the caps: 8, 9, 10, then 11, the lifetime cap, from payment 103 at 2,666.42;
    // a later change recasts it a cent higher, 2,666.43 from payment 145.
    const LoanSchedule shown = sevenSixLoan(6.0f, sevenSix(u"4.3125"_s));
    const auto worst = worstCaseOf(shown);
    QVERIFY(worst);
    QCOMPARE(ratesText(worst->rateChanges()), u"8;9;10;11"_s);
    QCOMPARE(worst->stepOf(103).payment, Cents(2666'42));
    QCOMPARE(highestPaymentOf(*worst), (HighestPayment{145, Cents(2666'43)}));
    QCOMPARE(worst->totals().interest, Cents(580592'08));
    verifyInvariants(*worst);
    // Along the falling path the first payment is the highest.
    const LoanSchedule falling = sevenSixLoan(6.0f, sevenSix(u"4.3125"_s, IndexPath::Falls));
    QCOMPARE(highestPaymentOf(falling), (HighestPayment{1, Cents(1798'65)}));
    // The worst path's schedule of the worst path is itself.
    QCOMPARE(worstCaseOf(*worst)->rateSteps(), worst->rateSteps());
}

void TestRateChanges::fixedPeriodAsLongAsTheTerm()
{
    RateTerms terms = sevenSix(u"4.3125"_s);
    terms.fixedYears = 30;
    const LoanSchedule fixed = scheduleOf(6.0f, 360, 300000.0, {}, QDate(2026, 1, 1));
    const LoanSchedule schedule = sevenSixLoan(6.0f, terms);
    QVERIFY(!schedule.isAdjustable());
    QVERIFY(!firstRateChangeOf(schedule));
    QCOMPARE(schedule.months(), fixed.months());
    QCOMPARE(schedule.rateSteps().size(), std::size_t(1));
    // A year less, and the last twelve payments are at a new rate.
    terms.fixedYears = 29;
    QCOMPARE(sevenSixLoan(6.0f, terms).rateChanges().firstChange, 349);
}

void TestRateChanges::longestLoan()
{
    // 250,000.00 at 5% over 2730 years, adjustable every 6 months after 7 years: 5,447 changes,
    // each recast exactly, yet the rate settles after a few and the list of rates stays short.
    RateTerms terms = sevenSix(u"4.3125"_s);
    const auto schedule = LoanSchedule::amortize(loanOf(5.0f, 32760, 250000.0, QDate(2027, 1, 1)), {}, terms);
    QVERIFY(schedule);
    QCOMPARE(ratesText(schedule->rateChanges()), u"7;7.125"_s);
    QCOMPARE(qsizetype(schedule->months().size()), 32760);
    verifyInvariants(*schedule);
}

void TestRateChanges::refusedSchedules()
{
    // 4.9999995 plus a cap of 0.000000001 would need ten significant digits.
    RateTerms terms = sevenSix(u"4.3125"_s, IndexPath::Rises);
    terms.firstCap = {1, -9};
    const auto schedule = LoanSchedule::amortize(loanOf(4.9999995f, 360, 300000.0), {}, terms);
    QCOMPARE(schedule.problem() ? *schedule.problem() : LoanSchedule::Problem::NoMonths,
             LoanSchedule::Problem::RateTooPrecise);
    QVERIFY(!messageOf(LoanSchedule::Problem::RateTooPrecise).isEmpty());

    // The terms count years and months: a loan paid every two weeks is refused them, in words.
    const Loan biweekly = loanOf(6.0f, 360, 300000.0).withPeriod(PaymentPeriod::Biweekly);
    const auto other = LoanSchedule::amortize(biweekly, {}, sevenSix(u"4.3125"_s));
    QCOMPARE(other.problem() ? *other.problem() : LoanSchedule::Problem::NoMonths,
             LoanSchedule::Problem::RateChangesMonthlyOnly);
    QVERIFY(!messageOf(LoanSchedule::Problem::RateChangesMonthlyOnly).isEmpty());
}

void TestRateChanges::reading_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<RateTermTexts>("texts");
    QTest::addColumn<std::optional<RateTerms>>("terms");

    // With its sign, and a list that ends with a semicolon.
    RateTermTexts usual = sevenSixTexts(u"4.25"_s, IndexPath::AsTyped);
    usual.margin = u"2.75%"_s;
    usual.typedIndex = u"4.25; 4.5; 5;"_s;
    RateTerms terms{.fixedYears = 7,
                    .changeMonths = 6,
                    .index = {425, -2},
                    .margin = {275, -2},
                    .firstCap = {2, 0},
                    .periodicCap = {1, 0},
                    .lifetimeCap = {5, 0},
                    .floor = {275, -2},
                    .path = IndexPath::AsTyped,
                    .typedIndex = {{425, -2}, {45, -1}, {5, 0}}};
    QTest::newRow("US English, the floor the margin") << usEnglish << usual << std::optional(terms);

    RateTermTexts germanTexts = usual;
    germanTexts.index = u"4,25"_s;
    germanTexts.margin = u"2,75 %"_s;
    germanTexts.floor = u"1,5"_s;
    germanTexts.typedIndex = u"4,25; 4,5; 5"_s;
    RateTerms germanTerms = terms;
    germanTerms.floor = {15, -1};
    QTest::newRow("German, a floor of its own") << german << germanTexts << std::optional(germanTerms);

    // Along another path the typed index is not read, not even refused.
    RateTermTexts staying = usual;
    staying.path = IndexPath::Stays;
    staying.typedIndex = u"nonsense"_s;
    RateTerms stayingTerms = terms;
    stayingTerms.path = IndexPath::Stays;
    stayingTerms.typedIndex.clear();
    QTest::newRow("the typed index unread") << usEnglish << staying << std::optional(stayingTerms);

    RateTermTexts unticked = usual;
    unticked.adjustable = false;
    unticked.index = u"nonsense"_s;
    QTest::newRow("not adjustable: nothing read") << usEnglish << unticked << std::optional<RateTerms>();
}

void TestRateChanges::reading()
{
    QFETCH(QLocale, locale);
    QFETCH(RateTermTexts, texts);
    QFETCH(std::optional<RateTerms>, terms);

    const RateTermsReading reading = readRateTerms(texts, locale);
    QCOMPARE(reading.terms, terms);
    QVERIFY(reading.refusals.empty());
}

void TestRateChanges::refusals_data()
{
    QTest::addColumn<RateField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<RateTermRefusal>("refusal");
    QTest::addColumn<QString>("message");

    const auto refused = [](RateField field, RateTermProblem problem, qsizetype entry = 0) {
        return RateTermRefusal{field, problem, entry};
    };
    QTest::newRow("a negative margin") << RateField::Margin << u"-1"_s
                                       << refused(RateField::Margin, RateTermProblem::Negative)
                                       << u"This cannot be below 0."_s;
    QTest::newRow("a negative cap") << RateField::PeriodicCap << u"-0.5"_s
                                    << refused(RateField::PeriodicCap, RateTermProblem::Negative)
                                    << u"This cannot be below 0."_s;
    QTest::newRow("a negative index") << RateField::Index << u"-2%"_s
                                      << refused(RateField::Index, RateTermProblem::Negative)
                                      << u"This cannot be below 0."_s;
    QTest::newRow("a change every 0 months")
        << RateField::ChangeMonths << u"0"_s << refused(RateField::ChangeMonths, RateTermProblem::NotMonths)
        << u"Enter a whole number of months from 1 to 32,767, such as 6."_s;
    QTest::newRow("no fixed period") << RateField::FixedYears << u"0"_s
                                     << refused(RateField::FixedYears, RateTermProblem::NotYears)
                                     << u"Enter a whole number of years from 1 to 9,999, such as 7."_s;
    QTest::newRow("part of a year") << RateField::FixedYears << u"7.5"_s
                                    << refused(RateField::FixedYears, RateTermProblem::NotYears)
                                    << u"Enter a whole number of years from 1 to 9,999, such as 7."_s;
    QTest::newRow("an index left empty") << RateField::Index << QString()
                                         << refused(RateField::Index, RateTermProblem::Missing)
                                         << u"Enter a percent as your region writes it, such as 4.25."_s;
    QTest::newRow("a cap above 100") << RateField::LifetimeCap << u"150"_s
                                     << refused(RateField::LifetimeCap, RateTermProblem::AboveHundred)
                                     << u"Enter a percent from 0 to 100."_s;
    QTest::newRow("a typed entry that does not read")
        << RateField::TypedIndex << u"4.25; 4.5; four"_s
        << refused(RateField::TypedIndex, RateTermProblem::NotAPercent, 3)
        << u"Entry 3 is not a percent. Enter the index at each change in percent, separated by semicolons, such "
           u"as 4.25; 4.5; 5."_s;
    QTest::newRow("a typed entry left empty")
        << RateField::TypedIndex << u"4.25;; 5"_s << refused(RateField::TypedIndex, RateTermProblem::Missing, 2)
        << u"Entry 2 is empty. Enter the index at each change in percent, separated by semicolons, such as 4.25; "
           u"4.5; 5."_s;
    QTest::newRow("a negative typed entry")
        << RateField::TypedIndex << u"-1"_s << refused(RateField::TypedIndex, RateTermProblem::Negative, 1)
        << u"Entry 1: This cannot be below 0."_s;
    QTest::newRow("no typed entry at all")
        << RateField::TypedIndex << u" "_s << refused(RateField::TypedIndex, RateTermProblem::Missing)
        << u"Enter the index at each change in percent, separated by semicolons, such as 4.25; 4.5; 5."_s;
}

void TestRateChanges::refusals()
{
    QFETCH(RateField, field);
    QFETCH(QString, text);
    QFETCH(RateTermRefusal, refusal);
    QFETCH(QString, message);

    RateTermTexts texts = sevenSixTexts(u"4.25"_s, IndexPath::AsTyped);
    QString *const fields[] = {&texts.fixedYears,  &texts.changeMonths, &texts.index, &texts.margin,    &texts.firstCap,
                               &texts.periodicCap, &texts.lifetimeCap,  &texts.floor, &texts.typedIndex};
    *fields[int(field)] = text;
    const RateTermsReading reading = readRateTerms(texts, usEnglish);
    QVERIFY(!reading.terms);
    QCOMPARE(reading.refusals, std::vector<RateTermRefusal>{refusal});
    QCOMPARE(messageOf(refusal, usEnglish), message);
}

void TestRateChanges::summary_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<int>("fixedYears");
    QTest::addColumn<qint64>("monthlyExtra");
    QTest::addColumn<QString>("words");

    const QDate january2026(2026, 1, 1);
    QTest::newRow("dated") << usEnglish << january2026 << 7 << qint64(0)
                           << u"The rate first changes with payment 85, due in January 2033: to 7.125%, and the "
                              u"payment to $1,983.89. Shown with the index staying at 4.3125%. The caps allow a "
                              u"payment of at most $2,666.43, from payment 145, due in January 2038. Along this path "
                              u"the interest over the loan comes to $398,640.48."_s;
    QTest::newRow("German, undated")
        << german << QDate() << 7 << qint64(0)
        << u"The rate first changes with payment 85: to 7,125%, and the payment to 1.983,89\u00a0€. Shown with the "
           u"index staying at 4,3125%. The caps allow a payment of at most 2.666,43\u00a0€, from payment 145. Along "
           u"this path the interest over the loan comes to 398.640,48\u00a0€."_s;
    QTest::newRow("repaid before the first change")
        << usEnglish << january2026 << 7 << qint64(5000'00)
        << u"The loan is repaid before its rate first changes with payment 85, due in January 2033. Shown with the "
           u"index staying at 4.3125%. The caps never let the payment rise above the first, $1,798.65. Along this "
           u"path the interest over the loan comes to $39,789.59."_s;
    QTest::newRow("fixed for the whole term")
        << usEnglish << january2026 << 30 << qint64(0)
        << u"The rate is fixed for the whole loan: its fixed period of 30 years lasts as long as the term or "
           u"longer."_s;
}

void TestRateChanges::summary()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, firstPayment);
    QFETCH(int, fixedYears);
    QFETCH(qint64, monthlyExtra);
    QFETCH(QString, words);

    RateTerms terms = sevenSix(u"4.3125"_s);
    terms.fixedYears = fixedYears;
    const auto schedule = LoanSchedule::amortize(loanOf(6.0f, 360, 300000.0, firstPayment),
                                                 ExtraPayments{Cents(monthlyExtra), 1, {}}, terms);
    const auto worst = worstCaseOf(*schedule);
    QString summary = rateChangeSummary(*schedule, *worst, locale);
    // The marks that keep the numbers' order, which a reader does not see.
    summary.remove(QChar(0x200e)).remove(QChar(0x2068)).remove(QChar(0x2069));
    QCOMPARE(summary, words);
}

// The printed plan states the terms whatever the path, the index now among them.
void TestRateChanges::termsForThePlan()
{
    QString words = rateTermsText(sevenSix(u"4.3125"_s, IndexPath::Falls), german);
    words.remove(QChar(0x200e)).remove(QChar(0x2068)).remove(QChar(0x2069));
    QCOMPARE(words,
             u"The rate is fixed for 7 years, then changes every 6 months to the index, now 4,3125%, plus a margin of "
             "2,75%, rounded to the nearest 1/8%, within caps of 2, 1 and 5 points (the first change, each later "
             "change, and over the loan above the first rate), and no lower than 2,75%. Shown with the index falling "
             "as fast as the caps allow."_s);
}

QTEST_GUILESS_MAIN(TestRateChanges)
#include "tst_rate_changes.moc"
