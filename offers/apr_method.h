// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Which annual rate the offers show: the one US lenders disclose, or the one lenders in Europe do.
enum class AprMethod {
    // The annual percentage rate of the US Truth in Lending rules: the actuarial method, monthly
    // unit periods, shown to 3 decimals.
    UnitedStates,
    // The annual percentage rate of charge of the European Union's credit directives: times in years,
    // shown to 1 decimal.
    EuropeanUnion,
};

// The choice's name as the window lists it: "Annual percentage rate (United States)".
QString nameOf(AprMethod method);

// How many decimals the rate is shown to.
int decimalsOf(AprMethod method);

// The rate the region's lenders disclose: the APRC in the European Union, the European Economic
// Area and the United Kingdom, the US APR everywhere else.
AprMethod defaultAprMethod(const QLocale &locale);
