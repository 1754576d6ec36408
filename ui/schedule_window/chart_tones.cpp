// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_tones.h"

#include "contrast.h"

#include <cmath>

namespace {

// The chart's colours as they are on white paper; on another background, tones of the same hues
// (see chartTones()).
constexpr QColor interestFill(0xf5, 0xb7, 0x8a);
constexpr QColor interestEdge(0x9c, 0x4a, 0x14);
constexpr QColor principalEdge(0x2b, 0x5c, 0x8a);
constexpr QColor withoutExtrasColour(0x8b, 0x1a, 0x1a);
// The interest's fill stands this far from the background: enough to see the bar, little enough
// that the lines drawn over it read as well as on the background.
constexpr double interestFillContrast = 1.75;
// The grid is this far of the way from the background to the text: there to follow, not to read.
constexpr double gridShare = 0.25;

QColor blend(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

} // namespace

ChartTones chartTones(const QPalette &palette)
{
    ChartTones tones;
    tones.background = palette.color(QPalette::Active, QPalette::Base);
    tones.text = readableOn(palette.color(QPalette::Active, QPalette::Text), {tones.background});
    tones.grid = blend(tones.background, tones.text, gridShare);

    // The lines go darker than a light background and lighter than a dark one; the fill, where
    // there is room, the other way, so that they stand far from it too (on a mid grey, both ways
    // leave too little room for the lines).
    const bool darkerLines = darkerStandsOut(tones.background);
    const auto fillTone = [&tones](bool darker) {
        return toneFrom(interestFill, tones.background, interestFillContrast, darker);
    };
    // (On the lines' side, a tone this far from any background exists.)
    tones.interestFill = fillTone(!darkerLines).value_or(fillTone(darkerLines).value_or(tones.background));
    tones.interestEdge = readableOn(interestEdge, {tones.background});
    tones.principal = readableOn(principalEdge, {tones.background});
    // The lines are drawn over the bars: they read on the interest's fill as well.
    tones.balance = readableOn(tones.text, {tones.background, tones.interestFill});
    tones.withoutExtras = readableOn(withoutExtrasColour, {tones.background, tones.interestFill});
    return tones;
}

QPalette paperPalette()
{
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    return paper;
}
