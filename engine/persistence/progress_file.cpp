#include "engine/persistence/progress_file.hpp"

#include "engine/base/log.hpp"
#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/save_folder.hpp"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace GE {

namespace {

// The scores fit in a few hundred bytes; a huge file or /dev/zero must not be read whole.
constexpr std::size_t score_bytes = 512;

bool blank(const std::string& bytes) { return bytes.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// The score a file read whole starts with; nullopt when it holds none: a negative number is
// damage, not a result, and a number beyond 32 bits fails as letters do.
std::optional<std::int32_t> score_in(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::int32_t value = 0;
    if (!(in >> value) || value < 0)
        return std::nullopt;
    return value;
}

// The version of save.data this game writes when it keeps named bests.
constexpr int progress_version = 2;

// What follows the first number: the version, and the named bests in the order found.
struct Named_scores {
    int version = 1;
    std::vector<std::pair<std::string, std::int32_t>> scores;
};

Named_scores named_in(const std::string& bytes)
{
    Named_scores found;
    std::istringstream in(bytes);
    std::string line;
    std::getline(in, line);  // the first number
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        std::int32_t value = 0;
        if (!(words >> name >> value) || value < 0)
            continue;
        if (name == "version")
            found.version = value;
        else
            found.scores.emplace_back(name, value);
    }
    return found;
}

std::string with_named(std::int32_t first, const Named_scores& named)
{
    std::string text = std::to_string(first);
    if (named.scores.empty())
        return text;
    text += "\nversion " + std::to_string(progress_version) + '\n';
    for (const auto& [name, value] : named.scores)
        text += name + ' ' + std::to_string(value) + '\n';
    return text;
}

std::string printable(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::int32_t load_best_score(const Save_store& saves)
{
    const std::filesystem::path path = saves.folder().path_for_reading("save.data");
    const Save_file_contents file = read_save_file(path, score_bytes);
    if (file.status == Save_file_contents::Status::unreadable)
        warn_unreadable(path, file.reason);
    if (file.status != Save_file_contents::Status::read)
        return 0;
    if (const auto score = score_in(file.bytes))
        return *score;
    // Perhaps a newer version's format, perhaps damage: either way not to be lost.
    if (!blank(file.bytes))
        GE::warn("ignoring the saved best score (" + printable(path) +
                     " holds no score); a new best keeps it as save.data.bad",
                 path);
    return 0;
}

std::int32_t load_best_score(const Save_store& saves, const std::string& name)
{
    const std::filesystem::path path = saves.folder().path_for_reading("save.data");
    const Save_file_contents file = read_save_file(path, score_bytes);
    if (file.status != Save_file_contents::Status::read)
        return 0;
    for (const auto& [each, value] : named_in(file.bytes).scores)
        if (each == name)
            return value;
    return 0;
}

bool save_best_score(Save_store& saves, std::int32_t value, const std::string& name)
{
    const std::int32_t kept = std::max(value, 0);
    return saves.update("save.data", score_bytes, [&](const Save_file_contents& now) {
        Save_plan plan;
        plan.kept = Kept_as::higher_number;
        if (now.status == Save_file_contents::Status::unreadable) {
            plan.refusal = "could not read it (" + now.reason + "), so the best score in it is kept";
            return plan;
        }
        const std::string bytes = now.status == Save_file_contents::Status::read ? now.bytes : std::string();
        const auto first = score_in(bytes);
        Named_scores named = named_in(bytes);
        // A newer version's file, or one whose first number is damage, is kept before it is changed.
        plan.set_aside = (!first && !blank(bytes)) || named.version > progress_version;
        bool found = false;
        for (auto& [each, score] : named.scores)
            if (each == name) {
                score = std::max(score, kept);
                found = true;
            }
        if (!found)
            named.scores.emplace_back(name, kept);
        plan.contents = with_named(first.value_or(0), named);
        return plan;
    });
}

bool save_best_score(Save_store& saves, std::int32_t value)
{
    const std::string text = std::to_string(std::max(value, 0));
    // Read again just before writing, under the folder's lock: another copy of the game may have
    // saved a higher score.
    return saves.update("save.data", score_bytes, [&](const Save_file_contents& now) {
        Save_plan plan;
        plan.kept = Kept_as::higher_number;
        switch (now.status) {
        case Save_file_contents::Status::absent:
            plan.contents = text;
            break;
        case Save_file_contents::Status::unreadable:
            // The file may hold more than this game knows: it stays until it can be read.
            plan.refusal = "could not read it (" + now.reason + "), so the best score in it is kept";
            break;
        case Save_file_contents::Status::read:
            if (const auto saved = score_in(now.bytes)) {
                // The named bests after the first number stay.
                plan.contents = with_named(std::max(value, *saved), named_in(now.bytes));
            } else {
                plan.contents = text;
                plan.set_aside = !blank(now.bytes);
            }
            break;
        }
        return plan;
    });
}

}  // namespace GE
