#include "engine/persistence/settings.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace GE {

Settings::Settings() : resolution(std::make_unique<Resolution>("800x600")) {}

void Settings::reset_display()
{
    resolution = std::make_unique<Resolution>("800x600");
    fullscreen = false;
    saved_resolution = resolution->text;
}

std::int32_t parse_int(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin)
        throw std::invalid_argument("invalid stoi argument");
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        throw std::out_of_range("stoi argument out of range");
    return static_cast<std::int32_t>(value);
}

Resolution::Resolution(const std::string& text_) : text(text_), width(0), height(0)
{
    const auto pos = text.find('x');
    if (pos == std::string::npos) {
        width = parse_int(text);
        height = parse_int(text);
    } else {
        width = parse_int(text.substr(0, pos));
        height = parse_int(text.substr(pos + 1));
    }
}

}  // namespace GE
