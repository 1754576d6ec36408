// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_summary.h"

#include "application_title.h"
#include "bidi_text.h"
#include "listed_loan.h"
#include "loan_words.h"
#include "regional_wording.h"

#include <QCoreApplication>

QString scheduleSummary(const LoanSchedule &loan, const LoanSchedule &withoutExtras, const QLocale &locale)
{
    // A count of the loan's payments: "60 months", or "780 payments" of another period.
    const auto monthsText = [period = loan.loan().period](qsizetype count, const QLocale &region) {
        return paymentsInWords(count, period, region);
    };
    const RegionalWording wording(locale);
    // The schedule names the rate its interest is worked out at; the list rounds it to two decimals.
    const QString exactRate = wording.exactRateText(loan.decimalRate());
    const QString listedRate = wording.rateText(loan.decimalRate().toFloat());
    const QString rate = isolated(exactRate + u'%');
    const auto money = [&wording](Cents cents) { return isolated(wording.moneyText(cents)); };
    // The last payment takes up what rounding the others to the cent left over, and on a very
    // long loan that can be most of the loan: the summary names it when it differs from the level
    // payment before it. An adjustable rate's first payment holds until the rate first changes.
    const Cents lastPayment = loan.months().back().payment;
    QString payments = paidEachPeriod(money(loan.levelPayment()), loan.loan().period);
    if (loan.isAdjustable())
        payments = QCoreApplication::translate("ScheduleWindow", "%1 at first").arg(payments);
    if (lastPayment != loan.stepOf(qsizetype(loan.months().size())).payment) {
        payments =
            QCoreApplication::translate("ScheduleWindow", "%1, the last payment %2").arg(payments, money(lastPayment));
    }
    QString summary =
        QCoreApplication::translate("ScheduleWindow", "%1 over %2 at %3: %4. In all %5 is paid, %6 of it interest.")
            .arg(money(loan.amount()), termInWords(loan.loan(), locale), rate, payments, money(loan.totals().paid()),
                 money(loan.totals().interest));
    if (exactRate != listedRate) {
        summary += u' '
            + QCoreApplication::translate("ScheduleWindow", "The list of payments rounds this rate to %1.")
                  .arg(isolated(listedRate + u'%'));
    }
    // The list works its lines out in single precision, which can fall on the other side of a half
    // cent: said here, so that neither figure is taken for a typo.
    const std::optional<Cents> listed = listedPaymentOf(loan.loan());
    if (listed && *listed != loan.levelPayment()) {
        summary += u' '
            + QCoreApplication::translate(
                  "ScheduleWindow",
                  "The list of payments shows %1 a month: worked out exactly from the amount and the "
                  "rate, the payment is %2.")
                  .arg(money(*listed), money(loan.levelPayment()));
    }
    const auto monthsWithout = qsizetype(withoutExtras.months().size());
    // An accelerated loan is repaid sooner than its term by design: the comparison with paying
    // monthly says when.
    if (monthsWithout < loan.termMonths() && !isAccelerated(loan.loan().period)) {
        summary += u' '
            + QCoreApplication::translate("ScheduleWindow",
                                          "The payment, rounded up to the cent, repays the loan after %1.")
                  .arg(monthsText(monthsWithout, locale));
    }
    const auto monthsWith = qsizetype(loan.months().size());
    // The month a dated loan is paid off in, in the region's language: "March 2049".
    const auto payoff = [&locale](const LoanSchedule &schedule) {
        return isolated(monthAndYear(schedule.lastPaymentDate(), locale));
    };
    if (loan.extras().any() && loan.totals().extra == Cents()) {
        // Not one extra was paid: the level payments repay the loan before, or in, their months.
        summary += u' '
            + (loan.isDated()
                   ? QCoreApplication::translate("ScheduleWindow",
                                                 "The extra payments change nothing: the loan is paid off in %1 "
                                                 "without them.")
                         .arg(payoff(loan))
                   : QCoreApplication::translate("ScheduleWindow",
                                                 "The extra payments change nothing: the loan is paid off "
                                                 "after %1 without them.")
                         .arg(monthsText(monthsWith, locale)));
    } else if (loan.extras().any()) {
        // More extra never costs more interest, so the saving is never negative.
        const Cents saving(qint64(magnitude(withoutExtras.totals().interest) - magnitude(loan.totals().interest)));
        summary += u' '
            + (loan.isDated()
                   ? QCoreApplication::translate(
                         "ScheduleWindow", "Paid off in %1 after %2 instead of %3 after %4, saving %5 in interest.")
                         .arg(payoff(loan), monthsText(monthsWith, locale), payoff(withoutExtras),
                              isolated(locale.toString(monthsWithout)), money(saving))
                   : QCoreApplication::translate("ScheduleWindow",
                                                 "Paid off after %1 instead of %2, saving %3 in interest.")
                         .arg(monthsText(monthsWith, locale), isolated(locale.toString(monthsWithout)), money(saving)));
    } else {
        if (loan.isDated())
            summary += u' ' + QCoreApplication::translate("ScheduleWindow", "Paid off in %1.").arg(payoff(loan));
        // Rows entered, each of 0: said, so that nobody looks for what they changed.
        if (!loan.extras().oneTime.empty())
            summary +=
                u' ' + QCoreApplication::translate("ScheduleWindow", "The extra payments change nothing: they are 0.");
    }
    return leftToRightSentence(summary);
}

QString scheduleTitle(const LoanSchedule &schedule, const QLocale &locale)
{
    // Each window named for its loan, so that two open side by side are told apart, paid monthly
    // or not.
    const RegionalWording wording(locale);
    const QString rate = isolated(wording.exactRateText(schedule.decimalRate()) + u'%');
    const PaymentPeriod period = schedule.loan().period;
    if (period != PaymentPeriod::Monthly)
        return leftToRightSentence(
            QCoreApplication::translate("ScheduleWindow", "Schedule of %1 over %2 at %3 (%4) - %5")
                .arg(isolated(wording.moneyText(schedule.amount())), termInWords(schedule.loan(), locale), rate,
                     periodName(period), applicationTitle));
    return leftToRightSentence(QCoreApplication::translate("ScheduleWindow", "Schedule of %1 over %2 at %3 - %4")
                                   .arg(isolated(wording.moneyText(schedule.amount())),
                                        termInWords(schedule.loan(), locale), rate, applicationTitle));
}
