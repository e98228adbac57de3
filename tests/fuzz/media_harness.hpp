#pragma once

#include "engine/app/app.hpp"
#include "engine/media/resource_cache.hpp"

#include <filesystem>
#include <string>

namespace fuzz {

// The media libraries and one App (dummy video and audio, software renderer) for the whole run,
// shut down at exit; `input` is the scratch file each input is written to.
struct Media_harness {
    // Made before the App, which draws from it.
    GE::Resource_cache cache;
    std::shared_ptr<GE::App> app;
    std::filesystem::path input;
};

// Starts everything once; `file_name` names the scratch file (its extension as the game's files).
Media_harness& start_media_harness(const std::string& purpose, const std::string& file_name);

}  // namespace fuzz
