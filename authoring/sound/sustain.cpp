#include "authoring/sound/sustain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace woodshed::authoring {
namespace {

constexpr std::array ages{Seconds{0}, Seconds{0.35}, Seconds{1.05}, Seconds{2.35}};

/// The keys that share a sample, and what it lacks at each age of a decay of 5 dB a second.
struct Zone {
    int highest_key;
    std::array<double, ages.size()> decibels;
};

constexpr std::array<Zone, 8> zones{{
    {49, {0, 0, 0, 0}},
    {54, {2, 2, 2, 2}},
    {58, {4, 4, 6, 8}},
    {63, {5, 7, 13, 13}},
    {69, {6, 8, 15, 17}},
    {71, {4, 5, 14, 20}},
    {76, {3, 4, 15, 27}},
    {127, {5, 10, 24, 32}},
}};

}  // namespace

double sustaining_lift(int key, Seconds age) {
    const auto& decibels = std::ranges::lower_bound(zones, key, {}, &Zone::highest_key)->decibels;
    const std::size_t next = std::ranges::upper_bound(ages, age) - ages.begin();
    if (next == ages.size()) {
        return decibels.back();
    }
    const double part = (age - ages.at(next - 1)) / (ages.at(next) - ages.at(next - 1));
    return std::lerp(decibels.at(next - 1), decibels.at(next), part);
}

}  // namespace woodshed::authoring
