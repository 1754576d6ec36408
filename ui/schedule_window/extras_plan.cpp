// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras_plan.h"

#include "bidi_text.h"
#include "loan_words.h"
#include "regional_wording.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

// Builds one sentence that names each nonzero extra of the schedule: the extra each month or
// payment, then the yearly one, then the one-time ones by month. It gives an empty string when the
// schedule has no extras.
QString extrasPlanText(const LoanSchedule &schedule, const QLocale &locale)
{
    const ExtraPayments &extras = schedule.extras();
    if (!extras.any())
        return QString();
    const RegionalWording wording(locale);
    const auto money = [&wording](Cents cents) { return isolated(wording.moneyText(cents)); };
    const auto month = [&locale](PaymentCount number) { return isolated(locale.toString(number)); };
    const auto paidMonths = qsizetype(schedule.months().size());
    // A payment number past the schedule's last row falls after payoff. With 240 rows, an extra in
    // month 241 is named "after the loan is paid off", and one in month 240 is not.
    const auto afterPayoff = [paidMonths](PaymentCount number) { return number > paidMonths; };
    // A loan not paid monthly has its extras by payment.
    const bool monthly = schedule.loan().period == PaymentPeriod::Monthly;

    QStringList parts;
    if (extras.monthly != Cents()) {
        // There are four wordings, chosen by whether the loan is paid monthly and whether the
        // extra starts after payoff. QT_TRANSLATE_NOOP only marks each one for translation, and
        // translate() below looks up the chosen one in the same "ScheduleWindow" context.
        const char *words = monthly
            ? (afterPayoff(extras.fromMonth)
                   ? QT_TRANSLATE_NOOP("ScheduleWindow", "%1 each month from month %2, after the loan is paid off")
                   : QT_TRANSLATE_NOOP("ScheduleWindow", "%1 each month from month %2"))
            : (afterPayoff(extras.fromMonth) ? QT_TRANSLATE_NOOP("ScheduleWindow",
                                                                 "%1 each payment from payment %2, after the loan is "
                                                                 "paid off")
                                             : QT_TRANSLATE_NOOP("ScheduleWindow", "%1 each payment from payment %2"));
        parts
            << QCoreApplication::translate("ScheduleWindow", words).arg(money(extras.monthly), month(extras.fromMonth));
    }
    if (extras.yearly != Cents()) {
        parts << QCoreApplication::translate("ScheduleWindow", "%1 each year in %2")
                     .arg(money(extras.yearly), isolated(locale.standaloneMonthName(extras.yearlyMonth)));
    }
    // In the order they are paid; amounts of nothing pay nothing and go unnamed.
    std::vector<OneTimeExtra> oneTime;
    // The one-time extras are copied first, so the schedule's own list is filtered and sorted
    // nowhere but here.
    std::copy_if(extras.oneTime.cbegin(), extras.oneTime.cend(), std::back_inserter(oneTime),
                 [](const OneTimeExtra &extra) { return extra.amount != Cents(); });
    // The sort is stable, so two payments in the same month keep the order in which they stand in
    // the extras.
    std::stable_sort(oneTime.begin(), oneTime.end(),
                     [](const OneTimeExtra &a, const OneTimeExtra &b) { return a.month < b.month; });
    for (const OneTimeExtra &extra : oneTime) {
        const char *words = monthly
            ? (afterPayoff(extra.month)
                   ? QT_TRANSLATE_NOOP("ScheduleWindow", "%1 once in month %2, after the loan is paid off")
                   : QT_TRANSLATE_NOOP("ScheduleWindow", "%1 once in month %2"))
            : (afterPayoff(extra.month)
                   ? QT_TRANSLATE_NOOP("ScheduleWindow", "%1 once with payment %2, after the loan is paid off")
                   : QT_TRANSLATE_NOOP("ScheduleWindow", "%1 once with payment %2"));
        parts << QCoreApplication::translate("ScheduleWindow", words).arg(money(extra.amount), month(extra.month));
    }
    // The parts are joined with semicolons into one sentence after the "Extra payments:" title,
    // closed by a single full stop.
    return leftToRightSentence(
        QCoreApplication::translate("ScheduleWindow", "Extra payments: %1.").arg(parts.join(u"; ")));
}

QString firstPaymentText(const LoanSchedule &schedule, const QLocale &locale)
{
    // An undated schedule has no first payment to name, so this line is left out.
    if (!schedule.isDated())
        return QString();
    return leftToRightSentence(QCoreApplication::translate("ScheduleWindow", "First payment: %1.")
                                   .arg(isolated(RegionalWording(locale).dateText(schedule.firstPayment()))));
}

QString paymentTermsText(const LoanSchedule &schedule)
{
    const Loan &loan = schedule.loan();
    // Unlike the two sentences above, this one is given for every schedule, whether or not it is
    // dated and whether or not it has extras.
    return QCoreApplication::translate("ScheduleWindow", "Payments: %1. Interest is rounded %2.")
        .arg(periodName(loan.period), roundingName(loan.interestRounding));
}
