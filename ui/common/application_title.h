// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// The program's name, as the caption of its main window and of every box and window it shows.
// Other tools find the main window by this caption, so it is written here once and nowhere else.
inline constexpr QLatin1StringView applicationTitle("Loan Tarnwick");
