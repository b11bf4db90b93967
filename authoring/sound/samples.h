#pragma once

#include <cstddef>
#include <vector>

#include "platform/movie/frame.h"

namespace woodshed::authoring {

/// Mono sound; full scale is 1.
using Samples = std::vector<float>;

inline constexpr int sample_rate = 44100;

std::size_t samples_in(Seconds time);
Seconds duration_of(std::size_t samples);

double gain_of(double decibels);
float peak_of(const Samples& sound);

void amplify(Samples& sound, double gain);

/// Adds `part` to `mix` from sample `at` on, as far as `mix` goes.
void add(Samples& mix, const Samples& part, std::size_t at = 0);

void fade_in(Samples& sound, Seconds time);
void fade_out(Samples& sound, Seconds time);

}  // namespace woodshed::authoring
