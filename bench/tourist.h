#pragma once

#include <stdexcept>

#include "course/menu/catalogue.h"
#include "tools/walk/walker.h"

namespace woodshed::bench {

/// Goes through the course by taps. A benchmark overrides the steps that it measures or mirrors.
class Tourist {
public:
    virtual ~Tourist() = default;

    void open_menu();

    /// From the menu to every view and recording of every tip and sheet, and back.
    void see_everything();

    /// Throws if no finger can reach the control.
    virtual void tap(std::string_view name);
    virtual void wait(Seconds time) { m_walker.wait(time); }

    walk::Walker& walker() { return m_walker; }

protected:
    /// Called wherever the picture has come to rest.
    virtual void look() {}

    /// Where the tour is, for a reader.
    const std::string& place() const { return m_place; }

    std::runtime_error out_of_reach(std::string_view name) const;

private:
    void see_tips();
    void see_sheets(const course::LessonMovie& lesson);
    void see_page(const course::SheetPage& page);

    walk::Walker m_walker{desktop::assets_folder()};
    std::string m_place = "start";
};

}  // namespace woodshed::bench
