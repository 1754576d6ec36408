// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"
#include "monthly_costs.h"

#include <QLocale>
#include <QString>

// How the program words a home loan's monthly costs, with its numbers in the region's formats.

// The summary's sentences on the monthly costs: the whole cost of the first month and its parts,
// those that are 0 left out, and when and why the mortgage insurance ends: "Monthly cost
// $1,950.12: principal and interest $1,501.16, property tax $250.00, home insurance $100.00,
// mortgage insurance $98.96, which ends in March 2038. The mortgage insurance ends when the balance
// reaches 78 % of the home's value; the payment due then is the first without it." It says that
// without a home value only the midpoint applies, that extras come on top, and which typed cost
// comes to less than a cent a month; then what owning the home costs over the loan
// (ownershipTotals()). Empty where no cost is given.
QString monthlyCostSummary(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale);

// Why the mortgage insurance ends when it does, and which payment is the first without it:
// "The mortgage insurance ends when the balance reaches 78 % of the home's value; the payment due
// then is the first without it." Empty where none is charged.
QString insuranceEndWords(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale);

// What owning the home costs over the loan, beside repaying the amount: "Over the loan, owning
// the home costs $412,345.67 beside the amount borrowed: interest $290,000.00, taxes and insurance
// $90,000.00, mortgage insurance $8,000.00, HOA dues $24,000.00." Parts that are 0 are left out.
QString ownershipTotals(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale);

// The costs as given, in one sentence for the printed report's plan: "Monthly costs: home value
// $250,000.00; property tax 1.2% of the home value a year; home insurance $1,200.00 a year; HOA
// dues $50.00 a month; mortgage insurance 0.55% of the amount borrowed a year, cancelled on request
// at 80 %." Costs not given are left out; empty where none is.
QString costsPlanText(const HomeCosts &costs, const QLocale &locale);
