// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "other_terms.h"
#include "regional_wording.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QLocale>
#include <QWidget>

#include <vector>

class LoanSchedule;
class QLabel;
class QTableView;

// The rows of the other terms' table: one term each, the loan's own marked.
class OtherTermsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { YearsColumn, PaymentColumn, InterestColumn, LastPaymentColumn, ColumnCount };

    OtherTermsModel(std::vector<TermFigures> rows, const QLocale &locale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const TermFigures &figures(int row) const { return m_rows[std::size_t(row)]; }
    // The row of the loan's own term, or -1 when it has none.
    int ownRow() const;
    // Dates every term's last payment from another first payment.
    void setFirstPayment(QDate firstPayment);
    // Other rows altogether, of a loan paid every other period or with its interest rounded
    // another way.
    void setRows(std::vector<TermFigures> rows);

private:
    QString cell(const TermFigures &figures, int column) const;

    std::vector<TermFigures> m_rows;
    QLocale m_locale;
    // Made once: making one works out the locale's currency form.
    RegionalWording m_wording;
};

// The loan's amount at its rate over its own term and the usual ones, side by side: the payment,
// the interest over the whole term, and when the last payment falls due. Enter or a double-click
// on another term asks for its schedule; on the loan's own, the table says that this window shows
// it. Dated from the first payment the window gives, until it gives another.
class OtherTermsTable : public QWidget
{
    Q_OBJECT

public:
    // For a dated loan.
    OtherTermsTable(const LoanSchedule &loan, const QLocale &locale, QWidget *parent = nullptr);

    QTableView *view() const { return m_view; }
    const OtherTermsModel &model() const { return *m_model; }
    // The words shown after the loan's own term was asked for; empty otherwise.
    QString note() const;

    void setFirstPayment(QDate firstPayment);
    // The terms of the same amount and rate paid every other period, or rounded another way.
    void setLoan(const LoanSchedule &loan);

    // Says below the table, and to a screen reader with it, that its terms are at the loan's fixed
    // rate, while the window shows the loan's adjustable one.
    void showFixedRateNote(bool shown);

signals:
    // Enter or a double-click on another term than the loan's own, of so many payments.
    void termOpened(PaymentCount months);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(const QModelIndex &index);

    OtherTermsModel *m_model;
    QTableView *m_view;
    QLabel *m_note;
    QLabel *m_fixedRateNote;
};
