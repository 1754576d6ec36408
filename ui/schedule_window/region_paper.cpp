// SPDX-License-Identifier: GPL-3.0-or-later
#include "region_paper.h"

#include <QSizeF>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>

#include <cstring>
#endif

namespace {

// Larger than any paper: a size past it is a fault in the region's data.
constexpr int largestPaper = 10'000;

} // namespace

QPageSize paperOfSize(int widthMillimetres, int heightMillimetres)
{
    if (widthMillimetres <= 0 || heightMillimetres <= 0 || widthMillimetres > largestPaper
        || heightMillimetres > largestPaper)
        return QPageSize(QPageSize::A4);
    if (widthMillimetres == 216 && heightMillimetres == 279)
        return QPageSize(QPageSize::Letter);
    if (widthMillimetres == 216 && heightMillimetres == 356)
        return QPageSize(QPageSize::Legal);
    if (widthMillimetres == 210 && heightMillimetres == 297)
        return QPageSize(QPageSize::A4);
    const QPageSize::PageSizeId matched =
        QPageSize::id(QSizeF(widthMillimetres, heightMillimetres), QPageSize::Millimeter, QPageSize::FuzzyMatch);
    return QPageSize(matched == QPageSize::Custom ? QPageSize::A4 : matched);
}

std::optional<QPageSize> regionPaper(const char *localeName)
{
#if defined(__GLIBC__)
    // A locale object of its own, for paper only: setlocale() would change the whole program's.
    const locale_t paper = newlocale(LC_PAPER_MASK, localeName, locale_t(nullptr));
    if (paper == locale_t(nullptr))
        return std::nullopt;
    // The C library gives these sizes as numbers in the place of the text it gives for other items;
    // the number is the start of that place, whatever the machine's byte order.
    const auto millimetres = [paper](nl_item item) {
        const char *const place = nl_langinfo_l(item, paper);
        unsigned int number = 0;
        static_assert(sizeof number <= sizeof place);
        std::memcpy(&number, &place, sizeof number);
        return number;
    };
    const unsigned int width = millimetres(_NL_PAPER_WIDTH);
    const unsigned int height = millimetres(_NL_PAPER_HEIGHT);
    freelocale(paper);
    // Checked before they become ints: a size that does not fit is no size.
    if (width == 0 || height == 0 || width > unsigned(largestPaper) || height > unsigned(largestPaper))
        return std::nullopt;
    return paperOfSize(int(width), int(height));
#else
    Q_UNUSED(localeName);
    return std::nullopt;
#endif
}
