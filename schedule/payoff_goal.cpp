// SPDX-License-Identifier: GPL-3.0-or-later
#include "payoff_goal.h"

#include "bidi_text.h"
#include "loan_words.h"

#include <QCoreApplication>

#include <limits>

namespace {

// Whether the loan with `monthly` extra each month is repaid by `lastMonth`; a schedule that
// cannot be worked out (its figures grow too large) does not count as repaid.
bool repaidBy(const LoanSchedule &schedule, ExtraPayments extras, Cents monthly, qsizetype lastMonth)
{
    // The extras arrive by value, so only this copy's monthly amount is replaced; the caller's
    // extras and every other extra stay as given.
    extras.monthly = monthly;
    const auto withExtra = schedule.withExtras(extras);
    // A schedule that comes back with a problem counts as not repaid, so the search below treats
    // it as needing more.
    return withExtra && qsizetype(withExtra->months().size()) <= lastMonth;
}

} // namespace

QString messageOf(PayOffProblem problem)
{
    switch (problem) {
    case PayOffProblem::BeforeFirstPayment:
        return QCoreApplication::translate("PayOffGoal", "Choose a date on or after the first payment.");
    case PayOffProblem::ExtraStartsLater:
        return QCoreApplication::translate(
            "PayOffGoal", "The extra each month starts after this date: choose an earlier \"from month\".");
    case PayOffProblem::ExtraStartsLaterThanPayment:
        return QCoreApplication::translate(
            "PayOffGoal", "The extra each payment starts after this date: choose an earlier \"from payment\".");
    case PayOffProblem::TooLarge:
        return QCoreApplication::translate("PayOffGoal",
                                           "The extra this takes is too large for a schedule in whole cents.");
    }
    // Every enumerator returns above, so this line is reached only by a value outside the enum.
    Q_UNREACHABLE();
}

Outcome<Cents, PayOffProblem> extraToPayOffBy(const LoanSchedule &schedule, const ExtraPayments &extras,
                                              qsizetype lastMonth)
{
    // lastPaymentBy gives 0 for a month before the first payment, and that lands here.
    if (lastMonth < 1)
        return PayOffProblem::BeforeFirstPayment;
    // This runs before the start-month check, so a loan already repaid in time answers 0 even when
    // its extras start too late to matter.
    if (repaidBy(schedule, extras, Cents(), lastMonth))
        return Cents();
    // The period picks only the wording: "month" for a monthly loan, "payment" for any other.
    if (extras.fromMonth > lastMonth)
        return schedule.loan().period == PaymentPeriod::Monthly ? PayOffProblem::ExtraStartsLater
                                                                : PayOffProblem::ExtraStartsLaterThanPayment;

    // A bracket: `enough` repays the loan in time and `tooLittle` does not. The amount lent, paid
    // on top each month, repays an ordinary loan at once; a loan whose balance outgrows it takes
    // more, so the bracket doubles until it holds.
    qint64 tooLittle = 0;
    // The bracket starts at the amount lent as a positive count, clamped to fit a qint64. It is at
    // least 1, so a zero amount still has something to double: 0 gives 1, then 2, 4, and so on.
    qint64 enough = std::max<qint64>(
        1, qint64(std::min<quint64>(magnitude(schedule.amount()), quint64(std::numeric_limits<qint64>::max()))));
    while (!repaidBy(schedule, extras, Cents(enough), lastMonth)) {
        tooLittle = enough;
        // Checked before doubling, so `enough` never overflows. An extra that needs more than half
        // the largest qint64 is refused.
        if (enough > std::numeric_limits<qint64>::max() / 2)
            return PayOffProblem::TooLarge;
        enough *= 2;
    }
    // Here `tooLittle` fails (0 was refused above) and `enough` repays. If 5 cents is the least
    // that works, 0/8 tries 4 (fails), then 6 (repays), then 5 (repays), and stops at 5.
    while (enough - tooLittle > 1) {
        // Taking half the gap instead of halving the sum keeps the middle from overflowing when
        // both ends are near the qint64 limit.
        const qint64 middle = tooLittle + (enough - tooLittle) / 2;
        if (repaidBy(schedule, extras, Cents(middle), lastMonth))
            enough = middle;
        else
            tooLittle = middle;
    }
    return Cents(enough);
}

Outcome<Cents, PayOffProblem> extraToPayOffBy(const LoanSchedule &schedule, const ExtraPayments &extras, QDate payOffBy)
{
    Q_ASSERT(schedule.isDated() && payOffBy.isValid());
    return extraToPayOffBy(schedule, extras, lastPaymentBy(schedule, payOffBy));
}

qsizetype lastPaymentBy(const LoanSchedule &schedule, QDate payOffBy)
{
    Q_ASSERT(schedule.isDated() && payOffBy.isValid());
    // Payments due in payOffBy's month or earlier are those before the month after it. For a first
    // payment in 2025 and a payOffBy in March 2030, this asks for those before April of year
    // offset 5.
    const QDate nextMonth = payOffBy.addMonths(1);
    return schedule.loan().calendar().paymentsBeforeMonth(nextMonth.year() - schedule.firstPayment().year(),
                                                          nextMonth.month());
}

QString payOffNote(const LoanSchedule &schedule, Cents extra, QDate payOffBy, const QLocale &locale)
{
    const QString month = isolated(monthAndYear(payOffBy, locale));
    const bool monthly = schedule.loan().period == PaymentPeriod::Monthly;
    QString note;
    // Zero gets its own note. Payment 1 as the last allowed means the extra repays the whole loan
    // at once, so "a cent less" would not read right there.
    if (extra == Cents())
        note =
            (monthly ? QCoreApplication::translate("PayOffGoal", "No extra each month is needed to pay off by %1.")
                     : QCoreApplication::translate("PayOffGoal", "No extra each payment is needed to pay off by %1."))
                .arg(month);
    else if (lastPaymentBy(schedule, payOffBy) == 1)
        note = QCoreApplication::translate(
            "PayOffGoal", "Paid off in the month of the first payment only with the whole amount at once.");
    else
        note = (monthly ? QCoreApplication::translate(
                    "PayOffGoal", "The least extra each month that pays off by %1; a cent less does not.")
                        : QCoreApplication::translate(
                            "PayOffGoal", "The least extra each payment that pays off by %1; a cent less does not."))
                   .arg(month);
    return leftToRightSentence(note);
}
