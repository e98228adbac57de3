#include "engine/persistence/settings.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(Resolution, reads_width_and_height_around_the_first_lower_case_x)
{
    const struct {
        const char* text;
        int width;
        int height;
    } cases[] = {
        {"800x600", 800, 600}, {"1024", 1024, 1024},   {"800X600", 800, 800},
        {"800x600x400", 800, 600}, {" 640x 480", 640, 480}, {"-5x0", -5, 0},
        {"1920x1080junk", 1920, 1080},
    };
    for (const auto& c : cases) {
        const GE::Resolution r(c.text);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.width, c.width) << c.text;
        EXPECT_EQ(r.height, c.height) << c.text;
    }
}

TEST(Resolution, malformed_text_raises_the_conversion_errors)
{
    const struct {
        const char* text;
        bool out_of_range;
    } cases[] = {
        {"800x", false}, {"x600", false}, {"", false}, {"99999999999x600", true},
        {"800x99999999999", true}, {"2147483648x1", true},
        // The width is converted first, so its error wins.
        {"x99999999999", false}, {"99999999999x", true},
    };
    for (const auto& c : cases) {
        try {
            GE::Resolution r(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::out_of_range& e) {
            EXPECT_TRUE(c.out_of_range) << c.text;
            EXPECT_STREQ(e.what(), "stoi argument out of range");
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(c.out_of_range) << c.text;
            EXPECT_STREQ(e.what(), "invalid stoi argument");
        }
    }
}

}  // namespace
