// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras_reading.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Two fixed locales: us for most rows, and german to check that the decimal comma and the grouping
// dot swap roles, and that month messages group with a dot.
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// A reading as text, so that a table row can say what it expects: the cents, or the problem.
template<typename Value>
QString shown(const Outcome<Value, ExtraProblem> &reading)
{
    // A problem is checked first, so a refused reading never reaches its value and prints in the
    // same "problem N" form that problem() gives the table's expectations.
    if (const ExtraProblem *problem = reading.problem())
        return u"problem %1"_s.arg(int(*problem));
    // Cents are shown by their count, so 1,000.50 shows as 100050; any other value, such as a
    // month, prints as the number itself.
    if constexpr (std::is_same_v<Value, Cents>)
        return QString::number(reading->count);
    else
        return QString::number(*reading);
}

// The expected text for a refused row; it must match shown() character for character, or every
// refused row would fail.
QString problem(ExtraProblem problem)
{
    return u"problem %1"_s.arg(int(problem));
}

} // namespace

// Lets ExtraTexts be a column type in everyField_data and be fetched back with QFETCH.
Q_DECLARE_METATYPE(ExtraTexts)

class TestExtrasReading : public QObject
{
    Q_OBJECT

private slots:
    void amount_data();
    void amount();
    void month_data();
    void month();
    void everyField_data();
    void everyField();
    void rowsOfTheOneTimeExtras();
    void messages();
};

void TestExtrasReading::amount_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty is no extra") << us << QString() << u"0"_s;
    QTest::newRow("whole") << us << u"100"_s << u"10000"_s;
    QTest::newRow("grouped, with cents") << us << u"1,000.50"_s << u"100050"_s;
    QTest::newRow("zero") << us << u"0"_s << u"0"_s;
    // No payment is finer than a cent: such an amount is refused, never rounded away unsaid.
    QTest::newRow("a tenth of a cent") << us << u"0.001"_s << problem(ExtraProblem::FinerThanACent);
    // 0.125 has a third decimal that is not zero, so it is refused rather than rounded to 12 or 13
    // cents.
    QTest::newRow("half a cent") << us << u"0.125"_s << problem(ExtraProblem::FinerThanACent);
    // In German the comma is the decimal mark, so 12,345 reads as 12.345 with three decimals, not
    // as twelve thousand.
    QTest::newRow("a cent finer in German") << german << u"12,345"_s << problem(ExtraProblem::FinerThanACent);
    // The third decimal here is zero, so 1.500 is exactly 150 cents and is taken.
    QTest::newRow("trailing zeros are whole cents") << us << u"1.500"_s << u"150"_s;
    // 5e-2 is 0.05, exactly five cents, so an exponent is read as well.
    QTest::newRow("an exponent of whole cents") << us << u"5e-2"_s << u"5"_s;
    QTest::newRow("German decimal comma") << german << u"1.000,50"_s << u"100050"_s;
    QTest::newRow("German refuses the decimal point")
        << german << u"1,000.50"_s << problem(ExtraProblem::AmountNotValid);
    QTest::newRow("negative") << us << u"-5"_s << problem(ExtraProblem::AmountNotValid);
    QTest::newRow("words") << us << u"fifty"_s << problem(ExtraProblem::AmountNotValid);
    QTest::newRow("blank") << us << u" "_s << problem(ExtraProblem::AmountNotValid);
    QTest::newRow("infinity written out") << us << u"inf"_s << problem(ExtraProblem::AmountNotValid);
    // 1e400 overflows a double, while 1e17 fits one but is 1e19 cents, past the largest qint64 of
    // about 9.22e18; both give AmountTooLarge.
    QTest::newRow("beyond a double") << us << u"1e400"_s << problem(ExtraProblem::AmountTooLarge);
    QTest::newRow("beyond 64-bit cents") << us << u"1e17"_s << problem(ExtraProblem::AmountTooLarge);
    // Money as the schedule writes it reads as the loan amount does.
    QTest::newRow("dollars as written") << us << u"$1,000.50"_s << u"100050"_s;
    // U+00A0 is a no-break space before the euro sign; the next row checks that an ordinary typed
    // space reads the same.
    QTest::newRow("euros as written") << german << u"1.000,50\u00A0€"_s << u"100050"_s;
    QTest::newRow("euros typed") << german << u"1.000,50 €"_s << u"100050"_s;
    // The thousands here are separated by a plain typed space.
    QTest::newRow("French euros typed") << QLocale(QLocale::French, QLocale::France) << u"1 000,50 €"_s << u"100050"_s;
    // Accounting brackets mark a negative, which is refused just as -5 is.
    QTest::newRow("negative in brackets") << us << u"($5.00)"_s << problem(ExtraProblem::AmountNotValid);
    QTest::newRow("negative euros") << german << u"-5,00 €"_s << problem(ExtraProblem::AmountNotValid);
    QTest::newRow("symbol alone") << us << u"$"_s << problem(ExtraProblem::AmountNotValid);
    QTest::newRow("dollars beyond 64-bit cents") << us << u"$1e17"_s << problem(ExtraProblem::AmountTooLarge);
}

// Each row reads its text in its own locale and compares through shown(), so a value and a problem
// are checked by one comparison.
void TestExtrasReading::amount()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(shown(readExtraAmount(text, locale)), expected);
}

void TestExtrasReading::month_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first") << u"1"_s << u"1"_s;
    QTest::newRow("last") << u"360"_s << u"360"_s;
    QTest::newRow("blanks around") << u" 12 "_s << u"12"_s;
    QTest::newRow("0") << u"0"_s << problem(ExtraProblem::MonthOutsideTerm);
    QTest::newRow("after the term") << u"361"_s << problem(ExtraProblem::MonthOutsideTerm);
    // 65537 is past what 16 bits hold, yet it still gives the same problem as any month outside
    // the term.
    QTest::newRow("beyond 16 bits") << u"65537"_s << problem(ExtraProblem::MonthOutsideTerm);
    // Only whole numbers are months: 1.5, empty text and a name all give MonthOutsideTerm, as no
    // other problem is used for months.
    QTest::newRow("not whole") << u"1.5"_s << problem(ExtraProblem::MonthOutsideTerm);
    QTest::newRow("empty") << QString() << problem(ExtraProblem::MonthOutsideTerm);
    QTest::newRow("a name") << u"May"_s << problem(ExtraProblem::MonthOutsideTerm);
}

void TestExtrasReading::month()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The term is 360 months, the bound that the rows for 360 and 361 test from either side.
    QCOMPARE(shown(readExtraMonth(text, us, 360)), expected);
}

void TestExtrasReading::everyField_data()
{
    QTest::addColumn<ExtraTexts>("texts");
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<QString>("fromMonth");
    // The row named, and its problem, or empty.
    QTest::addColumn<QString>("oneTime");
    QTest::addColumn<QString>("yearly");
    QTest::addColumn<bool>("read");

    // An empty string in a problem column means that field was read without a problem.
    const QString none;
    QTest::newRow("nothing typed") << ExtraTexts{QString(), u"1"_s, {}} << none << none << none << none << true;
    QTest::newRow("all read") << ExtraTexts{u"100"_s, u"12"_s, {{u"3"_s, u"500"_s}, {u"3"_s, u"1"_s}}, u"1,200"_s, 7}
                              << none << none << none << none << true;
    QTest::newRow("the extra each year refused") << ExtraTexts{QString(), u"1"_s, {}, u"-5"_s, 7} << none << none
                                                 << none << problem(ExtraProblem::AmountNotValid) << false;
    // 1e300 fits a double but is far beyond 64-bit cents.
    QTest::newRow("the extra each year too large") << ExtraTexts{QString(), u"1"_s, {}, u"1e300"_s, 1} << none << none
                                                   << none << problem(ExtraProblem::AmountTooLarge) << false;
    QTest::newRow("empty rows are no payments yet")
        << ExtraTexts{QString(), u"1"_s, {{QString(), QString()}, {u" "_s, QString()}}} << none << none << none << none
        << true;
    QTest::newRow("each of the two fields") << ExtraTexts{u"-1"_s, u"0"_s, {}} << problem(ExtraProblem::AmountNotValid)
                                            << problem(ExtraProblem::MonthOutsideTerm) << none << none << false;
    // One-time rows are numbered from 0 as typed; row 1 has a bad month and a bad amount but only
    // the month is reported, and the good row 0 is absent.
    QTest::newRow("every bad row, each by its month first")
        << ExtraTexts{QString(), u"1"_s, {{u"2"_s, u"5"_s}, {u"0"_s, u"x"_s}, {u"9"_s, u"-1"_s}}} << none << none
        << u"1 "_s + problem(ExtraProblem::MonthOutsideTerm) + u", 2 "_s + problem(ExtraProblem::AmountNotValid) << none
        << false;
    // An empty amount reads as 0, as in amount_data, so a month alone is enough for a row.
    QTest::newRow("a row with a month and no amount is an extra of 0")
        << ExtraTexts{QString(), u"1"_s, {{u"2"_s, QString()}}} << none << none << none << none << true;
    // With the month empty the row is refused as outside the term, reported as row 0.
    QTest::newRow("a row with an amount and no month")
        << ExtraTexts{QString(), u"1"_s, {{QString(), u"5"_s}}} << none << none
        << u"0 "_s + problem(ExtraProblem::MonthOutsideTerm) << none << false;
}

void TestExtrasReading::everyField()
{
    QFETCH(ExtraTexts, texts);
    QFETCH(QString, monthly);
    QFETCH(QString, fromMonth);
    QFETCH(QString, oneTime);
    QFETCH(QString, yearly);
    QFETCH(bool, read);

    // Read with the us locale and a 24-month term, so month 0 falls outside it and months 2, 3 and
    // 9 inside.
    const ExtrasReading reading = readExtras(texts, us, 24);
    // Turns a field's optional problem into the same text as the table columns, empty when there
    // is none.
    const auto shownProblem = [](std::optional<ExtraProblem> p) { return p ? problem(*p) : QString(); };
    QCOMPARE(shownProblem(reading.monthly), monthly);
    QCOMPARE(shownProblem(reading.fromMonth), fromMonth);
    QStringList rows;
    for (const ExtrasReading::RowProblem &row : reading.oneTime)
        rows << u"%1 "_s.arg(row.row) + problem(row.problem);
    QCOMPARE(rows.join(u", "_s), oneTime);
    QCOMPARE(shownProblem(reading.yearly), yearly);
    QCOMPARE(reading.extras.has_value(), read);
    // Only the all-read row checks values: 100 becomes 10000 cents, 500 becomes 50000, 1 becomes
    // 100 and 1,200 becomes 120000, while the months and the 7 pass unchanged.
    if (qstrcmp(QTest::currentDataTag(), "all read") == 0) {
        const ExtraPayments expected{Cents(10000), 12, {{3, Cents(50000)}, {3, Cents(100)}}, Cents(120000), 7};
        QVERIFY(*reading.extras == expected);
    }
}

void TestExtrasReading::rowsOfTheOneTimeExtras()
{
    // An empty row is passed over, and the rows after it keep their own numbers.
    const ExtraTexts texts{QString(), u"1"_s, {{u"2"_s, u"5"_s}, {QString(), QString()}, {u"4"_s, u"1"_s}}};
    // oneTimeRows maps each kept payment back to its typed row: the empty middle row is dropped,
    // so the two payments come from rows 0 and 2.
    const ExtrasReading reading = readExtras(texts, us, 24);
    QVERIFY(reading.extras);
    QCOMPARE(reading.extras->oneTime.size(), std::size_t(2));
    QCOMPARE(reading.oneTimeRows, (std::vector<qsizetype>{0, 2}));
}

void TestExtrasReading::messages()
{
    QCOMPARE(messageOf(ExtraProblem::AmountNotValid, 360, us), u"Enter an amount of at least 0, or nothing."_s);
    QCOMPARE(messageOf(ExtraProblem::AmountTooLarge, 360, us),
             u"This amount is too large for a schedule in whole cents."_s);
    QCOMPARE(messageOf(ExtraProblem::FinerThanACent, 360, us),
             u"Payments are in whole cents: enter at most two decimals."_s);
    // The month bound is grouped by the locale given, 32,760 in English and 32.760 in German,
    // while the words stay English.
    QCOMPARE(messageOf(ExtraProblem::MonthOutsideTerm, 32760, us), u"Enter a month from 1 to 32,760."_s);
    QCOMPARE(messageOf(ExtraProblem::MonthOutsideTerm, 32760, german), u"Enter a month from 1 to 32.760."_s);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestExtrasReading)
#include "tst_extras_reading.moc"
