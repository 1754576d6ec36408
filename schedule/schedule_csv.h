#pragma once

#include "csv_form.h"
#include "save_failure.h"
#include "work_progress.h"

#include <QString>

#include <optional>

class LoanSchedule;

// Writes a schedule as a CSV file: one record per line of the schedule, each month, each year's
// subtotal, and the totals. Gives the failure when the file cannot be written; cancelled through
// `progress`, it leaves the file as it was. The money is written in the form's decimal point, and
// its fields apart by the form's separator.
std::optional<SaveFailure> exportSchedule(const LoanSchedule &schedule, const QString &path, CsvForm form,
                                          WorkProgress &progress);
