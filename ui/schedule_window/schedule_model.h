// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_text.h"

#include <QAbstractTableModel>
#include <QLocale>

// The rows of a schedule window's table: each month, each year's subtotal and the totals, worded
// from the worked-out schedule when the view draws them.
class ScheduleModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    ScheduleModel(LoanSchedule schedule, const QLocale &locale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const LoanSchedule &schedule() const { return m_text.schedule(); }
    const ScheduleText &text() const { return m_text; }
    // Shows another schedule of the same loan, with other extras, and the monthly costs beside it,
    // which may add columns or take them away.
    void setSchedule(LoanSchedule schedule, std::optional<MonthlyCosts> costs = {});

private:
    QLocale m_locale;
    ScheduleText m_text;
};
