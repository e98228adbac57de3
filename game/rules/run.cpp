#include "game/rules/run.hpp"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

// Redraws of a puzzle's starting letters before its switchers are stepped instead: only a random
// source that keeps repeating itself gets that far.
constexpr int starting_letter_draws = 16;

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
    // A daily word's values come from its date and place alone: the same for every player, and
    // the same again when a kept run is taken up.
    Random_source daily_values;
    if (run_mode == Run_mode::daily)
        daily_values = daily_source(daily_run.date, daily_run.current());
    Random_source& values = run_mode == Run_mode::daily ? daily_values : source;
    std::string word;
    if (run_mode == Run_mode::daily) {
        // Every word of the run so far was solved: the words of this level began at a multiple of level_every.
        const int place = daily_run.current();
        const Word_list& list = words_for_level();
        // An empty list is told by pick_word.
        word = list.empty() ? pick_word(list, values)
                            : list.at(static_cast<std::size_t>(daily_place(
                                  daily_run.date, place - place % level_every, place, static_cast<int>(list.size()), values)));
    } else {
        word = pick_word(words_for_level(), values);
    }
    word = upper_case(word);
    // A daily run is the same for every player: always at the normal difficulty.
    const Difficulty difficulty = run_mode == Run_mode::daily ? Difficulty::normal : game_difficulty;
    Round round = make_round(word, current_level, words.letters, values, difficulty);
    // Starting letters that already spell a listed word would be solved before the first click,
    // with nothing to credit it.
    for (int draw = 1; draw < starting_letter_draws && starts_solved(round); ++draw)
        round = make_round(word, current_level, words.letters, values, difficulty);
    for (std::size_t switcher = 0; switcher < round.switchers().size(); ++switcher) {
        const auto& cell = round.cells()[round.switchers()[switcher]];
        for (std::size_t step = 1; step < cell.candidates.size() && starts_solved(round); ++step)
            round.turn(switcher, Switch_direction::forward);
    }
    if (run_mode == Run_mode::daily) {
        round = Round::resumed(round.word(), round.cells(), daily_run.attempts_left);
        daily_run.words[static_cast<std::size_t>(daily_run.current())].reached = true;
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
    const bool daily = run_mode == Run_mode::daily;
    Daily_word* const daily_word = daily ? &daily_run.words[static_cast<std::size_t>(daily_run.current())] : nullptr;
    if (daily_word) {
        ++daily_word->steps;
        daily_run.attempts_left = current_round.attempts();
    }
    if (result.outcome == Step_outcome::solved) {
        game_state = Game_state::completed;
        ++current_score;
        if (current_score % level_every == 0 && current_level < max_level) {
            ++current_level;
            result.level_raised = true;
        }
        if (daily_word)
            daily_word->solved = true;
        // The tenth word ends the daily run; so do its last attempts, below.
        if (daily && daily_run.current() == daily_words)
            game_state = Game_state::game_over;
    } else if (result.outcome == Step_outcome::lost) {
        game_state = Game_state::game_over;
    }
    result.ended = game_state == Game_state::game_over;
    result.beats_best = !daily && current_score > best_score();
    return result;
}

void Run::next_word()
{
    deal();
    game_state = Game_state::playing;
}

bool Run::keep_best()
{
    if (run_mode == Run_mode::daily || current_score <= best_score())
        return false;
    set_best_score(current_score);
    return true;
}

bool Run::new_game()
{
    game_state = Game_state::playing;
    const bool rose = keep_best();
    run_mode = Run_mode::normal;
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

void Run::quit()
{
    if (game_state != Game_state::quit)
        before_quit = game_state;
    game_state = Game_state::quit;
}

bool Run::start_daily(Date date)
{
    const bool rose = keep_best();
    run_mode = Run_mode::daily;
    daily_run = Daily_result{};
    daily_run.date = date;
    current_score = 0;
    current_level = 1;
    next_word();
    return rose;
}

void Run::start_over(const std::array<std::int32_t, difficulty_count>& best_scores)
{
    bests = best_scores;
    run_mode = Run_mode::normal;
    daily_run = Daily_result{};
    game_state = before_quit = Game_state::not_started;
    current_score = 0;
    current_level = 1;
    hints = 0;
    game_difficulty = next_difficulty;
    deal();
}

void Run::resume_daily(Round round, int score, int level, const Daily_result& daily)
{
    run_mode = Run_mode::daily;
    daily_run = daily;
    resume(std::move(round), score, level);
}

void Run::resume(Round round, int score, int level)
{
    current_round = std::move(round);
    ++rounds_dealt;
    current_score = score;
    current_level = std::clamp(level, 1, max_level);
    game_state = Game_state::paused;
}

bool Run::is_running() const
{
    const Game_state state = state_before_quit();
    return state == Game_state::playing || state == Game_state::completed || state == Game_state::paused;
}

void Run::leave_play()
{
    if (game_state == Game_state::completed)
        next_word();
    if (game_state != Game_state::game_over)
        game_state = Game_state::paused;
}

}  // namespace Game
