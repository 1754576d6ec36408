// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QLocale>
#include <QString>

// The loan in a few words, as every page of a printed schedule names it: its amount in the
// region's money format, its term and the rate its interest is worked out at, as the window's
// title gives it: "$250,000.00 over 30 years at 6%".
QString loanHeading(const LoanSchedule &schedule, const QLocale &locale);

// The file name offered for a schedule: "Schedule 250,000 over 30 years at 6%.pdf", the amount in
// the region's grouping with cents only where it has some, and the period where the loan is not
// paid monthly: "Schedule 250,000 over 30 years at 6%, Every two weeks.pdf". Always one safe file
// name.
QString scheduleFileName(const LoanSchedule &schedule, const QLocale &locale, const QString &extension);

// `name` as a single file name whatever a region's formats put in it: path separators become
// dashes, and control, formatting and line-breaking characters are left out.
QString safeFileName(const QString &name);
