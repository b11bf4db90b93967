/*
 * Runs one build job named on the command line, with the source, output and cache folders given
 * before it. The job is matched against the fixed names first, then the lessons, then the tips
 * modules. Refusals travel as exceptions up to main, which prints them to stderr and returns 1,
 * while a wrong number of arguments returns 2.
 */
#include <cstdio>
#include <span>

#include <fmt/format.h>

#include "authoring/score/check_course.h"
#include "authoring/screens/screens.h"
#include "authoring/sheets/lesson_movie.h"
#include "authoring/source/files.h"
#include "authoring/tips/tips_movie.h"

namespace woodshed::authoring {
namespace {

/// Reads all the music, and builds nothing.
void check(const Folders& folders) {
    Faults faults = find_faults(folders.sources);
    check_tips(folders, faults);
    // Throws only after both checks have run, so one run reports lessons and tips together.
    faults.throw_if_any();
}

/// Builds what `job` names. The build runs one job for each group of sources, side by side.
void compile(const Folders& folders, std::string_view job) {
    if (job == "check") {
        check(folders);
    } else if (job == "start") {
        compile_start(folders);
    } else if (job == "menus") {
        compile_menus(folders);
    } else if (const course::LessonMovie* lesson = course::find_lesson(job)) {
        compile_lesson(*lesson, folders);
    } else if (const auto module = find_tips_module(job)) {
        compile_tips(*module, folders);
    } else {
        throw std::runtime_error(fmt::format("there is no job \"{}\"", job));
    }
}

}  // namespace
}  // namespace woodshed::authoring

int main(int argc, char** argv) try {
    const std::span arguments(argv, argc);
    // The program's own name counts as one of the five.
    if (arguments.size() != 5) {
        fmt::print(stderr, "usage: woodshed-compile SOURCES OUTPUT CACHE JOB\n");
        return 2;
    }
    woodshed::authoring::compile({arguments[1], arguments[2], arguments[3]}, arguments[4]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
