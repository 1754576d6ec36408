// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_chart.h"

#include "chart_words.h"
#include "loan_schedule.h"
#include "regional_wording.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneResizeEvent>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QPalette>
#include <QPen>
#include <QScatterSeries>
#include <QSizeF>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// How many years a roomy chart labels at most, and how many a small one.
constexpr int mostYearLabels = 10;
constexpr int mostYearLabelsWhenSmall = 4;

// Both value axes are divided into this many equal parts, so that their ticks and the grid line up.
constexpr int valueAxisParts = 5;

constexpr qreal lineWidth = 2.5;

// The triangles that mark the changes of rate, as wide as a line of text is high at most.
constexpr qreal rateMarkSize = 11;

// A triangle pointing up, of the marks' size, centred on the origin: the legend's mark.
QPolygonF rateMarkShape()
{
    const qreal half = rateMarkSize / 2;
    return QPolygonF({QPointF(-half, half), QPointF(half, half), QPointF(0, -half)});
}

// A range from zero to past every value, in parts of a round size (1, 2, 2.5 or 5 times a power
// of ten), so that its ticks fall on round amounts.
void setRoundRange(QValueAxis *axis, double least, double most)
{
    const double reach = std::max(std::fabs(least), std::fabs(most));
    double part = 1;
    if (reach > 0) {
        const double power = std::pow(10.0, std::floor(std::log10(reach / valueAxisParts)));
        part = 10 * power;
        for (const double step : {1.0, 2.0, 2.5, 5.0}) {
            if (step * power * valueAxisParts >= reach) {
                part = step * power;
                break;
            }
        }
    }
    // The figures of a schedule all have the sign of the amount lent.
    if (least < 0 && most <= 0)
        axis->setRange(-part * valueAxisParts, 0);
    else
        axis->setRange(0, part * valueAxisParts);
}

} // namespace

ScheduleChart::ScheduleChart(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale)
    : m_balance(new QLineSeries)
    , m_yearAxis(new QCategoryAxis)
    , m_paidAxis(new QValueAxis)
    , m_balanceAxis(new QValueAxis)
    // Made before the lines' series, whose items are drawn over it.
    , m_bars(new ChartBarsItem(this, m_yearAxis, m_paidAxis))
{
    setLocale(locale);
    setLocalizeNumbers(true);
    // Qt Charts' legend keeps to one row and cuts its entries short where they do not fit it: the
    // chart draws a legend of its own, in as many rows as it takes.
    legend()->hide();
    setMargins(QMargins(outerMargin, outerMargin, outerMargin, outerMargin));
    setBackgroundRoundness(0);

    // Told apart without colour too: the interest is a light solid bar and the principal a hatched
    // one, each edged in a dark tone of its colour, and the lines are dark enough to stand out from
    // both (at least 4.5:1 against the interest's fill and the background between the hatching).
    addSeries(m_balance);
    const auto entryOf = [this](QGraphicsItem *mark, const QString &name) {
        auto *words = new QGraphicsSimpleTextItem(name, this);
        // Above the plot's items, which never reach the legend's room anyway.
        mark->setZValue(100);
        words->setZValue(100);
        return LegendEntry{mark, words};
    };
    m_interestEntry = entryOf(new QGraphicsRectItem(this), tr("Interest"));
    m_principalEntry = entryOf(new QGraphicsRectItem(this), tr("Principal"));
    m_balanceEntry = entryOf(new QGraphicsLineItem(this), QString());

    // A bar, or the balance line over it, tells its figures.
    connect(m_bars, &ChartBarsItem::hovered, this,
            [this](bool hovered, qsizetype bar) { showBarText(m_bars, hovered, bar); });
    connect(m_balance, &QLineSeries::hovered, this,
            [this](const QPointF &point, bool hovered) { showBarText(m_balance, hovered, barAt(point.x())); });

    m_yearAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_yearAxis->setGridLineVisible(false);
    addAxis(m_yearAxis, Qt::AlignBottom);
    m_balance->attachAxis(m_yearAxis);

    m_paidAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_paidAxis->setTickCount(valueAxisParts + 1);
    // The bars' axis, which no series is attached to: its range is set with the bars' values.
    addAxis(m_paidAxis, Qt::AlignLeft);

    m_balanceAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_balanceAxis->setTickCount(valueAxisParts + 1);
    m_balanceAxis->setGridLineVisible(false);
    addAxis(m_balanceAxis, Qt::AlignRight);
    m_balance->attachAxis(m_balanceAxis);

    showSchedule(schedule, withoutExtras);
    followFont(QApplication::font());
    followPalette(paperPalette());
}

void ScheduleChart::followPalette(const QPalette &palette)
{
    m_tones = chartTones(palette);
    setBackgroundBrush(m_tones.background);
    setBackgroundPen(Qt::NoPen);
    for (QAbstractAxis *axis : axes()) {
        axis->setLabelsColor(m_tones.text);
        axis->setTitleBrush(m_tones.text);
        axis->setLinePenColor(m_tones.text);
        axis->setGridLineColor(m_tones.grid);
        axis->setShadesVisible(false);
    }

    m_bars->setLooks({QBrush(m_tones.interestFill), QPen(m_tones.interestEdge, 1)},
                     {QBrush(m_tones.principal, Qt::BDiagPattern), QPen(m_tones.principal, 1)});
    for (const auto &[entry, look] : {std::pair{&m_interestEntry, &m_bars->interestLook()},
                                      std::pair{&m_principalEntry, &m_bars->principalLook()}}) {
        auto *mark = static_cast<QGraphicsRectItem *>(entry->mark);
        mark->setBrush(look->brush);
        mark->setPen(look->pen);
    }
    colourLines();
}

void ScheduleChart::colourLines()
{
    m_balance->setPen(QPen(m_tones.balance, lineWidth));
    static_cast<QGraphicsLineItem *>(m_balanceEntry.mark)->setPen(m_balance->pen());
    if (m_balanceWithoutExtras) {
        m_balanceWithoutExtras->setPen(QPen(m_tones.withoutExtras, lineWidth, Qt::DashLine));
        static_cast<QGraphicsLineItem *>(m_withoutExtrasEntry->mark)->setPen(m_balanceWithoutExtras->pen());
    }
    // In the texts' tone, which reads on the background and stands apart from the balance line.
    if (m_rateChanges) {
        m_rateChanges->setColor(m_tones.text);
        m_rateChanges->setBorderColor(m_tones.text);
        auto *mark = static_cast<QGraphicsPolygonItem *>(m_rateChangesEntry->mark);
        mark->setBrush(m_tones.text);
        mark->setPen(QPen(m_tones.text, 1));
    }
    for (const LegendEntry &entry : legendEntries())
        entry.name->setBrush(m_tones.text);
}

void ScheduleChart::followFont(const QFont &font)
{
    m_font = font;
    for (QAbstractAxis *axis : axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
    for (const LegendEntry &entry : legendEntries())
        entry.name->setFont(font);
    layOutLegend();
}

void ScheduleChart::showSchedule(const LoanSchedule &schedule, const LoanSchedule &withoutExtras)
{
    const bool compared = schedule.extras().any();
    // Without extras the loan runs longer: the years go as far as the longer of the two.
    const auto yearCount =
        qsizetype(std::max(schedule.years().size(), compared ? withoutExtras.years().size() : std::size_t(0)));
    const int yearsPerBar = yearsPerBarFor(yearCount);

    const PaidByBar paid = paidByBar(schedule, yearsPerBar);
    const QList<QPointF> balance = balancePoints(schedule, yearsPerBar);
    QList<QPointF> balanceWithout;
    double leastBalance = 0;
    double mostBalance = 0;
    reachOf(balance, leastBalance, mostBalance);
    if (compared) {
        balanceWithout = balancePoints(withoutExtras, yearsPerBar);
        reachOf(balanceWithout, leastBalance, mostBalance);
    }

    // The axes count money in the user's currency, and say so.
    const QString currency = locale().currencySymbol();
    const MoneyScale paidScale = moneyScale(std::max(-paid.least, paid.most) / 100,
                                            ScheduleChart::tr(barWordsFor(yearsPerBar).paidTitle), currency);
    const MoneyScale owedScale = moneyScale(std::max(-leastBalance, mostBalance) / 100, tr("Balance"), currency);
    const double paidDivisor = 100 * paidScale.divisor;
    const double owedDivisor = 100 * owedScale.divisor;

    m_bars->setValues(scaled(paid.interest, paidDivisor), scaled(paid.principal, paidDivisor));
    m_bars->setBarWidth(paid.interest.size() > 60 ? 1.0 : 0.8);
    m_balance->setName(ScheduleChart::tr(barWordsFor(yearsPerBar).balanceName));
    m_balanceEntry.name->setText(m_balance->name());
    const RegionalWording wording(locale());
    m_description =
        chartDescription(yearsPerBar, qsizetype(schedule.years().size()), wording.moneyText(schedule.amount()),
                         wording.moneyText(Cents()), compared ? qsizetype(withoutExtras.years().size()) : 0, locale());
    m_balance->replace(scaled(balance, owedDivisor));
    showWithoutExtras(compared);
    if (compared)
        m_balanceWithoutExtras->replace(scaled(balanceWithout, owedDivisor));
    const QList<QPointF> rateChanges = rateChangePoints(schedule, yearsPerBar);
    showRateChanges(scaled(rateChanges, owedDivisor));
    if (!rateChanges.isEmpty())
        m_description += u' ' + tr("Triangles on the balance line mark where the rate changes.");
    m_barFigures = barFiguresOf(schedule, compared ? &withoutExtras : nullptr, yearCount, yearsPerBar);

    m_paidAxis->setTitleText(paidScale.title);
    m_balanceAxis->setTitleText(owedScale.title);
    // Both scales start at zero, so bars and line share their baseline, and have as many ticks.
    setRoundRange(m_paidAxis, paid.least / paidDivisor, paid.most / paidDivisor);
    setRoundRange(m_balanceAxis, leastBalance / owedDivisor, mostBalance / owedDivisor);
    fitValueTicks(m_paidAxis);
    fitValueTicks(m_balanceAxis);

    // The years are calendar years of a dated schedule, counted from 1 otherwise.
    const int firstYear = schedule.yearNumber(0);
    if (yearCount != m_yearCount || yearsPerBar != m_yearsPerBar || firstYear != m_firstYear) {
        m_yearCount = yearCount;
        m_yearsPerBar = yearsPerBar;
        m_firstYear = firstYear;
        m_yearAxis->setTitleText(ScheduleChart::tr(barWordsFor(yearsPerBar).yearTitle));
        m_yearAxis->setRange(-0.5, qreal((yearCount + yearsPerBar - 1) / yearsPerBar) - 0.5);
        labelYears();
    }
    layOutLegend();
}

void ScheduleChart::showWithoutExtras(bool shown)
{
    if (shown == (m_balanceWithoutExtras != nullptr))
        return;
    if (shown) {
        m_balanceWithoutExtras = new QLineSeries;
        m_balanceWithoutExtras->setName(tr("Balance without extras"));
        m_balanceWithoutExtras->setPen(QPen(m_tones.withoutExtras, lineWidth, Qt::DashLine));
        addSeries(m_balanceWithoutExtras);
        m_balanceWithoutExtras->attachAxis(m_yearAxis);
        m_balanceWithoutExtras->attachAxis(m_balanceAxis);
        connect(m_balanceWithoutExtras, &QLineSeries::hovered, this, [this](const QPointF &point, bool hovered) {
            showBarText(m_balanceWithoutExtras, hovered, barAt(point.x()));
        });
        auto *mark = new QGraphicsLineItem(this);
        auto *name = new QGraphicsSimpleTextItem(m_balanceWithoutExtras->name(), this);
        mark->setZValue(100);
        name->setZValue(100);
        name->setFont(m_font);
        m_withoutExtrasEntry = LegendEntry{mark, name};
        colourLines();
    } else {
        removeSeries(m_balanceWithoutExtras);
        delete m_balanceWithoutExtras;
        m_balanceWithoutExtras = nullptr;
        delete m_withoutExtrasEntry->mark;
        delete m_withoutExtrasEntry->name;
        m_withoutExtrasEntry.reset();
    }
}

void ScheduleChart::showRateChanges(const QList<QPointF> &points)
{
    const bool shown = !points.isEmpty();
    if (shown && !m_rateChanges) {
        m_rateChanges = new QScatterSeries;
        m_rateChanges->setName(tr("Rate changes"));
        m_rateChanges->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
        m_rateChanges->setMarkerSize(rateMarkSize);
        addSeries(m_rateChanges);
        m_rateChanges->attachAxis(m_yearAxis);
        m_rateChanges->attachAxis(m_balanceAxis);
        auto *mark = new QGraphicsPolygonItem(rateMarkShape(), this);
        auto *name = new QGraphicsSimpleTextItem(m_rateChanges->name(), this);
        mark->setZValue(100);
        name->setZValue(100);
        name->setFont(m_font);
        m_rateChangesEntry = LegendEntry{mark, name};
        colourLines();
    } else if (!shown && m_rateChanges) {
        removeSeries(m_rateChanges);
        delete m_rateChanges;
        m_rateChanges = nullptr;
        delete m_rateChangesEntry->mark;
        delete m_rateChangesEntry->name;
        m_rateChangesEntry.reset();
    }
    if (m_rateChanges)
        m_rateChanges->replace(points);
}

// Labels the years at a round step (1, 2, 5, 10, 20, 50, … years, and no less than a bar's) that
// leaves at most about so many labels, whatever the term, each with room for its text: a calendar
// year's four digits take more than a count of years. Year n's own bar stands at n - 1; where a
// bar adds up several years, the labels mark where their years end, as the balance line's points
// do, and the last half bar stays unlabelled as it does for years of their own.
qsizetype ScheduleChart::yearStep() const
{
    const int mostLabels = m_roomy ? mostYearLabels : mostYearLabelsWhenSmall;
    const qsizetype bars = (m_yearCount + m_yearsPerBar - 1) / m_yearsPerBar;
    // The plot takes most of the chart's width; a label wants half as much again as its text.
    const qreal plotWidth = (m_viewWidth > 0 ? m_viewWidth : size().width()) * 0.7;
    const qreal labelRoom = 1.5 * QFontMetricsF(m_font).horizontalAdvance(yearText(m_yearCount));
    const auto roomFor = [&](qsizetype step) {
        return plotWidth <= 0
            || qreal(step) / m_yearsPerBar / qreal(std::max<qsizetype>(bars, 1)) * plotWidth >= labelRoom;
    };
    qsizetype step = 0;
    for (qsizetype power = 1; step == 0; power *= 10) {
        for (const qsizetype round : {1, 2, 5}) {
            const qsizetype candidate = round * power;
            if (candidate >= m_yearsPerBar
                && ((m_yearCount / candidate <= mostLabels && roomFor(candidate)) || candidate >= m_yearCount)) {
                step = candidate;
                break;
            }
        }
    }
    return step;
}

void ScheduleChart::labelYears()
{
    const qsizetype step = yearStep();
    m_yearStep = step;
    const qsizetype bars = (m_yearCount + m_yearsPerBar - 1) / m_yearsPerBar;
    for (const QString &label : m_yearAxis->categoriesLabels())
        m_yearAxis->remove(label);
    for (qsizetype year = step; year <= m_yearCount; year += step) {
        const qreal at = m_yearsPerBar == 1 ? qreal(year - 1) : qreal(year) / m_yearsPerBar - 0.5;
        if (at > qreal(bars) - 1)
            break;
        m_yearAxis->append(yearText(year), at);
    }
}

void ScheduleChart::fitValueTicks(QValueAxis *axis)
{
    // A small chart labels every second part of the money axes' same range, so that their ticks
    // still line up.
    axis->setTickAnchor(axis->min());
    axis->setTickInterval((axis->max() - axis->min()) / valueAxisParts * 2);
    axis->setTickType(m_roomy ? QValueAxis::TicksFixed : QValueAxis::TicksDynamic);
}

void ScheduleChart::fitToSize(const QSizeF &size)
{
    // Below this, the legend and the titles leave the plot a sliver and six ticks leave each label
    // too little height, so that Qt Charts cuts them to "..."; and so they do where the font is
    // large for the chart.
    const bool roomy =
        size.width() >= fullChartSize.width() && size.height() >= fullChartSize.height() && titlesFit(size);
    m_viewWidth = size.width();
    if (roomy == m_roomy) {
        fitMargins(size.width());
        if (m_yearCount > 0 && yearStep() != m_yearStep)
            labelYears();
        return;
    }
    m_roomy = roomy;
    layOutLegend();
    fitMargins(size.width());
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_yearAxis), static_cast<QAbstractAxis *>(m_paidAxis),
                                static_cast<QAbstractAxis *>(m_balanceAxis)})
        axis->setTitleVisible(roomy);
    // A small chart labels fewer years. (The years' axis is a value axis too.)
    labelYears();
    fitValueTicks(m_paidAxis);
    fitValueTicks(m_balanceAxis);
}

QString ScheduleChart::leftOutText() const
{
    if (m_roomy)
        return {};
    return QStringList{m_yearAxis->titleText(), m_paidAxis->titleText(), m_balanceAxis->titleText()}.join(u'\n');
}

void ScheduleChart::resizeEvent(QGraphicsSceneResizeEvent *event)
{
    QChart::resizeEvent(event);
    layOutLegend();
    // A chart grown or shrunk may have room for more or fewer years' labels.
    if (m_yearCount > 0 && yearStep() != m_yearStep)
        labelYears();
}

std::vector<LegendEntry> ScheduleChart::legendEntries() const
{
    std::vector<LegendEntry> entries{m_interestEntry, m_principalEntry, m_balanceEntry};
    if (m_withoutExtrasEntry)
        entries.push_back(*m_withoutExtrasEntry);
    if (m_rateChangesEntry)
        entries.push_back(*m_rateChangesEntry);
    return entries;
}

// The legend's entries in rows along the chart's foot, and the room for them kept below the plot.
void ScheduleChart::layOutLegend()
{
    const std::vector<LegendEntry> entries = legendEntries();
    for (const LegendEntry &entry : entries) {
        entry.mark->setVisible(m_roomy);
        entry.name->setVisible(m_roomy);
    }
    fitMargins(size().width());
    if (m_roomy)
        layOutLegendRows(entries, m_font, size());
}

// The margins leave the legend its rows below the plot of a chart this wide. Set as the view is
// given a new size, before the chart takes it, they are part of the chart's one layout at that
// size: margins changed once the chart has its size would lay it all out again.
void ScheduleChart::fitMargins(qreal width)
{
    const qreal height = m_roomy ? legendHeight(legendEntries(), m_font, width) : 0;
    const QMargins margins(outerMargin, outerMargin, outerMargin, outerMargin + int(std::ceil(height)));
    if (this->margins() != margins)
        setMargins(margins);
}

// Whether a chart of this size, with its legend, has room for the axes' titles in the chart's
// font: the money axes' titles run up the plot's height, the years' title along its width.
bool ScheduleChart::titlesFit(const QSizeF &size) const
{
    const QFontMetricsF metrics(m_font);
    // Qt Charts leaves room round each text, and between the axes' labels and the plot.
    const qreal textRoom = metrics.height() / 2;
    const qreal line = metrics.height() + 2 * textRoom;
    // Below the plot: the years' labels and title, and the legend.
    const qreal plotHeight =
        size.height() - 2 * outerMargin - legendHeight(legendEntries(), m_font, size.width()) - 2 * line;
    // Beside it: the money axes' titles and labels (the widest a round range gives, "1,000"
    // with its grouping, or a sign and four digits).
    const qreal labelWidth = metrics.horizontalAdvance(locale().toString(-1000)) + textRoom;
    const qreal plotWidth = size.width() - 2 * outerMargin - 2 * (line + labelWidth);
    const qreal tallest = std::max(metrics.horizontalAdvance(m_paidAxis->titleText()),
                                   metrics.horizontalAdvance(m_balanceAxis->titleText()));
    return tallest + 2 * textRoom <= plotHeight
        && metrics.horizontalAdvance(m_yearAxis->titleText()) + 2 * textRoom <= plotWidth;
}

qsizetype ScheduleChart::barAt(qreal x) const
{
    // Bar n stands from n - 0.5 to n + 0.5 on the years' axis, and the balance point at its right
    // edge is that of its years' end: it belongs to bar n, not to the next.
    const auto bars = qsizetype(m_barFigures.size());
    if (bars == 0 || !std::isfinite(x))
        return -1;
    // Checked finite and clamped before it becomes a count.
    return qsizetype(std::clamp(std::ceil(x - 0.5), 0.0, double(bars - 1)));
}

QString ScheduleChart::yearText(qsizetype year) const
{
    // As RegionalWording::yearText() writes a year, without making a whole wording for a label.
    QLocale ungrouped = locale();
    ungrouped.setNumberOptions(ungrouped.numberOptions() | QLocale::OmitGroupSeparator);
    return ungrouped.toString(m_firstYear + year - 1);
}

QString ScheduleChart::barText(qsizetype bar) const
{
    if (bar < 0 || bar >= qsizetype(m_barFigures.size()))
        return {};
    const BarFigures &figures = m_barFigures[std::size_t(bar)];
    const qsizetype first = bar * m_yearsPerBar + 1;
    const qsizetype last = std::min(first + m_yearsPerBar - 1, m_yearCount);
    const RegionalWording wording(locale());
    QStringList lines{first == last ? tr("Year %1").arg(yearText(first))
                                    : tr("Years %1 to %2").arg(yearText(first), yearText(last)),
                      tr("Interest: %1").arg(wording.moneyText(figures.interest)),
                      tr("Principal: %1").arg(wording.moneyText(figures.principal)),
                      tr("%1: %2").arg(m_balance->name(), wording.moneyText(figures.balance))};
    if (figures.balanceWithoutExtras)
        lines << tr("Balance without extras: %1").arg(wording.moneyText(*figures.balanceWithoutExtras));
    return lines.join(u'\n');
}

void ScheduleChart::showBarText(const QObject *hoveredItem, bool hovered, qsizetype bar)
{
    if (hovered) {
        m_hovered = {hoveredItem, bar};
        setToolTip(barText(bar));
        return;
    }
    // Moving from a line onto the bars or back, the mouse can come over the one before it leaves
    // the other; a line tells where the mouse left it, not the bar it came over. (The bars tell a
    // bar left before the next one hovered.)
    if (m_hovered.item == hoveredItem) {
        m_hovered = {};
        setToolTip(QString());
    }
}
