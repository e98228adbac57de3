// Copies of the game saving their best score at the same moment, for as many rounds as asked:
// counts the rounds whose file ends below the highest score saved, or not whole, and the saves
// that failed. Usage: save_race [rounds (200)] [copies (4)]; status 1 when any round went wrong.
#include "engine/persistence/save_folder.hpp"
#include "tests/persistence/save_race.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int copies = argc > 2 ? std::max(2, std::atoi(argv[2])) : 4;
    std::string pattern = (std::filesystem::temp_directory_path() / "tu-save-race-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("save_race: mkdtemp");
        return 2;
    }
    const std::filesystem::path root = pattern;
    unsetenv("XDG_DATA_HOME");
    GE::Save_store saves("Save Race");
    std::mt19937 random(std::random_device{}());
    int lowered = 0;
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each round in a profile of its own, without the save folder: the copies make it together.
        const std::filesystem::path home = root / std::to_string(round);
        std::filesystem::create_directory(home);
        setenv("HOME", home.c_str(), 1);
        std::vector<std::int32_t> values(static_cast<std::size_t>(copies));
        std::iota(values.begin(), values.end(), round * copies + 1);
        std::shuffle(values.begin(), values.end(), random);
        failed += persistence_test::save_at_once(saves, values);
        std::ifstream in(home / ".local" / "share" / "save-race" / "save.data", std::ios::binary);
        const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string highest = std::to_string(*std::max_element(values.begin(), values.end()));
        if (saved != highest) {
            ++lowered;
            std::printf("round %d: \"%s\" instead of %s\n", round, saved.c_str(), highest.c_str());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    std::printf("%d rounds of %d copies saving at once: %d ended below the highest score, %d saves failed\n",
                rounds, copies, lowered, failed);
    return lowered == 0 && failed == 0 ? 0 : 1;
}
