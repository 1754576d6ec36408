// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What many tests share: regional formats pinned by name, since the tests must not depend on the
// machine's (CI runs in the C locale); the two largest tables the program is measured on; and a
// schedule worked out as the program works it out.

#include "level_payment.h"
#include "loan_schedule.h"
#include "monthly_payment.h"
#include "payment_request.h"

#include <QLocale>

inline const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);
inline const QLocale german(QLocale::German, QLocale::Germany);

// 1,013,804 lines: 250,000 over 30 years from 1% to 10001% by 0.01, seconds of work to export.
inline const LoanInputs millionRates{QStringLiteral("30"), QStringLiteral("250000"), QStringLiteral("1"),
                                     QStringLiteral("10001"), QStringLiteral("0.01")};
inline constexpr int millionRatesCount = 1'013'804;

// 16,777,215 lines: every whole rate a float holds exactly, 1% to 16777215% by 1.
inline const LoanInputs everyWholeRate{QStringLiteral("30"), QStringLiteral("250000"), QStringLiteral("1"),
                                       QStringLiteral("16777215"), QStringLiteral("1")};
inline constexpr int everyWholeRateCount = 16'777'215;

// A 7/6 adjustable rate along the index's worst path: the loan's rate for seven years, then every
// six months up by caps of 2, 1 and 5 points, the index at 4.3125 and the margin 2.75. From 6% it
// changes to 8, 9, 10 and 11% with payments 85, 91, 97 and 103.
inline const RateTerms risingSevenSix{.fixedYears = 7,
                                      .changeMonths = 6,
                                      .index = {43125, -4},
                                      .margin = {275, -2},
                                      .firstCap = {2, 0},
                                      .periodicCap = {1, 0},
                                      .lifetimeCap = {5, 0},
                                      .floor = {275, -2},
                                      .path = IndexPath::Rises,
                                      .typedIndex = {}};

// A loan as it is typed: the amount's decimal to the cent and the rate's decimal, monthly.
inline Loan loanOf(float rate, int months, double amount, QDate firstPayment = {})
{
    return Loan::monthly(*centsOfDecimal(amount), *DecimalRate::of(rate), qint16(months), firstPayment);
}

// The schedule of a loan the test knows to fit; the test program stops if it does not.
inline LoanSchedule scheduleOf(float rate, int months, double amount, const ExtraPayments &extras = {},
                               QDate firstPayment = {})
{
    auto outcome = LoanSchedule::amortize(loanOf(rate, months, amount, firstPayment), extras);
    if (const auto *problem = outcome.problem())
        qFatal("no schedule: %s", qPrintable(messageOf(*problem)));
    return std::move(outcome).value();
}
