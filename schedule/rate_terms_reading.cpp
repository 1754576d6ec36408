// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_terms_reading.h"

#include "field_reading.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Each message in this file is translated under this one context, which also names the fields.
constexpr char context[] = "RateChanges";

// The first rate holds for a year at least: a change at the first payment would leave it never paid.
constexpr qint64 leastYears = 1;
// The upper limit of 9,999 years matches the range RateTerms allows for fixedYears.
constexpr qint64 mostYears = 9999;
// The longest term, 32,767 payments, is the largest number a qint16 holds.
constexpr qint64 mostMonths = std::numeric_limits<qint16>::max();

template<typename Value>
using Reading = Outcome<Value, RateTermProblem>;

// A whole number from `least` to `most` in the region's format; `problem` where the text is not one.
Reading<int> readWhole(const QString &text, const QLocale &locale, qint64 least, qint64 most, RateTermProblem problem)
{
    // The conversion fails on fractions, blank text and stray characters. Each of those, like a
    // number out of range, gives the caller's own problem.
    bool ok = false;
    const qlonglong number = locale.toLongLong(text.trimmed(), &ok);
    if (!ok || number < least || number > most)
        return problem;
    // The cast cannot lose digits, since `most` is at most 32,767 in every call here.
    return int(number);
}

// A percent from 0 to 100, with its sign or without.
Reading<DecimalRate> readPercent(const QString &text, const QLocale &locale)
{
    // Blank text, spaces included, is Missing before parsing, so it is answered with the field's
    // "Enter…" words rather than a parse problem.
    if (text.trimmed().isEmpty())
        return RateTermProblem::Missing;
    const Outcome<DecimalRate, PercentProblem> percent = readPercentField(text, locale);
    if (const PercentProblem *problem = percent.problem()) {
        switch (*problem) {
        case PercentProblem::NotANumber:
            return RateTermProblem::NotAPercent;
        // Beyond a double: far beyond 100, or far below 0, which the same words refuse.
        case PercentProblem::TooLarge:
            return RateTermProblem::AboveHundred;
        case PercentProblem::TooManyDigits:
            return RateTermProblem::TooManyDigits;
        }
        Q_UNREACHABLE();
    }
    // The sign is read off the significand. A zero of any exponent is therefore not negative, and
    // a negative percent is reported before any bound above.
    if (percent->significand < 0)
        return RateTermProblem::Negative;
    if (aboveHundred(*percent))
        return RateTermProblem::AboveHundred;
    return *percent;
}

// "4.25; 4.5; 5" in the region's digits and decimal point.
QString typedIndexExample(const QLocale &locale)
{
    // Built from the region's number formats, so the example uses its own decimal point. Entries
    // are always separated by semicolons.
    return QStringList{locale.toString(4.25), locale.toString(4.5), locale.toString(5)}.join(u"; ");
}

// What the field takes, as an example of it.
QString exampleOf(RateField field, const QLocale &locale)
{
    switch (field) {
    case RateField::FixedYears:
        return locale.toString(7);
    case RateField::ChangeMonths:
        return locale.toString(6);
    case RateField::Index:
        return locale.toString(4.25);
    case RateField::Margin:
    case RateField::Floor:
        return locale.toString(2.75);
    case RateField::FirstCap:
    case RateField::LifetimeCap:
        return locale.toString(5);
    case RateField::PeriodicCap:
        return locale.toString(1);
    case RateField::TypedIndex:
        return typedIndexExample(locale);
    }
    Q_UNREACHABLE();
}

// What the field asks for, when what it holds does not read as that.
QString whatToEnter(RateField field, const QLocale &locale)
{
    // The example is worked out once, before the switch, and each case places it in its own
    // sentence.
    const QString example = exampleOf(field, locale);
    switch (field) {
    case RateField::FixedYears:
        return QCoreApplication::translate(context, "Enter a whole number of years from %1 to %2, such as %3.")
            .arg(locale.toString(leastYears), locale.toString(mostYears), example);
    case RateField::ChangeMonths:
        return QCoreApplication::translate(context, "Enter a whole number of months from %1 to %2, such as %3.")
            .arg(locale.toString(1), locale.toString(mostMonths), example);
    case RateField::Index:
    case RateField::Margin:
    case RateField::Floor:
        return QCoreApplication::translate(context, "Enter a percent as your region writes it, such as %1.")
            .arg(example);
    case RateField::FirstCap:
    case RateField::PeriodicCap:
    case RateField::LifetimeCap:
        return QCoreApplication::translate(context,
                                           "Enter the cap in percentage points as your region writes it, such as %1.")
            .arg(example);
    case RateField::TypedIndex:
        return QCoreApplication::translate(context,
                                           "Enter the index at each change in percent, separated by semicolons, "
                                           "such as %1.")
            .arg(example);
    }
    Q_UNREACHABLE();
}

// What is wrong with a field's figure, or an entry's, alone.
QString problemWords(RateTermProblem problem, RateField field, const QLocale &locale)
{
    // Problems of form repeat what the field asks for. Problems of range get their own words,
    // naming the bound.
    switch (problem) {
    case RateTermProblem::NotYears:
    case RateTermProblem::NotMonths:
    case RateTermProblem::NotAPercent:
    case RateTermProblem::Missing:
        return whatToEnter(field, locale);
    case RateTermProblem::Negative:
        return QCoreApplication::translate(context, "This cannot be below 0.");
    case RateTermProblem::AboveHundred:
        return QCoreApplication::translate(context, "Enter a percent from %1 to %2.")
            .arg(locale.toString(0), locale.toString(100));
    case RateTermProblem::TooManyDigits:
        return QCoreApplication::translate(context, "Enter the percent with at most nine digits.");
    }
    Q_UNREACHABLE();
}

// The entries of a typed index, each read, the first refused one named by its place.
Reading<std::vector<DecimalRate>> readTypedIndex(const QString &text, const QLocale &locale, qsizetype *refused)
{
    // Empty parts are kept, so "4.25;;5" yields an empty second entry that is refused as Missing.
    QStringList entries = text.split(u';');
    // "4.25; 4.5;" ends as a list is typed, not with an entry left empty.
    if (entries.size() > 1 && entries.back().trimmed().isEmpty())
        entries.removeLast();
    std::vector<DecimalRate> index;
    for (qsizetype entry = 0; entry < entries.size(); ++entry) {
        const Reading<DecimalRate> read = readPercent(entries[entry], locale);
        if (const RateTermProblem *problem = read.problem()) {
            // A list with nothing in it at all is not one entry left empty.
            *refused = entries.size() == 1 && *problem == RateTermProblem::Missing ? 0 : entry + 1;
            return *problem;
        }
        index.push_back(*read);
    }
    return index;
}

} // namespace

QString nameOf(RateField field)
{
    switch (field) {
    case RateField::FixedYears:
        return QCoreApplication::translate(context, "Fixed for (years)");
    case RateField::ChangeMonths:
        return QCoreApplication::translate(context, "Then changes every (months)");
    case RateField::Index:
        return QCoreApplication::translate(context, "Index now (%)");
    case RateField::Margin:
        return QCoreApplication::translate(context, "Margin (%)");
    case RateField::FirstCap:
        return QCoreApplication::translate(context, "First change cap (points)");
    case RateField::PeriodicCap:
        return QCoreApplication::translate(context, "Later change cap (points)");
    case RateField::LifetimeCap:
        return QCoreApplication::translate(context, "Lifetime cap (points)");
    case RateField::Floor:
        return QCoreApplication::translate(context, "Lowest rate (%)");
    case RateField::TypedIndex:
        return QCoreApplication::translate(context, "Index at each change (%)");
    }
    Q_UNREACHABLE();
}

QString messageOf(const RateTermRefusal &refusal, const QLocale &locale)
{
    const QString words = problemWords(refusal.problem, refusal.field, locale);
    // Entry 0 stands for the whole field, whose words need no entry number in front.
    if (refusal.entry == 0)
        return words;
    const QString entry = locale.toString(refusal.entry);
    switch (refusal.problem) {
    case RateTermProblem::Missing:
        return QCoreApplication::translate(context, "Entry %1 is empty. %2").arg(entry, words);
    case RateTermProblem::NotAPercent:
        return QCoreApplication::translate(context, "Entry %1 is not a percent. %2").arg(entry, words);
    // The remaining problems of an entry (Negative, AboveHundred, TooManyDigits) already word
    // themselves, so only the entry number is put in front.
    default:
        return QCoreApplication::translate(context, "Entry %1: %2").arg(entry, words);
    }
}

std::optional<RateTermRefusal> RateTermsReading::refusalOf(RateField field) const
{
    // readRateTerms records at most one refusal for each field, so the first found is the only
    // one.
    const auto refusal = std::find_if(refusals.begin(), refusals.end(),
                                      [field](const RateTermRefusal &each) { return each.field == field; });
    if (refusal == refusals.end())
        return std::nullopt;
    return *refusal;
}

RateTermsReading readRateTerms(const RateTermTexts &texts, const QLocale &locale)
{
    RateTermsReading reading;
    // A loan with a fixed rate gives a reading with no refusals and its terms untouched.
    if (!texts.adjustable)
        return reading;
    RateTerms terms;
    terms.path = texts.path;
    // The lambda takes an Outcome of any value type. A problem is recorded against the field along
    // with the entry that failed, and otherwise the value is stored.
    const auto take = [&reading](RateField field, const auto &read, auto &into, qsizetype entry = 0) {
        if (const RateTermProblem *problem = read.problem())
            reading.refusals.push_back({field, *problem, entry});
        else
            into = *read;
    };

    // Every field is read even after an earlier one is refused, so the reading carries every
    // refusal at once.
    take(RateField::FixedYears, readWhole(texts.fixedYears, locale, leastYears, mostYears, RateTermProblem::NotYears),
         terms.fixedYears);
    take(RateField::ChangeMonths, readWhole(texts.changeMonths, locale, 1, mostMonths, RateTermProblem::NotMonths),
         terms.changeMonths);
    take(RateField::Index, readPercent(texts.index, locale), terms.index);
    take(RateField::Margin, readPercent(texts.margin, locale), terms.margin);
    take(RateField::FirstCap, readPercent(texts.firstCap, locale), terms.firstCap);
    take(RateField::PeriodicCap, readPercent(texts.periodicCap, locale), terms.periodicCap);
    take(RateField::LifetimeCap, readPercent(texts.lifetimeCap, locale), terms.lifetimeCap);
    // The rate cannot fall below the margin where no lower floor is given.
    if (texts.floor.trimmed().isEmpty())
        terms.floor = terms.margin;
    else
        take(RateField::Floor, readPercent(texts.floor, locale), terms.floor);
    // The typed index is read only along the typed path; on any other path typedIndex stays empty.
    if (texts.path == IndexPath::AsTyped) {
        qsizetype refused = 0;
        const auto index = readTypedIndex(texts.typedIndex, locale, &refused);
        take(RateField::TypedIndex, index, terms.typedIndex, refused);
    }

    // Terms are given only when no field was refused, so a caller that gets terms has every field
    // read.
    if (reading.refusals.empty())
        reading.terms = std::move(terms);
    return reading;
}
