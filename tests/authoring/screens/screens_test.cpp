/*
 * Checks that compiling a screen from faulty sources names the fault and does no harm to the
 * output, and that a column refuses notes it has too little room for. Each start screen test works
 * on its own copy of the real sources, spoils one file, compiles, and then looks at the output
 * folder.
 */
#include "authoring/screens/screens.h"

#include <array>

#include "authoring/screens/column.h"
#include "tests/authoring/refused.h"

namespace woodshed::authoring {
namespace {

namespace fs = std::filesystem;

/// A copy of the start screen's sources, to spoil.
class StartSources : public testing::Test {
protected:
    // Starting from the real, complete sources means that a refusal can only come from the file a
    // test overwrites afterwards.
    void SetUp() override {
        for (const char* name : {"start.yaml", "1bis.yaml", "privacy.html"}) {
            write_file(folders.sources / name, read_file(fs::path{WOODSHED_SOURCES} / name));
        }
    }

    // directory_iterator gives the names in no set order, so a test that expects several should
    // not depend on it.
    std::vector<std::string> files_written() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folders.output)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    const ScratchFolder scratch{testing::TempDir()};
    // Members are initialised in the order of their declaration: root needs scratch, and folders
    // needs root.
    const fs::path root = scratch.path();
    const Folders folders{root / "sources", root / "output", root / "cache"};
};

TEST_F(StartSources, AMissingLanguageStopsTheBuildAndLeavesNoPartOfItsMovie) {
    write_file(folders.source("1bis"),
               "title: Woodshed\ning: {badge: EN, name: English, course: Guitar}\n");
    EXPECT_THAT([&] { compile_start(folders); }, is_refused("1bis.yaml:1", "\"esp\" is missing"));
    // The start movie is compiled first and is sound, so it stays. Nothing is left of the one that
    // failed.
    EXPECT_THAT(files_written(), testing::ElementsAre("start.movie"));
}

TEST_F(StartSources, AFaultyEditLeavesTheLastGoodMovie) {
    compile_start(folders);
    const std::string good = read_file(folders.output / "start.movie");
    // The text is valid YAML, and the 80 wide letters fail only when they are set in their box,
    // after a good movie already exists.
    write_file(folders.source("start"),
               "name: Woodshed\nsubject: BLUES\nprivacy: " + std::string(80, 'm'));
    EXPECT_THAT([&] { compile_start(folders); }, is_refused("start.yaml:3", "its box is"));
    EXPECT_EQ(read_file(folders.output / "start.movie"), good);
}

TEST(Column, RefusesNotesThatWouldBeCramped) {
    const Source notes = Source::parse("\n- {head: A, text: B}\n- {head: C, text: D}", "menu.yaml");
    const auto write_in = [&](double height) {
        Column{{0, 0, 200, height}}.write_notes(notes, std::array<Drawing, 2>{});
    };
    EXPECT_NO_THROW(write_in(100));
    EXPECT_THAT([&] { write_in(80); }, is_refused("menu.yaml:2", "too long for their page"));
}

}  // namespace
}  // namespace woodshed::authoring
