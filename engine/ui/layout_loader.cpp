#include "engine/ui/layout_loader.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/persistence/regular_file.hpp"
#include "engine/ui/ui.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/stack_panel.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

namespace GE {

namespace {

// Limits that no real layout comes near: beyond them a broken or hostile file would exhaust the
// stack (nesting), the memory (font size) or the software renderer's scratch surfaces (widget size).
constexpr int max_nesting = 64;
constexpr int max_font_size = 400;
constexpr float max_widget_size = 8192.0f;
constexpr std::size_t max_label_length = 200;

// A label wraps onto more lines where it would reach past this share of the window's width
// (attribute "room" gives another); a row of buttons starts another row there.
constexpr float default_room = 0.9f;
constexpr float row_room = 1.0f;
// Room beside a button's caption when the caption makes the button grow, in design pixels; a line's
// height has room above and below its letters already.
constexpr float caption_padding_x = 12.0f;
constexpr float caption_padding_y = 0.0f;

int scaled_int(const Layout_loader& loader, int value)
{
    return static_cast<int>(scaled(static_cast<float>(value), loader.window->scale()));
}

// Every drop-down list starts on its first item, framed 2 pixels thick, its text 10 pixels in from
// the left and at least 2 down from the top of each box.
constexpr int list_selected = 0;
constexpr int list_frame_thickness = 2;
constexpr int list_text_offset_x = 10;
constexpr int list_text_offset_y = 2;

bool is(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

std::string text_of(pugi::xml_node node, const char* attribute) { return node.attribute(attribute).as_string(""); }

// Definitions are direct children of "ui" only; nested ones are never found.
pugi::xml_node definitions_of(const Layout_loader& loader) { return loader.document.child("ui"); }

Uint8 low_byte(pugi::xml_node node, const char* attribute)
{
    return static_cast<Uint8>(node.attribute(attribute).as_int(0) & 0xFF);
}

// A colour the renderer replaces for this id; nullopt when it keeps the layout's own.
std::optional<SDL_Color> replaced_color(const Layout_loader& loader, const std::string& id)
{
    if (!loader.renderer)
        return std::nullopt;
    const auto& replaced = loader.renderer->layout_colors;
    const auto found = replaced.find(id);
    return found == replaced.end() ? std::nullopt : std::optional<SDL_Color>(found->second);
}

// An unknown colour id is transparent black, not an error.
SDL_Color read_color(const Layout_loader& loader, pugi::xml_node node)
{
    const std::string id = text_of(node, "color_id");
    const pugi::xml_node definition = definitions_of(loader).find_child_by_attribute("color", "id", id.c_str());
    if (definition)
        if (const auto replaced = replaced_color(loader, id))
            return *replaced;
    return SDL_Color{low_byte(definition, "r"), low_byte(definition, "g"), low_byte(definition, "b"),
                     low_byte(definition, "a")};
}

// The widest a free label's lines may be; 0 for a caption, which its button grows to hold.
float room_of(const Layout_loader& loader, pugi::xml_node node, bool caption)
{
    if (caption)
        return 0.0f;
    const float share = node.attribute("room").as_float(default_room);
    return std::round(static_cast<float>(loader.window->width) * std::clamp(share, 0.0f, 1.0f));
}

std::shared_ptr<Label> read_label(const Layout_loader& loader, pugi::xml_node node, bool caption = false)
{
    const std::string font_id = text_of(node, "font_id");
    const pugi::xml_node definition = definitions_of(loader).find_child_by_attribute("font", "id", font_id.c_str());
    if (!definition)
        throw GE_runtime_error("No font definition with the id \"" + font_id + "\"");
    const int design_size = definition.attribute("size").as_int(0);
    // A few thousand points would render a single line into gigabytes.
    if (design_size > max_font_size)
        throw GE_runtime_error("Invalid font size");
    // A font grows to twice its size with the largest text size, unless its layout allows less.
    const int largest = std::min(definition.attribute("largest").as_int(2 * design_size), max_font_size);
    const int size = text_points(design_size, largest, loader.window->scale(), loader.renderer->text_scale);
    // The layouts are written in English; a label shows the current language.
    const std::string text = tr(text_of(node, "text"));
    // Each character is rendered into one line: thousands of them would take gigabytes.
    if (text.size() > max_label_length)
        throw GE_runtime_error("Label text longer than " + std::to_string(max_label_length) + " characters");
    const std::shared_ptr<Font> font = loader.renderer->cache().get_font(text_of(definition, "file"), size);
    // The glyphs are checked one by one (each at most once per font), and the label's text is
    // measured and refused when too large as it is rendered: no separate measuring pass here.
    font->require_glyphs(text);
    return std::make_shared<Label>(*loader.renderer, text_of(node, "id"), font, read_color(loader, node), text,
                                   room_of(loader, node, caption));
}

template <class Choice>
struct Named {
    const char* name;
    Choice value;
};

// The choice the attribute names; the first one when the attribute is missing or empty. Any other
// text is "Invalid <attribute> value".
template <class Choice, std::size_t count>
Choice read_choice(pugi::xml_node node, const char* attribute, const Named<Choice> (&choices)[count])
{
    const std::string value = text_of(node, attribute);
    if (value.empty())
        return choices[0].value;
    for (const auto& choice : choices)
        if (value == choice.name)
            return choice.value;
    throw GE_runtime_error(std::string("Invalid ") + attribute + " value");
}

constexpr Named<Orientation> orientations[] = {{"horizontal", Orientation::horizontal},
                                               {"vertical", Orientation::vertical}};
constexpr Named<Horizontal_align> horizontal_aligns[] = {
    {"left", Horizontal_align::left}, {"center", Horizontal_align::center}, {"right", Horizontal_align::right}};
constexpr Named<Vertical_align> vertical_aligns[] = {
    {"top", Vertical_align::top}, {"center", Vertical_align::center}, {"bottom", Vertical_align::bottom}};

// Normalised coordinates always scale by the whole window, also inside stack panels; pixel
// coordinates grow with the interface.
float coordinate(const Layout_loader& loader, pugi::xml_node node, const char* normalized, float value,
                 std::int32_t window_size)
{
    return text_of(node, normalized) == "true" ? static_cast<float>(window_size) * value
                                              : scaled(value, loader.window->scale());
}

void place(const Layout_loader& loader, Display_object& widget, pugi::xml_node node, const SDL_FRect& rect)
{
    widget.set_x(coordinate(loader, node, "normalized_x", rect.x, loader.window->width));
    widget.set_y(coordinate(loader, node, "normalized_y", rect.y, loader.window->height));
    widget.horizontal_align = read_choice(node, "horizontal_align", horizontal_aligns);
    widget.vertical_align = read_choice(node, "vertical_align", vertical_aligns);
    widget.layer = node.attribute("layer").as_int(0);
}

// The widget for one element; empty for the definitions, which build nothing here.
std::shared_ptr<Display_object> make_widget(Layout_loader& loader, pugi::xml_node node, const SDL_FRect& rect)
{
    if (is(node, "button")) {
        auto label = read_label(loader, node.child("label"), true);
        auto button = std::make_shared<Button>(*loader.renderer, text_of(node, "id"), text_of(node, "file"), label,
                                               SDL_FRect{0.0f, 0.0f, rect.w, rect.h});
        button->init();
        const float scale = loader.window->scale();
        button->fit_caption(SDL_FPoint{scaled(caption_padding_x, scale), scaled(caption_padding_y, scale)},
                            loader.pictures);
        return button;
    }
    if (is(node, "label"))
        return read_label(loader, node);
    if (is(node, "stack_panel")) {
        auto panel = std::make_shared<Stack_panel>(text_of(node, "id"), read_choice(node, "orientation", orientations),
                                                   scaled_int(loader, node.attribute("offset").as_int(0)));
        panel->init();
        panel->set_row_width(std::round(static_cast<float>(loader.window->width) * row_room));
        // Filled completely before it is placed and added, so its size is known by then.
        build_children(loader, *panel, node);
        return panel;
    }
    if (is(node, "font") || is(node, "color"))
        return nullptr;
    if (is(node, "sprite")) {
        const std::shared_ptr<Texture> texture = loader.renderer->cache().get_texture(*loader.renderer, text_of(node, "image"));
        return make_sprite(texture, rect);
    }
    if (is(node, "drop_down_list"))
        return std::make_shared<Drop_down_list>(loader.renderer, text_of(node, "id"), rect, read_color(loader, node),
                                                loader.renderer->background, list_selected,
                                                scaled_int(loader, list_frame_thickness),
                                                scaled_int(loader, list_text_offset_x),
                                                scaled_int(loader, list_text_offset_y));
    if (is(node, "checkbox"))
        return std::make_shared<Checkbox>(loader.renderer, text_of(node, "id"), rect, read_color(loader, node), false);
    // Also the nameless text and CDATA nodes: stray text is a mistake in the layout.
    throw GE_runtime_error("Invalid node");
}

// Far beyond any layout of the game: a larger file is not one, and is not read whole.
constexpr std::size_t max_layout_bytes = 1024 * 1024;

[[noreturn]] void refuse_file(const std::string& file, const std::string& why)
{
    throw GE_runtime_error("Cannot load a file with UI \"" + file + "\": " + why, file);
}

std::string read_layout_file(const std::string& file)
{
    std::string why;
    auto text = read_whole_file(file, max_layout_bytes, why);
    if (!text)
        refuse_file(file, why);
    return std::move(*text);
}

// 1 for the first line; an offset past the text counts its last line.
std::size_t line_at(const std::string& text, std::ptrdiff_t offset)
{
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

// <name id="..."> for an element, text "..." (its start) for stray text.
std::string describe(pugi::xml_node node)
{
    if (node.type() == pugi::node_element) {
        const pugi::xml_attribute id = node.attribute("id");
        return std::string("<") + node.name() + (id ? std::string(" id=\"") + id.value() + "\"" : "") + ">";
    }
    const std::string value = node.value();
    const auto first = value.find_first_not_of(" \t\r\n");
    const std::string shown = first == std::string::npos ? "" : value.substr(first, value.find_last_not_of(" \t\r\n") + 1 - first);
    return "text \"" + shown.substr(0, 20) + (shown.size() > 20 ? "..." : "") + "\"";
}

// Layout "<file>", line <n>, <element>: , or just the file when no element is being built.
std::string where(const Layout_loader& loader)
{
    std::string place = "Layout \"" + loader.file + "\"";
    if (loader.current)
        place += ", line " + std::to_string(line_at(loader.text, loader.current.offset_debug())) + ", " +
                 describe(loader.current);
    return place + ": ";
}

}  // namespace

Layout_loader::Layout_loader(Renderer* renderer_, Window* window_) : renderer(renderer_), window(window_) {}

std::optional<SDL_Color> defined_color(const Layout_loader& loader, const std::string& id)
{
    const pugi::xml_node definition = definitions_of(loader).find_child_by_attribute("color", "id", id.c_str());
    if (!definition)
        return std::nullopt;
    if (const auto replaced = replaced_color(loader, id))
        return replaced;
    return SDL_Color{low_byte(definition, "r"), low_byte(definition, "g"), low_byte(definition, "b"),
                     low_byte(definition, "a")};
}

void load_layout(Layout_loader& loader, UI& ui, const std::string& file)
{
    loader.file = file;
    loader.text = read_layout_file(file);
    loader.current = pugi::xml_node();
    const pugi::xml_parse_result parsed =
        loader.document.load_buffer(loader.text.data(), loader.text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        refuse_file(file, std::string(parsed.description()) + " on line " +
                              std::to_string(line_at(loader.text, parsed.offset)));
    try {
        build_children(loader, ui, loader.document.child("ui"));
    } catch (const SDL_runtime_error& error) {
        // The file to restore is the image or font the layout names, else the layout itself.
        throw SDL_runtime_error(where(loader) + error.what(), error.file().empty() ? file : error.file());
    } catch (const GE_runtime_error& error) {
        throw GE_runtime_error(where(loader) + error.what(), error.file().empty() ? file : error.file());
    }
}

void build_children(Layout_loader& loader, Display_object_container& container, pugi::xml_node parent)
{
    int depth = 0;
    for (pugi::xml_node up = parent; up && up.type() == pugi::node_element; up = up.parent())
        ++depth;
    if (depth > max_nesting)
        throw GE_runtime_error("Layout nested too deeply");
    for (const pugi::xml_node node : parent.children()) {
        loader.current = node;
        SDL_FRect rect{node.attribute("x").as_float(0.0f), node.attribute("y").as_float(0.0f),
                             node.attribute("width").as_float(0.0f), node.attribute("height").as_float(0.0f)};
        if (std::fabs(rect.w) > max_widget_size || std::fabs(rect.h) > max_widget_size)
            throw GE_runtime_error("Invalid widget size");
        // The position is scaled where it is placed: a normalised one is a fraction of the window.
        const float scale = loader.window->scale();
        rect.w = scaled(rect.w, scale);
        rect.h = scaled(rect.h, scale);
        const std::shared_ptr<Display_object> widget = make_widget(loader, node, rect);
        if (!widget)
            continue;
        // A panel's children were read meanwhile: the errors from here on are the panel's own.
        loader.current = node;
        place(loader, *widget, node, rect);
        container.add_child(widget);
    }
}

}  // namespace GE
