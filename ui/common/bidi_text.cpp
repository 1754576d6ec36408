#include "bidi_text.h"

#include <algorithm>

namespace {

constexpr QChar leftToRightMark(0x200e);
constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);

} // namespace

QString isolatedNumber(const QString &number)
{
    const bool rightToLeft = std::any_of(number.cbegin(), number.cend(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
    });
    return rightToLeft ? firstStrongIsolate + number + popDirectionalIsolate : number;
}

QString leftToRightSentence(const QString &sentence)
{
    return sentence.contains(firstStrongIsolate) ? leftToRightMark + sentence : sentence;
}
