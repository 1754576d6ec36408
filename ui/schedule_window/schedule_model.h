#pragma once

#include "line_wording.h"
#include "loan_schedule.h"

#include <QAbstractTableModel>
#include <QLocale>

// The rows of a schedule window's table: each month, each year's subtotal and the totals, read
// from the worked-out schedule when the view draws them. Money is shown in the locale's currency
// format, written from whole cents.
class ScheduleModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        NumberColumn,
        PaymentColumn,
        ExtraColumn,
        InterestColumn,
        PrincipalColumn,
        BalanceColumn,
        ColumnCount
    };

    ScheduleModel(LoanSchedule schedule, const QLocale &locale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const LoanSchedule &schedule() const { return m_schedule; }
    // Shows another schedule of the same loan, with other extras.
    void setSchedule(LoanSchedule schedule);
    const LineWording &wording() const { return m_wording; }

    // The text of one cell, as the table shows it.
    QString cellText(int row, int column) const;
    // For each column, the widest text it can show (the longest label or money text).
    QString widestText(int column) const;

private:
    LoanSchedule m_schedule;
    QLocale m_locale;
    LineWording m_wording;
};
