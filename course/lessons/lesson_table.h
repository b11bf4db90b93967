#pragma once

#include <array>
#include <optional>
#include <vector>

#include "course/clips/clip_tables.h"

namespace woodshed::course {

/// A lesson or an assignment: a list of sheets, the same in every language.
struct LessonMovie {
    enum class Kind { lesson, assignment };

    Kind kind;
    int number;  ///< Within its kind.
    std::string_view path;
    int item_count;
    std::optional<int> unlisted_item;  ///< Held besides, though no list button opens it.
};

inline constexpr auto lesson_movies = [] {
    constexpr auto lesson = LessonMovie::Kind::lesson;
    constexpr auto assignment = LessonMovie::Kind::assignment;
    return std::array<LessonMovie, 21>{{
        {lesson, 1, "swfs/a1", 9},      {lesson, 2, "swfs/b2", 8, 18},
        {lesson, 3, "swfs/c3", 1},      {lesson, 4, "swfs/d4", 22},
        {lesson, 5, "swfs/e5", 3},      {lesson, 6, "swfs/f6", 1},
        {lesson, 7, "swfs/h7", 24},     {lesson, 8, "swfs/i8", 4},
        {lesson, 9, "swfs/j9", 8},      {lesson, 10, "swfs/k10", 2},
        {lesson, 11, "swfs/l11", 15},   {lesson, 12, "swfs/m12", 27},
        {lesson, 13, "swfs/n13", 7},    {lesson, 14, "swfs/o14", 1},
        {lesson, 15, "swfs/p15", 9},    {assignment, 1, "swfs/r16", 7},
        {assignment, 2, "swfs/s17", 5}, {assignment, 3, "swfs/t18", 1},
        {assignment, 4, "swfs/v19", 1}, {assignment, 5, "swfs/w20", 2},
        {assignment, 6, "swfs/z21", 1},
    }};
}();

inline constexpr double lesson_frame_rate = 4;

/// A class is first held by the movie that holds its item; later movies may hold it too.
inline constexpr std::array<AudioClass, 16> lesson_audio_classes{{
    {"CLIPAUDIO1_30", 1, 135},
    {"CLIPAUDIO7_89", 7, 150},
    {"CLIPAUDIO8_91", 8, 110},
    {"CLIPAUDIO9_93", 9, 95},
    {"CLIPAUDIO15_84", 15, 120},
    {"CLIPAUDIO18_90", 18, 210},
    {"CLIPAUDIO19_30", 19, 150},
    {"CLIPAUDIO27_93", 27, 105},
    {"CLIPAUDIO45_30", 45, 205},
    {"CLIPAUDIO69_30", 69, 105},
    {"CLIPAUDIO84_64", 84, 80},
    {"CLIPAUDIO98_30", 98, 120},
    {"CLIPAUDIO111_101", 111, 250},
    {"CLIPAUDIO137_78", 137, 155},
    {"CLIPAUDIO142_30", 142, 95},
    {"CLIPAUDIO154_30", 154, 80},
}};

/// Null if no lesson or assignment lies at `path`.
constexpr const LessonMovie* find_lesson(std::string_view path) {
    for (const LessonMovie& movie : lesson_movies) {
        if (movie.path == path) {
            return &movie;
        }
    }
    return nullptr;
}

/// Items are numbered from 1 through the whole course, in the order of the table.
constexpr int first_item(const LessonMovie& movie) {
    int item = 1;
    for (const auto* earlier = lesson_movies.data(); earlier->path != movie.path; ++earlier) {
        item += earlier->item_count;
    }
    return item;
}

inline std::vector<ListEntry> list_entries(const LessonMovie& movie) {
    std::vector<ListEntry> entries;
    for (int position = 1; position <= movie.item_count; ++position) {
        entries.push_back({list_button(position), item_class(first_item(movie) + position - 1)});
    }
    return entries;
}

}  // namespace woodshed::course
