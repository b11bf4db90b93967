#pragma once

#include "course/menu/advertising_flow.h"
#include "course/start/screen.h"

namespace woodshed::course {

/// The hub of the course, from which every lesson, assignment and tips module opens.
class CourseMenu : public Screen {
public:
    CourseMenu(std::string_view language_code, AdvertisingProvider& provider, Listener trace);

private:
    void enter(Frame frame) override;
    void enter_open_frame(const LoaderSlot& slot);

    AdvertisingFlow m_advertising;
};

}  // namespace woodshed::course
