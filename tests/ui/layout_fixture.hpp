#pragma once

#include "engine/media/resource_cache.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/ui/ui.hpp"
#include "tests/support/media_environment.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace ui_test {

// A screen that loads whatever file it is given, as the real screens do from their init().
class Screen : public GE::UI {
public:
    using GE::UI::UI;
    void load(const std::string& file) { GE::load_layout(loader, *this, file); }
};

// An 800 x 600 App showing one such screen, and a scratch file of this process to load from.
struct Layout_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(800, 600);
    std::shared_ptr<Screen> screen = std::make_shared<Screen>(&app->renderer, &app->window);
    std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("tu-ui-layout-" + std::to_string(getpid()) + ".xml");

    void SetUp() override { app->add_child(screen); }
    // Cached textures belong to this test's renderer, which goes with the app.
    void TearDown() override
    {
        app->cache.clear_textures();
        std::filesystem::remove(scratch);
    }

    void write(const std::string& xml) const { std::ofstream(scratch, std::ios::binary) << xml; }
    void load_text(const std::string& xml)
    {
        write(xml);
        screen->load(scratch.string());
    }
};

}  // namespace ui_test
