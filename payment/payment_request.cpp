// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_request.h"

#include "monthly_payment.h"
#include "number_reading.h"

#include <cfloat>
#include <cmath>

namespace {

// Months are held in 16 bits, so 2730 years (32,760 months) is the longest loan.
constexpr double longestTermYears = 2730;

// Reads a rate field and holds it in single precision, or gives the problem. A reading of 0 or
// less, or one so small that it rounds to 0 in single precision, is not a rate.
Outcome<float, RequestProblem> readRate(const QString &text, RequestProblem notPositive, RequestProblem tooLarge)
{
    // A text that does not start with a number reads as 0, and "5%" reads as 5, so an empty field
    // ends up as notPositive.
    const double reading = readLeadingNumber(text);
    if (reading <= 0)
        return notPositive;
    // An infinite reading, or any reading above the largest float, is refused before narrowing, so
    // a rate is never infinite.
    if (reading > FLT_MAX)
        return tooLarge;
    const auto rate = static_cast<float>(reading);
    // A double such as 1e-50 passes the first test but becomes 0 as a float, so it is refused here
    // too.
    if (rate <= 0)
        return notPositive;
    return rate;
}

} // namespace

QString messageOf(RequestProblem problem)
{
    switch (problem) {
    case RequestProblem::FirstRateNotPositive:
        return QStringLiteral("The beginning interest rate should be a numeric value greater than zero.");
    case RequestProblem::FirstRateTooLarge:
        return QStringLiteral("The beginning interest rate is too large.");
    case RequestProblem::LastRateNotPositive:
        return QStringLiteral("The ending interest rate should be a numeric value greater than zero.");
    case RequestProblem::LastRateTooLarge:
        return QStringLiteral("The ending interest rate is too large.");
    case RequestProblem::RatesNotRising:
        return QStringLiteral("Please choose an ending interest rate higher than the first year rate.");
    case RequestProblem::AmountNotANumber:
        return QStringLiteral("Please enter a valid amount in the Amount box.");
    case RequestProblem::AmountTooLarge:
        return QStringLiteral("The loan amount is too large.");
    case RequestProblem::StepNotPositive:
        return QStringLiteral("Interest increases must be numeric values with a positive value.");
    case RequestProblem::StepTooLarge:
        return QStringLiteral("The interest rate step is too large.");
    case RequestProblem::YearsNotPositive:
        return QStringLiteral("Please enter a numeric value for the length of the loan.");
    case RequestProblem::YearsTooMany:
        return QStringLiteral("The length of the loan should be at most 2730 years.");
    case RequestProblem::StepTooSmall:
        return QStringLiteral("The interest rate step is too small for this range of rates.");
    case RequestProblem::PaymentTooLarge:
        return QStringLiteral("The monthly payment is too large to show.");
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    Q_UNREACHABLE();
}

Outcome<PaymentTable, RequestProblem> tabulatePayments(const LoanInputs &inputs, const QLocale &locale)
{
    const auto firstRate =
        readRate(inputs.firstRate, RequestProblem::FirstRateNotPositive, RequestProblem::FirstRateTooLarge);
    if (!firstRate)
        return *firstRate.problem();

    const auto lastRate =
        readRate(inputs.lastRate, RequestProblem::LastRateNotPositive, RequestProblem::LastRateTooLarge);
    if (!lastRate)
        return *lastRate.problem();

    // Compared as the floats held: 5 and 5 fail, and so do two readings that round to the same
    // float.
    if (*firstRate >= *lastRate)
        return RequestProblem::RatesNotRising;

    const std::optional<double> amount = readAmount(inputs.amount, locale);
    if (!amount)
        return RequestProblem::AmountNotANumber;
    // Only the magnitude is checked, so a negative amount passes; the negated form also refuses
    // the infinity that readAmount gives for a number too large for a double.
    if (!(std::fabs(*amount) <= FLT_MAX))
        return RequestProblem::AmountTooLarge;

    const auto rateStep = readRate(inputs.rateStep, RequestProblem::StepNotPositive, RequestProblem::StepTooLarge);
    if (!rateStep)
        return *rateStep.problem();

    // Whole years, halves to even (2.5 gives 2, 3.5 gives 4), checked before narrowing to 16 bits.
    const double years = std::nearbyint(readLeadingNumber(inputs.years));
    // Years are rounded before this test, so 0.4 becomes 0 and is refused, while 0.6 becomes 1.
    if (!(years > 0))
        return RequestProblem::YearsNotPositive;
    if (years > longestTermYears)
        return RequestProblem::YearsTooMany;
    // With at most 2730 years the product is at most 32,760, within qint16's 32,767; 2731 years
    // would give 32,772 and wrap.
    const auto months = static_cast<qint16>(static_cast<qint16>(years) * 12);

    // The float present value drives the payments, while the typed amount's exact cents go
    // alongside; centsOfDecimal gives nothing when those cents overflow a qint64.
    auto table = PaymentTable::walk(*firstRate, *lastRate, *rateStep, months, presentValueOf(*amount), locale,
                                    centsOfDecimal(*amount));
    // Each problem that walk reports is mapped to the request problem with the same meaning, so
    // the window's message and field choice follow it.
    if (const auto *problem = table.problem()) {
        switch (*problem) {
        case PaymentTable::Problem::StepTooSmall:
            return RequestProblem::StepTooSmall;
        case PaymentTable::Problem::PaymentTooLarge:
            return RequestProblem::PaymentTooLarge;
        }
    }
    return std::move(table).value();
}

void runPaymentRequest(PaymentView &view, const QLocale &locale)
{
    auto outcome = tabulatePayments(view.inputs(), locale);
    if (const auto *problem = outcome.problem()) {
        // The list is cleared before the modal message, so the previous table is not left showing
        // while the message is open.
        view.clearLines();
        view.showProblem(*problem);
    } else {
        // The new table takes the old one's place in one go.
        view.showTable(std::move(outcome).value());
    }
}
