/*
 * Records whole pieces and examines the resulting MP3 files: their loudness, their length, the
 * seam of a loop and their reuse from the cache. Most tests share a two-bar lick and vary the
 * tempo, so the expected durations follow from the number of beats. The fixture supplies a studio,
 * a cache and an output file in a scratch folder for each test. Where independence from the cache
 * matters, a second studio gets a cache of its own.
 */
#include <gmock/gmock.h>

#include "authoring/sound/mixing.h"
#include "authoring/source/files.h"
#include "tests/authoring/sound/listening.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

const char* const lick = "A7 | 8 r 3:7b1 2:5 1:5 2 2:8~\nD7 | 4 3:7 3:5 2 4:7";

using Recordings = Listening;

TEST_F(Recordings, AreEquallyLoudAndNeitherClipNorClick) {
    for (const auto& [music, settings] : {std::pair{lick, "tempo: 120"},
                                          {lick, "tempo: 120\ntone: overdrive"},
                                          {"E7 | 8 [020100]> * * * *> * * *", "tempo: 160"},
                                          {"E9 | 16 [x7677x]'> X X X 2. r", "groove: funk"},
                                          {"A7 | mute 4 5:0 * * *", "groove: jazz"},
                                          {"A7 | ?", "tempo: 100"}}) {
        SCOPED_TRACE(music);
        const Samples sound = hear(piece(music, settings)).samples;
        EXPECT_NEAR(loudness_of(sound), -17, 1);
        EXPECT_LT(peak_of(sound), 0.95);
        // The first four samples must start near zero and the last hundred must have faded out; a
        // jump at either end would be heard as a click.
        EXPECT_LT(peak_of({sound.begin(), sound.begin() + 4}), 0.02);
        EXPECT_LT(peak_of({sound.end() - 100, sound.end()}), 0.001);
    }
}

TEST_F(Recordings, APageIsCountedInAndRepeatedIfThereIsRoom) {
    struct Case {
        Seconds room;
        Framing framing;
        Seconds length;
    };
    const Score score = piece(lick, "tempo: 120");
    // At 120 the lick lasts 4 s and a bar of counting in 2 s. Played twice with 1.5 s to ring out
    // it needs 2 + 8 + 1.5 = 11.5 s; with 11.4 s of room it is played once, in 7.5 s. A bare page
    // stays at 5 s however much room there is.
    for (const auto& [room, framing, length] : {Case{11.5s, Framing::full, 11.5s},
                                                {11.4s, Framing::full, 7.5s},
                                                {5.1s, Framing::bare, 5s},
                                                {60s, Framing::bare, 5s}}) {
        EXPECT_DOUBLE_EQ(page_length(score, room, framing).count(), length.count());
        studio.record_page(score, room, file, framing);
        EXPECT_EQ(Heard(file).samples.size(), samples_in(length));
    }
    studio.record_page(piece("N.C. | 1 3:7"), 10s, file);
    // Four counts and then the note, a second apart. A repeat would need 4 + 8 + 1.5 = 13.5 s, so
    // the note comes only once.
    EXPECT_THAT(Heard(file).attacks(),
                testing::Pointwise(testing::DoubleNear(0.01), {0.03, 1.03, 2.03, 3.03, 4.03}));
}

TEST_F(Recordings, MusicThatOverflowsIsRefusedWithATempoThatFits) {
    EXPECT_THAT([&] { studio.record_page(piece(lick), 10s, file); },
                ThrowsMessage<SourceError>(testing::AllOf(
                    HasSubstr("piece.yaml:"), HasSubstr("13.5 s"), HasSubstr("tempo of 85"))));
    EXPECT_FALSE(exists(file));
    EXPECT_NO_THROW(page_length(piece(lick, "tempo: 85"), 10s));
}

TEST_F(Recordings, ALoopLastsOnePassAndHasNoSeam) {
    const Loop loop = studio.record_loop(piece(lick, "tempo: 72"), Seconds{1.0 / 3}, file);
    const Heard heard(file);
    const std::size_t start = samples_in(loop.start);
    const std::size_t end = samples_in(loop.end);
    // Eight beats at 72 last 6.667 s, which is 294000 samples at 44100 a second.
    EXPECT_EQ(end - start, 294000);
    // The recording has to run on past the end of the loop, because the 200 ms that follow are
    // compared with those after the start.
    ASSERT_GE(heard.samples.size(), end + samples_in(200ms));
    EXPECT_GT(heard.level(0, 0.3), -40) << "the pickup";

    Heard difference = heard;
    for (std::size_t index = 0; index < samples_in(200ms); ++index) {
        // What remains is the difference between starting the loop and running on past its end. If
        // the jump back is to go unheard, it must be at least 15 dB quieter than the music there.
        difference.samples[start + index] -= heard.samples[end + index];
    }
    const double seam = loop.start.count();
    EXPECT_LT(difference.level(seam, seam + 0.2), heard.level(seam, seam + 0.2) - 15);
}

TEST_F(Recordings, DoNotDependOnWhatWasRecordedBefore) {
    studio.record_ending(piece(lick), file);
    // A separate cache forces the lick to be recorded anew, after another piece has used the same
    // studio.
    Studio busy(folder / "another cache");
    busy.record_ending(piece("E7 | mute 2 6:0 3:7b1", "groove: jazz"), folder / "other.mp3");
    busy.record_ending(piece(lick), folder / "again.mp3");
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole MP3 files.
    EXPECT_TRUE(read_file(file) == read_file(folder / "again.mp3"));
}

TEST_F(Recordings, ComeFromTheCacheUntilTheMusicChanges) {
    studio.record_ending(piece("A7 | 1 3:7"), file);
    // Marks the cached recording with text no MP3 would hold, so a later request shows whether it
    // was served from the cache. One recording must already be there, as the iterator is
    // dereferenced at once.
    write_file(*std::filesystem::directory_iterator(folder / "cache/recordings"), "kept");
    const auto is_kept = [&](const Score& score) {
        studio.record_ending(score, file);
        return read_file(file) == "kept";
    };
    // A fingering does not change the sound, so the cached file is still used; vibrato, another
    // chord or another tone is recorded anew.
    EXPECT_TRUE(is_kept(piece("A7 | 1 3:7(3)")));
    EXPECT_FALSE(is_kept(piece("A7 | 1 3:7~")));
    EXPECT_FALSE(is_kept(piece("D7 | 1 3:7")));
    EXPECT_FALSE(is_kept(piece("A7 | 1 3:7", "tone: overdrive")));
}

TEST(SoundFont, NamesAMissingSoundFontAndItsPackage) {
    EXPECT_THAT([] { SoundFont("nowhere.sf2"); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("nowhere.sf2"), HasSubstr("fluid-soundfont-gm"))));
}

}  // namespace
}  // namespace woodshed::authoring
