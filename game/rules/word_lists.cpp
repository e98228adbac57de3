#include "game/rules/word_lists.hpp"

#include "engine/base/errors.hpp"
#include "game/rules/random_source.hpp"

#include <algorithm>
#include <iterator>
#include <utility>
#include <tuple>

namespace Game {

const std::string& pick_word(const Word_list& words, Random_source& random)
{
    if (words.empty())
        throw GE::GE_runtime_error("The word list has no word of the length this level needs");
    const int position = random.below(static_cast<int>(words.size()));
    return words[static_cast<std::size_t>(position)];
}

bool is_listed(const Dictionary& dictionary, const std::string& text)
{
    const std::size_t letters = code_point_count(text);
    if (letters >= dictionary.size())
        return false;
    // The list is folded to lower case when it is read; the cells show upper case.
    const Word_list& words = dictionary[letters];
    return std::binary_search(words.begin(), words.end(), lower_case(text));
}

int word_length_for_level(int level)
{
    return std::clamp(level + 2, 0, static_cast<int>(std::tuple_size_v<Dictionary>) - 1);
}

bool spells_a_word(const std::string& shown, const std::string& hidden, const Dictionary& dictionary)
{
    return shown == hidden || (code_point_count(shown) == code_point_count(hidden) && is_listed(dictionary, shown));
}

Vocabulary make_vocabulary(Dictionary answers, Dictionary accepted, const Alphabet& alphabet)
{
    Vocabulary words{{}, {}, Letter_weights(alphabet)};
    for (std::size_t length = 0; length < answers.size(); ++length) {
        Word_list& both = words.accepted[length];
        std::set_union(answers[length].begin(), answers[length].end(), accepted[length].begin(),
                       accepted[length].end(), std::back_inserter(both));
        for (const std::string& answer : answers[length])
            words.letters.add(answer);
    }
    words.letters.add(utf8_of(alphabet.letters()));
    words.answers = std::move(answers);
    return words;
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
