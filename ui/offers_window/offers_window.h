// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "csv_form.h"
#include "loan.h"
#include "offer_comparison.h"
#include "outcome.h"
#include "save_failure.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

#include <optional>
#include <vector>

class DateField;
class LoanSchedule;
class OffersModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// Compare Offers: loan offers side by side with what decides between them (the costs at closing,
// the APR, the cost over the years the loan is kept and when a cheaper payment has paid back its
// costs), and, ticked, the current loan above them for a refinance. Every figure comes from the
// core's comparison; the window keeps the offers as typed and shows what the comparison gives.
class OffersWindow : public QWidget
{
    Q_OBJECT

public:
    // The first offer is `seed`'s amount, rate and years; a dated seed's first payment is the
    // offers' first payment. The closing is `today`.
    OffersWindow(const Loan &seed, const QLocale &locale, QWidget *parent = nullptr,
                 QDate today = QDate::currentDate());

    QTableView *table() const { return m_table; }
    const OffersModel &model() const { return *m_model; }
    // The offers as typed, in the order added.
    const std::vector<OfferTexts> &offers() const { return m_offers; }
    // The selected offer's place among the offers; nothing while the current loan or no row is.
    std::optional<std::size_t> selectedOffer() const { return m_selected; }

    // The selected rows, tab-separated, one per line, as the table shows them; all of them under
    // the columns' titles.
    QString selectedRowsText() const;
    QString allRowsText() const;
    Outcome<Done, SaveFailure> exportCsv(const QString &path, CsvForm form) const;

signals:
    // The user asked for the schedule of an offer's row.
    void scheduleRequested(const LoanSchedule &schedule);

private:
    void addOffer();
    void removeOffer();
    void updateSelectedOffer();
    void loadOffer(std::size_t offer);
    void selectOffer(std::optional<std::size_t> offer);
    void followSelection();
    void compare();
    void showRefusals();
    void openRowSchedule(int row);
    void say(const QString &words);
    OfferTexts typedOffer() const;
    int rowOf(std::size_t offer) const;
    std::optional<std::size_t> offerAt(int row) const;
    ComparisonTexts comparisonTexts() const;
    void askAndExportCsv();
    // A row's cells as the table shows them, tab-separated.
    QString rowText(int row) const;

    QLocale m_locale;
    // How each month's interest is rounded: as the loan the window started from rounds it.
    InterestRounding m_interestRounding = InterestRounding::HalvesToEven;
    std::vector<OfferTexts> m_offers;
    std::optional<std::size_t> m_selected;
    // The first payment follows the closing until the user picks one.
    bool m_firstPaymentFollows = true;
    bool m_loading = false;

    QLineEdit *m_name;
    QLineEdit *m_amount;
    QLineEdit *m_rate;
    QLineEdit *m_years;
    QLineEdit *m_points;
    QLineEdit *m_fees;
    QLineEdit *m_otherCosts;
    QPushButton *m_add;
    QPushButton *m_remove;
    QLabel *m_offerProblem;
    DateField *m_closing;
    DateField *m_firstPayment;
    QLineEdit *m_keepYears;
    QComboBox *m_aprMethod;
    QLabel *m_closingProblem;
    QLabel *m_keepYearsProblem;
    QCheckBox *m_refinance;
    QWidget *m_currentLoan;
    QLineEdit *m_currentBalance;
    QLineEdit *m_currentRate;
    QLineEdit *m_currentPaymentsLeft;
    QLabel *m_currentLoanProblem;
    QTableView *m_table;
    OffersModel *m_model;
    QLabel *m_note;
};
