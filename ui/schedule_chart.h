#pragma once

#include <QLocale>

class LoanSchedule;
class QChart;

// A picture of a schedule, year by year: the interest and the principal paid in each year as
// stacked bars, and the balance left at each year's end as a line on its own scale. When the
// schedule has extra payments, a second line shows the balance of the same loan without them.
QChart *makeScheduleChart(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale);
