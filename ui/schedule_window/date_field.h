// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateEdit>
#include <QFont>
#include <QLocale>

#include <optional>

// A field of the schedule window that shows and reads a date as the schedule writes dates, in the
// region's short format with the year in full, and picks one from a calendar. It is never narrower
// than the widest date of that format in its font, whichever dates it can hold: Qt's own measure
// looks only at its earliest and latest dates, which can be narrower than one in a two-digit month
// (1/1/9970 beside 11/30/2027), whose first digit then scrolls out of sight.
class DateField : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateField(const QLocale &locale, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The field's width for its widest date, worked out for the font and style it has.
    int fittingWidth() const;

    mutable std::optional<int> m_fittingWidth;
};

// The width of the widest text that `format` gives a date in `locale`, in `metrics`: the longest
// names of months and days, and every digit as wide as the region's widest.
int widestDateWidth(const QFontMetrics &metrics, const QLocale &locale, const QString &format);
