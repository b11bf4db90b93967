// walk [ASSETS_FOLDER] reads a command a line, and answers each with a line of JSON:
//
//   tap NAME                  touch a control as a finger would, scrolling to it if need be
//   wait SECONDS              let time pass
//   shot FILE.png             write a picture of the stage
//   listen FILE.wav SECONDS   wait, and write what the learner hears

#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sndfile.hh>

#include "tools/walk/walker.h"

namespace woodshed::walk {
namespace {

using Json = nlohmann::ordered_json;

constexpr Seconds longest_wait = std::chrono::hours{1};

// The whole word must be a number from 0 to 3600: "2.5" passes, while "2s" fails for the letter
// left over, and "-1" and "3601" for their range.
std::optional<Seconds> parse_time(const std::string& word) {
    std::istringstream stream(word);
    double seconds = 0;
    const bool valid =
        stream >> seconds && stream.eof() && seconds >= 0 && Seconds{seconds} <= longest_wait;
    return valid ? std::optional{Seconds{seconds}} : std::nullopt;
}

bool listen(Walker& walker, const std::string& file, Seconds time) {
    // The file is opened before any time passes, so if that fails, the command ends with the stage
    // as it was.
    SndfileHandle wave(file, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, desktop::sample_rate);
    if (wave.error() != SF_ERR_NO_ERROR) {
        return false;
    }
    const std::vector<float> heard = walker.listen(time);
    // A short write, as on a full disk, fails the command too.
    return wave.write(heard.data(), std::ssize(heard)) == std::ssize(heard);
}

bool obey(Walker& walker, const std::string& line) {
    std::istringstream stream(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>{stream}, {}};
    const auto is = [&](std::string_view command, std::size_t arguments) {
        // The count must match exactly, so a name or path with a space in it fits no command.
        return words.size() == arguments + 1 && words.front() == command;
    };
    if (is("tap", 1)) {
        return walker.tap(words[1]);
    }
    if (is("shot", 1)) {
        return walker.shot(words[1]);
    }
    // The last word is read as a time only once `tap` and `shot`, which end in a name, are ruled
    // out. An empty line has no last word and comes out as false.
    const auto time = words.empty() ? std::nullopt : parse_time(words.back());
    if (time && is("wait", 1)) {
        walker.wait(*time);
        return true;
    }
    return time && is("listen", 2) && listen(walker, words[1], *time);
}

Json describe(Walker& walker, bool ok) {
    Json answer{{"ok", ok}, {"clips", Json::array()}, {"controls", Json::array()}};
    for (const Clip* clip : walker.clips()) {
        answer["clips"].push_back({{"movie", clip->movie_path()},
                                   {"class", clip->class_name()},
                                   {"frame", clip->current_frame()}});
    }
    for (const Reachable& reachable : walker.controls()) {
        const auto [x, y, width, height] = reachable.box;
        answer["controls"].push_back(
            {{"name", reachable.control->name()},
             {"box", {std::lround(x), std::lround(y), std::lround(width), std::lround(height)}}});
    }
    answer["sounds"] = walker.sounds();
    // Taking the events clears them, so each is told in one answer only.
    answer["events"] = walker.take_events();
    return answer;
}

int run(const std::filesystem::path& assets) {
    Walker walker(assets);
    if (walker.app().state() == Loader::State::failed) {
        std::cerr << "walk: no start movie can be read in " << assets << '\n';
        return 1;
    }
    for (std::string line; std::getline(std::cin, line);) {
        // The command is carried out before describe starts, so the answer shows the stage after
        // it. A command that fails is answered too, with "ok" false.
        const Json answer = describe(walker, obey(walker, line));
        // An indent of -1 keeps the answer on one line, and `replace` puts a substitute character
        // for invalid UTF-8, where dump would otherwise throw and end the run. `endl` flushes, so
        // a program that waits for each answer gets it at once.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return 0;
}

}  // namespace
}  // namespace woodshed::walk

int main(int argc, char** argv) try {
    if (argc > 2) {
        std::cerr << "usage: walk [ASSETS_FOLDER]\n";
        return 2;
    }
    return woodshed::walk::run(argc == 2 ? argv[1] : woodshed::desktop::assets_folder());
} catch (const std::exception& error) {
    std::cerr << "walk: " << error.what() << '\n';
    return 1;
}
