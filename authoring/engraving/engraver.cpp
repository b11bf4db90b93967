#include "authoring/engraving/engraver.h"

#include <algorithm>
#include <cassert>

#include "authoring/engraving/layout.h"
#include "authoring/engraving/press.h"
#include "authoring/engraving/transcription.h"

namespace woodshed::authoring {
namespace {

// In staff spaces.
constexpr double least_gap = 0.8;
constexpr double greatest_gap = 12;
constexpr double overhang = 0.3;  ///< The pen's width takes a full line just past its length.

Rect total_extent(const Systems& systems) {
    Rect total;
    for (const Drawing& system : systems) {
        total.width = std::max(total.width, system.bounds().width);
        total.height += system.bounds().height;
    }
    return total;
}

/// Spreads the systems down the box, with a little air over the first and under the last.
Drawing stacked(const Systems& systems, const Rect& box, double space) {
    const auto count = static_cast<double>(systems.size());
    const double spare = box.height / space - total_extent(systems).height;
    const double gap = std::min(spare / (count - 0.25), greatest_gap);
    double top = (spare - gap * (count - 1)) / 2;
    Drawing page;
    for (const Drawing& system : systems) {
        page += system.moved({0, top});
        top += system.bounds().height + gap;
    }
    return page.scaled(space).moved(box.origin());
}

/// A request on its way through its layouts, until one fits.
class Job {
public:
    explicit Job(const EngravingRequest& request)
        : m_request(&request), m_layouts(layouts_for(request)) {}

    const Drawing& drawing() const { return m_drawing; }

    std::string next_attempt() const {
        if (m_layouts.empty()) {
            throw SourceError(
                m_request->score.location,
                "the music overflows its view of {} by {}: it needs fewer notes or bars",
                m_request->box.width, m_request->box.height);
        }
        return transcribe(*m_request, m_layouts.front());
    }

    /// Keeps the attempt if it fits, or else drops the layouts that it shows to be too large.
    void judge(const Systems& systems) {
        const Layout tried = m_layouts.front();
        assert(systems.size() == tried.starts.size());
        const double fitting = largest_space(systems);
        if (tried.space <= fitting) {
            m_drawing = stacked(systems, m_request->box, tried.space);
            return;
        }
        std::erase_if(m_layouts, [&](const Layout& layout) {
            return layout.starts.size() == tried.starts.size() && layout.space > fitting;
        });
    }

private:
    double largest_space(const Systems& systems) const {
        const Rect extent = total_extent(systems);
        const double gaps = least_gap * static_cast<double>(systems.size() - 1);
        return std::min(m_request->box.width / (extent.width - overhang),
                        m_request->box.height / (extent.height + gaps));
    }

    const EngravingRequest* m_request;
    std::vector<Layout> m_layouts;
    Drawing m_drawing;
};

void attempt(const std::vector<Job*>& jobs, const Folders& folders) {
    std::vector<std::string> scores(jobs.size());
    std::ranges::transform(jobs, scores.begin(), &Job::next_attempt);
    const std::vector<Systems> printed = print(scores, folders.cache / "engravings");
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        jobs[i]->judge(printed[i]);
    }
}

}  // namespace

std::vector<Drawing> engrave(std::span<const EngravingRequest> requests, const Folders& folders) {
    std::vector<Job> jobs(requests.begin(), requests.end());
    std::vector<Job*> open(jobs.size());
    std::ranges::transform(jobs, open.begin(), [](Job& job) { return &job; });
    while (!open.empty()) {
        attempt(open, folders);
        std::erase_if(open, [](const Job* job) { return !job->drawing().empty(); });
    }

    std::vector<Drawing> drawings(jobs.size());
    std::ranges::transform(jobs, drawings.begin(), &Job::drawing);
    return drawings;
}

}  // namespace woodshed::authoring
