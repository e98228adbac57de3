#pragma once

#include "game/rules/calendar.hpp"
#include "game/rules/random_source.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Game {

// A daily run is this many words, the same for every player on a date.
inline constexpr int daily_words = 10;
// The attempts of the whole daily run, shared by its words: what one word leaves over helps the
// next, and a run that spends them all ends there.
inline constexpr int daily_attempts = 120;

// The random values of a daily word: a splitmix64 sequence seeded from the date and the word's
// place in the run, so every platform draws the same words and the same candidates.
Random_source daily_source(Date date, int word);

// The place in a list of `size` words of the daily word `word`, drawn from `values` (its
// daily_source): a place one of the earlier words `first` to `word - 1`, which draw from the same
// list, took is drawn again, so a run never asks for a word twice.
int daily_place(Date date, int first, int word, int size, Random_source& values);

// How one word of a daily run went.
struct Daily_word {
    bool reached = false;
    bool solved = false;
    // Attempts spent on it.
    int steps = 0;
    bool operator==(const Daily_word&) const = default;
};

// A daily run, whole or under way: its date, each word, the attempts left.
struct Daily_result {
    Date date;
    std::array<Daily_word, daily_words> words{};
    int attempts_left = daily_attempts;

    int solved() const;
    int attempts_used() const { return daily_attempts - attempts_left; }
    // The word being played (the first not solved); daily_words once every word is solved.
    int current() const;
    bool operator==(const Daily_result&) const = default;
};

// The words as text for a line of a save file: "s3" solved in 3 steps, "x7" missed after 7,
// "-" never reached, separated by spaces.
std::string daily_words_text(const Daily_result& result);
// Reads daily_words_text into result.words; false when it does not fit.
bool read_daily_words(const std::string& text, Daily_result& result);

// What a player shares: the game's name, the date, words solved of ten, attempts used, one square
// per word (green shades by steps when solved, red when missed, white when not reached): never a
// letter of a word.
std::string share_text(const std::string& game_name, const Daily_result& result);

}  // namespace Game
