// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "csv_form.h"
#include "outcome.h"
#include "save_failure.h"
#include "work_progress.h"

#include <QString>

class PaymentTable;

// Writes the result list as a CSV file in the given form: one record per line, with the rate as
// the line shows it (and, last, as the list's loop held it), the monthly payment in whole cents, the line as the list
// shows it, and the loan the table is for (its amount and years), so that the file says what it answers. Gives the
// failure when the file cannot be written; cancelled through `progress`, it leaves the file as it was.
Outcome<Done, SaveFailure> exportPaymentTable(const PaymentTable &table, const QString &path, CsvForm form,
                                              WorkProgress &progress);
