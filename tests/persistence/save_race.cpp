#include "tests/persistence/save_race.hpp"

#include "engine/persistence/progress_file.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace persistence_test {

int save_at_once(GE::Save_store& saves, const std::vector<std::int32_t>& values)
{
    int start[2];
    if (::pipe(start) != 0)
        return static_cast<int>(values.size());
    std::vector<pid_t> copies;
    for (const std::int32_t value : values) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            char none;
            // Returns at the end of the pipe, which every copy reaches at once.
            while (::read(start[0], &none, 1) > 0) {
            }
            const bool saved = GE::save_best_score(saves, value);
            // Nothing of the parent's (its test framework, its buffers) runs in the copy.
            std::_Exit(saved ? 0 : 1);
        }
        if (pid > 0)
            copies.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    int failed = static_cast<int>(values.size() - copies.size());
    for (const pid_t pid : copies) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++failed;
    }
    return failed;
}

}  // namespace persistence_test
