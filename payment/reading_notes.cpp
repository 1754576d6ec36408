// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_notes.h"

#include "number_reading.h"

#include <QCoreApplication>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Where the number at the start of `text` ends, as the lenient reader takes it: blanks, a sign,
// digits with one point. (An exponent, which the reader also takes, has no regional form to stop at.)
qsizetype numberEnd(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    bool point = false;
    while (at < text.size() && (isAsciiDigit(text[at]) || (text[at] == u'.' && !point))) {
        point = point || text[at] == u'.';
        ++at;
    }
    return at;
}

// How the text goes on past the number as the region writes numbers, its decimal mark or its
// grouping separator followed by an ASCII digit; or not at all.
enum class GoesOn { No, DecimalMark, Grouping };

GoesOn howItGoesOn(const QString &text, const QLocale &locale)
{
    const qsizetype end = numberEnd(text);
    if (end == 0 || !isAsciiDigit(text[end - 1]))
        return GoesOn::No;
    const auto followedByDigit = [&](const QString &mark) {
        return !mark.isEmpty() && QStringView(text).sliced(end).startsWith(mark) && end + mark.size() < text.size()
            && isAsciiDigit(text[end + mark.size()]);
    };
    if (locale.decimalPoint() != QStringLiteral(".") && followedByDigit(locale.decimalPoint()))
        return GoesOn::DecimalMark;
    if (followedByDigit(locale.groupSeparator()))
        return GoesOn::Grouping;
    return GoesOn::No;
}

QString figureOf(const QString &text)
{
    return QLocale::c().toString(readLeadingNumber(text), 'g', 15);
}

} // namespace

QStringList readingNotes(const LoanInputs &inputs, const QLocale &locale)
{
    const std::pair<const char *, const QString *> fields[] = {
        {QT_TRANSLATE_NOOP("ReadingNotes", "Number of Years"), &inputs.years},
        {QT_TRANSLATE_NOOP("ReadingNotes", "First Interest Rate"), &inputs.firstRate},
        {QT_TRANSLATE_NOOP("ReadingNotes", "Last Interest Rate"), &inputs.lastRate},
        {QT_TRANSLATE_NOOP("ReadingNotes", "Interest Rate Step Size"), &inputs.rateStep},
    };
    QStringList notes;
    for (const auto &[caption, text] : fields) {
        const GoesOn goesOn = howItGoesOn(*text, locale);
        if (goesOn == GoesOn::No)
            continue;
        const QString read =
            QCoreApplication::translate("ReadingNotes", "%1: \"%2\" was read as %3")
                .arg(QCoreApplication::translate("ReadingNotes", caption), text->trimmed(), figureOf(*text));
        if (goesOn == GoesOn::DecimalMark) {
            QString pointed = text->trimmed();
            pointed.replace(locale.decimalPoint(), QStringLiteral("."));
            notes << QCoreApplication::translate("ReadingNotes", "%1: this field takes a point for decimals, as in %2.")
                         .arg(read, pointed);
        } else {
            notes
                << QCoreApplication::translate("ReadingNotes", "%1: this field takes no grouping of digits.").arg(read);
        }
    }
    return notes;
}
