// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "offer_comparison.h"
#include "regional_wording.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QLocale>

// The offers side by side, one row each, as the comparison gives them: the current loan first
// when refinancing, then the offers in the order added. A row whose input is refused shows what
// was typed and, in place of its figures, why there are none.
class OffersModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Name,
        Amount,
        Rate,
        Years,
        Points,
        Fees,
        OtherCosts,
        PaidAtClosing,
        MonthlyPayment,
        Apr,
        KeptPaid,
        KeptPrincipal,
        KeptCost,
        TotalInterest,
        TotalInterestPercent,
        BreakEven,
        BreakEvenWithBalance,
        ColumnCount
    };
    // The first column of figures, where a refused row says why it has none.
    static constexpr int firstFigureColumn = PaidAtClosing;

    explicit OffersModel(const QLocale &locale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows a comparison worked out from `texts`: the typed texts stand in a refused row's inputs.
    // `keepMonths` names the columns of the years kept; nothing while that field is refused.
    void show(Comparison comparison, ComparisonTexts texts, std::optional<qint32> keepMonths);
    const Comparison &comparison() const { return m_comparison; }
    const OfferRow &row(int row) const { return m_comparison.rows[std::size_t(row)]; }

    // A cell as the table shows it, and as a CSV file holds it: plain numbers with the decimal
    // point, dates in ISO 8601, words as shown.
    QString text(int row, int column) const;
    QString plainText(int row, int column) const;
    QString title(int column) const;
    // What a refused row says in place of its figures; empty for a row with figures.
    QString refusalText(int row) const;
    // The font the cheapest row is marked with: the table's own, in bold.
    void setCheapestFont(const QFont &font) { m_cheapestFont = font; }

private:
    // The texts typed for a row, which a refused row shows.
    QString typedText(int row, int column) const;

    QLocale m_locale;
    RegionalWording m_wording;
    Comparison m_comparison;
    ComparisonTexts m_texts;
    std::optional<qint32> m_keepMonths;
    QFont m_cheapestFont;
};
