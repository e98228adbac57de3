// The rules driven without a window: rounds, a run of rounds and their transitions.
#include "engine/base/errors.hpp"
#include "game/rules/alphabet.hpp"
#include "game/rules/round.hpp"
#include "game/rules/run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Game::Cell;
using Game::Game_state;
using Game::Round;

using Game::Step_outcome;
using Game::Switch_direction;

constexpr auto forward = Switch_direction::forward;
constexpr auto backward = Switch_direction::backward;

// CAT with its C and T switching: C among A, B, C (A shown), T among A, T, X (A shown).
Round cat_round()
{
    return Round("CAT", {Cell{'C', {'A', 'B', 'C'}, 0}, Cell{'A', {}, 0}, Cell{'T', {'A', 'T', 'X'}, 0}});
}

Game::Dictionary list_of(std::vector<std::string> words)
{
    Game::Dictionary dictionary;
    std::sort(words.begin(), words.end());
    for (std::string& word : words)
        dictionary[word.size()].push_back(std::move(word));
    return dictionary;
}

// The words as answers and as the only accepted words.
Game::Vocabulary words_of(const std::vector<std::string>& words)
{
    return Game::make_vocabulary(list_of(words), {});
}

// One word of every length, none with an A where a switcher sits: with every random value 0 each
// switcher shows A first and its right letter one step forward.
const Game::Vocabulary every_length = words_of(
    {"cot", "note", "house", "bridge", "kitchen", "dinosaur", "blueprint", "friendship"});

Game::Random_source zeros()
{
    Game::Random_source source;
    source.replace([] { return 0; });
    return source;
}

// Steps every switcher once forward: the word is solved.
Game::Step_result solve(Game::Run& run)
{
    Game::Step_result last;
    for (std::size_t switcher = 0; switcher < run.round().switchers().size(); ++switcher)
        last = run.step(switcher, forward);
    return last;
}

// Steps the first switcher back and forth between A and the wrong letter until the attempts run out.
void lose(Game::Run& run)
{
    for (int step = 0; run.state() == Game_state::playing; ++step)
        run.step(0, step % 2 == 0 ? backward : forward);
}

// German answers keep their umlauts: Ö is a letter of the cells and of the candidates, and the
// word solves with it, found in the list in either case.
TEST(Run_test, a_german_round_deals_and_solves_a_word_with_an_umlaut)
{
    Game::Dictionary answers;
    answers[3] = {"\xC3\xB6" "de"};  // öde
    const Game::Vocabulary german = Game::make_vocabulary(answers, {}, Game::alphabet_of("de"));
    EXPECT_TRUE(Game::is_listed(german.accepted, "\xC3\x96" "DE"));
    Game::Run run(german, zeros(), 0);
    run.start_or_resume();
    EXPECT_EQ(run.round().word(), "\xC3\x96" "DE");
    // With every value 0 the right letter is second, the wrong ones the first free letters: A, B.
    EXPECT_EQ(run.round().cells()[0], (Cell{U'\u00D6', {U'A', U'\u00D6', U'B'}, 0}));
    EXPECT_EQ(run.round().cells()[1], (Cell{U'D', {}, 0}));
    EXPECT_EQ(run.round().shown(), "ADA");
    EXPECT_EQ(run.step(0, forward).outcome, Step_outcome::one_attempt_fewer);
    EXPECT_EQ(run.round().shown(), "\xC3\x96" "DA");
    EXPECT_EQ(run.step(1, forward).outcome, Step_outcome::solved);
    EXPECT_EQ(run.round().shown(), "\xC3\x96" "DE");
    EXPECT_EQ(run.score(), 1);
}

TEST(Round_test, a_step_costs_an_attempt_and_solves_with_the_word_or_any_listed_word)
{
    const auto listed = list_of({"bat", "cat"});
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, Switch_direction>> steps;
        const char* shown;
        Step_outcome last;
        int attempts;
    };
    const Case cases[] = {
        {"one step, not yet", {{0, forward}}, "BAA", Step_outcome::one_attempt_fewer, 19},
        {"backward wraps to the last candidate", {{0, backward}}, "CAA", Step_outcome::one_attempt_fewer, 19},
        {"the hidden word", {{0, backward}, {1, forward}}, "CAT", Step_outcome::solved, 18},
        {"another listed word of the length", {{0, forward}, {1, forward}}, "BAT", Step_outcome::solved, 18},
        {"forward past the last comes back to the first", {{1, forward}, {1, forward}, {1, forward}}, "AAA",
         Step_outcome::one_attempt_fewer, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Round round = cat_round();
        ASSERT_EQ(round.attempts(), 20);
        Step_outcome outcome = Step_outcome::lost;
        for (const auto& [switcher, direction] : c.steps)
            outcome = round.step(switcher, direction, listed);
        EXPECT_EQ(round.shown(), c.shown);
        EXPECT_EQ(outcome, c.last);
        EXPECT_EQ(round.attempts(), c.attempts);
        EXPECT_EQ(round.start_attempts(), 20);
    }
}

TEST(Round_test, the_last_attempt_loses_unless_it_solves)
{
    const auto listed = list_of({"cat"});
    for (const bool solving_last : {false, true}) {
        SCOPED_TRACE(solving_last ? "the last step solves" : "the last step misses");
        // One switcher: ten attempts. The T stays put; the C goes A, C (solved) or A, B.
        Round round("CAT", {Cell{'C', {'A', 'B', 'C'}, 0}, Cell{'A', {}, 0}, Cell{'T', {}, 0}});
        ASSERT_EQ(round.attempts(), 10);
        for (int step = 0; step < 9; ++step)
            ASSERT_EQ(round.step(0, step % 2 == 0 ? forward : backward, listed), Step_outcome::one_attempt_fewer);
        ASSERT_EQ(round.shown(), "BAT");
        EXPECT_EQ(round.step(0, solving_last ? forward : backward, listed),
                  solving_last ? Step_outcome::solved : Step_outcome::lost);
        EXPECT_EQ(round.attempts(), 0);
    }
}

TEST(Round_test, turning_costs_nothing_and_a_copy_is_the_same_round)
{
    Round round = cat_round();
    round.turn(1, forward);
    EXPECT_EQ(round.shown(), "AAT");
    EXPECT_EQ(round.attempts(), 20);
    // A kept copy steps exactly as the original: what a saved game needs.
    Round kept = round;
    EXPECT_EQ(kept, round);
    const auto listed = list_of({"cat"});
    EXPECT_EQ(kept.step(0, backward, listed), round.step(0, backward, listed));
    EXPECT_EQ(kept, round);
    EXPECT_THROW(round.turn(2, forward), std::out_of_range);
}

TEST(Run_test, a_run_starts_not_started_and_play_starts_it)
{
    Game::Run run(every_length, zeros(), 7);
    EXPECT_EQ(run.state(), Game_state::not_started);
    EXPECT_EQ(run.round().word(), "COT");
    EXPECT_EQ(run.round().shown(), "AOA");
    EXPECT_EQ(run.best_score(), 7);
    // Steps before play change nothing.
    const Round before = run.round();
    run.step(0, forward);
    EXPECT_EQ(run.round(), before);
    EXPECT_FALSE(run.start_or_resume());
    EXPECT_EQ(run.state(), Game_state::playing);
    EXPECT_EQ(run.round(), before);
}

TEST(Run_test, every_fifth_solved_word_raises_the_level_up_to_nine)
{
    Game::Run run(every_length, zeros(), 0);
    run.start_or_resume();
    for (int solved = 1; solved <= 46; ++solved) {
        const Game::Step_result result = solve(run);
        ASSERT_EQ(result.outcome, Step_outcome::solved) << "word " << solved;
        ASSERT_EQ(run.state(), Game_state::completed);
        EXPECT_EQ(run.score(), solved);
        const bool raised = solved % 5 == 0 && solved <= 40;
        EXPECT_EQ(result.level_raised, raised) << "word " << solved;
        EXPECT_EQ(run.level(), std::min(9, 1 + solved / 5)) << "word " << solved;
        EXPECT_TRUE(result.beats_best);
        run.next_word();
        ASSERT_EQ(run.state(), Game_state::playing);
        // The next word has the new level's length.
        EXPECT_EQ(run.round().word().size(), static_cast<std::size_t>(std::min(10, run.level() + 2)));
    }
}

TEST(Run_test, a_lost_game_starts_anew_keeping_a_beaten_best)
{
    struct Case {
        const char* name;
        int best_before;
        bool best_rose;
        int best_after;
    };
    const Case cases[] = {{"best beaten", 1, true, 2}, {"best equalled", 2, false, 2}, {"best higher", 5, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Run run(every_length, zeros(), c.best_before);
        run.start_or_resume();
        solve(run);
        run.next_word();
        solve(run);
        run.next_word();
        lose(run);
        ASSERT_EQ(run.state(), Game_state::game_over);
        EXPECT_EQ(run.round().attempts(), 0);
        // What the game saves and shows comes from here: the best stays what it was until a new game.
        EXPECT_EQ(run.best_score(), c.best_before);
        const std::size_t dealt = run.round_number();
        EXPECT_EQ(run.start_or_resume(), c.best_rose);
        EXPECT_EQ(run.best_score(), c.best_after);
        EXPECT_EQ(run.state(), Game_state::playing);
        EXPECT_EQ(run.score(), 0);
        EXPECT_EQ(run.level(), 1);
        EXPECT_EQ(run.round_number(), dealt + 1);
        EXPECT_EQ(run.round().attempts(), 20);
    }
}

TEST(Run_test, leaving_play_pauses_a_running_word_deals_after_a_solved_one_and_keeps_a_lost_one)
{
    struct Case {
        const char* name;
        int solve_first;
        bool lose_first;
        Game_state after;
        bool dealt;
    };
    const Case cases[] = {
        {"playing", 0, false, Game_state::paused, false},
        {"solved", 1, false, Game_state::paused, true},
        {"lost", 0, true, Game_state::game_over, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Run run(every_length, zeros(), 0);
        run.start_or_resume();
        if (c.solve_first)
            solve(run);
        if (c.lose_first)
            lose(run);
        const std::size_t dealt = run.round_number();
        run.leave_play();
        EXPECT_EQ(run.state(), c.after);
        EXPECT_EQ(run.round_number(), dealt + (c.dealt ? 1 : 0));
        // "Play" again: a paused word goes on as it was, a lost game starts anew.
        const Round kept = run.round();
        run.start_or_resume();
        EXPECT_EQ(run.state(), Game_state::playing);
        EXPECT_EQ(run.round() == kept, !c.lose_first);
    }
}

TEST(Run_test, the_starting_letters_never_spell_a_listed_word)
{
    // With every value 0 the first draw shows A?A: ABA is the word itself, AOA another listed one.
    struct Case {
        const char* name;
        Game::Vocabulary words;
    };
    const Case cases[] = {{"the hidden word", words_of({"aba"})},
                          {"an accepted word", Game::make_vocabulary(list_of({"bob"}), list_of({"aoa"}))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Run run(c.words, zeros(), 0);
        EXPECT_FALSE(Game::spells_a_word(run.round().shown(), run.round().word(), c.words.accepted)) << run.round().shown();
        // Still solvable: each switcher holds its right letter.
        for (const Cell& cell : run.round().cells())
            EXPECT_TRUE(!cell.is_switcher() ||
                        std::find(cell.candidates.begin(), cell.candidates.end(), cell.letter) != cell.candidates.end());
    }
}

TEST(Run_test, the_answers_are_drawn_and_any_accepted_word_solves)
{
    // COT is the only answer; BOA is accepted only. The C switcher goes A, C, B.
    const Game::Vocabulary words = Game::make_vocabulary(list_of({"cot"}), list_of({"boa", "zzz"}));
    EXPECT_EQ(words.accepted[3], (Game::Word_list{"boa", "cot", "zzz"}));
    for (int deal = 0; deal < 20; ++deal) {
        Game::Run run(words, zeros(), 0);
        ASSERT_EQ(run.round().word(), "COT");
    }
    Game::Run run(words, zeros(), 0);
    run.start_or_resume();
    ASSERT_EQ(run.round().shown(), "AOA");
    EXPECT_EQ(run.step(0, backward).outcome, Step_outcome::solved);
    EXPECT_EQ(run.round().shown(), "BOA");
    EXPECT_EQ(run.score(), 1);
}

TEST(Run_test, a_level_without_words_is_an_error_naming_the_list)
{
    EXPECT_THROW(Game::Run(words_of({"note"}), zeros(), 0), GE::GE_runtime_error);
}

}  // namespace

namespace {

TEST(Difficulty_test, each_difficulty_sets_the_attempts_the_candidates_and_the_hint_price)
{
    using Game::Difficulty;
    const struct {
        Difficulty difficulty;
        const char* name;
        int attempts_for_three_switchers;  // HOUSE at level 1: H, U and E switch
        std::size_t candidates;            // level 1 gives three
        int hint_price;
    } cases[] = {
        {Difficulty::relaxed, "relaxed", 45, 3, 2},
        {Difficulty::normal, "normal", 30, 3, 3},
        {Difficulty::hard, "hard", 18, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Random_source random = zeros();
        Game::Letter_weights even;
        even.add("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const Round round = Game::make_round("HOUSE", 1, even, random, c.difficulty);
        ASSERT_EQ(round.switchers().size(), 3u);
        EXPECT_EQ(round.start_attempts(), c.attempts_for_three_switchers);
        for (const std::size_t at : round.switchers())
            EXPECT_EQ(round.cells()[at].candidates.size(), c.candidates);
        EXPECT_EQ(Game::rules_of(c.difficulty).hint_price, c.hint_price);
        EXPECT_EQ(Game::difficulty_named(c.name), c.difficulty);
    }
    EXPECT_EQ(Game::difficulty_named("Hard"), std::nullopt);
    EXPECT_EQ(Game::difficulty_named(""), std::nullopt);
}

TEST(Round_test, a_hint_turns_the_first_wrong_switcher_right_for_its_price)
{
    const auto listed = list_of({"cat"});
    Round round = cat_round();
    // C shows A, T shows A: the C comes first.
    auto hinted = round.hint(3, listed);
    ASSERT_TRUE(hinted);
    EXPECT_EQ(hinted->switcher, 0u);
    EXPECT_EQ(hinted->outcome, Step_outcome::one_attempt_fewer);
    EXPECT_EQ(round.shown(), "CAA");
    EXPECT_EQ(round.attempts(), 17);
    // The C is right now: the next hint is the T's, and it solves the word.
    hinted = round.hint(3, listed);
    ASSERT_TRUE(hinted);
    EXPECT_EQ(hinted->switcher, 1u);
    EXPECT_EQ(hinted->outcome, Step_outcome::solved);
    EXPECT_EQ(round.shown(), "CAT");
    EXPECT_EQ(round.attempts(), 14);
    EXPECT_EQ(round.hint(3, listed), std::nullopt) << "nothing is wrong any more";
    EXPECT_EQ(round.attempts(), 14);
}

TEST(Round_test, a_hint_never_spends_the_last_attempt)
{
    const auto listed = list_of({"cat"});
    for (const int left : {3, 4}) {
        SCOPED_TRACE(left);
        Round round("CAT", {Cell{'C', {'A', 'B', 'C'}, 0}, Cell{'A', {}, 0}, Cell{'T', {}, 0}});
        for (int step = 0; round.attempts() > left; ++step)
            round.step(0, step % 2 == 0 ? forward : backward, listed);
        const Round before = round;
        const auto hinted = round.hint(3, listed);
        if (left == 3) {
            EXPECT_EQ(hinted, std::nullopt);
            EXPECT_EQ(round, before) << "a refused hint changes nothing";
        } else {
            ASSERT_TRUE(hinted);
            EXPECT_EQ(round.attempts(), 1);
        }
    }
}

TEST(Run_test, a_hint_costs_the_games_price_counts_and_can_solve_the_word)
{
    Game::Run run(every_length, zeros(), 0);
    EXPECT_EQ(run.hint(), std::nullopt) << "not before play";
    run.start_or_resume();
    ASSERT_EQ(run.round().word(), "COT");
    const int start = run.round().attempts();
    // COT at level 1: C and T switch; two hints solve it.
    auto result = run.hint();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, Step_outcome::one_attempt_fewer);
    EXPECT_EQ(run.round().attempts(), start - 3);
    result = run.hint();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, Step_outcome::solved);
    EXPECT_EQ(run.state(), Game_state::completed);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.hints_used(), 2);
    EXPECT_EQ(run.hint(), std::nullopt) << "not on a solved word";
    EXPECT_EQ(run.hints_used(), 2);
    run.next_word();
    EXPECT_EQ(run.hints_used(), 2) << "counted over the game";
    run.new_game();
    EXPECT_EQ(run.hints_used(), 0);
}

TEST(Run_test, a_difficulty_holds_from_the_next_new_game_with_a_best_of_its_own)
{
    using Game::Difficulty;
    Game::Run run(every_length, zeros(), 4);
    // Before the first game the choice deals the first word again.
    run.choose_difficulty(Difficulty::relaxed);
    EXPECT_EQ(run.difficulty(), Difficulty::relaxed);
    EXPECT_EQ(run.round().attempts(), 30);
    EXPECT_EQ(run.best_score(), 0) << "relaxed has a best of its own";
    run.start_or_resume();
    solve(run);
    run.next_word();
    // During a game the choice waits for the next one.
    run.choose_difficulty(Difficulty::hard);
    EXPECT_EQ(run.difficulty(), Difficulty::relaxed);
    EXPECT_EQ(run.hint_price(), 2);
    EXPECT_TRUE(run.new_game()) << "the relaxed best rose";
    EXPECT_EQ(run.difficulty(), Difficulty::hard);
    EXPECT_EQ(run.hint_price(), 5);
    EXPECT_EQ(run.round().attempts(), 12);
    EXPECT_EQ(run.best_score(Difficulty::relaxed), 1);
    EXPECT_EQ(run.best_score(Difficulty::normal), 4);
    EXPECT_EQ(run.best_score(), 0);
}

}  // namespace
