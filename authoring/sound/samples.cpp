/*
 * Provides the arithmetic on mono samples that mixing and encoding build on: conversion between
 * time and sample counts, gains, adding and fading. Sounds are changed in place and keep their
 * length.
 */
#include "authoring/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace woodshed::authoring {
namespace {

/// Raises the first `count` samples from silence along half a cosine.
void swell(auto sample, std::size_t count) {
    // With a count of 4 the factors are 0, 0.146, 0.5 and 0.854, and the next sample is untouched.
    // A count of 0 skips the loop, and with it the division.
    for (std::size_t index = 0; index < count; ++index, ++sample) {
        *sample *= (1 - std::cos(std::numbers::pi * index / count)) / 2;
    }
}

}  // namespace

std::size_t samples_in(Seconds time) {
    // Rounds to the nearest sample: 3 ms are 132.3, so 132. The time must not be negative, as the
    // result is unsigned.
    return std::lround(time.count() * sample_rate);
}

Seconds duration_of(std::size_t samples) {
    return Seconds{static_cast<double>(samples) / sample_rate};
}

double gain_of(double decibels) {
    // For amplitudes, not power: 20 dB is a factor of 10.
    return std::pow(10, decibels / 20);
}

float peak_of(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void amplify(Samples& sound, double gain) {
    for (float& sample : sound) {
        // Results above full scale are kept, not clipped.
        sample *= gain;
    }
}

void add(Samples& mix, const Samples& part, std::size_t at) {
    for (std::size_t index = 0; index < part.size() && at + index < mix.size(); ++index) {
        mix[at + index] += part[index];
    }
}

void fade_in(Samples& sound, Seconds time) {
    swell(sound.begin(), std::min(samples_in(time), sound.size()));
}

void fade_out(Samples& sound, Seconds time) {
    // Going backwards, the swell ends the sound on an exact zero.
    swell(sound.rbegin(), std::min(samples_in(time), sound.size()));
}

}  // namespace woodshed::authoring
