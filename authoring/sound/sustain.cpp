/*
 * Looks up how many decibels a key needs to sound even, from a table by key zone and age.
 * `sustaining_lift` interpolates between the ages on either side, while `muting_lift` reads a
 * single figure for the zone.
 */
#include "authoring/sound/sustain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace woodshed::authoring {
namespace {

constexpr std::array ages{Seconds{0},   Seconds{0.35}, Seconds{1.05},
                          Seconds{1.5}, Seconds{2.35}, Seconds{5}};

/// The keys that share a sample, and what it lacks at each age of a decay of 3 dB a second.
struct Zone {
    int highest_key;
    std::array<double, ages.size()> decibels;
    double muted_decibels = 0;
};

constexpr std::array<Zone, 9> zones{{
    {49, {0, 0, 0, 0, 0, 0}, 4},
    {54, {2, 2, 2, 2, 2, 2}, 4},
    {58, {4, 5, 7, 8, 11, 16}, 1},
    {63, {6, 9, 15, 16, 16, 24}},
    {65, {7, 11, 20, 20, 22, 33}},
    {69, {7, 10, 16, 18, 22, 33}},
    {71, {5, 7, 18, 20, 25, 41}},
    {76, {4, 6, 18, 25, 32, 52}},
    {127, {5, 10, 24, 28, 35, 57}},
}};

const Zone& zone_of(int key) {
    // The first zone whose highest key is not below `key`: key 50 gets the zone up to 54. The
    // table must stay sorted and end at 127, or a key could find no zone.
    return *std::ranges::lower_bound(zones, key, {}, &Zone::highest_key);
}

}  // namespace

double sustaining_lift(int key, Seconds age) {
    const auto& decibels = zone_of(key).decibels;
    // The first age later than `age`. An age of 0 gives 1, so `next - 1` is valid as long as the
    // age is not negative.
    const std::size_t next = std::ranges::upper_bound(ages, age) - ages.begin();
    if (next == ages.size()) {
        return decibels.back();
    }
    // Key 60 at 0.7 s is halfway from 0.35 to 1.05, so it gets 12 dB, halfway from 9 to 15.
    const double part = (age - ages.at(next - 1)) / (ages.at(next) - ages.at(next - 1));
    return std::lerp(decibels.at(next - 1), decibels.at(next), part);
}

double muting_lift(int key) {
    return zone_of(key).muted_decibels;
}

}  // namespace woodshed::authoring
