#pragma once

#include "engine/ui/ui.hpp"
#include "engine/widgets/label.hpp"
#include "game/core/choice.hpp"
#include "game/core/sounds.hpp"
#include "game/rules/game_state.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace GE {
class Label;
}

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

// The overlay shown with the word: the four number panels, the "menu" button, the two messages with
// their announcements (a level rise, a new best) and the hint shown while a word is played.
class Play_UI : public GE::UI {
public:
    Play_UI(GE::Renderer* renderer, GE::Window* window, Sounds sounds, const std::string& layout_file);

    // Shows "completed_label" only while completed, with "level_up_label" when a level was announced;
    // "game_over_label" only while game over, with "new_best_label" when a new best was announced;
    // "hint" and "hint_button" only while playing.
    void draw(float parent_x, float parent_y) override;
    using GE::UI::draw;
    // Builds the layout; throws when one of the named elements is missing or of another kind.
    // "hint", "level_up_label" and "new_best_label" came after the first version's layouts and
    // may be missing: their text is then not shown.
    void init() override;
    // Builds the layout again for the window's size and scale: both messages at a quarter of the
    // window height, each announcement at the share of the height it had in the layout; the
    // numbers and the announcements made are kept.
    void refresh() override;
    // A click on "menu" plays "click" and chooses to leave play; one on "hint_button" while a word
    // is played plays "click" and takes a hint.
    Choice on_click(float px, float py);
    // "menu" leaves play, "hint_button" takes a hint while a word is played; other names choose
    // nothing.
    Choice on_button(const std::string& name) const;
    // The state whose message the overlay shows from the next draw on.
    void show_state(Game_state shown) { state = shown; }
    // A daily run ended with every word solved: "daily_done_label" instead of "game_over_label"
    // (when the layout has it).
    void show_daily_done(bool done) { daily_done = done; }
    // Replaces the label `label_name` of the panel `panel_name` by one showing value in decimal,
    // with the old label's id and font; it becomes the panel's last child. Its colour is the
    // layout's for the label, or with `warning` the layout's "warning" colour (a red when the
    // layout defines none); the choice is kept when the layout is built again.
    void set_panel_value(const std::string& panel_name, const std::string& label_name, int value,
                         bool warning = false);

    // "Level N" under the solved message, until the announcements are cleared.
    void announce_level(int level);
    // "New best: N" under the game-over message, until the announcements are cleared.
    void announce_new_best(int score);
    // The layout's "best_passed_label" ("New best!") with the solved message, until the
    // announcements are cleared; a layout without it shows nothing.
    void announce_best_passed();
    bool best_passed_shown() const { return best_passed.shown; }
    void clear_announcements();

protected:
    Game_state state = Game_state::not_started;
    std::string layout_file;
    Sounds sounds;

private:
    std::shared_ptr<GE::Label> value_label(const std::string& panel_name, const std::string& label_name) const;
    void set_panel_text(const std::string& panel_name, const std::string& label_name, const std::string& text);

    // A label of the layout whose text the game writes, kept at its share of the window height;
    // without the label (a layout of the first version) only whether and what it would show.
    struct Announcement {
        std::shared_ptr<GE::Label> label;
        float height_share = 0.0f;
        bool shown = false;
        std::string text;
    };

    // The announcement label with this id, if the layout has one; keeps whether one was shown.
    Announcement optional_announcement(const std::string& label_id, bool shown) const;
    void announce(Announcement& announcement, const std::string& text);

    std::shared_ptr<GE::Display_object> completed_label;
    std::shared_ptr<GE::Display_object> game_over_label;
    std::shared_ptr<GE::Display_object> daily_done_label;
    bool daily_done = false;
    std::shared_ptr<GE::Display_object> hint;
    // Added after the first version: without it a hint is taken by key only.
    std::shared_ptr<GE::Display_object> hint_button;
    Announcement level_up;
    Announcement new_best;
    Announcement best_passed;
    // The value labels' colours as the layout gives them, and the labels shown as a warning.
    std::map<std::string, SDL_Color> layout_colors;
    std::set<std::string> warned;
    SDL_Color warning_color{};
};

}  // namespace Game
