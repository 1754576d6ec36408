// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a schedule chart draws in: its own on white paper, and tones of the same hues that
// read as well on the background of any window's palette, light, dark or grey.
#pragma once

#include <QColor>
#include <QPalette>

// The colours of a chart on the background of a palette.
struct ChartTones
{
    QColor background;
    QColor text;
    QColor grid;
    QColor interestFill;
    QColor interestEdge;
    // The principal's hatching and its edge.
    QColor principal;
    QColor balance;
    QColor withoutExtras;
};

// The tones of a chart on the Base behind a window's views, with its Text on it: the texts, the
// edges and the lines each read at 4.5:1 on the background, and the lines on the interest's fill
// too.
ChartTones chartTones(const QPalette &palette);

// Printed and saved charts are black on white, whatever the screen's palette.
QPalette paperPalette();
