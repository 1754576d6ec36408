#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: turning the fuzzer's bytes into a field's text, and stopping
// loudly when something that must hold does not, so that libFuzzer keeps the input that did it.

inline QString textOf(const std::uint8_t *data, std::size_t size)
{
    // Invalid UTF-8 becomes replacement characters, as it would if pasted into a field.
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

[[noreturn]] inline void failCheck(const char *what, const QString &text)
{
    std::fprintf(stderr, "check failed: %s\ntext: %s\n", what, text.toUtf8().constData());
    std::abort();
}

#define FUZZ_CHECK(condition, text)                                                                                    \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            failCheck(#condition, (text));                                                                             \
    } while (false)
