// SPDX-License-Identifier: GPL-3.0-or-later
#include "costs_reading.h"
#include "extras_plan.h"
#include "fixtures.h"
#include "loan_naming.h"
#include "monthly_costs.h"
#include "region_paper.h"
#include "report_pages.h"
#include "schedule_pdf.h"
#include "schedule_report.h"
#include "schedule_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QScopeGuard>
#include <QTest>
#include <QTextItem>

#include <clocale>
#include <map>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ExtraPayments)

namespace {

// What a page shows, line by line from the top: each line's texts from left to right, as drawn.
using PageText = std::vector<QStringList>;

// A print engine that draws nothing and keeps the text of every page, in place of a printer's.
class TextRecorder : public QPaintEngine, public QPrintEngine
{
public:
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // The pages' texts, each line of a page being the texts drawn on one baseline.
    std::vector<PageText> pages() const
    {
        std::vector<PageText> pages;
        for (const auto &page : m_pages) {
            PageText lines;
            for (const auto &[baseline, texts] : page) {
                QStringList line;
                for (const auto &[left, text] : texts)
                    line << text;
                lines.push_back(line);
            }
            pages.push_back(lines);
        }
        return pages;
    }

    bool begin(QPaintDevice *) override
    {
        m_pages.assign(1, {});
        m_state = QPrinter::Active;
        return true;
    }
    bool end() override
    {
        m_state = QPrinter::Idle;
        return true;
    }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawLines(const QLineF *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        // Without the marks that keep a region's numbers in their order, which draw nothing.
        QString text = item.text();
        text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        if (text.isEmpty())
            return;
        // Texts on one baseline that run into each other are kept apart, to be told of.
        const qreal right = point.x() + QFontMetricsF(item.font(), paintDevice()).horizontalAdvance(item.text());
        auto &line = m_pages.back()[qRound(point.y())];
        for (const auto &[left, other] : line) {
            if (point.x() < left.second && left.first < right)
                m_overlaps << other + u" | "_s + text;
        }
        line.emplace(std::pair(point.x(), right), text);
    }
    // The texts drawn over each other, in pairs.
    const QStringList &overlaps() const { return m_overlaps; }
    Type type() const override { return QPaintEngine::User; }

    void setProperty(PrintEnginePropertyKey key, const QVariant &value) override { m_properties[key] = value; }
    QVariant property(PrintEnginePropertyKey key) const override { return m_properties.value(key); }
    bool newPage() override
    {
        m_pages.emplace_back();
        return true;
    }
    bool abort() override { return true; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        const auto layout = m_properties.value(PPK_QPageLayout).value<QPageLayout>();
        const QRectF millimetres = layout.paintRect(QPageLayout::Millimeter);
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return layout.paintRectPixels(dpi).width();
        case QPaintDevice::PdmHeight:
            return layout.paintRectPixels(dpi).height();
        case QPaintDevice::PdmWidthMM:
            return qRound(millimetres.width());
        case QPaintDevice::PdmHeightMM:
            return qRound(millimetres.height());
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return dpi;
        case QPaintDevice::PdmNumColors:
            return std::numeric_limits<int>::max();
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPrinter::PrinterState printerState() const override { return m_state; }

private:
    static constexpr int dpi = 300;
    // Each page's texts by baseline, and on a baseline from left to right, with where each ends.
    std::vector<std::map<int, std::multimap<std::pair<qreal, qreal>, QString>>> m_pages;
    QStringList m_overlaps;
    QHash<PrintEnginePropertyKey, QVariant> m_properties;
    QPrinter::PrinterState m_state = QPrinter::Idle;
};

// A printer whose pages are read back as text from `recorder`, which outlives it.
class RecordingPrinter : public QPrinter
{
public:
    RecordingPrinter(TextRecorder &recorder, const QPageSize &paper)
    {
        setEngines(&recorder, &recorder);
        setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    }
};

const QString loanWords = u"the loan in a few words"_s;

// The report of `text` printed on `paper`, page by page.
std::vector<PageText> printedPages(const ScheduleText &text, const QPageSize &paper, const QString &extrasPlan = {})
{
    TextRecorder recorder;
    RecordingPrinter printer(recorder, paper);
    QPainter painter(&printer);
    WorkProgress progress;
    const ScheduleReportWords words{u"Schedule"_s, u"A summary."_s, extrasPlan, loanWords};
    const auto done = printScheduleReport(
        painter, printer, text, words, [](QPainter &, const QRectF &) {}, progress);
    painter.end();
    if (done.wasCancelled())
        qFatal("a report nobody cancelled stopped");
    if (!recorder.overlaps().isEmpty())
        qFatal("texts printed over each other: %s", qPrintable(recorder.overlaps().join(u", "_s)));
    return recorder.pages();
}

std::vector<PageText> printedPages(const LoanSchedule &schedule, const QPageSize &paper, const QString &extrasPlan = {})
{
    return printedPages(ScheduleText(schedule, usEnglish), paper, extrasPlan);
}

QStringList columnTitles()
{
    return ScheduleText(*LoanSchedule::amortize(loanOf(6.0f, 12, 1000.0)), usEnglish).titles();
}

QString withoutSpaces(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; });
    return text;
}

} // namespace

class TestScheduleReport : public QObject
{
    Q_OBJECT

private slots:
    void pagesOnPaper_data();
    void pagesOnPaper();
    void extrasPlanOnTheFirstPage();
    void costColumnsOnPaper_data();
    void costColumnsOnPaper();
    void sumsStayWithTheirMonths_data();
    void sumsStayWithTheirMonths();
    void extrasPlan_data();
    void extrasPlan();
    void loanHeadings_data();
    void loanHeadings();
    void fileNames_data();
    void fileNames();
    void safeFileNames_data();
    void safeFileNames();
    void paperOfSize_data();
    void paperOfSize();
    void regionPaper_data();
    void regionPaper();
    void regionPaperFromTheEnvironment_data();
    void regionPaperFromTheEnvironment();
    void pdfPaperWithoutTheRegionsData();
};

void TestScheduleReport::pagesOnPaper_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<int>("months");

    const std::pair<const char *, QPageSize::PageSizeId> papers[] = {
        {"Letter", QPageSize::Letter}, {"A4", QPageSize::A4}, {"Legal", QPageSize::Legal}, {"A5", QPageSize::A5}};
    // Whole years, a year and a month, one month, and the long terms whose pages break at a
    // subtotal today ("Year 28" alone on a Letter page of 30 years).
    for (const auto &[name, paper] : papers) {
        for (const int months : {1, 12, 13, 120, 181, 360, 361, 480}) {
            QTest::addRow("%s, %d months", name, months) << QPageSize(paper) << months;
        }
    }
}

// Every page names the loan and its number of all the pages; each repeats the column titles;
// every line of the schedule is printed once, in order; and no page starts with a subtotal or the
// totals.
void TestScheduleReport::pagesOnPaper()
{
    QFETCH(QPageSize, paper);
    QFETCH(int, months);

    // First paid in October, so that the first calendar year holds three months.
    const LoanSchedule schedule = *LoanSchedule::amortize(loanOf(6.0f, qint16(months), 250000.0, QDate(2026, 10, 1)));
    const ScheduleText text(schedule, usEnglish);
    const std::vector<PageText> pages = printedPages(schedule, paper);
    const auto pageCount = qsizetype(pages.size());
    QVERIFY(pageCount >= 1);

    QStringList numbers;
    for (qsizetype index = 0; index < pageCount; ++index) {
        const PageText &page = pages[std::size_t(index)];
        const QString where = u"page %1 of %2"_s.arg(index + 1).arg(pageCount);
        QVERIFY2(!page.empty(), qPrintable(where));
        QCOMPARE(page.back(), (QStringList{loanWords, u"Page %1 of %2"_s.arg(index + 1).arg(pageCount)}));
        const auto titles = std::find(page.cbegin(), page.cend(), columnTitles());
        QVERIFY2(titles != page.cend(), qPrintable(where));
        QVERIFY2(index == 0 || titles == page.cbegin(), qPrintable(where));
        for (auto row = titles + 1; row != page.cend() - 1; ++row) {
            // Sums have no date: their empty cell draws no text. (No loan here has 2026 months.)
            const bool sum = row->constFirst().toInt() >= 2026 || row->constFirst() == u"Total"_s;
            QCOMPARE(row->size(), sum ? scheduleColumnCount - 1 : scheduleColumnCount);
            numbers << row->constFirst();
        }
        const QString firstNumber = titles[1].constFirst();
        QVERIFY2(firstNumber.toInt() < 2026 && firstNumber != u"Total"_s,
                 qPrintable(where + u" starts with "_s + firstNumber));
    }
    QStringList expected;
    for (qsizetype line = 0; line < text.lineCount(); ++line)
        expected << text.cell(line, 0);
    QCOMPARE(numbers, expected);
}

void TestScheduleReport::extrasPlanOnTheFirstPage()
{
    const QString plan = u"Extra payments: $100.00 each month from month 13; $5,000.00 once in month 24, a plan "
                         "long enough to wrap onto a second line of the page and then onto a third one."_s;
    const LoanSchedule schedule = scheduleOf(6.0f, 360, 250000.0, {Cents(100'00), 13, {{24, Cents(5000'00)}}});
    const std::vector<PageText> pages = printedPages(schedule, QPageSize(QPageSize::Letter), plan);
    QVERIFY(pages.size() > 1);
    const auto textOf = [](const PageText &page) {
        QString text;
        for (const QStringList &line : page)
            text += line.join(QString());
        return withoutSpaces(text);
    };
    const QString firstPage = textOf(pages.front());
    // Under the heading and the summary, above the table.
    const qsizetype at = firstPage.indexOf(withoutSpaces(plan));
    QVERIFY2(at > firstPage.indexOf(u"Asummary."_s), qPrintable(firstPage.left(400)));
    QVERIFY(at < firstPage.indexOf(withoutSpaces(columnTitles().join(QString()))));
    QVERIFY(!textOf(pages[1]).contains(u"Extrapayments"_s));
}

void TestScheduleReport::costColumnsOnPaper_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("adjustable");

    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << 250000.0 << false;
    QTest::newRow("A5") << QPageSize(QPageSize::A5) << 250000.0 << false;
    QTest::newRow("A5, billions") << QPageSize(QPageSize::A5) << 9'000'000'000.0 << false;
    QTest::newRow("A5, billions, the rate changing") << QPageSize(QPageSize::A5) << 9'000'000'000.0 << true;
}

// With every cost, the table has four columns more, and with a rate that changes, five, and they
// all fit across the page: every row has all its cells, none printed over another (printedPages()
// checks that).
void TestScheduleReport::costColumnsOnPaper()
{
    QFETCH(QPageSize, paper);
    QFETCH(double, amount);
    QFETCH(bool, adjustable);

    const LoanSchedule schedule = *LoanSchedule::amortize(loanOf(6.0f, 360, amount, QDate(2026, 10, 1)), {},
                                                          adjustable ? std::optional(risingSevenSix) : std::nullopt);
    const HomeCostTexts texts{QString::number(amount * 1.2, 'f', 2), u"1.2%"_s, u"1,000"_s, u"45"_s, u"0.55%"_s, false};
    const CostsReading reading = readHomeCosts(texts, usEnglish);
    QVERIFY(reading.costs);
    auto costs = MonthlyCosts::of(*reading.costs, schedule, schedule);
    QVERIFY(costs);
    const ScheduleText text(schedule, usEnglish, *costs);
    QCOMPARE(text.columnCount(), scheduleColumnCount + (adjustable ? 5 : 4));

    const std::vector<PageText> pages = printedPages(text, paper);
    qsizetype rows = 0;
    for (const PageText &page : pages) {
        const auto titles = std::find(page.cbegin(), page.cend(), text.titles());
        QVERIFY(titles != page.cend());
        for (auto row = titles + 1; row != page.cend() - 1; ++row) {
            // A sum has no date, nor a rate.
            QVERIFY2(row->size() >= text.columnCount() - (adjustable ? 2 : 1), qPrintable(row->join(u'|')));
            ++rows;
        }
    }
    QCOMPARE(rows, text.lineCount());
}

void TestScheduleReport::sumsStayWithTheirMonths_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("fitOnFirst");
    QTest::addColumn<int>("fitOnEach");
    QTest::addColumn<QList<qsizetype>>("firstLines");

    // 24 months: lines 0-11 months, 12 Year 1, 13-24 months, 25 Year 2, 26 Total.
    QTest::newRow("breaks between months") << 24 << 5 << 10 << QList<qsizetype>{0, 5, 15, 24};
    QTest::newRow("a subtotal would start a page") << 24 << 12 << 30 << QList<qsizetype>{0, 11};
    QTest::newRow("the totals would start a page") << 24 << 26 << 30 << QList<qsizetype>{0, 24};
    QTest::newRow("the year and the totals") << 24 << 25 << 30 << QList<qsizetype>{0, 24};
    QTest::newRow("all on the first page") << 24 << 27 << 30 << QList<qsizetype>{0};
    QTest::newRow("no room on the first page") << 24 << 0 << 13 << QList<qsizetype>{0, 0, 13, 24};
    QTest::newRow("room for a month on the first") << 24 << 1 << 40 << QList<qsizetype>{0, 1};
    // A month and its subtotal fit nowhere else: after a first page that gives its room up, a page
    // holds them, and the totals start the next.
    QTest::newRow("two lines a page") << 1 << 2 << 2 << QList<qsizetype>{0, 0, 2};
    QTest::newRow("a line a page") << 1 << 1 << 1 << QList<qsizetype>{0, 0, 1, 2};
    QTest::newRow("a first page that gives way") << 1 << 2 << 3 << QList<qsizetype>{0, 0};
    // A short last year: 13 months, lines 0-11, 12 Year 1, 13 month 13, 14 Year 2, 15 Total.
    QTest::newRow("a year of one month") << 13 << 14 << 30 << QList<qsizetype>{0, 13};
}

// The lines' pages from the line kinds alone, at the edges: a page too small for a month and its
// sums, a first page with no room, a year of one month.
void TestScheduleReport::sumsStayWithTheirMonths()
{
    QFETCH(int, months);
    QFETCH(int, fitOnFirst);
    QFETCH(int, fitOnEach);
    QFETCH(QList<qsizetype>, firstLines);

    const LoanSchedule schedule = scheduleOf(6.0f, months, 1000.0);
    const std::vector<ReportPage> pages = reportPages(schedule, fitOnFirst, fitOnEach);
    QList<qsizetype> firsts;
    qsizetype next = 0;
    for (const ReportPage &page : pages) {
        QCOMPARE(page.first, next);
        QVERIFY(page.count <= (firsts.isEmpty() ? fitOnFirst : fitOnEach));
        QVERIFY(firsts.isEmpty() || page.count > 0);
        firsts << page.first;
        next += page.count;
    }
    QCOMPARE(next, schedule.lineCount());
    QCOMPARE(firsts, firstLines);
}

void TestScheduleReport::extrasPlan_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<QString>("plan");

    QTest::newRow("none") << usEnglish << ExtraPayments{} << QString();
    QTest::newRow("nothing extra") << usEnglish << ExtraPayments{Cents(0), 5, {{7, Cents(0)}}} << QString();
    QTest::newRow("monthly") << usEnglish << ExtraPayments{Cents(100'00), 13, {}}
                             << u"Extra payments: $100.00 each month from month 13."_s;
    QTest::newRow("each year, German") << german << ExtraPayments{Cents(), 1, {}, Cents(1200'00), 3}
                                       << u"Extra payments: 1.200,00 € each year in März."_s;
    // In the order they are paid, amounts of nothing left out, in the region's formats.
    QTest::newRow("one-time, German")
        << german << ExtraPayments{Cents(50'00), 1, {{60, Cents(2000'00)}, {24, Cents(5000'50)}, {30, Cents(0)}}}
        << u"Extra payments: 50,00\u00a0€ each month from month 1; 5.000,50\u00a0€ once in month 24; "
           "2.000,00\u00a0€ once in month 60."_s;
    // 100,000 in month 2 and 200,000 in month 5 repay the loan in month 5: what comes later is never paid.
    QTest::newRow("after the payoff")
        << usEnglish
        << ExtraPayments{Cents(100'00), 9, {{7, Cents(10'00)}, {5, Cents(200000'00)}, {2, Cents(100000'00)}}}
        << u"Extra payments: $100.00 each month from month 9, after the loan is paid off; $100,000.00 once in month 2; "
           "$200,000.00 once in month 5; $10.00 once in month 7, after the loan is paid off."_s;
}

void TestScheduleReport::extrasPlan()
{
    QFETCH(QLocale, locale);
    QFETCH(ExtraPayments, extras);
    QFETCH(QString, plan);

    QCOMPARE(extrasPlanText(scheduleOf(6.0f, 360, 250000.0, extras), locale), plan);
}

void TestScheduleReport::loanHeadings_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("heading");

    QTest::newRow("30 years") << usEnglish << 6.0f << 360 << 250000.0 << u"$250,000.00 over 30 years at 6%"_s;
    QTest::newRow("a year") << usEnglish << 5.5f << 12 << 1000.0 << u"$1,000.00 over 1 year at 5.5%"_s;
    QTest::newRow("months") << usEnglish << 3.125f << 150 << 1500.5 << u"$1,500.50 over 12 years 6 months at 3.125%"_s;
    QTest::newRow("a month") << usEnglish << 6.0f << 1 << 1000.0 << u"$1,000.00 over 1 month at 6%"_s;
    QTest::newRow("German") << german << 3.125f << 360 << 250000.0 << u"250.000,00\u00a0€ over 30 years at 3,125%"_s;
}

void TestScheduleReport::loanHeadings()
{
    QFETCH(QLocale, locale);
    QFETCH(float, rate);
    QFETCH(int, months);
    QFETCH(double, amount);
    QFETCH(QString, heading);

    QCOMPARE(loanHeading(scheduleOf(rate, months, amount), locale), heading);
}

void TestScheduleReport::fileNames_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("name");

    QTest::newRow("30 years") << usEnglish << 6.0f << 360 << 250000.0 << u"Schedule 250,000 over 30 years at 6%.pdf"_s;
    QTest::newRow("cents") << usEnglish << 5.5f << 150 << 1500.5
                           << u"Schedule 1,500.50 over 12 years 6 months at 5.5%.pdf"_s;
    QTest::newRow("a year") << usEnglish << 5.5f << 12 << 1000.0 << u"Schedule 1,000 over 1 year at 5.5%.pdf"_s;
    QTest::newRow("German") << german << 3.125f << 360 << 250000.0 << u"Schedule 250.000 over 30 years at 3,125%.pdf"_s;
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << 6.0f << 360 << 250000.0
                            << u"Schedule 250\u202f000 over 30 years at 6%.pdf"_s;
    // Arabic digits, and the marks that keep them in order, which a file name does without.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << 6.0f << 360 << 250000.0
                            << u"Schedule ٢٥٠٬٠٠٠ over ٣٠ years at ٦%.pdf"_s;
}

void TestScheduleReport::fileNames()
{
    QFETCH(QLocale, locale);
    QFETCH(float, rate);
    QFETCH(int, months);
    QFETCH(double, amount);
    QFETCH(QString, name);

    QCOMPARE(scheduleFileName(scheduleOf(rate, months, amount), locale, u".pdf"_s), name);
}

void TestScheduleReport::safeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");

    QTest::newRow("as it is") << u"Schedule 1 000,50 at 6%.csv"_s << u"Schedule 1 000,50 at 6%.csv"_s;
    QTest::newRow("separators") << u"1/000\\00"_s << u"1-000-00"_s;
    QTest::newRow("controls") << u"a\tb\nc\u0000d\u007f"_s << u"abcd"_s;
    QTest::newRow("direction marks") << u"\u200e\u2068٦\u2069\u202e%"_s << u"٦%"_s;
    QTest::newRow("line breaks") << u"a\u2028b\u2029c"_s << u"abc"_s;
}

void TestScheduleReport::safeFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);

    QCOMPARE(safeFileName(name), safe);
}

void TestScheduleReport::paperOfSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPageSize::PageSizeId>("paper");

    QTest::newRow("Letter") << 216 << 279 << QPageSize::Letter;
    QTest::newRow("Legal") << 216 << 356 << QPageSize::Legal;
    QTest::newRow("A4") << 210 << 297 << QPageSize::A4;
    QTest::newRow("A3") << 297 << 420 << QPageSize::A3;
    QTest::newRow("A5") << 148 << 210 << QPageSize::A5;
    QTest::newRow("no paper known") << 1000 << 20 << QPageSize::A4;
    QTest::newRow("none") << 0 << 0 << QPageSize::A4;
    QTest::newRow("negative") << -216 << -279 << QPageSize::A4;
    QTest::newRow("enormous") << 2'000'000'000 << 2'000'000'000 << QPageSize::A4;
}

void TestScheduleReport::paperOfSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPageSize::PageSizeId, paper);

    QCOMPARE(::paperOfSize(width, height).id(), paper);
}

void TestScheduleReport::regionPaper_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");

    // The C library's own locale is always there.
    QTest::newRow("C") << "C"_ba << QPageSize::A4;
    QTest::newRow("Canada") << "en_CA.UTF-8"_ba << QPageSize::Letter;
    QTest::newRow("Canada, French") << "fr_CA.UTF-8"_ba << QPageSize::Letter;
    QTest::newRow("United States") << "en_US.UTF-8"_ba << QPageSize::Letter;
    QTest::newRow("Germany") << "de_DE.UTF-8"_ba << QPageSize::A4;
    QTest::newRow("United Kingdom") << "en_GB.UTF-8"_ba << QPageSize::A4;
}

// The paper as the C library has it for a region, where the region is installed.
void TestScheduleReport::regionPaper()
{
    QFETCH(QByteArray, locale);
    QFETCH(QPageSize::PageSizeId, paper);

    const std::optional<QPageSize> found = ::regionPaper(locale.constData());
    if (!found)
        QSKIP(qPrintable(u"the C library has no locale "_s + QString::fromLatin1(locale)));
    QCOMPARE(found->id(), paper);
}

void TestScheduleReport::regionPaperFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("paperSetting");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QPageSize::PageSizeId>("paper");

    QTest::newRow("paper set") << QByteArray() << "en_CA.UTF-8"_ba
                               << "de_DE.UTF-8"_ba << QPageSize::Letter;
    QTest::newRow("language only") << QByteArray() << QByteArray() << "en_CA.UTF-8"_ba << QPageSize::Letter;
    QTest::newRow("all set") << "de_DE.UTF-8"_ba
                             << "en_CA.UTF-8"_ba
                             << "en_CA.UTF-8"_ba << QPageSize::A4;
}

// LC_ALL overrides LC_PAPER, which overrides LANG, as the C library reads them; the program's own
// locale stays as it was.
void TestScheduleReport::regionPaperFromTheEnvironment()
{
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, paperSetting);
    QFETCH(QByteArray, language);
    QFETCH(QPageSize::PageSizeId, paper);

    if (!::regionPaper("en_CA.UTF-8") || !::regionPaper("de_DE.UTF-8"))
        QSKIP("the C library has no locale en_CA.UTF-8 or de_DE.UTF-8");
    const char *const names[] = {"LC_ALL", "LC_PAPER", "LANG"};
    std::map<const char *, QByteArray> before;
    for (const char *name : names)
        before[name] = qgetenv(name);
    const auto restore = qScopeGuard([&] {
        for (const auto &[name, value] : before)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    });
    const QByteArray values[] = {all, paperSetting, language};
    for (std::size_t index = 0; index < std::size(names); ++index)
        values[index].isNull() ? qunsetenv(names[index]) : qputenv(names[index], values[index]);

    const QByteArray ownPaper = setlocale(LC_PAPER, nullptr);
    QCOMPARE(::regionPaper()->id(), paper);
    QCOMPARE(pdfPageLayout(german).pageSize().id(), paper);
    QCOMPARE(QByteArray(setlocale(LC_PAPER, nullptr)), ownPaper);
}

// A region the C library does not know: its regional formats' measures stand in.
void TestScheduleReport::pdfPaperWithoutTheRegionsData()
{
    const QByteArray before = qgetenv("LC_ALL");
    const auto restore = qScopeGuard([&] { before.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", before); });
    qputenv("LC_ALL", "xx_NOWHERE.UTF-8");
    QVERIFY(!::regionPaper());
    QCOMPARE(pdfPageLayout(usEnglish).pageSize().id(), QPageSize::Letter);
    QCOMPARE(pdfPageLayout(german).pageSize().id(), QPageSize::A4);
}

QTEST_MAIN(TestScheduleReport)
#include "tst_schedule_report.moc"
