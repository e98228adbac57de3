#include "game/assembly/saved_files.hpp"

#include "engine/base/log.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/save_folder.hpp"
#include "game/rules/run.hpp"

#include <string>

namespace Game {

namespace {

// A record is a dozen lines; the rest of a huge file is damage.
constexpr std::size_t statistics_bytes = 64 * 1024;
// A kept game is a few lines; a huge file is damage and must not be read whole.
constexpr std::size_t game_bytes = 4096;

std::string printable(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Moves a file that is still damaged aside, leaving an empty one: a newer version's game is never
// written over with less.
void set_aside_damaged(GE::Save_store& saves, const std::string& game_file)
{
    saves.update(game_file, game_bytes, [](const GE::Save_file_contents& now) {
        GE::Save_plan plan;
        std::string problem;
        if (now.status != GE::Save_file_contents::Status::read || read_saved_game(now.bytes, problem) ||
            problem.empty()) {
            plan.refusal = "it changed while it was read";
            return plan;
        }
        plan.contents = "";
        plan.set_aside = true;
        return plan;
    });
}

// This tab's games added to the record another tab stored; nullopt when a text does not read.
std::optional<std::string> merge_statistics_texts(const std::string& base, const std::string& mine,
                                                  const std::string& theirs)
{
    std::string problem;
    const auto before = read_statistics(base, problem);
    const auto now = read_statistics(mine, problem);
    const auto other = read_statistics(theirs, problem);
    if (!before || !now || !other)
        return std::nullopt;
    return statistics_text(merged_statistics(*before, *now, *other));
}

}  // namespace

std::string kept_game_file(const std::string& language)
{
    return language == "en" ? "game.data" : "game-" + language + ".data";
}

std::string statistics_file(const std::string& language)
{
    return language == "en" ? "statistics.data" : "statistics-" + language + ".data";
}

std::string best_score_name(const std::string& language, Difficulty difficulty)
{
    const std::string name = rules_of(difficulty).name;
    if (language == "en")
        return difficulty == Difficulty::normal ? "" : name;
    return language + "-" + name;
}

std::optional<Saved_game> load_kept_game(GE::Save_store& saves, const std::string& language)
{
    const std::string game_file = kept_game_file(language);
    const std::filesystem::path path = saves.folder().path_for_reading(game_file);
    const GE::Save_file_contents file = GE::read_save_file(path, game_bytes);
    if (file.status == GE::Save_file_contents::Status::unreadable)
        GE::warn_unreadable(path, file.reason);
    if (file.status != GE::Save_file_contents::Status::read)
        return std::nullopt;
    std::string problem;
    auto game = read_saved_game(file.bytes, problem);
    if (!game && !problem.empty()) {
        GE::warn("ignoring the kept game (" + printable(path) + " holds " + problem + "); it is kept as " + game_file +
                     ".bad",
                 path);
        set_aside_damaged(saves, game_file);
    }
    return game;
}

Statistics load_statistics(GE::Save_store& saves, const std::string& language)
{
    const std::string file_name = statistics_file(language);
    saves.set_merger(file_name, merge_statistics_texts);
    const std::filesystem::path path = saves.folder().path_for_reading(file_name);
    const GE::Save_file_contents file = GE::read_save_file(path, statistics_bytes);
    if (file.status == GE::Save_file_contents::Status::unreadable)
        GE::warn_unreadable(path, file.reason);
    if (file.status != GE::Save_file_contents::Status::read)
        return Statistics{};
    std::string problem;
    if (auto statistics = read_statistics(file.bytes, problem))
        return *statistics;
    GE::warn("ignoring the statistics (" + printable(path) + " holds " + problem +
                 "); they are kept as " + file_name + ".bad and a fresh record starts",
             path);
    saves.update(file_name, statistics_bytes, [](const GE::Save_file_contents& now) {
        GE::Save_plan plan;
        std::string again;
        if (now.status != GE::Save_file_contents::Status::read || read_statistics(now.bytes, again)) {
            plan.refusal = "it changed while it was read";
            return plan;
        }
        plan.contents = statistics_text(Statistics{});
        plan.set_aside = true;
        return plan;
    });
    return Statistics{};
}

Statistics record_statistics(GE::Save_store& saves, const Statistics& shown,
                             const std::function<void(Statistics&)>& add, const std::string& language)
{
    Statistics sum = shown;
    bool planned = false;
    saves.update(statistics_file(language), statistics_bytes, [&](const GE::Save_file_contents& now) {
        GE::Save_plan plan;
        if (now.status == GE::Save_file_contents::Status::unreadable) {
            // The file may hold more than this copy knows: it stays until it can be read.
            plan.refusal = "could not read it (" + now.reason + "), so the statistics in it are kept";
            return plan;
        }
        std::string problem;
        std::optional<Statistics> current = Statistics{};
        if (now.status == GE::Save_file_contents::Status::read)
            current = read_statistics(now.bytes, problem);
        // Damaged (or newer) since the start: kept aside, a fresh record from here.
        plan.set_aside = !current;
        sum = current.value_or(Statistics{});
        add(sum);
        planned = true;
        plan.contents = statistics_text(sum);
        plan.kept = GE::Kept_as::merged;
        return plan;
    });
    if (!planned) {
        sum = shown;
        add(sum);
    }
    return sum;
}

bool keep_game(GE::Save_store& saves, const Run& run, const std::string& language)
{
    return saves.write(kept_game_file(language), saved_game_text(run));
}

bool clear_kept_game(GE::Save_store& saves, const std::string& language)
{
    return saves.write(kept_game_file(language), "");
}

}  // namespace Game
