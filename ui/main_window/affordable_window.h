// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "affordable_amount.h"

#include <QDialog>
#include <QLocale>
#include <QWidget>

#include <memory>
#include <optional>

class LineListModel;
class PaymentLinesView;
class PaymentListModel;
class QLabel;
class QLineEdit;
class QListView;

// Asks for a monthly budget, read as the loan amount is read, for the rates of a result list.
// OK refuses, in words beside the field, a budget that does not read, one of 0 or less, and one
// whose amounts cannot be shown; the dialog then stays open. Accepted, it holds the amounts.
class BudgetDialog : public QDialog
{
    Q_OBJECT

public:
    BudgetDialog(std::shared_ptr<const PaymentTable> rates, const QLocale &locale, QWidget *parent = nullptr);

    QLineEdit *budgetField() const { return m_budget; }
    // Taxes, insurance and dues a month, taken from the budget before the amounts are found.
    QLineEdit *costsField() const { return m_costs; }
    // The amounts for the budget, once the dialog is accepted.
    std::optional<AffordableTable> &table() { return m_table; }

    void accept() override;

private:
    // Shows a refusal beside `field`'s label, or takes both refusals away (an empty text).
    void showRefusal(BudgetField field, const QString &refusal);

    std::shared_ptr<const PaymentTable> m_rates;
    QLocale m_locale;
    QLineEdit *m_budget;
    QLabel *m_refusal;
    QLineEdit *m_costs;
    QLabel *m_costsRefusal;
    std::optional<AffordableTable> m_table;
};

// A window of its own for what a monthly budget can borrow at every rate of a result list, one
// line per rate, listed and copied like the result list's own lines. Given a parent window, it
// closes with it.
class AffordableWindow : public QWidget
{
    Q_OBJECT

public:
    AffordableWindow(AffordableTable table, const QLocale &locale, QWidget *parent = nullptr);

    PaymentLinesView *lines() const { return m_lines; }
    LineListModel *model() const { return m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LineListModel *m_model;
    PaymentLinesView *m_lines;
};

// Gives the result list "What Can I Borrow…" (Ctrl+B while the list has the focus), after its
// other actions: it asks for a budget and opens a window of its amounts, owned by the list's window.
void addAffordableAction(QListView *list, PaymentListModel *model);
