/*
 * Offers the app to the page's scripts as a single `Player` object. The page is in charge: it
 * passes the time, asks whether a picture is due, has it drawn and hands in pointer events. Places
 * arrive in canvas pixels and are turned into stage units before the stage's pointer sees them.
 */
#include <limits>

#include <emscripten/bind.h>

#include "course/app.h"
#include "hosts/web/page_canvas.h"
#include "hosts/web/page_services.h"

namespace woodshed::web {
namespace {

/// The app, as the page's scripts see it. Times are in seconds, places in the canvas's pixels.
class Player {
public:
    Player(val page, val context)
        : m_services(std::move(page), [this] { return stage().now(); }),
          m_canvas(std::move(context)) {}

    bool is_shown() const { return m_app.state() == Loader::State::shown; }
    void deliver(int ticket, const val& contents) { m_services.deliver(ticket, contents); }

    void advance(double elapsed) { stage().advance(Seconds{elapsed}); }
    // With no turn ahead the page gets infinity, a plain number that it can compare like any
    // other.
    double time_to_next_turn() { return stage().time_to_next_turn().value_or(never).count(); }

    /// The pixels that the stage takes of a screen of that size.
    Rect stage_on(Point screen) const {
        // Follows from the given size alone, whatever size the canvas has now.
        return snapped(PixelGrid::fitting(screen).in_pixels(stage_area));
    }

    bool needs_drawing() { return stage().needs_drawing(); }
    void draw() {
        m_canvas.show([this](Canvas& canvas) { stage().draw(canvas); });
    }

    void press(Point at) { stage().pointer().press(on_stage(at)); }
    void move(Point to) { stage().pointer().move(on_stage(to)); }
    void release(Point at) { stage().pointer().release(on_stage(at)); }
    void cancel() { stage().pointer().cancel(); }
    void wheel(Point at, double distance) {
        // A distance has no origin, so it is only scaled: at a scale of 2, 100 pixels are 50 stage
        // units.
        stage().pointer().wheel(on_stage(at), distance / m_canvas.grid().scale);
    }

private:
    static constexpr Seconds never{std::numeric_limits<double>::infinity()};

    Stage& stage() { return m_app.stage(); }
    // Works from the element's present size, not from that of the last picture.
    Point on_stage(Point pixel) const { return m_canvas.grid().on_stage(pixel); }

    PageServices m_services;
    PageCanvas m_canvas;
    // Declared last, so that the services it refers to are there before it and outlive it. One
    // object serves as files, audio and browser.
    course::App m_app{{m_services, m_services, m_services}};
};

}  // namespace

EMSCRIPTEN_BINDINGS(woodshed) {
    emscripten::value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
    emscripten::value_object<Rect>("Rect")
        .field("x", &Rect::x)
        .field("y", &Rect::y)
        .field("width", &Rect::width)
        .field("height", &Rect::height);
    // A script that makes a player owns it, and must call its `delete` to free it.
    emscripten::class_<Player>("Player")
        .constructor<val, val>()
        .function("isShown", &Player::is_shown)
        .function("deliver", &Player::deliver)
        .function("advance", &Player::advance)
        .function("timeToNextTurn", &Player::time_to_next_turn)
        .function("stageOn", &Player::stage_on)
        .function("needsDrawing", &Player::needs_drawing)
        .function("draw", &Player::draw)
        .function("press", &Player::press)
        .function("move", &Player::move)
        .function("release", &Player::release)
        .function("cancel", &Player::cancel)
        .function("wheel", &Player::wheel);
}

}  // namespace woodshed::web
