#pragma once

#include "save_failure.h"
#include "work_progress.h"

#include <QString>

#include <optional>

class PaymentTable;

// Writes the result list as a CSV file: one record per line, with the rate as the list's loop
// held it, the monthly payment in whole cents, and the line as the list shows it. Gives the
// failure when the file cannot be written; cancelled through `progress`, it leaves the file as it was.
std::optional<SaveFailure> exportPaymentTable(const PaymentTable &table, const QString &path, WorkProgress &progress);
