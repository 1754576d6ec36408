// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_field.h"

#include "regional_wording.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

#include <algorithm>

int widestDateWidth(const QFontMetrics &metrics, const QLocale &locale, const QString &format)
{
    // Most fonts give every digit one width, but not all do.
    QStringList digits;
    QString widestDigit;
    for (int digit = 0; digit <= 9; ++digit) {
        digits << locale.toString(digit);
        if (metrics.horizontalAdvance(digits.constLast()) > metrics.horizontalAdvance(widestDigit))
            widestDigit = digits.constLast();
    }
    // Each month's name, each day of the week's, a two-digit day and a year of four digits.
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            QString text = locale.toString(QDate(2088, month, day), format);
            for (const QString &digit : std::as_const(digits))
                text.replace(digit, widestDigit);
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    return widest;
}

DateField::DateField(const QLocale &locale, QWidget *parent)
    : QDateEdit(parent)
{
    setLocale(locale);
    setDisplayFormat(RegionalWording(locale).dateFormat());
    setCalendarPopup(true);
}

QSize DateField::sizeHint() const
{
    QSize hint = QDateEdit::sizeHint();
    hint.setWidth(std::max(hint.width(), fittingWidth()));
    return hint;
}

QSize DateField::minimumSizeHint() const
{
    QSize hint = QDateEdit::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), fittingWidth()));
    return hint;
}

void DateField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LocaleChange)
        m_fittingWidth.reset();
    QDateEdit::changeEvent(event);
}

int DateField::fittingWidth() const
{
    if (m_fittingWidth)
        return *m_fittingWidth;
    // The line edit that shows the date keeps two pixels clear on either side of its text, and
    // room after it for the cursor and for glyphs that reach beyond their advance.
    const QFontMetrics metrics = fontMetrics();
    const QLineEdit *edit = lineEdit();
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    constexpr int lineEditMargin = 2;
    constexpr int cursorRoom = 2;
    const int textRoom = widestDateWidth(metrics, locale(), displayFormat()) + 2 * lineEditMargin + cursorRoom
        + std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing()) + margins.left()
        + margins.right();

    // Around the line edit, what the style draws round it: its frame, and the calendar's arrow or
    // the spin buttons; measured on a field of any width, as the style places the line edit.
    constexpr int anyWidth = 1000;
    const int height = QDateEdit::sizeHint().height();
    QRect editField;
    if (calendarPopup()) {
        QStyleOptionComboBox option;
        option.initFrom(this);
        option.editable = true;
        option.subControls = QStyle::SC_ComboBoxEditField;
        option.rect = QRect(0, 0, anyWidth, height);
        editField = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    } else {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, anyWidth, height);
        editField = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    }
    m_fittingWidth = textRoom + anyWidth - editField.width();
    return *m_fittingWidth;
}
