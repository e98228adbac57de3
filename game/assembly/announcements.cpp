#include "game/assembly/announcements.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/rules/alphabet.hpp"
#include "game/rules/run.hpp"
#include "game/words/word.hpp"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

namespace Game {

namespace {

// Speech takes UTF-8.
std::string spoken(const char* msgid) { return GE::tr_utf8(msgid); }

std::string spoken(const char* msgid, std::initializer_list<std::string_view> values)
{
    return GE::trf_utf8(msgid, values);
}

}  // namespace

std::string screen_announcement(Screen screen)
{
    switch (screen) {
    case Screen::play:
        return spoken("Playing");
    case Screen::settings:
        return spoken("Settings");
    case Screen::main_menu:
        return spoken("Main menu");
    case Screen::options:
        return spoken("Options");
    case Screen::statistics:
        return spoken("Statistics");
    case Screen::how_to_play:
        return spoken("How to play. The light cells change letter; each step costs an attempt; any accepted word "
                      "counts; every 5 words the level rises. Escape goes back");
    }
    return {};
}

std::string control_announcement(const GE::Display_object& control)
{
    if (const auto* button = dynamic_cast<const GE::Button*>(&control))
        return spoken("%s, button", {GE::utf8_from_latin1(button->get_label()->get_text())});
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
        line += " \xE2\x80\x94 " +
                spoken("cell %d of %d", {std::to_string(at - cells.begin() + 1), std::to_string(cells.size())});
    }
    const int attempts = run.round().attempts();
    return line + ", " + (attempts == 1 ? spoken("%d attempt", {std::to_string(attempts)})
                                       : spoken("%d attempts", {std::to_string(attempts)}));
}

std::string result_announcement(const Run& run, bool best_passed)
{
    if (run.state() == Game_state::game_over)
        return spoken("Out of attempts. The word was %s. Play again or exit", {run.round().word()});
    std::string line = spoken("Solved: %s. Score %d", {run.round().shown(), std::to_string(run.score())});
    if (run.score() % level_every == 0 && run.level() > 1)
        line += ". " + spoken("Level %d", {std::to_string(run.level())});
    if (best_passed)
        line += ". " + spoken("New best!");
    return line + ". " + spoken("Click or press Enter for the next word");
}

}  // namespace Game
