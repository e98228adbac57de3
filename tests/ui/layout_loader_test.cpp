#include "engine/ui/layout_loader.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/ui/ui.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/stack_panel.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/scratch.hpp"
#include "tests/ui/layout_fixture.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Layout_loader_test : ui_test::Layout_test {
    // The whole message of the GE_runtime_error that loading raises; empty when nothing is raised.
    std::string full_error_of(const std::string& xml)
    {
        try {
            load_text(xml);
        } catch (const GE::SDL_runtime_error& e) {
            return std::string("SDL: ") + e.what();
        } catch (const GE::GE_runtime_error& e) {
            return e.what();
        }
        return "";
    }
    // The same without the place, which is checked to name the file, a line and the element.
    std::string error_of(const std::string& xml)
    {
        const std::string error = full_error_of(xml);
        const std::string sdl = error.rfind("SDL: ", 0) == 0 ? "SDL: " : "";
        const std::string place = "Layout \"" + scratch.string() + "\", line ";
        if (error.empty() || error.rfind("Cannot load a file with UI", 0) == 0)
            return error;
        EXPECT_EQ(error.rfind(sdl + place, 0), 0u) << error;
        // After the line: <element>: or text "...": and then the message.
        const auto element = error.find(", ", sdl.size() + place.size()) + 2;
        const auto end = error.compare(element, 1, "<") == 0 ? error.find(">: ", element) + 1
                                                             : error.find("\": ", element) + 1;
        return end == std::string::npos ? error : sdl + error.substr(end + 2);
    }
    template <class T>
    std::shared_ptr<T> only_child()
    {
        EXPECT_EQ(screen->get_children().size(), 1u);
        return screen->get_children().empty() ? nullptr
                                               : std::dynamic_pointer_cast<T>(screen->get_children().front());
    }
};

const std::string a_sprite = R"(<sprite image="button.png" width="10" height="10"/>)";


void expect_rect(const SDL_FRect& got, const SDL_FRect& want, const std::string& what)
{
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.w, want.w) << what;
    EXPECT_FLOAT_EQ(got.h, want.h) << what;
}

void expect_color(SDL_Color got, SDL_Color want, const std::string& what)
{
    EXPECT_TRUE(test::same_color(got, want)) << what << ": " << test::to_string(got) << " instead of "
                                             << test::to_string(want);
}

TEST_F(Layout_loader_test, menu_column_is_centred_stacked_and_captions_centred_on_their_buttons)
{
    screen->load(test::fixture("ui/menu.xml"));

    ASSERT_EQ(screen->get_children().size(), 1u);
    const auto panel = screen->get_child_as<GE::Stack_panel>("buttons_panel");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->get_children().size(), 2u);

    const auto& font = app->cache.get_font("RobotoMono-Medium.ttf", 32);
    // The 240 x 56 picture drawn at 200 x 50: stretched once, one copy for both buttons.
    const auto texture = panel->get_child_as<GE::Button>("play")->get_child_as<GE::Sprite>("")->get_texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->get_width(), 200);
    EXPECT_EQ(texture->get_height(), 50);
    // 800 wide, so the 200-wide column starts at 300; its top is 30 % of 600.
    const std::vector<std::pair<std::string, float>> rows{{"play", 180.0f}, {"exit", 240.0f}};
    for (const auto& [id, top] : rows) {
        const auto button = panel->get_child_as<GE::Button>(id);
        ASSERT_TRUE(button) << id;
        expect_rect(button->absolute_rect(), SDL_FRect{300.0f, top, 200.0f, 50.0f}, id);
        // The background is the button's nameless first child.
        const auto background = button->get_child_as<GE::Sprite>("");
        ASSERT_TRUE(background) << id;
        EXPECT_EQ(background->get_texture(), texture) << id;
        expect_rect(background->absolute_rect(), SDL_FRect{300.0f, top, 200.0f, 50.0f}, id + " background");

        const auto label = button->get_child_as<GE::Label>(id + "_caption");
        ASSERT_TRUE(label) << id;
        EXPECT_EQ(label->get_font(), font) << id;
        expect_color(label->get_color(), SDL_Color{255, 255, 255, 255}, id);
        EXPECT_EQ(label->id, id + "_caption");
        const SDL_FRect caption = label->absolute_rect();
        EXPECT_FLOAT_EQ(caption.x, 300.0f + (200.0f - label->width) / 2.0f) << id;
        EXPECT_FLOAT_EQ(caption.y, top + (50.0f - label->height) / 2.0f) << id;
    }
    EXPECT_EQ(panel->get_child_as<GE::Button>("play")->get_child_as<GE::Label>("play_caption")->get_text(), "Play");
    EXPECT_EQ(panel->get_child_as<GE::Button>("exit")->get_child_as<GE::Label>("exit_caption")->get_text(), "Exit");
}

TEST_F(Layout_loader_test, empty_ui_and_foreign_root_build_nothing)
{
    // The foreign root holds a label that would fail to build if it were read.
    for (const std::string xml : {"<ui/>", "<ui></ui>", R"(<screen><label font_id="none" text="x"/></screen>)"}) {
        EXPECT_EQ(error_of(xml), "") << xml;
        EXPECT_TRUE(screen->get_children().empty()) << xml;
    }
}

TEST_F(Layout_loader_test, unreadable_files_raise_and_build_nothing)
{
    const struct {
        std::string xml;
        std::string why;
    } cases[] = {
        {"", "No document element found on line 1"},
        {"   \n", "No document element found on line 2"},
        {"<ui>\n<sprite image=\"button.png\">\n</ui>", "Start-end tags mismatch on line 3"},
        {"<ui>", "Start-end tags mismatch on line 1"},
        {"plain words", "No document element found on line 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_of(c.xml), "Cannot load a file with UI \"" + scratch.string() + "\": " + c.why)
            << '"' << c.xml << '"';
        EXPECT_TRUE(screen->get_children().empty()) << c.xml;
    }
    const std::string missing = test::fixture("ui/no_such_layout.xml");
    try {
        screen->load(missing);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const GE::GE_runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot load a file with UI \"" + missing +
                                             "\": the file is missing, unreadable or not a regular file");
    }
}

// Every failure keeps the widgets built before it: there is no rollback.
TEST_F(Layout_loader_test, bad_content_raises_its_message_and_keeps_earlier_widgets)
{
    struct Case {
        std::string body;
        std::string message;
        std::size_t kept;
    };
    const std::vector<Case> cases{
        {a_sprite + R"(<sprite image="button.png" horizontal_align="Center"/>)", "Invalid horizontal_align value", 1},
        {a_sprite + a_sprite + R"(<sprite image="button.png" vertical_align="middle"/>)",
         "Invalid vertical_align value", 2},
        {R"(<sprite image="button.png" vertical_align="Top"/>)", "Invalid vertical_align value", 0},
        {a_sprite + R"(<stack_panel orientation="diagonal"/>)", "Invalid orientation value", 1},
        {R"(<stack_panel orientation="Vertical"/>)", "Invalid orientation value", 0},
        {a_sprite + "<picture/>", "Invalid node", 1},
        {a_sprite + " stray " + a_sprite, "Invalid node", 1},
        {"<![CDATA[text]]>", "Invalid node", 0},
        {a_sprite + "<stack_panel>" + a_sprite + "words</stack_panel>", "Invalid node", 1},
        {"<stack_panel><Sprite image=\"button.png\"/></stack_panel>", "Invalid node", 0},
    };
    for (const auto& c : cases) {
        screen->remove_children();
        EXPECT_EQ(error_of("<ui>" + c.body + "</ui>"), c.message) << c.body;
        EXPECT_EQ(screen->get_children().size(), c.kept) << c.body;
    }
}

TEST_F(Layout_loader_test, comments_and_blank_text_are_ignored)
{
    load_text("<ui>\n  " + a_sprite + "\n  <!-- a note -->\n\t" + a_sprite + "<?tool hint?></ui>");
    EXPECT_EQ(screen->get_children().size(), 2u);
}

TEST_F(Layout_loader_test, placement_reads_normalisation_alignment_and_layer)
{
    struct Case {
        std::string attributes;
        float x, y;
        GE::Horizontal_align h;
        GE::Vertical_align v;
        int layer;
    };
    using H = GE::Horizontal_align;
    using V = GE::Vertical_align;
    const std::vector<Case> cases{
        {R"(x="0.25" normalized_x="true")", 200.0f, 0.0f, H::left, V::top, 0},
        {R"(y="0.5" normalized_y="true")", 0.0f, 300.0f, H::left, V::top, 0},
        {R"(x="0.25" normalized_x="TRUE" y="0.5" normalized_y="yes")", 0.25f, 0.5f, H::left, V::top, 0},
        {R"(x="12.5" y="-4" horizontal_align="left" vertical_align="top")", 12.5f, -4.0f, H::left, V::top, 0},
        {R"(horizontal_align="center" vertical_align="center" layer="3")", 0.0f, 0.0f, H::center, V::center, 3},
        {R"(horizontal_align="right" vertical_align="bottom" layer="-2")", 0.0f, 0.0f, H::right, V::bottom, -2},
        {R"(x="abc" layer="0x10")", 0.0f, 0.0f, H::left, V::top, 16},
    };
    for (const auto& c : cases) {
        screen->remove_children();
        load_text(R"(<ui><sprite image="button.png" width="10" height="10" )" + c.attributes + "/></ui>");
        const auto sprite = only_child<GE::Sprite>();
        ASSERT_TRUE(sprite) << c.attributes;
        EXPECT_FLOAT_EQ(sprite->get_x(), c.x) << c.attributes;
        EXPECT_FLOAT_EQ(sprite->get_y(), c.y) << c.attributes;
        EXPECT_EQ(sprite->horizontal_align, c.h) << c.attributes;
        EXPECT_EQ(sprite->vertical_align, c.v) << c.attributes;
        EXPECT_EQ(sprite->layer, c.layer) << c.attributes;
    }
}

TEST_F(Layout_loader_test, normalised_coordinates_in_a_panel_scale_by_the_window)
{
    load_text(R"(<ui><stack_panel x="50">
                   <sprite image="button.png" width="40" height="10" normalized_y="true" y="0.5"/>
                 </stack_panel></ui>)");
    const auto panel = only_child<GE::Stack_panel>();
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->get_x(), 50.0f);
    ASSERT_EQ(panel->get_children().size(), 1u);
    EXPECT_FLOAT_EQ(panel->get_children()[0]->get_y(), 300.0f);
}

// The inner panel is full when it joins the outer one, so what follows it is stacked past its
// whole height, whatever the y attributes say.
TEST_F(Layout_loader_test, panels_are_filled_before_they_are_stacked)
{
    load_text(R"(<ui><stack_panel id="outer" orientation="vertical" offset="3">
                   <stack_panel id="inner" orientation="vertical" offset="5" y="400">
                     <sprite image="button.png" width="40" height="20" y="77"/>
                     <sprite image="button.png" width="40" height="20"/>
                   </stack_panel>
                   <sprite image="button.png" width="40" height="10" y="500"/>
                 </stack_panel></ui>)");
    const auto outer = screen->get_child_as<GE::Stack_panel>("outer");
    ASSERT_TRUE(outer);
    ASSERT_EQ(outer->get_children().size(), 2u);
    const auto inner = outer->get_child_as<GE::Stack_panel>("inner");
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->get_children().size(), 2u);
    EXPECT_FLOAT_EQ(inner->get_children()[0]->get_y(), 0.0f);
    EXPECT_FLOAT_EQ(inner->get_children()[1]->get_y(), 25.0f);
    EXPECT_FLOAT_EQ(inner->get_y(), 0.0f);
    EXPECT_FLOAT_EQ(outer->get_children()[1]->get_y(), 45.0f + 3.0f);
}

TEST_F(Layout_loader_test, the_first_font_definition_wins_and_nested_ones_are_not_found)
{
    load_text(R"(<ui><label id="caption" font_id="f" text="Hi"/>
                 <font id="f" file="RobotoMono-Medium.ttf" size="20"/>
                 <font id="f" file="RobotoMono-Medium.ttf" size="40"/></ui>)");
    const auto label = only_child<GE::Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->get_font(), app->cache.get_font("RobotoMono-Medium.ttf", 20));
    EXPECT_NE(label->get_font(), app->cache.get_font("RobotoMono-Medium.ttf", 40));

    screen->remove_children();
    const std::string nested = error_of(R"(<ui><stack_panel>
                                             <font id="inner" file="RobotoMono-Medium.ttf" size="20"/>
                                             <label font_id="inner" text="Hi"/>
                                           </stack_panel></ui>)");
    EXPECT_EQ(nested, "No font definition with the id \"inner\"");
}

// An unknown font id was asked of the cache as ("", 0), and SDL's answer named no file and no id.
TEST_F(Layout_loader_test, an_unknown_font_id_is_named)
{
    const struct {
        std::string body;
        std::string id;
    } cases[] = {{R"(<label font_id="nope" text="x"/>)", "nope"},
                 {R"(<label text="x"/>)", ""},
                 {R"(<button file="button.png" width="10" height="10"/>)", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(error_of("<ui>" + c.body + "</ui>"), "No font definition with the id \"" + c.id + "\"") << c.body;
        EXPECT_TRUE(screen->get_children().empty()) << c.body;
    }
}

// Errors said what was wrong but not where: now the file, the line and the element, the innermost
// one that failed (or the panel, for its own attributes).
TEST_F(Layout_loader_test, an_error_names_the_file_the_line_and_the_element)
{
    const std::string place = "Layout \"" + scratch.string() + "\", line ";
    const struct {
        std::string xml;
        std::string error;
    } cases[] = {
        {"<ui>\n" + a_sprite + "\n  <picture id=\"frame\"/></ui>", "3, <picture id=\"frame\">: Invalid node"},
        {"<ui><stack_panel id=\"outer\">\n<stack_panel id=\"inner\">\n\n<label id=\"title\" font_id=\"none\"/>"
         "</stack_panel></stack_panel></ui>",
         "4, <label id=\"title\">: No font definition with the id \"none\""},
        {"<ui>\n<stack_panel id=\"column\" orientation=\"up\">" + a_sprite + "</stack_panel></ui>",
         "2, <stack_panel id=\"column\">: Invalid orientation value"},
        {"<ui>\n<stack_panel id=\"column\">" + a_sprite + "</stack_panel><sprite image=\"button.png\" vertical_align=\"x\"/></ui>",
         "2, <sprite>: Invalid vertical_align value"},
        {"<ui>" + a_sprite + "\n stray words here, and more of them</ui>",
         "1, text \"stray words here, an...\": Invalid node"},
        {"<ui>\n\n<sprite id=\"picture\" image=\"no_such.png\"/></ui>",
         "3, <sprite id=\"picture\">: Cannot load the image \"no_such.png\": the file is missing, unreadable or "
         "not a regular file"},
    };
    for (const auto& c : cases) {
        screen->remove_children();
        EXPECT_EQ(full_error_of(c.xml), place + c.error) << c.xml;
    }
}

// A 4 KB layout with a 4000-character label at 400 points took 4 GB.
TEST_F(Layout_loader_test, a_label_text_longer_than_200_characters_is_refused)
{
    const std::string font = R"(<font id="f" file="RobotoMono-Medium.ttf" size="10"/>)";
    const std::string longest(200, 'W');
    EXPECT_EQ(error_of("<ui>" + font + R"(<label id="l" font_id="f" text=")" + longest + R"("/></ui>)"), "");
    EXPECT_EQ(error_of("<ui>" + font + R"(<label id="l" font_id="f" text=")" + longest + R"(W"/></ui>)"),
              "Label text longer than 200 characters");
    screen->remove_children();
    EXPECT_EQ(error_of("<ui>" + font + R"(<button id="b" file="button.png"><label font_id="f" text=")" +
                       std::string(5000, 'a') + R"("/></button></ui>)"),
              "Label text longer than 200 characters");
}

// A cut font opened and drew nothing; a caption it cannot draw stops the load, naming both.
TEST_F(Layout_loader_test, a_font_that_cannot_draw_a_caption_is_refused)
{
    const test::Scratch_folder folder("ui-font");
    std::ifstream in("RobotoMono-Medium.ttf", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = (folder / "cut.ttf").string();
    test::write_bytes(cut, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(error_of(R"(<ui><font id="f" file=")" + cut + R"(" size="20"/><label id="l" font_id="f" text="Play"/></ui>)"),
              "The font \"" + cut + "\" cannot draw \"P\", which the game shows");
}

TEST_F(Layout_loader_test, a_fifo_is_not_read)
{
    if (!test::posix_special_files())
        GTEST_SKIP() << "no FIFOs or device files on this system";
    const test::Scratch_folder folder("ui-fifo");
    const auto fifo = folder / "menu.xml";
    test::make_fifo(fifo);
    std::string error;
    auto target = screen;
    ASSERT_TRUE(test::finishes_within(
        3.0,
        [&error, target, fifo] {
            try {
                target->load(fifo.string());
            } catch (const GE::GE_runtime_error& e) {
                error = e.what();
            }
        },
        {fifo}));
    EXPECT_EQ(error, "Cannot load a file with UI \"" + fifo.string() +
                         "\": the file is missing, unreadable or not a regular file");
}

TEST_F(Layout_loader_test, colour_components_keep_their_low_byte_and_missing_colours_are_transparent_black)
{
    struct Case {
        std::string definition;
        std::string color_id;
        SDL_Color expected;
    };
    const std::vector<Case> cases{
        {R"(<color id="c" r="300" g="256" b="-1" a="0x7f"/>)", "c", {44, 0, 255, 127}},
        {R"(<color id="c" r="1" g="2" b="3" a="255"/>)", "c", {1, 2, 3, 255}},
        {R"(<color id="c" r="red" b="9"/>)", "c", {0, 0, 9, 0}},
        {R"(<color id="c" r="1" g="2" b="3" a="4"/>)", "C", {0, 0, 0, 0}},
        {R"(<color id="c" r="1" g="2" b="3" a="4"/>)", "", {0, 0, 0, 0}},
        {R"(<color id="c" r="1"/><color id="c" r="2"/>)", "c", {1, 0, 0, 0}},
        {R"(<stack_panel><color id="c" r="1" g="2" b="3" a="4"/></stack_panel>)", "c", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        screen->remove_children();
        load_text("<ui>" + c.definition + R"(<checkbox id="box" width="10" height="10" color_id=")" + c.color_id +
                  R"("/></ui>)");
        const auto box = screen->get_child_as<GE::Checkbox>("box");
        ASSERT_TRUE(box) << c.definition;
        expect_color(box->get_color(), c.expected, c.definition + " / " + c.color_id);
    }
}

TEST_F(Layout_loader_test, widgets_get_their_attributes_and_the_fixed_values)
{
    app->renderer.background = SDL_Color{10, 20, 30, 255};
    screen->load(test::fixture("ui/widgets.xml"));
    ASSERT_EQ(screen->get_children().size(), 4u);
    const SDL_Color frame{10, 200, 30, 128};

    const auto list = screen->get_child_as<GE::Drop_down_list>("resolution_list");
    ASSERT_TRUE(list);
    expect_rect(SDL_FRect{list->x, list->y, list->width, list->height}, SDL_FRect{100.0f, 50.0f, 200.0f, 30.0f},
                "list");
    EXPECT_EQ(list->layer, 1);
    expect_color(list->get_color(), frame, "list frame");
    EXPECT_EQ(list->selected, 0);
    // Closed at first; open, it fills each box with the background colour of the time of loading,
    // at the frame's alpha: (10, 20, 30) at 128 over the black of a later background.
    // The second box is read: the first, the selected item's, is tinted.
    for (int i = 0; i < 2; ++i)
        list->items.push_back(
            GE::make_sprite(app->cache.get_texture(app->renderer, "button.png"), SDL_FRect{0, 0, 10, 10}));
    ASSERT_TRUE(list->click(150.0f, 60.0f));
    app->renderer.background = SDL_Color{0, 0, 0, 255};
    app->renderer.clear();
    list->draw(0.0f, 0.0f);
    const SDL_Color fill = test::read_pixel(app->renderer.handle, 250, 118);
    EXPECT_NEAR(fill.r, 5, 1) << test::to_string(fill);
    EXPECT_NEAR(fill.g, 10, 1) << test::to_string(fill);
    EXPECT_NEAR(fill.b, 15, 1) << test::to_string(fill);

    const auto box = screen->get_child_as<GE::Checkbox>("fullscreen_checkbox");
    ASSERT_TRUE(box);
    expect_rect(SDL_FRect{box->x, box->y, box->width, box->height}, SDL_FRect{20.0f, 40.0f, 24.0f, 24.0f}, "box");
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(box->layer, 2);
    expect_color(box->get_color(), frame, "box");

    const auto title = screen->get_child_as<GE::Label>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->get_text(), "Settings");
    EXPECT_EQ(title->get_font(), app->cache.get_font("RobotoCondensed-Regular.ttf", 18));
    expect_color(title->get_color(), frame, "title");
    // As large as its text, whatever the layout's width and height say.
    EXPECT_FLOAT_EQ(title->width, static_cast<float>(title->get_texture()->get_width()));
    EXPECT_FLOAT_EQ(title->height, static_cast<float>(title->get_texture()->get_height()));
    EXPECT_LT(title->width, 500.0f);
    EXPECT_FLOAT_EQ(title->x, 7.0f);
    EXPECT_FLOAT_EQ(title->y, 9.0f);
    EXPECT_EQ(title->layer, 4);

    // The sprite is third in document order; its id attribute is not kept.
    const auto sprite = std::dynamic_pointer_cast<GE::Sprite>(screen->get_children()[2]);
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(std::dynamic_pointer_cast<GE::Label>(sprite));
    EXPECT_EQ(sprite->id, "");
    EXPECT_EQ(sprite->get_texture(), app->cache.get_texture(app->renderer, "button.png"));
    expect_rect(SDL_FRect{sprite->x, sprite->y, sprite->width, sprite->height}, SDL_FRect{5.0f, 6.0f, 70.0f, 80.0f},
                "sprite");
    EXPECT_EQ(sprite->layer, -1);
}

// Thickness 2 and a text offset of 10 show in how the list lays out its items and its open column;
// the items are centred in the box's height.
TEST_F(Layout_loader_test, drop_down_list_uses_thickness_two_and_a_text_offset_of_ten)
{
    screen->load(test::fixture("ui/widgets.xml"));
    const auto list = screen->get_child_as<GE::Drop_down_list>("resolution_list");
    ASSERT_TRUE(list);
    const auto& texture = app->cache.get_texture(app->renderer, "button.png");
    list->items.push_back(GE::make_sprite(texture, SDL_FRect{0.0f, 0.0f, 10.0f, 10.0f}));
    app->draw_without_present();
    EXPECT_FLOAT_EQ(list->items[0]->get_x(), 100.0f + 10.0f);
    EXPECT_FLOAT_EQ(list->items[0]->get_y(), 50.0f + 10.0f);

    // The first open box starts height - thickness = 28 below the closed box's top.
    ASSERT_TRUE(list->click(110.0f, 60.0f));
    EXPECT_FALSE(list->click(110.0f, 77.5f));
    ASSERT_TRUE(list->click(110.0f, 60.0f));
    EXPECT_TRUE(list->click(110.0f, 78.0f));
    EXPECT_EQ(list->selected, 0);
}

// The player's text size makes a font grow to twice its size at most, or to its "largest" (never
// below its own size); a free label wraps at 90 % of the window's width unless its "room" says
// another share, a caption never wraps and its button grows instead.
TEST_F(Layout_loader_test, the_text_size_grows_the_fonts_up_to_their_largest_and_long_labels_wrap)
{
    const std::string xml = R"(<ui>
  <font id="free" file="RobotoCondensed-Regular.ttf" size="20"/>
  <font id="capped" file="RobotoCondensed-Regular.ttf" size="20" largest="26"/>
  <font id="fixed" file="RobotoCondensed-Regular.ttf" size="30" largest="10"/>
  <label id="free" font_id="free" text="x"/>
  <label id="capped" font_id="capped" text="x"/>
  <label id="fixed" font_id="fixed" text="x"/>
  <label id="long" font_id="free" text="a long line of words that is far too wide for a window of this size at all, even at the smallest text size, so it takes two lines or more"/>
  <label id="narrow" font_id="free" text="x" room="0.25"/>
  <button id="ok" file="button.png" width="100" height="20">
    <label id="caption" font_id="free" text="a caption of many words, wider than its button"/>
  </button>
</ui>)";
    struct Case {
        float text_scale;
        int free;
        int capped;
        int fixed;
    };
    for (const Case c : {Case{1.0f, 20, 20, 30}, Case{1.25f, 25, 25, 30}, Case{1.5f, 30, 26, 30}, Case{2.0f, 40, 26, 30}}) {
        SCOPED_TRACE(c.text_scale);
        app->renderer.text_scale = c.text_scale;
        screen->remove_children();
        load_text(xml);
        for (const auto& [id, size] : {std::pair{"free", c.free}, std::pair{"capped", c.capped}, std::pair{"fixed", c.fixed}})
            EXPECT_EQ(screen->get_child_as<GE::Label>(id)->get_font()->get_size(), size) << id;
        const auto long_label = screen->get_child_as<GE::Label>("long");
        EXPECT_FLOAT_EQ(long_label->get_room(), 720.0f);
        EXPECT_LE(long_label->width, 720.0f);
        EXPECT_GT(long_label->height, 1.5f * static_cast<float>(TTF_FontHeight(long_label->get_font()->get())))
            << "more than one line";
        EXPECT_FLOAT_EQ(screen->get_child_as<GE::Label>("narrow")->get_room(), 200.0f);
        const auto button = screen->get_child_as<GE::Button>("ok");
        EXPECT_FLOAT_EQ(button->get_label()->get_room(), 0.0f);
        EXPECT_FLOAT_EQ(button->height, std::max(20.0f, button->get_label()->height));
        EXPECT_FLOAT_EQ(button->width, button->get_label()->width + 24.0f) << "12 on each side";
    }
    app->renderer.text_scale = 1.0f;
}

}  // namespace
