// The whole request, as a press of Compute Payments, on any five field texts, and the schedules
// of the table's first and last lines, without and with extra payments.
//
// The input's first byte picks the regional format ('0' US English, '1' German, '2' French,
// '3' Egyptian Arabic, and so on modulo 4); the rest is split at its first four line breaks into
// the years, the amount, the first rate, the last rate and the rate step.
#include "fuzz_check.h"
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
    const auto worked = LoanSchedule::amortize(table.rate(line), table.months(), table.presentValue());
    if (const auto *problem = std::get_if<LoanSchedule::Problem>(&worked)) {
        FUZZ_CHECK(*problem == LoanSchedule::Problem::TooLarge || *problem == LoanSchedule::Problem::BalanceOutgrows,
                   text);
        return;
    }
    const auto &schedule = std::get<LoanSchedule>(worked);
    checkHolds(brokenScheduleInvariant(schedule, table.presentValue()), text);

    // The same loan with a third of the payment extra each month from a month set by the line,
    // and as much again once in the last month: still repaid exactly, never later, and never
    // with more interest.
    const Cents third(qint64(magnitude(schedule.levelPayment()) / 3));
    const ExtraPayments extras{third, qint16(1 + line % table.months()), {{table.months(), third}}};
    const auto paidSooner = schedule.withExtras(extras);
    if (const auto *problem = std::get_if<LoanSchedule::Problem>(&paidSooner)) {
        FUZZ_CHECK(*problem == LoanSchedule::Problem::TooLarge || *problem == LoanSchedule::Problem::BalanceOutgrows,
                   text);
        return;
    }
    const auto &sooner = std::get<LoanSchedule>(paidSooner);
    checkHolds(brokenScheduleInvariant(sooner, table.presentValue()), text);
    checkHolds(brokenExtraInvariant(schedule, sooner), text);
}

bool isResultLine(const QString &line)
{
    return line.startsWith(QStringLiteral("Interest rate is "))
        && line.contains(QStringLiteral("%, monthly payment is "));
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
    if (const auto *problem = std::get_if<RequestProblem>(&outcome)) {
        FUZZ_CHECK(!messageOf(*problem).isEmpty(), text);
        return 0;
    }

    const PaymentTable &table = std::get<PaymentTable>(outcome);
    const qsizetype last = table.count() - 1;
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
    FUZZ_CHECK(table.months() >= 12 && table.months() <= 32760 && table.months() % 12 == 0, text);

    checkSchedule(table, 0, text);
    checkSchedule(table, last, text);
    return 0;
}
