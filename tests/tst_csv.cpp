// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_file.h"
#include "csv_form.h"
#include "csv_reader.h"
#include "csv_record.h"
#include "fixtures.h"
#include "loan_schedule.h"
#include "monthly_payment.h"
#include "payment_dates.h"
#include "payment_table.h"
#include "payment_table_csv.h"
#include "plain_numbers.h"
#include "save_outcome.h"
#include "schedule_csv.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Registers CsvForm with the meta-type system, which QTest needs to carry it, and lists of it,
// through the data columns fetched by QFETCH.
Q_DECLARE_METATYPE(CsvForm)

namespace {

// Builds a rate table from first to last rate by step, for the given months and the amount as a
// present value, with the locale wording each line. The walk result is unwrapped directly. For
// example, 5.0 to 6.0 by 0.5 gives the three rates 5, 5.5 and 6.
PaymentTable tableOf(float first, float last, float step, int months, double amount, const QLocale &locale)
{
    return *(PaymentTable::walk(first, last, step, qint16(months), presentValueOf(amount), locale));
}

} // namespace

// Checks the CSV path end to end. Records are quoted and read back, numbers are written in plain
// or decimal-comma form, a file is saved whole or left as it was, and cancellation is honoured.
class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void record_data();
    void record();
    void plainCents_data();
    void plainCents();
    void shortestDecimal_data();
    void shortestDecimal();
    void fileTypes_data();
    void fileTypes();
    void paymentTableReadsBack_data();
    void paymentTableReadsBack();
    void bothFormsReadBackAlike();
    void scheduleReadsBack_data();
    void scheduleReadsBack();
    void failureLeavesNoFile_data();
    void failureLeavesNoFile();
    void replacesWholeFile();
    void manyRecordsInOrder();
    void cancelMidWay();
};

// Each row pairs the fields of one record with its exact bytes. A record ends in CRLF. A field is
// quoted only when it holds a comma, quote, line break or semicolon, and any quote inside it is
// doubled.
void TestCsv::record_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain fields") << QStringList{u"5.5"_s, u"191.01"_s} << QByteArray("5.5,191.01\r\n");
    QTest::newRow("comma is quoted") << QStringList{u"191,01 €"_s} << QByteArray("\"191,01 \xe2\x82\xac\"\r\n");
    QTest::newRow("quote is doubled") << QStringList{u"say \"hi\""_s} << QByteArray("\"say \"\"hi\"\"\"\r\n");
    QTest::newRow("line breaks are quoted")
        << QStringList{u"a\r\nb"_s, u"c\nd"_s} << QByteArray("\"a\r\nb\",\"c\nd\"\r\n");
    // Two empty fields give nothing but the separator between them, then the record end.
    QTest::newRow("empty fields") << QStringList{QString(), QString()} << QByteArray(",\r\n");
    QTest::newRow("spaces stay unquoted") << QStringList{u" 1 234 "_s} << QByteArray(" 1 234 \r\n");
    // A semicolon separates fields in the decimal-comma form: quoted in both forms.
    QTest::newRow("semicolon is quoted") << QStringList{u"a;b"_s, u"c"_s} << QByteArray("\"a;b\",c\r\n");
}

// The check runs both ways: the fields must give the bytes, and the bytes must parse to one record
// with the same fields. QString compares null and empty as equal, so the empty-fields row holds
// either way.
void TestCsv::record()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, bytes);

    QCOMPARE(csvRecord(fields), bytes);
    QCOMPARE(readCsv(bytes), Records{fields});
}

// Locales whose decimal separator is a comma are offered the decimal-comma form first and then the
// plain one. Other locales are offered only the plain form.
void TestCsv::fileTypes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QList<CsvForm>>("forms");
    const QList<CsvForm> plainOnly{plainCsv};
    const QList<CsvForm> decimalCommaFirst{decimalCommaCsv, plainCsv};
    QTest::newRow("en_US") << usEnglish << plainOnly;
    QTest::newRow("de_DE") << german << decimalCommaFirst;
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << decimalCommaFirst;
    // The Arabic decimal separator is not a comma.
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << plainOnly;
}

void TestCsv::fileTypes()
{
    QFETCH(QLocale, locale);
    QFETCH(QList<CsvForm>, forms);
    QList<CsvForm> offered;
    for (const CsvFileType &type : csvFileTypes(locale)) {
        offered << type.form;
        // Each type name must end in the file-dialog filter pattern for CSV files.
        QVERIFY(type.name.endsWith(u"(*.csv)"_s));
    }
    QCOMPARE(offered, forms);
    // The decimal-comma form only swaps the decimal point for a comma. The sign and digits stay as
    // they are, and no grouping is added.
    QCOMPARE(decimalCommaCsv.number(u"-1234.56"_s), u"-1234,56"_s);
    QCOMPARE(plainCsv.number(u"-1234.56"_s), u"-1234.56"_s);
}

// Cents are written with a point and exactly two decimals, with no grouping. A minus sign is kept
// even when the amount is under one unit, so -5 gives -0.05. The last row is the most negative
// qint64, whose magnitude does not fit in a positive qint64.
void TestCsv::plainCents_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << qint64(19101) << u"191.01"_s;
    QTest::newRow("negative") << qint64(-4387) << u"-43.87"_s;
    QTest::newRow("negative cents only") << qint64(-5) << u"-0.05"_s;
    QTest::newRow("zero") << qint64(0) << u"0.00"_s;
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << u"-92233720368547758.08"_s;
}

void TestCsv::plainCents()
{
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    // The scope operator calls the free function rather than this slot of the same name.
    QCOMPARE(::plainCents(Cents(cents)), text);
}

// The shortest text that reads back as the same float. 1.0f + 0.1f prints as 1.1, and 2.0000002f,
// the float just above 2, keeps all its digits. Large values come out in full digits with no
// exponent.
void TestCsv::shortestDecimal_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 5.5f << u"5.5"_s;
    QTest::newRow("drifted just above") << (1.0f + 0.1f) << u"1.1"_s;
    // The loop's drifted rate, not the rounded one the line shows.
    QTest::newRow("drifted, as the loop has it") << 2.0000002f << u"2.0000002"_s;
    // Large rates in plain digits.
    QTest::newRow("large") << 1e30f << u"1000000015047466219876688855040"_s;
}

void TestCsv::shortestDecimal()
{
    QFETCH(float, rate);
    QFETCH(QString, text);
    QCOMPARE(::shortestDecimal(rate), text);
    // Each reads back as the very same float.
    QCOMPARE(text.toFloat(), rate);
}

// Three rows follow the header: rates 5, 5.5 and 6 on 10,000.50 over 60 months, which is 5 years.
// Rates are written in shortest form, so 5 has no decimals. The line column keeps the German
// wording, with its commas and the no-break space before the euro sign, in both forms. Only the
// numeric columns change their decimal mark.
void TestCsv::paymentTableReadsBack_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<Records>("expected");
    QTest::newRow("plain") << plainCsv
                           << Records{
                                  {u"rate"_s, u"monthly payment"_s, u"line"_s, u"amount"_s, u"years"_s,
                                   u"rate as stepped"_s},
                                  {u"5"_s, u"188.72"_s, u"Interest rate is 5%, monthly payment is 188,72\u00a0€"_s,
                                   u"10000.5"_s, u"5"_s, u"5"_s},
                                  {u"5.5"_s, u"191.02"_s, u"Interest rate is 5,5%, monthly payment is 191,02\u00a0€"_s,
                                   u"10000.5"_s, u"5"_s, u"5.5"_s},
                                  {u"6"_s, u"193.34"_s, u"Interest rate is 6%, monthly payment is 193,34\u00a0€"_s,
                                   u"10000.5"_s, u"5"_s, u"6"_s},
                              };
    QTest::newRow("decimal commas")
        << decimalCommaCsv
        << Records{
               {u"rate"_s, u"monthly payment"_s, u"line"_s, u"amount"_s, u"years"_s, u"rate as stepped"_s},
               {u"5"_s, u"188,72"_s, u"Interest rate is 5%, monthly payment is 188,72\u00a0€"_s, u"10000,5"_s, u"5"_s,
                u"5"_s},
               {u"5,5"_s, u"191,02"_s, u"Interest rate is 5,5%, monthly payment is 191,02\u00a0€"_s, u"10000,5"_s,
                u"5"_s, u"5,5"_s},
               {u"6"_s, u"193,34"_s, u"Interest rate is 6%, monthly payment is 193,34\u00a0€"_s, u"10000,5"_s, u"5"_s,
                u"6"_s},
           };
}

void TestCsv::paymentTableReadsBack()
{
    QFETCH(CsvForm, form);
    QFETCH(Records, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"payments.csv"_s);
    // In German the lines hold commas ("5,5%", "191,01 €"), which must come back whole, and the
    // file names the loan: 10,000.50 over 5 years.
    const PaymentTable table = tableOf(5.0f, 6.0f, 0.5f, 60, 10000.5, german);
    WorkProgress progress;
    QCOMPARE(exportPaymentTable(table, path, form, progress), savedWhole);
    // The file is read with the form's own separator: a comma for plain, a semicolon for decimal
    // commas.
    QCOMPARE(readCsvFile(path, form.separator), expected);
    // Progress counts one unit per table row, here the three rates.
    QCOMPARE(progress.done(), 3);
}

void TestCsv::bothFormsReadBackAlike()
{
    // Read as a spreadsheet of each region would, the two forms give the very same numbers.
    QTemporaryDir dir;
    // Rates run from 1.0 to 2.0 by 0.1, so the float steps drift from the decimal values the lines
    // show.
    const PaymentTable table = tableOf(1.0f, 2.0f, 0.1f, 360, 123456.78, usEnglish);
    WorkProgress progress;
    QCOMPARE(exportPaymentTable(table, dir.filePath(u"plain.csv"_s), plainCsv, progress), savedWhole);
    QCOMPARE(exportPaymentTable(table, dir.filePath(u"comma.csv"_s), decimalCommaCsv, progress), savedWhole);
    const std::optional<Records> plain = readCsvFile(dir.filePath(u"plain.csv"_s));
    const std::optional<Records> comma = readCsvFile(dir.filePath(u"comma.csv"_s), u';');
    QVERIFY(plain && comma);
    // The file holds one header record plus one record per table line.
    QCOMPARE(plain->size(), table.lineCount() + 1);
    QCOMPARE(comma->size(), plain->size());
    for (qsizetype row = 1; row < plain->size(); ++row) {
        // These are the numeric columns. Plain values are parsed with the C locale and comma
        // values with German, as each region's spreadsheet would. Column 2 is the line text and is
        // compared as text.
        for (const int column : {0, 1, 3, 4, 5}) {
            bool plainRead = false;
            bool commaRead = false;
            const double plainValue = QLocale::c().toDouble(plain->at(row).at(column), &plainRead);
            const double commaValue = german.toDouble(comma->at(row).at(column), &commaRead);
            QVERIFY(plainRead && commaRead);
            QCOMPARE(commaValue, plainValue);
        }
        QCOMPARE(comma->at(row).at(2), plain->at(row).at(2));
    }
    // The rates as stepped read back as the very floats of the table; the first column has them as
    // the lines show them: 1.9, where the loop holds 1.9000001.
    QCOMPARE(float(QLocale::c().toDouble(plain->at(10).at(5))), table.rate(9));
    QCOMPARE(plain->at(10).at(0), u"1.9"_s);
    QVERIFY(plain->at(10).at(5) != u"1.9"_s);
}

void TestCsv::scheduleReadsBack_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QLocale>("reader");
    QTest::newRow("plain") << plainCsv << QLocale::c();
    QTest::newRow("decimal commas") << decimalCommaCsv << german;
}

void TestCsv::scheduleReadsBack()
{
    QFETCH(CsvForm, form);
    QFETCH(QLocale, reader);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.csv"_s);
    // 14 months at 1% a month, first paid on October 31, with 10 a month from month 6 and 20 once
    // in month 12.
    const ExtraPayments extras{Cents(1000), 6, {{12, Cents(2000)}}};
    const QDate firstPayment(2026, 10, 31);
    const auto outcome = LoanSchedule::amortize(loanOf(12.0f, 14, 1000.0, firstPayment), extras);
    const LoanSchedule &schedule = *outcome;
    WorkProgress progress;
    QCOMPARE(exportSchedule(schedule, {}, path, form, progress), savedWhole);

    const std::optional<Records> records = readCsvFile(path, form.separator);
    QVERIFY(records);
    const auto monthCount = qsizetype(schedule.months().size());
    // The extras pay the loan off early, so there are fewer than the 14 months of the term.
    QVERIFY(monthCount < 14);
    QCOMPARE(records->size(), 1 + monthCount);
    QCOMPARE(records->at(0),
             (QStringList{u"No."_s, u"Date"_s, u"Year"_s, u"Payment"_s, u"Extra"_s, u"Interest"_s, u"Principal"_s,
                          u"Balance"_s}));
    // Each record reads back as its month, to the cent, with its date whatever the region; the
    // calendar year turns after month 3.
    for (qsizetype i = 1; i <= monthCount; ++i) {
        const QStringList &record = records->at(i);
        const ScheduleFigures &month = schedule.months()[std::size_t(i - 1)];
        QCOMPARE(record.at(0), QString::number(i));
        // Dates are ISO whatever the form. Month 2 falls on November 30, since November has no
        // 31st.
        QCOMPARE(QDate::fromString(record.at(1), Qt::ISODate), paymentDate(firstPayment, i));
        // The first three months, October to December, fall in 2026.
        QCOMPARE(record.at(2), i <= 3 ? u"2026"_s : u"2027"_s);
        // Each field is parsed with the reader's locale and rounded to the nearest cent. For
        // example, "10,00" read as German gives 10.0, which becomes 1000 cents.
        const auto cents = [&](int field) { return Cents(qRound64(reader.toDouble(record.at(field)) * 100)); };
        const ScheduleFigures read{
            .payment = cents(3), .extra = cents(4), .interest = cents(5), .principal = cents(6), .balance = cents(7)};
        QCOMPARE(read, month);
    }
    QCOMPARE(records->at(2).at(1), u"2026-11-30"_s);
    // 1000 at 1% a month: the first month's interest is 10.00, and month 6 has the first extra.
    QCOMPARE(records->at(1).at(5), form.number(u"10.00"_s));
    QCOMPARE(records->at(5).at(4), form.number(u"0.00"_s));
    QCOMPARE(records->at(6).at(4), form.number(u"10.00"_s));
    QCOMPARE(records->at(12).at(4), form.number(u"30.00"_s));
    // The last month leaves a zero balance: the loan is paid off.
    QCOMPARE(records->back().at(7), form.number(u"0.00"_s));
}

void TestCsv::failureLeavesNoFile_data()
{
    QTest::addColumn<QString>("relativePath");
    // Both paths cannot be written as a file. One has no parent folder, and the other names an
    // existing folder.
    QTest::newRow("folder that does not exist") << u"missing/payments.csv"_s;
    QTest::newRow("name of a folder") << u"folder"_s;
}

void TestCsv::failureLeavesNoFile()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    const QString path = dir.filePath(relativePath);

    WorkProgress progress;
    // The arguments are the path, the header fields, the record count, a function giving record i,
    // the separator and the progress.
    const auto saved = writeCsvFile(
        path, {u"a"_s}, 3, [](qsizetype i) { return QStringList{QString::number(i)}; }, u',', progress);
    // problem() is null on success, so a failure must give a pointer.
    const SaveFailure *failure = saved.problem();
    QVERIFY(failure);
    QCOMPARE(failure->path, path);
    // The system's own reason.
    QVERIFY(!failure->reason.isEmpty());
    // Nothing is left behind: only the folder made above.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"folder"_s});
}

void TestCsv::replacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.csv"_s);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is longer than the new one, so any of its bytes left at the end would show
        // up on reading back.
        old.write("an older and much longer file\r\n\r\n\r\n\r\n");
    }
    WorkProgress progress;
    QCOMPARE(writeCsvFile(
                 path, {u"n"_s}, 2, [](qsizetype i) { return QStringList{QString::number(i)}; }, u',', progress),
             savedWhole);
    QCOMPARE(readCsvFile(path), (Records{{u"n"_s}, {u"0"_s}, {u"1"_s}}));
    // Hidden files are listed so that only the final file may remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.csv"_s});
}

void TestCsv::manyRecordsInOrder()
{
    // Many chunks, worded on several threads, the last one short.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.csv"_s);
    // This count is not a round number, so the last chunk is shorter than the others.
    constexpr qsizetype count = 100'003;
    WorkProgress progress;
    QCOMPARE(writeCsvFile(
                 path, {u"n"_s}, count, [](qsizetype i) { return QStringList{QString::number(i)}; }, u',', progress),
             savedWhole);
    // Progress counts one unit per record written.
    QCOMPARE(progress.done(), count);
    const std::optional<Records> records = readCsvFile(path);
    QVERIFY(records);
    QCOMPARE(records->size(), 1 + count);
    // The loop stops at the first record out of place and names it. It avoids a comparison per
    // record, over 100,003 records.
    for (qsizetype i = 0; i < count; ++i) {
        if (records->at(1 + i) != QStringList{QString::number(i)})
            QFAIL(qPrintable(u"record %1 reads %2"_s.arg(i).arg(records->at(1 + i).join(u','))));
    }
}

void TestCsv::cancelMidWay()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.csv"_s);
    const QByteArray old = "the old file\r\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // The user cancels while the records are being worded, halfway through.
    constexpr qsizetype count = 200'000;
    WorkProgress progress;
    const auto saved = writeCsvFile(
        path, {u"n"_s}, count,
        [&progress](qsizetype i) {
            // Cancellation is asked for from inside the record function itself, while the writing
            // is under way.
            if (i == count / 2)
                progress.cancel();
            return QStringList{QString::number(i)};
        },
        u',', progress);
    QVERIFY(saved.wasCancelled());
    // Records after the cancel point are not all counted.
    QVERIFY(progress.done() < count);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old file's bytes are left exactly as they were.
    QCOMPARE(file.readAll(), old);
    // Only the original file remains, with no partial output beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"out.csv"_s});
}

// Runs the tests without an application object, which the CSV tests do not need.
QTEST_APPLESS_MAIN(TestCsv)
#include "tst_csv.moc"
