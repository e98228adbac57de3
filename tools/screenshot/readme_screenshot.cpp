// Plays the assembled game headless with the real word list, as a player would with the mouse:
// Play, then for every word click each switcher until it shows the right letter, until the
// wanted number of words is solved; then saves the frame that shows the last solved word.
//   tu_readme_screenshot <output.png> [solved words, default 7] [width height, default 800 600]
// Run it in the run folder. It uses a scratch profile holding an earlier best score of 12, so no
// real saves are read or written.
#include "engine/app/entry.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/save_folder.hpp"
#include "engine/persistence/settings.hpp"
#include "game/assembly/make_game.hpp"
#include "game/assembly/program.hpp"
#include "game/assembly/title.hpp"
#include "game/words/glyph_switcher.hpp"
#include "game/assembly/words_puzzle.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

using Game::Game_state;

constexpr int earlier_best = 12;

void render(Game::Words_puzzle& game)
{
    game.renderer.clear();
    game.GE::Display_object_container::draw(0.0f, 0.0f);
}

// Clicks each switcher at its centre until it shows the word's letter; false if the word was lost.
bool solve(Game::Words_puzzle& game)
{
    render(game);  // lays the cells out
    // The game may replace its word on a click: keep this one alive while walking its cells.
    const auto puzzle = game.get_puzzle();
    const auto& cells = puzzle->cells();
    for (std::size_t i = 0; i < cells.size() && game.get_run().state() == Game_state::playing; ++i) {
        const auto* cell = dynamic_cast<const Game::Glyph_switcher*>(cells[i].get());
        if (cell == nullptr)
            continue;
        const char32_t right = game.get_run().round().cells()[i].letter;
        for (int tries = 0; tries < 8 && game.get_run().state() == Game_state::playing && cell->letter() != right;
             ++tries) {
            const SDL_FRect box = cell->bounds();
            game.handle_click("", box.x + box.w / 2.0f, box.y + box.h / 2.0f);
            render(game);
        }
    }
    return game.get_run().state() == Game_state::completed;
}

bool save_frame(Game::Words_puzzle& game, const std::string& file)
{
    render(game);
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, game.window.width, game.window.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr)
        return false;
    const bool saved =
        SDL_RenderReadPixels(game.renderer.handle, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, file.c_str()) == 0;
    SDL_FreeSurface(shot);
    return saved;
}

int play(const std::string& output, int wanted, const std::string& size)
{
    GE::init_media_libraries();
    // The system's language (SDL_PREFERRED_LOCALES for a try) shows the interface in it, as for the game.
    GE::use_start_language(Game::program());
    GE::Services services;
    services.settings.resolution = std::make_unique<GE::Resolution>(size);
    std::shared_ptr<Game::Words_puzzle> game = Game::make_game(services);
    game->compose();
    // A profile the game has not seen yet opens on how to play.
    if (game->screen() == Game::Screen::how_to_play)
        game->handle_click("back", 0.0f, 0.0f);
    game->handle_click("play", 0.0f, 0.0f);
    int solved = 0;
    while (solved < wanted) {
        if (game->get_run().state() == Game_state::completed)
            game->handle_click("", 1.0f, 1.0f);  // any click brings the next word
        if (!solve(*game)) {
            std::cerr << "lost the word " << game->get_word() << '\n';
            return 1;
        }
        ++solved;
    }
    const bool saved = save_frame(*game, output);
    std::cout << "solved " << solved << " words; score " << game->get_run().score() << ", level " << game->get_run().level() << ", best "
              << game->get_run().best_score() << "; last word " << game->get_word() << '\n';
    game.reset();
    // The services outlive the libraries here: their fonts and chunks go while those are open.
    services.cache.clear_fonts();
    services.cache.clear_chunks();
    GE::quit_media_libraries();
    if (!saved) {
        std::cerr << "could not save " << output << ": " << SDL_GetError() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3 && argc != 5) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.png [SOLVED_WORDS [WIDTH HEIGHT]]\n";
        return 2;
    }
    const std::string output = std::filesystem::absolute(argv[1]).string();
    const int wanted = argc >= 3 ? std::stoi(argv[2]) : 7;
    const std::string size = argc == 5 ? std::string(argv[3]) + "x" + argv[4] : "800x600";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A scratch profile: a real best score would show in the picture, and nothing may be saved.
    std::string profile = (std::filesystem::temp_directory_path() / "tu-readme-shot-XXXXXX").string();
    if (mkdtemp(profile.data()) == nullptr)
        return 1;
    setenv("HOME", profile.c_str(), 1);
    setenv("USERPROFILE", profile.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    // A returning player's best from earlier games, saved where the game keeps it.
    std::ofstream(GE::Save_folder(Game::title).path_for_writing("save.data")) << earlier_best;
    int status = 1;
    try {
        status = play(output, wanted, size);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
    }
    std::filesystem::remove_all(profile);
    return status;
}
