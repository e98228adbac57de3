#include "engine/media/sound.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/scratch.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using test::playing_chunks;

// With the audio device paused nothing finishes playing, so busy channels stay busy.
struct Sound_test : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(playing_chunks().empty()); }
    test::Paused_audio paused;
    GE::Resource_cache cache;
    GE::Sound_registry sounds{cache};
};

TEST_F(Sound_test, registering_a_name_again_keeps_the_second_file)
{
    sounds.register_sound("twice", "impactBell_heavy_003.ogg");
    sounds.register_sound("twice", "metalClick.ogg");
    sounds.play_sound("twice");
    EXPECT_EQ(playing_chunks(), std::vector<Mix_Chunk*>{cache.get_chunk("metalClick.ogg")->get()});
}

// Each game's registry has bindings of its own: a test's or another run's never change them.
TEST_F(Sound_test, two_registries_keep_their_own_bindings)
{
    GE::Sound_registry other(cache);
    sounds.register_sound("own", "impactBell_heavy_003.ogg");
    other.register_sound("own", "metalClick.ogg");
    sounds.play_sound("own");
    EXPECT_EQ(playing_chunks(),
              std::vector<Mix_Chunk*>{cache.get_chunk("impactBell_heavy_003.ogg")->get()});
}

TEST_F(Sound_test, two_names_on_one_file_share_one_chunk_and_overlap)
{
    sounds.register_sound("bell_a", "impactBell_heavy_001.ogg");
    sounds.register_sound("bell_b", "impactBell_heavy_001.ogg");
    sounds.play_sound("bell_a");
    sounds.play_sound("bell_b");
    sounds.play_sound("bell_b");
    Mix_Chunk* const shared = cache.get_chunk("impactBell_heavy_001.ogg")->get();
    EXPECT_EQ(playing_chunks(), (std::vector<Mix_Chunk*>{shared, shared, shared}));
}

// A broken or missing sound ended a running game at its first play. Now each such file is
// skipped with one warning naming it, and the other sounds still play.
TEST_F(Sound_test, a_sound_that_cannot_be_loaded_is_skipped_with_one_warning_and_the_others_play)
{
    const test::Scratch_folder folder("sounds");
    const auto broken = (folder / "broken.ogg").string();
    const auto not_ogg = (folder / "not_ogg.ogg").string();
    const auto missing = (folder / "missing.ogg").string();
    test::write_bytes(broken, std::string("OggS\0\2", 6) + std::string(40, '\x7f'));
    test::write_bytes(not_ogg, "just some text\n");
    sounds.register_sound("broken", broken.c_str());
    sounds.register_sound("not_ogg", not_ogg.c_str());
    sounds.register_sound("missing", missing.c_str());
    sounds.register_sound("good", "metalClick.ogg");

    testing::internal::CaptureStderr();
    for (int round = 0; round < 3; ++round) {
        for (const char* name : {"broken", "not_ogg", "missing", "never_registered"})
            EXPECT_NO_THROW(sounds.play_sound(name)) << name;
    }
    const std::string warnings = testing::internal::GetCapturedStderr();

    const struct {
        std::string file;
        std::string why;  // the start of what follows the file's name
    } refused[] = {{broken, ""},
                   {not_ogg, "not an OGG file"},
                   {missing, "the file is missing, unreadable or not a regular file"},
                   {"", "the file is missing"}};
    for (const auto& [file, why] : refused) {
        SCOPED_TRACE(file);
        const std::string named = "warning: Cannot load the sound \"" + file + "\": " + why;
        const auto first = warnings.find(named);
        EXPECT_NE(first, std::string::npos) << warnings;
        EXPECT_EQ(warnings.find(named, first + 1), std::string::npos) << "one warning only: " << warnings;
    }
    EXPECT_TRUE(playing_chunks().empty());
    sounds.play_sound("good");
    EXPECT_EQ(playing_chunks(), std::vector<Mix_Chunk*>{cache.get_chunk("metalClick.ogg")->get()});
}

TEST_F(Sound_test, a_refused_play_does_not_throw)
{
    const int channels = Mix_AllocateChannels(-1);
    ASSERT_GT(channels, 0);
    Mix_Chunk* const busy = cache.get_chunk("impactBell_heavy_000.ogg")->get();
    for (int channel = 0; channel < channels; ++channel)
        ASSERT_NE(Mix_PlayChannel(-1, busy, -1), -1) << Mix_GetError();
    ASSERT_EQ(Mix_PlayChannel(-1, busy, 0), -1) << "every channel should be busy";

    sounds.register_sound("refused", "metalClick.ogg");
    EXPECT_NO_THROW(sounds.play_sound("refused"));
    const auto chunks = playing_chunks();
    EXPECT_EQ(chunks.size(), static_cast<std::size_t>(channels));
    EXPECT_EQ(std::set<Mix_Chunk*>(chunks.begin(), chunks.end()), std::set<Mix_Chunk*>{busy});
}

}  // namespace

namespace {

TEST_F(Sound_test, effects_off_or_at_no_volume_play_nothing_and_a_volume_reaches_every_channel)
{
    sounds.register_sound("quiet", "metalClick.ogg");
    const struct {
        bool on;
        int percent;
        bool plays;
        int channel_volume;
    } cases[] = {
        {false, 100, false, MIX_MAX_VOLUME}, {true, 0, false, 0},   {true, 50, true, MIX_MAX_VOLUME / 2},
        {true, 130, true, MIX_MAX_VOLUME},   {true, 10, true, 12}, {true, 100, true, MIX_MAX_VOLUME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + (c.on ? " on" : " off"));
        sounds.set_effects(c.on, c.percent);
        sounds.play_sound("quiet");
        EXPECT_EQ(playing_chunks().size(), c.plays ? 1u : 0u);
        for (int channel = 0; channel < MIX_CHANNELS; ++channel)
            EXPECT_EQ(Mix_Volume(channel, -1), c.channel_volume);
        Mix_HaltChannel(-1);
    }
}

}  // namespace
