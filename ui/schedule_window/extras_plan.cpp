// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras_plan.h"

#include "bidi_text.h"
#include "regional_wording.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

QString extrasPlanText(const LoanSchedule &schedule, const QLocale &locale)
{
    const ExtraPayments &extras = schedule.extras();
    if (!extras.any())
        return QString();
    const RegionalWording wording(locale);
    const auto money = [&wording](Cents cents) { return isolated(wording.moneyText(cents)); };
    const auto month = [&locale](qint16 number) { return isolated(locale.toString(number)); };
    const auto paidMonths = qsizetype(schedule.months().size());
    const auto afterPayoff = [paidMonths](qint16 number) { return number > paidMonths; };

    QStringList parts;
    if (extras.monthly != Cents()) {
        parts << (afterPayoff(extras.fromMonth)
                      ? QCoreApplication::translate("ScheduleWindow",
                                                    "%1 each month from month %2, after the loan is paid off")
                      : QCoreApplication::translate("ScheduleWindow", "%1 each month from month %2"))
                     .arg(money(extras.monthly), month(extras.fromMonth));
    }
    if (extras.yearly != Cents()) {
        parts << QCoreApplication::translate("ScheduleWindow", "%1 each year in %2")
                     .arg(money(extras.yearly), isolated(locale.standaloneMonthName(extras.yearlyMonth)));
    }
    // In the order they are paid; amounts of nothing pay nothing and go unnamed.
    std::vector<OneTimeExtra> oneTime;
    std::copy_if(extras.oneTime.cbegin(), extras.oneTime.cend(), std::back_inserter(oneTime),
                 [](const OneTimeExtra &extra) { return extra.amount != Cents(); });
    std::stable_sort(oneTime.begin(), oneTime.end(),
                     [](const OneTimeExtra &a, const OneTimeExtra &b) { return a.month < b.month; });
    for (const OneTimeExtra &extra : oneTime) {
        parts << (afterPayoff(extra.month)
                      ? QCoreApplication::translate("ScheduleWindow", "%1 once in month %2, after the loan is paid off")
                      : QCoreApplication::translate("ScheduleWindow", "%1 once in month %2"))
                     .arg(money(extra.amount), month(extra.month));
    }
    return leftToRightSentence(
        QCoreApplication::translate("ScheduleWindow", "Extra payments: %1.").arg(parts.join(u"; ")));
}

QString firstPaymentText(const LoanSchedule &schedule, const QLocale &locale)
{
    if (!schedule.isDated())
        return QString();
    return leftToRightSentence(QCoreApplication::translate("ScheduleWindow", "First payment: %1.")
                                   .arg(isolated(RegionalWording(locale).dateText(schedule.firstPayment()))));
}
