#include "engine/base/log.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Warn, writes_one_warning_line_to_stderr)
{
    testing::internal::CaptureStderr();
    GE::warn("could not read save.data: Permission denied", "save.data");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: could not read save.data: Permission denied\n");
}

TEST(Warn, a_capture_takes_the_message_and_its_file_and_the_innermost_capture_wins)
{
    testing::internal::CaptureStderr();
    GE::Warning_capture outer;
    GE::warn("first", "a/settings.data");
    {
        GE::Warning_capture inner;
        GE::warn("second");
        ASSERT_EQ(inner.warnings().size(), 1u);
        EXPECT_EQ(inner.warnings()[0].message, "second");
        EXPECT_TRUE(inner.warnings()[0].file.empty());
    }
    GE::warn("third");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(outer.warnings().size(), 2u);
    EXPECT_EQ(outer.warnings()[0].message, "first");
    EXPECT_EQ(outer.warnings()[0].file, std::filesystem::path("a/settings.data"));
    EXPECT_EQ(outer.warnings()[1].message, "third");
}

}  // namespace
