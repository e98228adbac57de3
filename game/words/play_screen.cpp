#include "game/screens/menus.hpp"
#include "game/screens/play_ui.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/words/words_puzzle.hpp"

#include "engine/widgets/label.hpp"

namespace Game {

namespace {

// The answer line sits this many puzzle-cell heights below the middle of the window.
constexpr float answer_offset_in_cells = 1.5f;
// The save notice sits below the overlay's top row, clear of every screen's content.
constexpr float notice_top_in_heights = 0.12f;
constexpr std::int32_t notice_layer = 10;
constexpr float notice_margin = 8.0f;
// The attempts turn to the warning colour from this fraction (one in so many) of the start.
constexpr int low_attempts_share = 5;

}  // namespace

void Words_puzzle::compose()
{
    remove_children();
    switch (screen) {
    case Screen::play:
        add_child(play_ui);
        add_child(puzzle);
        if (state == Game_state::game_over) {
            add_child(game_over_menu);
            answer = make_answer_line(renderer, window, "WORD:", word, answer_style, *answer_font,
                                      answer_style.switcher_color);
            add_child(answer);
            answer->set_y(puzzle->get_height() * answer_offset_in_cells);
        }
        break;
    case Screen::main_menu:
        main_menu->show_resume(state == Game_state::paused);
        add_child(main_menu);
        break;
    case Screen::settings:
        add_child(settings_menu);
        break;
    }
    // Centred, the line saying what is kept right below; a line wider than the window (a folder
    // too long to shorten) keeps its end, the file's name, in view.
    float top = static_cast<float>(window.height) * notice_top_in_heights;
    for (const auto& line : {save_notice, save_notice_kept}) {
        if (!save_notice || !line)
            continue;
        const float room = static_cast<float>(window.width) - line->width;
        line->x = room >= 0.0f ? room * 0.5f : room - notice_margin;
        line->y = top;
        line->layer = notice_layer;
        add_child(line);
        top += line->height;
    }
}

void Words_puzzle::show_attempts(int value)
{
    // The last fifth of a word's attempts is a warning: ATTEMPTS 1 must not look like ATTEMPTS 20.
    const bool low = value * low_attempts_share <= start_attempts;
    play_ui->set_panel_value(attempts_panel.panel, attempts_panel.label, value, low);
}
void Words_puzzle::show_score(int value) { show_value(score_panel, value); }
void Words_puzzle::show_level(int value) { show_value(level_panel, value); }
void Words_puzzle::show_best_score(int value) { show_value(best_score_panel, value); }

void Words_puzzle::show_value(const Value_panel& which, int value)
{
    play_ui->set_panel_value(which.panel, which.label, value);
}

}  // namespace Game
