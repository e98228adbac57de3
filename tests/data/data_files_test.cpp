#include "tests/support/media_environment.hpp"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The run folder's files with this extension.
std::vector<std::string> run_folder_files(const std::string& extension)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            found.push_back(entry.path().filename().string());
    return found;
}

TEST(Data_files, every_image_in_the_run_folder_decodes)
{
    const auto images = run_folder_files(".png");
    ASSERT_FALSE(images.empty()) << "no .png in " << std::filesystem::current_path();
    for (const auto& name : images) {
        SDL_Surface* surface = IMG_Load(name.c_str());
        EXPECT_NE(surface, nullptr) << name << ": " << SDL_GetError();
        if (surface) {
            EXPECT_GT(surface->w, 0) << name;
            EXPECT_GT(surface->h, 0) << name;
        }
        SDL_FreeSurface(surface);
    }
}

TEST(Data_files, every_sound_in_the_run_folder_decodes)
{
    const auto sounds = run_folder_files(".ogg");
    ASSERT_FALSE(sounds.empty()) << "no .ogg in " << std::filesystem::current_path();
    for (const auto& name : sounds) {
        Mix_Chunk* chunk = Mix_LoadWAV(name.c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << SDL_GetError();
        if (chunk) {
            EXPECT_GT(chunk->alen, 0u) << name;
        }
        Mix_FreeChunk(chunk);
    }
}

}  // namespace
