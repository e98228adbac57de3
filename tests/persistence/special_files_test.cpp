#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/settings.hpp"
#include "tests/persistence/fresh_profile.hpp"
#include "tests/support/scratch.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

using Special_files = persistence_test::Save_files;

struct Reader {
    const char* file;
    // Loads the file and says whether what came out is the default.
    std::function<bool(const GE::Save_store& saves)> loads_the_default;
};

const Reader readers[] = {
    {"settings.data",
     [](const GE::Save_store& saves) {
         GE::Settings s;
         s.load(saves);
         return s.resolution->text == "800x600" && !s.fullscreen;
     }},
    {"save.data", [](const GE::Save_store& saves) { return GE::load_best_score(saves) == 0; }},
};

struct Special {
    const char* what;
    std::function<void(const fs::path&)> make;
};

// A FIFO waited for a writer forever; a link to /dev/zero was read until the memory ran out.
const Special specials[] = {
    {"a FIFO", [](const fs::path& p) { test::make_fifo(p); }},
    {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
};

TEST_F(Special_files, a_save_that_is_not_a_regular_file_gives_the_default_and_a_warning)
{
    if (!test::posix_special_files())
        GTEST_SKIP() << "no FIFOs or device files on this system";
    for (const auto& r : readers) {
        for (const auto& s : specials) {
            SCOPED_TRACE(std::string(r.file) + " as " + s.what);
            new_profile(std::string(r.file) + "-" + std::to_string(&s - specials));
            fs::create_directories(folder());
            const fs::path path = folder() / r.file;
            s.make(path);

            auto defaulted = std::make_shared<bool>(false);
            const auto load = r.loads_the_default;
            // Its own store: a load that never finishes must not outlive what it reads with.
            const auto store = std::make_shared<GE::Save_store>("Persistence Test");
            testing::internal::CaptureStderr();
            const bool finished = test::finishes_within(3.0, [=] { *defaulted = load(*store); }, {path});
            const std::string warning = testing::internal::GetCapturedStderr();

            ASSERT_TRUE(finished);
            EXPECT_TRUE(*defaulted);
            EXPECT_EQ(warning, "warning: ignoring " + path.string() + ": not a regular file\n");
        }
    }
}

}  // namespace
