// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <functional>

// The window's places are fixed, but fonts differ from desktop to desktop. Where a font is too
// wide for the texts that must fit their places, it is narrowed, then made smaller, until they
// fit or it reaches `smallestPixelSize`, below which text is no longer comfortable to read; there
// it may be narrowed a little further.
// `widestShare` tells how much of its place the widest text needs in a font: above 1, a text
// would be cut off.
QFont fittingFont(QFont font, int smallestPixelSize, const std::function<qreal(const QFont &)> &widestShare);
