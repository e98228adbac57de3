#include "engine/base/errors.hpp"
#include "engine/media/font.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/scratch.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string bytes_of(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The error message of opening `file` and asking it for `text`, or "" when both work.
std::string error_of(const std::string& file, const std::string& text)
{
    try {
        const GE::Font font(file, 22);
        font.require_glyphs(text);
    } catch (const GE::GE_runtime_error& e) {
        return e.what();
    }
    return "";
}

// A cut letter font opened without complaint and then drew nothing: the game could not be played.
TEST(Font, a_font_that_cannot_draw_what_the_game_shows_is_refused_naming_the_file_and_the_character)
{
    const test::Scratch_folder folder("fonts");
    const std::string whole = bytes_of("RobotoMono-Medium.ttf");
    ASSERT_GT(whole.size(), 10000u);
    const std::string cut = (folder / "cut.ttf").string();
    test::write_bytes(cut, whole.substr(0, whole.size() / 2));

    EXPECT_EQ(error_of("RobotoMono-Medium.ttf", "ABCDEFGHIJKLMNOPQRSTUVWXYZ play 0123456789"), "");
    EXPECT_EQ(error_of(cut, "ABC"), "The font \"" + cut + "\" cannot draw \"A\", which the game shows");
    EXPECT_EQ(error_of(cut, " "), "") << "a space draws nothing by design";
    // A character the font does not have at all: Roboto Mono has no Latin-1 control characters.
    EXPECT_EQ(error_of("RobotoMono-Medium.ttf", "OK\x01"),
              "The font \"RobotoMono-Medium.ttf\" cannot draw U+0001, which the game shows");
}

// The sizes of one file share what was checked: a character found drawable at one size is not
// drawn again at the next, and one that failed is refused at every size.
TEST(Font_files, the_sizes_of_a_file_share_its_checked_characters_and_a_refusal_holds_for_each)
{
    const test::Scratch_folder folder("font-sizes");
    const std::string cut = (folder / "cut.ttf").string();
    const std::string whole = bytes_of("RobotoMono-Medium.ttf");
    test::write_bytes(cut, whole.substr(0, whole.size() / 2));
    GE::Font_files files;
    const GE::Font cut_small(cut, 22, files);
    const GE::Font cut_large(cut, 40, files);
    for (const auto* font : {&cut_small, &cut_large}) {
        SCOPED_TRACE(font->get_size());
        EXPECT_THROW(font->require_glyphs("A"), GE::GE_runtime_error);
        EXPECT_NO_THROW(font->require_glyphs(" "));
    }
    const GE::Font small("RobotoMono-Medium.ttf", 12, files);
    small.require_glyphs("AB");
    EXPECT_TRUE(files.file_of("RobotoMono-Medium.ttf")->drawable['A']);
    const GE::Font large("RobotoMono-Medium.ttf", 48, files);
    EXPECT_NO_THROW(large.require_glyphs("AB"));
}

TEST(Font, a_font_that_cannot_be_opened_names_the_file)
{
    if (!test::posix_special_files())
        GTEST_SKIP() << "no FIFOs or device files on this system";
    const test::Scratch_folder folder("fonts");
    const std::string text = (folder / "text.ttf").string();
    const std::string empty = (folder / "empty.ttf").string();
    const std::string fifo = (folder / "fifo.ttf").string();
    const std::string missing = (folder / "missing.ttf").string();
    test::write_bytes(text, "not a font at all\n");
    test::write_bytes(empty, "");
    test::make_fifo(fifo);
    for (const auto& file : {text, empty, fifo, missing}) {
        SCOPED_TRACE(file);
        std::string error;
        ASSERT_TRUE(test::finishes_within(3.0, [&error, file] { error = error_of(file, "A"); }, {fifo}));
        EXPECT_EQ(error.rfind("Cannot load the font \"" + file + "\": ", 0), 0u) << error;
    }
}

// Every size of a file reads from one copy of its bytes, kept only while a font holds it.
TEST(Font_files, a_file_s_bytes_are_shared_while_held_and_an_unreadable_file_is_not_kept)
{
    GE::Font_files files;
    std::shared_ptr<const std::string> first = files.bytes_of("RobotoMono-Medium.ttf");
    EXPECT_EQ(*first, bytes_of("RobotoMono-Medium.ttf"));
    EXPECT_EQ(files.bytes_of("RobotoMono-Medium.ttf"), first) << "read twice";
    const GE::Font font("RobotoMono-Medium.ttf", 24, files);
    const std::weak_ptr<const std::string> watched = first;
    first.reset();
    EXPECT_FALSE(watched.expired()) << "the open font lost its bytes";
    EXPECT_EQ(files.bytes_of("RobotoMono-Medium.ttf"), watched.lock()) << "the font's bytes are not shared";

    const test::Scratch_folder folder("font-files");
    const std::string late = (folder / "late.ttf").string();
    const auto failed = files.bytes_of(late);
    EXPECT_TRUE(failed->empty());
    test::write_bytes(late, "bytes");
    EXPECT_EQ(*files.bytes_of(late), "bytes") << "the failed read was kept";
}

}  // namespace
