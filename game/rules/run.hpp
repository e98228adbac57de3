#pragma once

#include "game/rules/daily.hpp"
#include "game/rules/difficulty.hpp"
#include "game/rules/game_state.hpp"
#include "game/rules/random_source.hpp"
#include "game/rules/round.hpp"
#include "game/rules/word_lists.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Game {

// The highest level; every level_every solved words raise the level until then.
inline constexpr int max_level = 9;
inline constexpr int level_every = 5;

// The endless game, or the ten words of a date.
enum class Run_mode { normal, daily };

// What a step did to the run, beside the round's outcome.
struct Step_result {
    Step_outcome outcome = Step_outcome::one_attempt_fewer;
    // A solved word raised the level.
    bool level_raised = false;
    // The score is above the best this run started the game with (keep it now).
    bool beats_best = false;
    // The game ended with this step: lost, or a daily run over.
    bool ended = false;
};

// A run of rounds: the score, the level, the best score and where the game stands, with the
// transitions between them. Plain C++: a test drives it without a window.
class Run {
public:
    // Deals the first round at level 1 from the answers at the normal difficulty, whose best is
    // best_score; the accepted words solve. The words must outlive the run. Throws
    // GE::GE_runtime_error when the level's length has no answer.
    Run(const Vocabulary& words, Random_source random, std::int32_t best_score);

    // Steps a switcher of the round while playing: solved raises the score (and every fifth the
    // level, up to the highest), the last attempt spent loses the game. Does nothing otherwise
    // (the outcome is then one attempt fewer and nothing changed).
    Step_result step(std::size_t switcher, Switch_direction direction);
    // A fresh round for the current level, playing.
    void next_word();
    // Score 0 at level 1 with a fresh round, playing, in the normal mode; a score above the best
    // becomes the best first. Returns whether the best rose.
    bool new_game();
    // The daily run of the date from its first word: score 0 at level 1, playing; its words and
    // candidates come from the date alone, and its attempts are shared by the ten words. A daily
    // score never becomes the best.
    // Returns whether the best rose (the game left behind beat it).
    bool start_daily(Date date);
    // "Play" on the main menu: a lost game starts anew, any other goes on (or starts) playing.
    // Returns whether the best rose (a new game over a lost one that beat it).
    bool start_or_resume();
    // Leaving play for the menu: a running word is paused, a lost one stays lost. A solved word
    // gives way to the next one first.
    void leave_play();
    // The loop stops; state_before_quit() keeps where the game stood.
    void quit();
    // As at the start, from the words as they are now (another language's): not started, score 0
    // at level 1 in the normal mode, a fresh round; the bests are the ones given, by difficulty.
    void start_over(const std::array<std::int32_t, difficulty_count>& best_scores);
    // Takes up a kept game: its round, score and level, paused (nothing to redeal). The best stays.
    void resume(Round round, int score, int level);
    // As resume, for a daily run with how far it got.
    void resume_daily(Round round, int score, int level, const Daily_result& daily);
    // A score above the best of the game's difficulty becomes that best; true when it did.
    bool keep_best();
    // Shows the right letter of the first wrong switcher while playing, for the difficulty's price
    // in attempts; a word the hint solves counts as solved by a step. Nullopt, changing nothing,
    // when not playing, when every switcher is right or when the price would spend the last attempt.
    std::optional<Step_result> hint();

    // The difficulty of the next new game; before the first game has started it applies at once
    // (the first word is dealt again).
    void choose_difficulty(Difficulty chosen);
    // The difficulty of the game played now.
    Difficulty difficulty() const { return game_difficulty; }
    // The attempts a hint costs now.
    int hint_price() const { return rules_of(game_difficulty).hint_price; }
    // Hints taken in this game.
    int hints_used() const { return hints; }

    Game_state state() const { return game_state; }
    Run_mode mode() const { return run_mode; }
    // The daily run as it stands (meaningful in the daily mode).
    const Daily_result& daily() const { return daily_run; }
    // Where the game stood when quit() was called; the current state before that.
    Game_state state_before_quit() const { return game_state == Game_state::quit ? before_quit : game_state; }
    // A game to keep for the next start: one being played, solved or paused (not lost, not
    // started).
    bool is_running() const;
    int score() const { return current_score; }
    int level() const { return current_level; }
    // The best of the game's difficulty.
    std::int32_t best_score() const { return best_score(game_difficulty); }
    std::int32_t best_score(Difficulty of) const { return bests[static_cast<std::size_t>(of)]; }
    const Round& round() const { return current_round; }
    // Counts the rounds dealt: a view built for one round knows when it is out of date.
    std::size_t round_number() const { return rounds_dealt; }
    Random_source& random() { return source; }
    // The answers the current level draws from.
    const Word_list& words_for_level() const;

    // Sets the counters as a test or a restored game needs them; the round stays.
    void set_state(Game_state state) { game_state = state; }
    void set_score(int score) { current_score = score; }
    void set_level(int level) { current_level = level; }
    void set_best_score(std::int32_t score) { set_best_score(game_difficulty, score); }
    void set_best_score(Difficulty of, std::int32_t score) { bests[static_cast<std::size_t>(of)] = score; }
    void set_attempts(int left) { current_round.set_attempts(left); }

private:
    // A puzzle for the current level whose starting letters spell no listed word.
    void deal();
    bool starts_solved(const Round& round) const;
    // What a solved or lost word does to the run, after a step or a hint.
    Step_result settle(Step_outcome outcome);

    const Vocabulary& words;
    Random_source source;
    Run_mode run_mode = Run_mode::normal;
    Daily_result daily_run;
    Round current_round;
    std::size_t rounds_dealt = 0;
    Game_state game_state = Game_state::not_started;
    Game_state before_quit = Game_state::not_started;
    int current_score = 0;
    int current_level = 1;
    std::array<std::int32_t, difficulty_count> bests{};
    Difficulty game_difficulty = Difficulty::normal;
    Difficulty next_difficulty = Difficulty::normal;
    int hints = 0;
};

}  // namespace Game
