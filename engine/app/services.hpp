#pragma once

#include "engine/app/command_line.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/sound.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"

namespace GE {

// What lives for the whole run, made once at start and passed by reference to whatever needs it;
// each test makes its own. Members are destroyed in reverse order, so each outlives those below it.
struct Services {
    // The command line's choices for this run, never saved.
    Launch_options launch;
    // The save folder and what the player was told about failed saves.
    Save_store saves;
    // The display settings in force.
    Settings settings;
    // The textures, fonts and sound chunks loaded so far; the window's renderer draws from it.
    Resource_cache cache;
    // The named sounds; their chunks are in the cache above.
    Sound_registry sounds{cache};
};

}  // namespace GE
