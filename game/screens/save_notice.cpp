#include "game/screens/save_notice.hpp"

#include "engine/base/catalogue.hpp"

#include <algorithm>
#include <cctype>

namespace Game {

namespace {

const char* const gap = "...";

// What the game does when a file of its own cannot be saved.
std::string kept_for(const std::string& name)
{
    if (name == "save.data")
        return GE::tr("The best score is kept for this run.");
    if (name == "settings.data")
        return GE::tr("The new settings stay in force for this run.");
    return "";
}

// "Permission denied" reads as "permission denied" inside the line; "EACCES" stays as it is.
std::string in_line(std::string reason)
{
    if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
        std::islower(static_cast<unsigned char>(reason[1])))
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

}  // namespace

Save_notice_text save_notice_text(const GE::Save_problem& problem, const std::function<float(const std::string&)>& width_of,
                                  float room)
{
    const std::string& path = problem.file;
    const std::size_t cut = path.find_last_of("/\\");
    // The folder, then its last separator and the file's name, which always stay whole.
    const std::string folder = cut == std::string::npos ? "" : path.substr(0, cut);
    const std::string name = cut == std::string::npos ? path : path.substr(cut);
    // The path takes the placeholder's place in the translated line.
    const std::string pattern = GE::tr("Could not save %s");
    const std::size_t slot = std::min(pattern.find("%s"), pattern.size());
    const std::string start = pattern.substr(0, slot);
    const std::string end = name + (problem.reason.empty() ? "" : " (" + in_line(problem.reason) + ")") +
                            pattern.substr(std::min(slot + 2, pattern.size()));
    std::string line = start + folder + end;
    // Characters leave the middle of the folder, so its root and its last folders stay readable.
    for (std::size_t kept = folder.size(); width_of(line) > room && kept > 0;) {
        --kept;
        const std::size_t head = (kept + 1) / 2;
        line = start + folder.substr(0, head) + gap + folder.substr(folder.size() - (kept - head)) + end;
    }
    return Save_notice_text{line, kept_for(cut == std::string::npos ? path : path.substr(cut + 1))};
}

}  // namespace Game
