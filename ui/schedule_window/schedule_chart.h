#pragma once

#include <QLocale>
#include <QSize>

class LoanSchedule;
class QChart;
class QSizeF;

// A picture of a schedule, year by year: the interest and the principal paid in each year as
// stacked bars, and the balance left at each year's end as a line on its own scale. When the
// schedule has extra payments, a second line shows the balance of the same loan without them.
QChart *makeScheduleChart(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale);

// The least size, in device-independent pixels, at which a chart shows its legend and its axes'
// titles, and labels every tick.
inline constexpr QSize fullChartSize(360, 280);

// A chart too small for its legend and its axes' titles leaves them out, so that its plot and its
// tick labels keep what room there is; the titles are then given back as the text for a tooltip.
QString fitChartDetail(QChart *chart, const QSizeF &size);
