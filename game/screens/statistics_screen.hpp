#pragma once

#include "engine/ui/ui.hpp"
#include "engine/widgets/label.hpp"
#include "game/rules/calendar.hpp"
#include "game/rules/statistics.hpp"
#include "game/core/sounds.hpp"
#include "game/screens/menu_screen.hpp"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace Game {

// The chart of the scores of all games: one bar per band, as high as its share of the fullest
// band, with the count above and the band below; the band of the last game drawn in the marked
// colour. Its captions are made when the counts change, never while drawing.
class Score_chart : public GE::Display_object_container {
public:
    Score_chart(const GE::Renderer& renderer, std::shared_ptr<GE::Font> font, SDL_Color text_color);

    // New bars in a rectangle of the parent; nothing is remade when bars and size are the same.
    void show(const std::vector<Score_band>& bands, int marked, const SDL_FRect& rect);
    void draw(float parent_x, float parent_y) override;
    using GE::Display_object_container::draw;

    // Where each bar is drawn, relative to the chart; empty bars have height 0.
    const std::vector<SDL_FRect>& bar_rects() const { return bars; }
    int marked_bar() const { return marked_band; }

    static constexpr SDL_Color bar_color{120, 150, 200, 255};
    static constexpr SDL_Color marked_color{240, 190, 90, 255};
    static constexpr SDL_Color base_color{150, 144, 140, 255};

private:
    const GE::Renderer& renderer;
    std::shared_ptr<GE::Font> font;
    SDL_Color text_color;
    std::vector<Score_band> shown_bands;
    std::vector<SDL_FRect> bars;
    int marked_band = -1;
};

// The statistics: games played, words solved, best and average score, the daily streak, the daily
// run of today (its result and the time until the next one, with "copy_result"), and the chart.
// The layout has the labels "games", "words", "best", "average", "streak", "daily" and "today"
// inside "numbers_panel", the buttons "back" (and optionally "copy_result") inside
// "buttons_panel"; the chart takes the band between the two.
class Statistics_screen : public Menu_screen {
public:
    Statistics_screen(GE::Renderer* renderer, GE::Window* window, Sounds sounds, const Statistics& statistics,
                      const Clock& clock, const std::string& layout_file = "statistics.xml");

    // Builds the layout; throws when it lacks the panels, a label or "back".
    void init() override;
    void refresh() override;

    Choices on_click(const Run& run, float px, float py, Switch_direction direction) override;
    // "back" goes back, "copy_result" copies today's result; unknown names choose nothing.
    Choices on_button(const Run& run, const std::string& name) override;
    // The focus keys; Escape and S go back.
    Choices on_key(const Run& run, const SDL_KeyboardEvent& key) override;
    // Shows the numbers as they are now.
    void compose(GE::Display_object_container& root, const Run& run) override;

    // The text of each line of "numbers_panel", in order, as shown now.
    std::vector<std::string> lines() const;
    const std::shared_ptr<Score_chart>& chart() const { return score_chart; }

private:
    // Today's line and whether today's result can be copied.
    std::string today_line(bool& copyable) const;
    void show_lines(const std::vector<std::string>& texts);
    void show_copy(bool copyable);

    Sounds sounds;
    const Statistics& statistics;
    const Clock& clock;
    std::string layout_file;
    std::shared_ptr<Score_chart> score_chart;
    std::vector<std::string> shown_texts;
    bool copy_shown = true;
    // "copy_result" while it is out of the row.
    std::shared_ptr<GE::Display_object> hidden_copy;
};

}  // namespace Game
