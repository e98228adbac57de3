#include "engine/media/sound.hpp"

#include "engine/app/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/playing_sounds.hpp"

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
};

TEST_F(Sound_test, registering_a_name_again_keeps_the_second_file)
{
    GE::register_sound("twice", "impactBell_heavy_003.ogg");
    GE::register_sound("twice", "metalClick.ogg");
    GE::play_sound("twice");
    EXPECT_EQ(playing_chunks(), std::vector<Mix_Chunk*>{GE::resource_cache().get_chunk("metalClick.ogg")->get()});
}

TEST_F(Sound_test, two_names_on_one_file_share_one_chunk_and_overlap)
{
    GE::register_sound("bell_a", "impactBell_heavy_001.ogg");
    GE::register_sound("bell_b", "impactBell_heavy_001.ogg");
    GE::play_sound("bell_a");
    GE::play_sound("bell_b");
    GE::play_sound("bell_b");
    Mix_Chunk* const shared = GE::resource_cache().get_chunk("impactBell_heavy_001.ogg")->get();
    EXPECT_EQ(playing_chunks(), (std::vector<Mix_Chunk*>{shared, shared, shared}));
}

// The name is left bound to an empty file, so every later play fails the same way.
TEST_F(Sound_test, an_unregistered_name_raises_on_every_play)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            GE::play_sound("never_registered");
            ADD_FAILURE() << "an unregistered name played";
        } catch (const GE::SDL_runtime_error& e) {
            EXPECT_EQ(e.what(), std::string("Mix_LoadWAV: ") + SDL_GetError());
        }
    }
    EXPECT_TRUE(playing_chunks().empty());
}

TEST_F(Sound_test, a_refused_play_does_not_throw)
{
    const int channels = Mix_AllocateChannels(-1);
    ASSERT_GT(channels, 0);
    Mix_Chunk* const busy = GE::resource_cache().get_chunk("impactBell_heavy_000.ogg")->get();
    for (int channel = 0; channel < channels; ++channel)
        ASSERT_NE(Mix_PlayChannel(-1, busy, -1), -1) << Mix_GetError();
    ASSERT_EQ(Mix_PlayChannel(-1, busy, 0), -1) << "every channel should be busy";

    GE::register_sound("refused", "metalClick.ogg");
    EXPECT_NO_THROW(GE::play_sound("refused"));
    const auto chunks = playing_chunks();
    EXPECT_EQ(chunks.size(), static_cast<std::size_t>(channels));
    EXPECT_EQ(std::set<Mix_Chunk*>(chunks.begin(), chunks.end()), std::set<Mix_Chunk*>{busy});
}

}  // namespace
