// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// The colour of `colour`'s hue and saturation at HSL lightness `lightness`.
QColor atLightness(const QColor &colour, double lightness)
{
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness));
}

// The lightness between `from` and `to` nearest `from` at which `reached` holds, for a test that
// holds from some lightness on toward `to`; `to` itself when it holds nowhere nearer. The
// luminance of a hue and saturation grows with their lightness, so halving the interval finds it.
template<typename Reached>
QColor nearestLightness(const QColor &colour, double from, double to, Reached reached)
{
    if (reached(atLightness(colour, from)))
        return atLightness(colour, from);
    // 8 bits a channel: 20 halvings leave an interval far below one step of a channel.
    for (int step = 0; step < 20; ++step) {
        const double middle = (from + to) / 2;
        if (reached(atLightness(colour, middle)))
            to = middle;
        else
            from = middle;
    }
    return atLightness(colour, to);
}

} // namespace

bool darkerStandsOut(const QColor &background)
{
    // Where (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
    return relativeLuminance(background) >= std::sqrt(1.05 * 0.05) - 0.05;
}

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor &colour, std::initializer_list<QColor> backgrounds, double least)
{
    Q_ASSERT(backgrounds.size() > 0);
    const auto readsOnAll = [&backgrounds, least](const QColor &candidate) {
        return std::all_of(backgrounds.begin(), backgrounds.end(), [&candidate, least](const QColor &background) {
            return contrastRatio(candidate, background) >= least;
        });
    };
    if (readsOnAll(colour))
        return colour;
    const bool darker = darkerStandsOut(*backgrounds.begin());
    // Beyond the backgrounds on the side it moves to, the colour only gains contrast as it goes.
    double bound = darker ? 1.0 : 0.0;
    for (const QColor &background : backgrounds) {
        const double luminance = relativeLuminance(background);
        bound = darker ? std::min(bound, (luminance + 0.05) / least - 0.05)
                       : std::max(bound, least * (luminance + 0.05) - 0.05);
    }
    const QColor extreme = darker ? QColor(Qt::black) : QColor(Qt::white);
    if (darker ? bound < 0 : bound > 1)
        return extreme;
    const double lightness = colour.toHsl().lightnessF();
    const QColor found =
        nearestLightness(colour, lightness, darker ? 0.0 : 1.0, [darker, bound](const QColor &candidate) {
            const double luminance = relativeLuminance(candidate);
            return darker ? luminance <= bound : luminance >= bound;
        });
    return readsOnAll(found) ? found : extreme;
}

std::optional<QColor> toneFrom(const QColor &colour, const QColor &background, double ratio, bool darker)
{
    const double luminance = relativeLuminance(background);
    const double target = darker ? (luminance + 0.05) / ratio - 0.05 : ratio * (luminance + 0.05) - 0.05;
    if (target < 0 || target > 1)
        return std::nullopt;
    // From the background's far side, toward the near end, to the first tone that stands so far.
    return nearestLightness(colour, darker ? 1.0 : 0.0, darker ? 0.0 : 1.0, [darker, target](const QColor &candidate) {
        const double candidateLuminance = relativeLuminance(candidate);
        return darker ? candidateLuminance <= target : candidateLuminance >= target;
    });
}
