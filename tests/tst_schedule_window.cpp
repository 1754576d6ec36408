// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_texts.h"
#include "context_menu_keys_check.h"
#include "csv_reader.h"
#include "empty_home.h"
#include "fixtures.h"
#include "focus_mark.h"
#include "modal_answer.h"
#include "monthly_payment.h"
#include "other_terms_table.h"
#include "palettes.h"
#include "regional_wording.h"
#include "save_outcome.h"
#include "schedule_chart.h"
#include "schedule_model.h"
#include "schedule_window.h"
#include "spoken_words.h"
#include "windows_left.h"
#include "words_whole.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QValueAxis>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The first payment of the tests' schedules: in a January, so that calendar years are the loan's
// years, and on a fixed day, so that no test depends on the day it runs.
const QDate firstPayment(2027, 1, 1);

LoanSchedule datedFromJanuary(const LoanSchedule &schedule)
{
    return schedule.isDated() ? schedule : *schedule.withFirstPayment(firstPayment);
}

// A schedule window whose table's model Qt's own model checks go over as it is made.
class CheckedScheduleWindow : public ScheduleWindow
{
public:
    CheckedScheduleWindow(const LoanSchedule &schedule, const QLocale &locale)
        : ScheduleWindow(datedFromJanuary(schedule), locale)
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

// Types a text into a field of the window and presses Enter.
void enter(QWidget &window, const char *field, const QString &text)
{
    auto *edit = window.findChild<QLineEdit *>(QLatin1StringView(field));
    QVERIFY(edit);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The one-time table's typed columns: its month, and its amount after the month's date.
constexpr int oneTimeMonthColumn = 0;
constexpr int oneTimeAmountColumn = 2;

// Adds a one-time extra payment as a user would: Add, then the month and the amount.
void addOneTime(QWidget &window, const QString &month, const QString &amount)
{
    auto *table = window.findChild<QTableWidget *>(u"tblOneTimeExtra"_s);
    QVERIFY(table);
    QTest::mouseClick(window.findChild<QPushButton *>(u"cmdAddOneTimeExtra"_s), Qt::LeftButton);
    const int row = table->rowCount() - 1;
    table->item(row, oneTimeMonthColumn)->setText(month);
    table->item(row, oneTimeAmountColumn)->setText(amount);
}

// Whether the schedule's chart shows its legend and its axes' titles.
bool legendShown(const QChart *chart)
{
    return qobject_cast<const ScheduleChart *>(chart)->showsLegend();
}

// The months' payment, extra and balance as the table shows them.
QStringList monthsShown(const ScheduleWindow &window)
{
    QStringList months;
    const QAbstractItemModel &model = *window.table()->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStringList cells = rowTexts(model, row);
        // Months have a date; subtotals and the totals do not.
        if (!cells[1].isEmpty())
            months << cells[0] + u' ' + cells[2] + u" + " + cells[3] + u" -> " + cells[6];
    }
    return months;
}

// The pages of the PDF file at `path`, counted by their page objects; 0 unless the file is there
// and whole, from its header to its end-of-file mark.
qsizetype pagesOfWholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        return 0;
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
}

// What a chart shows: its bars' values, each line's name and points, and each axis's title, range
// and labels.
QStringList chartShown(const QChart &chart)
{
    QStringList shown;
    const ChartBarsItem &bars = qobject_cast<const ScheduleChart *>(&chart)->bars();
    for (const auto &[name, values] :
         {std::pair{u"Interest"_s, &bars.interest()}, {u"Principal"_s, &bars.principal()}}) {
        QStringList texts;
        for (const qreal value : *values)
            texts << QString::number(value);
        shown << name + u": "_s + texts.join(u' ');
    }
    for (const QAbstractSeries *series : chart.series()) {
        if (const auto *line = qobject_cast<const QLineSeries *>(series)) {
            QStringList points;
            for (const QPointF &point : line->points())
                points << u"%1,%2"_s.arg(point.x()).arg(point.y());
            shown << line->name() + u": "_s + points.join(u' ');
        }
    }
    for (QAbstractAxis *axis : chart.axes()) {
        const auto *values = qobject_cast<const QValueAxis *>(axis);
        shown << u"%1: %2 to %3"_s.arg(axis->titleText()).arg(values->min()).arg(values->max());
        if (auto *years = qobject_cast<QCategoryAxis *>(axis))
            shown << years->categoriesLabels().join(u' ');
        else
            shown << u"ticks %1 from %2 by %3"_s.arg(values->tickType())
                         .arg(values->tickAnchor())
                         .arg(values->tickInterval());
    }
    return shown;
}

} // namespace

class TestScheduleWindow : public QObject
{
    Q_OBJECT

    EmptyHome home;

private slots:
    void cleanup();
    void rowsAsShown_data();
    void rowsAsShown();
    void sumsReadOnAnyPalette_data();
    void sumsReadOnAnyPalette();
    void copiesSelectedRowsAsCells();
    void chartOfTheYears();
    void longLoansChartAddsUpYears_data();
    void longLoansChartAddsUpYears();
    void recomputeChangesTheChartInPlace_data();
    void recomputeChangesTheChartInPlace();
    void exportsCsv();
    void exportsTheFormChosenInTheDialog_data();
    void exportsTheFormChosenInTheDialog();
    void savesPdf_data();
    void savesPdf();
    void pdfFailureLeavesNoFile();
    void saveDialogsStartInTheLastFolderOfTheirKind();
    void printsToAFile();
    void longestLoan();
    void fitsTheScreen();
    void tableShownWhole();
    void chartLabelsWhole_data();
    void chartLabelsWhole();
    void keyboard();
    void summaryReadsLeftToRight();
    void summaryNamesTheLastPayment();
    void summaryNamesTheListsOtherCent();
    void suggestedNamesKeepTheRate();
    void namesTheRateOfItsInterest_data();
    void namesTheRateOfItsInterest();
    void extraPayments();
    void payOffBy();
    void firstPaymentMoves();
    void dateFieldsShowTheWidestDate_data();
    void dateFieldsShowTheWidestDate();
    void otherTermsWholeBesideTheGoalsWords_data();
    void otherTermsWholeBesideTheGoalsWords();
    void summaryComparesTheMonths_data();
    void summaryComparesTheMonths();
    void leavingAFieldRecomputes();
    void refusedExtras_data();
    void refusedExtras();
    void scheduleProblemFromExtrasThatRead();
    void negativeAmount();
    void chartForScreenReadersAndGreyscale();
    void summaryMovesNothing();
    void summarySaysWhenBehind();
    void monthlyCostsInTheSummary();
    void costColumns();
    void rateChangesFoldedAway();
    void rateChangesInTheSummary();
    void refusedRateChanges_data();
    void refusedRateChanges();
    void rateChangesKeptWithTheInputs();
    void rateColumn();
    void everyBadRowNamed();
    void oneTimeRefusalReadsWhole_data();
    void oneTimeRefusalReadsWhole();
    void tabLeavesTheOneTimeTable();
    void escapeInACellTakesBackTheTyping();
    void refusalInTheFieldsDescription_data();
    void refusalInTheFieldsDescription();
    void newSummaryIsSaid();
    void focusShowsOnTheTables();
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
    QTest::newRow("en_US")
        << usEnglish
        << QList<QStringList>{
               {u"1"_s, u"1/1/2027"_s, u"$340.02"_s, u"$0.00"_s, u"$10.00"_s, u"$330.02"_s, u"$669.98"_s},
               {u"2"_s, u"2/1/2027"_s, u"$340.02"_s, u"$0.00"_s, u"$6.70"_s, u"$333.32"_s, u"$336.66"_s},
               {u"3"_s, u"3/1/2027"_s, u"$340.03"_s, u"$0.00"_s, u"$3.37"_s, u"$336.66"_s, u"$0.00"_s},
               {u"2027"_s, QString(), u"$1,020.07"_s, u"$0.00"_s, u"$20.07"_s, u"$1,000.00"_s, u"$0.00"_s},
               {u"Total"_s, QString(), u"$1,020.07"_s, u"$0.00"_s, u"$20.07"_s, u"$1,000.00"_s, u"$0.00"_s},
           };
    QTest::newRow("de_DE") << german
                           << QList<QStringList>{
                                  {u"1"_s, u"01.01.2027"_s, u"340,02\u00a0€"_s, u"0,00\u00a0€"_s, u"10,00\u00a0€"_s,
                                   u"330,02\u00a0€"_s, u"669,98\u00a0€"_s},
                                  {u"2"_s, u"01.02.2027"_s, u"340,02\u00a0€"_s, u"0,00\u00a0€"_s, u"6,70\u00a0€"_s,
                                   u"333,32\u00a0€"_s, u"336,66\u00a0€"_s},
                                  {u"3"_s, u"01.03.2027"_s, u"340,03\u00a0€"_s, u"0,00\u00a0€"_s, u"3,37\u00a0€"_s,
                                   u"336,66\u00a0€"_s, u"0,00\u00a0€"_s},
                                  {u"2027"_s, QString(), u"1.020,07\u00a0€"_s, u"0,00\u00a0€"_s, u"20,07\u00a0€"_s,
                                   u"1.000,00\u00a0€"_s, u"0,00\u00a0€"_s},
                                  {u"Total"_s, QString(), u"1.020,07\u00a0€"_s, u"0,00\u00a0€"_s, u"20,07\u00a0€"_s,
                                   u"1.000,00\u00a0€"_s, u"0,00\u00a0€"_s},
                              };
}

void TestScheduleWindow::rowsAsShown()
{
    QFETCH(QLocale, locale);
    QFETCH(QList<QStringList>, rows);

    CheckedScheduleWindow window(scheduleOf(12.0f, 3, 1000.0), locale);
    QCOMPARE(window.objectName(), u"frmSchedule"_s);
    // Named for its loan, in the region's money.
    QCOMPARE(window.windowTitle(),
             u"Schedule of "_s + RegionalWording(locale).moneyText(Cents(1000'00))
                 + u" over 3 months at 12% - Loan Tarnwick"_s);
    const QAbstractItemModel &model = *window.table()->model();
    QCOMPARE(model.rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(rowTexts(model, row), rows[row]);
    // Subtotals and totals stand out from the months.
    QVERIFY(!model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(model.index(3, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(model.index(4, 1).data(Qt::FontRole).value<QFont>().bold());
}

void TestScheduleWindow::sumsReadOnAnyPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("shaded");

    QTest::newRow("Fusion") << fusionPalette() << true;
    // Light text on a dark base, with the alternate colour left pale: shaded, the sums would be
    // light on pale.
    QPalette dark = darkPalette();
    QTest::newRow("dark, pale alternate") << dark << false;
    dark.setColor(QPalette::AlternateBase, QColor(0x2d, 0x2d, 0x2d));
    QTest::newRow("dark, dark alternate") << dark << true;
}

// The subtotals and the totals are bold, on the alternate colour wherever their text reads on it.
void TestScheduleWindow::sumsReadOnAnyPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, shaded);

    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    ScheduleModel model(scheduleOf(12.0f, 3, 1000.0), usEnglish);
    for (const int row : {3, 4}) {
        const QVariant background = model.index(row, 2).data(Qt::BackgroundRole);
        QCOMPARE(background.isValid(), shaded);
        if (shaded)
            QVERIFY(wcagContrast(background.value<QBrush>().color(), palette.color(QPalette::Text)) >= 4.5);
    }
    QVERIFY(!model.index(0, 2).data(Qt::BackgroundRole).isValid());
}

void TestScheduleWindow::copiesSelectedRowsAsCells()
{
    CheckedScheduleWindow window(scheduleOf(12.0f, 3, 1000.0), usEnglish);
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
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        u"1\t1/1/2027\t$340.02\t$0.00\t$10.00\t$330.02\t$669.98\n2027\t\t$1,020.07\t$0.00\t$20.07\t$1,000.00\t$0.00"_s);
}

void TestScheduleWindow::chartOfTheYears()
{
    // 10000 over 30 months at 6%, two full years and half a year, worked by hand: a payment of
    // 359.79, each month's interest half a percent of the balance rounded to the cent, and the
    // last payment 359.76. The principal paid adds up to the amount lent.
    const double interestPaid[] = {496.05, 260.34, 37.28};
    const double principalPaid[] = {3821.43, 4057.14, 2121.43};
    CheckedScheduleWindow window(scheduleOf(6.0f, 30, 10000.0), usEnglish);
    const QList<QAbstractSeries *> series = window.chart()->chart()->series();
    QCOMPARE(series.size(), 1);
    const auto *balance = qobject_cast<QLineSeries *>(series[0]);
    QVERIFY(balance);
    const ChartBarsItem &bars = qobject_cast<ScheduleChart *>(window.chart()->chart())->bars();
    const QList<qreal> &interest = bars.interest();
    const QList<qreal> &principal = bars.principal();
    QCOMPARE(interest.size(), 3);
    QCOMPARE(principal.size(), 3);
    for (int year = 0; year < 3; ++year) {
        QCOMPARE(interest[year], interestPaid[year]);
        QCOMPARE(principal[year], principalPaid[year]);
    }
    // From the amount lent down to nothing at the end of the last year.
    QCOMPARE(balance->count(), 4);
    // Thousands, as its axis says.
    QCOMPARE(balance->at(0).y(), 10.0);
    QCOMPARE(balance->at(1).y(), 6.17857);
    QCOMPARE(balance->at(2).y(), 2.12143);
    QCOMPARE(balance->at(3).y(), 0.0);

    // Two money scales from zero, in the user's currency, whose ticks fall on the same grid lines.
    const QList<QAbstractAxis *> scales = window.chart()->chart()->axes(Qt::Vertical);
    QCOMPARE(scales.size(), 2);
    const auto *paid = qobject_cast<QValueAxis *>(scales[0]);
    const auto *owed = qobject_cast<QValueAxis *>(scales[1]);
    QVERIFY(paid && owed);
    QCOMPARE(paid->titleText(), u"Paid in the year ($)"_s);
    // Five-digit money is counted in thousands, so that the labels fit a small chart.
    QCOMPARE(owed->titleText(), u"Balance (thousands of $)"_s);
    QCOMPARE(paid->tickCount(), owed->tickCount());
    QCOMPARE(paid->min(), 0.0);
    QCOMPARE(owed->min(), 0.0);
    QVERIFY(paid->max() >= interest[0] + principal[0]);
    QCOMPARE(owed->max(), 10.0);
    CheckedScheduleWindow inEuros(scheduleOf(6.0f, 30, 10000.0), german);
    QCOMPARE(inEuros.chart()->chart()->axes(Qt::Vertical).at(0)->titleText(), u"Paid in the year (€)"_s);

    // A region without a currency symbol names none.
    CheckedScheduleWindow noSymbol(scheduleOf(5.0f, 360, 250000.0), QLocale::c());
    QCOMPARE(noSymbol.chart()->chart()->axes(Qt::Vertical).at(0)->titleText(), u"Paid in the year (thousands)"_s);
    QCOMPARE(noSymbol.chart()->chart()->axes(Qt::Vertical).at(1)->titleText(), u"Balance (thousands)"_s);
    // A century of the longest loan, one bar of its chart, pays thousands.
    CheckedScheduleWindow longest(scheduleOf(5.0f, 32760, 250000.0), usEnglish);
    QCOMPARE(longest.chart()->chart()->axes(Qt::Vertical).at(0)->titleText(),
             u"Paid in the century (thousands of $)"_s);
}

void TestScheduleWindow::longLoansChartAddsUpYears_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("yearsPerBar");
    QTest::addColumn<QString>("paidTitle");
    QTest::addColumn<QString>("yearTitle");
    QTest::addColumn<double>("divisor");
    QTest::newRow("100 years, a bar each") << 1200 << 1 << u"Paid in the year (thousands of $)"_s << u"Year"_s << 1e3;
    QTest::newRow("100 years and a month, a bar for each decade")
        << 1201 << 10 << u"Paid in the decade (thousands of $)"_s << u"Year (a bar for each decade)"_s << 1e3;
    QTest::newRow("1000 years") << 12000 << 10 << u"Paid in the decade (thousands of $)"_s
                                << u"Year (a bar for each decade)"_s << 1e3;
    QTest::newRow("2730 years, a bar for each century")
        << 32760 << 100 << u"Paid in the century (thousands of $)"_s << u"Year (a bar for each century)"_s << 1e3;
}

void TestScheduleWindow::longLoansChartAddsUpYears()
{
    QFETCH(int, months);
    QFETCH(int, yearsPerBar);
    QFETCH(QString, paidTitle);
    QFETCH(QString, yearTitle);
    QFETCH(double, divisor);
    const LoanSchedule schedule = scheduleOf(5.0f, months, 250000.0);
    const ScheduleChart chart(schedule, schedule, usEnglish);
    const auto years = qsizetype(schedule.years().size());
    QCOMPARE(chart.yearCount(), years);
    QCOMPARE(chart.yearsPerBar(), yearsPerBar);

    // At most a hundred bars, each adding up its years; the last may have fewer.
    const QList<qreal> &interest = chart.bars().interest();
    const QList<qreal> &principal = chart.bars().principal();
    const qsizetype barCount = (years + yearsPerBar - 1) / yearsPerBar;
    QVERIFY(barCount <= 100);
    QCOMPARE(interest.size(), barCount);
    QCOMPARE(principal.size(), barCount);
    double firstYears = 0;
    for (int year = 0; year < yearsPerBar; ++year)
        firstYears += double(schedule.years()[std::size_t(year)].interest.count);
    QCOMPARE(interest[0] * divisor * 100, firstYears);
    // All the bars together pay the schedule's interest and its principal, which is the amount lent.
    const double interestSum = std::accumulate(interest.begin(), interest.end(), 0.0);
    const double principalSum = std::accumulate(principal.begin(), principal.end(), 0.0);
    QCOMPARE(interestSum * divisor * 100, double(schedule.totals().interest.count));
    QCOMPARE(principalSum * divisor * 100, double(schedule.totals().principal.count));
    QCOMPARE(principalSum * divisor, 250000.0);

    // The balance from the amount lent, then at the end of each bar's years, down to nothing where
    // the last year ends.
    const auto *balance = qobject_cast<const QLineSeries *>(chart.series().at(0));
    QCOMPARE(balance->count(), barCount + 1);
    QCOMPARE(balance->at(0), QPointF(-0.5, 250.0));
    QCOMPARE(balance->points().constLast(), QPointF(double(years) / yearsPerBar - 0.5, 0.0));
    if (barCount > 1) {
        QCOMPARE(balance->at(1).y() * 1000 * 100, double(schedule.years()[std::size_t(yearsPerBar) - 1].balance.count));
    }

    // The titles say what a bar stands for.
    QCOMPARE(chart.axes(Qt::Vertical).at(0)->titleText(), paidTitle);
    QCOMPARE(chart.axes(Qt::Horizontal).at(0)->titleText(), yearTitle);
    const auto *yearAxis = qobject_cast<const QCategoryAxis *>(chart.axes(Qt::Horizontal).at(0));
    QCOMPARE(yearAxis->max(), double(barCount) - 0.5);
    QVERIFY(yearAxis->count() >= 2 && yearAxis->count() <= 10);
}

void TestScheduleWindow::recomputeChangesTheChartInPlace_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("fromMonth");
    QTest::addColumn<QString>("monthly");
    // Paid off within two years instead of three.
    QTest::newRow("30 months") << 30 << u"1"_s << u"200"_s;
    // Only the last century's bar and balance change.
    QTest::newRow("2730 years, from month 32,000") << 32760 << u"32,000"_s << u"100"_s;
}

void TestScheduleWindow::recomputeChangesTheChartInPlace()
{
    QFETCH(int, months);
    QFETCH(QString, fromMonth);
    QFETCH(QString, monthly);
    const LoanSchedule plain = datedFromJanuary(scheduleOf(6.0f, months, 10000.0));
    CheckedScheduleWindow window(plain, usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QChart *chart = window.chart()->chart();
    const ChartBarsItem *bars = &qobject_cast<ScheduleChart *>(chart)->bars();
    const QStringList before = chartShown(*chart);

    // The same chart shows what a chart made anew for the new schedule would.
    enter(window, "txtExtraFromMonth", fromMonth);
    enter(window, "txtExtraMonthly", monthly);
    QVERIFY(window.model().schedule().months().size() < plain.months().size());
    QCOMPARE(window.chart()->chart(), chart);
    QCOMPARE(&qobject_cast<ScheduleChart *>(chart)->bars(), bars);
    ScheduleChart withExtras(window.model().schedule(), plain, usEnglish);
    withExtras.fitToSize(window.chart()->size());
    QCOMPARE(chartShown(*chart), chartShown(withExtras));
    QVERIFY(chartShown(*chart) != before);
    QCOMPARE(chart->series().size(), 2);

    // Made small, it keeps its small form through the next recompute, and the extras gone, it
    // shows the plain schedule again.
    window.resize(window.minimumSizeHint());
    QTRY_VERIFY(!legendShown(chart));
    enter(window, "txtExtraMonthly", QString());
    QCOMPARE(window.chart()->chart(), chart);
    QVERIFY(!legendShown(chart));
    ScheduleChart small(plain, plain, usEnglish);
    small.fitToSize(window.chart()->size());
    QCOMPARE(chartShown(*chart), chartShown(small));
    QCOMPARE(window.chart()->toolTip(), small.leftOutText());
    QTRY_COMPARE(textsCutShort(*window.chart()), QStringList());
}

void TestScheduleWindow::exportsCsv()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.csv"_s);
    CheckedScheduleWindow window(scheduleOf(12.0f, 3, 1000.0), german);
    QCOMPARE(window.exportCsv(path, decimalCommaCsv), savedWhole);
    // Numbers without grouping or currency whatever the regional format, in the form chosen.
    QCOMPARE(
        readCsvFile(path, u';'),
        (Records{
            {u"No."_s, u"Date"_s, u"Year"_s, u"Payment"_s, u"Extra"_s, u"Interest"_s, u"Principal"_s, u"Balance"_s},
            {u"1"_s, u"2027-01-01"_s, u"2027"_s, u"340,02"_s, u"0,00"_s, u"10,00"_s, u"330,02"_s, u"669,98"_s},
            {u"2"_s, u"2027-02-01"_s, u"2027"_s, u"340,02"_s, u"0,00"_s, u"6,70"_s, u"333,32"_s, u"336,66"_s},
            {u"3"_s, u"2027-03-01"_s, u"2027"_s, u"340,03"_s, u"0,00"_s, u"3,37"_s, u"336,66"_s, u"0,00"_s}}));
}

void TestScheduleWindow::exportsTheFormChosenInTheDialog_data()
{
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Records>("records");

    const QStringList header{u"No."_s,   u"Date"_s,     u"Year"_s,      u"Payment"_s,
                             u"Extra"_s, u"Interest"_s, u"Principal"_s, u"Balance"_s};
    const Records decimalCommas{
        header,
        {u"1"_s, u"2027-01-01"_s, u"2027"_s, u"340,02"_s, u"0,00"_s, u"10,00"_s, u"330,02"_s, u"669,98"_s},
        {u"2"_s, u"2027-02-01"_s, u"2027"_s, u"340,02"_s, u"0,00"_s, u"6,70"_s, u"333,32"_s, u"336,66"_s},
        {u"3"_s, u"2027-03-01"_s, u"2027"_s, u"340,03"_s, u"0,00"_s, u"3,37"_s, u"336,66"_s, u"0,00"_s}};
    const Records decimalPoints{
        header,
        {u"1"_s, u"2027-01-01"_s, u"2027"_s, u"340.02"_s, u"0.00"_s, u"10.00"_s, u"330.02"_s, u"669.98"_s},
        {u"2"_s, u"2027-02-01"_s, u"2027"_s, u"340.02"_s, u"0.00"_s, u"6.70"_s, u"333.32"_s, u"336.66"_s},
        {u"3"_s, u"2027-03-01"_s, u"2027"_s, u"340.03"_s, u"0.00"_s, u"3.37"_s, u"336.66"_s, u"0.00"_s}};
    // In German regional formats the spreadsheets' form comes first, then the plain one.
    QTest::newRow("semicolons and decimal commas")
        << u"CSV for spreadsheets in this region, semicolons and decimal commas (*.csv)"_s << u";"_s << decimalCommas;
    QTest::newRow("commas and decimal points")
        << u"CSV, commas and decimal points (*.csv)"_s << u","_s << decimalPoints;
    // All files saves in the region's own form.
    QTest::newRow("all files") << u"All files (*)"_s << u";"_s << decimalCommas;
}

// The form a user chooses among the save dialog's file types is the form written.
void TestScheduleWindow::exportsTheFormChosenInTheDialog()
{
    QFETCH(QString, fileType);
    QFETCH(QString, separator);
    QFETCH(Records, records);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.csv"_s);
    CheckedScheduleWindow window(scheduleOf(12.0f, 3, 1000.0), german);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswer answer(path, fileType);
    window.findChild<QAction *>(u"actScheduleExportCsv"_s)->trigger();
    QVERIFY(answer.fileTypeChosen);
    QTRY_VERIFY(!window.findChild<QObject *>(u"backgroundWork"_s));
    QVERIFY2(!answer.box.seen, qPrintable(answer.box.text));
    QCOMPARE(readCsvFile(path, separator.front()), records);
}

void TestScheduleWindow::savesPdf_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("fromTheAction");
    QTest::addColumn<QString>("extraEachMonth");
    QTest::addColumn<int>("leastPages");
    QTest::addColumn<int>("mostPages");
    // 30 years: 391 lines of table, several pages after the chart.
    QTest::newRow("30 years") << 360 << false << QString() << 5 << 20;
    // 2730 years: hundreds of pages, painted off the window's thread.
    QTest::newRow("2730 years, from the window's action") << 32760 << true << QString() << 400 << 2000;
    // The report painted off the window's thread is that of the schedule with extras: 3000 more
    // a month repays the 30-year loan within six years, a few pages.
    QTest::newRow("30 years with an extra, from the window's action") << 360 << true << u"3,000"_s << 0 << 3;
}

void TestScheduleWindow::savesPdf()
{
    QFETCH(int, months);
    QFETCH(bool, fromTheAction);
    QFETCH(QString, extraEachMonth);
    QFETCH(int, leastPages);
    QFETCH(int, mostPages);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.pdf"_s);
    CheckedScheduleWindow window(scheduleOf(6.0f, months, 250000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!extraEachMonth.isEmpty()) {
        enter(window, "txtExtraMonthly", extraEachMonth);
        QVERIFY(window.table()->model()->rowCount() < months);
    }
    if (fromTheAction) {
        ModalAnswer answer(path);
        window.findChild<QAction *>(u"actScheduleSavePdf"_s)->trigger();
        QVERIFY(window.findChild<QObject *>(u"backgroundWork"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<QObject *>(u"backgroundWork"_s), 60'000);
        QVERIFY2(!answer.box.seen, qPrintable(answer.box.text));
    } else {
        QCOMPARE(window.saveAsPdf(path), savedWhole);
    }

    const qsizetype pages = pagesOfWholePdf(path);
    QVERIFY2(pages > leastPages && pages <= mostPages, qPrintable(QString::number(pages)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"schedule.pdf"_s});
}

void TestScheduleWindow::saveDialogsStartInTheLastFolderOfTheirKind()
{
    CheckedScheduleWindow window(scheduleOf(12.0f, 3, 1000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Answers the dialog of an action with a file in `folder`, and gives the folder it opened in.
    const auto save = [&window](const char *action, const QTemporaryDir &folder, const QString &name) {
        ModalAnswer answer(folder.filePath(name));
        window.findChild<QAction *>(QLatin1StringView(action))->trigger();
        [&] { QTRY_VERIFY(!window.findChild<QObject *>(u"backgroundWork"_s)); }();
        if (answer.box.seen)
            qWarning("%s", qPrintable(answer.box.text));
        return answer.folderShown;
    };
    QTemporaryDir pdfs;
    QTemporaryDir csvs;
    QTemporaryDir others;
    save("actScheduleSavePdf", pdfs, u"first.pdf"_s);
    save("actScheduleExportCsv", csvs, u"first.csv"_s);
    // Each kind of file starts where the last of its kind went, whatever the other kind did.
    QCOMPARE(save("actScheduleExportCsv", others, u"second.csv"_s), QDir(csvs.path()).absolutePath());
    QCOMPARE(save("actScheduleSavePdf", pdfs, u"second.pdf"_s), QDir(pdfs.path()).absolutePath());
    QCOMPARE(save("actScheduleExportCsv", csvs, u"third.csv"_s), QDir(others.path()).absolutePath());
    QVERIFY(QFile::exists(csvs.filePath(u"third.csv"_s)));
}

void TestScheduleWindow::pdfFailureLeavesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing/schedule.pdf"_s);
    CheckedScheduleWindow window(scheduleOf(6.0f, 12, 1000.0), usEnglish);
    const auto saved = window.saveAsPdf(path);
    const SaveFailure *failure = saved.problem();
    QVERIFY(failure);
    QCOMPARE(failure->path, path);
    QVERIFY(!failure->reason.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

// Print… with a print dialog answered as a user prints to a file: the printer that writes a PDF,
// and the file's name. The PDF is written whole, as Save as PDF writes it.
void TestScheduleWindow::printsToAFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"printed.pdf"_s);
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 250000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswer answer(path);
    window.findChild<QAction *>(u"actSchedulePrint"_s)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<QObject *>(u"backgroundWork"_s), 60'000);
    QVERIFY2(!answer.box.seen, qPrintable(answer.box.text));

    // 391 lines of table after the chart, as saved as PDF.
    const qsizetype pages = pagesOfWholePdf(path);
    QVERIFY2(pages > 5 && pages <= 20, qPrintable(QString::number(pages)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"printed.pdf"_s});
}

void TestScheduleWindow::longestLoan()
{
    CheckedScheduleWindow window(scheduleOf(5.0f, 32760, 250000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QAbstractItemModel &model = *window.table()->model();
    QCOMPARE(model.rowCount(), 32760 + 2730 + 1);
    QCOMPARE(rowTexts(model, model.rowCount() - 3).front(), u"32,760"_s);
    QCOMPARE(rowTexts(model, model.rowCount() - 3).at(1), u"12/1/4756"_s);
    QCOMPARE(rowTexts(model, model.rowCount() - 2).front(), u"4756"_s);
    // Rows of one fixed height: the view never measures them one by one.
    QCOMPARE(window.table()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    window.table()->scrollToBottom();
    const QRect totals = window.table()->visualRect(model.index(model.rowCount() - 1, 0));
    QVERIFY(window.table()->viewport()->rect().contains(totals));
}

void TestScheduleWindow::fitsTheScreen()
{
    // The longest loan has the widest columns. At twice the scale on a 1280×800 screen (a ctest
    // run of its own) the window still opens within the screen, and can be made smaller still.
    CheckedScheduleWindow window(scheduleOf(5.0f, 32760, 250000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(u"%1x%2 in %3x%4"_s.arg(window.width())
                            .arg(window.height())
                            .arg(available.width())
                            .arg(available.height())));
    QVERIFY(window.minimumSizeHint().width() < available.width());
    QVERIFY(window.minimumSizeHint().height() < available.height());
    // Table, chart and Close button all on screen, side by side.
    QVERIFY(window.table()->width() > 0);
    QVERIFY(window.chart()->width() > 0);
    // The chart leaves out what it has no room for rather than cutting its labels short; what it
    // leaves out of a small chart, its tooltip gives.
    QTRY_COMPARE(textsCutShort(*window.chart()), QStringList());
    if (!legendShown(window.chart()->chart()))
        QVERIFY2(window.chart()->toolTip().contains(u"Paid in the century"_s)
                     && window.chart()->toolTip().contains(u"Balance"_s),
                 qPrintable(window.chart()->toolTip()));
    const auto *close = window.findChildren<QToolButton *>().constLast();
    QCOMPARE(close->text(), u"Close"_s);
    QVERIFY(window.rect().contains(close->geometry()));
    // So are the inputs above the table, and the other terms beside them: where the screen is
    // short they scroll, and each comes into view as it is reached, at least its first corner.
    auto *inputs = window.findChild<QScrollArea *>(u"scrScheduleInputs"_s);
    QVERIFY(window.rect().contains(inputs->geometry()));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const QString &name :
         {u"dteFirstPayment"_s, u"dtePayOffBy"_s, u"cmdPayOffBy"_s, u"txtExtraMonthly"_s, u"txtExtraFromMonth"_s,
          u"txtExtraYearly"_s, u"cboExtraYearlyMonth"_s, u"tblOneTimeExtra"_s, u"cmdAddOneTimeExtra"_s,
          u"cmdRemoveOneTimeExtra"_s, u"tblOtherTerms"_s}) {
        auto *input = window.findChild<QWidget *>(name);
        QVERIFY2(input && input->isVisible(), qPrintable(name));
        input->setFocus();
        const QPoint corner = input->mapTo(inputs->viewport(), QPoint());
        QVERIFY2(inputs->viewport()->rect().contains(corner), qPrintable(name));
    }
}

void TestScheduleWindow::tableShownWhole()
{
    // A screen as wide as a small laptop's has room for the whole table beside the chart.
    if (QGuiApplication::primaryScreen()->availableSize().width() < 1280)
        QSKIP("Needs a screen 1280 pixels wide (a ctest run of its own)");
    CheckedScheduleWindow window(scheduleOf(5.5f, 360, 250000.0), german);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every column within the table's own width (its scroll bar's range is set only later).
    const auto shownWhole = [table = window.table()] {
        return table->horizontalHeader()->length() <= table->viewport()->width();
    };
    QVERIFY(shownWhole());
    QTRY_COMPARE(textsCutShort(*window.chart()), QStringList());
    QVERIFY(legendShown(window.chart()->chart()));
    QCOMPARE(window.chart()->toolTip(), QString());

    // An extra of thousands widens its column, and the table stays whole.
    const int extraWidth = window.table()->columnWidth(3);
    enter(window, "txtExtraMonthly", u"200"_s);
    addOneTime(window, u"12"_s, u"5000"_s);
    QVERIFY(window.table()->columnWidth(3) > extraWidth);
    QVERIFY(shownWhole());
    QTRY_COMPARE(textsCutShort(*window.chart()), QStringList());
}

void TestScheduleWindow::chartLabelsWhole_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("amount");
    QTest::newRow("1 year") << 12 << 10000.0;
    QTest::newRow("30 years") << 360 << 250000.0;
    QTest::newRow("30 years, millions") << 360 << 8'000'000.0;
    QTest::newRow("2730 years") << 32760 << 250000.0;
}

void TestScheduleWindow::chartLabelsWhole()
{
    QFETCH(int, months);
    QFETCH(double, amount);
    CheckedScheduleWindow window(scheduleOf(5.5f, months, amount), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(textsCutShort(*window.chart()), QStringList());
    // Made as small as it goes and back, the chart leaves out its legend and brings it back,
    // and cuts no label short either way.
    const QSize opening = window.size();
    const bool roomy = legendShown(window.chart()->chart());
    window.resize(window.minimumSizeHint());
    QTRY_VERIFY(!legendShown(window.chart()->chart()));
    QTRY_COMPARE(textsCutShort(*window.chart()), QStringList());
    window.resize(opening);
    QTRY_COMPARE(legendShown(window.chart()->chart()), roomy);
    QTRY_COMPARE(textsCutShort(*window.chart()), QStringList());
}

void TestScheduleWindow::keyboard()
{
    for (const QKeyCombination closing : {QKeyCombination(Qt::Key_Escape), Qt::ControlModifier | Qt::Key_W}) {
        QPointer<ScheduleWindow> window = new CheckedScheduleWindow(scheduleOf(12.0f, 3, 1000.0), usEnglish);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTableView *table = window->table();
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));

        // The keyboard opens the table's menu.
        QCOMPARE(contextMenuOpenedBy(table, Qt::Key_F10, Qt::ShiftModifier),
                 (QStringList{u"&Copy"_s, u"Export &CSV…"_s, u"&Print…"_s, u"Save as P&DF…"_s}));
        QCOMPARE(contextMenuOpenedBy(table, Qt::Key_Menu).size(), 4);
        // Tab leaves the table for the buttons.
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(qobject_cast<QToolButton *>(QApplication::focusWidget()));

        QTest::keyClick(QApplication::focusWidget(), closing.key(), closing.keyboardModifiers());
        QTRY_VERIFY(!window);
    }
}

void TestScheduleWindow::summaryReadsLeftToRight()
{
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    CheckedScheduleWindow window(scheduleOf(5.5f, 60, 10000.0), arabic);
    // With an extra payment, so that the comparison and a differing last payment join the summary.
    addOneTime(window, arabic.toString(12), arabic.toString(1000).remove(arabic.groupSeparator()));
    const QString summary = window.findChild<QLabel *>(u"lblScheduleSummary"_s)->text();
    QVERIFY2(summary.contains(u"Paid off in"_s), qPrintable(summary));
    // The regional digits stay: 60 months, 5.5%.
    QVERIFY(summary.contains(u"٦٠"_s));
    QVERIFY(summary.contains(u"٥٫٥%"_s));
    // Laid out as a paragraph whose direction comes from its text, as any display does, the
    // English words keep their order from left to right.
    QTextLayout layout(summary, window.font());
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    qreal previous = -1;
    for (const QString &words :
         {u"over"_s, u"years at"_s, u"a month"_s, u"the last payment"_s, u"In all"_s, u"is paid"_s, u"of it interest"_s,
          u"Paid off in"_s, u"months instead of"_s, u"saving"_s, u"in interest"_s}) {
        const qreal x = line.cursorToX(int(summary.indexOf(words)));
        QVERIFY2(x > previous, qPrintable(words));
        previous = x;
    }
    // The rate in the title reads 5.5% too, not %5.5.
    QVERIFY(window.windowTitle().contains(u"٥٫٥%"_s));
}

void TestScheduleWindow::summaryNamesTheLastPayment()
{
    // 1000 over 3 months at 12%: 340.02 twice, then 340.03.
    CheckedScheduleWindow differs(scheduleOf(12.0f, 3, 1000.0), usEnglish);
    QCOMPARE(differs.findChild<QLabel *>(u"lblScheduleSummary"_s)->text(),
             u"$1,000.00 over 3 months at 12%: $340.02 a month, the last payment $340.03. In all $1,020.07 is "
             "paid, $20.07 of it interest. Paid off in March 2027."_s);
    // 1200 over 12 months at no interest to speak of: twelve payments of 100.00.
    CheckedScheduleWindow same(scheduleOf(1e-30f, 12, 1200.0), usEnglish);
    QVERIFY(same.findChild<QLabel *>(u"lblScheduleSummary"_s)->text().contains(u": $100.00 a month. In all"_s));
}

// The list's single-precision payment can fall on the other side of a half cent: the schedule says
// which figure is which, so that neither is taken for a typo, and says nothing where they agree.
void TestScheduleWindow::summaryNamesTheListsOtherCent()
{
    // 297,000 at 6% over 30 years: exactly 1,780.66506…, which the list shows as 1,780.66.
    CheckedScheduleWindow edge(scheduleOf(6.0f, 360, 297000.0), usEnglish);
    QVERIFY2(edge.summary().contains(u"The list of payments shows $1,780.66 a month: worked out exactly from the "
                                     "amount and the rate, the payment is $1,780.67."_s),
             qPrintable(edge.summary()));
    CheckedScheduleWindow same(scheduleOf(6.0f, 360, 250000.0), usEnglish);
    QVERIFY2(!same.summary().contains(u"The list of payments shows"_s), qPrintable(same.summary()));
}

void TestScheduleWindow::suggestedNamesKeepTheRate()
{
    CheckedScheduleWindow window(scheduleOf(5.5f, 12, 1000.0), usEnglish);
    QCOMPARE(window.suggestedName(u".pdf"_s), u"Schedule 1,000 over 1 year at 5.5%.pdf"_s);
    CheckedScheduleWindow inGerman(scheduleOf(5.5f, 12, 1000.0), german);
    QCOMPARE(inGerman.suggestedName(u".csv"_s), u"Schedule 1.000 over 1 year at 5,5%.csv"_s);
}

void TestScheduleWindow::namesTheRateOfItsInterest_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("rate");
    // The rate as the title, the summary and the suggested names give it.
    QTest::addColumn<QString>("rateText");
    // The list's rounded rate, which the summary names only when it differs.
    QTest::addColumn<QString>("listedText");

    QTest::newRow("as listed") << usEnglish << 5.5f << u"5.5"_s << QString();
    // The line "3.12%" of 3% to 8% by 0.125.
    QTest::newRow("three decimals") << usEnglish << 3.125f << u"3.125"_s << u"3.12"_s;
    QTest::newRow("three decimals, German") << german << 3.125f << u"3,125"_s << u"3,12"_s;
    // A walk of rates that lands just below 5.
    QTest::newRow("drifted") << usEnglish << std::nextafter(5.0f, 0.0f) << u"4.9999995"_s << u"5"_s;
    QTest::newRow("drifted onto a short decimal") << usEnglish << (1.0f + 0.1f) << u"1.1"_s << QString();
}

void TestScheduleWindow::namesTheRateOfItsInterest()
{
    QFETCH(QLocale, locale);
    QFETCH(float, rate);
    QFETCH(QString, rateText);
    QFETCH(QString, listedText);

    CheckedScheduleWindow window(scheduleOf(rate, 12, 1000.0), locale);
    QCOMPARE(window.windowTitle(),
             u"Schedule of "_s + RegionalWording(locale).moneyText(Cents(1000'00)) + u" over 1 year at "_s + rateText
                 + u"% - Loan Tarnwick"_s);
    QCOMPARE(window.suggestedName(u".csv"_s),
             u"Schedule 1"_s + QString(locale.groupSeparator()) + u"000 over 1 year at "_s + rateText + u"%.csv"_s);
    const QString summary = window.findChild<QLabel *>(u"lblScheduleSummary"_s)->text();
    QVERIFY2(summary.contains(u" at "_s + rateText + u"%: "_s), qPrintable(summary));
    const QString listed = u"The list of payments rounds this rate to "_s + listedText + u"%."_s;
    QVERIFY2(listedText.isEmpty() ? !summary.contains(u"The list of payments"_s) : summary.contains(listed),
             qPrintable(summary));

    // The PDF's title is the window's, in UTF-16 with its byte order mark.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.pdf"_s);
    QCOMPARE(window.saveAsPdf(path), savedWhole);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray title("/Title (\xFE\xFF");
    for (const QChar c : window.windowTitle())
        title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    title.append(')');
    QVERIFY(file.readAll().contains(title));
}

void TestScheduleWindow::extraPayments()
{
    // 1000 over 6 months at 12%, as worked out by hand for the schedule: 50 a month from month 2
    // and 100 once in month 3 repay it in 5 months, in German regional formats.
    CheckedScheduleWindow window(scheduleOf(12.0f, 6, 1000.0), german);
    const QString plainSummary = window.summary();
    enter(window, "txtExtraMonthly", u"50"_s);
    enter(window, "txtExtraFromMonth", u"2"_s);
    addOneTime(window, u"3"_s, u"100,00"_s);
    QCOMPARE(window.table()->model()->headerData(3, Qt::Horizontal).toString(), u"Extra"_s);
    QCOMPARE(monthsShown(window),
             (QStringList{u"1 172,55\u00a0€ + 0,00\u00a0€ -> 837,45\u00a0€"_s,
                          u"2 172,55\u00a0€ + 50,00\u00a0€ -> 623,27\u00a0€"_s,
                          u"3 172,55\u00a0€ + 150,00\u00a0€ -> 306,95\u00a0€"_s,
                          u"4 172,55\u00a0€ + 50,00\u00a0€ -> 87,47\u00a0€"_s,
                          u"5 88,34\u00a0€ + 0,00\u00a0€ -> 0,00\u00a0€"_s}));
    QVERIFY2(
        window.summary().endsWith(
            u"Paid off in Mai 2027 after 5 months instead of Juni 2027 after 6, saving 6,74\u00a0€ in interest."_s),
        qPrintable(window.summary()));
    QCOMPARE(window.findChild<QLabel *>(u"lblScheduleSummary"_s)->text(), window.summary());
    // The chart shows the balance with and without the extras.
    const QList<QAbstractSeries *> series = window.chart()->chart()->series();
    QCOMPARE(series.size(), 2);
    QCOMPARE(series[1]->name(), u"Balance without extras"_s);

    // The CSV carries the extras too.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.csv"_s);
    QCOMPARE(window.exportCsv(path, plainCsv), savedWhole);
    const std::optional<Records> records = readCsvFile(path);
    QVERIFY(records);
    QCOMPARE(records->size(), 1 + 5);
    QCOMPARE(records->at(3),
             (QStringList{u"3"_s, u"2027-03-01"_s, u"2027"_s, u"172.55"_s, u"150.00"_s, u"6.23"_s, u"316.32"_s,
                          u"306.95"_s}));

    // Removing the row and emptying the field give back the plain schedule.
    auto *oneTime = window.findChild<QTableWidget *>(u"tblOneTimeExtra"_s);
    oneTime->selectRow(0);
    QTest::mouseClick(window.findChild<QPushButton *>(u"cmdRemoveOneTimeExtra"_s), Qt::LeftButton);
    QCOMPARE(oneTime->rowCount(), 0);
    QCOMPARE(monthsShown(window)[2], u"3 172,55\u00a0€ + 50,00\u00a0€ -> 406,95\u00a0€"_s);
    enter(window, "txtExtraMonthly", QString());
    QCOMPARE(window.summary(), plainSummary);
    QCOMPARE(window.chart()->chart()->series().size(), 1);
}

void TestScheduleWindow::leavingAFieldRecomputes()
{
    CheckedScheduleWindow window(scheduleOf(12.0f, 6, 1000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *monthly = window.findChild<QLineEdit *>(u"txtExtraMonthly"_s);
    monthly->setFocus();
    QTest::keyClicks(monthly, u"500"_s);
    QVERIFY(window.table()->model()->index(0, 3).data().toString() == u"$0.00"_s);
    window.table()->setFocus();
    // 500 a month on 1000 at 1% a month: 3.37 of interest in month 2 instead of 8.37 and so on.
    QTRY_COMPARE(window.table()->model()->index(0, 3).data().toString(), u"$500.00"_s);
    QVERIFY2(
        window.summary().endsWith(
            u"Paid off in February 2027 after 2 months instead of June 2027 after 6, saving $21.91 in interest."_s),
        qPrintable(window.summary()));
}

void TestScheduleWindow::payOffBy()
{
    // 250,000 over 30 years at 6%, first paid in January 2027: without extras, paid off in
    // December 2056.
    const LoanSchedule plain = datedFromJanuary(scheduleOf(6.0f, 360, 250000.0));
    CheckedScheduleWindow window(plain, usEnglish);
    auto *goal = window.findChild<QDateEdit *>(u"dtePayOffBy"_s);
    auto *findExtra = window.findChild<QPushButton *>(u"cmdPayOffBy"_s);
    auto *refusal = window.findChild<QLabel *>(u"lblPayOffByProblem"_s);
    auto *note = window.findChild<QLabel *>(u"lblPayOffByNote"_s);
    QVERIFY(goal && findExtra && refusal && note);
    QCOMPARE(goal->date(), QDate(2056, 12, 1));

    // By the 15th year's last month, payment 180: the extra found pays off in time, a cent less
    // does not, and it stands in its field as the schedule shown.
    goal->setDate(QDate(2041, 12, 20));
    findExtra->click();
    const Cents found = window.model().schedule().extras().monthly;
    QVERIFY(found > Cents());
    QVERIFY(window.model().schedule().months().size() <= 180);
    ExtraPayments less = window.model().schedule().extras();
    less.monthly = Cents(found.count - 1);
    QVERIFY(plain.withExtras(less)->months().size() > 180);
    QCOMPARE(window.findChild<QLineEdit *>(u"txtExtraMonthly"_s)->text(), RegionalWording(usEnglish).numberText(found));
    QVERIFY2(!note->isHidden() && note->text().contains(u"December 2041"_s), qPrintable(note->text()));
    QVERIFY(refusal->isHidden());

    // Another extra each month, or another first payment, and the answer no longer holds: the note
    // says so rather than standing for the extras now shown.
    enter(window, "txtExtraMonthly", u"10"_s);
    QVERIFY2(!note->isHidden() && note->text().startsWith(u"The extra found earlier no longer holds"_s),
             qPrintable(note->text()));
    findExtra->click();
    QVERIFY2(note->text().startsWith(u"The least extra each month"_s), qPrintable(note->text()));
    auto *firstPayment = window.findChild<QDateEdit *>(u"dteFirstPayment"_s);
    firstPayment->setDate(QDate(2027, 2, 1));
    QVERIFY2(note->text().startsWith(u"The extra found earlier no longer holds"_s), qPrintable(note->text()));
    // The date typed for the goal is the person's: a new first payment does not move it.
    QCOMPARE(goal->date(), QDate(2041, 12, 20));
    firstPayment->setDate(QDate(2027, 1, 1));

    // A date before the first payment is refused, and the extra stays.
    goal->setDate(QDate(2026, 12, 31));
    findExtra->click();
    QCOMPARE(refusal->text(), u"Choose a date on or after the first payment."_s);
    QVERIFY(!refusal->isHidden() && note->isHidden());
    QCOMPARE(window.model().schedule().extras().monthly, found);

    // On or after the plain payoff, no extra is needed.
    goal->setDate(QDate(2056, 12, 1));
    findExtra->click();
    QCOMPARE(window.model().schedule().extras().monthly, Cents());
    QVERIFY2(note->text().startsWith(u"No extra each month is needed"_s), qPrintable(note->text()));
    QVERIFY(refusal->isHidden());
}

void TestScheduleWindow::firstPaymentMoves()
{
    // 1400 over 14 months, first paid in January 2027, then from October 31, 2026 on.
    CheckedScheduleWindow window(scheduleOf(6.0f, 14, 1400.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *date = window.findChild<QDateEdit *>(u"dteFirstPayment"_s);
    auto *yearlyMonth = window.findChild<QComboBox *>(u"cboExtraYearlyMonth"_s);
    QCOMPARE(date->date(), QDate(2027, 1, 1));
    QCOMPARE(yearlyMonth->currentText(), u"January"_s);
    // No later than a first payment whose 14th payment falls due by the end of 9999, the last year
    // an ISO 8601 date in the CSV file can hold: a later one is refused in words, with the latest.
    auto *tooLate = window.findChild<QLabel *>(u"lblFirstPaymentProblem"_s);
    QVERIFY(tooLate && tooLate->isHidden());
    date->setFocus();
    date->setDate(QDate(9999, 1, 1));
    QTest::keyClick(date, Qt::Key_Return);
    QVERIFY(!tooLate->isHidden());
    QVERIFY2(tooLate->text().contains(u"on or before 11/30/9998"_s), qPrintable(tooLate->text()));
    QCOMPARE(window.model().schedule().firstPayment(), QDate(2027, 1, 1));
    date->setDate(QDate(9998, 11, 30));
    QTest::keyClick(date, Qt::Key_Return);
    QVERIFY(tooLate->isHidden());
    QCOMPARE(window.model().schedule().firstPayment(), QDate(9998, 11, 30));
    date->setDate(QDate(2027, 1, 1));
    QTest::keyClick(date, Qt::Key_Return);
    // Each new control is named for a screen reader, by its caption or its text.
    for (const auto &[name, spoken] :
         {std::pair{u"dteFirstPayment"_s, u"First payment"_s}, std::pair{u"dtePayOffBy"_s, u"Pay off by"_s},
          std::pair{u"cmdPayOffBy"_s, u"Find Extra"_s}, std::pair{u"txtExtraYearly"_s, u"Extra each year"_s}}) {
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(name));
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->text(QAccessible::Name), spoken);
    }
    // A month list is named by the month it shows; what it chooses is its description.
    QCOMPARE(QAccessible::queryAccessibleInterface(yearlyMonth)->text(QAccessible::Description),
             u"Month of the extra each year"_s);
    const std::vector<ScheduleFigures> months = window.model().schedule().months();

    date->setFocus();
    date->setDate(QDate(2026, 10, 31));
    QTest::keyClick(date, Qt::Key_Return);
    // The same months, dated from then on, in calendar years: three in 2026.
    const QAbstractItemModel &model = *window.table()->model();
    QCOMPARE(window.model().schedule().months(), months);
    QCOMPARE(rowTexts(model, 1).at(1), u"11/30/2026"_s);
    QCOMPARE(rowTexts(model, 3).front(), u"2026"_s);
    QVERIFY2(window.summary().endsWith(u"Paid off in November 2027."_s), qPrintable(window.summary()));
    QCOMPARE(window.findChild<QDateEdit *>(u"dtePayOffBy"_s)->date(), QDate(2027, 11, 30));
    // The extra each year falls in the first payment's month until another is chosen.
    QCOMPARE(yearlyMonth->currentText(), u"October"_s);
    enter(window, "txtExtraYearly", u"100"_s);
    const LoanSchedule &withYearly = window.model().schedule();
    QCOMPARE(withYearly.extras().yearlyMonth, 10);
    QCOMPARE(withYearly.months()[0].extra, Cents(10000));
    QCOMPARE(withYearly.months()[1].extra, Cents());

    // With an extra refused, a new first payment still says the schedule is behind the fields.
    enter(window, "txtExtraYearly", QString());
    enter(window, "txtExtraMonthly", u"lots"_s);
    const QString behind = u"The schedule shown does not include the latest changes"_s;
    auto *summary = window.findChild<QLabel *>(u"lblScheduleSummary"_s);
    QVERIFY(summary->text().contains(behind));
    date->setFocus();
    date->setDate(QDate(2027, 3, 1));
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(window.model().schedule().firstPayment(), QDate(2027, 3, 1));
    QVERIFY2(summary->text().contains(behind), qPrintable(summary->text()));
}

void TestScheduleWindow::dateFieldsShowTheWidestDate_data()
{
    addRegionsAtTextSizes(
        {usEnglish, german, QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Arabic, QLocale::Egypt)});
}

void TestScheduleWindow::dateFieldsShowTheWidestDate()
{
    QFETCH(QLocale, locale);
    QFETCH(int, points);
    const TextSize textSize(points);
    CheckedScheduleWindow window(scheduleOf(5.5f, 360, 250000.0), locale);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The widest date a field shows, among those with two-digit days and months, is whole in its
    // text's room: the field's line edit less its text margins and the two pixels a side that a
    // line edit keeps clear, with room for the cursor after it, so that nothing scrolls away.
    const RegionalWording wording(locale);
    for (const QString &name : {u"dteFirstPayment"_s, u"dtePayOffBy"_s}) {
        auto *field = window.findChild<QDateEdit *>(name);
        QVERIFY2(field, qPrintable(name));
        const QLineEdit *edit = field->findChild<QLineEdit *>();
        const QFontMetrics metrics(field->font());
        QString widest;
        for (int month = 10; month <= 12; ++month) {
            for (int day = 20; day <= 28; ++day) {
                const QString text = wording.dateText(QDate(2088, month, day));
                if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
                    widest = text;
            }
        }
        const QMargins margins = edit->textMargins();
        const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
        QVERIFY2(metrics.horizontalAdvance(widest) + 2 <= room,
                 qPrintable(u"%1: %2 needs %3 pixels, has %4"_s.arg(name, widest)
                                .arg(metrics.horizontalAdvance(widest) + 2)
                                .arg(room)));
    }
}

void TestScheduleWindow::otherTermsWholeBesideTheGoalsWords_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("goal");
    QTest::addColumn<QString>("words");
    for (const QLocale &locale : {usEnglish, german}) {
        const QString name = locale.name();
        QTest::addRow("%s, note", qPrintable(name)) << locale << QDate(2041, 12, 20) << u"lblPayOffByNote"_s;
        QTest::addRow("%s, refusal", qPrintable(name)) << locale << QDate(2026, 12, 31) << u"lblPayOffByProblem"_s;
    }
}

void TestScheduleWindow::otherTermsWholeBesideTheGoalsWords()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, goal);
    QFETCH(QString, words);
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 250000.0), locale);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QDateEdit *>(u"dtePayOffBy"_s)->setDate(goal);
    window.findChild<QPushButton *>(u"cmdPayOffBy"_s)->click();
    auto *said = window.findChild<QLabel *>(words);
    QVERIFY(said->isVisible());

    // At the opening size, the goal's words wrap in the room they have: the other terms keep every
    // column whole under their headers, and at least one full row.
    const auto *terms = window.findChild<QTableView *>(u"tblOtherTerms"_s);
    QTRY_VERIFY(!terms->horizontalScrollBar()->isVisible());
    QCOMPARE(terms->horizontalScrollBar()->maximum(), 0);
    QVERIFY2(terms->viewport()->width() >= terms->horizontalHeader()->length(),
             qPrintable(u"%1 of %2"_s.arg(terms->viewport()->width()).arg(terms->horizontalHeader()->length())));
    QVERIFY2(terms->viewport()->height() >= terms->rowHeight(0),
             qPrintable(QString::number(terms->viewport()->height())));
    // And the words themselves are whole, as many lines as they take.
    QTRY_COMPARE(cutShort(*said), QString());
}

void TestScheduleWindow::summaryComparesTheMonths_data()
{
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("comparison");
    // 1000 at 1% a month over 6 months pays 35.28 in interest, worked out by hand: 10.00 of it in
    // the first month and 8.37 in the second.
    // Paid from January 2027 on.
    QTest::newRow("paid off in the second month")
        << 6 << u"2"_s << u"1,000"_s
        << u"Paid off in February 2027 after 2 months instead of June 2027 after 6, saving $16.91 in interest."_s;
    QTest::newRow("paid off in the first month")
        << 6 << u"1"_s << u"1,000"_s
        << u"Paid off in January 2027 after 1 month instead of June 2027 after 6, saving $25.28 in interest."_s;
    // An extra that is never paid is said to change nothing, not to save $0.00.
    QTest::newRow("a loan of one month")
        << 1 << u"1"_s << u"10"_s
        << u"The extra payments change nothing: the loan is paid off in January 2027 without them."_s;
    QTest::newRow("in the last month, which the level payment pays off")
        << 6 << u"6"_s << u"1,000"_s
        << u"The extra payments change nothing: the loan is paid off in June 2027 without them."_s;
    QTest::newRow("an extra of 0") << 6 << u"2"_s << u"0"_s
                                   << u"Paid off in June 2027. The extra payments change nothing: they are 0."_s;
}

void TestScheduleWindow::summaryComparesTheMonths()
{
    QFETCH(int, term);
    QFETCH(QString, month);
    QFETCH(QString, amount);
    QFETCH(QString, comparison);
    CheckedScheduleWindow window(scheduleOf(12.0f, term, 1000.0), usEnglish);
    addOneTime(window, month, amount);
    QVERIFY2(window.summary().endsWith(u' ' + comparison), qPrintable(window.summary()));
    QCOMPARE(window.summary().contains(u" over 1 months"), false);
}

void TestScheduleWindow::refusedExtras_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusalLabel");
    QTest::addColumn<QString>("refusal");

    const QString amount = u"Enter an amount of at least 0, or nothing."_s;
    const QString month = u"Enter a month from 1 to 6."_s;
    QTest::newRow("monthly text") << u"txtExtraMonthly"_s << u"fifty"_s << u"lblExtraMonthlyProblem"_s << amount;
    QTest::newRow("monthly negative") << u"txtExtraMonthly"_s << u"-5"_s << u"lblExtraMonthlyProblem"_s << amount;
    // A decimal point where the region has a comma, as the main window refuses it.
    QTest::newRow("monthly in another region's form")
        << u"txtExtraMonthly"_s << u"1,000.50"_s << u"lblExtraMonthlyProblem"_s << amount;
    QTest::newRow("monthly too large") << u"txtExtraMonthly"_s << u"1e300"_s << u"lblExtraMonthlyProblem"_s
                                       << u"This amount is too large for a schedule in whole cents."_s;
    QTest::newRow("yearly text") << u"txtExtraYearly"_s << u"bonus"_s << u"lblExtraYearlyProblem"_s << amount;
    QTest::newRow("yearly negative") << u"txtExtraYearly"_s << u"-100"_s << u"lblExtraYearlyProblem"_s << amount;
    QTest::newRow("from month 0") << u"txtExtraFromMonth"_s << u"0"_s << u"lblExtraFromMonthProblem"_s << month;
    QTest::newRow("from month past the term")
        << u"txtExtraFromMonth"_s << u"7"_s << u"lblExtraFromMonthProblem"_s << month;
    QTest::newRow("from month empty") << u"txtExtraFromMonth"_s << QString() << u"lblExtraFromMonthProblem"_s << month;
    QTest::newRow("one-time month 0") << u"month"_s << u"0"_s << u"lblOneTimeExtraProblem"_s << u"Row 1: "_s + month;
    QTest::newRow("one-time month past the term")
        << u"month"_s << u"7"_s << u"lblOneTimeExtraProblem"_s << u"Row 1: "_s + month;
    QTest::newRow("one-time month text") << u"month"_s << u"May"_s << u"lblOneTimeExtraProblem"_s
                                         << u"Row 1: "_s + month;
    QTest::newRow("one-time amount text")
        << u"amount"_s << u"lots"_s << u"lblOneTimeExtraProblem"_s << u"Row 1: "_s + amount;
    QTest::newRow("one-time amount negative")
        << u"amount"_s << u"-1"_s << u"lblOneTimeExtraProblem"_s << u"Row 1: "_s + amount;
}

void TestScheduleWindow::refusedExtras()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, refusalLabel);
    QFETCH(QString, refusal);

    CheckedScheduleWindow window(scheduleOf(12.0f, 6, 1000.0), german);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    enter(window, "txtExtraMonthly", u"50"_s);
    addOneTime(window, u"3"_s, u"100"_s);
    const QStringList before = monthsShown(window);
    const QString summaryBefore = window.summary();
    QCOMPARE(before.size(), 5);
    auto *label = window.findChild<QLabel *>(refusalLabel);
    QVERIFY(label);
    QVERIFY(!label->isVisible());

    auto *oneTime = window.findChild<QTableWidget *>(u"tblOneTimeExtra"_s);
    if (field.startsWith(u"txt"))
        enter(window, field.toLatin1().constData(), text);
    else
        oneTime->item(0, field == u"month" ? oneTimeMonthColumn : oneTimeAmountColumn)->setText(text);
    // Refused in words beside the field; the schedule stays as it was, and no box opens.
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), refusal);
    QCOMPARE(monthsShown(window), before);
    QCOMPARE(window.summary(), summaryBefore);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Put right, the refusal goes and the schedule follows again.
    if (field.startsWith(u"txt"))
        enter(window, field.toLatin1().constData(), field == u"txtExtraMonthly" ? u"60"_s : u"2"_s);
    else
        oneTime->item(0, field == u"month" ? oneTimeMonthColumn : oneTimeAmountColumn)
            ->setText(field == u"month" ? u"2"_s : u"200"_s);
    QVERIFY(!label->isVisible());
    QVERIFY(monthsShown(window) != before);
}

void TestScheduleWindow::scheduleProblemFromExtrasThatRead()
{
    // Each amount fits a schedule in whole cents (the first repays the loan at once); the two in
    // the same month together do not.
    CheckedScheduleWindow window(scheduleOf(12.0f, 6, 1000.0), usEnglish);
    enter(window, "txtExtraMonthly", u"90,000,000,000,000,000"_s);
    const QStringList before = monthsShown(window);
    const QString summaryBefore = window.summary();
    QCOMPARE(before.size(), 1);
    auto *problem = window.findChild<QLabel *>(u"lblScheduleProblem"_s);
    QVERIFY(problem);
    QVERIFY(!problem->isVisibleTo(&window));

    addOneTime(window, u"1"_s, u"10,000,000,000,000,000"_s);
    QVERIFY(problem->isVisibleTo(&window));
    QCOMPARE(problem->text(), messageOf(LoanSchedule::Problem::TooLarge));
    // The problem is the schedule's, not a field's: no field is refused.
    for (const char *field : {"lblExtraMonthlyProblem", "lblExtraFromMonthProblem", "lblOneTimeExtraProblem"})
        QVERIFY2(!window.findChild<QLabel *>(QLatin1StringView(field))->isVisibleTo(&window), field);
    QCOMPARE(monthsShown(window), before);
    QCOMPARE(window.summary(), summaryBefore);

    // Put right, the problem goes and the schedule follows the extras again.
    enter(window, "txtExtraMonthly", QString());
    window.findChild<QTableWidget *>(u"tblOneTimeExtra"_s)->item(0, oneTimeAmountColumn)->setText(u"100"_s);
    QVERIFY(!problem->isVisibleTo(&window));
    QCOMPARE(monthsShown(window).size(), 6);
}

void TestScheduleWindow::negativeAmount()
{
    // A negative amount is repaid by negative payments: -1000 over 24 months at 5% is -43.87 a
    // month (US English writes negative money in brackets), and every figure has the sign of the
    // amount.
    CheckedScheduleWindow window(scheduleOf(5.0f, 24, -1000.0), usEnglish);
    QVERIFY2(window.summary().startsWith(
                 u"($1,000.00) over 2 years at 5%: ($43.87) a month, the last payment ($43.89). In all"_s),
             qPrintable(window.summary()));
    QVERIFY2(window.summary().contains(u" of it interest."_s), qPrintable(window.summary()));
    QVERIFY2(!window.summary().contains(u"Paid off after"_s), qPrintable(window.summary()));
    const QStringList months = monthsShown(window);
    QCOMPARE(months.size(), 24);
    QCOMPARE(months.first(), u"1 ($43.87) + $0.00 -> ($960.30)"_s);
    QVERIFY(months.last().endsWith(u"-> $0.00"_s));

    // The chart's money axes run from below every figure up to 0, so that every bar and every
    // point of the balance is inside the plot.
    const QChart &chart = *window.chart()->chart();
    const QList<QAbstractAxis *> scales = chart.axes(Qt::Vertical);
    QCOMPARE(scales.size(), 2);
    for (const QAbstractAxis *scale : scales) {
        const auto *values = qobject_cast<const QValueAxis *>(scale);
        QVERIFY(values);
        QCOMPARE(values->max(), 0.0);
        QVERIFY(values->min() < 0);
    }
    const auto *paidAxis = qobject_cast<const QValueAxis *>(scales.at(0));
    const auto *balanceAxis = qobject_cast<const QValueAxis *>(scales.at(1));
    const ChartBarsItem &bars = qobject_cast<const ScheduleChart *>(&chart)->bars();
    QCOMPARE(bars.interest().size(), 2);
    // Laid out, where its bars stand.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int year = 0; year < 2; ++year) {
        QVERIFY(bars.interest()[year] <= 0 && bars.principal()[year] <= 0);
        QVERIFY(bars.interest()[year] + bars.principal()[year] >= paidAxis->min());
        // Downwards from the plot's top, which is zero, within the plot.
        const QRectF bar = bars.barRect(year);
        QCOMPARE(bar.top(), chart.plotArea().top());
        QVERIFY(bar.bottom() <= chart.plotArea().bottom());
    }
    for (const QAbstractSeries *series : chart.series()) {
        const auto *line = qobject_cast<const QLineSeries *>(series);
        QCOMPARE(line->points().first().y(), -1000.0);
        for (const QPointF &point : line->points())
            QVERIFY(point.y() >= balanceAxis->min() && point.y() <= 0);
    }
}

void TestScheduleWindow::chartForScreenReadersAndGreyscale()
{
    CheckedScheduleWindow window(scheduleOf(12.0f, 30, 10000.0), usEnglish);
    const QChartView &view = *window.chart();
    QCOMPARE(view.accessibleName(), u"Chart of the payments and the balance"_s);
    QCOMPARE(view.accessibleDescription(),
             u"Bars for each of 3 years: the interest and the principal paid in the year. A line: the balance at "
             "each year's end, from $10,000.00 down to $0.00."_s);
    // With extras, the description follows the schedule and names the dashed line.
    enter(window, "txtExtraMonthly", u"500"_s);
    QCOMPARE(view.accessibleDescription(),
             u"Bars for each of 2 years: the interest and the principal paid in the year. A line: the balance at "
             "each year's end, from $10,000.00 down to $0.00. A dashed line: the balance without the extra "
             "payments, repaid after 3 years."_s);

    // Without colour: the interest's bars are solid and the principal's hatched, each with an edge,
    // and both lines stand out at 4.5:1 from the interest's fill and from the white between the
    // principal's hatching.
    const QChart &chart = *view.chart();
    const ChartBarsItem &bars = qobject_cast<const ScheduleChart *>(&chart)->bars();
    const BarLook &interest = bars.interestLook();
    const BarLook &principal = bars.principalLook();
    QCOMPARE(interest.brush.style(), Qt::SolidPattern);
    QVERIFY(principal.brush.style() != Qt::SolidPattern && principal.brush.style() != Qt::NoBrush);
    for (const BarLook *look : {&interest, &principal}) {
        QVERIFY(look->pen.style() != Qt::NoPen && look->pen.color().alpha() == 255);
        QVERIFY(wcagContrast(look->pen.color(), Qt::white) >= 3);
    }
    QCOMPARE(chart.series().size(), 2);
    for (int line = 0; line <= 1; ++line) {
        const QColor colour = qobject_cast<const QLineSeries *>(chart.series().at(line))->pen().color();
        QVERIFY2(wcagContrast(colour, interest.brush.color()) >= 4.5, qPrintable(colour.name()));
        QVERIFY2(wcagContrast(colour, Qt::white) >= 4.5, qPrintable(colour.name()));
    }
    const auto *withoutExtras = qobject_cast<const QLineSeries *>(chart.series().at(1));
    QCOMPARE(withoutExtras->pen().style(), Qt::DashLine);
}

void TestScheduleWindow::summaryMovesNothing()
{
    // 250000 at 6% over 30 years: with 200 extra each month the summary grows by a sentence and
    // wraps, at this width onto more lines than before.
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 250000.0), usEnglish);
    window.resize(1100, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *summary = window.findChild<QLabel *>(u"lblScheduleSummary"_s);
    const auto linesOf = [summary] {
        const QFontMetrics metrics = summary->fontMetrics();
        return metrics
                   .boundingRect(QRect(0, 0, summary->contentsRect().width(), 10'000), Qt::TextWordWrap,
                                 summary->text())
                   .height()
            / metrics.lineSpacing();
    };
    const int linesBefore = linesOf();
    QStringList fields{u"txtExtraMonthly"_s, u"txtExtraFromMonth"_s, u"tblOneTimeExtra"_s, u"tblSchedule"_s};
    const auto places = [&] {
        QList<QRect> rects;
        for (const QString &name : fields) {
            const auto *field = window.findChild<QWidget *>(name);
            rects << QRect(field->mapTo(&window, QPoint(0, 0)), field->size());
        }
        return rects;
    };
    const QList<QRect> before = places();
    enter(window, "txtExtraMonthly", u"200"_s);
    QTRY_VERIFY(window.summary().contains(u"Paid off in"_s));
    QVERIFY2(linesOf() > linesBefore, qPrintable(QString::number(linesOf())));
    QCoreApplication::processEvents();
    QCOMPARE(places(), before);
}

void TestScheduleWindow::summarySaysWhenBehind()
{
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 250000.0), usEnglish);
    auto *label = window.findChild<QLabel *>(u"lblScheduleSummary"_s);
    enter(window, "txtExtraMonthly", u"200"_s);
    const QString withExtra = window.summary();
    QCOMPARE(label->text(), withExtra);

    // A refused field: the schedule stays, and the summary says it is not that of the fields.
    enter(window, "txtExtraFromMonth", u"0"_s);
    enter(window, "txtExtraMonthly", u"1,000"_s);
    QCOMPARE(window.summary(), withExtra);
    QCOMPARE(label->text(),
             withExtra + u" The schedule shown does not include the latest changes to the extra payments."_s);

    // Mended, the schedule follows the fields and the words go.
    enter(window, "txtExtraFromMonth", u"1"_s);
    QVERIFY(window.summary() != withExtra);
    QCOMPARE(label->text(), window.summary());

    // Back to the extras shown, after a refusal: nothing to work out, and nothing behind.
    const QString thousand = window.summary();
    enter(window, "txtExtraMonthly", u"-1"_s);
    QVERIFY(label->text() != thousand);
    enter(window, "txtExtraMonthly", u"1,000"_s);
    QCOMPARE(label->text(), thousand);
}

// Folded away until asked for, the monthly costs count in the summary once entered, and a refused
// one is said beside its field.
void TestScheduleWindow::monthlyCostsInTheSummary()
{
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 250000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *show = window.findChild<QPushButton *>(u"cmdShowMonthlyCosts"_s);
    auto *group = window.findChild<QWidget *>(u"grpMonthlyCosts"_s);
    QVERIFY(show && group);
    QVERIFY(show->isCheckable());
    QVERIFY(group->isHidden());
    show->click();
    QVERIFY(!group->isHidden());
    for (const char *name :
         {"txtHomeValue", "txtPropertyTax", "txtHomeInsurance", "txtHoaDues", "txtMortgageInsurance"})
        QVERIFY2(!window.findChild<QLineEdit *>(QLatin1StringView(name))->accessibleName().isEmpty(), name);

    const QString plain = window.summary();
    SpokenWords words;
    window.findChild<QLineEdit *>(u"txtPropertyTax"_s)->setText(u"3,000"_s);
    enter(window, "txtHomeInsurance", u"1,200"_s);
    // 250,000 at 6% over 30 years pays 1,498.88 a month; a twelfth of each yearly cost comes on top.
    QVERIFY2(window.summary().startsWith(plain), qPrintable(window.summary()));
    QVERIFY2(window.summary().contains(u"Monthly cost $1,848.88: principal and interest $1,498.88, property tax "
                                       "$250.00, home insurance $100.00"_s),
             qPrintable(window.summary()));
    QTRY_VERIFY2(words.said.join(u' ').contains(u"Monthly cost $1,848.88"_s), qPrintable(words.said.join(u'|')));

    // Folded away again, the fields keep their values and still count.
    show->click();
    QVERIFY(group->isHidden());
    QCOMPARE(window.findChild<QLineEdit *>(u"txtPropertyTax"_s)->text(), u"3,000"_s);
    QVERIFY(window.summary().contains(u"Monthly cost $1,848.88"_s));

    // A refused cost is said beside its field; the costs shown stay as they were, and the window
    // says they are behind until it is put right.
    show->click();
    enter(window, "txtHoaDues", u"-5"_s);
    QVERIFY(!window.findChild<QLabel *>(u"lblHoaDuesProblem"_s)->isHidden());
    QVERIFY(window.summary().contains(u"Monthly cost $1,848.88"_s));
    const auto *summaryLabel = window.findChild<QLabel *>(u"lblScheduleSummary"_s);
    QVERIFY2(summaryLabel->text().endsWith(
                 u"The schedule shown does not include the latest changes to the monthly costs."_s),
             qPrintable(summaryLabel->text()));
    enter(window, "txtHoaDues", u"50"_s);
    QCOMPARE(summaryLabel->text(), window.summary());
    QVERIFY(window.findChild<QLabel *>(u"lblHoaDuesProblem"_s)->isHidden());
    QVERIFY2(window.summary().contains(u"Monthly cost $1,898.88"_s), qPrintable(window.summary()));
}

// The costs' columns come with the costs charged, their subtotals and totals add up the months, and
// the copied rows and the CSV file carry them.
void TestScheduleWindow::costColumns()
{
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 250000.0), usEnglish);
    const QAbstractItemModel &model = *window.table()->model();
    QCOMPARE(model.columnCount(), 7);
    // 250,000 at 6% over 30 years pays 1,498.88 a month. A tax of 1.2% of 300,000 is 300.00 a
    // month, and mortgage insurance of 0.5% of the amount 104.17, until the balance reaches 78%.
    window.findChild<QLineEdit *>(u"txtHomeValue"_s)->setText(u"300,000"_s);
    window.findChild<QLineEdit *>(u"txtPropertyTax"_s)->setText(u"1.2%"_s);
    window.findChild<QLineEdit *>(u"txtMortgageInsurance"_s)->setText(u"0.5%"_s);
    enter(window, "txtHoaDues", u"50"_s);
    const QStringList titles{u"Taxes and insurance"_s, u"Mortgage insurance"_s, u"HOA"_s, u"Monthly cost"_s};
    QCOMPARE(model.columnCount(), 7 + titles.size());
    for (int column = 0; column < titles.size(); ++column)
        QCOMPARE(model.headerData(7 + column, Qt::Horizontal).toString(), titles[column]);
    QCOMPARE(rowTexts(model, 0).mid(7), (QStringList{u"$300.00"_s, u"$104.17"_s, u"$50.00"_s, u"$1,953.05"_s}));
    // Row 12 is the first year's subtotal.
    QCOMPARE(rowTexts(model, 12).mid(7), (QStringList{u"$3,600.00"_s, u"$1,250.04"_s, u"$600.00"_s, u"$23,436.60"_s}));
    const int totalRow = model.rowCount() - 1;
    QCOMPARE(rowTexts(model, totalRow).at(7), u"$108,000.00"_s);
    QCOMPARE(rowTexts(model, totalRow).at(9), u"$18,000.00"_s);
    // Every column shows its widest text whole.
    for (int column = 7; column < model.columnCount(); ++column) {
        const QString total = rowTexts(model, totalRow).at(column);
        QFont bold = window.table()->font();
        bold.setBold(true);
        QVERIFY2(window.table()->columnWidth(column) > QFontMetrics(bold).horizontalAdvance(total), qPrintable(total));
    }

    window.table()->selectRow(0);
    QCOMPARE(window.selectedRowsText().split(u'\t').mid(7),
             (QStringList{u"$300.00"_s, u"$104.17"_s, u"$50.00"_s, u"$1,953.05"_s}));

    // The file's columns add up to the table's totals, the mortgage insurance's stopping included.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.csv"_s);
    QCOMPARE(window.exportCsv(path, plainCsv), savedWhole);
    const std::optional<Records> records = readCsvFile(path);
    QVERIFY(records);
    QCOMPARE(records->at(0).mid(8), titles);
    QCOMPARE(records->at(1).mid(8), (QStringList{u"300.00"_s, u"104.17"_s, u"50.00"_s, u"1953.05"_s}));
    for (int column = 0; column < titles.size(); ++column) {
        qint64 cents = 0;
        for (qsizetype record = 1; record < records->size(); ++record)
            cents += qRound64(records->at(record).at(8 + column).toDouble() * 100);
        QCOMPARE(usEnglish.toCurrencyString(double(cents) / 100, u"$"_s), rowTexts(model, totalRow).at(7 + column));
    }

    // A cost emptied takes its column away; the others stay.
    enter(window, "txtHoaDues", QString());
    QCOMPARE(model.columnCount(), 10);
    QCOMPARE(model.headerData(9, Qt::Horizontal).toString(), u"Monthly cost"_s);
    QCOMPARE(rowTexts(model, 0).at(9), u"$1,903.05"_s);
}

namespace {

// The rate changes' fields of a 7/6 offer, typed in: the index at 4.3125 and a margin of 2.75, the
// usual caps of 5, 1 and 5 points left as the window has them, and the rate made adjustable.
void enterSevenSix(ScheduleWindow &window)
{
    window.findChild<QPushButton *>(u"cmdShowRateChanges"_s)->setChecked(true);
    window.findChild<QLineEdit *>(u"txtIndexRate"_s)->setText(u"4.3125"_s);
    window.findChild<QLineEdit *>(u"txtMargin"_s)->setText(u"2.75"_s);
    window.findChild<QCheckBox *>(u"chkAdjustable"_s)->setChecked(true);
}

// The chart's marks of the changes of rate, or none.
qsizetype rateMarks(const ScheduleWindow &window)
{
    for (const QAbstractSeries *series : window.chart()->chart()->series()) {
        if (const auto *marks = qobject_cast<const QScatterSeries *>(series))
            return marks->count();
    }
    return 0;
}

} // namespace

// Folded away until asked for, with a name for every control and the keyboard into each.
void TestScheduleWindow::rateChangesFoldedAway()
{
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 300000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *show = window.findChild<QPushButton *>(u"cmdShowRateChanges"_s);
    auto *group = window.findChild<QWidget *>(u"grpRateChanges"_s);
    QVERIFY(show && group);
    QVERIFY(show->isCheckable());
    QVERIFY(group->isHidden());
    // Alt+R unfolds it, and the focus goes to its first control.
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!group->isHidden());
    QCOMPARE(QApplication::focusWidget()->objectName(), u"chkAdjustable"_s);
    for (const char *name : {"txtFixedYears", "txtAdjustMonths", "txtIndexRate", "txtMargin", "txtFirstCap",
                             "txtPeriodicCap", "txtLifetimeCap", "txtRateFloor", "cboRatePath", "txtIndexPath"}) {
        auto *control = window.findChild<QWidget *>(QLatin1StringView(name));
        QVERIFY2(control && !control->accessibleName().isEmpty(), name);
        QVERIFY2(control->focusPolicy() & Qt::TabFocus, name);
    }
    // The typed index only along its own path, which the keyboard chooses.
    auto *typedIndex = window.findChild<QLineEdit *>(u"txtIndexPath"_s);
    QVERIFY(!typedIndex->isEnabled());
    auto *path = window.findChild<QComboBox *>(u"cboRatePath"_s);
    path->setFocus();
    QTest::keyClick(path, Qt::Key_End);
    QCOMPARE(path->currentText(), u"Index as I type it"_s);
    QVERIFY(typedIndex->isEnabled());

    // Folded away again, the fields keep their values.
    enter(window, "txtMargin", u"2.75"_s);
    show->click();
    QVERIFY(group->isHidden());
    QCOMPARE(window.findChild<QLineEdit *>(u"txtMargin"_s)->text(), u"2.75"_s);
}

// The schedule follows the terms: each payment at its own rate, the summary telling of the first
// change and the highest payment, said to a screen reader, the chart marking the change, and the
// other terms saying that they are at the fixed rate.
void TestScheduleWindow::rateChangesInTheSummary()
{
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 300000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString fixed = window.summary();
    const QStringList fixedMonths = monthsShown(window);
    auto *fixedRateNote = window.findChild<QLabel *>(u"lblOtherTermsFixedRate"_s);
    QVERIFY(fixedRateNote->isHidden());
    QCOMPARE(rateMarks(window), 0);

    SpokenWords words;
    enterSevenSix(window);
    // 268,918.26 owed after 84 payments of 1,798.65, over 276 months at 7.125%.
    QVERIFY2(window.summary().contains(u"$1,798.65 a month at first"_s), qPrintable(window.summary()));
    QVERIFY2(window.summary().contains(u"The rate first changes with payment 85, due in January 2034: to 7.125%, "
                                       "and the payment to $1,983.89."_s),
             qPrintable(window.summary()));
    QVERIFY(window.summary().contains(u"The caps allow a payment of at most"_s));
    QTRY_VERIFY2(words.said.join(u' ').contains(u"The rate first changes"_s), qPrintable(words.said.join(u'|')));
    const QStringList months = monthsShown(window);
    QCOMPARE(months.mid(0, 84), fixedMonths.mid(0, 84));
    QCOMPARE(months[84], u"85 $1,983.89 + $0.00 -> $268,531.07"_s);
    QCOMPARE(rateMarks(window), 1);
    QVERIFY(window.chart()->accessibleDescription().contains(u"mark where the rate changes"_s));
    QVERIFY(!fixedRateNote->isHidden());
    QVERIFY(window.otherTerms()->view()->accessibleDescription().contains(u"fixed rate"_s));

    // The worst path shown: the summary's interest is that of its schedule.
    auto *path = window.findChild<QComboBox *>(u"cboRatePath"_s);
    path->setFocus();
    QTest::keyClick(path, Qt::Key_Down);
    QCOMPARE(path->currentText(), u"Index rises as fast as the caps allow"_s);
    QVERIFY2(window.summary().contains(u"Shown with the index rising as fast as the caps allow."_s),
             qPrintable(window.summary()));
    QVERIFY2(window.summary().contains(u"to 11%"_s), qPrintable(window.summary()));

    // A fixed period as long as the term: the loan is a fixed one again, and the summary says why.
    enter(window, "txtFixedYears", u"30"_s);
    QCOMPARE(monthsShown(window), fixedMonths);
    QVERIFY2(window.summary().contains(u"The rate is fixed for the whole loan"_s), qPrintable(window.summary()));
    QCOMPARE(rateMarks(window), 0);
    QVERIFY(fixedRateNote->isHidden());

    // Unticked, it is the fixed loan it was.
    enter(window, "txtFixedYears", u"7"_s);
    window.findChild<QCheckBox *>(u"chkAdjustable"_s)->setChecked(false);
    QCOMPARE(window.summary(), fixed);
    QCOMPARE(monthsShown(window), fixedMonths);
}

void TestScheduleWindow::refusedRateChanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("said");

    QTest::newRow("negative margin") << u"txtMargin"_s << u"-1"_s << u"lblMarginProblem"_s
                                     << u"Margin (%): This cannot be below 0."_s;
    QTest::newRow("negative cap") << u"txtPeriodicCap"_s << u"-1"_s << u"lblPeriodicCapProblem"_s
                                  << u"Later change cap (points): This cannot be below 0."_s;
    QTest::newRow("negative index") << u"txtIndexRate"_s << u"-0.5"_s << u"lblIndexRateProblem"_s
                                    << u"Index now (%): This cannot be below 0."_s;
    QTest::newRow("every 0 months")
        << u"txtAdjustMonths"_s << u"0"_s << u"lblAdjustMonthsProblem"_s
        << u"Then changes every (months): Enter a whole number of months from 1 to 32,767, such as 6."_s;
    QTest::newRow("typed index")
        << u"txtIndexPath"_s << u"4.25; four; 5"_s << u"lblIndexPathProblem"_s
        << u"Index at each change (%): Entry 2 is not a percent. Enter the index at each change in percent, "
           "separated by semicolons, such as 4.25; 4.5; 5."_s;
}

// A refused field says why beside it and to a screen reader, and leaves the schedule as it was,
// which the summary says is behind the fields until they are put right.
void TestScheduleWindow::refusedRateChanges()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QFETCH(QString, said);

    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 300000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    enterSevenSix(window);
    window.findChild<QLineEdit *>(u"txtIndexPath"_s)->setText(u"4.3125"_s);
    auto *path = window.findChild<QComboBox *>(u"cboRatePath"_s);
    path->setFocus();
    QTest::keyClick(path, Qt::Key_End);
    const QString shown = window.summary();
    const QStringList months = monthsShown(window);
    auto *label = window.findChild<QLabel *>(u"lblScheduleSummary"_s);
    QCOMPARE(label->text(), shown);

    SpokenWords words;
    const QString typed = window.findChild<QLineEdit *>(field)->text();
    enter(window, field.toLatin1().constData(), text);
    auto *refusal = window.findChild<QLabel *>(problem);
    QVERIFY(!refusal->isHidden());
    QVERIFY2(said.endsWith(refusal->text()), qPrintable(refusal->text()));
    QTRY_VERIFY2(words.said.join(u' ').contains(said), qPrintable(words.said.join(u'|')));
    QCOMPARE(window.summary(), shown);
    QCOMPARE(monthsShown(window), months);
    QCOMPARE(label->text(),
             shown + u" The schedule shown does not include the latest changes to the adjustable rate."_s);

    enter(window, field.toLatin1().constData(), typed);
    QVERIFY(refusal->isHidden());
    QCOMPARE(label->text(), shown);
}

// The terms go with the other inputs, to a window of another term and back to a window opened
// again: typed as they were, refused as they were.
void TestScheduleWindow::rateChangesKeptWithTheInputs()
{
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 300000.0), usEnglish);
    enterSevenSix(window);
    enter(window, "txtExtraMonthly", u"100"_s);
    const EnteredInputs inputs = window.enteredInputs();
    QVERIFY(inputs.rates.adjustable);
    QCOMPARE(inputs.rates.index, u"4.3125"_s);

    CheckedScheduleWindow again(scheduleOf(6.0f, 360, 300000.0), usEnglish);
    again.enterInputs(inputs);
    QCOMPARE(again.summary(), window.summary());
    QCOMPARE(monthsShown(again), monthsShown(window));
    QVERIFY(!again.findChild<QWidget *>(u"grpRateChanges"_s)->isHidden());

    RateTermTexts refused = inputs.rates;
    refused.margin = u"-1"_s;
    EnteredInputs refusedInputs = inputs;
    refusedInputs.rates = refused;
    CheckedScheduleWindow behind(scheduleOf(6.0f, 360, 300000.0), usEnglish);
    behind.enterInputs(refusedInputs);
    QVERIFY(!behind.findChild<QLabel *>(u"lblMarginProblem"_s)->isHidden());
    QVERIFY(behind.findChild<QLabel *>(u"lblScheduleSummary"_s)
                ->text()
                .endsWith(u"The schedule shown does not include the latest changes to the adjustable rate."_s));
}

// Where the rate changes, each month's rate is shown after the schedule's own columns and before the
// monthly costs', and copied and exported with them; at a fixed rate the column goes.
void TestScheduleWindow::rateColumn()
{
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 300000.0), usEnglish);
    const QAbstractItemModel &model = *window.table()->model();
    QCOMPARE(model.columnCount(), scheduleColumnCount);
    enterSevenSix(window);
    enter(window, "txtHoaDues", u"50"_s);
    QCOMPARE(model.headerData(scheduleColumnCount, Qt::Horizontal).toString(), u"Rate"_s);
    QCOMPARE(model.headerData(scheduleColumnCount + 1, Qt::Horizontal).toString(), u"HOA"_s);
    const auto rowOf = [&model](const QString &first) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data().toString() == first)
                return row;
        }
        return -1;
    };
    QCOMPARE(rowTexts(model, rowOf(u"84"_s)).at(scheduleColumnCount), u"6%"_s);
    QCOMPARE(rowTexts(model, rowOf(u"85"_s)).at(scheduleColumnCount), u"7.125%"_s);
    // A year's subtotal and the totals have no one rate.
    QCOMPARE(rowTexts(model, rowOf(u"2034"_s)).at(scheduleColumnCount), QString());
    QCOMPARE(rowTexts(model, model.rowCount() - 1).at(scheduleColumnCount), QString());
    // The column is as wide as its widest rate.
    QFont bold = window.table()->font();
    bold.setBold(true);
    QVERIFY(window.table()->columnWidth(scheduleColumnCount) > QFontMetrics(bold).horizontalAdvance(u"7.125%"_s));

    window.table()->selectRow(rowOf(u"85"_s));
    QCOMPARE(window.selectedRowsText().split(u'\t').mid(scheduleColumnCount),
             (QStringList{u"7.125%"_s, u"$50.00"_s, u"$2,033.89"_s}));
    // The file gives the rate in percent, in the form's decimal point, after the schedule's figures.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.csv"_s);
    QCOMPARE(window.exportCsv(path, decimalCommaCsv), savedWhole);
    const std::optional<Records> records = readCsvFile(path, u';');
    QVERIFY(records);
    QCOMPARE(records->at(0).mid(8), (QStringList{u"Rate"_s, u"HOA"_s, u"Monthly cost"_s}));
    QCOMPARE(records->at(84).at(8), u"6"_s);
    QCOMPARE(records->at(85).at(8), u"7,125"_s);

    window.findChild<QCheckBox *>(u"chkAdjustable"_s)->setChecked(false);
    QCOMPARE(model.headerData(scheduleColumnCount, Qt::Horizontal).toString(), u"HOA"_s);
}

void TestScheduleWindow::everyBadRowNamed()
{
    CheckedScheduleWindow window(scheduleOf(12.0f, 6, 1000.0), usEnglish);
    addOneTime(window, u"7"_s, u"100"_s);
    addOneTime(window, u"2"_s, u"100"_s);
    addOneTime(window, u"3"_s, u"lots"_s);
    const auto *refusal = window.findChild<QLabel *>(u"lblOneTimeExtraProblem"_s);
    QCOMPARE(refusal->text(),
             u"Row 1: Enter a month from 1 to 6.\nRow 3: Enter an amount of at least 0, or nothing."_s);
}

void TestScheduleWindow::oneTimeRefusalReadsWhole_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << usEnglish;
    QTest::newRow("de_DE") << german;
}

void TestScheduleWindow::oneTimeRefusalReadsWhole()
{
    QFETCH(QLocale, locale);
    CheckedScheduleWindow window(scheduleOf(6.0f, 360, 250000.0), locale);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Four rows refused, two for their month and two for their amount, typed as a user would,
    // the table keeping the focus.
    addOneTime(window, u"0"_s, u"100"_s);
    addOneTime(window, u"12"_s, u"lots"_s);
    addOneTime(window, u"400"_s, u"100"_s);
    addOneTime(window, u"24"_s, u"-5"_s);
    auto *refusal = window.findChild<QLabel *>(u"lblOneTimeExtraProblem"_s);
    QCOMPARE(refusal->text().count(u'\n'), 3);
    QVERIFY(refusal->isVisible());
    QCoreApplication::processEvents();

    // Each row's refusal reads on one line, and every line shows.
    const QFontMetrics metrics = refusal->fontMetrics();
    for (const QString &line : refusal->text().split(u'\n')) {
        QVERIFY2(metrics.horizontalAdvance(line) <= refusal->contentsRect().width(),
                 qPrintable(u"%1: %2 pixels wide in %3"_s.arg(line)
                                .arg(metrics.horizontalAdvance(line))
                                .arg(refusal->contentsRect().width())));
    }
    QCOMPARE(cutShort(*refusal), QString());
    // The first payment's line stays in view above the table being typed in, and so does the refusal.
    auto *inputs = window.findChild<QScrollArea *>(u"scrScheduleInputs"_s);
    for (const QString &name : {u"dteFirstPayment"_s, u"tblOneTimeExtra"_s, u"lblOneTimeExtraProblem"_s}) {
        const auto *shown = window.findChild<QWidget *>(name);
        const QRect place(shown->mapTo(inputs->viewport(), QPoint()), shown->size());
        QVERIFY2(inputs->viewport()->rect().contains(place),
                 qPrintable(u"%1 at %2,%3 %4x%5 in %6x%7"_s.arg(name)
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(inputs->viewport()->width())
                                .arg(inputs->viewport()->height())));
    }
}

QTEST_MAIN(TestScheduleWindow)
#include "tst_schedule_window.moc"

void TestScheduleWindow::tabLeavesTheOneTimeTable()
{
    CheckedScheduleWindow window(scheduleOf(12.0f, 6, 1000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *table = window.findChild<QTableWidget *>(u"tblOneTimeExtra"_s);
    auto *add = window.findChild<QPushButton *>(u"cmdAddOneTimeExtra"_s);
    const auto focusName = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    const auto accessibleName = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };

    // Add opens the month's cell, named for its column; Tab goes on to the amount's.
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Space);
    QCOMPARE(focusName(), u"txtOneTimeMonth"_s);
    QCOMPARE(accessibleName(QApplication::focusWidget()), u"Month"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"3"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), u"txtOneTimeAmount"_s);
    QCOMPARE(accessibleName(QApplication::focusWidget()), u"Amount"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"100"_s);
    // From the amount, Tab leaves the table for the next control, the payment taken.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), u"cmdAddOneTimeExtra"_s);
    QCOMPARE(table->item(0, oneTimeMonthColumn)->text(), u"3"_s);
    QCOMPARE(table->item(0, oneTimeAmountColumn)->text(), u"$100.00"_s);
    QCOMPARE(window.model().schedule().extras().oneTime.size(), std::size_t(1));

    // With a row in it, the table is one stop each way.
    QTest::keyClick(add, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(focusName(), u"cmdAddOneTimeExtra"_s);
    QTest::keyClick(add, Qt::Key_Backtab);
    QTest::keyClick(table, Qt::Key_Backtab);
    QCOMPARE(focusName(), u"cboExtraYearlyMonth"_s);

    // Shift+Tab from a month being typed leaves backwards.
    table->setFocus(Qt::TabFocusReason);
    table->editItem(table->item(0, 0));
    QCOMPARE(focusName(), u"txtOneTimeMonth"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusName(), u"cboExtraYearlyMonth"_s);
}

void TestScheduleWindow::escapeInACellTakesBackTheTyping()
{
    QPointer<ScheduleWindow> window = new CheckedScheduleWindow(scheduleOf(12.0f, 6, 1000.0), usEnglish);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *table = window->findChild<QTableWidget *>(u"tblOneTimeExtra"_s);
    QTest::keyClick(window->findChild<QPushButton *>(u"cmdAddOneTimeExtra"_s), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtOneTimeMonth"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"4"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The window stays open, the cell as it was, and the focus back in the table.
    QCoreApplication::processEvents();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->item(0, 0)->text(), QString());
    QVERIFY(!window->model().schedule().extras().any());
    // With no cell being typed in, Escape closes the window as ever.
    QTest::keyClick(table, Qt::Key_Escape);
    QTRY_VERIFY(!window);
}

void TestScheduleWindow::refusalInTheFieldsDescription_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mended");
    QTest::addColumn<QString>("said");
    QTest::newRow("extra each month") << u"txtExtraMonthly"_s << u"-5"_s << u"5"_s
                                      << u"Extra each month: Enter an amount of at least 0, or nothing."_s;
    QTest::newRow("from month") << u"txtExtraFromMonth"_s << u"0"_s << u"2"_s
                                << u"from month: Enter a month from 1 to 6."_s;
    QTest::newRow("one-time amount") << u"tblOneTimeExtra"_s << u"-5"_s << u"5"_s
                                     << u"One-time extra payments: Row 1: Enter an amount of at least 0, or nothing."_s;
}

void TestScheduleWindow::refusalInTheFieldsDescription()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, mended);
    QFETCH(QString, said);
    CheckedScheduleWindow window(scheduleOf(12.0f, 6, 1000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (field == u"tblOneTimeExtra")
        addOneTime(window, u"3"_s, u"100"_s);
    else
        enter(window, "txtExtraMonthly", u"10"_s);
    auto *refused = window.findChild<QWidget *>(field);
    QVERIFY(refused);
    // The summary of the extras above is said in its own time, before the test listens.
    QCoreApplication::processEvents();
    const auto enterText = [&](const QString &typed) {
        if (field == u"tblOneTimeExtra")
            window.findChild<QTableWidget *>(field)->item(0, oneTimeAmountColumn)->setText(typed);
        else
            enter(window, field.toLatin1().constData(), typed);
    };
    const QString refusal = said.mid(said.indexOf(u": ") + 2);

    // The refusal is the field's description, and is said at once, after the field's name.
    SpokenWords words;
    enterText(text);
    QCOMPARE(refused->accessibleDescription(), refusal);
    QCOMPARE(QAccessible::queryAccessibleInterface(refused)->text(QAccessible::Description), refusal);
    QTRY_COMPARE(words.said, QStringList{said});
    // Entered again as it was, it is said again: the field was not taken. (A cell typed over with
    // the same text is no change to the table.)
    if (field != u"tblOneTimeExtra") {
        enterText(text);
        QTRY_COMPARE(words.said, (QStringList{said, said}));
        words.said.removeLast();
    }

    // Mended, the description goes and the new schedule's summary is said instead.
    enterText(mended);
    QCOMPARE(refused->accessibleDescription(), QString());
    QTRY_COMPARE(words.said.size(), 2);
    QCOMPARE(words.said.last(), window.summary());
}

void TestScheduleWindow::newSummaryIsSaid()
{
    SpokenWords words;
    CheckedScheduleWindow window(scheduleOf(12.0f, 6, 1000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Opening says nothing of itself: a screen reader reads the window's title and focus.
    QCoreApplication::processEvents();
    QCOMPARE(words.said, QStringList());

    const QString before = window.summary();
    enter(window, "txtExtraMonthly", u"50"_s);
    QVERIFY(window.summary() != before);
    QTRY_COMPARE(words.said, QStringList{window.summary()});
    // The schedule worked out again to the same summary is no news.
    enter(window, "txtExtraMonthly", u"50"_s);
    QCoreApplication::processEvents();
    QCOMPARE(words.said.size(), 1);
}

void TestScheduleWindow::focusShowsOnTheTables()
{
    CheckedScheduleWindow window(scheduleOf(12.0f, 36, 1000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *monthly = window.findChild<QLineEdit *>(u"txtExtraMonthly"_s);
    const QColor background = window.table()->palette().color(QPalette::Active, QPalette::Base);
    // The empty one-time table and the schedule's: a frame 2 pixels wide, 3:1 from the background.
    const QList<QAbstractItemView *> views{window.findChild<QTableWidget *>(u"tblOneTimeExtra"_s), window.table()};
    for (QAbstractItemView *view : views) {
        const FocusMark mark = focusMarkOf(view, monthly);
        QVERIFY2(mark.edgeWidth() >= 2 * mark.with.devicePixelRatio(), qPrintable(view->objectName()));
        const QPoint edge(mark.viewport.left(), mark.viewport.center().y());
        QVERIFY(wcagContrast(mark.with.pixelColor(edge), background) >= 3.0);
        QVERIFY(wcagContrast(mark.with.pixelColor(edge + QPoint(1, 0)), background) >= 3.0);
    }
}
