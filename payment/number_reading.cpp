#include "number_reading.h"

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

std::optional<double> readAmount(const QString &text, const QLocale &locale)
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
