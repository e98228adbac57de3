#include "game/rules/run.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Game {

namespace {

// Redraws of a puzzle's starting letters before its switchers are stepped instead: only a random
// source that keeps repeating itself gets that far.
constexpr int starting_letter_draws = 16;

char upper_case(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

Run::Run(const Vocabulary& words_, Random_source random, std::int32_t best_score)
    : words(words_), source(std::move(random))
{
    set_best_score(Difficulty::normal, best_score);
    deal();
}

const Word_list& Run::words_for_level() const
{
    return words.answers[static_cast<std::size_t>(word_length_for_level(current_level))];
}

bool Run::starts_solved(const Round& round) const
{
    return spells_a_word(round.shown(), round.word(), words.accepted);
}

void Run::deal()
{
    std::string word = pick_word(words_for_level(), source);
    std::transform(word.begin(), word.end(), word.begin(), upper_case);
    Round round = make_round(word, current_level, words.letters, source, game_difficulty);
    // Starting letters that already spell a listed word would be solved before the first click,
    // with nothing to credit it.
    for (int draw = 1; draw < starting_letter_draws && starts_solved(round); ++draw)
        round = make_round(word, current_level, words.letters, source, game_difficulty);
    for (std::size_t switcher = 0; switcher < round.switchers().size(); ++switcher) {
        const auto& cell = round.cells()[round.switchers()[switcher]];
        for (std::size_t step = 1; step < cell.candidates.size() && starts_solved(round); ++step)
            round.turn(switcher, Switch_direction::forward);
    }
    current_round = std::move(round);
    ++rounds_dealt;
}

Step_result Run::step(std::size_t switcher, Switch_direction direction)
{
    Step_result result;
    if (game_state != Game_state::playing)
        return result;
    return settle(current_round.step(switcher, direction, words.accepted));
}

std::optional<Step_result> Run::hint()
{
    if (game_state != Game_state::playing)
        return std::nullopt;
    const auto hinted = current_round.hint(hint_price(), words.accepted);
    if (!hinted)
        return std::nullopt;
    ++hints;
    return settle(hinted->outcome);
}

void Run::choose_difficulty(Difficulty chosen)
{
    next_difficulty = chosen;
    if (game_state == Game_state::not_started && game_difficulty != chosen) {
        game_difficulty = chosen;
        deal();
    }
}

Step_result Run::settle(Step_outcome outcome)
{
    Step_result result;
    result.outcome = outcome;
    if (result.outcome == Step_outcome::solved) {
        game_state = Game_state::completed;
        ++current_score;
        if (current_score % level_every == 0 && current_level < max_level) {
            ++current_level;
            result.level_raised = true;
        }
    } else if (result.outcome == Step_outcome::lost) {
        game_state = Game_state::game_over;
    }
    result.beats_best = current_score > best_score();
    return result;
}

void Run::next_word()
{
    deal();
    game_state = Game_state::playing;
}

bool Run::keep_best()
{
    if (current_score <= best_score())
        return false;
    set_best_score(current_score);
    return true;
}

bool Run::new_game()
{
    game_state = Game_state::playing;
    const bool rose = keep_best();
    current_score = 0;
    current_level = 1;
    hints = 0;
    game_difficulty = next_difficulty;
    next_word();
    return rose;
}

bool Run::start_or_resume()
{
    if (game_state == Game_state::game_over)
        return new_game();
    game_state = Game_state::playing;
    return false;
}

void Run::leave_play()
{
    if (game_state == Game_state::completed)
        next_word();
    if (game_state != Game_state::game_over)
        game_state = Game_state::paused;
}

}  // namespace Game
