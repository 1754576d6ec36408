// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mark that shows which list or table has the keyboard focus, as a user sees it: the pixels
// of the view that change when it takes the focus, and how far their colour stands from the
// view's background.

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QSet>
#include <QTest>

#include <cmath>

// The contrast ratio of the Web Content Accessibility Guidelines: (L1 + 0.05) / (L2 + 0.05) of the
// two colours' relative luminances, the lighter first.
inline double wcagContrast(const QColor &one, const QColor &other)
{
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](int value) {
            const double srgb = value / 255.0;
            return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct FocusMark
{
    // The view as drawn without and with the focus, in device pixels.
    QImage without;
    QImage with;
    // Where the viewport is drawn in those images.
    QRect viewport;
    // The colours of the pixels that changed.
    QSet<QRgb> colours;

    bool changedAt(QPoint pixel) const { return without.pixel(pixel) != with.pixel(pixel); }

    // How many pixels wide the mark is along the viewport's edges: the changed pixels counted
    // inwards from the middle of each edge, the narrowest of the four.
    int edgeWidth() const
    {
        const QRect area = viewport;
        const auto run = [this](QPoint from, QPoint step) {
            int count = 0;
            for (QPoint pixel = from; viewport.contains(pixel) && changedAt(pixel); pixel += step)
                ++count;
            return count;
        };
        const int middleX = area.center().x();
        const int middleY = area.center().y();
        return std::min({run({area.left(), middleY}, {1, 0}), run({area.right(), middleY}, {-1, 0}),
                         run({middleX, area.top()}, {0, 1}), run({middleX, area.bottom()}, {0, -1})});
    }
};

// Draws `view` with the focus elsewhere (on `elsewhere`), then with the focus.
inline FocusMark focusMarkOf(QAbstractItemView *view, QWidget *elsewhere)
{
    FocusMark mark;
    elsewhere->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    mark.without = view->grab().toImage();
    view->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    mark.with = view->grab().toImage();
    const qreal scale = mark.with.devicePixelRatio();
    const QRect viewport = view->viewport()->geometry();
    mark.viewport = QRect((viewport.topLeft() * scale), viewport.size() * scale);
    for (int y = 0; y < mark.with.height(); ++y) {
        for (int x = 0; x < mark.with.width(); ++x) {
            if (mark.changedAt({x, y}))
                mark.colours.insert(mark.with.pixel(x, y));
        }
    }
    return mark;
}
