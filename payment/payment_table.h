// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money.h"
#include "outcome.h"
#include "regional_wording.h"

#include <QLocale>
#include <QString>

#include <vector>

// The result of one press of Compute Payments: one line per rate, from the first rate while the
// rate does not exceed the last, each rate the previous one plus the step in single precision.
//
// Tables can run to tens of millions of lines, so nothing is stored per line: every 64th rate is
// kept, and line i is worked out when it is asked for, by repeating at most 63 of the same
// single-precision additions from the nearest kept rate. Float addition is exact to the bit and
// repeatable, so rate(i) is the very value the loop held.
class PaymentTable
{
public:
    enum class Problem {
        // Adding the step leaves the rate unchanged before it has passed the last rate.
        StepTooSmall,
        // Some line's payment does not fit a CurrencyValue.
        PaymentTooLarge,
    };

    // Walks the rates once. The first rate must not exceed the last and the step must be positive.
    static Outcome<PaymentTable, Problem> walk(float firstRate, float lastRate, float rateStep, qint16 months,
                                               float presentValue, const QLocale &locale);

    qsizetype lineCount() const { return m_count; }
    float rate(qsizetype line) const;
    CurrencyValue payment(qsizetype line) const;
    QString line(qsizetype line) const;

    qint16 termMonths() const { return m_months; }
    float presentValue() const { return m_presentValue; }

    // What the table holds in memory, for the benchmarks' bytes-per-line figure.
    qsizetype bytesHeld() const;

private:
    PaymentTable(float rateStep, qint16 months, float presentValue, const QLocale &locale);

    std::vector<float> m_keptRates;
    qsizetype m_count = 0;
    float m_rateStep;
    qint16 m_months;
    float m_presentValue;
    RegionalWording m_wording;
};
