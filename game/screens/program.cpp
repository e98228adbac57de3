#include "game/screens/program.hpp"

#include "game/screens/title.hpp"

namespace Game {

const GE::Program& program()
{
    static const GE::Program game{
        "tarnavel-umbrane",
        title,
        TU_VERSION,
        "A word puzzle: switch the letters to spell the hidden word before the attempts run out.",
        "Playing:\n"
        "  The game is played with the mouse alone; any button counts as a click.\n"
        "  Click a switcher (a letter over a small picture) to step it to its next letter;\n"
        "  each click costs an attempt, ten for every switcher in the word. A solved word\n"
        "  scores a point; every five points raise the level. Menu (bottom right) leaves a\n"
        "  word for the main menu; Exit, or closing the window, quits. There are no keys.",
        "main_menu.xml",
        "TARNAVEL_UMBRANE_DATA",
        {TU_DATA_FROM_EXECUTABLE, TU_INSTALLED_DATA_FOLDER},
    };
    return game;
}

}  // namespace Game
