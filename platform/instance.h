#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene.h"

namespace woodshed {

class Stage;

/// A node of the tree on the stage. It may have a look, children, and handlers for taps.
class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    /// Empty unless the layout gave it one.
    std::string_view name() const { return m_placement ? m_placement->name : std::string_view{}; }

    /// Null for the stage's own root, and once the instance has been removed.
    Instance* parent() const { return m_parent; }

    /// Whether this is `ancestor`, or lies somewhere inside it.
    bool is_within(const Instance& ancestor) const;

    /// This instance and all that lie inside it, bottom first.
    std::vector<Instance*> family();

    /// Adds `child` above the other children. It stays until it is removed.
    template <class Child>
    Child& add_child(std::unique_ptr<Child> child) {
        Child& added = *child;
        insert(std::move(child), m_children.size());
        return added;
    }

    /// Takes the instance off the stage at once. It is destroyed when the turn ends, so this is
    /// safe inside its own handlers and scripts.
    void remove_from_parent();

    /// Gives the instance `handler`, unless it already carries an equal one.
    template <class Handler>
    void add_tap_handler(const Handler& handler) {
        const auto is_equal = [&](const std::function<void()>& carried) {
            const auto* same_kind = carried.target<Handler>();
            return same_kind && *same_kind == handler;
        };
        if (std::none_of(m_handlers.begin(), m_handlers.end(), is_equal)) {
            m_handlers.emplace_back(handler);
        }
    }

    /// Who takes a tap on this instance: the nearest with a handler, from here upwards, or null.
    Instance* tap_target();

    /// Runs the handlers in the order given. One that is given meanwhile waits for the next tap.
    void tap();

protected:
    Stage& stage() const { return *m_stage; }

    /// The parent's children that come after this one.
    std::span<const std::unique_ptr<Instance>> siblings_above() const;

    /// The child of that name, or null.
    Instance* find_child(std::string_view name) const;

    /// The child that stands for `placement`, or null.
    Instance* find_child(const Placement& placement) const;

    /// Adds the child that stands for `placement`, at that placement's depth.
    void place_child(std::unique_ptr<Instance> child, const Placement& placement,
                     const Movie& movie);

    /// Gives each placed child its pose on `frame`, and removes those that it does not hold.
    void pose_children(Frame frame);

    /// Adds the instance and its children to `scene`, with its parent's origin at `origin`.
    virtual void compose(Scene& scene, Point origin, const Rect& window);

private:
    friend class Stage;

    virtual bool is_raised() const { return false; }

    /// How long until the instance changes by itself; nothing while it rests.
    virtual std::optional<Seconds> time_to_change() const { return std::nullopt; }

    /// Called with no more time than `time_to_change` gave.
    virtual void pass_time(Seconds /*elapsed*/) {}

    virtual void end_turn() {}
    virtual void silence() {}

    void gather(std::vector<Instance*>& members);
    void insert(std::unique_ptr<Instance> child, std::size_t depth);

    Stage* m_stage = nullptr;
    Instance* m_parent = nullptr;
    const Movie* m_movie = nullptr;
    const Placement* m_placement = nullptr;
    Pose m_pose;
    std::vector<std::unique_ptr<Instance>> m_children;  ///< The placed ones, then the added ones.
    std::vector<std::function<void()>> m_handlers;
};

}  // namespace woodshed
