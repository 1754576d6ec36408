// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;
class QColor;
class QPalette;

// The colour that marks the focus on a view's background (the palette's Base): its Highlight
// where that stands at least 3:1 from the background, as a mark that a user must see needs;
// otherwise its Text, or black or white, whichever stands out more.
QColor focusMarkColour(const QPalette &palette);

// The width of the focus mark's frame and box, in pixels.
inline constexpr int focusMarkWidth = 2;

// While the keyboard focus is in `view` (the view itself or a cell's editor), a frame 2 pixels
// wide in the focus mark's colour runs round the inside of its viewport, shown even when the view
// is empty, and the current line, where it is not selected, is boxed in the same colour. The
// styles' own marks are 1 pixel wide and too faint to find at a glance; a selected line shows by
// its Highlight fill.
void addFocusFrame(QAbstractItemView *view);
