/*
 * Taps through the real lesson movies and checks which frames show, which controls are in reach
 * and what can be heard. A Lesson test opens the items of one movie in turn, and visit() takes
 * each of an item's two pages through both enlargements. One Learner lives through the whole test,
 * so each step starts from the state that the step before left behind. A page must be silent on
 * arrival and leaves its recording running, so turning the page or closing the item has to stop
 * it. The tests that follow look at one movie's symbols, at the marks in the item list and at the
 * timing of the audio button.
 */
#include <map>
#include <set>

#include "course/menu/catalogue.h"
#include "tests/course/learner.h"

namespace woodshed::testing {
namespace {

using ::testing::UnorderedElementsAre;

// Looks the movie up in the "ing" catalogue. The path must be listed there, as the search result
// is dereferenced without a test for the end.
std::string menu_button_of(std::string_view path) {
    const auto entries = course::catalogue("ing");
    return std::ranges::find(entries, path, &course::CatalogueEntry::movie)->button;
}

// One lesson movie and its items, both ends included. The numbers run on from movie to movie: "a1"
// ends at 9 and "b2" begins at 10.
struct LessonCase {
    const char* movie;
    int first_item;
    int last_item;
    // Item number to the class of an audio clip that must stand at frame 1 when the item opens.
    // Items without an entry skip that check.
    std::map<int, std::string> audio_on_page_1;
};

class Lesson : public ::testing::TestWithParam<LessonCase> {
protected:
    /// Checks a page and both its enlargements, with its recording playing throughout.
    void visit(const std::string& item, const course::SheetPage& page) {
        // The item's clip has a frame for each view, so its frame number tells which view is
        // showing.
        EXPECT_EQ(learner.frame_of(item), page.page);
        EXPECT_THAT(learner.control_names(),
                    UnorderedElementsAre(back_arrow, "btn_cerrar", "btn_audio", page.turn,
                                         page.zoom_phone, page.zoom_tablet));
        learner.expect_roomy_controls();
        // On page 2 this proves that the page turn stopped the recording of page 1.
        EXPECT_EQ(learner.sounds(), 0);
        learner.go({"btn_audio"});
        // A sound may count as playing and still be mute, so the samples themselves must rise
        // above 0.01.
        EXPECT_GT(peak_of(learner.listen(0.3s)), 0.01);

        for (const auto& [zoom, frame] :
             {std::pair{page.zoom_phone, page.phone_view}, {page.zoom_tablet, page.tablet_view}}) {
            learner.go({zoom});
            EXPECT_EQ(learner.frame_of(item), frame);
            // An enlargement hides the page turn and both zoom buttons, and a tap on the enlarged
            // sheet is the way back to the page.
            EXPECT_THAT(learner.control_names(),
                        UnorderedElementsAre(back_arrow, "btn_cerrar", "btn_audio", page.enlarged));
            learner.go({page.enlarged});
            EXPECT_EQ(learner.frame_of(item), page.page);
        }
        // Still exactly one sound: the four taps on the sheet neither stopped the recording nor
        // started a second one.
        EXPECT_EQ(learner.sounds(), 1);
    }

    // Must stay above back_arrow, which is initialised from it.
    const std::string path = std::string{"swfs/"} + GetParam().movie;
    const std::string back_arrow = menu_button_of(path);
    Learner learner;
};

TEST_P(Lesson, EveryItemOpensShowsItsSixViewsPlaysAndCloses) {
    const auto& [movie, first_item, last_item, audio_on_page_1] = GetParam();
    learner.open_menu();
    learner.go({back_arrow});
    // The back arrow plus one button for each item: "a1" gives 1 + 9 - 1 + 1 = 10.
    EXPECT_EQ(std::ssize(learner.controls()), 1 + last_item - first_item + 1);
    learner.expect_roomy_controls();

    for (int number = first_item; number <= last_item; ++number) {
        const std::string item = "mc_guit_" + std::to_string(number);
        SCOPED_TRACE(item);
        // List buttons count from 1 in each movie, so item 12 of "b2" is btn_lista_3, from 12 - 10
        // + 1.
        learner.go({"btn_lista_" + std::to_string(number - first_item + 1)});
        EXPECT_EQ(learner.frame_of("content_root"), 5);
        if (audio_on_page_1.contains(number)) {
            EXPECT_EQ(learner.frame_of(audio_on_page_1.at(number)), 1);
        }
        visit(item, course::sheet::page_1);
        learner.go({"btn_next"});
        visit(item, course::sheet::page_2);

        // Even items close after a tap on btn_prev and odd ones after btn_zoom_2, so closing is
        // tried from two different views.
        learner.go({number % 2 == 0 ? "btn_prev" : "btn_zoom_2", "btn_cerrar"});
        // Frame 0 means that no clip of this class is left on the stage.
        EXPECT_EQ(learner.frame_of(item), 0);
        EXPECT_EQ(learner.frame_of("content_root"), 1);
        EXPECT_EQ(learner.sounds(), 0);
    }
}

// The movie's name becomes the test's name, so it must be unique here and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Of, Lesson,
    ::testing::ValuesIn(std::vector<LessonCase>{
        {"a1",
         1,
         9,
         {{1, "CLIPAUDIO1_30"}, {7, "CLIPAUDIO7_89"}, {8, "CLIPAUDIO8_91"}, {9, "CLIPAUDIO9_93"}}},
        {"b2", 10, 17, {{15, "CLIPAUDIO15_84"}}},
        {"c3", 18, 18, {{18, "CLIPAUDIO18_90"}}},
        {"d4", 19, 40, {{19, "CLIPAUDIO19_30"}, {27, "CLIPAUDIO27_93"}}},
        {"e5", 41, 43},
        {"f6", 44, 44},
        {"h7", 45, 68, {{45, "CLIPAUDIO45_30"}}},
        {"i8", 69, 72, {{69, "CLIPAUDIO69_30"}}},
        {"j9", 73, 80},
        {"k10", 81, 82},
        {"l11", 83, 97, {{84, "CLIPAUDIO84_64"}}},
        {"m12", 98, 124, {{98, "CLIPAUDIO98_30"}, {111, "CLIPAUDIO111_101"}}},
        {"n13", 125, 131},
        {"o14", 132, 132},
        {"p15", 133, 141, {{137, "CLIPAUDIO137_78"}}},
        {"r16", 142, 148, {{142, "CLIPAUDIO142_30"}}},
        {"s17", 149, 153},
        {"t18", 154, 154, {{154, "CLIPAUDIO154_30"}}},
        {"v19", 155, 155},
        {"w20", 156, 157},
        {"z21", 158, 158},
    }),
    [](const auto& test) { return test.param.movie; });

// The list of "b2" stops at item 17, yet its symbols include those of item 18. The set is read
// straight after fetch(), so the answer must have come before that call returns.
TEST(Lesson2, HoldsItem18AndItsAudioButton) {
    std::set<std::string> classes;
    desktop::FolderFiles(WOODSHED_ASSETS).fetch("swfs/b2.movie", [&](std::optional<Bytes> file) {
        const Movie movie = read_movie(file.value()).value();
        for (const Symbol& symbol : movie.symbols) {
            classes.insert(symbol.class_name);
        }
    });
    EXPECT_THAT(classes, ::testing::IsSupersetOf({"mc_guit_18", "CLIPAUDIO18_90"}));
}

Names marked_buttons(Learner& learner) {
    Names marked;
    for (const walk::Reachable& reachable : learner.controls()) {
        // Controls that are not clips give null here and are passed over.
        const auto* button = dynamic_cast<const Clip*>(reachable.control);
        if (button && button->current_frame() == course::list_button_frame::marked) {
            marked.emplace_back(button->name());
        }
    }
    return marked;
}

TEST(ItemList, MarksTheEntryOpenedLastUntilTheLessonIsClosed) {
    Learner learner;
    learner.open_menu();
    learner.go({"btn_lec1_blues", "btn_lista_9", "btn_cerrar"});
    EXPECT_THAT(marked_buttons(learner), ElementsAre("btn_lista_9"));
    // The mark moves from entry 9 to entry 1, and opening entry 1 a second time leaves that single
    // mark in place.
    learner.go({"btn_lista_1", "btn_cerrar", "btn_lista_1", "btn_cerrar"});
    EXPECT_THAT(marked_buttons(learner), ElementsAre("btn_lista_1"));

    // The lesson is left with an item open and its recording running, so closing has to end the
    // sound as well as forget the mark.
    learner.go({"btn_lista_2", "btn_audio"});
    learner.close("btn_lec1_blues");
    EXPECT_EQ(learner.sounds(), 0);
    learner.go({"btn_lec1_blues"});
    learner.wait(1s);
    EXPECT_THAT(marked_buttons(learner), IsEmpty());
    // A list at rest has no further turn due.
    EXPECT_FALSE(learner.stage().time_to_next_turn());
}

TEST(AudioButton, RestartsOnATapAndRestsOnReachingItsLastFrame) {
    Learner learner;
    learner.open_menu();
    learner.go({"btn_lec1_blues", "btn_lista_1", "btn_audio"});
    const std::vector<float> opening = learner.listen(2s);
    EXPECT_EQ(learner.frame_of("CLIPAUDIO1_30"), 20);

    learner.go({"btn_audio"});
    const std::vector<float> again = learner.listen(2s);
    EXPECT_EQ(learner.sounds(), 1);
    // The second take must match the first sample for sample, which a recording that had merely
    // played on would not. The first 1,000 samples of both are left out of the comparison.
    EXPECT_TRUE(std::equal(opening.begin() + 1000, opening.end(), again.begin() + 1000));

    // With the 2 s of listening this is 30.6 s after the second tap: the sound is over while the
    // clip still stands on frame 134. A quarter of a second later it is back at frame 1.
    learner.wait(28.6s);
    EXPECT_EQ(learner.frame_of("CLIPAUDIO1_30"), 134);
    EXPECT_EQ(learner.sounds(), 0);
    learner.wait(0.25s);
    EXPECT_EQ(learner.frame_of("CLIPAUDIO1_30"), 1);
    EXPECT_FALSE(learner.stage().time_to_next_turn());
}

}  // namespace
}  // namespace woodshed::testing
