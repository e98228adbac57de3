#include "engine/base/catalogue.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/media/font.hpp"
#include "tests/support/media_environment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

// The languages the game ships besides English, each compiled from po/<code>.po.
const std::set<std::string> shipped{"de", "es", "fr"};

std::set<std::string> compiled_languages()
{
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("locale"))
        if (entry.path().extension() == ".mo")
            found.insert(entry.path().stem().string());
    return found;
}

TEST(Catalogues, the_run_folder_holds_one_catalogue_for_each_language)
{
    ASSERT_TRUE(std::filesystem::is_directory("locale")) << "no locale/ in " << std::filesystem::current_path();
    EXPECT_EQ(compiled_languages(), shipped);
}

// A translation the interface cannot show stays English at run time: here it is a failure, as is a
// letter either font lacks (the labels refuse those when they load).
TEST(Catalogues, every_translation_is_latin1_and_both_fonts_draw_every_letter_of_it)
{
    const GE::Font interface_font("RobotoCondensed-Regular.ttf", 24);
    const GE::Font letter_font("RobotoMono-Medium.ttf", 24);
    for (const std::string& code : compiled_languages()) {
        SCOPED_TRACE(code);
        GE::Warning_capture warnings;
        const GE::Catalogue catalogue = GE::read_catalogue(GE::catalogue_file(code, "."));
        for (const auto& warning : warnings.warnings())
            ADD_FAILURE() << warning.message;
        EXPECT_GT(catalogue.entries().size(), 100u);
        for (const auto& [msgid, text] : catalogue.entries())
            for (const GE::Font* font : {&interface_font, &letter_font}) {
                // A label is one line; the texts of several (--help's) go to the terminal, a line each.
                std::string lines = text;
                std::replace(lines.begin(), lines.end(), '\n', ' ');
                try {
                    font->require_glyphs(lines);
                } catch (const GE::GE_runtime_error& error) {
                    ADD_FAILURE() << "\"" << msgid << "\": " << error.what();
                }
            }
    }
}

TEST(Catalogues, use_language_finds_each_catalogue_in_the_data_folder)
{
    for (const std::string& code : shipped) {
        SCOPED_TRACE(code);
        GE::Warning_capture warnings;
        ASSERT_TRUE(GE::use_language(code, "."));
        EXPECT_EQ(GE::current_language(), code);
        EXPECT_STRNE(GE::tr("Play"), "Play");
        EXPECT_TRUE(warnings.warnings().empty());
    }
    GE::use_language("en", ".");
    EXPECT_STREQ(GE::tr("Play"), "Play");
}

}  // namespace
