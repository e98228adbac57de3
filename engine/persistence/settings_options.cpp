#include "engine/persistence/settings_options.hpp"

#include <charconv>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

namespace GE {

namespace {

std::optional<int> whole_number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// One option: its key, how its value reads (false when it does not take the text) and writes.
struct Option_key {
    const char* key;
    std::function<bool(Settings&, std::string_view)> read;
    std::function<std::string(const Settings&)> write;
};

template <class Value>
struct Word {
    const char* text;
    Value value;
};

// An option whose value is one of a few words.
template <class Value, std::size_t count>
Option_key word_option(const char* key, Value Settings::*field, const Word<Value> (&words)[count])
{
    return Option_key{
        key,
        [field, &words](Settings& s, std::string_view text) {
            for (const auto& word : words)
                if (text == word.text) {
                    s.*field = word.value;
                    return true;
                }
            return false;
        },
        [field, &words](const Settings& s) {
            for (const auto& word : words)
                if (s.*field == word.value)
                    return std::string(word.text);
            return std::string(words[0].text);
        }};
}

// An option whose value is a number the check accepts.
Option_key number_option(const char* key, int Settings::*field, bool (*accepts)(int))
{
    return Option_key{key,
                      [field, accepts](Settings& s, std::string_view text) {
                          const auto value = whole_number(text);
                          if (!value || !accepts(*value))
                              return false;
                          s.*field = *value;
                          return true;
                      },
                      [field](const Settings& s) { return std::to_string(s.*field); }};
}

constexpr Word<bool> on_off[] = {{"on", true}, {"off", false}};
constexpr Word<Palette> palettes[] = {{"standard", Palette::standard}, {"colour_safe", Palette::colour_safe}};
constexpr Word<Motion> motions[] = {{"full", Motion::full}, {"reduced", Motion::reduced}};
const Word<std::string> difficulties[] = {{"relaxed", "relaxed"}, {"normal", "normal"}, {"hard", "hard"}};
// The languages the game has words for; the engine keeps the code and knows no more of them.
const Word<std::string> language_codes[] = {{"en", "en"}, {"de", "de"}, {"fr", "fr"}, {"es", "es"}};

// The language, written only once one is chosen: without the line the game follows the system.
Option_key language_option()
{
    Option_key option = word_option("language", &Settings::language, language_codes);
    option.write = [](const Settings& s) { return s.language; };
    return option;
}

bool volume_step(int value) { return value >= 0 && value <= 100 && value % 10 == 0; }

bool text_size_step(int value)
{
    for (const int size : text_sizes)
        if (value == size)
            return true;
    return false;
}

// Every option in the order written. A new option is one line here and its field in Settings.
const std::vector<Option_key>& option_keys()
{
    static const std::vector<Option_key> keys = {
        word_option("sound", &Settings::sound, on_off),
        number_option("effects_volume", &Settings::effects_volume, volume_step),
        word_option("palette", &Settings::palette, palettes),
        word_option("motion", &Settings::motion, motions),
        word_option("difficulty", &Settings::difficulty, difficulties),
        word_option("speak", &Settings::speak, on_off),
        number_option("text_size", &Settings::text_size, text_size_step),
        language_option(),
    };
    return keys;
}

const Option_key* find_key(std::string_view key)
{
    for (const Option_key& option : option_keys())
        if (key == option.key)
            return &option;
    return nullptr;
}

}  // namespace

Options_read read_options(const std::string& text, Settings& record)
{
    Options_read found;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        const auto space = line.find(' ');
        const std::string_view key = std::string_view(line).substr(0, space);
        const std::string_view value =
            space == std::string::npos ? std::string_view{} : std::string_view(line).substr(space + 1);
        if (key == "version") {
            const auto version = whole_number(value);
            if (version && *version >= 2)
                found.version = *version;
            else
                found.damaged_lines.push_back(line);
        } else if (const Option_key* option = find_key(key)) {
            if (!option->read(record, value))
                found.damaged_lines.push_back(line);
        } else if (space != std::string::npos && space > 0) {
            found.foreign_lines.push_back(line);
        } else {
            found.damaged_lines.push_back(line);
        }
    }
    return found;
}

std::string option_lines(const Settings& record, const std::vector<std::string>& foreign_lines)
{
    std::string text = "version " + std::to_string(settings_version) + '\n';
    for (const Option_key& option : option_keys())
        if (const std::string value = option.write(record); !value.empty())
            text += std::string(option.key) + ' ' + value + '\n';
    for (const std::string& line : foreign_lines)
        text += line + '\n';
    return text;
}

}  // namespace GE
