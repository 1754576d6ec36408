// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_font.h"

#include <QFontInfo>

#include <algorithm>

QFont fittingFont(QFont font, int smallestPixelSize, const std::function<qreal(const QFont &)> &widestShare)
{
    // Narrowed as far as the widest text needs, to three quarters at most; then made smaller. At
    // the smallest size, a text still a few pixels too wide is narrowed a little further, to 70% at
    // most, rather than cut off: a few points of stretch are hardly seen, a cut-off text is.
    constexpr int narrowest = QFont::Condensed;
    constexpr int narrowestAtSmallest = 70;
    int stretch = QFont::Unstretched;
    int pixelSize = QFontInfo(font).pixelSize();
    for (qreal share = widestShare(font); share > 1; share = widestShare(font)) {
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
