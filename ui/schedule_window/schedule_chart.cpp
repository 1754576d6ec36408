#include "schedule_chart.h"

#include "bidi_text.h"
#include "loan_schedule.h"

#include <QAbstractAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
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

// The translation context of the chart's texts.
struct ScheduleChart
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleChart)
};

// Chart values are for the eye only, so a double of the currency unit will do.
double units(Cents cents)
{
    return double(cents.count) / 100.0;
}

// Labels the years at a round step that leaves at most about so many labels, whatever the term.
// Year n's bar stands at n - 1.
void labelYears(QCategoryAxis *axis, qsizetype yearCount, int mostLabels, const QLocale &locale)
{
    int step = 1000;
    for (const int round : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
        if (yearCount / round <= mostLabels) {
            step = round;
            break;
        }
    }
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    for (qsizetype year = step == 1 ? 1 : step; year <= yearCount; year += step)
        axis->append(locale.toString(year), qreal(year - 1));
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
    axis->setTickCount(valueAxisParts + 1);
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
    scale.title = unit == 0
        ? ScheduleChart::tr("%1 (%2)").arg(counted, isolated(currency))
        : ScheduleChart::tr("%1 (%2 of %3)").arg(counted, ScheduleChart::tr(largeUnits[unit - 1]), isolated(currency));
    scale.title = leftToRightSentence(scale.title);
    return scale;
}

// The balance at each year's end in the scale's units, starting from the amount lent half a bar
// before the first year.
QLineSeries *balanceLine(const LoanSchedule &schedule, const MoneyScale &scale, const QString &name, const QPen &pen)
{
    auto *line = new QLineSeries;
    line->setName(name);
    const std::vector<ScheduleFigures> &years = schedule.years();
    QList<QPointF> points;
    points.reserve(qsizetype(years.size()) + 1);
    points.append({-0.5, units(schedule.amount()) / scale.divisor});
    for (std::size_t year = 0; year < years.size(); ++year)
        points.append({qreal(year) + 0.5, units(years[year].balance) / scale.divisor});
    line->replace(points);
    line->setPen(pen);
    return line;
}

} // namespace

QChart *makeScheduleChart(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale)
{
    auto *chart = new QChart;
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    auto *interest = new QBarSet(ScheduleChart::tr("Interest"));
    auto *principal = new QBarSet(ScheduleChart::tr("Principal"));
    const std::vector<ScheduleFigures> &years = schedule.years();
    // The axes count money in the user's currency, and say so.
    const QString currency = locale.currencySymbol();
    double paidReach = 0;
    double balanceReach = std::fabs(units(schedule.amount()));
    for (const ScheduleFigures &year : years) {
        paidReach = std::max(paidReach, std::fabs(units(year.paid())));
        balanceReach = std::max(balanceReach, std::fabs(units(year.balance)));
    }
    const MoneyScale paid = moneyScale(paidReach, ScheduleChart::tr("Paid in the year"), currency);
    const MoneyScale owed = moneyScale(balanceReach, ScheduleChart::tr("Balance"), currency);
    auto *balance =
        balanceLine(schedule, owed, ScheduleChart::tr("Balance at year end"), QPen(QColor(0x2e, 0x2e, 0x2e), 2));
    // Without extras the loan runs longer: the years go as far as the longer of the two.
    QLineSeries *balanceWithoutExtras = nullptr;
    if (schedule.extras().any()) {
        balanceWithoutExtras = balanceLine(withoutExtras, owed, ScheduleChart::tr("Balance without extras"),
                                           QPen(QColor(0x8a, 0x8a, 0x8a), 2, Qt::DashLine));
    }
    const qsizetype yearCount =
        qsizetype(std::max(years.size(), balanceWithoutExtras ? withoutExtras.years().size() : 0));
    QList<qreal> interestValues, principalValues;
    interestValues.reserve(qsizetype(years.size()));
    principalValues.reserve(qsizetype(years.size()));
    for (const ScheduleFigures &year : years) {
        interestValues.append(units(year.interest) / paid.divisor);
        principalValues.append(units(year.principal) / paid.divisor);
    }
    interest->append(interestValues);
    principal->append(principalValues);
    interest->setColor(QColor(0xd9, 0x6c, 0x3f));
    principal->setColor(QColor(0x3f, 0x7f, 0xbf));
    interest->setBorderColor(Qt::transparent);
    principal->setBorderColor(Qt::transparent);

    auto *bars = new QStackedBarSeries;
    bars->append(interest);
    bars->append(principal);
    bars->setBarWidth(years.size() > 60 ? 1.0 : 0.8);
    chart->addSeries(bars);
    chart->addSeries(balance);
    if (balanceWithoutExtras)
        chart->addSeries(balanceWithoutExtras);

    auto *yearAxis = new QCategoryAxis;
    yearAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    labelYears(yearAxis, yearCount, mostYearLabels, locale);
    yearAxis->setRange(-0.5, qreal(yearCount) - 0.5);
    yearAxis->setTitleText(ScheduleChart::tr("Year"));
    yearAxis->setGridLineVisible(false);
    chart->addAxis(yearAxis, Qt::AlignBottom);
    bars->attachAxis(yearAxis);
    balance->attachAxis(yearAxis);
    if (balanceWithoutExtras)
        balanceWithoutExtras->attachAxis(yearAxis);

    auto *paidAxis = new QValueAxis;
    paidAxis->setTitleText(paid.title);
    paidAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(paidAxis, Qt::AlignLeft);
    bars->attachAxis(paidAxis);

    auto *balanceAxis = new QValueAxis;
    balanceAxis->setTitleText(owed.title);
    balanceAxis->setLabelFormat(QStringLiteral("%.0f"));
    balanceAxis->setGridLineVisible(false);
    chart->addAxis(balanceAxis, Qt::AlignRight);
    balance->attachAxis(balanceAxis);
    if (balanceWithoutExtras)
        balanceWithoutExtras->attachAxis(balanceAxis);
    // Both scales start at zero, so bars and line share their baseline, and have as many ticks.
    setRoundRange(paidAxis, paidAxis->min(), paidAxis->max());
    setRoundRange(balanceAxis, balanceAxis->min(), balanceAxis->max());
    return chart;
}

QString fitChartDetail(QChart *chart, const QSizeF &size)
{
    // Below this, the legend and the titles leave the plot a sliver and six ticks leave each label
    // too little height, so that Qt Charts cuts them to "...".
    const bool roomy = size.width() >= fullChartSize.width() && size.height() >= fullChartSize.height();
    const QList<QAbstractAxis *> axes = chart->axes();
    // A chart is made roomy, with its legend; the legend shows which form it has now.
    if (chart->legend()->isVisible() != roomy) {
        chart->legend()->setVisible(roomy);
        for (QAbstractAxis *axis : axes) {
            axis->setTitleVisible(roomy);
            // A small chart labels fewer years, and every second part of the money axes' same
            // range, so that their ticks still line up. (The years' axis is a value axis too.)
            if (auto *years = qobject_cast<QCategoryAxis *>(axis)) {
                labelYears(years, qRound(years->max() + 0.5), roomy ? mostYearLabels : mostYearLabelsWhenSmall,
                           chart->locale());
            } else if (auto *values = qobject_cast<QValueAxis *>(axis)) {
                values->setTickAnchor(values->min());
                values->setTickInterval((values->max() - values->min()) / valueAxisParts * 2);
                values->setTickType(roomy ? QValueAxis::TicksFixed : QValueAxis::TicksDynamic);
            }
        }
    }
    if (roomy)
        return {};
    QStringList titles;
    for (const QAbstractAxis *axis : axes)
        titles << axis->titleText();
    return titles.join(u'\n');
}
