// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money.h"

#include <QTest>

// A failed comparison of cents prints their count. QTest finds this by argument-dependent lookup.
inline char *toString(Cents cents)
{
    return QTest::toString(cents.count);
}
