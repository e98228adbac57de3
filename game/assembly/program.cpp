#include "game/assembly/program.hpp"

#include "engine/base/catalogue.hpp"
#include "game/assembly/title.hpp"

namespace Game {

const GE::Program& program()
{
    static const GE::Program game{
        "tarnavel-umbrane",
        title,
        TU_VERSION,
        GE::N_("A word puzzle: switch the letters to spell a word before the attempts run out."),
        GE::N_("Playing:\n"
        "  Click a switcher (a letter over a small picture) to step it to its next letter, or\n"
        "  right-click it to step back; each step costs an attempt, ten for every switcher in\n"
        "  the word. The hidden word or any other listed word of its length solves it. A solved\n"
        "  word scores a point; every five points raise the level. Menu (bottom right) leaves\n"
        "  a word for the main menu; Exit, or closing the window, quits.\n"
        "Keys:\n"
        "  Tab, Shift+Tab, arrows  move the focus over buttons, the list and the check box\n"
        "  Enter, Space            press the focused button (the first one when none is);\n"
        "                          in an open list, pick; on a solved word, the next word\n"
        "  Left, Right             move over the letter cells while playing\n"
        "  Up or Space, Down       step the focused cell forward, backward\n"
        "  Escape                  back to the main menu (from play, game over, settings)\n"
        "  F11, Alt+Enter          full screen on or off (saved)\n"
        "  Ctrl+Q                  quit"),
        "main_menu.xml",
        "TARNAVEL_UMBRANE_DATA",
        {TU_DATA_FROM_EXECUTABLE, TU_INSTALLED_DATA_FOLDER},
    };
    return game;
}

}  // namespace Game
