// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_bars.h"
#include "chart_bars_item.h"
#include "chart_legend.h"
#include "chart_tones.h"

#include <QChart>
#include <QFont>
#include <QLocale>
#include <QSize>

#include <optional>
#include <vector>

class LoanSchedule;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QPalette;
class QSizeF;
class QValueAxis;

// The least size, in device-independent pixels, at which a chart shows its legend and its axes'
// titles, and labels every tick.
inline constexpr QSize fullChartSize(360, 280);
// The size of a chart where there is room for it, on screen and on paper.
inline constexpr QSize comfortableChartSize(560, 440);

// A picture of a schedule, year by year: the interest and the principal paid in each year as
// stacked bars, and the balance left at each year's end as a line on its own scale. When the
// schedule has extra payments, a second line shows the balance of the same loan without them.
//
// A bar thinner than a pixel tells nobody anything, so a loan of more than 100 years gets a bar
// for each decade, and one of more than 1,000 years a bar for each century, its balance line a
// point at the end of each; the axes' titles and the legend say so.
//
// A chart is made black on white in the application's font, as it is printed; one on screen
// follows its window's palette and font. Its legend, below the plot, takes as many rows as its
// entries need at that font, so that none is cut short. Hovering a bar or the balance line shows
// the figures of that bar's years in the chart's tooltip. Where the rate is adjustable, triangles on
// the balance line mark the months where it changes.
class ScheduleChart : public QChart
{
    Q_OBJECT

public:
    ScheduleChart(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale);

    // Draws the chart in the colours of a window of this palette: its background is the Base
    // behind views, its texts and axes the Text on it, and its bars and lines tones of their own
    // colours, each reading at 4.5:1 on the background (and the lines on the interest's fill too).
    void followPalette(const QPalette &palette);
    // Writes the axes' labels and titles and the legend in this font.
    void followFont(const QFont &font);

    // Shows another schedule of the same loan in place: the bars' values, the balance lines and
    // the axes' ranges, titles and labels follow it, and the chart's items stay.
    void showSchedule(const LoanSchedule &schedule, const LoanSchedule &withoutExtras);

    // A chart too small for its legend and its axes' titles leaves them out, so that its plot and
    // its tick labels keep what room there is, and labels fewer ticks.
    void fitToSize(const QSizeF &size);
    // What a chart of this size leaves out, for its tooltip: the axes' titles, one a line, or
    // nothing when it shows them.
    QString leftOutText() const;
    // Whether the legend and the axes' titles are shown: the chart is large enough for them.
    bool showsLegend() const { return m_roomy; }

    // The figures of one bar, in the chart's locale, one a line: its years, the interest and the
    // principal paid in them, and the balance at their end, with and without the extras. The
    // chart's tooltip while a bar, or the balance line over it, is hovered.
    QString barText(qsizetype bar) const;
    // The label of year `year` of the chart (from 1): its calendar year where the schedule is dated.
    QString yearText(qsizetype year) const;

    // The years the chart spans (those of the longer of the loans it shows), and how many of them
    // each bar adds up: 1, 10 or 100.
    qsizetype yearCount() const { return m_yearCount; }
    // What the chart shows, in words, for a screen reader: its bars, its lines and their span.
    QString description() const { return m_description; }
    int yearsPerBar() const { return m_yearsPerBar; }
    // The bars: their values, looks and places.
    const ChartBarsItem &bars() const { return *m_bars; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent *event) override;

private:
    void labelYears();
    // Every how many years the years fit a label, in the chart's size and font.
    qsizetype yearStep() const;
    void fitValueTicks(QValueAxis *axis);
    void showWithoutExtras(bool shown);
    // Shows the marks of the changes of rate at these points, or none.
    void showRateChanges(const QList<QPointF> &points);
    void colourLines();
    // The legend's entries, in the order it shows them.
    std::vector<LegendEntry> legendEntries() const;
    void layOutLegend();
    void fitMargins(qreal width);
    bool titlesFit(const QSizeF &size) const;
    // Shows or hides the figures of a bar hovered, or of the bar under a point of a line hovered.
    void showBarText(const QObject *hoveredItem, bool hovered, qsizetype bar);
    // The bar over this point of the years' axis.
    qsizetype barAt(qreal x) const;

    QLineSeries *m_balance;
    // Only while the schedule has extras.
    QLineSeries *m_balanceWithoutExtras = nullptr;
    // Only while the rate changes.
    QScatterSeries *m_rateChanges = nullptr;
    QCategoryAxis *m_yearAxis;
    QValueAxis *m_paidAxis;
    QValueAxis *m_balanceAxis;
    ChartBarsItem *m_bars;
    qsizetype m_yearCount = 0;
    int m_yearsPerBar = 1;
    // The year of the first bar: a calendar year, or 1.
    int m_firstYear = 1;
    // The width of the view the chart was last fitted to, which its own size follows.
    qreal m_viewWidth = 0;
    // The years are labelled every so many years.
    qsizetype m_yearStep = 0;
    bool m_roomy = true;
    QString m_description;
    std::vector<BarFigures> m_barFigures;
    QFont m_font;
    // The colours of the palette the chart last followed.
    ChartTones m_tones;
    LegendEntry m_interestEntry;
    LegendEntry m_principalEntry;
    LegendEntry m_balanceEntry;
    // Only while the schedule has extras.
    std::optional<LegendEntry> m_withoutExtrasEntry;
    // Only while the rate changes.
    std::optional<LegendEntry> m_rateChangesEntry;
    // What the mouse is over, whose figures the tooltip shows.
    struct Hovered
    {
        const QObject *item = nullptr;
        qsizetype bar = -1;
    } m_hovered;
};
