#pragma once

#include <QString>

#include <optional>

class LoanSchedule;
class PaymentTable;

// The program's two CSV files. Each gives the message to show when the file cannot be written.

// One record per line of the result list: the rate as the list's loop held it, the monthly
// payment in whole cents, and the line as the list shows it.
std::optional<QString> exportPaymentTable(const PaymentTable &table, const QString &path);

// One record per line of the schedule: each month, each year's subtotal, and the totals.
std::optional<QString> exportSchedule(const LoanSchedule &schedule, const QString &path);
