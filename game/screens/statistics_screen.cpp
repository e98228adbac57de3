#include "game/screens/statistics_screen.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/highlight.hpp"
#include "game/core/sounds.hpp"
#include "game/rules/run.hpp"
#include "game/screens/button_clicks.hpp"
#include "game/screens/layout_lookup.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game {

namespace {

const char* const line_ids[] = {"games", "words", "best", "average", "streak", "daily", "today"};

// The chart's band of the window, as shares of its size: between the numbers and the buttons.
constexpr SDL_FRect chart_in_window{0.16f, 0.60f, 0.68f, 0.20f};
// A bar takes this share of its slot; the rest is the gap to the next.
constexpr float bar_share = 0.7f;
// The thinnest bar drawn for a band that holds a game, in pixels, so it is seen.
constexpr float least_bar = 2.0f;

std::string one_decimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string time_left(std::int64_t seconds)
{
    const std::int64_t minutes = (seconds + 59) / 60;
    const std::int64_t hours = minutes / 60;
    return hours > 0 ? GE::trf("%d h %d min", {std::to_string(hours), std::to_string(minutes % 60)})
                     : GE::trf("%d min", {std::to_string(minutes)});
}

}  // namespace

Score_chart::Score_chart(const GE::Renderer& renderer_, std::shared_ptr<GE::Font> font_, SDL_Color text_color_)
    : GE::Display_object_container("score_chart", SDL_FRect{}), renderer(renderer_), font(std::move(font_)),
      text_color(text_color_)
{
}

void Score_chart::show(const std::vector<Score_band>& bands, int marked, const SDL_FRect& rect)
{
    const bool same = x == rect.x && y == rect.y && width == rect.w && height == rect.h && marked == marked_band &&
                      bands.size() == shown_bands.size() &&
                      std::equal(bands.begin(), bands.end(), shown_bands.begin(),
                                 [](const Score_band& a, const Score_band& b) { return a.games == b.games; });
    if (same && !get_children().empty())
        return;
    x = rect.x;
    y = rect.y;
    width = rect.w;
    height = rect.h;
    shown_bands = bands;
    marked_band = marked;
    remove_children();
    bars.clear();
    int most = 0;
    for (const Score_band& band : bands)
        most = std::max(most, band.games);
    const float slot = bands.empty() ? 0.0f : width / static_cast<float>(bands.size());
    const float caption_height = static_cast<float>(TTF_FontHeight(font->get()));
    // Room above the highest bar for its count and below the base for the band.
    const float room = std::max(0.0f, height - 2.0f * caption_height);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const float share = most == 0 ? 0.0f : static_cast<float>(bands[i].games) / static_cast<float>(most);
        float bar_height = std::round(room * share);
        if (bands[i].games > 0)
            bar_height = std::max(bar_height, least_bar);
        const float bar_x = std::round(slot * static_cast<float>(i) + slot * (1.0f - bar_share) * 0.5f);
        const float base = caption_height + room;
        bars.push_back(SDL_FRect{bar_x, base - bar_height, std::round(slot * bar_share), bar_height});
        auto count = std::make_shared<GE::Label>(renderer, "count", font, text_color, std::to_string(bands[i].games));
        count->x = std::round(slot * (static_cast<float>(i) + 0.5f) - count->width * 0.5f);
        count->y = base - bar_height - caption_height;
        add_child(count);
        auto caption = std::make_shared<GE::Label>(renderer, "band", font, text_color, bands[i].caption());
        caption->x = std::round(slot * (static_cast<float>(i) + 0.5f) - caption->width * 0.5f);
        caption->y = base + 2.0f;
        add_child(caption);
    }
}

void Score_chart::draw(float parent_x, float parent_y)
{
    const float ax = absolute_x(parent_x);
    const float ay = absolute_y(parent_y);
    const float caption_height = static_cast<float>(TTF_FontHeight(font->get()));
    renderer.fill_rect(SDL_FRect{ax, ay + height - caption_height, width, 1.0f}, base_color);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const SDL_FRect& bar = bars[i];
        if (bar.h <= 0.0f)
            continue;
        renderer.fill_rect(SDL_FRect{ax + bar.x, ay + bar.y, bar.w, bar.h},
                           static_cast<int>(i) == marked_band ? marked_color : bar_color);
    }
    GE::Display_object_container::draw(parent_x, parent_y);
}

Statistics_screen::Statistics_screen(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_,
                                     const Statistics& statistics_, const Clock& clock_,
                                     const std::string& layout_file_)
    : Menu_screen(renderer_, window_), sounds(sounds_), statistics(statistics_), clock(clock_), layout_file(layout_file_)
{
}

void Statistics_screen::init()
{
    load_layout(loader, *this, layout_file);
    const auto numbers = require_child<GE::Display_object_container>(*this, "numbers_panel", layout_file);
    for (const char* line : line_ids)
        require_child<GE::Label>(*numbers, line, layout_file);
    const auto buttons = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    require_child<GE::Display_object>(*buttons, "back", layout_file);
    focus.set_order(buttons->get_children());
    const auto today = numbers->get_child_as<GE::Label>("today");
    score_chart = std::make_shared<Score_chart>(*renderer, today->get_font(), today->get_color());
    shown_texts.clear();
    copy_shown = true;
    hidden_copy.reset();
}

void Statistics_screen::refresh()
{
    remove_children();
    init();
}

std::string Statistics_screen::today_line(bool& copyable) const
{
    const std::int64_t now = clock.now();
    const Date today = local_date(clock, now);
    const auto run = statistics.daily_of(today);
    copyable = run.has_value();
    if (!run)
        return GE::tr("Today's daily is waiting: Daily on the main menu");
    return GE::trf("Today's daily: %d of %d words, %d attempts. The next one in %s",
                   {std::to_string(run->solved()), std::to_string(daily_words), std::to_string(run->attempts_used()),
                    time_left(seconds_until_next_date(clock, now))});
}

std::vector<std::string> Statistics_screen::lines() const
{
    std::vector<std::string> texts;
    const auto numbers = get_child_as<GE::Display_object_container>("numbers_panel");
    if (!numbers)
        return texts;
    for (const auto& child : numbers->get_children())
        if (const auto label = std::dynamic_pointer_cast<GE::Label>(child))
            texts.push_back(label->get_text());
    return texts;
}

void Statistics_screen::show_lines(const std::vector<std::string>& texts)
{
    if (texts == shown_texts)
        return;
    shown_texts = texts;
    // A stack places a child when it is added: the lines go in again, in order.
    const auto numbers = require_child<GE::Display_object_container>(*this, "numbers_panel", layout_file);
    std::vector<std::shared_ptr<GE::Label>> old;
    for (const char* line : line_ids)
        old.push_back(require_child<GE::Label>(*numbers, line, layout_file));
    numbers->remove_children();
    for (std::size_t i = 0; i < old.size(); ++i) {
        auto line = old[i]->get_text() == texts[i]
                        ? old[i]
                        : old[i]->with_text(*renderer, texts[i]);
        line->horizontal_align = old[i]->horizontal_align;
        numbers->add_child(line);
    }
}

void Statistics_screen::show_copy(bool copyable)
{
    if (copyable == copy_shown)
        return;
    copy_shown = copyable;
    const auto buttons = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    if (!copyable) {
        if (const auto copy = buttons->get_child("copy_result"))
            hidden_copy = copy;
    }
    auto row = buttons->get_children();
    if (hidden_copy && copyable && std::find(row.begin(), row.end(), hidden_copy) == row.end())
        row.push_back(hidden_copy);
    buttons->remove_children();
    for (const auto& child : row)
        if (copyable || child->id != "copy_result")
            buttons->add_child(child);
    focus.set_order(buttons->get_children());
}

void Statistics_screen::compose(GE::Display_object_container& root, const Run& run)
{
    static_cast<void>(run);
    bool copyable = false;
    const std::string today = today_line(copyable);
    const int streak = statistics.current_streak(local_date(clock, clock.now()));
    show_lines({
        GE::trf("Games played: %d", {std::to_string(statistics.games)}),
        GE::trf("Words solved: %d", {std::to_string(statistics.words)}),
        GE::trf("Best score: %d", {std::to_string(statistics.best)}),
        GE::trf("Average score: %s", {one_decimal(statistics.average())}),
        GE::trf("Daily streak: %d (longest %d)", {std::to_string(streak), std::to_string(statistics.daily_longest)}),
        GE::trf("Daily runs: %d, words solved in them: %d",
                {std::to_string(statistics.daily_played), std::to_string(statistics.daily_words)}),
        today,
    });
    show_copy(copyable);
    const auto bands = score_bands(statistics);
    int marked = -1;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (statistics.last_score >= 0 && bands[i].holds(statistics.last_score))
            marked = static_cast<int>(i);
    const float w = static_cast<float>(window->width);
    const float h = static_cast<float>(window->height);
    score_chart->show(bands, marked,
                      SDL_FRect{std::round(w * chart_in_window.x), std::round(h * chart_in_window.y),
                                std::round(w * chart_in_window.w), std::round(h * chart_in_window.h)});
    if (!get_child("score_chart"))
        add_child(score_chart);
    root.add_child(shared_from_this());
}

Choices Statistics_screen::on_click(const Run& run, float px, float py, Switch_direction)
{
    Choices chosen;
    const auto buttons = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    click_buttons(*buttons, sounds, px, py, [&](const std::string& name) {
        focus.focus_on(name);
        for (const Choice& choice : on_button(run, name))
            chosen.push_back(choice);
        return true;
    });
    return chosen;
}

Choices Statistics_screen::on_button(const Run&, const std::string& name)
{
    if (name == "back")
        return {Back{}};
    if (name == "copy_result")
        return {Copy_result{}};
    return {};
}

Choices Statistics_screen::on_key(const Run& run, const SDL_KeyboardEvent& key)
{
    if (key.repeat == 0 && (GE::menu_key(key.keysym) == GE::Menu_key::cancel ||
                            (key.keysym.sym == SDLK_s && (key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) == 0)))
        return {Back{}};
    if (const auto widget = focus.take_key(key)) {
        sounds.play_click();
        return on_button(run, widget->id);
    }
    return {};
}

}  // namespace Game
