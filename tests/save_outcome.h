// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"
#include "save_failure.h"

#include <QTest>

// What a save that worked gives, for QCOMPARE.
inline const Outcome<Done, SaveFailure> savedWhole = Done();

// A save that did not work shows why in the test's output.
inline char *toString(const Outcome<Done, SaveFailure> &outcome)
{
    if (const SaveFailure *failure = outcome.problem())
        return QTest::toString(messageOf(*failure));
    return qstrdup(outcome.wasCancelled() ? "cancelled" : "saved");
}
