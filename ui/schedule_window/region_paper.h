// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>

#include <optional>

// The paper of a size in whole millimetres, as a region's settings give it: Letter, Legal and A4
// by the sizes the C library gives them, any other standard size within the rounding to whole
// millimetres, and A4 for a size that is none of them or no size at all.
QPageSize paperOfSize(int widthMillimetres, int heightMillimetres);

// The paper of the region the user set for paper (LC_PAPER, which LC_ALL overrides and LANG
// stands in for, read as the C library reads them), or of the locale `localeName` names; nothing
// where the C library has no such locale or does not say. The program's own locale, which
// numbers are read and written in, stays as it is.
std::optional<QPageSize> regionPaper(const char *localeName = "");
