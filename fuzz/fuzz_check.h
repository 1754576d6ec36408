// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: turning the fuzzer's bytes into a field's text, the regional
// formats to read it in, and stopping loudly when something that must hold does not, so that
// libFuzzer keeps the input that did it.

inline QString textOf(const std::uint8_t *data, std::size_t size)
{
    // Invalid UTF-8 becomes replacement characters, as it would if pasted into a field.
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Regional formats that differ in their decimal and grouping separators and in their digits. The
// request fuzzer picks one by its place in this list, so its seeds rely on the order.
inline const std::array<QLocale, 4> &fuzzLocales()
{
    static const std::array<QLocale, 4> all{
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return all;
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

// For a check that describes what it found broken: an empty description is a pass.
inline void checkHolds(const QString &broken, const QString &text)
{
    if (!broken.isEmpty())
        failCheck(broken.toUtf8().constData(), text);
}
