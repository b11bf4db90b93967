// Random use of the real app, with slow and failing loads. For a long run by hand:
//   build/sanitize/monkey_test --gtest_repeat=50 --gtest_shuffle
// Each repeat takes its seed from GoogleTest, which prints it.

#include <list>
#include <random>

#include "tests/course/learner.h"

namespace woodshed::testing {
namespace {

// With a search for the menu after each 100 actions, this makes 200 searches.
constexpr int actions_per_run = 20'000;

// The test's choices all come from this one engine, so the same seed gives the same choices in the
// same order.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    // From 0 to limit - 1; the limit must not be 0.
    int below(std::size_t limit) { return static_cast<int>(m_engine() % limit); }
    bool one_in(int chances) { return below(chances) == 0; }
    // x runs from -10 to 369 and y from -10 to 649, so some points have negative coordinates.
    // Braces fix the order of the two rolls.
    Point point() { return {below(380) - 10.0, below(660) - 10.0}; }

private:
    std::mt19937 m_engine;
};

/// Answers late, out of order, and now and then with nothing or with half a file.
class MoodyFiles : public Files {
public:
    explicit MoodyFiles(Dice& dice) : m_dice(dice) {}

    void fetch(const std::string& file, Answer answer) override {
        if (file == "start.movie") {
            SpoiltFiles({}).fetch(file, answer);  // Without it there would be no app to try.
        } else {
            m_waiting.emplace_back(file, std::move(answer));
        }
    }

    void answer_some() {
        // About two requests in three are answered at each call and the rest wait on, which is how
        // answers get out of order. An answer may lead to a new fetch(), and a list keeps its
        // nodes in place when one is appended.
        m_waiting.remove_if([this](const auto& request) {
            const bool now = !m_dice.one_in(3);
            if (now) {
                answer(request.first, request.second);
            }
            return now;
        });
    }

private:
    void answer(const std::string& file, const Answer& to) {
        if (m_dice.one_in(20)) {
            to(std::nullopt);
        } else {
            // One answer in 20 is empty, and one in 20 of the others is cut in half. The temporary
            // lives only for this statement, so its answer must come before fetch() returns.
            SpoiltFiles(m_dice.one_in(20) ? Names{file} : Names{}).fetch(file, to);
        }
    }

    Dice& m_dice;
    std::list<std::pair<std::string, Answer>> m_waiting;
};

class Monkey : public ::testing::Test {
protected:
    void act() {
        // Two times in three the monkey aims at a control, as blind taps alone would seldom get
        // far.
        const Point at = m_dice.one_in(3) ? m_dice.point() : point_on_a_control();
        Pointer& pointer = m_walker.stage().pointer();
        switch (m_dice.below(10)) {
        case 0:
            // Mostly under 0.3 s, but one wait in 20 may last up to 5 s, long enough for sequences
            // to play on.
            return m_walker.wait(m_dice.below(m_dice.one_in(20) ? 5000 : 300) * 1ms);
        case 1:
            return drag(at);
        case 2:
            return pointer.wheel(at, m_dice.below(2000) - 1000);
        case 3:  // A finger that stays down while other things happen.
            return m_dice.one_in(2) ? pointer.press(at) : pointer.release(at);
        case 4:
            // Falls through to a second tap at the same point, with no time between them.
            tap(at);
            [[fallthrough]];
        default:
            return tap(at);
        }
    }

    void let_answers_in() {
        m_files->answer_some();
        m_walker.wait(m_dice.below(30) * 1ms);
    }

    void check() {
        const auto clips = m_walker.clips();
        const auto open = std::ranges::count(clips, "content_root", &Clip::class_name);
        // Two lessons must not be open at once. With no lesson and no clip of the example's audio
        // button, there is nothing left that may sound.
        ASSERT_LE(open, 1);
        if (open == 0 && std::ranges::count(clips, "CLIPAUDIO109_14", &Clip::class_name) == 0) {
            ASSERT_EQ(m_walker.sounds(), 0);
        }
    }

    /// Takes the first way out that offers itself, again and again.
    bool finds_the_course_menu() {
        // Each step lets half a second pass, so the menu must turn up within 100 s of the app's
        // time.
        for (int step = 0; step < 200; ++step) {
            m_files->answer_some();
            m_walker.wait(0.5s);
            Names names;
            for (const walk::Reachable& reachable : m_walker.controls()) {
                names.emplace_back(reachable.control->name());
            }
            // The product is 1 only if both buttons are there exactly once. An open lesson leaves
            // just its own button in reach, so seeing both means the menu is at rest.
            if (std::ranges::count(names, "btn_lec1_blues") *
                    std::ranges::count(names, "btn_tips1") ==
                1) {
                return true;
            }
            take_a_way_out(names);
        }
        return false;
    }

private:
    void take_a_way_out(const Names& names) {
        // The order is the priority. movieClip_11 stands before btn_lec because the store panel
        // can offer both, and there btn_lec leads further in. With a lesson open, the btn_
        // prefixes find the button that closes it.
        for (const char* const way : {"ad_close", "consent_", "cerrar_", "btn_salir",
                                      "btn_prev_info2", "btn_clip_nota_cerrar", "movieClip_11",
                                      "btn_lec", "btn_tar", "btn_tips", "button_a", "button_1"}) {
            for (const std::string& name : names) {
                if (name.starts_with(way) && m_walker.tap(name)) {
                    return;
                }
            }
        }
    }

    Point point_on_a_control() {
        const auto controls = m_walker.controls();
        // An empty list must not reach below(), and a control without a point to tap gets a random
        // one.
        return controls.empty()
                   ? m_dice.point()
                   : controls[m_dice.below(controls.size())].point.value_or(m_dice.point());
    }

    void tap(Point at) {
        m_walker.stage().pointer().press(at);
        m_walker.stage().pointer().release(at);
    }

    void drag(Point from) {
        const Point to = m_dice.point();
        m_walker.stage().pointer().press(from);
        // Time passes between press, move and release, so the app can take turns during the drag.
        m_walker.wait(20ms);
        m_walker.stage().pointer().move((from + to) * 0.5);
        m_walker.wait(m_dice.below(100) * 1ms);
        m_walker.stage().pointer().release(to);
    }

    std::unique_ptr<Files> start_up_files() {
        auto files = std::make_unique<MoodyFiles>(m_dice);
        // The walker owns the files; this pointer only borrows them.
        m_files = files.get();
        return files;
    }

    // A fixed seed unless shuffling is on, so that a plain run repeats itself. The order of these
    // three members matters: start_up_files() runs while m_walker is built, uses m_dice and sets
    // m_files. Declared later, m_files would be reset to null.
    Dice m_dice{GTEST_FLAG_GET(shuffle) ? ::testing::UnitTest::GetInstance()->random_seed() : 1U};
    MoodyFiles* m_files = nullptr;
    walk::Walker m_walker{WOODSHED_ASSETS, {}, start_up_files()};
};

TEST_F(Monkey, CannotBreakTheAppOrGetLostInIt) {
    for (int action = 1; action <= actions_per_run; ++action) {
        SCOPED_TRACE(action);
        act();
        // An ASSERT inside check() leaves only check() itself; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(check());
        let_answers_in();
        ASSERT_NO_FATAL_FAILURE(check());
        if (action % 100 == 0) {
            ASSERT_TRUE(finds_the_course_menu());
        }
    }
}

}  // namespace
}  // namespace woodshed::testing
