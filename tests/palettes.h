// SPDX-License-Identifier: GPL-3.0-or-later
// The palettes the window tests paint on: Fusion's own, and a dark one made from it by hand, as
// users often make one, which keeps Fusion's pale alternate colour.
#pragma once

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

inline QPalette fusionPalette()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))->standardPalette();
}

inline QPalette darkPalette()
{
    QPalette dark = fusionPalette();
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    return dark;
}
