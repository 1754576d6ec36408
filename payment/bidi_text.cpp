// SPDX-License-Identifier: GPL-3.0-or-later
#include "bidi_text.h"

#include <algorithm>

namespace {

constexpr QChar leftToRightMark(0x200e);
constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);

} // namespace

QString isolated(const QString &part)
{
    const bool rightToLeft = std::any_of(part.cbegin(), part.cend(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
    });
    return rightToLeft ? firstStrongIsolate + part + popDirectionalIsolate : part;
}

QString leftToRightSentence(const QString &sentence)
{
    return sentence.contains(firstStrongIsolate) ? leftToRightMark + sentence : sentence;
}
