/*
 * Builds the opening screen: a poster with a name, a subject and a stretch of guitar neck, a
 * control to start, and a privacy notice that can be dismissed. The neck is calculated from the
 * spacing of real frets, so wires and finger marks agree. The poster fills the stage and therefore
 * goes in before the controls.
 */
#include <array>
#include <cmath>

#include "authoring/score/score.h"
#include "authoring/screens/movies.h"
#include "authoring/screens/parts.h"
#include "course/start/start_tables.h"

namespace woodshed::authoring {
namespace {

constexpr Rect name_area{0, 104, stage_area.width, 68};
constexpr Rect subject_area{0, 172, stage_area.width, 22};
constexpr Rect neck_area{0, 232, stage_area.width, 132};
constexpr Point start_button_centre{stage_area.centre().x, 458};
constexpr double start_button_size = 96;
constexpr Rect privacy_area{margin, 568, stage_area.width - 2 * margin, 60};

/// Where the wire of `fret` lies, on a real neck seen from the fourth fret to the eighth.
double wire_x(int fret) {
    // Each fret shortens the string by the twelfth root of two, so the twelfth lies halfway along
    // the scale, at -296 + 810 = 514. The nut is off the stage to the left: fret 4 falls at about
    // 38 and fret 8 at about 303. The divisor 12.0 keeps the division from dropping its fraction.
    constexpr double scale_length = 1620;
    constexpr double nut_x = -296;
    return nut_x + scale_length * (1 - std::exp2(-fret / 12.0));
}

double string_y(int string) {
    // The half step centres each string in its share of the neck. With six strings a share is 22,
    // so the first lies at 243 and the sixth at 353.
    return neck_area.y + neck_area.height * (string - 0.5) / string_count;
}

/// A stretch of neck, with the notes of a first blues lick in A.
Drawing neck() {
    Drawing drawing = rectangle(neck_area, palette::rosewood);
    for (int fret = 4; fret <= 8; ++fret) {
        drawing += line({wire_x(fret), neck_area.y}, {wire_x(fret), neck_area.bottom()}, 3,
                        palette::fret_wire);
    }
    for (int string = 1; string <= string_count; ++string) {
        // Strings get thicker downwards, from 1.0 for the first to 2.5 for the sixth.
        const double gauge = 0.7 + 0.3 * string;
        drawing +=
            rectangle({0, string_y(string) - gauge / 2, neck_area.width, gauge}, palette::string);
    }
    // Each pair is a string and a fret, in the order of `string, fret` in the loop.
    constexpr std::array<std::pair<int, int>, 5> lick{{{1, 5}, {2, 8}, {3, 5}, {3, 7}, {4, 7}}};
    for (const auto& [string, fret] : lick) {
        // A finger presses between two wires, so the mark is halfway from the wire before to the
        // fret's own. For fret 5 these are at about 38 and 110, which puts the mark at about 74.
        drawing +=
            disc({(wire_x(fret - 1) + wire_x(fret)) / 2, string_y(string)}, 9.5, palette::amber);
    }
    return drawing;
}

Drawing poster(const Source& words) {
    constexpr TextStyle name{Typeface::slab, 48, palette::cream, Align::centre};
    constexpr TextStyle subject{.typeface = Typeface::semibold,
                                .colour = palette::mist,
                                .across = Align::centre,
                                .tracking = 4};
    return rectangle(stage_area, palette::night) + text(words["name"].words(), name_area, name) +
           text(words["subject"].words(), subject_area, subject) + neck();
}

/// One control in two places: the menus cover the big button and leave the home icon showing.
Timeline start_and_home() {
    Timeline button;
    // Both drawings belong to one clip, so a single instance name covers the big button and the
    // home icon.
    button.draw({}, round_button("play_arrow", start_button_centre, start_button_size));
    button.draw({}, corner_button("home"));
    return button;
}

Drawing privacy_link(const Words& label, const Rect& area) {
    const TextStyle style = style::in(palette::cream, style::body);
    const Rect label_area = Rect::between({area.x + 44, area.y}, {area.right(), area.bottom()});
    // The rule is as wide as the measured label, so it fits whatever the language. The measurement
    // must use the same width and style as the text below.
    const Rect underline{label_area.x, area.centre().y + 8,
                         measure(label, label_area.width, style).width, 1};
    return card(area, palette::clear) +
           icon("shield", {area.x + 24, area.centre().y}, 20, palette::cream) +
           text(label, label_area, style) + rectangle(underline, palette::cream);
}

Timeline privacy_panel(const Words& label) {
    constexpr FrameRange shown{course::privacy_frame::shown};
    // Leaves a square at the right end, as wide as the notice is high, for the cross. With a
    // height of 60, the cross is centred 30 past the end of the link, so the two controls do not
    // overlap.
    constexpr Rect link{privacy_area.x, privacy_area.y, privacy_area.width - privacy_area.height,
                        privacy_area.height};
    constexpr Point cross{link.right() + privacy_area.height / 2, link.centre().y};

    // The card and both controls exist only in the `shown` frame, so the `dismissed` frame is
    // empty.
    Timeline panel("PRIVACYPOLICY_4", course::privacy_frame::dismissed);
    panel.draw(shown, card(privacy_area));
    panel.control("button_URL", shown, privacy_link(label, link));
    panel.control("button_cerra_URL", shown, icon_button("close", cross, palette::cream));
    return panel;
}

}  // namespace

Timeline start_screen(const Source& words) {
    Timeline screen("start_screen", course::start_frame::fixed);
    screen.draw(screen.all_frames(), poster(words));
    // "button_1" names the placed clip as a whole, not one of its two drawings.
    screen.place(screen.all_frames(), start_and_home(), {}, "button_1");
    screen.place(screen.all_frames(), privacy_panel(words["privacy"].words()));
    return screen;
}

}  // namespace woodshed::authoring
