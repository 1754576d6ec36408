#include "payment_request.h"

#include "monthly_payment.h"
#include "number_reading.h"

#include <cfloat>
#include <cmath>

namespace {

// Months are held in 16 bits, so 2730 years (32,760 months) is the longest loan.
constexpr double longestTermYears = 2730;

// Reads a rate field and holds it in single precision, or gives the message to show. A reading of
// 0 or less, or one so small that it rounds to 0 in single precision, is not a rate.
std::variant<float, QString> readRate(const QString &text, const QString &notPositive, const QString &tooLarge)
{
    const double reading = readLeadingNumber(text);
    if (reading <= 0)
        return notPositive;
    if (reading > FLT_MAX)
        return tooLarge;
    const auto rate = static_cast<float>(reading);
    if (rate <= 0)
        return notPositive;
    return rate;
}

} // namespace

std::variant<QString, PaymentTable> tabulatePayments(const LoanInputs &inputs, const QLocale &locale)
{
    const auto firstRate = readRate(inputs.firstRate,
                                    QStringLiteral("The beginning interest rate should be a numeric value greater than zero."),
                                    QStringLiteral("The beginning interest rate is too large."));
    if (const auto *message = std::get_if<QString>(&firstRate))
        return *message;

    const auto lastRate = readRate(inputs.lastRate,
                                   QStringLiteral("The ending interest rate should be a numeric value greater than zero."),
                                   QStringLiteral("The ending interest rate is too large."));
    if (const auto *message = std::get_if<QString>(&lastRate))
        return *message;

    if (std::get<float>(firstRate) >= std::get<float>(lastRate))
        return QStringLiteral("Please choose an ending interest rate higher than the first year rate.");

    const std::optional<double> amount = readAmount(inputs.amount, locale);
    if (!amount)
        return QStringLiteral("Please enter a valid amount in the Amount box.");
    if (!(std::fabs(*amount) <= FLT_MAX))
        return QStringLiteral("The loan amount is too large.");

    const auto rateStep = readRate(inputs.rateStep,
                                   QStringLiteral("Interest increases must be numeric values with a positive value."),
                                   QStringLiteral("The interest rate step is too large."));
    if (const auto *message = std::get_if<QString>(&rateStep))
        return *message;

    // Whole years, halves to even (2.5 gives 2, 3.5 gives 4), checked before narrowing to 16 bits.
    const double years = std::nearbyint(readLeadingNumber(inputs.years));
    if (!(years > 0))
        return QStringLiteral("Please enter a numeric value for the length of the loan.");
    if (years > longestTermYears)
        return QStringLiteral("The length of the loan should be at most 2730 years.");
    const auto months = static_cast<qint16>(static_cast<qint16>(years) * 12);

    auto table = PaymentTable::walk(std::get<float>(firstRate), std::get<float>(lastRate), std::get<float>(rateStep),
                                    months, presentValueOf(*amount), locale);
    if (const auto *problem = std::get_if<PaymentTable::Problem>(&table)) {
        switch (*problem) {
        case PaymentTable::Problem::StepTooSmall:
            return QStringLiteral("The interest rate step is too small for this range of rates.");
        case PaymentTable::Problem::PaymentTooLarge:
            return QStringLiteral("The monthly payment is too large to show.");
        }
    }
    return std::get<PaymentTable>(std::move(table));
}

void runPaymentRequest(PaymentView &view, const QLocale &locale)
{
    view.clearLines();
    auto outcome = tabulatePayments(view.inputs(), locale);
    if (const auto *message = std::get_if<QString>(&outcome))
        view.showMessage(*message);
    else
        view.showTable(std::get<PaymentTable>(std::move(outcome)));
}
