// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "regional_wording.h"

#include <QTest>

#include <cmath>
#include <limits>

// Each slot pair feeds RegionalWording rows of a locale and a value and compares one of its texts:
// rates rounded, rates exact, whole cents as money, and the sentence of rate and payment.
class TestRegionalWording : public QObject
{
    Q_OBJECT

private slots:
    void rateText_data();
    void rateText();
    void exactRateText_data();
    void exactRateText();
    void moneyText_data();
    void moneyText();
    void moneyTextInEveryLocale();
    void line_data();
    void line();
};

void TestRegionalWording::rateText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("text");

    // rateText rounds to at most two decimals and drops trailing zeros, so 5.0 shows as "5" and
    // 5.5 as "5.5", not "5.50".
    QTest::newRow("whole") << usEnglish << 5.0f << QStringLiteral("5");
    QTest::newRow("one decimal") << usEnglish << 5.5f << QStringLiteral("5.5");
    QTest::newRow("two decimals") << usEnglish << 1.25f << QStringLiteral("1.25");
    QTest::newRow("drifted just above") << usEnglish << (1.0f + 0.1f) << QStringLiteral("1.1");
    // 2.999999 rounds to 3.00, and with the zeros dropped it reads "3".
    QTest::newRow("drifted just below a whole") << usEnglish << 2.999999f << QStringLiteral("3");
    // 0.125 and 0.375 are exact in binary, so they are true ties: halves go to the even digit.
    QTest::newRow("exact tie down to even") << usEnglish << 0.125f << QStringLiteral("0.12");
    QTest::newRow("exact tie up to even") << usEnglish << 0.375f << QStringLiteral("0.38");
    // 1.005 is held as 1.00499999…, below the tie, so it rounds down.
    QTest::newRow("not a tie once held") << usEnglish << 1.005f << QStringLiteral("1");
    QTest::newRow("no grouping") << usEnglish << 12345.5f << QStringLiteral("12345.5");
    QTest::newRow("regional decimal") << german << 5.5f << QStringLiteral("5,5");
    QTest::newRow("regional no grouping") << german << 1234.0f << QStringLiteral("1234");
    // 0.001 rounds to 0.00, which leaves "0".
    QTest::newRow("tiny rate") << usEnglish << 0.001f << QStringLiteral("0");
    // Even the largest float comes out as plain integer digits, with no exponent and no grouping.
    QTest::newRow("largest rate") << usEnglish << std::numeric_limits<float>::max()
                                  << QStringLiteral("340282346638528859811704183484516925440");
}

void TestRegionalWording::rateText()
{
    QFETCH(QLocale, locale);
    QFETCH(float, rate);
    QFETCH(QString, text);
    QCOMPARE(RegionalWording(locale).rateText(rate), text);
}

void TestRegionalWording::exactRateText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("text");

    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("whole") << usEnglish << 6.0f << QStringLiteral("6");
    QTest::newRow("three decimals") << usEnglish << 3.125f << QStringLiteral("3.125");
    // The float just below 5 keeps the shortest digits that read back to it, 4.9999995, where
    // rounding to two decimals would give 5.
    QTest::newRow("drifted below a whole") << usEnglish << std::nextafter(5.0f, 0.0f) << QStringLiteral("4.9999995");
    QTest::newRow("regional decimal") << german << 3.125f << QStringLiteral("3,125");
    // Both the digits and the decimal separator come from the locale.
    QTest::newRow("regional digits") << arabic << 3.125f << QStringLiteral("٣٫١٢٥");
    QTest::newRow("no grouping") << german << 12345.5f << QStringLiteral("12345,5");
    // Unlike rateText, which gives "0" for this rate, the exact text keeps 0.001.
    QTest::newRow("tiny rate") << usEnglish << 0.001f << QStringLiteral("0.001");
    // The shortest digits, not the float's exact integer 1000000015047466219876688855040.
    QTest::newRow("large rate") << usEnglish << 1e30f << QStringLiteral("1") + QString(30, u'0');
}

void TestRegionalWording::exactRateText()
{
    QFETCH(QLocale, locale);
    QFETCH(float, rate);
    QFETCH(QString, text);
    QCOMPARE(RegionalWording(locale).exactRateText(rate), text);
}

void TestRegionalWording::moneyText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");

    // These three locales cover a narrow space between groups, the symbol placed first, and an
    // apostrophe for grouping with a currency code instead of a symbol.
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    const QLocale ch(QLocale::German, QLocale::Switzerland);

    QTest::newRow("us") << usEnglish << qint64(18871) << QStringLiteral("$188.71");
    QTest::newRow("us grouped") << usEnglish << qint64(166531) << QStringLiteral("$1,665.31");
    QTest::newRow("us zero") << usEnglish << qint64(0) << QStringLiteral("$0.00");
    QTest::newRow("us cents only") << usEnglish << qint64(5) << QStringLiteral("$0.05");
    // US and Dutch negatives are written in parentheses, while German and Swiss ones take a minus
    // sign.
    QTest::newRow("us negative") << usEnglish << qint64(-4387) << QStringLiteral("($43.87)");
    // Beyond 2^53 hundredths a double would lose the last cent; the text must not.
    QTest::newRow("us largest") << usEnglish << qint64(92'000'000'000'000'001)
                                << QStringLiteral("$920,000,000,000,000.01");
    QTest::newRow("de") << german << qint64(166531) << QStringLiteral("1.665,31\u00A0€");
    QTest::newRow("de negative") << german << qint64(-4387) << QStringLiteral("-43,87\u00A0€");
    QTest::newRow("fr") << fr << qint64(166531) << QStringLiteral("1\u202F665,31\u00A0€");
    QTest::newRow("nl symbol first") << nl << qint64(166531) << QStringLiteral("€\u00A01.665,31");
    QTest::newRow("nl negative") << nl << qint64(-4387) << QStringLiteral("(€\u00A043,87)");
    QTest::newRow("ch") << ch << qint64(166531) << QStringLiteral("1’665.31\u00A0CHF");
    QTest::newRow("ch negative") << ch << qint64(-4387) << QStringLiteral("-43.87\u00A0CHF");
}

void TestRegionalWording::moneyText()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(RegionalWording(locale).moneyText(Cents(cents)), text);
}

// Every locale Qt knows words whole cents exactly as its own currency format does, for amounts
// that a double holds exactly enough.
void TestRegionalWording::moneyTextInEveryLocale()
{
    // Every language, script and territory Qt knows about, one QLocale each.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Without this check, an empty list would let the loop pass without testing anything.
    QVERIFY(locales.size() > 100);
    for (const QLocale &locale : locales) {
        const RegionalWording wording(locale);
        // 123456789012 cents is 1,234,567,890.12, far below 2^53 hundredths, so dividing the
        // double by 100 still yields the cents Qt formats.
        for (const qint64 cents : {qint64(166531), qint64(-4387), qint64(0), qint64(123456789012)}) {
            // An empty symbol tells toCurrencyString to use the locale's own currency symbol, and
            // the 2 fixes two decimals.
            const QString expected = locale.toCurrencyString(double(cents) / 100.0, QString(), 2);
            // QVERIFY2 is used rather than QCOMPARE so that a failure names the locale and both
            // texts.
            QVERIFY2(wording.moneyText(Cents(cents)) == expected,
                     qPrintable(locale.name() + u": " + wording.moneyText(Cents(cents)) + u" against " + expected));
        }
    }
}

void TestRegionalWording::line_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("rate");
    QTest::addColumn<CurrencyValue>("payment");
    QTest::addColumn<QString>("text");

    // From these rows, CurrencyValue holds ten-thousandths: 1887123 is 188.7123, shown as $188.71,
    // and 16653075 is 1,665.3075, rounded up to $1,665.31.
    QTest::newRow("us") << usEnglish << 5.0f << CurrencyValue(1887123)
                        << QStringLiteral("Interest rate is 5%, monthly payment is $188.71");
    QTest::newRow("us grouped") << usEnglish << 6.0f << CurrencyValue(16653075)
                                << QStringLiteral("Interest rate is 6%, monthly payment is $1,665.31");
    // A payment that is negative only in its last two decimals is shown as zero, never "-0.00".
    QTest::newRow("us negative below a cent")
        << usEnglish << 5.0f << CurrencyValue(-49) << QStringLiteral("Interest rate is 5%, monthly payment is $0.00");
    // 1910116 is 191.0116, so 191,01 €. The rate and the money both take the German decimal comma,
    // inside the English sentence.
    QTest::newRow("de") << german << 5.5f << CurrencyValue(1910116)
                        << QStringLiteral("Interest rate is 5,5%, monthly payment is 191,01\u00A0€");
}

void TestRegionalWording::line()
{
    QFETCH(QLocale, locale);
    QFETCH(float, rate);
    QFETCH(CurrencyValue, payment);
    QFETCH(QString, text);
    QCOMPARE(RegionalWording(locale).line(rate, payment), text);
}

// The macro creates no application object, since wording text needs neither widgets nor an event
// loop.
QTEST_APPLESS_MAIN(TestRegionalWording)
#include "tst_regional_wording.moc"
