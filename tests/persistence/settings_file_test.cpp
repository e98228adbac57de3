#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/persistence/settings.hpp"
#include "tests/persistence/fresh_profile.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using persistence_test::read_file;
using persistence_test::Save_files;
using persistence_test::tree_of;
using persistence_test::write_file;

#ifdef _WIN32
const std::string newline = "\r\n";
#else
const std::string newline = "\n";
#endif

GE::Settings settings_with(const std::string& text, bool fullscreen)
{
    GE::Settings s;
    s.resolution = std::make_unique<GE::Resolution>(text);
    s.fullscreen = fullscreen;
    return s;
}

// The message of what load throws, or nullopt.
std::optional<std::string> load_error(GE::Settings& s, const GE::Save_store& saves)
{
    try {
        s.load(saves);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

using Settings_file = Save_files;

TEST_F(Settings_file, load_reads_the_resolution_and_the_flag_or_leaves_the_record)
{
    const struct {
        const char* name;
        std::optional<std::string> contents;  // nullopt: no file and no folders
        bool fullscreen_before;               // the record starts as 640x480 with this flag
        const char* error;                    // what load throws, or nullptr
        const char* text;                     // the record afterwards
        int width;
        int height;
        bool fullscreen;
    } cases[] = {
        {"full screen", "1024x768\n1", false, nullptr, "1024x768", 1024, 768, true},
        {"windowed", "1024x768\n0", true, nullptr, "1024x768", 1024, 768, false},
        {"no flag keeps windowed", "1024x768", false, nullptr, "1024x768", 1024, 768, false},
        {"no flag keeps full screen", "1024x768\n", true, nullptr, "1024x768", 1024, 768, true},
        {"flag not a number", "1024x768\nyes", true, nullptr, "1024x768", 1024, 768, true},
        {"flag beyond 32 bits", "1024x768\n99999999999", false, nullptr, "1024x768", 1024, 768, false},
        {"other flag numbers mean full screen", "1024x768\n2", false, nullptr, "1024x768", 1024, 768, true},
        {"leading blank lines and spaces", "\n\n   1024x768\n  1", false, nullptr, "1024x768", 1024, 768, true},
        {"CR LF", "1024x768\r\n1\r\n", false, nullptr, "1024x768", 1024, 768, true},
        {"height missing", "800x\n1", true, "invalid stoi argument", "640x480", 640, 480, true},
        {"width missing", "x600\n1", false, "invalid stoi argument", "640x480", 640, 480, false},
        {"empty", "", true, "invalid stoi argument", "640x480", 640, 480, true},
        {"only whitespace", " \r\n\n\t", false, "invalid stoi argument", "640x480", 640, 480, false},
        {"too large", "99999999999x600\n1", false, "stoi argument out of range", "640x480", 640, 480, false},
        {"missing", std::nullopt, true, nullptr, "640x480", 640, 480, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        new_profile("case" + std::to_string(i));
        if (c.contents)
            write_file(folder() / "settings.data", *c.contents);
        GE::Settings s = settings_with("640x480", c.fullscreen_before);

        const auto error = load_error(s, saves);

        if (c.error)
            EXPECT_EQ(error, std::optional<std::string>(c.error));
        else
            EXPECT_EQ(error, std::nullopt);
        ASSERT_NE(s.resolution, nullptr);
        EXPECT_EQ(s.resolution->text, c.text);
        EXPECT_EQ(s.resolution->width, c.width);
        EXPECT_EQ(s.resolution->height, c.height);
        EXPECT_EQ(s.fullscreen, c.fullscreen);
    }
}

// The lines after the flag that the options give, with the defaults unless changed.
std::string option_text(const std::string& sound = "on", const std::string& volume = "100",
                        const std::string& palette = "standard", const std::string& motion = "full",
                        const std::string& difficulty = "normal", const std::string& speak = "off",
                        const std::string& text_size = "100")
{
    return "version 2" + newline + "sound " + sound + newline + "effects_volume " + volume + newline + "palette " +
           palette + newline + "motion " + motion + newline + "difficulty " + difficulty + newline + "speak " +
           speak + newline + "text_size " + text_size + newline;
}

TEST_F(Settings_file, save_writes_the_size_the_flag_the_version_and_every_option)
{
    const struct {
        const char* name;
        const char* text;  // nullptr: the defaults
        bool fullscreen;
        std::optional<std::string> old;  // a file there before
        std::string expected;
    } cases[] = {
        {"defaults", nullptr, false, std::nullopt, "800x600" + newline + "0" + newline + option_text()},
        {"applied full screen", "1280x720", true, std::nullopt,
         "1280x720" + newline + "1" + newline + option_text()},
        {"shorter than the old file", "800x600", false, "1920x1080\n1\nand a long tail\n" + std::string(300, 'x'),
         "800x600" + newline + "0" + newline + option_text()},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        new_profile("case" + std::to_string(i));
        if (c.old)
            write_file(folder() / "settings.data", *c.old);
        GE::Settings s = c.text ? settings_with(c.text, c.fullscreen) : GE::Settings{};

        s.save(saves);

        EXPECT_EQ(read_file(folder() / "settings.data"), c.expected);
        EXPECT_EQ(tree_of(folder()), persistence_test::with_lock({"settings.data"})) << "nothing left beside it";
        GE::Settings back = settings_with("640x480", !c.fullscreen);
        back.load(saves);
        EXPECT_EQ(back.resolution->text, s.resolution->text);
        EXPECT_EQ(back.fullscreen, s.fullscreen);
    }
}

TEST_F(Settings_file, options_read_from_every_version_and_keep_what_they_cannot_take)
{
    const struct {
        const char* name;
        std::string contents;
        bool sound;
        int volume;
        GE::Palette palette;
        GE::Motion motion;
        const char* difficulty;
        bool warned;  // and kept aside on the next save
    } cases[] = {
        {"the first version's file", "1024x768\n1", true, 100, GE::Palette::standard, GE::Motion::full, "normal", false},
        {"every option", "1024x768\n1\nversion 2\nsound off\neffects_volume 30\n"
                         "palette colour_safe\nmotion reduced\ndifficulty hard\n",
         false, 30, GE::Palette::colour_safe, GE::Motion::reduced, "hard", false},
        {"CR LF and blank lines", "1024x768\r\n0\r\nversion 2\r\n\r\neffects_volume 0\r\n", true, 0,
         GE::Palette::standard, GE::Motion::full, "normal", false},
        {"a volume off the steps", "1024x768\n0\nversion 2\neffects_volume 35\nsound off\n", false, 100,
         GE::Palette::standard, GE::Motion::full, "normal", true},
        {"a volume beyond 100", "1024x768\n0\nversion 2\neffects_volume 110\n", true, 100, GE::Palette::standard,
         GE::Motion::full, "normal", true},
        {"an unknown difficulty", "1024x768\n0\nversion 2\ndifficulty insane\nmotion reduced\n", true, 100,
         GE::Palette::standard, GE::Motion::reduced, "normal", true},
        {"a line without a value", "1024x768\n0\nversion 2\nsound\n", true, 100, GE::Palette::standard,
         GE::Motion::full, "normal", true},
        {"a version without a number", "1024x768\n0\nversion two\n", true, 100, GE::Palette::standard,
         GE::Motion::full, "normal", true},
        {"a newer version", "1024x768\n0\nversion 3\nsound off\nsparkles many\n", false, 100,
         GE::Palette::standard, GE::Motion::full, "normal", true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        new_profile("case" + std::to_string(i));
        write_file(folder() / "settings.data", c.contents);
        GE::Settings s;
        GE::Warning_capture capture;

        s.load(saves);

        EXPECT_EQ(s.resolution->text, "1024x768");
        EXPECT_EQ(s.sound, c.sound);
        EXPECT_EQ(s.effects_volume, c.volume);
        EXPECT_EQ(s.palette, c.palette);
        EXPECT_EQ(s.motion, c.motion);
        EXPECT_EQ(s.difficulty, c.difficulty);
        EXPECT_EQ(capture.warnings().size(), c.warned ? 1u : 0u);

        ASSERT_TRUE(s.save(saves));
        if (c.warned) {
            EXPECT_EQ(tree_of(folder()), persistence_test::with_lock({"settings.data", "settings.data.bad"}));
            EXPECT_EQ(read_file(folder() / "settings.data.bad"), c.contents) << "kept as it was";
        } else {
            EXPECT_EQ(tree_of(folder()), persistence_test::with_lock({"settings.data"}));
        }
        // Kept aside once: the file this game wrote is its own.
        std::filesystem::remove(folder() / "settings.data.bad");
        ASSERT_TRUE(s.save(saves));
        EXPECT_EQ(tree_of(folder()), persistence_test::with_lock({"settings.data"}));
    }
}

TEST_F(Settings_file, options_survive_a_save_and_a_newer_versions_keys_are_written_back)
{
    new_profile("round_trip");
    write_file(folder() / "settings.data", "1024x768\n0\nversion 2\nsparkles many\nsound off\n");
    GE::Settings s;
    s.load(saves);
    s.effects_volume = 70;
    s.palette = GE::Palette::colour_safe;
    s.motion = GE::Motion::reduced;
    s.difficulty = "relaxed";

    ASSERT_TRUE(s.save(saves));

    EXPECT_EQ(read_file(folder() / "settings.data"),
              "1024x768" + newline + "0" + newline +
                  option_text("off", "70", "colour_safe", "reduced", "relaxed") + "sparkles many" + newline);
    GE::Settings back;
    back.load(saves);
    EXPECT_FALSE(back.sound);
    EXPECT_EQ(back.effects_volume, 70);
    EXPECT_EQ(back.palette, GE::Palette::colour_safe);
    EXPECT_EQ(back.motion, GE::Motion::reduced);
    EXPECT_EQ(back.difficulty, "relaxed");
}

TEST_F(Settings_file, a_size_that_cannot_be_read_keeps_the_file_aside_at_the_next_save)
{
    new_profile("bad_size");
    const std::string damaged = "800x\n1\nversion 2\nsound off\n";
    write_file(folder() / "settings.data", damaged);
    GE::Settings s;
    EXPECT_NE(load_error(s, saves), std::nullopt);
    s.reset_display();

    ASSERT_TRUE(s.save(saves));

    EXPECT_EQ(read_file(folder() / "settings.data.bad"), damaged);
    EXPECT_EQ(read_file(folder() / "settings.data"), "800x600" + newline + "0" + newline + option_text());
}

}  // namespace

namespace {

// Speak is a "key value" line after the display lines, written only when on, so a file of the
// first version reads as before and a file with keys this version does not know still reads.
TEST_F(Settings_file, speak_is_an_option_line_after_the_display_lines)
{
    const struct {
        const char* name;
        const char* contents;
        bool speak;
    } loads[] = {
        {"the first version's two lines", "800x600\n0", false},
        {"speak on", "800x600\n1\nversion 2\nspeak on", true},
        {"speak off", "800x600\n0\nversion 2\nspeak off", false},
        {"a key of a later version before it", "800x600\n0\nversion 2\nloudness 70\nspeak on", true},
    };
    for (const auto& c : loads) {
        SCOPED_TRACE(c.name);
        write_file(folder() / "settings.data", c.contents);
        GE::Settings s;
        ASSERT_EQ(load_error(s, saves), std::nullopt);
        EXPECT_EQ(s.speak, c.speak);
        EXPECT_EQ(s.resolution->text, "800x600");
    }
    GE::Settings s = settings_with("1024x768", false);
    s.speak = true;
    ASSERT_TRUE(s.save(saves));
    EXPECT_EQ(read_file(folder() / "settings.data"),
              "1024x768" + newline + "0" + newline + option_text("on", "100", "standard", "full", "normal", "on"));
    s.speak = false;
    ASSERT_TRUE(s.save(saves));
    EXPECT_EQ(read_file(folder() / "settings.data"), "1024x768" + newline + "0" + newline + option_text());
}

// The text size is one of four percentages; a file without the line (any earlier one) reads as
// 100, and a percentage off the four is a damaged line that keeps 100 and is kept aside.
TEST_F(Settings_file, the_text_size_reads_as_one_of_four_and_is_written_back)
{
    const struct {
        const char* name;
        const char* contents;
        int text_size;
        bool warned;
    } loads[] = {
        {"the first version's two lines", "800x600\n0", 100, false},
        {"an earlier file of version 2", "800x600\n0\nversion 2\nspeak off\n", 100, false},
        {"each of the four", "800x600\n0\nversion 2\ntext_size 125\n", 125, false},
        {"the largest", "800x600\n0\nversion 2\ntext_size 200\n", 200, false},
        {"a size between two", "800x600\n0\nversion 2\ntext_size 175\n", 100, true},
        {"beyond the largest", "800x600\n0\nversion 2\ntext_size 400\n", 100, true},
        {"not a number", "800x600\n0\nversion 2\ntext_size big\n", 100, true},
    };
    for (std::size_t i = 0; i < std::size(loads); ++i) {
        const auto& c = loads[i];
        SCOPED_TRACE(c.name);
        new_profile("text_size" + std::to_string(i));
        write_file(folder() / "settings.data", c.contents);
        GE::Settings s;
        GE::Warning_capture capture;
        ASSERT_EQ(load_error(s, saves), std::nullopt);
        EXPECT_EQ(s.text_size, c.text_size);
        EXPECT_EQ(capture.warnings().size(), c.warned ? 1u : 0u);
    }
    new_profile("text_size_written");
    GE::Settings s = settings_with("1024x768", false);
    s.text_size = 150;
    ASSERT_TRUE(s.save(saves));
    EXPECT_EQ(read_file(folder() / "settings.data"),
              "1024x768" + newline + "0" + newline + option_text("on", "100", "standard", "full", "normal", "off", "150"));
    GE::Settings back;
    back.load(saves);
    EXPECT_EQ(back.text_size, 150);
}

}  // namespace

namespace {

// The language is an option line written only once the player has chosen one: without it the
// game follows the system's language, and an earlier version keeps the line as a later key.
TEST_F(Settings_file, the_language_is_written_once_chosen_and_reads_back)
{
    GE::Settings s = settings_with("1024x768", false);
    ASSERT_TRUE(s.save(saves));
    EXPECT_EQ(read_file(folder() / "settings.data"), "1024x768" + newline + "0" + newline + option_text());
    for (const char* code : {"de", "fr", "es", "en"}) {
        SCOPED_TRACE(code);
        s.language = code;
        ASSERT_TRUE(s.save(saves));
        EXPECT_EQ(read_file(folder() / "settings.data"),
                  "1024x768" + newline + "0" + newline + option_text() + "language " + code + newline);
        GE::Settings back;
        ASSERT_EQ(load_error(back, saves), std::nullopt);
        EXPECT_EQ(back.language, code);
    }
    const struct {
        const char* contents;
        const char* language;
    } loads[] = {
        {"800x600\n0", ""},
        {"800x600\n0\nversion 2\nsound off\n", ""},
        {"800x600\n0\nversion 2\nlanguage es\r\n", "es"},
        {"800x600\n0\nversion 2\nlanguage it\n", ""},  // not one of the game's: the system's then
        {"800x600\n0\nversion 2\nlanguage\n", ""},
    };
    for (const auto& c : loads) {
        SCOPED_TRACE(c.contents);
        write_file(folder() / "settings.data", c.contents);
        GE::Settings back;
        ASSERT_EQ(load_error(back, saves), std::nullopt);
        EXPECT_EQ(back.language, c.language);
    }
}

}  // namespace
