#pragma once

#include <QString>

#include <optional>

class PaymentTable;

// Writes the result list as a CSV file: one record per line, with the rate as the list's loop
// held it, the monthly payment in whole cents, and the line as the list shows it. Gives the
// message to show when the file cannot be written.
std::optional<QString> exportPaymentTable(const PaymentTable &table, const QString &path);
