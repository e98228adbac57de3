// Builds a GE::Resolution from arbitrary text and checks it against an independent reading of
// the rules: the text is kept verbatim, the width comes from the part before the first lower-case
// "x" and the height from the part after it (both from the whole text without one), each read as
// the C library's strtol does (leading whitespace, a sign, the longest run of digits, the rest
// ignored), with "invalid stoi argument" for no digit and "stoi argument out of range" beyond 32
// bits, the width's error first.

#include "engine/persistence/settings.hpp"
#include "tests/fuzz/fuzz_support.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

enum class Error { invalid, out_of_range };
using Conversion = std::variant<std::int32_t, Error>;

bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The conversion sees the text only up to its first NUL, as every C string function does.
Conversion convert(const std::string& part)
{
    const std::string text = part.substr(0, part.find('\0'));
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size() || !is_digit(text[i]))
        return Error::invalid;
    // Summing in 64 bits and stopping once past the 32-bit range cannot overflow.
    std::int64_t magnitude = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > std::int64_t{1} << 31)
            return Error::out_of_range;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return Error::out_of_range;
    return static_cast<std::int32_t>(value);
}

std::string describe(const Conversion& c)
{
    if (const auto* value = std::get_if<std::int32_t>(&c))
        return std::to_string(*value);
    return std::get<Error>(c) == Error::invalid ? "invalid" : "out of range";
}

void expect_error(Error expected, Error got, const std::string& message)
{
    if (expected != got)
        fuzz::fail("wrong error class, message \"" + message + "\"");
    const std::string wanted = expected == Error::invalid ? "invalid stoi argument" : "stoi argument out of range";
    if (message != wanted)
        fuzz::fail("error message \"" + message + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t x = text.find('x');
    const Conversion width = convert(x == std::string::npos ? text : text.substr(0, x));
    const Conversion height = convert(x == std::string::npos ? text : text.substr(x + 1));
    // The width is converted first, so its error wins.
    const Conversion expected =
        std::holds_alternative<Error>(width) ? width : std::holds_alternative<Error>(height) ? height : Conversion{};
    try {
        const GE::Resolution r(text);
        if (std::holds_alternative<Error>(expected))
            fuzz::fail("accepted, expected the width " + describe(width) + " and the height " + describe(height));
        if (r.text != text)
            fuzz::fail("the text was not kept verbatim");
        if (Conversion{r.width} != width || Conversion{r.height} != height)
            fuzz::fail("got " + std::to_string(r.width) + " x " + std::to_string(r.height) + ", expected " +
                       describe(width) + " x " + describe(height));
    } catch (const std::invalid_argument& e) {
        if (!std::holds_alternative<Error>(expected))
            fuzz::fail(std::string("rejected a valid text: ") + e.what());
        expect_error(std::get<Error>(expected), Error::invalid, e.what());
    } catch (const std::out_of_range& e) {
        if (!std::holds_alternative<Error>(expected))
            fuzz::fail(std::string("rejected a valid text: ") + e.what());
        expect_error(std::get<Error>(expected), Error::out_of_range, e.what());
    }
    return 0;
}
