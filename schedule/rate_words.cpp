// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_words.h"

#include "bidi_text.h"
#include "loan_words.h"
#include "payment_changes.h"
#include "regional_wording.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr char context[] = "RateChanges";

QString percentText(DecimalRate rate, const RegionalWording &wording)
{
    return isolated(wording.exactRateText(rate) + u'%');
}

// A payment by its number, and the month it falls due in where the schedule is dated: "payment 85,
// due in January 2033".
QString paymentText(const LoanSchedule &schedule, qsizetype number, const QLocale &locale)
{
    const QString numberText = isolated(locale.toString(number));
    if (!schedule.isDated())
        return QCoreApplication::translate(context, "payment %1").arg(numberText);
    return QCoreApplication::translate(context, "payment %1, due in %2")
        .arg(numberText, isolated(monthAndYear(schedule.dateOf(number), locale)));
}

// The path of the index shown: "Shown with the index staying at 4.25%."
QString pathSentence(const RateTerms &terms, const RegionalWording &wording)
{
    switch (terms.path) {
    case IndexPath::Stays:
        return QCoreApplication::translate(context, "Shown with the index staying at %1.")
            .arg(percentText(terms.index, wording));
    case IndexPath::Rises:
        return QCoreApplication::translate(context, "Shown with the index rising as fast as the caps allow.");
    case IndexPath::Falls:
        return QCoreApplication::translate(context, "Shown with the index falling as fast as the caps allow.");
    case IndexPath::AsTyped: {
        QStringList entries;
        for (DecimalRate entry : terms.typedIndex)
            entries << percentText(entry, wording);
        return QCoreApplication::translate(context, "Shown with the index at each change as typed: %1.")
            .arg(entries.join(QStringLiteral("; ")));
    }
    }
    Q_UNREACHABLE();
}

} // namespace

QString nameOf(IndexPath path)
{
    switch (path) {
    case IndexPath::Stays:
        return QCoreApplication::translate(context, "Index stays as it is");
    case IndexPath::Rises:
        return QCoreApplication::translate(context, "Index rises as fast as the caps allow");
    case IndexPath::Falls:
        return QCoreApplication::translate(context, "Index falls as fast as the caps allow");
    case IndexPath::AsTyped:
        return QCoreApplication::translate(context, "Index as I type it");
    }
    Q_UNREACHABLE();
}

QString rateChangeSummary(const LoanSchedule &schedule, const LoanSchedule &worst, const QLocale &locale)
{
    const std::optional<RateTerms> &terms = schedule.rateTerms();
    if (!terms)
        return QString();
    if (!schedule.isAdjustable()) {
        return leftToRightSentence(
            QCoreApplication::translate(context,
                                        "The rate is fixed for the whole loan: its fixed period of %1 lasts as "
                                        "long as the term or longer.")
                .arg(yearsInWords(terms->fixedYears, locale)));
    }
    const RegionalWording wording(locale);
    const auto money = [&wording](Cents cents) { return isolated(wording.moneyText(cents)); };
    QStringList sentences;
    if (const std::optional<FirstRateChange> first = firstRateChangeOf(schedule)) {
        sentences << QCoreApplication::translate(context,
                                                 "The rate first changes with %1: to %2, and the payment to %3.")
                         .arg(paymentText(schedule, first->number, locale), percentText(first->rate, wording),
                              money(first->payment));
    } else {
        sentences << QCoreApplication::translate(context, "The loan is repaid before its rate first changes with %1.")
                         .arg(paymentText(schedule, schedule.rateChanges().firstChange, locale));
    }
    sentences << pathSentence(*terms, wording);
    const HighestPayment highest = highestPaymentOf(worst);
    sentences << (highest.fromPayment == 1
                      ? QCoreApplication::translate(context, "The caps never let the payment rise above the first, %1.")
                            .arg(money(highest.payment))
                      : QCoreApplication::translate(context, "The caps allow a payment of at most %1, from %2.")
                            .arg(money(highest.payment), paymentText(worst, highest.fromPayment, locale)));
    sentences << QCoreApplication::translate(context, "Along this path the interest over the loan comes to %1.")
                     .arg(money(schedule.totals().interest));
    return leftToRightSentence(sentences.join(u' '));
}

QString rateTermsText(const RateTerms &terms, const QLocale &locale)
{
    const RegionalWording wording(locale);
    const auto points = [&wording](DecimalRate rate) { return isolated(wording.exactRateText(rate)); };
    const QString change =
        QCoreApplication::translate(context,
                                    "The rate is fixed for %1, then changes every %2 to the index, now %3, plus a "
                                    "margin of %4, rounded to the nearest 1/8%, within caps of %5, %6 and %7 points "
                                    "(the first change, each later change, and over the loan above the first rate), "
                                    "and no lower than %8.")
            .arg(yearsInWords(terms.fixedYears, locale),
                 paymentsInWords(terms.changeMonths, PaymentPeriod::Monthly, locale), percentText(terms.index, wording),
                 percentText(terms.margin, wording), points(terms.firstCap), points(terms.periodicCap),
                 points(terms.lifetimeCap), percentText(terms.floor, wording));
    return leftToRightSentence(change + u' ' + pathSentence(terms, wording));
}
