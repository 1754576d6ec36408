// SPDX-License-Identifier: GPL-3.0-or-later
#include "loan_words.h"

#include "bidi_text.h"
#include "plural_forms.h"

#include <QCoreApplication>

#include <limits>

namespace {

// The words of a loan, in one translation context wherever they are shown.
constexpr char context[] = "Loan";

QString yearsText(int years, const QLocale &locale)
{
    return countInWords(context, QT_TRANSLATE_N_NOOP("Loan", "%n years"), years, isolated(locale.toString(years)));
}

QString monthsText(qsizetype months, const QLocale &locale)
{
    // A loan has at most 32,767 payments, and Qt takes a count as an int.
    Q_ASSERT(months >= 0 && months <= std::numeric_limits<int>::max());
    return countInWords(context, QT_TRANSLATE_N_NOOP("Loan", "%n months"), int(months),
                        isolated(locale.toString(months)));
}

} // namespace

QString termInWords(qint16 payments, PaymentPeriod period, const QLocale &locale)
{
    switch (period) {
    case PaymentPeriod::Monthly: {
        const int years = payments / 12;
        const int months = payments % 12;
        if (months == 0)
            return yearsText(years, locale);
        if (years == 0)
            return monthsText(months, locale);
        return QCoreApplication::translate(context, "%1 %2").arg(yearsText(years, locale), monthsText(months, locale));
    }
    }
    Q_UNREACHABLE();
}

QString paymentsInWords(qsizetype count, PaymentPeriod period, const QLocale &locale)
{
    switch (period) {
    case PaymentPeriod::Monthly:
        return monthsText(count, locale);
    }
    Q_UNREACHABLE();
}

QString monthAndYear(QDate date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("MMMM yyyy"));
}
