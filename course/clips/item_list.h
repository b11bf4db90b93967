/*
 * Wires each list button to open its item: the tap moves the mark, creates the item's clip on the
 * root and sends the root to its item frame.
 */
#pragma once

#include "course/clips/clip_tables.h"
#include "platform/clip.h"

namespace woodshed::course {

/// The scrolling list of a content movie. It opens items, and marks the one opened last.
class ItemList : public Clip {
public:
    ItemList(std::vector<ListEntry> entries, Listener trace)
        : m_entries(std::move(entries)), m_trace(std::move(trace)) {}

private:
    void enter(Frame frame) override {
        if (frame == 1) {
            for (const ListEntry& entry : m_entries) {
                // The handler keeps this pointer, so m_entries must not change afterwards.
                on_tap(entry.button, &ItemList::open_item, &entry);
            }
        }
    }

    void open_item(const ListEntry* entry) {
        // Unmarking comes first, so that a button tapped twice in a row ends up marked.
        show_button(m_last_button, list_button_frame::normal);
        show_button(entry, list_button_frame::marked);
        m_last_button = entry;
        root().create_child(entry->item_class);
        m_trace("Mouse clicked");
        root().go_to_and_stop(content_frame::item);
    }

    void show_button(const ListEntry* entry, Frame look) {
        // The entry is null before the first item has been opened.
        if (Clip* button = entry ? find_clip(entry->button) : nullptr) {
            button->go_to_and_stop(look);
        }
    }

    std::vector<ListEntry> m_entries;
    Listener m_trace;
    const ListEntry* m_last_button = nullptr;
};

}  // namespace woodshed::course
