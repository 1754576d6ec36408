// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "csv_form.h"
#include "monthly_costs.h"
#include "outcome.h"
#include "save_failure.h"
#include "work_progress.h"

#include <QString>

#include <optional>

class LoanSchedule;

// Writes a schedule as a CSV file: a header, then one record per month with its number, its date
// (ISO 8601, empty for an undated schedule), its year (as the subtotals count years) and its
// figures, then its rate in percent where the rate changes (rate_column.h), then the monthly costs' figures where
// `costs` are given (the columns of those charged). Subtotals and totals
// are left to the reader, so that adding up a column gives its total. The money is written in the form's decimal point,
// and its fields apart by the form's separator. Gives the failure when the file cannot be written; cancelled through
// `progress`, it leaves the file as it was.
Outcome<Done, SaveFailure> exportSchedule(const LoanSchedule &schedule, const std::optional<MonthlyCosts> &costs,
                                          const QString &path, CsvForm form, WorkProgress &progress);
