// Plays, taps and draws whatever the movie reader lets through. Seed it with built movies.

#include "course/scripts.h"
#include "hosts/desktop/mixer.h"
#include "hosts/desktop/picture.h"
#include "platform/advertising/local_provider.h"
#include "platform/loader.h"
#include "platform/stage.h"

namespace woodshed {
namespace {

using namespace std::chrono_literals;

constexpr double picture_scale = 0.25;

/// A machine on which every movie is the same file, and there are no recordings.
struct OneMovie : Files, Browser {
    explicit OneMovie(Bytes contents) : file(std::move(contents)) {}

    void fetch(const std::string& /*file*/, Answer answer) override { answer(file); }
    void open_in_new_window(const std::string& /*address*/) override {}

    Bytes file;
    desktop::Mixer mixer{"/nonexistent"};
};

/// The path decides which scripts the movie's classes get.
void play(OneMovie& machine, const std::string& path) {
    std::optional<LocalProvider> provider;
    Stage stage({machine, machine.mixer, machine}, [&](auto movie_path, auto class_name) {
        return course::script_for(movie_path, class_name, {*provider, [](std::string_view) {}});
    });
    provider.emplace(stage);
    stage.root().add_child(std::make_unique<Loader>()).load(path);

    for (const Point at : {Point{180, 200}, {180, 608}, {330, 608}, {330, 80}, {28, 28}}) {
        stage.advance(0.3s);
        stage.pointer().wheel(at, 30);
        stage.pointer().press(at);
        desktop::Picture(picture_scale).draw(stage);
        stage.pointer().release(at);
    }
}

}  // namespace
}  // namespace woodshed

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace woodshed;
    // No mutation would get past the checksum, so the input is given a right one.
    OneMovie machine{sealed({data, data + size})};
    if (read_movie(machine.file)) {
        const std::array paths{"start", "2ing", "swfs/a1", "mods/1mod_ing"};
        play(machine, paths.at(size % paths.size()));
    }
    return 0;
}
