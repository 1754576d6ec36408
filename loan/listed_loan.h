// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan.h"
#include "money.h"
#include "payment_table.h"

#include <QDate>

#include <optional>

// The result list and the loans its lines stand for. The list's lines keep their single-precision
// arithmetic; a loan taken from a line starts again from what was typed, exactly.

// The loan of line `line`: the amount as typed in exact cents, the line's rate as the decimal that
// reads back as it, and the table's term, first paid on `firstPayment` (or undated). Nothing where
// the amount typed does not fit whole cents.
std::optional<Loan> loanOfLine(const PaymentTable &table, qsizetype line, QDate firstPayment = {});

// The monthly payment, in whole cents, that the result list shows for a loan: its amount and its
// rate taken to single precision and worked out as a line of the list is. It can differ from the
// loan's exact level payment by a cent, where the list's single precision falls on the other side
// of a half cent. Nothing where the list would have no payment for it.
std::optional<Cents> listedPaymentOf(const Loan &loan);
