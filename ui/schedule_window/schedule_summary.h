#pragma once

#include "loan_schedule.h"

#include <QLocale>
#include <QString>

// The sentence above a schedule: the loan, its payments and what they add up to, in the user's
// regional formats. When the schedule has extra payments, it compares them with `withoutExtras`,
// the same loan without them: how much sooner it is paid off and how much interest that saves.
QString scheduleSummary(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale);

// The window's title: "Schedule at 5.5% - Loan Tarnwick".
QString scheduleTitle(const LoanSchedule &schedule, const QLocale &locale);
