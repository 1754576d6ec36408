// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional_wording.h"

#include "decimal_rate.h"

#include <cmath>

namespace {

// Splits a currency text around the plain number inside it ("($1.00)" around "1.00"). Every
// locale's currency format holds its own plain number (the tests check every locale).
void splitAround(const QString &currencyText, const QString &number, QString &prefix, QString &suffix)
{
    const qsizetype at = currencyText.indexOf(number);
    Q_ASSERT(at >= 0);
    prefix = currencyText.left(at);
    suffix = currencyText.sliced(at + number.size());
}

} // namespace

RegionalWording::RegionalWording(const QLocale &locale)
    : m_locale(locale)
    , m_ungroupedLocale(locale)
{
    m_ungroupedLocale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);

    // QLocale formats currency only from a double, which cannot hold every cent of the largest
    // payments exactly. So the locale formats one unit once, positive and negative, and every
    // amount is then written from its whole cents in integers, between the same prefix and suffix.
    const QString one = locale.toString(1.0, 'f', 2);
    splitAround(locale.toCurrencyString(1.0, QString(), 2), one, m_positivePrefix, m_positiveSuffix);
    splitAround(locale.toCurrencyString(-1.0, QString(), 2), one, m_negativePrefix, m_negativeSuffix);

    // The short format with a two-digit year (US English "M/d/yy") writes the year in full.
    m_dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!m_dateFormat.contains(QStringLiteral("yyyy"))) {
        const qsizetype year = m_dateFormat.indexOf(u'y');
        if (year >= 0) {
            qsizetype end = year;
            while (end < m_dateFormat.size() && m_dateFormat[end] == u'y')
                ++end;
            m_dateFormat.replace(year, end - year, QStringLiteral("yyyy"));
        }
    }
}

QString RegionalWording::dateText(QDate date) const
{
    return m_locale.toString(date, m_dateFormat);
}

QString RegionalWording::yearText(int year) const
{
    return m_ungroupedLocale.toString(year);
}

QString RegionalWording::line(float rate, CurrencyValue payment) const
{
    return QStringLiteral("Interest rate is ") % rateText(rate) % QStringLiteral("%, monthly payment is ")
        % moneyText(wholeCents(payment));
}

QString RegionalWording::rateText(float rate) const
{
    // A float times 100 is exact in a double (24 + 7 significant bits), so nearbyint rounds the
    // float's exact value, halves to even, and hundredths / 100 prints back exactly.
    const double hundredths = std::nearbyint(double(rate) * 100.0);
    const int decimals = std::fmod(hundredths, 100.0) == 0.0 ? 0 : std::fmod(hundredths, 10.0) == 0.0 ? 1 : 2;
    return m_ungroupedLocale.toString(hundredths / 100.0, 'f', decimals);
}

QString RegionalWording::exactRateText(float rate) const
{
    const std::optional<DecimalRate> decimal = DecimalRate::of(rate);
    if (!decimal)
        return m_ungroupedLocale.toString(double(rate));
    return exactRateText(*decimal);
}

QString RegionalWording::exactRateText(DecimalRate rate) const
{
    // The plain text has only digits, a point and a minus sign: each becomes the locale's own.
    QString text;
    for (const QChar c : rate.plainText()) {
        if (c == u'.')
            text += m_locale.decimalPoint();
        else if (c == u'-')
            text += m_locale.negativeSign();
        else
            text += m_locale.toString(c.unicode() - u'0');
    }
    return text;
}

QString RegionalWording::moneyText(Cents cents) const
{
    const QString number = magnitudeText(cents);
    return cents.count < 0 ? m_negativePrefix % number % m_negativeSuffix
                           : m_positivePrefix % number % m_positiveSuffix;
}

QString RegionalWording::numberText(Cents cents) const
{
    const QString number = magnitudeText(cents);
    return cents.count < 0 ? m_locale.negativeSign() % number : number;
}

QString RegionalWording::magnitudeText(Cents cents) const
{
    // The magnitude is unsigned, so every count of cents has one, the most negative too.
    const quint64 units = magnitude(cents) / 100;
    const int fraction = int(magnitude(cents) % 100);
    return m_locale.toString(units) % m_locale.decimalPoint() % m_locale.toString(fraction / 10)
        % m_locale.toString(fraction % 10);
}
