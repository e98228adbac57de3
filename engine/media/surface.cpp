#include "engine/media/surface.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/font.hpp"
#include "engine/media/png_check.hpp"
#include "engine/persistence/regular_file.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <utility>

namespace GE {

namespace {

// A PNG of 4096 x 4096 pixels, stored without compression, with room to spare.
constexpr std::size_t max_png_bytes = 80u * 1024 * 1024;
// The widgets' own limit: a text wider than this could never be shown whole anyway.
constexpr int max_text_side = 8192;

// The whole file in memory: the decoder then never waits on the disk, even when a broken file
// makes it read past the end over and over.
std::string read_image_file(const std::string& file)
{
    std::string why;
    auto bytes = read_whole_file(file, max_png_bytes, why);
    if (!bytes)
        refuse_image(file, why);
    return std::move(*bytes);
}

// Everything the header and the chunks can tell is checked before the decoder starts: a few bytes
// can claim a picture of gigabytes, or data that the decoder would read for seconds.
Charged_picture decode_png(const std::string& file, Pixel_budget* budget)
{
    const std::string bytes = read_image_file(file);
    const Png_header header = read_png_header(file, bytes);
    Pixel_budget::Share share;
    if (budget) {
        share = budget->take(picture_bytes(header.width, header.height), file);
        // The largest picture held is most likely the one to shrink.
        if (!share)
            refuse_image(file, std::to_string(header.width) + " x " + std::to_string(header.height) +
                                   " pixels would take the game's pictures past the " + megabytes(budget->limit()) +
                                   " they may hold together (" + megabytes(budget->used()) +
                                   " in use, the most by \"" + budget->largest_holder() + "\")");
    }
    check_png_chunks(file, bytes, header);
    // PNG only: under a .png name another format is a mistake, and its decoder untested here.
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* const surface = source ? IMG_LoadTyped_RW(source, 1, "PNG") : nullptr;
    if (!surface)
        throw_file_error("image", file);
    return {surface, std::move(share)};
}

// The start of a text, enough to find it in a layout.
std::string shown_text(const std::string& text)
{
    constexpr std::size_t shown = 24;
    return "\"" + (text.size() > shown ? text.substr(0, shown) + "..." : text) + "\"";
}

[[noreturn]] void refuse_text(const Font& font, const std::string& text, const std::string& why)
{
    throw GE_runtime_error("Cannot render the text " + shown_text(text) + " in the font \"" + font.get_file() +
                           "\" at size " + std::to_string(font.get_size()) + ": " + why);
}

Charged_picture render_text(const Font& font, const std::string& text, SDL_Color color, Pixel_budget& budget)
{
    const SDL_Point size = measure_text(font, text);
    Pixel_budget::Share share;
    // An empty text measures 0 wide: the library's own error says why it cannot be rendered.
    if (size.x > 0 && size.y > 0) {
        share = budget.take(picture_bytes(static_cast<std::size_t>(size.x), static_cast<std::size_t>(size.y)));
        if (!share)
            refuse_text(font, text, "it would take the rendered texts past the " + megabytes(budget.limit()) +
                                        " they may hold together");
    }
    return {TTF_RenderText_Blended(font.get(), text.c_str(), color), std::move(share)};
}

}  // namespace

SDL_Point measure_text(const Font& font, const std::string& text)
{
    SDL_Point size{0, 0};
    if (TTF_SizeText(font.get(), text.c_str(), &size.x, &size.y) != 0)
        return SDL_Point{0, 0};
    if (size.x > max_text_side || size.y > max_text_side)
        refuse_text(font, text, std::to_string(size.x) + " x " + std::to_string(size.y) + " pixels, more than the " +
                                    std::to_string(max_text_side) + " a side a text can have");
    return size;
}

SDL_Surface* checked_surface(SDL_Surface* result, const char* call)
{
    if (!result)
        throw_sdl_error(call);
    return result;
}

Surface::Surface(SDL_Surface* owned, const char* call) : surface(checked_surface(owned, call)) {}

Surface::~Surface() { SDL_FreeSurface(surface); }

Surface::Surface(Charged_picture owned, const char* call)
    : surface(checked_surface(owned.pixels, call)), share(std::move(owned.share))
{
}

Image_surface::Image_surface(const std::string& file) : Surface(decode_png(file, nullptr), "IMG_LoadTyped_RW") {}

Image_surface::Image_surface(const std::string& file, Pixel_budget& budget)
    : Surface(decode_png(file, &budget), "IMG_LoadTyped_RW")
{
}

Text_surface::Text_surface(const Font& font, const std::string& text, SDL_Color color, Pixel_budget& budget)
    : Surface(render_text(font, text, color, budget), "TTF_RenderText_Blended")
{
}

}  // namespace GE
