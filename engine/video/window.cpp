#include "engine/video/window.hpp"

#include "engine/base/errors.hpp"
#include "engine/video/window_fit.hpp"

#include <algorithm>
#include <cmath>

namespace GE {

namespace {

void check(int result, const char* call)
{
    if (result != 0)
        throw_sdl_error(call);
}

// The background's dark stripes: 2 pixels of near-black every 7 pixels, from the top row down.
constexpr SDL_Color stripe_color{20, 20, 20, 255};
constexpr float stripe_period = 7.0f;
constexpr float stripe_height = 2.0f;

}  // namespace

float ui_scale(int width, int height)
{
    constexpr float design_width = 800.0f;
    constexpr float design_height = 600.0f;
    // Smaller windows keep the design size: the layouts still fit at the 640 x 480 minimum.
    constexpr float smallest = 1.0f;
    const float by_width = static_cast<float>(width) / design_width;
    const float by_height = static_cast<float>(height) / design_height;
    return std::max(smallest, std::min(by_width, by_height));
}

float scaled(float length, float scale)
{
    // At the design size nothing moves, not even by rounding.
    return scale == 1.0f ? length : std::round(length * scale);
}

int text_points(int design_points, int largest_points, float scale, float text_scale)
{
    const float design = static_cast<float>(design_points);
    const float largest = static_cast<float>(std::max(design_points, largest_points));
    const float grown = std::min(design * std::max(text_scale, 1.0f), largest);
    return static_cast<int>(scaled(std::round(grown), scale));
}

float Window::scale() const { return ui_scale(width, height); }

float Renderer::scale() const { return window ? window->scale() : 1.0f; }

void Window::set_size(int new_width, int new_height)
{
    width = new_width;
    height = new_height;
    SDL_SetWindowSize(handle, new_width, new_height);
}

void Window::read_size()
{
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(handle, &w, &h);
    width = w;
    height = h;
}

void Window::centre()
{
    const int display = std::max(0, SDL_GetWindowDisplayIndex(handle));
    const SDL_Point position = centred_position(display, SDL_Point{width, height}, frame_of(handle));
    SDL_SetWindowPosition(handle, position.x, position.y);
}

void Renderer::set_draw_color(SDL_Color color) const
{
    check(SDL_SetRenderDrawColor(handle, color.r, color.g, color.b, color.a), "SDL_SetRenderDrawColor");
}

void Renderer::clear() const
{
    set_draw_color(background);
    check(SDL_RenderClear(handle), "SDL_RenderClear");
    if (stripes) {
        // The stripes are opaque, so blending them would give the same pixels; filling them
        // without blending makes them about ten times cheaper on the software renderer.
        check(SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_NONE), "SDL_SetRenderDrawBlendMode");
        set_draw_color(stripe_color);
        for (float y = 0.0f; y <= static_cast<float>(window->height); y += stripe_period) {
            const SDL_FRect stripe{0.0f, y, static_cast<float>(window->width), stripe_height};
            check(SDL_RenderFillRectF(handle, &stripe), "SDL_RenderFillRectF");
        }
        set_draw_color(background);
    }
    // Everything drawn after this in the frame is alpha-blended.
    check(SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND), "SDL_SetRenderDrawBlendMode");
}

void Renderer::fill_rect(const SDL_FRect& rect, SDL_Color color) const
{
    set_draw_color(color);
    if (color.a != SDL_ALPHA_OPAQUE) {
        check(SDL_RenderFillRectF(handle, &rect), "SDL_RenderFillRectF");
        return;
    }
    check(SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_NONE), "SDL_SetRenderDrawBlendMode");
    check(SDL_RenderFillRectF(handle, &rect), "SDL_RenderFillRectF");
    check(SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND), "SDL_SetRenderDrawBlendMode");
}

void Renderer::draw_frame(const SDL_FRect& rect, SDL_Color color, int thickness) const
{
    set_draw_color(color);
    for (int i = 0; i < thickness; ++i) {
        const float inset = static_cast<float>(i);
        const SDL_FRect outline{rect.x + inset, rect.y + inset, rect.w - 2.0f * inset, rect.h - 2.0f * inset};
        check(SDL_RenderDrawRectF(handle, &outline), "SDL_RenderDrawRectF");
    }
}

}  // namespace GE
