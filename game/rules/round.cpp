#include "game/rules/round.hpp"

#include "game/rules/alphabet.hpp"
#include "game/rules/candidates.hpp"

#include <utility>

namespace Game {

char32_t Cell::shown_letter() const
{
    return is_switcher() ? candidates[static_cast<std::size_t>(shown)] : letter;
}

void Cell::turn(Switch_direction direction)
{
    const int count = static_cast<int>(candidates.size());
    if (count == 0)
        return;
    shown = direction == Switch_direction::forward ? (shown + 1) % count : (shown + count - 1) % count;
}

Round::Round(std::string word, std::vector<Cell> cells, int per_switcher)
    : hidden(std::move(word)), letter_cells(std::move(cells))
{
    for (std::size_t i = 0; i < letter_cells.size(); ++i)
        if (letter_cells[i].is_switcher())
            switcher_cells.push_back(i);
    attempts_left = attempts_at_start = per_switcher * static_cast<int>(switcher_cells.size());
}

std::optional<std::size_t> Round::first_wrong_switcher() const
{
    for (std::size_t switcher = 0; switcher < switcher_cells.size(); ++switcher) {
        const Cell& cell = letter_cells[switcher_cells[switcher]];
        if (cell.shown_letter() != cell.letter)
            return switcher;
    }
    return std::nullopt;
}

std::optional<Hint_result> Round::hint(int price, const Dictionary& words)
{
    const auto switcher = first_wrong_switcher();
    if (!switcher || attempts_left <= price)
        return std::nullopt;
    Cell& cell = letter_cells[switcher_cells[*switcher]];
    for (std::size_t i = 0; i < cell.candidates.size(); ++i)
        if (cell.candidates[i] == cell.letter)
            cell.shown = static_cast<int>(i);
    attempts_left -= price;
    const bool solved = spells_a_word(shown(), hidden, words);
    return Hint_result{*switcher, solved ? Step_outcome::solved : Step_outcome::one_attempt_fewer};
}

Round Round::resumed(std::string word, std::vector<Cell> cells, int attempts_left)
{
    Round round(std::move(word), std::move(cells));
    round.attempts_left = attempts_left < 1 ? 1 : attempts_left;
    return round;
}

void Round::turn(std::size_t switcher, Switch_direction direction)
{
    letter_cells.at(switcher_cells.at(switcher)).turn(direction);
}

Step_outcome Round::step(std::size_t switcher, Switch_direction direction, const Dictionary& words)
{
    turn(switcher, direction);
    --attempts_left;
    if (spells_a_word(shown(), hidden, words))
        return Step_outcome::solved;
    return attempts_left <= 0 ? Step_outcome::lost : Step_outcome::one_attempt_fewer;
}

std::string Round::shown() const
{
    std::u32string letters;
    letters.reserve(letter_cells.size());
    for (const Cell& cell : letter_cells)
        letters += cell.shown_letter();
    return utf8_of(letters);
}

Round make_round(const std::string& word, int level, const Letter_weights& weights, Random_source& random,
                 Difficulty difficulty)
{
    const Difficulty_rules& rules = rules_of(difficulty);
    Puzzle_pattern pattern = puzzle_pattern(level);
    pattern.candidate_count += rules.extra_candidates;
    // The list's reader lets only valid UTF-8 through.
    const std::u32string letters = code_points(word).value_or(std::u32string{});
    std::vector<Cell> cells;
    cells.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Cell cell;
        cell.letter = letters[i];
        if (i % static_cast<std::size_t>(pattern.period) == 0)
            cell.candidates = make_candidates(letters[i], pattern.candidate_count, weights, random);
        cells.push_back(std::move(cell));
    }
    return Round(word, std::move(cells), rules.attempts_per_switcher);
}

}  // namespace Game
