// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_words.h"

#include "bidi_text.h"
#include "plural_forms.h"

#include <QCoreApplication>

#include <array>
#include <limits>

namespace {

// The chart's words, translated in its context, where translators find them with its others.
constexpr char context[] = "ScheduleChart";

QString translated(const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

const BarWords &barWordsFor(int yearsPerBar)
{
    static const std::array<BarWords, 3> words{{
        {QT_TRANSLATE_NOOP("ScheduleChart", "Paid in the year"), QT_TRANSLATE_NOOP("ScheduleChart", "Year"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Balance at year end"),
         QT_TRANSLATE_N_NOOP("ScheduleChart",
                             "Bars for each of %n years: the interest and the principal paid in the "
                             "year. A line: the balance at each year's end, from %2 down to %3.")},
        {QT_TRANSLATE_NOOP("ScheduleChart", "Paid in the decade"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Year (a bar for each decade)"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Balance at decade end"),
         QT_TRANSLATE_N_NOOP("ScheduleChart",
                             "Bars for each decade of %n years: the interest and the principal paid "
                             "in the decade. A line: the balance at each decade's end, from %2 down "
                             "to %3.")},
        {QT_TRANSLATE_NOOP("ScheduleChart", "Paid in the century"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Year (a bar for each century)"),
         QT_TRANSLATE_NOOP("ScheduleChart", "Balance at century end"),
         QT_TRANSLATE_N_NOOP("ScheduleChart",
                             "Bars for each century of %n years: the interest and the principal paid "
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
        scale.title = unit == 0 ? counted : translated("%1 (%2)").arg(counted, translated(largeUnits[unit - 1]));
    } else {
        scale.title = unit == 0
            ? translated("%1 (%2)").arg(counted, isolated(currency))
            : translated("%1 (%2 of %3)").arg(counted, translated(largeUnits[unit - 1]), isolated(currency));
    }
    scale.title = leftToRightSentence(scale.title);
    return scale;
}

QString chartDescription(int yearsPerBar, qsizetype yearCount, const QString &amount, const QString &nothing,
                         qsizetype yearsWithoutExtras, const QLocale &locale)
{
    // Qt takes a count as an int; the longest loan runs over 2,731 calendar years.
    Q_ASSERT(yearCount >= 0 && yearCount <= std::numeric_limits<int>::max());
    Q_ASSERT(yearsWithoutExtras >= 0 && yearsWithoutExtras <= std::numeric_limits<int>::max());
    QString description =
        countInWords(context, barWordsFor(yearsPerBar).description, int(yearCount), locale.toString(yearCount))
            .arg(amount, nothing);
    if (yearsWithoutExtras > 0) {
        description += u' '
            + countInWords(context,
                           QT_TRANSLATE_N_NOOP("ScheduleChart",
                                               "A dashed line: the balance without the extra "
                                               "payments, repaid after %n years."),
                           int(yearsWithoutExtras), locale.toString(yearsWithoutExtras));
    }
    return description;
}
