// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of windows' sizes share: the desktop's text size, set for one test, and whether a
// label shows all its words.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QString>
#include <QTest>

// Sets the desktop's text size, as the desktop does before the program starts, for as long as
// it lives; then the test's own again.
class TextSize
{
public:
    explicit TextSize(int points)
        : m_usual(QApplication::font())
    {
        QFont font = m_usual;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~TextSize() { QApplication::setFont(m_usual); }
    TextSize(const TextSize &) = delete;
    TextSize &operator=(const TextSize &) = delete;

private:
    QFont m_usual;
};

// The columns "locale" and "points" of a test's data: each region at each text size from 9 to 12
// points.
inline void addRegionsAtTextSizes(std::initializer_list<QLocale> locales)
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("points");
    for (const QLocale &locale : locales) {
        for (const int points : {9, 10, 11, 12})
            QTest::addRow("%s, %d pt", qPrintable(locale.name()), points) << locale << points;
    }
}

// How a label falls short of showing its words, or nothing where it shows them all: a label that
// wraps is at least as wide as its longest word, and as high as its lines at its width.
inline QString cutShort(const QLabel &label)
{
    if (!label.isVisible())
        return label.objectName() + QStringLiteral(" is hidden");
    const int needed = label.heightForWidth(label.width());
    if (label.width() >= label.minimumSizeHint().width() && label.height() >= needed)
        return {};
    return QStringLiteral("%1: %2x%3, needs %4 high")
        .arg(label.text())
        .arg(label.width())
        .arg(label.height())
        .arg(needed);
}
