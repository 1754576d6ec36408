// SPDX-License-Identifier: GPL-3.0-or-later
#include "offer_comparison.h"

#include "loan_words.h"

#include <QCoreApplication>

namespace {

// The name typed, or the offer's place among the offers.
QString nameOf(const OfferTexts &texts, std::size_t index, const QLocale &locale)
{
    const QString name = texts.name.trimmed();
    return name.isEmpty() ? unnamedOfferName(qsizetype(index) + 1, locale) : name;
}

// A row not yet compared with the first: the comparison fills in its break-evens.
OfferRow rowOf(QString name, bool isCurrentLoan, Outcome<OfferFigures, Refusal> figures)
{
    const BreakEven noBase{BreakEven::Kind::NoBase, 0, {}};
    return OfferRow{std::move(name), isCurrentLoan, std::move(figures), noBase, noBase, false};
}

// The current loan's and the offers' rows, each read and worked out on its own over the shared
// terms, or refused for the first refused shared field, or else for its own first refused field.
std::vector<OfferRow> rowsOf(const ComparisonTexts &texts, const Outcome<SharedTerms, Refusal> &terms,
                             const QLocale &locale)
{
    const auto figuresOf = [&terms](const Outcome<Offer, Refusal> &offer) -> Outcome<OfferFigures, Refusal> {
        if (const Refusal *shared = terms.problem())
            return *shared;
        if (const Refusal *own = offer.problem())
            return *own;
        return workOutOffer(*offer, *terms);
    };
    std::vector<OfferRow> rows;
    rows.reserve(texts.offers.size() + 1);
    if (texts.currentLoan)
        rows.push_back(rowOf(currentLoanName(), true, figuresOf(readCurrentLoan(*texts.currentLoan, locale))));
    for (std::size_t index = 0; index < texts.offers.size(); ++index) {
        Outcome<Offer, Refusal> offer = readOffer(texts.offers[index], locale);
        QString name = nameOf(texts.offers[index], index, locale);
        if (offer)
            offer->name = name;
        rows.push_back(rowOf(std::move(name), false, figuresOf(offer)));
    }
    return rows;
}

void compareWithFirst(std::vector<OfferRow> &rows)
{
    if (rows.empty())
        return;
    rows.front().breakEven = rows.front().breakEvenWithBalance = BreakEven{BreakEven::Kind::Base, 0, {}};
    const OfferFigures *base = rows.front().figures ? &*rows.front().figures : nullptr;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        OfferRow &row = rows[index];
        if (!base || !row.figures)
            continue;
        row.breakEven = plainBreakEven(*base, *row.figures);
        row.breakEvenWithBalance = breakEvenWithBalance(*base, *row.figures);
    }
}

std::optional<qsizetype> cheapestOf(const std::vector<OfferRow> &rows)
{
    std::optional<qsizetype> cheapest;
    int withFigures = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index].figures)
            continue;
        ++withFigures;
        if (!cheapest || rows[index].figures->kept.cost < rows[std::size_t(*cheapest)].figures->kept.cost)
            cheapest = qsizetype(index);
    }
    return withFigures >= 2 ? cheapest : std::nullopt;
}

} // namespace

Comparison compareOffers(const ComparisonTexts &texts, const QLocale &locale)
{
    Comparison comparison;
    if (const std::optional<Refusal> dates = refusalOfDates(texts.closing, texts.firstPayment))
        comparison.sharedRefusals.push_back(*dates);
    const Outcome<qint32, Refusal> keepMonths = readKeepMonths(texts.keepYears, locale);
    if (const Refusal *refusal = keepMonths.problem())
        comparison.sharedRefusals.push_back(*refusal);
    const Outcome<SharedTerms, Refusal> terms = comparison.sharedRefusals.empty()
        ? Outcome<SharedTerms, Refusal>(SharedTerms{.closing = texts.closing,
                                                    .firstPayment = texts.firstPayment,
                                                    .keepMonths = *keepMonths,
                                                    .aprMethod = texts.aprMethod,
                                                    .interestRounding = texts.interestRounding})
        : Outcome<SharedTerms, Refusal>(comparison.sharedRefusals.front());

    comparison.rows = rowsOf(texts, terms, locale);
    compareWithFirst(comparison.rows);
    comparison.cheapestRow = cheapestOf(comparison.rows);
    if (comparison.cheapestRow)
        comparison.rows[std::size_t(*comparison.cheapestRow)].isCheapest = true;
    return comparison;
}

QString cheapestInWords(qint32 keepMonths, const QLocale &locale)
{
    return QCoreApplication::translate("Offers", "Lowest cost in %1")
        .arg(termInWords(qint16(keepMonths), PaymentPeriod::Monthly, locale));
}
