// Which language the game plays in: the saved choice, else the system's preferred locales.
#include "game/rules/languages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Languages, the_first_preferred_locale_the_game_has_is_its_language)
{
    struct Case {
        std::vector<std::string> locales;
        const char* language;
    };
    const Case cases[] = {
        {{}, "en"},
        {{"de_DE"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"es"}, "es"},
        {{"ES_mx"}, "es"},
        {{"de_DE.UTF-8"}, "de"},
        {{"de@euro"}, "de"},
        {{"pt_BR", "it", "fr_FR", "de"}, "fr"},
        {{"pt_BR", "ja"}, "en"},
        {{"en_GB", "de"}, "en"},
        {{"C"}, "en"},
        {{""}, "en"},
        {{"deu"}, "en"},  // a three-letter code is no code the game has
    };
    for (const Case& c : cases) {
        std::string listed;
        for (const auto& each : c.locales)
            listed += each + " ";
        EXPECT_EQ(Game::language_for_locales(c.locales), c.language) << listed;
    }
}

TEST(Languages, a_saved_language_wins_over_the_system_and_an_unknown_one_does_not)
{
    EXPECT_EQ(Game::chosen_language("es", {"de_DE"}), "es");
    EXPECT_EQ(Game::chosen_language("", {"de_DE"}), "de");
    EXPECT_EQ(Game::chosen_language("it", {"fr"}), "fr");
}

TEST(Languages, the_options_step_through_the_four_in_both_directions_with_their_own_names)
{
    EXPECT_EQ(Game::next_language("en", true), "de");
    EXPECT_EQ(Game::next_language("de", true), "fr");
    EXPECT_EQ(Game::next_language("fr", true), "es");
    EXPECT_EQ(Game::next_language("es", true), "en");
    EXPECT_EQ(Game::next_language("en", false), "es");
    EXPECT_EQ(Game::next_language("xx", true), "en");
    EXPECT_STREQ(Game::language_name("de"), "Deutsch");
    EXPECT_STREQ(Game::language_name("fr"), "Fran\xE7" "ais");
    EXPECT_STREQ(Game::language_name("es"), "Espa\xF1" "ol");
    EXPECT_STREQ(Game::language_name("xx"), "English");
}

}  // namespace
