// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_table.h"
#include "money.h"
#include "outcome.h"
#include "regional_wording.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The result of one press of Compute Payments: one line per rate, from the first rate while the
// rate does not exceed the last, each rate the previous one plus the step in single precision.
//
// Tables can run to tens of millions of lines, so nothing is stored per line: every 64th rate is
// kept, and line i is worked out when it is asked for, by repeating at most 63 of the same
// single-precision additions from the nearest kept rate. Float addition is exact to the bit and
// repeatable, so rate(i) is the very value the loop held.
class PaymentTable : public LineTable
{
public:
    enum class Problem {
        // Adding the step leaves the rate unchanged before it has passed the last rate.
        StepTooSmall,
        // Some line's payment does not fit a CurrencyValue.
        PaymentTooLarge,
    };

    // The largest payment magnitude a table accepts. It stays a little under what a CurrencyValue
    // holds (about 9.22e14) so that no other line's payment, whose rounding error could differ in
    // the last bits, can reach the limit either.
    static constexpr double largestPayment = 9.2e14;

    // Walks the rates once. The first rate must not exceed the last and the step must be positive.
    // The amount as typed, in exact cents, is what a line's schedule starts from; without one, it is
    // the present value's own, which is exact for an amount a float holds to the cent.
    static Outcome<PaymentTable, Problem> walk(float firstRate, float lastRate, float rateStep, qint16 months,
                                               float presentValue, const QLocale &locale,
                                               std::optional<Cents> typedAmount = std::nullopt);

    qsizetype lineCount() const override { return m_count; }
    float rate(qsizetype line) const;
    CurrencyValue payment(qsizetype line) const;
    QString line(qsizetype line) const override;

    // One record per line: the rate as the loop held it, the monthly payment in whole cents, the
    // line as the list shows it, and the loan the table is for (its amount and years), so that
    // the file says what it answers.
    QStringList csvHeader() const override;
    QStringList csvRecord(qsizetype line, const CsvForm &form) const override;

    qint16 termMonths() const { return m_months; }
    float presentValue() const { return m_presentValue; }
    // The amount as typed, in exact cents; nothing where its cents do not fit a qint64.
    std::optional<Cents> typedAmount() const { return m_typedAmount; }

    // What the table holds in memory, for the benchmarks' bytes-per-line figure.
    qsizetype bytesHeld() const;

private:
    PaymentTable(float rateStep, qint16 months, float presentValue, const QLocale &locale);

    std::vector<float> m_keptRates;
    qsizetype m_count = 0;
    float m_rateStep;
    qint16 m_months;
    float m_presentValue;
    std::optional<Cents> m_typedAmount;
    RegionalWording m_wording;
    // The amount and the years as every CSV record writes them, worked out once.
    QString m_plainAmount;
    QString m_plainYears;
};
