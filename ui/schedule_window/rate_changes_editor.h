// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rate_terms_reading.h"

#include <QLocale>
#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The schedule window's "Rate changes": the terms of an adjustable rate (how long the first rate
// is fixed, how often it changes then, the index and the margin, the caps and the floor) and the
// future of the index to show, folded away until the person asks for them. Hidden, the fields
// keep what they hold. Enter in a field, ticking "Adjustable rate" or choosing another future
// reads them all; a refused field says why beside it. "Index as I type it" takes the index at
// each change from its own field.
class RateChangesEditor : public QWidget
{
    Q_OBJECT

public:
    explicit RateChangesEditor(const QLocale &locale, QWidget *parent = nullptr);

    // The terms as last read: nothing for a fixed rate, or while a field is refused.
    const std::optional<RateTerms> &terms() const { return m_terms; }
    // Whether a field was refused when they were last read.
    bool isRefused() const { return m_refused; }
    // The fields as typed, and the same typed again and read.
    RateTermTexts texts() const;
    void enterTexts(const RateTermTexts &texts);

signals:
    // The fields were read: the terms changed, or a field is refused.
    void termsEntered();

private:
    void readAll(QWidget *entered);

    QLocale m_locale;
    QPushButton *m_show;
    QGroupBox *m_group;
    QCheckBox *m_adjustable;
    // The fields and their refusals, in the order of RateField.
    std::array<QLineEdit *, 9> m_fields;
    std::array<QLabel *, 9> m_problems;
    QComboBox *m_path;
    std::optional<RateTerms> m_terms;
    bool m_refused = false;
};
