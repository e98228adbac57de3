#pragma once

#include "engine/ui/ui.hpp"
#include "game/words/game_state.hpp"

#include <memory>
#include <string>

namespace Game {

// One of the overlay's four numbers: its panel and the value label inside it.
struct Value_panel {
    const char* panel;
    const char* label;
};
inline constexpr Value_panel attempts_panel{"attempts_panel", "attempts"};
inline constexpr Value_panel score_panel{"score_panel", "score"};
inline constexpr Value_panel level_panel{"level_panel", "level"};
inline constexpr Value_panel best_score_panel{"best_score_panel", "best_score"};

// The overlay shown with the word: the four number panels, the "menu" button and the two messages.
class Play_UI : public GE::UI {
public:
    Play_UI(GE::Renderer* renderer, GE::Window* window, Game_state& state, const std::string& layout_file);

    // Shows "completed_label" only while completed and "game_over_label" only while game over.
    void draw(float parent_x, float parent_y) override;
    using GE::UI::draw;
    // Builds the layout; throws when one of the named elements is missing or of another kind.
    void init() override;
    // Moves both messages to a quarter of the window height; the numbers are kept.
    void refresh() override;
    // A click on "menu" plays "click" and leaves play for the main menu.
    void on_click(float px, float py, Game_state& state, Screen& screen);
    // "menu": paused unless the word is lost; the main menu in every case.
    void on_button(const std::string& name, Game_state& state, Screen& screen);
    // Replaces the label `label_name` of the panel `panel_name` by one showing value in decimal,
    // with the old label's id, font and colour; it becomes the panel's last child.
    void set_panel_value(const std::string& panel_name, const std::string& label_name, int value);

protected:
    Game_state& state;
    std::string layout_file;

private:
    std::shared_ptr<GE::Display_object> completed_label;
    std::shared_ptr<GE::Display_object> game_over_label;
};

}  // namespace Game
