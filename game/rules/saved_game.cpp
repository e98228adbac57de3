#include "game/rules/saved_game.hpp"

#include "game/rules/alphabet.hpp"
#include "game/rules/run.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <vector>

namespace Game {

namespace {

const char* const version_key = "Tarnavel Umbrane game";

// More than any round of the game has: a number beyond it is damage.
constexpr int most_attempts = 10000;

// An upper-case letter of any of the game's alphabets (the file does not say which list it is
// from; a letter no list has simply never solves).
bool is_letter(char32_t c) { return lower_letter(c) != c; }

std::optional<int> number(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// One cell token of the cells line for the hidden letter; nullopt when it does not fit the letter.
std::optional<Cell> read_cell(const std::string& token, char32_t letter)
{
    Cell cell;
    cell.letter = letter;
    if (token == "-")
        return cell;
    const auto colon = token.find(':');
    if (colon == std::string::npos || colon < 2)
        return std::nullopt;
    const auto letters = code_points(token.substr(0, colon));
    const auto shown = number(token.substr(colon + 1));
    if (!letters || letters->size() < 2 || !shown || *shown < 0 || *shown >= static_cast<int>(letters->size()))
        return std::nullopt;
    if (!std::all_of(letters->begin(), letters->end(), is_letter) || letters->find(letter) == std::u32string::npos)
        return std::nullopt;
    cell.candidates.assign(letters->begin(), letters->end());
    cell.shown = *shown;
    return cell;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Written in text mode: a Windows copy ends its lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

std::optional<Saved_game> damaged(std::string& problem, const std::string& why)
{
    problem = why;
    return std::nullopt;
}

}  // namespace

std::string saved_game_text(const Run& run)
{
    return saved_game_text(
        Saved_game{run.round(), run.score(), run.level(), run.mode() == Run_mode::daily, run.daily()});
}

std::string saved_game_text(const Saved_game& game)
{
    std::ostringstream out;
    out << version_key << ' ' << saved_game_version << '\n';
    out << "mode " << (game.daily ? "daily" : "normal") << '\n';
    if (game.daily) {
        out << "date " << date_text(game.daily_run.date) << '\n';
        out << "daily_words " << daily_words_text(game.daily_run) << '\n';
        out << "daily_attempts " << game.daily_run.attempts_left << '\n';
    }
    out << "score " << game.score << '\n';
    out << "level " << game.level << '\n';
    out << "word " << game.round.word() << '\n';
    out << "attempts " << game.round.attempts() << '\n';
    out << "cells";
    for (const Cell& cell : game.round.cells()) {
        out << ' ';
        if (!cell.is_switcher()) {
            out << '-';
            continue;
        }
        out << utf8_of(std::u32string(cell.candidates.begin(), cell.candidates.end())) << ':' << cell.shown;
    }
    out << '\n';
    return out.str();
}

std::optional<Saved_game> read_saved_game(const std::string& text, std::string& problem)
{
    problem.clear();
    const std::vector<std::string> lines = lines_of(text);
    if (lines.empty())
        return std::nullopt;
    const std::string head = std::string(version_key) + ' ';
    if (lines.front().rfind(head, 0) != 0)
        return damaged(problem, "no version line");
    const auto version = number(lines.front().substr(head.size()));
    if (!version || *version < 1)
        return damaged(problem, "no version line");
    if (*version > saved_game_version)
        return damaged(problem, "a newer version's game");
    std::map<std::string, std::string> fields;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto space = lines[i].find(' ');
        // Keys this version does not know are a later version's additions of the same number.
        fields[lines[i].substr(0, space)] = space == std::string::npos ? "" : lines[i].substr(space + 1);
    }
    const std::string mode = fields["mode"];
    if (mode != "normal" && mode != "daily")
        return damaged(problem, "an unknown mode");
    Saved_game game;
    game.daily = mode == "daily";
    if (game.daily) {
        const auto date = read_date(fields["date"]);
        const auto left = number(fields["daily_attempts"]);
        if (!date || !left || *left < 1 || *left > daily_attempts ||
            !read_daily_words(fields["daily_words"], game.daily_run) || game.daily_run.current() == daily_words)
            return damaged(problem, "a daily run that does not add up");
        game.daily_run.date = *date;
        game.daily_run.attempts_left = *left;
    }
    const auto score = number(fields["score"]);
    const auto level = number(fields["level"]);
    const auto attempts = number(fields["attempts"]);
    const std::string word = fields["word"];
    const std::u32string letters = code_points(word).value_or(std::u32string{});
    if (!score || *score < 0 || !level || *level < 1 || *level > max_level || !attempts || *attempts < 1 ||
        *attempts > most_attempts)
        return damaged(problem, "a number out of range");
    if (letters.size() < static_cast<std::size_t>(shortest_word) ||
        letters.size() > static_cast<std::size_t>(longest_word) ||
        !std::all_of(letters.begin(), letters.end(), is_letter))
        return damaged(problem, "no word");
    std::istringstream tokens(fields["cells"]);
    std::vector<Cell> cells;
    for (std::string token; tokens >> token;) {
        if (cells.size() == letters.size())
            return damaged(problem, "cells that do not fit the word");
        const auto cell = read_cell(token, letters[cells.size()]);
        if (!cell)
            return damaged(problem, "cells that do not fit the word");
        cells.push_back(*cell);
    }
    const bool any_switcher = std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return c.is_switcher(); });
    if (cells.size() != letters.size() || !any_switcher)
        return damaged(problem, "cells that do not fit the word");
    game.round = Round::resumed(word, std::move(cells), *attempts);
    game.score = *score;
    game.level = *level;
    return game;
}

}  // namespace Game
