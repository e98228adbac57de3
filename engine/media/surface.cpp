#include "engine/media/surface.hpp"

#include "engine/app/errors.hpp"
#include "engine/media/font.hpp"
#include "engine/persistence/regular_file.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>

namespace GE {

namespace {

// Far more than any picture of the game needs, and small enough that decoding stays quick.
constexpr std::uint32_t max_image_side = 4096;
// A PNG of 4096 x 4096 pixels, stored without compression, with room to spare.
constexpr std::size_t max_png_bytes = 80u * 1024 * 1024;

[[noreturn]] void refuse(const std::string& file, const std::string& why)
{
    throw GE_runtime_error("Cannot load the image \"" + file + "\": " + why, file);
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The whole file in memory: the decoder then never waits on the disk, even when a broken file
// makes it read past the end over and over.
std::string read_image_file(const std::string& file)
{
    std::string why;
    auto bytes = read_whole_file(file, max_png_bytes, why);
    if (!bytes)
        refuse(file, why);
    return std::move(*bytes);
}

// Checks the signature and the size the header claims before anything is decoded: a few bytes
// can claim a picture of gigabytes.
void check_png_header(const std::string& file, const std::string& bytes)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        refuse(file, "not a PNG file");
    const std::uint32_t width = big_endian(bytes, 16);
    const std::uint32_t height = big_endian(bytes, 20);
    if (width > max_image_side || height > max_image_side)
        refuse(file, std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
                         std::to_string(max_image_side) + " x " + std::to_string(max_image_side) +
                         " the game can use");
}

SDL_Surface* decode_png(const std::string& file)
{
    const std::string bytes = read_image_file(file);
    check_png_header(file, bytes);
    // PNG only: under a .png name another format is a mistake, and its decoder untested here.
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* const surface = source ? IMG_LoadTyped_RW(source, 1, "PNG") : nullptr;
    if (!surface)
        throw_file_error("image", file);
    return surface;
}

}  // namespace

SDL_Surface* checked_surface(SDL_Surface* result, const char* call)
{
    if (!result)
        throw_sdl_error(call);
    return result;
}

Surface::Surface(SDL_Surface* owned, const char* call) : surface(checked_surface(owned, call)) {}

Surface::~Surface() { SDL_FreeSurface(surface); }

Image_surface::Image_surface(const std::string& file) : Surface(decode_png(file), "IMG_LoadTyped_RW") {}

Text_surface::Text_surface(const Font& font, const std::string& text, SDL_Color color)
    : Surface(TTF_RenderText_Blended(font.get(), text.c_str(), color), "TTF_RenderText_Blended")
{
}

}  // namespace GE
