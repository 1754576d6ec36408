// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "number_reading.h"
#include "regional_wording.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Data-driven checks of two readers: readLeadingNumber, which takes whatever number starts a text
// and yields a double, and readAmount, which accepts a whole text only if it is money or a number
// as the given locale writes it, and otherwise yields an empty optional.
class TestNumberReading : public QObject
{
    Q_OBJECT

private slots:
    void readLeadingNumber_data();
    void readLeadingNumber();
    void readAmount_data();
    void readAmount();
    void moneyForms_data();
    void moneyForms();
    void moneyAsWrittenReadsBack();
};

// The rows pin the lenient reader's rules: leading blanks and tabs are skipped, a sign must touch
// the digits, and reading stops at the first character that cannot continue the number.
void TestNumberReading::readLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << QStringLiteral("5") << 5.0;
    QTest::newRow("decimal") << QStringLiteral("0.5") << 0.5;
    QTest::newRow("point first") << QStringLiteral(".25") << 0.25;
    QTest::newRow("point last") << QStringLiteral("7.") << 7.0;
    QTest::newRow("leading blanks") << QStringLiteral(" \t 6") << 6.0;
    QTest::newRow("plus sign") << QStringLiteral("+3") << 3.0;
    QTest::newRow("minus sign") << QStringLiteral("-2.5") << -2.5;
    QTest::newRow("percent sign ignored") << QStringLiteral("5%") << 5.0;
    // The comma is never a decimal separator here, whatever the region, so "5,5" stops after the
    // 5.
    QTest::newRow("comma ends the number") << QStringLiteral("5,5") << 5.0;
    QTest::newRow("second point ends the number") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("trailing words ignored") << QStringLiteral("10 years") << 10.0;
    QTest::newRow("exponent") << QStringLiteral("1e3") << 1000.0;
    QTest::newRow("signed exponent") << QStringLiteral("2.5E-1") << 0.25;
    // An exponent marker is taken only with digits after it; otherwise it and any sign stay unread
    // and the mantissa alone is the value, so "5e+x" reads as 5.
    QTest::newRow("exponent without digits ignored") << QStringLiteral("5e") << 5.0;
    QTest::newRow("exponent sign without digits ignored") << QStringLiteral("5e+x") << 5.0;
    // Every text with no leading number reads as 0, so a result of 0 cannot tell "0" from no
    // number at all.
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("only blanks") << QStringLiteral("   ") << 0.0;
    QTest::newRow("words") << QStringLiteral("five") << 0.0;
    QTest::newRow("lone point") << QStringLiteral(".") << 0.0;
    QTest::newRow("lone sign") << QStringLiteral("-") << 0.0;
    QTest::newRow("blank between sign and digits") << QStringLiteral("- 5") << 0.0;
    // Only ASCII digits count: a regional digit is no number and reads as 0.
    QTest::newRow("regional digits are not read") << QStringLiteral("\u0665") << 0.0;
    // Out of range is no error: it reads as infinity with the sign kept, and too small a number
    // reads as 0.
    QTest::newRow("overflow") << QStringLiteral("1e999") << qInf();
    QTest::newRow("negative overflow") << QStringLiteral("-1e999") << -qInf();
    QTest::newRow("underflow") << QStringLiteral("1e-999") << 0.0;
    // The final 1 sits at 10^-25, far below a double's resolution near 12.5, so it rounds away, as
    // do the leading zeros.
    QTest::newRow("long digits") << QStringLiteral("0000000000000000000000012.5000000000000000000000001") << 12.5;
}

void TestNumberReading::readLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The :: prefix calls the free function rather than this slot of the same name.
    QCOMPARE(::readLeadingNumber(text), value);
}

// Unlike the leading reader, the whole text must be a number, so "5%" is refused here although
// readLeadingNumber reads it as 5.
void TestNumberReading::readAmount_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    const QLocale fr(QLocale::French, QLocale::France);

    QTest::newRow("us plain") << usEnglish << QStringLiteral("10000") << true << 10000.0;
    QTest::newRow("us grouped") << usEnglish << QStringLiteral("150,000") << true << 150000.0;
    QTest::newRow("us decimal") << usEnglish << QStringLiteral("1234.56") << true << 1234.56;
    QTest::newRow("us negative") << usEnglish << QStringLiteral("-1000") << true << -1000.0;
    QTest::newRow("us blanks around") << usEnglish << QStringLiteral(" 5 ") << true << 5.0;
    QTest::newRow("us exponent") << usEnglish << QStringLiteral("1e3") << true << 1000.0;
    QTest::newRow("us empty") << usEnglish << QString() << false << 0.0;
    QTest::newRow("us words") << usEnglish << QStringLiteral("ten") << false << 0.0;
    QTest::newRow("us currency symbol") << usEnglish << QStringLiteral("$5") << true << 5.0;
    QTest::newRow("us trailing junk") << usEnglish << QStringLiteral("5%") << false << 0.0;
    // The words inf and nan are refused, yet an exponent too large for a double is accepted as
    // infinity, so callers must test for finiteness themselves.
    QTest::newRow("us inf is no amount") << usEnglish << QStringLiteral("inf") << false << 0.0;
    QTest::newRow("us nan is no amount") << usEnglish << QStringLiteral("nan") << false << 0.0;
    QTest::newRow("us overflow") << usEnglish << QStringLiteral("1e400") << true << qInf();
    QTest::newRow("us negative overflow") << usEnglish << QStringLiteral("-1e400") << true << -qInf();
    QTest::newRow("de comma decimal") << german << QStringLiteral("1234,5") << true << 1234.5;
    QTest::newRow("de grouped") << german << QStringLiteral("150.000") << true << 150000.0;
    // In German the point groups thousands, and a group of one digit after it is misplaced, so
    // "1.5" is refused rather than read as 15 or 1.5.
    QTest::newRow("de misplaced group") << german << QStringLiteral("1.5") << false << 0.0;
    // U+202F, the narrow no-break space, is accepted as the French group separator.
    QTest::newRow("fr narrow no-break grouping") << fr << QStringLiteral("150\u202F000") << true << 150000.0;
    QTest::newRow("fr comma decimal") << fr << QStringLiteral("0,5") << true << 0.5;
}

void TestNumberReading::readAmount()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);

    // Qualified with :: because this slot shares the function's name.
    const std::optional<double> amount = ::readAmount(text, locale);
    QCOMPARE(amount.has_value(), numeric);
    // Refused rows carry a placeholder of 0, so the value is compared only when the row expects a
    // number; dereferencing an empty optional would be undefined.
    if (numeric)
        QCOMPARE(*amount, value);
}

// Money typed as the program writes it, and the near misses that are still no amount. A refused
// row's value is 0.
void TestNumberReading::moneyForms_data()
{
    // Names and types must match readAmount_data's columns exactly, because moneyForms runs
    // readAmount, whose QFETCH reads them by name.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale ar(QLocale::Arabic, QLocale::Egypt);

    // US English writes "$1,234.56" and "($1,234.56)".
    QTest::newRow("us symbol, grouping") << usEnglish << u"$250,000"_s << true << 250000.0;
    // Each row is accepted with the region's own symbol before or after, with at most one space or
    // no-break space, and with brackets or a minus for a negative amount.
    QTest::newRow("us as written") << usEnglish << u"$1,234.56"_s << true << 1234.56;
    QTest::newRow("us symbol and a space") << usEnglish << u"$ 250,000"_s << true << 250000.0;
    QTest::newRow("us symbol and a no-break space") << usEnglish << u"$\u00A0250000"_s << true << 250000.0;
    QTest::newRow("us symbol after") << usEnglish << u"250,000 $"_s << true << 250000.0;
    QTest::newRow("us symbol after, no space") << usEnglish << u"250000$"_s << true << 250000.0;
    QTest::newRow("us blanks around") << usEnglish << u" $5 "_s << true << 5.0;
    QTest::newRow("us brackets") << usEnglish << u"($1,000.00)"_s << true << -1000.0;
    QTest::newRow("us brackets, no symbol") << usEnglish << u"(1,000)"_s << true << -1000.0;
    QTest::newRow("us minus before the symbol") << usEnglish << u"-$1,000.00"_s << true << -1000.0;
    QTest::newRow("us minus after the symbol") << usEnglish << u"$-1,000.00"_s << true << -1000.0;
    QTest::newRow("us symbol, exponent") << usEnglish << u"$1e3"_s << true << 1000.0;
    QTest::newRow("us symbol, beyond a double") << usEnglish << u"$1e400"_s << true << qInf();
    QTest::newRow("us symbol alone") << usEnglish << u"$"_s << false << 0.0;
    QTest::newRow("us symbol and a space alone") << usEnglish << u"$ "_s << false << 0.0;
    // Any repeated symbol is refused, whether doubled or placed on both sides.
    QTest::newRow("us symbol twice, before") << usEnglish << u"$$5"_s << false << 0.0;
    QTest::newRow("us symbol twice, around") << usEnglish << u"$5$"_s << false << 0.0;
    // One space between symbol and digits is allowed, two are not.
    QTest::newRow("us two spaces") << usEnglish << u"$  5"_s << false << 0.0;
    QTest::newRow("us another region's symbol") << usEnglish << u"€5"_s << false << 0.0;
    QTest::newRow("us another region's symbol after") << usEnglish << u"5 €"_s << false << 0.0;
    // Only the region's exact symbol counts: a longer one that contains it, such as US$, is
    // refused.
    QTest::newRow("us a longer symbol") << usEnglish << u"US$5"_s << false << 0.0;
    QTest::newRow("us symbol inside") << usEnglish << u"5$000"_s << false << 0.0;
    QTest::newRow("us symbol, junk") << usEnglish << u"$5x"_s << false << 0.0;
    QTest::newRow("us symbol, inf") << usEnglish << u"$inf"_s << false << 0.0;
    QTest::newRow("us symbol, nan") << usEnglish << u"nan $"_s << false << 0.0;
    // Brackets and a minus are alternative signs: any sign inside, or a minus before the brackets,
    // is refused.
    QTest::newRow("us minus inside brackets") << usEnglish << u"(-$5)"_s << false << 0.0;
    QTest::newRow("us minus after the symbol in brackets") << usEnglish << u"($-5)"_s << false << 0.0;
    QTest::newRow("us minus before brackets") << usEnglish << u"-($5)"_s << false << 0.0;
    QTest::newRow("us plus inside brackets") << usEnglish << u"(+5)"_s << false << 0.0;
    QTest::newRow("us brackets alone") << usEnglish << u"()"_s << false << 0.0;
    QTest::newRow("us bracket unclosed") << usEnglish << u"($5"_s << false << 0.0;
    // Grouping must still be well formed after the symbol: a group of two digits is refused.
    QTest::newRow("us misplaced group") << usEnglish << u"$1,00"_s << false << 0.0;

    // German writes "1.234,56 €" and "-1.234,56 €", with a no-break space.
    QTest::newRow("de symbol after, space") << german << u"250.000 €"_s << true << 250000.0;
    QTest::newRow("de as written") << german << u"1.234,56\u00A0€"_s << true << 1234.56;
    QTest::newRow("de no space") << german << u"250.000€"_s << true << 250000.0;
    QTest::newRow("de symbol before") << german << u"€ 250.000"_s << true << 250000.0;
    QTest::newRow("de negative as written") << german << u"-1.000,00\u00A0€"_s << true << -1000.0;
    QTest::newRow("de negative, space") << german << u"-1.000,00 €"_s << true << -1000.0;
    // Brackets are accepted for US English and French but refused for German, so their acceptance
    // varies with the region.
    QTest::newRow("de brackets are not German") << german << u"(1.000,00 €)"_s << false << 0.0;
    QTest::newRow("de dollars") << german << u"250.000 $"_s << false << 0.0;
    QTest::newRow("de symbol alone") << german << u"€"_s << false << 0.0;
    QTest::newRow("de symbol twice") << german << u"5 € €"_s << false << 0.0;
    QTest::newRow("de misplaced group") << german << u"1.5 €"_s << false << 0.0;

    // French writes "1 234,56 €" with a narrow no-break space between groups, a no-break space
    // before the symbol, and brackets for a negative amount.
    QTest::newRow("fr spaces typed") << fr << u"250 000 €"_s << true << 250000.0;
    QTest::newRow("fr as written") << fr << u"1\u202F234,56\u00A0€"_s << true << 1234.56;
    QTest::newRow("fr no-break space between groups") << fr << u"250\u00A0000 €"_s << true << 250000.0;
    QTest::newRow("fr negative as written") << fr << u"(1\u202F000,00\u00A0€)"_s << true << -1000.0;
    QTest::newRow("fr minus") << fr << u"-1 000 €"_s << true << -1000.0;
    QTest::newRow("fr minus inside brackets") << fr << u"(-1 000 €)"_s << false << 0.0;
    QTest::newRow("fr misplaced group") << fr << u"25 0000 €"_s << false << 0.0;

    // Egyptian Arabic writes its own digits, U+061C before the minus and U+200F after the
    // pound sign; a user may type them or not.
    QTest::newRow("ar as written") << ar << u"١٬٢٣٤٫٥٠\u00A0ج.م.\u200F"_s << true << 1234.5;
    QTest::newRow("ar negative as written") << ar << u"\u061C-١٬٢٣٤٫٥٠\u00A0ج.م.\u200F"_s << true << -1234.5;
    QTest::newRow("ar without the marks") << ar << u"-١٢٣٤ ج.م."_s << true << -1234.0;
    QTest::newRow("ar its minus alone") << ar << u"\u061C-١٢٣٤"_s << true << -1234.0;
    QTest::newRow("ar symbol before") << ar << u"ج.م.١٢٣٤"_s << true << 1234.0;
    QTest::newRow("ar symbol alone") << ar << u"ج.م.\u200F"_s << false << 0.0;
    // The dollar sign is refused in an Egyptian locale, just as the euro is refused for US
    // English.
    QTest::newRow("ar dollars") << ar << u"$١٢٣٤"_s << false << 0.0;
}

// The same check as the amount's, on a table of its own.
void TestNumberReading::moneyForms()
{
    // QFETCH reads from the running test function's data, so calling the body here checks
    // moneyForms_data's rows with the same checks.
    readAmount();
}

// Whatever money the program writes, in any region, reads back as the same cents.
void TestNumberReading::moneyAsWrittenReadsBack()
{
    // Every locale Qt knows is run through the writer and back through the reader.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // This guards against an almost empty list, which would let the loop pass while checking next
    // to nothing.
    QVERIFY(locales.size() > 100);
    for (const QLocale &locale : locales) {
        const RegionalWording wording(locale);
        // The values are a grouped positive amount, a negative one with cents, zero, and one large
        // enough for several groups of thousands.
        for (const qint64 cents : {qint64(166531), qint64(-4387), qint64(0), qint64(123456789012)}) {
            const QString text = wording.moneyText(Cents(cents));
            const std::optional<double> amount = ::readAmount(text, locale);
            // The message gives the locale's name and the written text, so a failure points to the
            // region concerned.
            QVERIFY2(amount, qPrintable(locale.name() + u": " + text));
            // The comparison is in whole cents after rounding, because the amount times 100 need
            // not be exact in a double and rounding absorbs the error.
            QVERIFY2(qRound64(*amount * 100) == cents, qPrintable(locale.name() + u": " + text));
        }
    }
}

// Runs without an application object; the QLocale and QString work here does not need one.
QTEST_APPLESS_MAIN(TestNumberReading)
#include "tst_number_reading.moc"
