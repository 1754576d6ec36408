// SPDX-License-Identifier: GPL-3.0-or-later
// The lenient reader of the rate, step and years fields, on any text at all.
#include "fuzz_check.h"
#include "number_reading.h"

#include <cmath>

namespace {

bool startsANumber(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = textOf(data, size);
    const double value = readLeadingNumber(text);

    FUZZ_CHECK(!std::isnan(value), text);

    // Whatever follows the number is ignored, so a character that no number continues with
    // changes nothing, and neither do more leading blanks (0 and -0 compare equal, as they should).
    FUZZ_CHECK(readLeadingNumber(QString(text + QChar(u'%'))) == value, text);
    FUZZ_CHECK(readLeadingNumber(QString(QStringLiteral(" \t") + text)) == value, text);

    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    const QString rest = text.sliced(at);
    if (rest.isEmpty() || !startsANumber(rest.front()))
        FUZZ_CHECK(value == 0.0, text);

    // A minus sign in front of an unsigned number gives its negation.
    if (!rest.isEmpty() && rest.front() != u'+' && rest.front() != u'-')
        FUZZ_CHECK(readLeadingNumber(QString(QChar(u'-') + rest)) == -value, text);
    return 0;
}
