#include "engine/persistence/progress_file.hpp"

#include "engine/base/log.hpp"
#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/save_folder.hpp"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

namespace GE {

namespace {

// Any score fits in a few bytes; a huge file or /dev/zero must not be read whole.
constexpr std::size_t score_bytes = 64;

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
                plan.contents = std::to_string(std::max(value, *saved));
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
