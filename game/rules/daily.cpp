#include "game/rules/daily.hpp"

#include "engine/base/catalogue.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <sstream>
#include <vector>

namespace Game {

namespace {

std::uint64_t splitmix64(std::uint64_t& state)
{
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Squares of a solved word by its steps, the fewest the greenest; then a missed word and one the
// run never reached.
const char* const quick_square = "\xF0\x9F\x9F\xA9";     // green
const char* const steady_square = "\xF0\x9F\x9F\xA8";    // yellow
const char* const slow_square = "\xF0\x9F\x9F\xA7";      // orange
const char* const missed_square = "\xF0\x9F\x9F\xA5";    // red
const char* const unplayed_square = "\xE2\xAC\x9C";       // white
// A word of the daily run has two switchers: up to 4 steps it was seen at once, up to 10 found
// with a few tries.
constexpr int quick_steps = 4;
constexpr int steady_steps = 10;

}  // namespace

Random_source daily_source(Date date, int word)
{
    auto state = std::make_shared<std::uint64_t>(static_cast<std::uint64_t>(day_number(date)) * 0x100000001B3ull +
                                                 static_cast<std::uint64_t>(word) * 0xD6E8FEB86659FD93ull);
    // Mix the seed once so that neighbouring dates start far apart.
    splitmix64(*state);
    Random_source source;
    source.replace([state] { return static_cast<int>(splitmix64(*state) >> 33); });
    return source;
}

namespace {

// Redraws before a taken place is let through: only a list of fewer words than the run has gets
// that far.
constexpr int place_draws = 64;

int free_place(Random_source& values, int size, const std::vector<int>& taken)
{
    int place = values.below(size);
    for (int draw = 1; draw < place_draws && std::find(taken.begin(), taken.end(), place) != taken.end(); ++draw)
        place = values.below(size);
    return place;
}

}  // namespace

int daily_place(Date date, int first, int word, int size, Random_source& values)
{
    // The earlier words are drawn again as they were: each from its own values, after those before it.
    std::vector<int> taken;
    for (int earlier = std::max(first, 0); earlier < word; ++earlier) {
        Random_source earlier_values = daily_source(date, earlier);
        taken.push_back(free_place(earlier_values, size, taken));
    }
    return free_place(values, size, taken);
}

int Daily_result::solved() const
{
    int count = 0;
    for (const Daily_word& word : words)
        count += word.solved ? 1 : 0;
    return count;
}

int Daily_result::current() const
{
    for (int i = 0; i < daily_words; ++i)
        if (!words[static_cast<std::size_t>(i)].solved)
            return i;
    return daily_words;
}

std::string daily_words_text(const Daily_result& result)
{
    std::string text;
    for (const Daily_word& word : result.words) {
        if (!text.empty())
            text += ' ';
        text += !word.reached ? std::string("-") : (word.solved ? "s" : "x") + std::to_string(word.steps);
    }
    return text;
}

bool read_daily_words(const std::string& text, Daily_result& result)
{
    std::istringstream in(text);
    std::size_t count = 0;
    for (std::string token; in >> token; ++count) {
        if (count == result.words.size())
            return false;
        Daily_word word;
        if (token != "-") {
            if (token.size() < 2 || (token[0] != 's' && token[0] != 'x'))
                return false;
            const auto [end, error] = std::from_chars(token.data() + 1, token.data() + token.size(), word.steps);
            if (error != std::errc{} || end != token.data() + token.size() || word.steps < 0 ||
                word.steps > daily_attempts)
                return false;
            word.reached = true;
            word.solved = token[0] == 's';
        }
        result.words[count] = word;
    }
    return count == result.words.size();
}

std::string share_text(const std::string& game_name, const Daily_result& result)
{
    std::string text = GE::trf_utf8("%s daily %s", {game_name, date_text(result.date)}) + "\n";
    text += GE::trf_utf8("%d/%d words, %d/%d attempts",
                         {std::to_string(result.solved()), std::to_string(daily_words),
                          std::to_string(result.attempts_used()), std::to_string(daily_attempts)}) +
            "\n";
    for (const Daily_word& word : result.words) {
        if (!word.reached)
            text += unplayed_square;
        else if (!word.solved)
            text += missed_square;
        else
            text += word.steps <= quick_steps ? quick_square : word.steps <= steady_steps ? steady_square : slow_square;
    }
    text += "\n";
    return text;
}

}  // namespace Game
