#pragma once

#include <QString>

// The messages a press of Compute Payments can show, written out here independently of the
// program, so that a change to any wording fails the tests.
namespace message {

inline const QString firstRate = QStringLiteral("The beginning interest rate should be a numeric value greater than zero.");
inline const QString lastRate = QStringLiteral("The ending interest rate should be a numeric value greater than zero.");
inline const QString rateOrder = QStringLiteral("Please choose an ending interest rate higher than the first year rate.");
inline const QString amount = QStringLiteral("Please enter a valid amount in the Amount box.");
inline const QString rateStep = QStringLiteral("Interest increases must be numeric values with a positive value.");
inline const QString years = QStringLiteral("Please enter a numeric value for the length of the loan.");

} // namespace message
