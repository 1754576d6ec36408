// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field's locale-aware reading, on any text, in regional formats that differ in their
// decimal and grouping separators, their digits and the way they write money.
#include "fuzz_check.h"
#include "monthly_payment.h"
#include "number_reading.h"
#include "regional_wording.h"

#include <cfloat>
#include <cmath>

namespace {

bool hasDigit(const QString &text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = textOf(data, size);
    for (const QLocale &locale : fuzzLocales()) {
        const std::optional<double> amount = readAmount(text, locale);
        if (!amount)
            continue;
        FUZZ_CHECK(!std::isnan(*amount), text);
        // Only a number written out in digits, too large for a double, reads as infinite: never
        // a word for infinity.
        if (std::isinf(*amount))
            FUZZ_CHECK(hasDigit(text), text);
        // The whole text must be the number: anything after it makes it no amount.
        FUZZ_CHECK(!readAmount(QString(text + QChar(u'x')), locale), text);
        // An amount within single precision becomes a present value without leaving its range.
        if (std::fabs(*amount) <= FLT_MAX)
            FUZZ_CHECK(std::isfinite(presentValueOf(*amount)), text);
        // The amount as the program writes money in the region reads back as the same cents,
        // wherever a double holds every cent.
        const std::optional<Cents> cents = toCents(*amount);
        if (cents && magnitude(*cents) < (quint64(1) << 52)) {
            const std::optional<double> readBack = readAmount(RegionalWording(locale).moneyText(*cents), locale);
            FUZZ_CHECK(readBack && toCents(*readBack) == cents, text);
        }
    }
    return 0;
}
