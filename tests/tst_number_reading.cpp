#include "fixtures.h"
#include "number_reading.h"

#include <QTest>

class TestNumberReading : public QObject
{
    Q_OBJECT

private slots:
    void readLeadingNumber_data();
    void readLeadingNumber();
    void readAmount_data();
    void readAmount();
};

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
    QTest::newRow("comma ends the number") << QStringLiteral("5,5") << 5.0;
    QTest::newRow("second point ends the number") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("trailing words ignored") << QStringLiteral("10 years") << 10.0;
    QTest::newRow("exponent") << QStringLiteral("1e3") << 1000.0;
    QTest::newRow("signed exponent") << QStringLiteral("2.5E-1") << 0.25;
    QTest::newRow("exponent without digits ignored") << QStringLiteral("5e") << 5.0;
    QTest::newRow("exponent sign without digits ignored") << QStringLiteral("5e+x") << 5.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("only blanks") << QStringLiteral("   ") << 0.0;
    QTest::newRow("words") << QStringLiteral("five") << 0.0;
    QTest::newRow("lone point") << QStringLiteral(".") << 0.0;
    QTest::newRow("lone sign") << QStringLiteral("-") << 0.0;
    QTest::newRow("blank between sign and digits") << QStringLiteral("- 5") << 0.0;
    QTest::newRow("regional digits are not read") << QStringLiteral("\u0665") << 0.0;
    QTest::newRow("overflow") << QStringLiteral("1e999") << qInf();
    QTest::newRow("negative overflow") << QStringLiteral("-1e999") << -qInf();
    QTest::newRow("underflow") << QStringLiteral("1e-999") << 0.0;
    QTest::newRow("long digits") << QStringLiteral("0000000000000000000000012.5000000000000000000000001") << 12.5;
}

void TestNumberReading::readLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(::readLeadingNumber(text), value);
}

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
    QTest::newRow("us currency symbol") << usEnglish << QStringLiteral("$5") << false << 0.0;
    QTest::newRow("us trailing junk") << usEnglish << QStringLiteral("5%") << false << 0.0;
    QTest::newRow("us inf is no amount") << usEnglish << QStringLiteral("inf") << false << 0.0;
    QTest::newRow("us nan is no amount") << usEnglish << QStringLiteral("nan") << false << 0.0;
    QTest::newRow("us overflow") << usEnglish << QStringLiteral("1e400") << true << qInf();
    QTest::newRow("us negative overflow") << usEnglish << QStringLiteral("-1e400") << true << -qInf();
    QTest::newRow("de comma decimal") << german << QStringLiteral("1234,5") << true << 1234.5;
    QTest::newRow("de grouped") << german << QStringLiteral("150.000") << true << 150000.0;
    QTest::newRow("de misplaced group") << german << QStringLiteral("1.5") << false << 0.0;
    QTest::newRow("fr narrow no-break grouping") << fr << QStringLiteral("150\u202F000") << true << 150000.0;
    QTest::newRow("fr comma decimal") << fr << QStringLiteral("0,5") << true << 0.5;
}

void TestNumberReading::readAmount()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);

    const std::optional<double> amount = ::readAmount(text, locale);
    QCOMPARE(amount.has_value(), numeric);
    if (numeric)
        QCOMPARE(*amount, value);
}

QTEST_APPLESS_MAIN(TestNumberReading)
#include "tst_number_reading.moc"
