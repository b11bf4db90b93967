/*
 * Keeps a tree in which a parent owns its children, ordered from bottom to top, and each child
 * points back at its parent. Children that stand for a placement come first, in the order of the
 * timeline's table, and those added by script follow. `insert` links a child in, and
 * `remove_from_parent` unlinks it and hands it to the stage instead of destroying it. Drawing
 * walks down the tree and adds up offsets, while the search for a tap target walks up.
 */
#include "platform/instance.h"

#include "platform/stage.h"

namespace woodshed {
namespace {

const Pose& pose_on(Frame frame, const Placement& placement) {
    const auto is_to_come = [](Frame now, const Pose& pose) { return now < pose.from; };
    // The last pose that has begun holds: with poses from 1, 5 and 9, frame 7 finds 9 as the first
    // still to come and steps back to 5. The first pose must have begun by `frame`, or the step
    // back would leave the list.
    return *std::prev(
        std::upper_bound(placement.poses.begin(), placement.poses.end(), frame, is_to_come));
}

template <class Test>
Instance* first_of(const std::vector<std::unique_ptr<Instance>>& children, Test test) {
    const auto found = std::find_if(children.begin(), children.end(), test);
    return found == children.end() ? nullptr : found->get();
}

auto place_of(const Instance* child, std::vector<std::unique_ptr<Instance>>& children) {
    return std::find_if(children.begin(), children.end(),
                        [child](const auto& sibling) { return sibling.get() == child; });
}

}  // namespace

bool Instance::is_within(const Instance& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->is_within(ancestor));
}

std::vector<Instance*> Instance::family() {
    std::vector<Instance*> members;
    gather(members);
    return members;
}

void Instance::remove_from_parent() {
    if (!m_parent) {
        return;
    }
    // Clearing the parent first makes a second call return early. The place is looked up before
    // the pointer is moved out, since the emptied slot would no longer match `this`.
    auto& siblings = std::exchange(m_parent, nullptr)->m_children;
    const auto self = place_of(this, siblings);
    m_stage->retire(std::move(*self));
    siblings.erase(self);
}

Instance* Instance::tap_target() {
    if (!m_handlers.empty()) {
        return this;
    }
    return m_parent ? m_parent->tap_target() : nullptr;
}

void Instance::tap() {
    // The loop runs over a copy because a handler may add another, and growing the member list
    // would invalidate the iterators.
    for (const auto handlers = m_handlers; const auto& handler : handlers) {
        handler();
    }
}

std::span<const std::unique_ptr<Instance>> Instance::siblings_above() const {
    if (!m_parent) {
        return {};
    }
    auto& siblings = m_parent->m_children;
    const auto self = place_of(this, siblings);
    // The span views the parent's own list, so it goes stale as soon as a child is inserted or
    // removed there.
    return std::span{siblings.data(), siblings.size()}.subspan(self - siblings.begin() + 1);
}

Instance* Instance::find_child(std::string_view name) const {
    return first_of(m_children, [name](const auto& child) { return child->name() == name; });
}

Instance* Instance::find_child(const Placement& placement) const {
    return first_of(m_children,
                    [&](const auto& child) { return child->m_placement == &placement; });
}

void Instance::place_child(std::unique_ptr<Instance> child, const Placement& placement,
                           const Movie& movie) {
    child->m_placement = &placement;
    child->m_movie = &movie;
    const auto lies_lower = [&](const auto& sibling) {
        // Addresses give the depth, so the placements must be elements of one vector. With entries
        // 0 and 2 present, entry 1 counts one lower sibling and goes between them.
        return sibling->m_placement && sibling->m_placement < &placement;
    };
    insert(std::move(child), std::count_if(m_children.begin(), m_children.end(), lies_lower));
}

void Instance::pose_children(Frame frame) {
    // Going from the top down, a removal shifts only children that have already been visited.
    for (std::size_t depth = m_children.size(); depth-- > 0;) {
        Instance& child = *m_children[depth];
        if (!child.m_placement) {
            continue;
        }
        if (child.m_placement->frames.contains(frame)) {
            child.m_pose = pose_on(frame, *child.m_placement);
        } else {
            child.remove_from_parent();
        }
    }
    m_stage->invalidate();
}

void Instance::compose(Scene& scene, Point origin, const Rect& window) {
    const Point at = origin + m_pose.at;
    if (m_pose.shape) {
        scene.push_back({this, m_movie, &m_movie->shapes[*m_pose.shape], at, window});
    }
    // The first pass draws the ordinary placed children and the second the raised and the added
    // ones, each in list order. With A raised, B plain and C added, the scene gets B, A, C.
    for (const bool raised : {false, true}) {
        for (const auto& child : m_children) {
            const bool added_by_script = !child->m_placement;
            if ((added_by_script || child->is_raised()) == raised) {
                child->compose(scene, at, window);
            }
        }
    }
}

void Instance::gather(std::vector<Instance*>& members) {
    members.push_back(this);
    for (const auto& child : m_children) {
        child->gather(members);
    }
}

void Instance::insert(std::unique_ptr<Instance> child, std::size_t depth) {
    // The child takes over this instance's stage, so an instance can be given children only once
    // it has a stage itself.
    child->m_stage = m_stage;
    child->m_parent = this;
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(depth), std::move(child));
    m_stage->invalidate();
}

}  // namespace woodshed
