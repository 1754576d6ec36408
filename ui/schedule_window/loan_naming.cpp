// SPDX-License-Identifier: GPL-3.0-or-later
#include "loan_naming.h"

#include "bidi_text.h"
#include "loan_words.h"
#include "regional_wording.h"

#include <QCoreApplication>

namespace {

// The amount with the region's grouping and its cents only where it has some: 250,000 or 1,500.50.
QString amountText(Cents amount, const QLocale &locale)
{
    // An amount with cents keeps them through the region's number text; a whole one drops them, so
    // 25000000 cents reads "250,000" and 150050 cents "1,500.50".
    if (amount.count % 100 != 0)
        return RegionalWording(locale).numberText(amount);
    // The whole part comes from the magnitude, and the region's own negative sign is put back in
    // front only when the count is below zero.
    const QString whole = locale.toString(magnitude(amount) / 100);
    return amount.count < 0 ? locale.negativeSign() + whole : whole;
}

} // namespace

QString loanHeading(const LoanSchedule &schedule, const QLocale &locale)
{
    const RegionalWording wording(locale);
    // The percent sign is joined before isolating, so it stays with its number inside the
    // sentence.
    const QString rate = isolated(wording.exactRateText(schedule.decimalRate()) + u'%');
    return leftToRightSentence(
        QCoreApplication::translate("ScheduleWindow", "%1 over %2 at %3")
            .arg(isolated(wording.moneyText(schedule.amount())), termInWords(schedule.loan(), locale), rate));
}

QString scheduleFileName(const LoanSchedule &schedule, const QLocale &locale, const QString &extension)
{
    const QString rate = RegionalWording(locale).exactRateText(schedule.decimalRate()) + u'%';
    const PaymentPeriod period = schedule.loan().period;
    // Two schedules of one loan paid every other period are told apart.
    const QString name = period == PaymentPeriod::Monthly
        ? QCoreApplication::translate("ScheduleWindow", "Schedule %1 over %2 at %3")
              .arg(amountText(schedule.amount(), locale), termInWords(schedule.loan(), locale), rate)
        : QCoreApplication::translate("ScheduleWindow", "Schedule %1 over %2 at %3, %4")
              .arg(amountText(schedule.amount(), locale), termInWords(schedule.loan(), locale), rate,
                   periodName(period));
    // The extension is checked with the name, so it goes through the same replacements.
    return safeFileName(name + extension);
}

QString safeFileName(const QString &name)
{
    QString safe;
    safe.reserve(name.size());
    // Each UTF-16 unit is judged alone: surrogate halves are not among the dropped categories, so
    // characters beyond the basic plane are kept whole.
    for (const QChar c : name) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        default:
            break;
        }
        // Either separator would split the name into folders: "1/2" becomes "1-2".
        safe += c == u'/' || c == u'\\' ? QChar(u'-') : c;
    }
    return safe;
}
