// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "extra_payments.h"
#include "extras_reading.h"

#include <QLocale>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;

// The extra payments of a schedule window: an amount each month from a given month, and a table
// of one-time amounts. Amounts are read as the main window reads the loan amount. Pressing Enter
// in a field, leaving it, or editing a row reads everything again; a field that does not read is
// refused in words beside it and to a screen reader, and only extras that all read are passed on.
// The one-time table is one stop for Tab, and its cells' editors are named for their columns.
class ExtraPaymentsEditor : public QWidget
{
    Q_OBJECT

public:
    ExtraPaymentsEditor(qint16 termMonths, const QLocale &locale, QWidget *parent = nullptr);

signals:
    // Every field reads: these are the extras.
    void extrasEntered(const ExtraPayments &extras);
    // Some field is refused: the extras as they stand give no schedule.
    void extrasRefused();

private:
    // Reads every field after `entered` has been changed or entered.
    void readAll(const QWidget *entered);
    QString oneTimeRefusal(const std::vector<ExtrasReading::RowProblem> &rows) const;
    void addOneTimeRow();
    void removeOneTimeRows();

    qint16 m_termMonths;
    QLocale m_locale;
    QLineEdit *m_monthly;
    QLineEdit *m_fromMonth;
    QTableWidget *m_oneTime;
    QLabel *m_monthlyProblem;
    QLabel *m_fromMonthProblem;
    QLabel *m_oneTimeProblem;
};
