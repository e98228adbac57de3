// Draws the game's interface pictures pixel by pixel and writes them as PNG files.
// Usage: make_images DATA_FOLDER
// Every shape is a signed distance field; its coverage of a pixel gives the anti-aliasing.
// Only plain float arithmetic is used, so a second run writes byte-identical files.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Color {
    float r, g, b, a; // straight (not premultiplied), each 0..1
};

Color rgba(int r, int g, int b, int a = 255)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

Color mix(Color x, Color y, float t)
{
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

float smoothstep(float e0, float e1, float v)
{
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Share of a pixel covered by a shape whose signed distance at the pixel centre is d.
float coverage(float d) { return clamp01(0.5f - d); }

// Premultiplied RGBA canvas in floats.
class Canvas {
public:
    Canvas(int width, int height)
        : w(width), h(height), px(static_cast<std::size_t>(width * height) * 4, 0.0f)
    {
    }

    // Adds a colour over a share of the pixel that nothing else painted (disjoint regions).
    void add(int x, int y, Color c, float share)
    {
        float* p = at(x, y);
        const float a = c.a * share;
        p[0] += c.r * a;
        p[1] += c.g * a;
        p[2] += c.b * a;
        p[3] += a;
    }

    // Composites a colour on top of what is there ("over").
    void over(int x, int y, Color c, float share)
    {
        float* p = at(x, y);
        const float a = c.a * share;
        const float keep = 1.0f - a;
        p[0] = c.r * a + p[0] * keep;
        p[1] = c.g * a + p[1] * keep;
        p[2] = c.b * a + p[2] * keep;
        p[3] = a + p[3] * keep;
    }

    // Writes the canvas as a straight-alpha RGBA PNG; false on failure.
    bool save(const std::filesystem::path& file) const
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (s == nullptr)
            return false;
        auto* bytes = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < h; ++y) {
            Uint8* row = bytes + static_cast<std::ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < w; ++x) {
                const float* p = &px[index(x, y)];
                const float a = clamp01(p[3]);
                Uint8* o = row + x * 4;
                o[3] = to_byte(a);
                for (int i = 0; i < 3; ++i)
                    o[i] = a > 0.0f ? to_byte(p[i] / a) : 0;
                if (o[3] == 0)
                    o[0] = o[1] = o[2] = 0; // fully clear pixels carry no colour
            }
        }
        const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

    const int w;
    const int h;

private:
    static Uint8 to_byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }
    std::size_t index(int x, int y) const { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4; }
    float* at(int x, int y) { return &px[index(x, y)]; }

    std::vector<float> px;
};

// Rounded box centred on (cx, cy) with half sizes hx, hy and corner radius r.
struct Round_box {
    float cx, cy, hx, hy, r;

    float distance(float x, float y) const
    {
        const float qx = std::fabs(x - cx) - hx + r;
        const float qy = std::fabs(y - cy) - hy + r;
        const float ox = std::max(qx, 0.0f);
        const float oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    }

    // The same box shrunk by t on every side, corners kept concentric.
    Round_box inset(float t) const { return {cx, cy, hx - t, hy - t, std::max(r - t, 0.0f)}; }
};

// Box covering the whole w x h image, minus a margin.
Round_box full_box(int w, int h, float r, float margin = 0.0f)
{
    return {static_cast<float>(w) / 2.0f, static_cast<float>(h) / 2.0f,
            static_cast<float>(w) / 2.0f - margin, static_cast<float>(h) / 2.0f - margin, r};
}

// Distance to the segment a-b minus half the stroke width.
float stroke(float x, float y, float ax, float ay, float bx, float by, float half_width)
{
    const float pax = x - ax, pay = y - ay, bax = bx - ax, bay = by - ay;
    const float t = clamp01((pax * bax + pay * bay) / (bax * bax + bay * bay));
    const float dx = pax - bax * t, dy = pay - bay * t;
    return std::sqrt(dx * dx + dy * dy) - half_width;
}

// Signed distance to a convex polygon given clockwise in screen coordinates.
float convex_polygon(float x, float y, const std::vector<float>& xy)
{
    const std::size_t n = xy.size() / 2;
    float inside = -1e9f;
    float outside = 1e9f;
    for (std::size_t i = 0; i < n; ++i) {
        const float ax = xy[2 * i], ay = xy[2 * i + 1];
        const float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
        const float ex = bx - ax, ey = by - ay;
        const float len = std::sqrt(ex * ex + ey * ey);
        // Distance inwards from the edge's line (clockwise on screen, y downwards).
        const float depth = ((x - ax) * (-ey) + (y - ay) * ex) / len;
        inside = std::max(inside, -depth);
        outside = std::min(outside, stroke(x, y, ax, ay, bx, by, 0.0f));
    }
    return inside > 0.0f ? outside : inside;
}

// Fills a rounded tile: body colour from body(t) with t = 0 at the top and 1 at the bottom,
// surrounded by a rim of the given width. Body and rim split each pixel without a seam.
template <typename Body>
void tile(Canvas& c, const Round_box& box, float rim_width, Color rim, Body body)
{
    const Round_box inner = box.inset(rim_width);
    const float top = box.cy - box.hy;
    const float height = 2.0f * box.hy;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float outer_cover = coverage(box.distance(fx, fy));
            const float inner_cover = rim_width > 0.0f ? coverage(inner.distance(fx, fy)) : outer_cover;
            c.add(x, y, body(clamp01((fy - top) / height)), inner_cover);
            c.add(x, y, rim, outer_cover - inner_cover);
        }
}

// A one-pixel band just inside the box's edge, fading out below the top corners.
void top_highlight(Canvas& c, const Round_box& box, float depth, Color light)
{
    const Round_box band_outer = box;
    const Round_box band_inner = box.inset(1.0f);
    const float top = box.cy - box.hy;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float band = coverage(band_outer.distance(fx, fy)) - coverage(band_inner.distance(fx, fy));
            const float fade = 1.0f - smoothstep(top, top + depth, fy);
            c.over(x, y, light, band * fade);
        }
}

// Switcher cell: pale parchment on which black letters read clearly; at 44 x 48 it is a target
// a finger or an unsteady hand hits.
Canvas letter_cell()
{
    Canvas c(44, 48);
    const Round_box box = full_box(c.w, c.h, 6.0f);
    tile(c, box, 1.0f, rgba(168, 150, 122), [](float t) {
        return mix(rgba(253, 249, 238), rgba(234, 224, 202), t);
    });
    top_highlight(c, box.inset(1.0f), 8.0f, rgba(255, 255, 255, 170));
    return c;
}

// Drop-down arrow pointing down.
Canvas arrow()
{
    Canvas c(16, 9);
    const float rounding = 0.9f;
    // Clockwise on screen: left top, right top, bottom tip; shrunk by the rounding.
    const std::vector<float> tri = {2.6f, 1.9f, 13.4f, 1.9f, 8.0f, 7.3f};
    const Color light = rgba(230, 230, 230);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const float d = convex_polygon(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, tri) - rounding;
            c.add(x, y, light, coverage(d));
        }
    return c;
}

// Dark button panel with a muted red rim and a faint light edge at the top.
Canvas button(int w, int h)
{
    Canvas c(w, h);
    const Round_box box = full_box(w, h, 10.0f);
    tile(c, box, 2.0f, rgba(150, 70, 70, 240), [](float t) {
        return mix(rgba(40, 40, 42, 235), rgba(27, 27, 29, 235), t);
    });
    top_highlight(c, box.inset(2.0f), static_cast<float>(h) * 0.3f, rgba(255, 255, 255, 34));
    return c;
}

// Translucent backdrop behind the game-over and settings menus.
Canvas panel()
{
    Canvas c(440, 340);
    const Round_box box = full_box(c.w, c.h, 16.0f);
    tile(c, box, 2.0f, rgba(150, 70, 70, 200), [](float t) {
        return mix(rgba(16, 16, 18, 215), rgba(10, 10, 12, 215), t);
    });
    top_highlight(c, box.inset(2.0f), 24.0f, rgba(255, 255, 255, 18));
    return c;
}

// Dark rounded back of every icon size, with a thin rim in the caption red.
void icon_back(Canvas& c, float s)
{
    const Round_box back = full_box(c.w, c.h, 12.0f * s, 0.5f * s);
    tile(c, back, std::max(1.0f, 1.5f * s), rgba(150, 70, 70), [](float t) {
        return mix(rgba(36, 36, 40), rgba(16, 16, 18), t);
    });
}

// Pale switcher cell holding a bold black T made of two boxes.
void icon_cell(Canvas& c, const Round_box& cell, float rim_width, const Round_box& bar, const Round_box& post)
{
    const Round_box cell_inner = cell.inset(rim_width);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float t = clamp01((fy - (cell.cy - cell.hy)) / (2.0f * cell.hy));
            const float outer = coverage(cell.distance(fx, fy));
            const float inner = rim_width > 0.0f ? coverage(cell_inner.distance(fx, fy)) : outer;
            c.over(x, y, mix(rgba(253, 249, 238), rgba(230, 219, 196), t), inner);
            c.over(x, y, rgba(168, 150, 122), outer - inner);
            c.over(x, y, rgba(12, 12, 12), coverage(std::min(bar.distance(fx, fy), post.distance(fx, fy))));
        }
}

// Desktop icon: a dark rounded tile with three letter cells, the middle one a pale
// switcher cell holding a bold T between a red A and E (the fixed letters' colour).
// At 16 pixels the side letters would only blur, so the cell fills the tile alone.
Canvas icon(int n)
{
    Canvas c(n, n);
    const float s = static_cast<float>(n) / 64.0f; // design grid is 64 x 64
    icon_back(c, s);
    if (n <= 16) {
        // Laid on whole pixels of a 16 x 16 grid so the strokes stay sharp.
        const float u = static_cast<float>(n) / 16.0f;
        icon_cell(c, {8.0f * u, 8.0f * u, 5.0f * u, 6.0f * u, 2.0f * u}, 0.0f,
                  {8.0f * u, 5.0f * u, 3.0f * u, 1.0f * u, 0.0f}, {8.0f * u, 8.5f * u, 1.0f * u, 4.5f * u, 0.0f});
        return c;
    }
    // Edges fall on whole pixels at 32 and above, so the T stays sharp.
    const float stem = 4.0f * s; // half width of the T's strokes
    const float cell_rim = n >= 48 ? 0.8f * s : 0.0f;
    icon_cell(c, {32.0f * s, 32.0f * s, 12.0f * s, 16.0f * s, 4.0f * s}, cell_rim,
              {32.0f * s, 24.0f * s, 8.0f * s, stem, 0.8f * s}, {32.0f * s, 34.0f * s, stem, 10.0f * s, 0.8f * s});

    const Color red = rgba(220, 100, 100);
    const float hw = 1.8f * s; // half stroke of the side letters
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float a = std::min({stroke(fx, fy, 7.0f * s, 43.5f * s, 11.75f * s, 20.5f * s, hw),
                                      stroke(fx, fy, 11.75f * s, 20.5f * s, 16.5f * s, 43.5f * s, hw),
                                      stroke(fx, fy, 9.0f * s, 36.0f * s, 14.5f * s, 36.0f * s, hw * 0.85f)});
            const float e = std::min({stroke(fx, fy, 48.0f * s, 21.0f * s, 48.0f * s, 43.0f * s, hw),
                                      stroke(fx, fy, 48.0f * s, 21.0f * s, 56.0f * s, 21.0f * s, hw),
                                      stroke(fx, fy, 48.0f * s, 32.0f * s, 54.5f * s, 32.0f * s, hw * 0.9f),
                                      stroke(fx, fy, 48.0f * s, 43.0f * s, 56.0f * s, 43.0f * s, hw)});
            c.over(x, y, red, coverage(std::min(a, e)));
        }
    return c;
}

bool write(const Canvas& c, const std::filesystem::path& file)
{
    if (c.save(file))
        return true;
    std::fprintf(stderr, "make_images: cannot write %s: %s\n", file.string().c_str(), SDL_GetError());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images DATA_FOLDER\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    bool ok = write(letter_cell(), data / "image.png");
    ok = write(arrow(), data / "triangle.png") && ok;
    ok = write(button(240, 56), data / "button.png") && ok;
    ok = write(button(150, 44), data / "button_small.png") && ok;
    ok = write(panel(), data / "panel.png") && ok;
    for (const int n : {16, 32, 48, 64, 128, 256}) {
        const std::string size = std::to_string(n) + "x" + std::to_string(n);
        const std::filesystem::path folder = data / "icons" / size;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        ok = write(icon(n), folder / "tarnavel-umbrane.png") && ok;
    }
    return ok ? 0 : 1;
}
