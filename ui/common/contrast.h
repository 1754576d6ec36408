// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <initializer_list>
#include <optional>

// How bright a colour looks, from 0 (black) to 1 (white): the relative luminance of the Web
// Content Accessibility Guidelines, of the colour as it is painted, 8 bits a channel.
double relativeLuminance(const QColor &colour);

// How far apart two colours stand to the eye: from 1 (the same) to 21 (black on white), as the
// Web Content Accessibility Guidelines measure it from their relative luminance.
double contrastRatio(const QColor &first, const QColor &second);

// Text and the lines of a chart read at 4.5:1 from what lies behind them.
inline constexpr double readableContrast = 4.5;

// `colour` where it stands at least `least`:1 from each of `backgrounds`; otherwise the colour of
// its hue and saturation made as little darker (on a light first background) or lighter (on a
// dark one) as that takes, so that a red stays a red on any palette. Black or white where even
// they fall short, which only backgrounds on both sides of the colour can make them.
QColor readableOn(const QColor &colour, std::initializer_list<QColor> backgrounds, double least = readableContrast);

// Whether colours stand out more from `background` as they get darker: past a luminance of about
// 0.18, black stands further from it than white does. readableOn() moves colours that way.
bool darkerStandsOut(const QColor &background);

// The colour of `colour`'s hue and saturation that stands `ratio`:1 from `background`, darker or
// lighter than it: a fill that sets a shape apart from the background. Nothing where no tone of
// that side stands so far (lighter than white, say).
std::optional<QColor> toneFrom(const QColor &colour, const QColor &background, double ratio, bool darker);
