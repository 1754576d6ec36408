// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_bars.h"
#include "chart_texts.h"
#include "chart_words.h"
#include "contrast.h"
#include "empty_home.h"
#include "fixtures.h"
#include "palettes.h"
#include "refusal_label.h"
#include "schedule_chart.h"
#include "schedule_window.h"

#include <QApplication>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QVBoxLayout>
#include <QValueAxis>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Paid from January 2027 on, so that the years the chart names stay the same whatever the day.
const QDate firstPayment(2027, 1, 1);

ScheduleChart *scheduleChartOf(const ScheduleWindow &window)
{
    return qobject_cast<ScheduleChart *>(window.chart()->chart());
}

// Types monthly extras into the window, so that its chart shows the balance without them too.
void enterMonthlyExtra(ScheduleWindow &window, const QString &amount)
{
    auto *edit = window.findChild<QLineEdit *>(u"txtExtraMonthly"_s);
    QVERIFY(edit);
    edit->setText(amount);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The legend's entries as the chart shows them, in its scene.
QList<const QGraphicsSimpleTextItem *> legendNames(const QGraphicsScene &scene)
{
    QList<const QGraphicsSimpleTextItem *> names;
    for (const QGraphicsItem *item : scene.items(Qt::AscendingOrder)) {
        if (const auto *name = qgraphicsitem_cast<const QGraphicsSimpleTextItem *>(item); name && name->isVisible())
            names << name;
    }
    return names;
}

// What is wrong with the chart's texts, in words, or nothing: a text cut short, a legend entry
// missing, outside the chart, over the plot or over another entry.
QString textsAmiss(const ScheduleChart &chart, const QStringList &legend)
{
    if (const QStringList cut = textsCutShort(*chart.scene()); !cut.isEmpty())
        return u"cut short: "_s + cut.join(u" | "_s);
    const QList<const QGraphicsSimpleTextItem *> names = legendNames(*chart.scene());
    QStringList shown;
    for (const QGraphicsSimpleTextItem *name : names)
        shown << name->text();
    shown.sort();
    QStringList wanted = legend;
    wanted.sort();
    if (shown != wanted)
        return u"legend: "_s + shown.join(u" | "_s);
    const QRectF whole = chart.sceneBoundingRect();
    const QRectF plot = chart.mapRectToScene(chart.plotArea());
    for (const QGraphicsSimpleTextItem *name : names) {
        const QRectF place = name->sceneBoundingRect();
        if (!whole.contains(place) || place.intersects(plot))
            return u"out of place: "_s + name->text();
        for (const QGraphicsSimpleTextItem *other : names) {
            if (other != name && other->sceneBoundingRect().intersects(place))
                return u"over one another: "_s + name->text() + u", "_s + other->text();
        }
    }
    return {};
}

// Every colour the chart draws its texts and lines in, named, with what each is drawn on.
struct Drawn
{
    QString what;
    QColor colour;
    QColor on;
};

QList<Drawn> drawnColours(const ScheduleChart &chart)
{
    const QColor background = chart.backgroundBrush().color();
    const ChartBarsItem &bars = chart.bars();
    const QColor interestFill = bars.interestLook().brush.color();
    QList<Drawn> drawn{{u"interest's edge"_s, bars.interestLook().pen.color(), background},
                       {u"principal's edge"_s, bars.principalLook().pen.color(), background},
                       {u"principal's hatching"_s, bars.principalLook().brush.color(), background}};
    for (const QAbstractAxis *axis : chart.axes()) {
        drawn << Drawn{axis->titleText() + u" labels"_s, axis->labelsBrush().color(), background}
              << Drawn{axis->titleText() + u" title"_s, axis->titleBrush().color(), background};
    }
    for (const QAbstractSeries *series : chart.series()) {
        if (const auto *line = qobject_cast<const QLineSeries *>(series)) {
            drawn << Drawn{line->name(), line->pen().color(), background}
                  << Drawn{line->name() + u" over the interest"_s, line->pen().color(), interestFill};
        }
    }
    for (const QGraphicsSimpleTextItem *name : legendNames(*chart.scene()))
        drawn << Drawn{u"legend: "_s + name->text(), name->brush().color(), background};
    return drawn;
}

} // namespace

class TestScheduleChart : public QObject
{
    Q_OBJECT

    EmptyHome home;

private slots:
    void cleanup()
    {
        QApplication::setFont(QFont());
        QApplication::setPalette(QPalette());
    }

    void textsWholeAtEveryFont_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("months");
        for (const int points : {9, 10, 11, 12}) {
            for (const int months : {360, 32760}) {
                QTest::addRow("%d pt, %d years", points, months / 12) << points << months;
            }
        }
    }

    void textsWholeAtEveryFont()
    {
        QFETCH(int, points);
        QFETCH(int, months);
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
        const QString balance = months > 1200 ? u"Balance at century end"_s : u"Balance at year end"_s;
        const QStringList legend{u"Interest"_s, u"Principal"_s, balance, u"Balance without extras"_s};

        // The window at its opening size, its chart with the balance without extras, the longest
        // legend, and each of its texts whole.
        ScheduleWindow window(scheduleOf(5.5f, months, 250000.0, {}, firstPayment), usEnglish);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        enterMonthlyExtra(window, u"200"_s);
        const ScheduleChart &shown = *scheduleChartOf(window);
        QCOMPARE(shown.series().size(), 2);
        // A chart whose axes' titles do not fit leaves them and its legend out, and its tooltip
        // gives the titles; a loan of 30 years has room for them at any of these fonts.
        if (months <= 360)
            QVERIFY(shown.showsLegend());
        if (shown.showsLegend())
            QTRY_COMPARE(textsAmiss(shown, legend), QString());
        else
            QTRY_COMPARE(textsAmiss(shown, {}), QString());

        // The chart printed and saved as PDF, drawn as the report draws it.
        QGraphicsScene scene;
        const LoanSchedule plain = scheduleOf(5.5f, months, 250000.0);
        auto *printed = new ScheduleChart(scheduleOf(5.5f, months, 250000.0, {Cents(20000), 1, {}}), plain, usEnglish);
        scene.addItem(printed);
        printed->resize(comfortableChartSize);
        printed->layout()->activate();
        QCOMPARE(textsAmiss(*printed, legend), QString());
    }

    void readsOnLightAndDark_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("Fusion") << fusionPalette();
        QTest::newRow("dark") << darkPalette();
        // A mid-grey window, where dark and light colours alike stand closest to the background.
        QPalette grey;
        grey.setColor(QPalette::Window, QColor(0x76, 0x76, 0x76));
        grey.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
        grey.setColor(QPalette::Text, QColor(0x30, 0x30, 0x30));
        QTest::newRow("grey") << grey;
    }

    void readsOnLightAndDark()
    {
        QFETCH(QPalette, palette);
        // The palette changes after the window has been made, as a desktop's theme does.
        ScheduleWindow window(scheduleOf(5.5f, 360, 250000.0, {}, firstPayment), usEnglish);
        auto *refusal = window.findChild<QLabel *>(u"lblScheduleProblem"_s);
        QVERIFY(refusal);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        enterMonthlyExtra(window, u"200"_s);
        window.setPalette(palette);

        const QColor windowColour = palette.color(QPalette::Window);
        const QColor refusalColour = refusal->palette().color(QPalette::WindowText);
        QVERIFY2(contrastRatio(refusalColour, windowColour) >= 4.5,
                 qPrintable(refusalColour.name() + u" on "_s + windowColour.name()));
        // Still a red.
        QVERIFY(refusalColour.red() > refusalColour.green() && refusalColour.red() > refusalColour.blue());

        const ScheduleChart &chart = *scheduleChartOf(window);
        QCOMPARE(chart.backgroundBrush().color(), palette.color(QPalette::Base));
        const QList<Drawn> drawn = drawnColours(chart);
        QCOMPARE(drawn.size(), 17);
        for (const Drawn &colour : drawn) {
            QVERIFY2(contrastRatio(colour.colour, colour.on) >= 4.5,
                     qPrintable(u"%1: %2 on %3, %4"_s.arg(colour.what, colour.colour.name(), colour.on.name())
                                    .arg(contrastRatio(colour.colour, colour.on))));
        }
    }

    void printedBlackOnWhite()
    {
        // Whatever the screen's palette, a chart for paper is black on white.
        QApplication::setPalette(darkPalette());
        const LoanSchedule plain = scheduleOf(5.5f, 360, 250000.0);
        QGraphicsScene scene;
        auto *printed = new ScheduleChart(plain, plain, usEnglish);
        scene.addItem(printed);
        QCOMPARE(printed->backgroundBrush().color(), QColor(Qt::white));
        for (const QAbstractAxis *axis : printed->axes())
            QCOMPARE(axis->labelsBrush().color(), QColor(Qt::black));
        // Its bars too, in their colours on white rather than the screen's tones of them.
        const ChartTones paper = chartTones(paperPalette());
        QCOMPARE(printed->bars().interestLook().brush.color(), paper.interestFill);
        QCOMPARE(printed->bars().interestLook().pen.color(), paper.interestEdge);
        QCOMPARE(printed->bars().principalLook().brush.color(), paper.principal);
    }

    void refusalFollowsThePalette()
    {
        // A refusal made on a light window reads when the window turns dark, and back.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLabel *refusal = refusalLabel("lblTestProblem");
        layout->addWidget(refusal);
        const QColor light = refusal->palette().color(QPalette::WindowText);
        window.setPalette(darkPalette());
        const QColor dark = refusal->palette().color(QPalette::WindowText);
        QVERIFY(contrastRatio(dark, darkPalette().color(QPalette::Window)) >= 4.5);
        QVERIFY(relativeLuminance(dark) > relativeLuminance(light));
        window.setPalette(QPalette());
        QCOMPARE(refusal->palette().color(QPalette::WindowText), light);
    }

    void barsAddUpTheYears_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("yearsPerBar");
        QTest::newRow("30 years") << 360 << 1;
        QTest::newRow("100 years, a bar each") << 1200 << 1;
        // The last bar adds up the one year left over.
        QTest::newRow("101 years, by decade") << 1212 << 10;
        QTest::newRow("1,000 years") << 12000 << 10;
        QTest::newRow("1,001 years, by century") << 12012 << 100;
        QTest::newRow("the longest term") << 32760 << 100;
    }

    void barsAddUpTheYears()
    {
        QFETCH(int, months);
        QFETCH(int, yearsPerBar);
        const LoanSchedule schedule = scheduleOf(5.5f, months, 250000.0);
        const auto years = qsizetype(schedule.years().size());
        QCOMPARE(yearsPerBarFor(years), yearsPerBar);
        const qsizetype bars = (years + yearsPerBar - 1) / yearsPerBar;

        // Drawn from doubles, and yet every cent of the schedule's in its bars.
        const PaidByBar paid = paidByBar(schedule, yearsPerBar);
        QCOMPARE(paid.interest.size(), bars);
        QCOMPARE(std::accumulate(paid.interest.begin(), paid.interest.end(), 0.0),
                 double(schedule.totals().interest.count));
        QCOMPARE(std::accumulate(paid.principal.begin(), paid.principal.end(), 0.0),
                 double(schedule.totals().principal.count));

        // The balance from the amount lent, before the first bar, to nothing, at the end of the
        // last one's years: that bar stands short of a whole bar's years.
        const QList<QPointF> balance = balancePoints(schedule, yearsPerBar);
        QCOMPARE(balance.size(), bars + 1);
        QCOMPARE(balance.first(), QPointF(-0.5, double(schedule.amount().count)));
        QCOMPARE(balance.last(), QPointF(double(years) / yearsPerBar - 0.5, 0.0));

        // The tooltips' exact figures agree with what is drawn.
        const std::vector<BarFigures> figures = barFiguresOf(schedule, nullptr, years, yearsPerBar);
        QCOMPARE(qsizetype(figures.size()), bars);
        for (qsizetype bar = 0; bar < bars; ++bar) {
            const BarFigures &exact = figures[std::size_t(bar)];
            QCOMPARE(double(exact.interest.count), paid.interest[bar]);
            QCOMPARE(double(exact.principal.count), paid.principal[bar]);
            QCOMPARE(double(exact.balance.count), balance[bar + 1].y());
            QVERIFY(!exact.balanceWithoutExtras);
        }
    }

    void marksTheChangesOfRate_data()
    {
        QTest::addColumn<QDate>("firstPayment");
        QTest::addColumn<int>("months");
        QTest::addColumn<QList<qreal>>("places");

        // Rising from 6% by the caps, the rate changes with payments 85, 91, 97 and 103, and then
        // stays (risingSevenSix). From January 2027 those fall in January and July of 2034 and 2035, the years of
        // the eighth and the ninth bars, which stand at 7 and 8.
        QTest::newRow("from January") << firstPayment << 360 << QList<qreal>{6.5, 7.0, 7.5, 8.0};
        // From October 2026 they fall in October and April, the first year holding three months.
        QTest::newRow("from October") << QDate(2026, 10, 1) << 360 << QList<qreal>{7.25, 7.75, 8.25, 8.75};
        // A bar a century: all in the first.
        QTest::newRow("the longest term") << firstPayment << 32760 << QList<qreal>{-0.43, -0.425, -0.42, -0.415};
    }

    // Each change of rate is marked where it falls on the years' axis, on the balance owed before
    // it; a change of the payment alone is not.
    void marksTheChangesOfRate()
    {
        QFETCH(QDate, firstPayment);
        QFETCH(int, months);
        QFETCH(QList<qreal>, places);
        const auto schedule = LoanSchedule::amortize(loanOf(6.0f, months, 300000.0, firstPayment), {}, risingSevenSix);
        QVERIFY(schedule);
        const int yearsPerBar = yearsPerBarFor(qsizetype(schedule->years().size()));
        const QList<QPointF> marks = rateChangePoints(*schedule, yearsPerBar);
        QCOMPARE(marks.size(), places.size());
        for (qsizetype mark = 0; mark < marks.size(); ++mark) {
            QVERIFY2(qAbs(marks[mark].x() - places[mark]) < 1e-9, qPrintable(QString::number(marks[mark].x())));
            const qsizetype number = 85 + 6 * mark;
            QCOMPARE(marks[mark].y(), double(schedule->months()[std::size_t(number - 2)].balance.count));
        }
        // The payment is recast at later changes too, at the same rate: no mark.
        QVERIFY(schedule->rateSteps().size() > std::size_t(places.size()) + 1);
    }

    void tellsTheFiguresOfABar_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("monthlyExtra");
        // The line series hovered, or -1 for the bars.
        QTest::addColumn<int>("line");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("year 5's bar") << 360 << QString() << -1 << 4.0
                                      << u"Year 2031\nInterest: $12,839.35\nPrincipal: $4,194.29\n"
                                         u"Balance at year end: $231,151.67"_s;
        QTest::newRow("a decade's bar") << 1800 << QString() << -1 << 3.0
                                        << u"Years 2057 to 2066\nInterest: $137,283.13\nPrincipal: $253.67\n"
                                           u"Balance at decade end: $249,466.21"_s;
        // Past the end of the loan with its extras, over no bar: the schedule pays nothing more.
        QTest::newRow("the balance without extras")
            << 360 << u"1000"_s << 1 << 19.2
            << u"Year 2046\nInterest: $0.00\nPrincipal: $0.00\n"
               u"Balance at year end: $0.00\nBalance without extras: $130,796.37"_s;
    }

    void tellsTheFiguresOfABar()
    {
        QFETCH(int, months);
        QFETCH(QString, monthlyExtra);
        QFETCH(int, line);
        QFETCH(qreal, x);
        QFETCH(QString, text);
        ScheduleWindow window(scheduleOf(5.5f, months, 250000.0, {}, firstPayment), usEnglish);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!monthlyExtra.isEmpty())
            enterMonthlyExtra(window, monthlyExtra);
        ScheduleChart &chart = *scheduleChartOf(window);
        // Laid out for the new schedule now, rather than when the event loop next gets round to it.
        chart.layout()->activate();
        QPointF inChart;
        if (line >= 0) {
            // On the line between the points either side of x.
            auto *series = qobject_cast<QLineSeries *>(chart.series().at(line));
            const QList<QPointF> points = series->points();
            QPointF at(x, 0);
            for (qsizetype index = 1; index < points.size(); ++index) {
                if (points[index - 1].x() <= x && x <= points[index].x()) {
                    const qreal share = (x - points[index - 1].x()) / (points[index].x() - points[index - 1].x());
                    at.setY(points[index - 1].y() + share * (points[index].y() - points[index - 1].y()));
                }
            }
            inChart = chart.mapToPosition(at, series);
        } else {
            // Just above the bar's foot, on its interest.
            const QRectF bar = chart.bars().barRect(qsizetype(x));
            inChart = QPointF(bar.center().x(), bar.bottom() - 2);
        }
        const QPoint inView = window.chart()->mapFromScene(chart.mapToScene(inChart));
        QTest::mouseMove(window.chart()->viewport(), inView);
        QTRY_COMPARE(chart.toolTip(), text);
        // Away from the chart, the tooltip goes.
        QTest::mouseMove(window.chart()->viewport(), QPoint(1, 1));
        QTRY_COMPARE(chart.toolTip(), QString());
    }

    // What the chart tells a screen reader names its years in the form for their count, in the
    // region's digits, and the money after them where it belongs, whatever the count's digits.
    void describesItsYears_data()
    {
        QTest::addColumn<int>("yearsPerBar");
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("yearsWithoutExtras");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("description");

        const QString byYear = u"the interest and the principal paid in the year. A line: the balance at "_s;
        QTest::newRow("one year, and one without extras") << 1 << 1 << 1 << usEnglish
                                                          << u"A bar for 1 year: "_s + byYear
                + u"the year's end, from $9.00 down to $0.00. A dashed line: the balance without the extra "
                  u"payments, repaid after 1 year."_s;
        QTest::newRow("two years, and three without extras") << 1 << 2 << 3 << usEnglish
                                                             << u"Bars for each of 2 years: "_s + byYear
                + u"each year's end, from $9.00 down to $0.00. A dashed line: the balance without the extra "
                  u"payments, repaid after 3 years."_s;
        QTest::newRow("three years") << 1 << 3 << 0 << usEnglish
                                     << u"Bars for each of 3 years: "_s + byYear
                + u"each year's end, from $9.00 down to $0.00."_s;
        QTest::newRow("German, by century")
            << 100 << 2731 << 0 << german
            << u"Bars for each century of 2.731 years: the interest and the principal paid in the century. A "
               u"line: the balance at each century's end, from $9.00 down to $0.00."_s;
        QTest::newRow("Arabic, one year")
            << 1 << 1 << 0 << QLocale(QLocale::Arabic, QLocale::Egypt)
            << u"A bar for ١ year: "_s + byYear + u"the year's end, from $9.00 down to $0.00."_s;
    }

    void describesItsYears()
    {
        QFETCH(int, yearsPerBar);
        QFETCH(int, years);
        QFETCH(int, yearsWithoutExtras);
        QFETCH(QLocale, locale);
        QFETCH(QString, description);
        QCOMPARE(chartDescription(yearsPerBar, years, u"$9.00"_s, u"$0.00"_s, yearsWithoutExtras, locale), description);
    }

    void barsStandOnTheirYears_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<double>("amount");
        QTest::addColumn<qreal>("barWidth");
        QTest::newRow("1 year") << 12 << 250000.0 << 0.8;
        QTest::newRow("30 years") << 360 << 250000.0 << 0.8;
        // Bars of more than 60 years meet.
        QTest::newRow("100 years, a bar each") << 1200 << 250000.0 << 1.0;
        QTest::newRow("2730 years, a bar for each century") << 32760 << 250000.0 << 0.8;
        // Every figure negative: the bars hang from zero, at the top of the plot.
        QTest::newRow("a negative amount") << 360 << -250000.0 << 0.8;
    }

    void barsStandOnTheirYears()
    {
        QFETCH(int, months);
        QFETCH(double, amount);
        QFETCH(qreal, barWidth);
        ScheduleWindow window(scheduleOf(5.0f, months, amount, {}, firstPayment), usEnglish);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScheduleChart &chart = *scheduleChartOf(window);
        const ChartBarsItem &bars = chart.bars();
        // The balance line is on the years' axis too, and its own axis spans the plot as the paid
        // one does: a share of the one is the same share of the other.
        QAbstractSeries *balance = chart.series().at(0);
        const auto *paid = qobject_cast<const QValueAxis *>(chart.axes(Qt::Vertical).at(0));
        const auto *owed = qobject_cast<const QValueAxis *>(chart.axes(Qt::Vertical).at(1));
        const auto paidAt = [&](const QPointF &inChart) {
            const qreal share = (chart.mapToValue(inChart, balance).y() - owed->min()) / (owed->max() - owed->min());
            return paid->min() + share * (paid->max() - paid->min());
        };
        const auto near = [](qreal value, qreal wanted, qreal range) {
            return std::fabs(value - wanted) <= range * 1e-9;
        };

        // In the window's full form, in its small one, and at a larger font.
        for (const char *form : {"full", "small", "larger font"}) {
            if (qstrcmp(form, "small") == 0) {
                window.resize(window.minimumSizeHint());
                QTRY_VERIFY(!chart.showsLegend());
            } else if (qstrcmp(form, "larger font") == 0) {
                QFont larger = window.font();
                larger.setPointSize(larger.pointSize() + 4);
                window.setFont(larger);
                // The window lays itself out at the font, and its chart again at the size it gets.
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
            }
            chart.layout()->activate();
            const qreal years = qobject_cast<const QValueAxis *>(chart.axes(Qt::Horizontal).at(0))->max() + 0.5;
            QCOMPARE(bars.interest().size(), qsizetype(years));
            for (qsizetype bar = 0; bar < bars.interest().size(); ++bar) {
                const QRectF rect = bars.barRect(bar);
                const qreal stacked = bars.interest()[bar] + bars.principal()[bar];
                const QString where = u"%1: bar %2 at %3,%4 %5x%6"_s.arg(QLatin1StringView(form))
                                          .arg(bar)
                                          .arg(rect.x())
                                          .arg(rect.y())
                                          .arg(rect.width())
                                          .arg(rect.height());
                // Centred on its year, or decade or century, as wide as its share of it.
                QVERIFY2(near(chart.mapToValue(rect.topLeft(), balance).x(), qreal(bar) - barWidth / 2, years),
                         qPrintable(where));
                QVERIFY2(near(chart.mapToValue(rect.bottomRight(), balance).x(), qreal(bar) + barWidth / 2, years),
                         qPrintable(where));
                // From zero to what it pays.
                const qreal range = paid->max() - paid->min();
                QVERIFY2(near(paidAt(rect.bottomLeft()), std::min(stacked, 0.0), range), qPrintable(where));
                QVERIFY2(near(paidAt(rect.topLeft()), std::max(stacked, 0.0), range), qPrintable(where));
            }
        }

        // Hovered where it stands now, the middle bar tells its figures.
        const qsizetype middle = bars.interest().size() / 2;
        const QPointF centre = chart.mapToScene(bars.barRect(middle).center());
        QTest::mouseMove(window.chart()->viewport(), window.chart()->mapFromScene(centre));
        QTRY_COMPARE(chart.toolTip(), chart.barText(middle));
        QTest::mouseMove(window.chart()->viewport(), QPoint(1, 1));
        QTRY_COMPARE(chart.toolTip(), QString());
    }

    void barsDrawnOnWholePixels_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("paper") << 1.0 << paperPalette();
        QTest::newRow("dark") << 1.0 << darkPalette();
        QTest::newRow("at 150%") << 1.5 << paperPalette();
        QTest::newRow("at 200%") << 2.0 << paperPalette();
    }

    void barsDrawnOnWholePixels()
    {
        QFETCH(qreal, scale);
        QFETCH(QPalette, palette);
        QGraphicsScene scene;
        const LoanSchedule plain = scheduleOf(5.0f, 360, 250000.0);
        auto *chart = new ScheduleChart(plain, plain, usEnglish);
        scene.addItem(chart);
        chart->followPalette(palette);
        chart->resize(comfortableChartSize);
        chart->layout()->activate();
        ChartBarsItem *item = nullptr;
        for (QGraphicsItem *child : chart->childItems()) {
            if (auto *bars = qobject_cast<ChartBarsItem *>(child->toGraphicsObject()))
                item = bars;
        }
        QVERIFY(item);
        QImage image((QSizeF(comfortableChartSize) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // As the view draws: antialiased, and scaled on a screen of high resolution.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            const QStyleOptionGraphicsItem option;
            item->paint(&painter, &option, nullptr);
        }

        // Crisp: no pixel blends a bar's colours with one another or with what is behind them.
        const ChartTones tones = chartTones(palette);
        const QList<QRgb> colours{0, tones.interestFill.rgba(), tones.interestEdge.rgba(), tones.principal.rgba()};
        QString blended;
        for (int y = 0; y < image.height() && blended.isEmpty(); ++y) {
            for (int x = 0; x < image.width() && blended.isEmpty(); ++x) {
                if (!colours.contains(image.pixel(x, y)))
                    blended =
                        u"%1 at %2,%3"_s.arg(QColor::fromRgba(image.pixel(x, y)).name(QColor::HexArgb)).arg(x).arg(y);
            }
        }
        QVERIFY2(blended.isEmpty(), qPrintable(blended));
        // Each bar where it stands: filled with the interest at its foot, edged at its corners, the
        // gap beside it empty.
        for (qsizetype bar = 0; bar < item->interest().size(); ++bar) {
            // The device pixels its edges are rounded to.
            const QRectF rect = item->barRect(bar);
            const int left = qRound(rect.left() * scale);
            const int right = qRound(rect.right() * scale);
            const int top = qRound(rect.top() * scale);
            const int bottom = qRound(rect.bottom() * scale);
            const QString where = u"bar %1 at %2,%3"_s.arg(bar).arg(left).arg(top);
            QVERIFY2(image.pixel((left + right) / 2, bottom - 1) == tones.interestFill.rgba(), qPrintable(where));
            QVERIFY2(image.pixel(left, top) == tones.principal.rgba(), qPrintable(where));
            QVERIFY2(image.pixel(left, bottom) == tones.interestEdge.rgba(), qPrintable(where));
            QVERIFY2(image.pixel(left - 1, (top + bottom) / 2) == 0, qPrintable(where));
        }
    }
};

QTEST_MAIN(TestScheduleChart)
#include "tst_schedule_chart.moc"
