// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "csv_form.h"
#include "outcome.h"
#include "save_failure.h"
#include "work_progress.h"

#include <QString>

class PaymentTable;

// Writes the result list as a CSV file in the given form, one record per line (see
// PaymentTable::csvRecord). Gives the failure when the file cannot be written; cancelled through
// `progress`, it leaves the file as it was.
Outcome<Done, SaveFailure> exportPaymentTable(const PaymentTable &table, const QString &path, CsvForm form,
                                              WorkProgress &progress);
