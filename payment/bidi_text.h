// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// English sentences hold numbers, money and currency symbols in the user's regional forms, which
// can be Arabic digits or a currency written right to left. Such a part is isolated, so that it
// keeps its own order without pulling the words beside it, and the sentence then starts with a
// left-to-right mark, so that it reads left to right in every region. Other texts stay exactly as
// they are.
QString isolated(const QString &part);
QString leftToRightSentence(const QString &sentence);
