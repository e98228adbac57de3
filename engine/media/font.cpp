#include "engine/media/font.hpp"

#include "engine/app/errors.hpp"

namespace GE {

Font::Font(const std::string& file, int size) : font(TTF_OpenFont(file.c_str(), size))
{
    if (!font)
        throw_sdl_error("TTF_OpenFont");
}

Font::~Font()
{
    if (font)
        TTF_CloseFont(font);
}

}  // namespace GE
