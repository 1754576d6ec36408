// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reading.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double readLeadingNumber(QStringView text)
{
    qsizetype at = 0;
    const qsizetype size = text.size();
    while (at < size && (text[at] == u' ' || text[at] == u'\t'))
        ++at;

    // Copy out only the characters that belong to the number, then let the C locale's
    // conversion (no grouping, a period as the decimal point) give its exact value.
    QString number;
    if (at < size && (text[at] == u'+' || text[at] == u'-'))
        number += text[at++];
    bool sawDigit = false;
    bool sawPoint = false;
    for (; at < size; ++at) {
        const QChar c = text[at];
        if (isDigit(c)) {
            sawDigit = true;
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        number += c;
    }
    if (!sawDigit)
        return 0.0;

    // An exponent counts only when at least one digit follows it: "5e" is 5 and "5e-" is 5.
    if (at < size && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype digitsAt = at + 1;
        if (digitsAt < size && (text[digitsAt] == u'+' || text[digitsAt] == u'-'))
            ++digitsAt;
        qsizetype end = digitsAt;
        while (end < size && isDigit(text[end]))
            ++end;
        if (end > digitsAt)
            number += text.sliced(at, end - at);
    }

    // Out of range, the conversion reports failure but still gives the overflowed infinity or
    // the underflowed zero, which is exactly the reading wanted here.
    bool ok = false;
    return QLocale::c().toDouble(number, &ok);
}

namespace {

// A plain number in the regional format, as QLocale reads it; nothing for a word such as "inf"
// or "nan", and an infinity of its sign for a number too large for a double.
std::optional<double> readPlainNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (ok)
        return std::isfinite(value) ? std::optional(value) : std::nullopt;
    // A failed conversion that still gives an infinity was a well-formed number out of range.
    if (std::isinf(value))
        return value;
    return std::nullopt;
}

// The invisible marks that keep right-to-left text in order: the program's own money carries
// them (Egyptian Arabic writes a minus as U+061C and a hyphen, and its pound sign ends in U+200F),
// and a reader cannot see whether a typed text has them.
bool isDirectionMark(QChar c)
{
    return c == u'\u200E' || c == u'\u200F' || c == u'\u061C';
}

QString withoutDirectionMarks(QString text)
{
    text.removeIf(isDirectionMark);
    return text;
}

// The spaces the regions write between a currency symbol and its number, and between groups.
bool isRegionalSpace(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

QString withoutRegionalSpacesAround(QString text)
{
    while (!text.isEmpty() && isRegionalSpace(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isRegionalSpace(text.back()))
        text.chop(1);
    return text;
}

bool isBracketed(const QString &text)
{
    return text.size() >= 2 && text.startsWith(u'(') && text.endsWith(u')');
}

// How a region writes money, learned from the locale's own currency format as the program's
// wording learns it, without direction marks.
struct MoneyFormat
{
    // Around the number: "$" and "", "($" and ")" in US English; "" and " €", "-" and " €" in German.
    QString positivePrefix, positiveSuffix, negativePrefix, negativeSuffix;
    // The symbol written (some regions write a code such as "ETB" where they have no symbol), and
    // the region's own symbol where that differs.
    QStringList symbols;
    bool bracketsForNegative = false;
    // What a number may start with as its sign: the region's own, and those QLocale reads anywhere.
    QStringList signs;

    explicit MoneyFormat(const QLocale &locale)
    {
        const QString one = withoutDirectionMarks(locale.toString(1.0, 'f', 2));
        const auto split = [&one](const QString &currencyText, QString &prefix, QString &suffix) {
            const QString written = withoutDirectionMarks(currencyText);
            const qsizetype at = written.indexOf(one);
            if (at < 0)
                return;
            // Blanks at the very ends are trimmed off any text before it is read.
            prefix = written.left(at);
            suffix = written.sliced(at + one.size());
            while (!prefix.isEmpty() && prefix.front().isSpace())
                prefix.remove(0, 1);
            while (!suffix.isEmpty() && suffix.back().isSpace())
                suffix.chop(1);
        };
        split(locale.toCurrencyString(1.0, QString(), 2), positivePrefix, positiveSuffix);
        split(locale.toCurrencyString(-1.0, QString(), 2), negativePrefix, negativeSuffix);
        for (const QString &symbol : {withoutRegionalSpacesAround(positivePrefix + positiveSuffix),
                                      withoutDirectionMarks(locale.currencySymbol()).trimmed()}) {
            if (!symbol.isEmpty() && !symbols.contains(symbol))
                symbols << symbol;
        }
        bracketsForNegative = negativePrefix.startsWith(u'(') && negativeSuffix.endsWith(u')');
        for (const QString &sign :
             {withoutDirectionMarks(locale.negativeSign()), withoutDirectionMarks(locale.positiveSign()),
              QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("\u2212")}) {
            if (!sign.isEmpty() && !signs.contains(sign))
                signs << sign;
        }
    }

    bool startsWithSign(QStringView text) const
    {
        return std::any_of(signs.begin(), signs.end(), [text](const QString &sign) { return text.startsWith(sign); });
    }
};

// The number inside a money text: nothing around it, and no sign of its own where the money's
// form gives the sign. Where the region groups digits with a space, any regional space does.
std::optional<double> readMoneyNumber(QString number, const QLocale &locale, const MoneyFormat &format, bool ownSign)
{
    if (number.isEmpty() || number.front().isSpace() || number.back().isSpace())
        return std::nullopt;
    if (!ownSign && format.startsWithSign(number))
        return std::nullopt;
    const QString group = locale.groupSeparator();
    if (group.size() == 1 && isRegionalSpace(group.front())) {
        for (QChar &c : number) {
            if (isRegionalSpace(c))
                c = group.front();
        }
    }
    return readPlainNumber(number, locale);
}

// Money exactly as the program writes it, negative or not: "($1,234.56)", "Ksh- 43.87".
std::optional<double> readWrittenMoney(const QString &text, const QLocale &locale, const MoneyFormat &format)
{
    for (const bool negative : {true, false}) {
        const QString &prefix = negative ? format.negativePrefix : format.positivePrefix;
        const QString &suffix = negative ? format.negativeSuffix : format.positiveSuffix;
        if (text.size() <= prefix.size() + suffix.size() || !text.startsWith(prefix) || !text.endsWith(suffix))
            continue;
        const QString number = text.sliced(prefix.size(), text.size() - prefix.size() - suffix.size());
        if (const std::optional<double> value = readMoneyNumber(number, locale, format, false))
            return negative ? -*value : *value;
    }
    return std::nullopt;
}

// Takes the symbol off either end of the text, with one regional space or none beside it, and
// gives the sign that stood before a leading symbol, which belongs to the number ("-$5" is
// "$-5"). False when neither end has the symbol.
bool takeSymbol(QString &text, const QString &symbol, const MoneyFormat &format, QString &sign)
{
    const auto withSign = std::find_if(format.signs.begin(), format.signs.end(), [&](const QString &s) {
        return text.startsWith(s) && QStringView(text).sliced(s.size()).startsWith(symbol);
    });
    const QString before = withSign == format.signs.end() ? QString() : *withSign;
    if (!before.isEmpty() || text.startsWith(symbol)) {
        text = text.sliced(before.size() + symbol.size());
        if (!text.isEmpty() && isRegionalSpace(text.front()))
            text.remove(0, 1);
        sign = before;
        return true;
    }
    if (text.endsWith(symbol)) {
        text.chop(symbol.size());
        if (!text.isEmpty() && isRegionalSpace(text.back()))
            text.chop(1);
        return true;
    }
    return false;
}

// Money as people type it in the region: the symbol before or after the number, with one of the
// regional spaces or none between them, and a negative amount with a minus sign (before or after
// the symbol) or, where the region writes them, in brackets.
std::optional<double> readTypedMoney(QString text, const QLocale &locale, const MoneyFormat &format)
{
    const bool bracketed = isBracketed(text);
    if (bracketed) {
        if (!format.bracketsForNegative)
            return std::nullopt;
        // Blanks just inside the brackets count as blanks around the text do.
        text = text.sliced(1, text.size() - 2).trimmed();
    }

    QString sign;
    for (const QString &symbol : format.symbols) {
        if (takeSymbol(text, symbol, format, sign))
            break;
    }
    if (bracketed && !sign.isEmpty())
        return std::nullopt;
    const std::optional<double> value = readMoneyNumber(sign + text, locale, format, !bracketed);
    if (!value || !bracketed)
        return value;
    return -*value;
}

} // namespace

std::optional<double> readAmount(const QString &text, const QLocale &locale)
{
    // A plain number reads exactly as QLocale reads it; only what it refuses is tried as money.
    if (const std::optional<double> plain = readPlainNumber(text, locale))
        return plain;
    const QString money = withoutDirectionMarks(text).trimmed();
    const MoneyFormat format(locale);
    if (const std::optional<double> written = readWrittenMoney(money, locale, format))
        return written;
    return readTypedMoney(money, locale, format);
}

std::optional<Cents> readAmountCents(const QString &text, const QLocale &locale)
{
    const std::optional<double> amount = readAmount(text, locale);
    return amount ? centsOfDecimal(*amount) : std::nullopt;
}
