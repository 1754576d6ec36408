// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "costs_reading.h"
#include "home_costs.h"

#include <QLocale>
#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The schedule window's "Monthly costs": the home's value and the costs that come with the
// payment (property tax, home insurance, HOA dues, mortgage insurance), folded away until the
// person asks for them. Hidden, the fields keep what they hold. Enter in a field, or ticking
// "Ask to cancel at 80 %", reads them all; a refused field says why beside it.
class MonthlyCostsEditor : public QWidget
{
    Q_OBJECT

public:
    explicit MonthlyCostsEditor(const QLocale &locale, QWidget *parent = nullptr);

    // The costs as last read with every field reading, or nothing while none are given.
    const std::optional<HomeCosts> &costs() const { return m_costs; }
    // Whether a field is refused, so that costs() are those read before it.
    bool isBehind() const { return m_behind; }
    // The fields as typed, and the same typed again and read.
    HomeCostTexts texts() const;
    void enterTexts(const HomeCostTexts &texts);

signals:
    // The fields were read: the costs changed, or a field is refused (isBehind()).
    void costsEntered();

private:
    void readAll(QWidget *entered);

    QLocale m_locale;
    QPushButton *m_show;
    QGroupBox *m_group;
    // The fields and their refusals, in the order of CostField.
    std::array<QLineEdit *, 5> m_fields;
    std::array<QLabel *, 5> m_problems;
    QCheckBox *m_cancelAt80;
    std::optional<HomeCosts> m_costs;
    bool m_behind = false;
};
