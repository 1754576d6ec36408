// SPDX-License-Identifier: GPL-3.0-or-later
// The whole request, as a press of Compute Payments, on any five field texts, and the schedules
// of the table's first and last lines, without and with extra payments; and the extra payments'
// fields read from the same texts.
//
// The input's first byte picks the regional format ('0' US English, '1' German, '2' French,
// '3' Egyptian Arabic, and so on modulo 4); the rest is split at its first four line breaks into
// the years, the amount, the first rate, the last rate and the rate step.
#include "extras_reading.h"
#include "fuzz_check.h"
#include "listed_loan.h"
#include "loan_schedule.h"
#include "number_reading.h"
#include "payment_request.h"
#include "schedule_invariants.h"

namespace {

LoanInputs inputsOf(const QString &text)
{
    QStringList fields = text.split(u'\n');
    while (fields.size() > 5)
        fields[4] += QChar(u'\n') + fields.takeAt(5);
    while (fields.size() < 5)
        fields << QString();
    return {fields[0], fields[1], fields[2], fields[3], fields[4]};
}

// The schedule a line opens: months that hold what every schedule must (schedule_invariants.h),
// or a figure too large for whole cents. The table has already checked the term and the payment.
void checkSchedule(const PaymentTable &table, qsizetype line, const QString &text)
{
    const std::optional<Loan> loan = loanOfLine(table, line);
    if (!loan)
        return;
    const auto worked = LoanSchedule::amortize(*loan);
    if (const auto *problem = worked.problem()) {
        FUZZ_CHECK(*problem == LoanSchedule::Problem::TooLarge || *problem == LoanSchedule::Problem::BalanceOutgrows,
                   text);
        return;
    }
    const auto &schedule = *worked;
    checkHolds(brokenScheduleInvariant(schedule), text);

    // The same loan with a third of the payment extra each month from a month set by the line,
    // and as much again once in the last month: still repaid exactly, never later, and never
    // with more interest.
    const Cents third(qint64(magnitude(schedule.levelPayment()) / 3));
    const ExtraPayments extras{third, qint16(1 + line % table.termMonths()), {{table.termMonths(), third}}};
    const auto paidSooner = schedule.withExtras(extras);
    if (const auto *problem = paidSooner.problem()) {
        FUZZ_CHECK(*problem == LoanSchedule::Problem::TooLarge || *problem == LoanSchedule::Problem::BalanceOutgrows,
                   text);
        return;
    }
    const auto &sooner = *paidSooner;
    checkHolds(brokenScheduleInvariant(sooner), text);
    checkHolds(brokenExtraInvariant(schedule, sooner), text);
}

bool isResultLine(const QString &line)
{
    return line.startsWith(QStringLiteral("Interest rate is "))
        && line.contains(QStringLiteral("%, monthly payment is "));
}

// The extra payments' fields read from the same texts: the extras come exactly when no field is
// refused, hold only what a schedule takes, and repay the table's first loan as any extras do.
void checkExtras(const LoanInputs &inputs, const QLocale &locale, const PaymentTable *table, const QString &text)
{
    const qint16 term = table ? table->termMonths() : qint16(360);
    const ExtraTexts texts{inputs.amount, inputs.years, {{inputs.firstRate, inputs.lastRate}, {inputs.rateStep, {}}}};
    const ExtrasReading reading = readExtras(texts, locale, term);
    FUZZ_CHECK(reading.extras.has_value() == (!reading.monthly && !reading.fromMonth && reading.oneTime.empty()), text);
    for (const auto &problem : {reading.monthly, reading.fromMonth})
        FUZZ_CHECK(!problem || !messageOf(*problem, term, locale).isEmpty(), text);
    if (!reading.extras)
        return;
    const ExtraPayments &extras = *reading.extras;
    FUZZ_CHECK(extras.monthly >= Cents() && extras.fromMonth >= 1 && extras.fromMonth <= term, text);
    for (const OneTimeExtra &oneTime : extras.oneTime)
        FUZZ_CHECK(oneTime.amount >= Cents() && oneTime.month >= 1 && oneTime.month <= term, text);
    if (!table)
        return;
    const std::optional<Loan> loan = loanOfLine(*table, 0);
    if (!loan)
        return;
    const auto plain = LoanSchedule::amortize(*loan);
    if (!plain)
        return;
    const auto withExtras = plain->withExtras(extras);
    if (const auto *problem = withExtras.problem()) {
        FUZZ_CHECK(*problem == LoanSchedule::Problem::TooLarge || *problem == LoanSchedule::Problem::BalanceOutgrows,
                   text);
        return;
    }
    FUZZ_CHECK(withExtras->months().back().balance == Cents(0), text);
    FUZZ_CHECK(withExtras->months().size() <= plain->months().size(), text);
    FUZZ_CHECK(withExtras->totals().principal == withExtras->amount(), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QLocale locale = fuzzLocales()[data[0] % fuzzLocales().size()];
    const QString text = textOf(data + 1, size - 1);
    const LoanInputs inputs = inputsOf(text);

    const auto outcome = tabulatePayments(inputs, locale);
    checkExtras(inputs, locale, outcome ? &*outcome : nullptr, text);
    if (const auto *problem = outcome.problem()) {
        FUZZ_CHECK(!messageOf(*problem).isEmpty(), text);
        return 0;
    }

    const PaymentTable &table = *outcome;
    const qsizetype last = table.lineCount() - 1;
    FUZZ_CHECK(last >= 0, text);
    FUZZ_CHECK(isResultLine(table.line(0)), text);
    FUZZ_CHECK(isResultLine(table.line(last)), text);

    // The rates run from the first rate, rising, and stop at the last one the loop reached.
    const auto firstRate = static_cast<float>(readLeadingNumber(inputs.firstRate));
    const auto lastRate = static_cast<float>(readLeadingNumber(inputs.lastRate));
    const auto rateStep = static_cast<float>(readLeadingNumber(inputs.rateStep));
    FUZZ_CHECK(table.rate(0) == firstRate, text);
    FUZZ_CHECK(table.rate(last) <= lastRate, text);
    FUZZ_CHECK(table.rate(last) + rateStep > lastRate, text);
    if (last > 0)
        FUZZ_CHECK(table.rate(last - 1) < table.rate(last), text);
    FUZZ_CHECK(table.termMonths() >= 12 && table.termMonths() <= 32760 && table.termMonths() % 12 == 0, text);

    checkSchedule(table, 0, text);
    checkSchedule(table, last, text);
    return 0;
}
