#include "platform/scene.h"

namespace woodshed {
namespace {

/// Halfway between light and dark, so that it shows on either.
constexpr Colour press_wash{0x8092b866};

/// The area that a sprite hides for certain: its first mark, if that is a solid rectangle.
Rect cover_of(const Sprite& sprite) {
    const Mark& backing = sprite.shape->marks.front();
    const Outline& outline = sprite.movie->outlines[backing.outline];
    if (!outline.is_rectangle() || !sprite.movie->colours[backing.colour].opaque()) {
        return {};
    }
    return outline.bounds().moved(sprite.at + backing.at()).intersected(sprite.window);
}

/// Screens lie on top of one another, so most of a scene is hidden. Topmost first.
std::vector<const Sprite*> visible_sprites(const Scene& scene) {
    std::vector<const Sprite*> visible;
    std::vector<Rect> covers;
    for (auto sprite = scene.rbegin(); sprite != scene.rend(); ++sprite) {
        const Rect area = sprite->visible_bounds();
        const auto hides_it = [&](const Rect& cover) { return cover.contains(area); };
        if (area.empty() || std::any_of(covers.begin(), covers.end(), hides_it)) {
            continue;
        }
        visible.push_back(&*sprite);
        if (const Rect cover = cover_of(*sprite); !cover.empty()) {
            covers.push_back(cover);
        }
    }
    return visible;
}

void paint(const Sprite& sprite, const Instance* pressed, Canvas& canvas) {
    canvas.clip_to(sprite.window);
    for (const Mark& mark : sprite.shape->marks) {
        const Outline& outline = sprite.movie->outlines[mark.outline];
        const Colour colour = sprite.movie->colours[mark.colour];
        if (colour.alpha() != 0) {
            canvas.fill(outline, sprite.at + mark.at(), colour);
        }
        if (sprite.owner == pressed && &mark == &sprite.shape->marks.front()) {
            canvas.fill(outline, sprite.at + mark.at(), press_wash);
        }
    }
}

}  // namespace

Instance* instance_at(const Scene& scene, Point point) {
    const auto hit = std::find_if(scene.rbegin(), scene.rend(), [point](const Sprite& sprite) {
        return sprite.visible_bounds().contains(point);
    });
    return hit == scene.rend() ? nullptr : hit->owner;
}

void paint(const Scene& scene, const Instance* pressed, Canvas& canvas) {
    const auto visible = visible_sprites(scene);
    std::for_each(visible.rbegin(), visible.rend(),
                  [&](const Sprite* sprite) { paint(*sprite, pressed, canvas); });
}

}  // namespace woodshed
