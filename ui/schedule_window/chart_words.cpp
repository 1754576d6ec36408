// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_words.h"

#include "bidi_text.h"

#include <QCoreApplication>

#include <array>

namespace {

// The chart's words, translated in its context, where translators find them with its others.
struct ChartWords
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleChart)
};

} // namespace

const BarWords &barWordsFor(int yearsPerBar)
{
    static const std::array<BarWords, 3> words{{
        {QT_TRANSLATE_NOOP("ScheduleChart", "Paid in the year"), QT_TRANSLATE_NOOP("ScheduleChart", "Year"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Balance at year end"),
         QT_TRANSLATE_NOOP("ScheduleChart",
                           "Bars for each of %1 years: the interest and the principal paid in the "
                           "year. A line: the balance at each year's end, from %2 down to %3.")},
        {QT_TRANSLATE_NOOP("ScheduleChart", "Paid in the decade"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Year (a bar for each decade)"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Balance at decade end"),
         QT_TRANSLATE_NOOP("ScheduleChart",
                           "Bars for each decade of %1 years: the interest and the principal paid "
                           "in the decade. A line: the balance at each decade's end, from %2 down "
                           "to %3.")},
        {QT_TRANSLATE_NOOP("ScheduleChart", "Paid in the century"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Year (a bar for each century)"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Balance at century end"),
         QT_TRANSLATE_NOOP("ScheduleChart",
                           "Bars for each century of %1 years: the interest and the principal paid "
                           "in the century. A line: the balance at each century's end, from %2 "
                           "down to %3.")},
    }};
    Q_ASSERT(yearsPerBar == 1 || yearsPerBar == 10 || yearsPerBar == 100);
    return words[yearsPerBar == 1 ? 0 : yearsPerBar == 10 ? 1 : 2];
}

MoneyScale moneyScale(double reach, const QString &counted, const QString &currency)
{
    static const std::array<const char *, 4> largeUnits{
        QT_TRANSLATE_NOOP("ScheduleChart", "thousands"), QT_TRANSLATE_NOOP("ScheduleChart", "millions"),
        QT_TRANSLATE_NOOP("ScheduleChart", "billions"), QT_TRANSLATE_NOOP("ScheduleChart", "trillions")};
    MoneyScale scale;
    std::size_t unit = 0;
    while (unit < largeUnits.size() && reach / scale.divisor >= 10'000) {
        scale.divisor *= 1000;
        ++unit;
    }
    // A region without a currency symbol (the C locale's) names no currency: "(thousands of )"
    // would read as a slip.
    if (currency.isEmpty()) {
        scale.title =
            unit == 0 ? counted : ChartWords::tr("%1 (%2)").arg(counted, ChartWords::tr(largeUnits[unit - 1]));
    } else {
        scale.title = unit == 0
            ? ChartWords::tr("%1 (%2)").arg(counted, isolated(currency))
            : ChartWords::tr("%1 (%2 of %3)").arg(counted, ChartWords::tr(largeUnits[unit - 1]), isolated(currency));
    }
    scale.title = leftToRightSentence(scale.title);
    return scale;
}

QString chartDescription(int yearsPerBar, qsizetype yearCount, const QString &amount, const QString &nothing,
                         qsizetype yearsWithoutExtras, const QLocale &locale)
{
    QString description =
        ChartWords::tr(barWordsFor(yearsPerBar).description).arg(locale.toString(yearCount), amount, nothing);
    if (yearsWithoutExtras > 0) {
        description += u' '
            + ChartWords::tr("A dashed line: the balance without the extra payments, repaid after %1 years.")
                  .arg(locale.toString(yearsWithoutExtras));
    }
    return description;
}
