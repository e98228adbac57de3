#include "game/rules/word_lists.hpp"

#include "engine/base/errors.hpp"
#include "game/rules/random_source.hpp"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <tuple>

namespace Game {

namespace {

std::string folded(const std::string& text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

const std::string& pick_word(const std::set<std::string>& words, Random_source& random)
{
    if (words.empty())
        throw GE::GE_runtime_error("The word list has no word of the length this level needs");
    const int position = random.below(static_cast<int>(words.size()));
    return *std::next(words.begin(), position);
}

bool is_listed(const Dictionary& dictionary, const std::string& text)
{
    if (text.size() >= dictionary.size())
        return false;
    // The list is folded to lower case when it is read; the cells show upper case.
    return dictionary[text.size()].contains(folded(text));
}

int word_length_for_level(int level)
{
    return std::clamp(level + 2, 0, static_cast<int>(std::tuple_size_v<Dictionary>) - 1);
}

bool spells_a_word(const std::string& shown, const std::string& hidden, const Dictionary& dictionary)
{
    return shown == hidden || (shown.size() == hidden.size() && is_listed(dictionary, shown));
}

void require_every_length(const Dictionary& dictionary, const std::string& file_name)
{
    std::string missing;
    for (int length = shortest_word; length <= longest_word; ++length) {
        if (!dictionary[static_cast<std::size_t>(length)].empty())
            continue;
        missing += missing.empty() ? "" : ", ";
        missing += std::to_string(length);
    }
    if (!missing.empty())
        throw GE::GE_runtime_error("The word list \"" + file_name + "\" is missing or has no word of " + missing +
                                   " letters; every length from 3 to 10 needs at least one word",
                                   file_name);
}

}  // namespace Game
