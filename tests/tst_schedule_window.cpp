#include "csv_reader.h"
#include "modal_answer.h"
#include "monthly_payment.h"
#include "schedule_model.h"
#include "schedule_window.h"
#include "windows_left.h"

#include <QAbstractBarSeries>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

LoanSchedule scheduleOf(float rate, int months, double amount)
{
    return std::get<LoanSchedule>(LoanSchedule::amortize(rate, qint16(months), presentValueOf(amount)));
}

// A schedule window whose table's model Qt's own model checks go over as it is made.
class CheckedScheduleWindow : public ScheduleWindow
{
public:
    CheckedScheduleWindow(LoanSchedule schedule, const QLocale &locale)
        : ScheduleWindow(std::move(schedule), locale)
    {
    }

private:
    QAbstractItemModelTester m_modelTester{table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest};
};

QStringList rowTexts(const QAbstractItemModel &model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

} // namespace

class TestScheduleWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rowsAsShown_data();
    void rowsAsShown();
    void copiesSelectedRowsAsCells();
    void chartOfTheYears();
    void exportsCsv();
    void savesPdf_data();
    void savesPdf();
    void pdfFailureLeavesNoFile();
    void longestLoan();
};

void TestScheduleWindow::cleanup()
{
    QTRY_VERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u", ")));
}

void TestScheduleWindow::rowsAsShown_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QList<QStringList>>("rows");

    // 1000 over 3 months at 12%, worked by hand: 340.02 twice, then 340.03.
    QTest::newRow("en_US") << us
                           << QList<QStringList>{
                                  {u"1"_s, u"$340.02"_s, u"$10.00"_s, u"$330.02"_s, u"$669.98"_s},
                                  {u"2"_s, u"$340.02"_s, u"$6.70"_s, u"$333.32"_s, u"$336.66"_s},
                                  {u"3"_s, u"$340.03"_s, u"$3.37"_s, u"$336.66"_s, u"$0.00"_s},
                                  {u"Year 1"_s, u"$1,020.07"_s, u"$20.07"_s, u"$1,000.00"_s, u"$0.00"_s},
                                  {u"Total"_s, u"$1,020.07"_s, u"$20.07"_s, u"$1,000.00"_s, u"$0.00"_s},
                              };
    QTest::newRow("de_DE") << german
                           << QList<QStringList>{
                                  {u"1"_s, u"340,02\u00a0€"_s, u"10,00\u00a0€"_s, u"330,02\u00a0€"_s, u"669,98\u00a0€"_s},
                                  {u"2"_s, u"340,02\u00a0€"_s, u"6,70\u00a0€"_s, u"333,32\u00a0€"_s, u"336,66\u00a0€"_s},
                                  {u"3"_s, u"340,03\u00a0€"_s, u"3,37\u00a0€"_s, u"336,66\u00a0€"_s, u"0,00\u00a0€"_s},
                                  {u"Year 1"_s, u"1.020,07\u00a0€"_s, u"20,07\u00a0€"_s, u"1.000,00\u00a0€"_s, u"0,00\u00a0€"_s},
                                  {u"Total"_s, u"1.020,07\u00a0€"_s, u"20,07\u00a0€"_s, u"1.000,00\u00a0€"_s, u"0,00\u00a0€"_s},
                              };
}

void TestScheduleWindow::rowsAsShown()
{
    QFETCH(QLocale, locale);
    QFETCH(QList<QStringList>, rows);

    CheckedScheduleWindow window(scheduleOf(12.0f, 3, 1000.0), locale);
    QCOMPARE(window.objectName(), u"frmSchedule"_s);
    QCOMPARE(window.windowTitle(), u"Schedule at 12% - Loan Tarnwick"_s);
    const QAbstractItemModel &model = *window.table()->model();
    QCOMPARE(model.rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(rowTexts(model, row), rows[row]);
    // Subtotals and totals stand out from the months.
    QVERIFY(!model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(model.index(3, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(model.index(4, 1).data(Qt::FontRole).value<QFont>().bold());
}

void TestScheduleWindow::copiesSelectedRowsAsCells()
{
    CheckedScheduleWindow window(scheduleOf(12.0f, 3, 1000.0), us);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView *table = window.table();
    table->setFocus();
    table->selectRow(3);
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // In the table's order whatever the order of selecting, one row a line, one cell a tab.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"1\t$340.02\t$10.00\t$330.02\t$669.98\nYear 1\t$1,020.07\t$20.07\t$1,000.00\t$0.00"_s);
}

void TestScheduleWindow::chartOfTheYears()
{
    // 10000 over 30 months at 6%, two full years and half a year, worked by hand: a payment of
    // 359.79, each month's interest half a percent of the balance rounded to the cent, and the
    // last payment 359.76. The principal paid adds up to the amount lent.
    const double interestPaid[] = {496.05, 260.34, 37.28};
    const double principalPaid[] = {3821.43, 4057.14, 2121.43};
    CheckedScheduleWindow window(scheduleOf(6.0f, 30, 10000.0), us);
    const QList<QAbstractSeries *> series = window.chart()->chart()->series();
    QCOMPARE(series.size(), 2);
    const auto *bars = qobject_cast<QAbstractBarSeries *>(series[0]);
    const auto *balance = qobject_cast<QLineSeries *>(series[1]);
    QVERIFY(bars && balance);
    QCOMPARE(bars->barSets().size(), 2);
    const QBarSet *interest = bars->barSets()[0];
    const QBarSet *principal = bars->barSets()[1];
    QCOMPARE(interest->count(), 3);
    QCOMPARE(principal->count(), 3);
    for (int year = 0; year < 3; ++year) {
        QCOMPARE(interest->at(year), interestPaid[year]);
        QCOMPARE(principal->at(year), principalPaid[year]);
    }
    // From the amount lent down to nothing at the end of the last year.
    QCOMPARE(balance->count(), 4);
    QCOMPARE(balance->at(0).y(), 10000.0);
    QCOMPARE(balance->at(1).y(), 6178.57);
    QCOMPARE(balance->at(2).y(), 2121.43);
    QCOMPARE(balance->at(3).y(), 0.0);
}

void TestScheduleWindow::exportsCsv()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.csv"_s);
    CheckedScheduleWindow window(scheduleOf(12.0f, 3, 1000.0), german);
    QCOMPARE(window.exportCsv(path), std::nullopt);
    // Plain numbers whatever the regional format.
    QCOMPARE(readCsvFile(path),
             (Records{{u"payment number"_s, u"payment"_s, u"interest"_s, u"principal"_s, u"balance"_s},
                      {u"1"_s, u"340.02"_s, u"10.00"_s, u"330.02"_s, u"669.98"_s},
                      {u"2"_s, u"340.02"_s, u"6.70"_s, u"333.32"_s, u"336.66"_s},
                      {u"3"_s, u"340.03"_s, u"3.37"_s, u"336.66"_s, u"0.00"_s},
                      {u"Year 1"_s, u"1020.07"_s, u"20.07"_s, u"1000.00"_s, u"0.00"_s},
                      {u"Total"_s, u"1020.07"_s, u"20.07"_s, u"1000.00"_s, u"0.00"_s}}));
}

void TestScheduleWindow::savesPdf_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("fromTheAction");
    QTest::addColumn<int>("leastPages");
    // 30 years: 391 lines of table, several pages after the chart.
    QTest::newRow("30 years") << 360 << false << 5;
    // 2730 years: hundreds of pages, painted off the window's thread.
    QTest::newRow("2730 years, from the window's action") << 32760 << true << 400;
}

void TestScheduleWindow::savesPdf()
{
    QFETCH(int, months);
    QFETCH(bool, fromTheAction);
    QFETCH(int, leastPages);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.pdf"_s);
    CheckedScheduleWindow window(scheduleOf(6.0f, months, 250000.0), us);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (fromTheAction) {
        ModalAnswer answer(path);
        window.findChild<QAction *>(u"actScheduleSavePdf"_s)->trigger();
        QVERIFY(window.findChild<QObject *>(u"backgroundWork"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<QObject *>(u"backgroundWork"_s), 60'000);
        QVERIFY(answer.messageText.isEmpty());
    } else {
        QCOMPARE(window.saveAsPdf(path), std::nullopt);
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    const qsizetype pages = pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
    QVERIFY2(pages > leastPages, qPrintable(QString::number(pages)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"schedule.pdf"_s});
}

void TestScheduleWindow::pdfFailureLeavesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing/schedule.pdf"_s);
    CheckedScheduleWindow window(scheduleOf(6.0f, 12, 1000.0), us);
    const std::optional<SaveFailure> failure = window.saveAsPdf(path);
    QVERIFY(failure);
    QCOMPARE(failure->path, path);
    QVERIFY(!failure->reason.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestScheduleWindow::longestLoan()
{
    CheckedScheduleWindow window(scheduleOf(5.0f, 32760, 250000.0), us);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QAbstractItemModel &model = *window.table()->model();
    QCOMPARE(model.rowCount(), 32760 + 2730 + 1);
    QCOMPARE(rowTexts(model, model.rowCount() - 3).front(), u"32,760"_s);
    QCOMPARE(rowTexts(model, model.rowCount() - 2).front(), u"Year 2,730"_s);
    // Rows of one fixed height: the view never measures them one by one.
    QCOMPARE(window.table()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    window.table()->scrollToBottom();
    const QRect totals = window.table()->visualRect(model.index(model.rowCount() - 1, 0));
    QVERIFY(window.table()->viewport()->rect().contains(totals));
}

QTEST_MAIN(TestScheduleWindow)
#include "tst_schedule_window.moc"
