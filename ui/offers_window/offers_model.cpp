// SPDX-License-Identifier: GPL-3.0-or-later
#include "offers_model.h"

#include "loan_words.h"
#include "plain_numbers.h"

#include <QCoreApplication>
#include <QFont>

OffersModel::OffersModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , m_locale(locale)
    , m_wording(locale)
{
}

int OffersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_comparison.rows.size());
}

int OffersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

void OffersModel::show(Comparison comparison, ComparisonTexts texts, std::optional<qint32> keepMonths)
{
    beginResetModel();
    m_comparison = std::move(comparison);
    m_texts = std::move(texts);
    m_keepMonths = keepMonths;
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, KeptPaid, KeptCost);
}

QString OffersModel::title(int column) const
{
    // The years kept name their three columns: "In 5 years: paid".
    const QString kept = m_keepMonths
        ? termInWords(qint16(std::min<qint32>(*m_keepMonths, 32767)), PaymentPeriod::Monthly, m_locale)
        : tr("the years kept");
    switch (Column(column)) {
    case Name:
        return tr("Offer");
    case Amount:
        return tr("Amount");
    case Rate:
        return tr("Rate");
    case Years:
        return tr("Years");
    case Points:
        return tr("Points");
    case Fees:
        return tr("Fees");
    case OtherCosts:
        return tr("Other closing costs");
    case PaidAtClosing:
        return tr("Paid at closing");
    case MonthlyPayment:
        return tr("Monthly payment");
    case Apr:
        return tr("APR");
    case KeptPaid:
        return tr("In %1: paid").arg(kept);
    case KeptPrincipal:
        return tr("In %1: principal paid").arg(kept);
    case KeptCost:
        return tr("In %1: cost").arg(kept);
    case TotalInterest:
        return tr("Total interest");
    case TotalInterestPercent:
        return tr("TIP");
    case BreakEven:
        return tr("Break-even");
    case BreakEvenWithBalance:
        return tr("Break-even with balance");
    case ColumnCount:
        break;
    }
    return {};
}

QString OffersModel::typedText(int row, int column) const
{
    const OfferRow &shown = this->row(row);
    if (shown.isCurrentLoan) {
        const CurrentLoanTexts &current = *m_texts.currentLoan;
        switch (column) {
        case Amount:
            return current.balance;
        case Rate:
            return current.rate;
        case Years:
            return current.paymentsLeft;
        default:
            return {};
        }
    }
    // The offers follow the current loan's row, when there is one.
    const std::size_t offer = std::size_t(row - (m_texts.currentLoan ? 1 : 0));
    const OfferTexts &typed = m_texts.offers[offer];
    switch (column) {
    case Amount:
        return typed.amount;
    case Rate:
        return typed.rate;
    case Years:
        return typed.years;
    case Points:
        return typed.points;
    case Fees:
        return typed.fees;
    case OtherCosts:
        return typed.otherCosts;
    default:
        return {};
    }
}

QString OffersModel::refusalText(int row) const
{
    const OfferRow &shown = this->row(row);
    return shown.figures ? QString() : rowMessageOf(*shown.figures.problem(), m_locale);
}

QString OffersModel::text(int row, int column) const
{
    const OfferRow &shown = this->row(row);
    if (column == Name)
        return shown.name;
    if (!shown.figures) {
        if (column < firstFigureColumn)
            return typedText(row, column);
        return column == firstFigureColumn ? refusalText(row) : QString();
    }
    const OfferFigures &figures = *shown.figures;
    const Offer &offer = figures.offer;
    const auto percent = [this](const QString &number) { return tr("%1%").arg(number); };
    switch (Column(column)) {
    case Name:
        return shown.name;
    case Amount:
        return m_wording.moneyText(offer.amount);
    case Rate:
        return percent(m_wording.exactRateText(offer.annualRate));
    case Years:
        return termInWords(offer.termMonths, PaymentPeriod::Monthly, m_locale);
    case Points:
        return shown.isCurrentLoan ? QString() : m_wording.exactRateText(offer.points);
    case Fees:
        return shown.isCurrentLoan ? QString() : m_wording.moneyText(offer.fees);
    case OtherCosts:
        return shown.isCurrentLoan ? QString() : m_wording.moneyText(offer.otherCosts);
    case PaidAtClosing:
        return m_wording.moneyText(figures.paidAtClosing);
    case MonthlyPayment:
        return m_wording.moneyText(figures.monthlyPayment);
    case Apr:
        return percent(figures.apr.text(m_locale));
    case KeptPaid:
        return m_wording.moneyText(figures.kept.paid);
    case KeptPrincipal:
        return m_wording.moneyText(figures.kept.principal);
    case KeptCost:
        return m_wording.moneyText(figures.kept.cost);
    case TotalInterest:
        return m_wording.moneyText(figures.totalInterest);
    case TotalInterestPercent:
        return percent(figures.totalInterestPercent.text(m_locale));
    case BreakEven:
        return wordsOf(shown.breakEven, m_locale);
    case BreakEvenWithBalance:
        return wordsOf(shown.breakEvenWithBalance, m_locale);
    case ColumnCount:
        break;
    }
    return {};
}

QString OffersModel::plainText(int row, int column) const
{
    const OfferRow &shown = this->row(row);
    if (!shown.figures)
        return text(row, column);
    const OfferFigures &figures = *shown.figures;
    const QLocale plain = QLocale::c();
    switch (Column(column)) {
    case Amount:
        return plainCents(figures.offer.amount);
    case Rate:
        return figures.offer.annualRate.plainText();
    case Years:
        return plain.toString(double(figures.offer.termMonths) / 12, 'g', 8);
    case Points:
        return shown.isCurrentLoan ? QString() : figures.offer.points.plainText();
    case Fees:
        return shown.isCurrentLoan ? QString() : plainCents(figures.offer.fees);
    case OtherCosts:
        return shown.isCurrentLoan ? QString() : plainCents(figures.offer.otherCosts);
    case PaidAtClosing:
        return plainCents(figures.paidAtClosing);
    case MonthlyPayment:
        return plainCents(figures.monthlyPayment);
    case Apr:
        return figures.apr.text(plain);
    case KeptPaid:
        return plainCents(figures.kept.paid);
    case KeptPrincipal:
        return plainCents(figures.kept.principal);
    case KeptCost:
        return plainCents(figures.kept.cost);
    case TotalInterest:
        return plainCents(figures.totalInterest);
    case TotalInterestPercent:
        return figures.totalInterestPercent.text(plain);
    case BreakEven:
    case BreakEvenWithBalance: {
        const ::BreakEven &breakEven = column == BreakEven ? shown.breakEven : shown.breakEvenWithBalance;
        // A spreadsheet sums and sorts months as a number; the words stand where there is none.
        return breakEven.kind == ::BreakEven::Kind::InMonths ? plain.toString(breakEven.months)
                                                             : wordsOf(breakEven, plain);
    }
    case Name:
    case ColumnCount:
        break;
    }
    return text(row, column);
}

QVariant OffersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const OfferRow &shown = this->row(row);
    const bool cheapest = m_comparison.cheapestRow == qsizetype(row);
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::ToolTipRole:
        if (!shown.figures)
            return refusalText(row);
        if (column == PaidAtClosing && !shown.isCurrentLoan) {
            const OfferFigures &figures = *shown.figures;
            return tr("Points %1, fees %2, other closing costs %3, prepaid interest %4")
                .arg(m_wording.moneyText(figures.pointsCost), m_wording.moneyText(figures.offer.fees),
                     m_wording.moneyText(figures.offer.otherCosts), m_wording.moneyText(figures.prepaidInterest));
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        // The cheapest row stands out by its look, and says so in words to a screen reader.
        if (cheapest && m_keepMonths)
            return cheapestInWords(*m_keepMonths, m_locale);
        return shown.figures ? QVariant() : QVariant(refusalText(row));
    case Qt::FontRole:
        return cheapest ? QVariant(m_cheapestFont) : QVariant();
    case Qt::TextAlignmentRole:
        if (column == Name || !shown.figures || column >= BreakEven || column == Years)
            return QVariant(Qt::AlignLeading | Qt::AlignVCenter);
        return QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant OffersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return title(section);
}
