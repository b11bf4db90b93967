#include "authoring/engraving/engraver.h"

#include <algorithm>
#include <cassert>

#include "authoring/engraving/layout.h"
#include "authoring/engraving/press.h"
#include "authoring/engraving/transcription.h"

namespace woodshed::authoring {
namespace {

// In staff spaces.
constexpr double greatest_gap = 12;
constexpr double overhang = 0.3;  ///< The pen's width takes a full line just past its length.

double total_height(const Systems& systems) {
    double total = 0;
    for (const Drawing& system : systems) {
        total += system.bounds().height;
    }
    return total;
}

/// Spreads the systems down the box, with a little air over the first and under the last.
Drawing stacked(const Systems& systems, const Rect& box, double space) {
    const auto count = static_cast<double>(systems.size());
    const double spare = box.height / space - total_height(systems);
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
    std::string next_attempt() const { return transcribe(*m_request, best()); }

    /// Drops the layouts that the attempt shows to be too large, and keeps it if it is not one.
    void judge(const Systems& systems) {
        const Layout tried = best();
        assert(systems.size() == tried.lines.size());
        drop_too_wide(tried, systems);
        drop_too_high(systems);
        if (best() == tried) {
            m_drawing = stacked(systems, m_request->box, tried.space);
        }
    }

    /// Gives up being larger than `other`, if both are of one series.
    void match(const Job& other) {
        if (m_request->series && m_request->series == other.m_request->series &&
            best().space > other.best().space) {
            const double space = other.best().space;
            std::erase_if(m_layouts, [&](const Layout& layout) { return layout.space > space; });
            m_drawing = {};
        }
    }

private:
    const Layout& best() const {
        if (m_layouts.empty()) {
            throw SourceError(
                m_request->score.location,
                "the music overflows its view of {} by {}: it needs fewer notes or bars",
                m_request->box.width, m_request->box.height);
        }
        return m_layouts.front();
    }

    /// A line that cannot be set in its width comes out longer, and shows what it needs.
    void drop_too_wide(const Layout& tried, const Systems& systems) {
        for (std::size_t i = 0; i < systems.size(); ++i) {
            const double largest = m_request->box.width / (systems[i].bounds().width - overhang);
            std::erase_if(m_layouts, [&](const Layout& layout) {
                return tried.space > largest && layout.space > largest &&
                       std::ranges::count(layout.lines, tried.lines[i]) > 0;
            });
        }
    }

    /// As many lines are about as high, wherever they break.
    void drop_too_high(const Systems& systems) {
        const double gaps = least_gap_between_lines * static_cast<double>(systems.size() - 1);
        const double largest = m_request->box.height / (total_height(systems) + gaps);
        std::erase_if(m_layouts, [&](const Layout& layout) {
            return layout.lines.size() == systems.size() && layout.space > largest;
        });
    }

    const EngravingRequest* m_request;
    std::vector<Layout> m_layouts;
    Drawing m_drawing;
};

std::vector<Job*> unfinished(std::vector<Job>& jobs) {
    std::vector<Job*> open;
    for (Job& job : jobs) {
        for (const Job& other : jobs) {
            job.match(other);
        }
        if (job.drawing().empty()) {
            open.push_back(&job);
        }
    }
    return open;
}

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
    for (auto open = unfinished(jobs); !open.empty(); open = unfinished(jobs)) {
        attempt(open, folders);
    }

    std::vector<Drawing> drawings(jobs.size());
    std::ranges::transform(jobs, drawings.begin(), &Job::drawing);
    return drawings;
}

}  // namespace woodshed::authoring
