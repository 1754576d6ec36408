// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChart>
#include <QLocale>
#include <QSize>

class LoanSchedule;
class QBarSet;
class QCategoryAxis;
class QLineSeries;
class QSizeF;
class QStackedBarSeries;
class QValueAxis;

// The least size, in device-independent pixels, at which a chart shows its legend and its axes'
// titles, and labels every tick.
inline constexpr QSize fullChartSize(360, 280);

// A picture of a schedule, year by year: the interest and the principal paid in each year as
// stacked bars, and the balance left at each year's end as a line on its own scale. When the
// schedule has extra payments, a second line shows the balance of the same loan without them.
//
// A bar thinner than a pixel tells nobody anything, so a loan of more than 100 years gets a bar
// for each decade, and one of more than 1,000 years a bar for each century, its balance line a
// point at the end of each; the axes' titles and the legend say so.
class ScheduleChart : public QChart
{
    Q_OBJECT

public:
    ScheduleChart(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale);

    // Shows another schedule of the same loan in place: the bars' values, the balance lines and
    // the axes' ranges, titles and labels follow it, and the chart's items stay.
    void showSchedule(const LoanSchedule &schedule, const LoanSchedule &withoutExtras);

    // A chart too small for its legend and its axes' titles leaves them out, so that its plot and
    // its tick labels keep what room there is, and labels fewer ticks.
    void fitToSize(const QSizeF &size);
    // What a chart of this size leaves out, for its tooltip: the axes' titles, one a line, or
    // nothing when it shows them.
    QString leftOutText() const;

    // The years the chart spans (those of the longer of the loans it shows), and how many of them
    // each bar adds up: 1, 10 or 100.
    qsizetype yearCount() const { return m_yearCount; }
    // What the chart shows, in words, for a screen reader: its bars, its lines and their span.
    QString description() const { return m_description; }
    int yearsPerBar() const { return m_yearsPerBar; }

private:
    void labelYears();
    void fitValueTicks(QValueAxis *axis);
    void showWithoutExtras(bool shown);

    QBarSet *m_interest;
    QBarSet *m_principal;
    QStackedBarSeries *m_bars;
    QLineSeries *m_balance;
    // Only while the schedule has extras.
    QLineSeries *m_balanceWithoutExtras = nullptr;
    QCategoryAxis *m_yearAxis;
    QValueAxis *m_paidAxis;
    QValueAxis *m_balanceAxis;
    qsizetype m_yearCount = 0;
    int m_yearsPerBar = 1;
    bool m_roomy = true;
    QString m_description;
};
