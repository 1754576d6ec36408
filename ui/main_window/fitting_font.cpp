// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_font.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>

QFont fittingFont(QFont font, int smallestPixelSize, const std::function<qreal(const QFont &)> &widestShare)
{
    // Narrowed as far as the widest text needs, to three quarters at most; then made smaller. At
    // the smallest size, a text still a few pixels too wide is narrowed a little further, to 70% at
    // most, rather than cut off: a few points of stretch are hardly seen, a cut-off text is.
    constexpr int unstretched = QFont::Unstretched;
    constexpr int narrowest = QFont::Condensed;
    constexpr int narrowestAtSmallest = 70;
    qreal share = widestShare(font);
    if (share <= 1)
        return font;

    // Every font tried is a font matched and loaded, which is most of what the window costs to
    // open beyond its controls. So the font is worked out from this one measurement, as a text's
    // width follows the stretch and the pixel size nearly in proportion, and then measured once
    // to confirm. Nearly: a narrowed font is often drawn from a narrower face of the family (as
    // DejaVu Sans Condensed), whose letters come out a few percent wider than the stretch says, so
    // the sum aims 4% short of the place.
    constexpr qreal aimedShare = 0.96;
    const int usualPixelSize = QFontInfo(font).pixelSize();
    const qreal room = aimedShare / share;
    int stretch = int(unstretched * room);
    int pixelSize = usualPixelSize;
    if (stretch < narrowest) {
        stretch = narrowest;
        pixelSize = std::clamp(int(usualPixelSize * room * unstretched / narrowest),
                               std::min(smallestPixelSize, usualPixelSize), usualPixelSize);
        stretch = std::clamp(int(unstretched * room * usualPixelSize / pixelSize), narrowestAtSmallest, narrowest);
    }
    if (pixelSize != usualPixelSize)
        font.setPixelSize(pixelSize);
    font.setStretch(stretch);

    // Where the texts still do not fit, the font is narrowed, or made smaller, a step at a time.
    for (share = widestShare(font); share > 1; share = widestShare(font)) {
        if (stretch > narrowest)
            stretch = std::max(narrowest, int(stretch / share));
        else if (pixelSize > smallestPixelSize)
            font.setPixelSize(--pixelSize);
        else if (stretch > narrowestAtSmallest)
            stretch = std::max(narrowestAtSmallest, int(stretch / share));
        else
            break;
        font.setStretch(stretch);
    }
    return font;
}
