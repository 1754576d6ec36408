// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_chart.h"

#include "bidi_text.h"
#include "loan_schedule.h"
#include "regional_wording.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QSizeF>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// At most this many bars: years are added up by decade, by century and so on until they fit.
constexpr qsizetype mostBars = 100;

int yearsPerBarFor(qsizetype yearCount)
{
    int perBar = 1;
    while ((yearCount + perBar - 1) / perBar > mostBars)
        perBar *= 10;
    return perBar;
}

// How many years a roomy chart labels at most, and how many a small one.
constexpr int mostYearLabels = 10;
constexpr int mostYearLabelsWhenSmall = 4;

// Both value axes are divided into this many equal parts, so that their ticks and the grid line up.
constexpr int valueAxisParts = 5;

// A range from zero to past every value, in parts of a round size (1, 2, 2.5 or 5 times a power
// of ten), so that its ticks fall on round amounts.
void setRoundRange(QValueAxis *axis, double least, double most)
{
    const double reach = std::max(std::fabs(least), std::fabs(most));
    double part = 1;
    if (reach > 0) {
        const double power = std::pow(10.0, std::floor(std::log10(reach / valueAxisParts)));
        part = 10 * power;
        for (const double step : {1.0, 2.0, 2.5, 5.0}) {
            if (step * power * valueAxisParts >= reach) {
                part = step * power;
                break;
            }
        }
    }
    // The figures of a schedule all have the sign of the amount lent.
    if (least < 0 && most <= 0)
        axis->setRange(-part * valueAxisParts, 0);
    else
        axis->setRange(0, part * valueAxisParts);
}

// Labels of five digits and more crowd a small chart, whose axes get a fifth of its width each:
// larger money is counted in thousands, millions, … of the currency, and the axis's title says so.
struct MoneyScale
{
    double divisor = 1;
    QString title;
};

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
            unit == 0 ? counted : ScheduleChart::tr("%1 (%2)").arg(counted, ScheduleChart::tr(largeUnits[unit - 1]));
    } else {
        scale.title = unit == 0 ? ScheduleChart::tr("%1 (%2)").arg(counted, isolated(currency))
                                : ScheduleChart::tr("%1 (%2 of %3)")
                                      .arg(counted, ScheduleChart::tr(largeUnits[unit - 1]), isolated(currency));
    }
    scale.title = leftToRightSentence(scale.title);
    return scale;
}

// What a bar stands for, in the titles, the legend and the chart's description: a year, a decade
// or a century (the longest loan, 2730 years, has 28 centuries, within the bars a chart shows).
struct BarWords
{
    const char *paidTitle;
    const char *yearTitle;
    const char *balanceName;
    // Of the years in all, the amount lent and nothing owed.
    const char *description;
};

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

// The interest and the principal paid in each bar's years, in cents. Chart values are for the eye
// only, so doubles will do: exact up to 2^53 cents, and sums that cannot overflow.
struct PaidByBar
{
    QList<qreal> interest;
    QList<qreal> principal;
    // The lowest and the highest the stacked bars reach.
    double least = 0;
    double most = 0;
};

PaidByBar paidByBar(const LoanSchedule &schedule, int yearsPerBar)
{
    const std::vector<ScheduleFigures> &years = schedule.years();
    const qsizetype bars = (qsizetype(years.size()) + yearsPerBar - 1) / yearsPerBar;
    PaidByBar paid;
    paid.interest.reserve(bars);
    paid.principal.reserve(bars);
    for (std::size_t first = 0; first < years.size(); first += std::size_t(yearsPerBar)) {
        const std::size_t end = std::min(years.size(), first + std::size_t(yearsPerBar));
        double interest = 0;
        double principal = 0;
        for (std::size_t year = first; year < end; ++year) {
            interest += double(years[year].interest.count);
            principal += double(years[year].principal.count);
        }
        paid.interest.append(interest);
        paid.principal.append(principal);
        // Stacked bars put the positive values above zero and the negative ones below.
        paid.least = std::min(paid.least, std::min(interest, 0.0) + std::min(principal, 0.0));
        paid.most = std::max(paid.most, std::max(interest, 0.0) + std::max(principal, 0.0));
    }
    return paid;
}

// The balance at the end of each bar's years, in cents, starting from the amount lent half a bar
// before the first year. The years' axis counts bars: year n ends at n / yearsPerBar - 0.5.
QList<QPointF> balancePoints(const LoanSchedule &schedule, int yearsPerBar)
{
    const std::vector<ScheduleFigures> &years = schedule.years();
    QList<QPointF> points;
    points.reserve(qsizetype(years.size()) / yearsPerBar + 2);
    points.append({-0.5, double(schedule.amount().count)});
    for (std::size_t end = std::size_t(yearsPerBar); end < years.size() + std::size_t(yearsPerBar);
         end += std::size_t(yearsPerBar)) {
        const std::size_t last = std::min(end, years.size());
        points.append({double(last) / yearsPerBar - 0.5, double(years[last - 1].balance.count)});
    }
    return points;
}

// The reach of a line's values, to scale its axis by.
void reachOf(const QList<QPointF> &points, double &least, double &most)
{
    for (const QPointF &point : points) {
        least = std::min(least, point.y());
        most = std::max(most, point.y());
    }
}

QList<qreal> scaled(QList<qreal> values, double divisor)
{
    for (qreal &value : values)
        value /= divisor;
    return values;
}

QList<QPointF> scaled(QList<QPointF> points, double divisor)
{
    for (QPointF &point : points)
        point.setY(point.y() / divisor);
    return points;
}

// What the chart shows, in words, for a screen reader.
QString describe(int yearsPerBar, qsizetype yearCount, const QString &amount, const QString &nothing,
                 qsizetype yearsWithoutExtras, const QLocale &locale)
{
    QString description =
        ScheduleChart::tr(barWordsFor(yearsPerBar).description).arg(locale.toString(yearCount), amount, nothing);
    if (yearsWithoutExtras > 0) {
        description += u' '
            + ScheduleChart::tr("A dashed line: the balance without the extra payments, repaid after %1 years.")
                  .arg(locale.toString(yearsWithoutExtras));
    }
    return description;
}

// The chart's colours: see the constructor.
constexpr QColor interestFill(0xf5, 0xb7, 0x8a);
constexpr QColor interestEdge(0x9c, 0x4a, 0x14);
constexpr QColor principalEdge(0x2b, 0x5c, 0x8a);
constexpr QColor balanceColour(0x1a, 0x1a, 0x1a);
constexpr QColor withoutExtrasColour(0x8b, 0x1a, 0x1a);

// Gives a bar set the new values, changing only those that differ: a recomputed schedule usually
// differs from its last one in its last bars only.
void setValues(QBarSet *set, const QList<qreal> &values)
{
    const auto kept = int(std::min(qsizetype(set->count()), values.size()));
    if (set->count() > kept)
        set->remove(kept, set->count() - kept);
    for (int index = 0; index < kept; ++index) {
        if (set->at(index) != values[index])
            set->replace(index, values[index]);
    }
    if (values.size() > kept)
        set->append(values.mid(kept));
}

} // namespace

ScheduleChart::ScheduleChart(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale)
    : m_interest(new QBarSet(tr("Interest")))
    , m_principal(new QBarSet(tr("Principal")))
    , m_bars(new QStackedBarSeries)
    , m_balance(new QLineSeries)
    , m_yearAxis(new QCategoryAxis)
    , m_paidAxis(new QValueAxis)
    , m_balanceAxis(new QValueAxis)
{
    setLocale(locale);
    setLocalizeNumbers(true);
    legend()->setAlignment(Qt::AlignBottom);
    setMargins(QMargins(4, 4, 4, 4));

    // Told apart without colour too: the interest is a light solid bar and the principal a hatched
    // one, each edged in a dark tone of its colour, and the lines are dark enough to stand out from
    // both (at least 4.5:1 against the interest's fill and the white between the hatching).
    m_interest->setBrush(interestFill);
    m_interest->setPen(QPen(interestEdge, 1));
    m_principal->setBrush(QBrush(principalEdge, Qt::BDiagPattern));
    m_principal->setPen(QPen(principalEdge, 1));
    m_bars->append(m_interest);
    m_bars->append(m_principal);
    m_balance->setPen(QPen(balanceColour, 2.5));
    addSeries(m_bars);
    addSeries(m_balance);

    m_yearAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_yearAxis->setGridLineVisible(false);
    addAxis(m_yearAxis, Qt::AlignBottom);
    m_bars->attachAxis(m_yearAxis);
    m_balance->attachAxis(m_yearAxis);

    m_paidAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_paidAxis->setTickCount(valueAxisParts + 1);
    addAxis(m_paidAxis, Qt::AlignLeft);
    m_bars->attachAxis(m_paidAxis);

    m_balanceAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_balanceAxis->setTickCount(valueAxisParts + 1);
    m_balanceAxis->setGridLineVisible(false);
    addAxis(m_balanceAxis, Qt::AlignRight);
    m_balance->attachAxis(m_balanceAxis);

    showSchedule(schedule, withoutExtras);
}

void ScheduleChart::showSchedule(const LoanSchedule &schedule, const LoanSchedule &withoutExtras)
{
    const bool compared = schedule.extras().any();
    // Without extras the loan runs longer: the years go as far as the longer of the two.
    const auto yearCount =
        qsizetype(std::max(schedule.years().size(), compared ? withoutExtras.years().size() : std::size_t(0)));
    const int yearsPerBar = yearsPerBarFor(yearCount);

    const PaidByBar paid = paidByBar(schedule, yearsPerBar);
    const QList<QPointF> balance = balancePoints(schedule, yearsPerBar);
    QList<QPointF> balanceWithout;
    double leastBalance = 0;
    double mostBalance = 0;
    reachOf(balance, leastBalance, mostBalance);
    if (compared) {
        balanceWithout = balancePoints(withoutExtras, yearsPerBar);
        reachOf(balanceWithout, leastBalance, mostBalance);
    }

    // The axes count money in the user's currency, and say so.
    const QString currency = locale().currencySymbol();
    const MoneyScale paidScale = moneyScale(std::max(-paid.least, paid.most) / 100,
                                            ScheduleChart::tr(barWordsFor(yearsPerBar).paidTitle), currency);
    const MoneyScale owedScale = moneyScale(std::max(-leastBalance, mostBalance) / 100, tr("Balance"), currency);
    const double paidDivisor = 100 * paidScale.divisor;
    const double owedDivisor = 100 * owedScale.divisor;

    setValues(m_interest, scaled(paid.interest, paidDivisor));
    setValues(m_principal, scaled(paid.principal, paidDivisor));
    m_bars->setBarWidth(paid.interest.size() > 60 ? 1.0 : 0.8);
    m_balance->setName(ScheduleChart::tr(barWordsFor(yearsPerBar).balanceName));
    const RegionalWording wording(locale());
    m_description =
        describe(yearsPerBar, qsizetype(schedule.years().size()), wording.moneyText(schedule.amount()),
                 wording.moneyText(Cents()), compared ? qsizetype(withoutExtras.years().size()) : 0, locale());
    m_balance->replace(scaled(balance, owedDivisor));
    showWithoutExtras(compared);
    if (compared)
        m_balanceWithoutExtras->replace(scaled(balanceWithout, owedDivisor));

    m_paidAxis->setTitleText(paidScale.title);
    m_balanceAxis->setTitleText(owedScale.title);
    // Both scales start at zero, so bars and line share their baseline, and have as many ticks.
    setRoundRange(m_paidAxis, paid.least / paidDivisor, paid.most / paidDivisor);
    setRoundRange(m_balanceAxis, leastBalance / owedDivisor, mostBalance / owedDivisor);
    fitValueTicks(m_paidAxis);
    fitValueTicks(m_balanceAxis);

    if (yearCount != m_yearCount || yearsPerBar != m_yearsPerBar) {
        m_yearCount = yearCount;
        m_yearsPerBar = yearsPerBar;
        m_yearAxis->setTitleText(ScheduleChart::tr(barWordsFor(yearsPerBar).yearTitle));
        m_yearAxis->setRange(-0.5, qreal((yearCount + yearsPerBar - 1) / yearsPerBar) - 0.5);
        labelYears();
    }
}

void ScheduleChart::showWithoutExtras(bool shown)
{
    if (shown == (m_balanceWithoutExtras != nullptr))
        return;
    if (shown) {
        m_balanceWithoutExtras = new QLineSeries;
        m_balanceWithoutExtras->setName(tr("Balance without extras"));
        m_balanceWithoutExtras->setPen(QPen(withoutExtrasColour, 2.5, Qt::DashLine));
        addSeries(m_balanceWithoutExtras);
        m_balanceWithoutExtras->attachAxis(m_yearAxis);
        m_balanceWithoutExtras->attachAxis(m_balanceAxis);
    } else {
        removeSeries(m_balanceWithoutExtras);
        delete m_balanceWithoutExtras;
        m_balanceWithoutExtras = nullptr;
    }
}

// Labels the years at a round step (1, 2, 5, 10, 20, 50, … years, and no less than a bar's) that
// leaves at most about so many labels, whatever the term. Year n's own bar stands at n - 1; where
// a bar adds up several years, the labels mark where their years end, as the balance line's points
// do, and the last half bar stays unlabelled as it does for years of their own.
void ScheduleChart::labelYears()
{
    const int mostLabels = m_roomy ? mostYearLabels : mostYearLabelsWhenSmall;
    qsizetype step = 0;
    for (qsizetype power = 1; step == 0; power *= 10) {
        for (const qsizetype round : {1, 2, 5}) {
            if (round * power >= m_yearsPerBar && m_yearCount / (round * power) <= mostLabels) {
                step = round * power;
                break;
            }
        }
    }
    for (const QString &label : m_yearAxis->categoriesLabels())
        m_yearAxis->remove(label);
    const qsizetype bars = (m_yearCount + m_yearsPerBar - 1) / m_yearsPerBar;
    for (qsizetype year = step; year <= m_yearCount; year += step) {
        const qreal at = m_yearsPerBar == 1 ? qreal(year - 1) : qreal(year) / m_yearsPerBar - 0.5;
        if (at > qreal(bars) - 1)
            break;
        m_yearAxis->append(locale().toString(year), at);
    }
}

void ScheduleChart::fitValueTicks(QValueAxis *axis)
{
    // A small chart labels every second part of the money axes' same range, so that their ticks
    // still line up.
    axis->setTickAnchor(axis->min());
    axis->setTickInterval((axis->max() - axis->min()) / valueAxisParts * 2);
    axis->setTickType(m_roomy ? QValueAxis::TicksFixed : QValueAxis::TicksDynamic);
}

void ScheduleChart::fitToSize(const QSizeF &size)
{
    // Below this, the legend and the titles leave the plot a sliver and six ticks leave each label
    // too little height, so that Qt Charts cuts them to "...".
    const bool roomy = size.width() >= fullChartSize.width() && size.height() >= fullChartSize.height();
    if (roomy == m_roomy)
        return;
    m_roomy = roomy;
    legend()->setVisible(roomy);
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_yearAxis), static_cast<QAbstractAxis *>(m_paidAxis),
                                static_cast<QAbstractAxis *>(m_balanceAxis)})
        axis->setTitleVisible(roomy);
    // A small chart labels fewer years. (The years' axis is a value axis too.)
    labelYears();
    fitValueTicks(m_paidAxis);
    fitValueTicks(m_balanceAxis);
}

QString ScheduleChart::leftOutText() const
{
    if (m_roomy)
        return {};
    return QStringList{m_yearAxis->titleText(), m_paidAxis->titleText(), m_balanceAxis->titleText()}.join(u'\n');
}
