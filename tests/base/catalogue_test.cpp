#include "engine/base/catalogue.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A .mo file as msgfmt lays it out: header, the two tables, an optional hash table, then the texts.
struct Mo_file {
    Entries entries;
    bool big_endian = false;
    std::uint32_t hash_size = 0;

    std::string bytes() const
    {
        const auto count = static_cast<std::uint32_t>(entries.size());
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * count;
        const std::uint32_t hash_offset = translations + 8 * count;
        std::uint32_t text = hash_offset + 4 * hash_size;
        std::string out;
        const auto put = [&](std::uint32_t value) {
            for (int i = 0; i < 4; ++i)
                out += static_cast<char>((value >> (8 * (big_endian ? 3 - i : i))) & 0xFF);
        };
        put(0x950412de);
        put(0);
        put(count);
        put(originals);
        put(translations);
        put(hash_size);
        put(hash_offset);
        std::string texts;
        const auto table = [&](bool second) {
            for (const auto& entry : entries) {
                const std::string& s = second ? entry.second : entry.first;
                put(static_cast<std::uint32_t>(s.size()));
                put(text + static_cast<std::uint32_t>(texts.size()));
                texts += s;
                texts += '\0';
            }
        };
        table(false);
        table(true);
        out.append(4 * hash_size, '\0');
        return out + texts;
    }
};

const Entries german{{"", "Content-Type: text/plain; charset=UTF-8\n"},
                     {"Play", "Spielen"},
                     {"Settings", "Einstellungen"},
                     {"Words solved: %d", "Gel\xC3\xB6ste W\xC3\xB6rter: %d"}};

void expect_german(const GE::Catalogue& catalogue)
{
    ASSERT_NE(catalogue.find("Play"), nullptr);
    EXPECT_EQ(*catalogue.find("Play"), "Spielen");
    EXPECT_EQ(*catalogue.find("Settings"), "Einstellungen");
    // UTF-8 in the file, Latin-1 for the labels.
    EXPECT_EQ(*catalogue.find("Words solved: %d"), "Gel\xF6ste W\xF6rter: %d");
    EXPECT_EQ(catalogue.find("Exit"), nullptr);
    EXPECT_EQ(catalogue.find(""), nullptr);  // the header is no text
    EXPECT_EQ(catalogue.entries().size(), 3u);
}

TEST(Catalogue, reads_a_file_of_either_byte_order_with_or_without_its_hash_table)
{
    for (const bool big_endian : {false, true})
        for (const std::uint32_t hash_size : {0u, 7u}) {
            SCOPED_TRACE(std::string(big_endian ? "big" : "little") + " endian, hash size " + std::to_string(hash_size));
            expect_german(GE::Catalogue(Mo_file{german, big_endian, hash_size}.bytes()));
        }
}

// What msgfmt itself writes (tests/fixtures/catalogues/small.po): with its hash table, big-endian,
// and without a hash table.
TEST(Catalogue, reads_what_msgfmt_writes)
{
    for (const char* name : {"small.mo", "small_big_endian.mo", "small_without_hash.mo"}) {
        SCOPED_TRACE(name);
        const GE::Catalogue catalogue = GE::read_catalogue(std::filesystem::path(TU_FIXTURES_DIR) / "catalogues" / name);
        EXPECT_EQ(catalogue.entries().size(), 3u);
        ASSERT_NE(catalogue.find("Play"), nullptr);
        EXPECT_EQ(*catalogue.find("Play"), "Spielen");
        EXPECT_EQ(*catalogue.find("Words solved: %d"), "Gel\xF6ste W\xF6rter: %d");
        ASSERT_NE(catalogue.find("%d word"), nullptr);
        EXPECT_EQ(*catalogue.find("%d word"), "%d Wort");
    }
}

TEST(Catalogue, keeps_the_first_form_of_a_plural_entry_and_leaves_empty_translations_english)
{
    const Entries entries{{std::string("%d word\0%d words", 16), std::string("%d Wort\0%d W\xC3\xB6rter", 17)},
                          {"Exit", ""}};
    const GE::Catalogue catalogue(Mo_file{entries}.bytes());
    ASSERT_NE(catalogue.find("%d word"), nullptr);
    EXPECT_EQ(*catalogue.find("%d word"), "%d Wort");
    EXPECT_EQ(catalogue.find("Exit"), nullptr);
}

TEST(Catalogue, a_translation_beyond_latin1_stays_english_with_a_warning)
{
    const Entries entries{{"Play", "\xE2\x80\x9CSpielen\xE2\x80\x9D"}, {"Exit", "Beenden"}};
    GE::Warning_capture warnings;
    const GE::Catalogue catalogue(Mo_file{entries}.bytes());
    EXPECT_EQ(catalogue.find("Play"), nullptr);
    EXPECT_EQ(*catalogue.find("Exit"), "Beenden");
    ASSERT_EQ(warnings.warnings().size(), 1u);
    EXPECT_NE(warnings.warnings()[0].message.find("U+201C"), std::string::npos);
}

// A damaged file is refused whole with a reason, never read past its end.
TEST(Catalogue, refuses_damaged_files)
{
    const std::string good = Mo_file{german}.bytes();
    const auto word_at = [](std::string bytes, std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "cut short"},
        {"header cut", good.substr(0, 20), "cut short"},
        {"texts cut", good.substr(0, good.size() - 3), "outside"},
        {"tables cut", good.substr(0, 40), "outside"},
        {"wrong magic", word_at(good, 0, 0x12345678), "not a compiled catalogue"},
        {"unknown revision", word_at(good, 4, 0x00020000), "revision"},
        {"count past the file", word_at(good, 8, 0x10000000), "outside"},
        {"originals past the file", word_at(good, 12, 0xFFFFFFF0), "outside"},
        {"translations past the file", word_at(good, 16, static_cast<std::uint32_t>(good.size())), "outside"},
        {"hash table past the file", word_at(good, 20, 0x40000000), "outside"},
        {"text offset past the file", word_at(good, 28 + 8 + 4, 0xFFFFFFFF), "outside"},
        {"text length past the file", word_at(good, 28 + 8, 0xFFFFFFFF), "outside"},
        {"text without its NUL", word_at(good, 28 + 8, 2), "outside"},
        {"translation not UTF-8", Mo_file{{{"Play", "Spi\xFFlen"}}}.bytes(), "not UTF-8"},
        {"translation with a cut sequence", Mo_file{{{"Play", "Spiel\xC3"}}}.bytes(), "not UTF-8"},
        {"translation with an overlong sequence", Mo_file{{{"Play", "\xC0\xAF"}}}.bytes(), "not UTF-8"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        try {
            GE::Catalogue catalogue(test.bytes);
            ADD_FAILURE() << "read without an error";
        } catch (const GE::GE_runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(test.reason), std::string::npos) << error.what();
        }
    }
}

TEST(Fill, puts_values_in_their_places_and_survives_wrong_patterns)
{
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"Score %d, best %s", "Score 7, best 12"},
        {"%2$s before %1$s", "12 before 7"},
        {"Volume: %d %%", "Volume: 7 %"},
        {"only %d %d %d", "only 7 12 "},  // a placeholder without a value is left out
        {"%3$s", ""},
        {"%x and 100%", "%x and 100%"},  // not placeholders: kept
        {"%1", "%1"},
        {"none", "none"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(GE::fill(test.pattern, {"7", "12"}), test.expected) << test.pattern;
}

TEST(Utf8_from_latin1, turns_each_character_above_ascii_into_two_bytes)
{
    EXPECT_EQ(GE::utf8_from_latin1("Gel\xF6st \xA0!"), "Gel\xC3\xB6st \xC2\xA0!");
    EXPECT_EQ(GE::utf8_from_latin1("plain"), "plain");
}

struct Language_folder : testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("tu-catalogue-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::create_directories(folder / "locale"); }
    void TearDown() override
    {
        GE::use_language("en", folder);
        std::filesystem::remove_all(folder);
    }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(folder / "locale" / name, std::ios::binary) << bytes;
    }
};

TEST_F(Language_folder, use_language_loads_the_catalogue_and_tr_follows_it)
{
    write("de.mo", Mo_file{german}.bytes());
    ASSERT_TRUE(GE::use_language("de", folder));
    EXPECT_EQ(GE::current_language(), "de");
    const char* const play = GE::tr("Play");
    EXPECT_STREQ(play, "Spielen");
    EXPECT_EQ(GE::tr(std::string("Settings")), "Einstellungen");
    EXPECT_STREQ(GE::tr("Not translated"), "Not translated");
    EXPECT_EQ(GE::trf("Words solved: %d", {"3"}), "Gel\xF6ste W\xF6rter: 3");
    ASSERT_TRUE(GE::use_language("en", folder));
    EXPECT_EQ(GE::current_language(), "en");
    EXPECT_STREQ(GE::tr("Play"), "Play");
    // What tr gave before the change is still readable.
    EXPECT_STREQ(play, "Spielen");
}

TEST_F(Language_folder, a_missing_damaged_or_strange_catalogue_is_english_with_a_warning)
{
    write("de.mo", Mo_file{german}.bytes());
    write("fr.mo", Mo_file{german}.bytes().substr(0, 50));
    for (const char* code : {"es", "fr", "../locale/de", "de/"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(GE::use_language("de", folder));
        GE::Warning_capture warnings;
        EXPECT_FALSE(GE::use_language(code, folder));
        EXPECT_EQ(GE::current_language(), "en");
        EXPECT_STREQ(GE::tr("Play"), "Play");
        ASSERT_EQ(warnings.warnings().size(), 1u);
        EXPECT_NE(warnings.warnings()[0].message.find("stays in English"), std::string::npos);
    }
}

TEST(Language_guard, installs_a_catalogue_and_restores_the_one_before)
{
    {
        GE::Language_guard outer("de", GE::Catalogue(Mo_file{german}.bytes()));
        EXPECT_STREQ(GE::tr("Play"), "Spielen");
        {
            GE::Language_guard inner("fr", GE::Catalogue(Mo_file{{{"Play", "Jouer"}}}.bytes()));
            EXPECT_EQ(GE::current_language(), "fr");
            EXPECT_STREQ(GE::tr("Play"), "Jouer");
        }
        EXPECT_EQ(GE::current_language(), "de");
        EXPECT_STREQ(GE::tr("Play"), "Spielen");
    }
    EXPECT_EQ(GE::current_language(), "en");
    EXPECT_STREQ(GE::tr("Play"), "Play");
}

}  // namespace
