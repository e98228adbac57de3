#include "game/assembly/announcements.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/rules/alphabet.hpp"
#include "game/rules/run.hpp"
#include "game/words/word.hpp"

#include <algorithm>
#include <cctype>

namespace Game {

std::string screen_announcement(Screen screen)
{
    switch (screen) {
    case Screen::play:
        return "Playing";
    case Screen::settings:
        return "Settings";
    case Screen::main_menu:
        return "Main menu";
    case Screen::options:
        return "Options";
    case Screen::statistics:
        return "Statistics";
    case Screen::how_to_play:
        return "How to play. The light cells change letter; each step costs an attempt; any accepted word "
               "counts; every 5 words the level rises. Escape goes back";
    }
    return {};
}

std::string control_announcement(const GE::Display_object& control)
{
    if (const auto* button = dynamic_cast<const GE::Button*>(&control))
        return button->get_label()->get_text() + ", button";
    std::string name = control.id;
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string cells_announcement(const Word& puzzle, const Run& run)
{
    std::string line;
    for (const auto& cell : puzzle.cells()) {
        if (!line.empty())
            line += ", ";
        line += utf8_of(upper_letter(cell->letter()));
    }
    const int focused = puzzle.focused_switcher();
    if (focused >= 0) {
        const auto* cell = puzzle.get_switchers()[static_cast<std::size_t>(focused)];
        const auto& cells = puzzle.cells();
        const auto at = std::find_if(cells.begin(), cells.end(), [&](const auto& each) { return each.get() == cell; });
        line += " \xE2\x80\x94 cell " + std::to_string(at - cells.begin() + 1) + " of " + std::to_string(cells.size());
    }
    const int attempts = run.round().attempts();
    return line + ", " + std::to_string(attempts) + (attempts == 1 ? " attempt" : " attempts");
}

std::string result_announcement(const Run& run, bool best_passed)
{
    if (run.state() == Game_state::game_over)
        return "Out of attempts. The word was " + run.round().word() + ". Play again or exit";
    std::string line = "Solved: " + run.round().shown() + ". Score " + std::to_string(run.score());
    if (run.score() % level_every == 0 && run.level() > 1)
        line += ". Level " + std::to_string(run.level());
    if (best_passed)
        line += ". New best!";
    return line + ". Click or press Enter for the next word";
}

}  // namespace Game
