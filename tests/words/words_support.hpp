#pragma once

#include "game/rules/random_source.hpp"

#include "engine/media/font.hpp"
#include "game/words/glyph_style.hpp"
#include "tests/support/media_environment.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Game {
class Glyph_switcher;
}

namespace words_test {

// The switcher's candidates in display order from the one shown, read by advancing it once round
// (it ends where it started), in UTF-8; the candidates must be distinct.
std::string candidates_of(Game::Glyph_switcher& cell);

// Replays a fixed sequence through the game's random source for the life of the object.
// Asking for more values than given is a test failure (and yields 0).
// The source the word tests hand to what draws random values.
Game::Random_source& test_random();

class Replayed_random {
public:
    explicit Replayed_random(std::vector<int> values);
    ~Replayed_random();
    Replayed_random(const Replayed_random&) = delete;
    Replayed_random& operator=(const Replayed_random&) = delete;

    std::size_t used() const { return next; }
    std::size_t size() const { return values.size(); }

private:
    std::vector<int> values;
    std::size_t next = 0;
};

// A real 800 x 600 App, the letter font and a background picture for switchers. The texture cache
// is emptied before the App goes, so no cached texture outlives its renderer.
class Media_test : public ::testing::Test {
protected:
    Media_test();
    ~Media_test() override;

    // The pixels of a rectangle of the back buffer, row by row.
    std::vector<SDL_Color> read_region(const SDL_Rect& r) const;
    void clear_screen() const;
    // The puzzle style of the game: switcher colour (0, 0, 0, 0) on a 35 x 45 box.
    Game::Glyph_style puzzle_style() const;

    std::shared_ptr<test::Test_app> app;
    GE::Font font;
    // A 35 x 45 PNG of one opaque colour, written for this test process.
    std::string background_file;
    static constexpr SDL_Color background_color{230, 220, 190, 255};
};


}  // namespace words_test
