#include "engine/app/app.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/base/errors.hpp"
#include "engine/display/display_object.hpp"
#include "engine/media/resource_cache.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/portable.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

namespace {

using test::read_pixel;
using test::same_color;

void push(Uint32 type)
{
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

// Records what the loop does; `on_frame` may queue the next batch of events.
class Recording_app : public test::Test_app {
public:
    bool handle_event(const SDL_Event& e) override
    {
        handled.push_back(e.type);
        if (e.type == SDL_MOUSEMOTION && motion_changes_a_look)
            request_frame();
        return e.type != stop_on;
    }
    void draw() override
    {
        const int frame = ++frames;
        if (on_frame)
            on_frame(frame);
    }
    void after_first_frame() override { after_first_at.push_back(frames); }
    std::vector<Uint32> handled;
    // The frame count each time after_first_frame was called.
    std::vector<int> after_first_at;
    std::atomic<int> frames = 0;
    Uint32 stop_on = 0;
    bool motion_changes_a_look = false;
    std::function<void(int)> on_frame;
};

// Drops what opening the window queued, so each test sees only the events it pushes.
void empty_queue()
{
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

using Main_loop = ::testing::Test;

TEST_F(Main_loop, quit_ends_after_its_batch_and_one_more_frame)
{
    auto app = std::make_shared<Recording_app>();
    empty_queue();
    push(SDL_QUIT);
    push(SDL_MOUSEMOTION);
    app->run();
    EXPECT_EQ(app->frames, 1);
    // The quit is not passed on; later events of the same batch still are.
    EXPECT_EQ(app->handled, (std::vector<Uint32>{SDL_MOUSEMOTION}));
}

// Pushes a quit after a delay unless it is cancelled first, so a loop that would never stop ends
// the test with a failure instead of a hang; fired() tells which event ended the loop.
class Deadline {
public:
    explicit Deadline(Uint32 ms) : timer(SDL_AddTimer(ms, &Deadline::expire, this)) {}
    ~Deadline() { SDL_RemoveTimer(timer); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    bool armed() const { return timer != 0; }
    bool fired() const { return expired.load(); }

private:
    static Uint32 expire(Uint32, void* self)
    {
        static_cast<Deadline*>(self)->expired = true;
        push(SDL_QUIT);
        return 0;
    }
    SDL_TimerID timer;
    std::atomic<bool> expired{false};
};

TEST_F(Main_loop, one_frame_after_every_batch_and_every_requested_frame)
{
    auto app = std::make_shared<Recording_app>();
    empty_queue();
    app->stop_on = SDL_USEREVENT;
    app->on_frame = [&app](int frame) {
        // Frames 1 and 2 ask for the next one, as something moving would; no event comes meanwhile.
        if (frame < 3)
            app->request_frame();
        if (frame == 3) {
            push(SDL_MOUSEMOTION);
            push(SDL_USEREVENT);
            push(SDL_KEYDOWN);
        }
    };
    const Deadline deadline(5000);
    ASSERT_TRUE(deadline.armed()) << SDL_GetError();
    app->run();
    EXPECT_FALSE(deadline.fired());
    EXPECT_EQ(app->frames, 4);
    EXPECT_EQ(app->handled, (std::vector<Uint32>{SDL_MOUSEMOTION, SDL_USEREVENT, SDL_KEYDOWN}));
}

// Runs the app (which stops on SDL_USEREVENT) until a user event pushed 300 ms after the start;
// returns the frames it drew before that event.
int frames_before_a_late_stop(Recording_app& app)
{
    std::atomic<int> frames_before = -1;
    const Deadline deadline(5000);
    EXPECT_TRUE(deadline.armed()) << SDL_GetError();
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        frames_before = app.frames.load();
        push(SDL_USEREVENT);
    });
    app.run();
    later.join();
    EXPECT_FALSE(deadline.fired());
    return frames_before;
}

TEST_F(Main_loop, a_still_screen_draws_no_frame_until_an_event_arrives)
{
    auto app = std::make_shared<Recording_app>();
    empty_queue();
    app->stop_on = SDL_USEREVENT;
    const int frames_before_event = frames_before_a_late_stop(*app);
    // The first frame at start, then nothing for 300 ms, then one frame for the event's batch.
    EXPECT_EQ(frames_before_event, 1);
    EXPECT_EQ(app->frames, 2);
    EXPECT_EQ(app->handled, (std::vector<Uint32>{SDL_USEREVENT}));
}

TEST_F(Main_loop, every_kind_of_event_gets_its_frame)
{
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_Event resized = exposed;
    resized.window.event = SDL_WINDOWEVENT_RESIZED;
    SDL_Event focus = exposed;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    for (const SDL_Event& event : {exposed, resized, focus, release}) {
        auto app = std::make_shared<Recording_app>();
        empty_queue();
        app->stop_on = SDL_USEREVENT;
        app->on_frame = [&event](int frame) {
            SDL_Event copy = event;
            if (frame == 1)
                SDL_PushEvent(&copy);
            if (frame == 2)
                push(SDL_USEREVENT);
        };
        const Deadline deadline(5000);
        ASSERT_TRUE(deadline.armed()) << SDL_GetError();
        app->run();
        EXPECT_FALSE(deadline.fired()) << "event type " << event.type << ", window event " << int(event.window.event);
        EXPECT_EQ(app->frames, 3) << "event type " << event.type;
    }
}

TEST_F(Main_loop, a_pointer_that_only_moves_gets_a_frame_when_the_app_asks_for_one)
{
    for (const bool changes_a_look : {false, true}) {
        SCOPED_TRACE(changes_a_look ? "the motion changes a look" : "the motion changes nothing");
        auto app = std::make_shared<Recording_app>();
        empty_queue();
        app->stop_on = SDL_USEREVENT;
        app->motion_changes_a_look = changes_a_look;
        app->on_frame = [](int frame) {
            if (frame == 1)
                push(SDL_MOUSEMOTION);
        };
        const int frames_before_stop = frames_before_a_late_stop(*app);
        EXPECT_EQ(app->handled, (std::vector<Uint32>{SDL_MOUSEMOTION, SDL_USEREVENT}));
        // The first frame, the motion's frame only when asked for, then the stopping batch's.
        EXPECT_EQ(frames_before_stop, changes_a_look ? 2 : 1);
        EXPECT_EQ(app->frames, changes_a_look ? 3 : 2);
    }
}

TEST_F(Main_loop, after_first_frame_runs_once_after_the_first_frame_unless_it_stops)
{
    auto app = std::make_shared<Recording_app>();
    empty_queue();
    ASSERT_TRUE(app->step(false));
    EXPECT_EQ(app->after_first_at, (std::vector<int>{1}));
    push(SDL_KEYDOWN);
    ASSERT_TRUE(app->step(false));
    ASSERT_EQ(app->frames, 2);
    EXPECT_EQ(app->after_first_at, (std::vector<int>{1}));

    // A quit in the first batch: the last frame is drawn, the deferred work is not worth doing.
    auto quitting = std::make_shared<Recording_app>();
    empty_queue();
    push(SDL_QUIT);
    EXPECT_FALSE(quitting->step(false));
    EXPECT_EQ(quitting->frames, 1);
    EXPECT_TRUE(quitting->after_first_at.empty());
}

TEST_F(Main_loop, a_plain_app_stops_on_its_first_other_event)
{
    GE::Resource_cache cache;
    auto app = std::make_shared<GE::App>("plain", SDL_Color{0, 0, 0, 255}, GE::Settings{}, cache);
    empty_queue();
    {
        const Deadline deadline(3000);
        ASSERT_TRUE(deadline.armed()) << SDL_GetError();
        push(SDL_MOUSEMOTION);
        app->run();
        EXPECT_FALSE(deadline.fired()) << "the loop ran on after the mouse motion until the deadline's quit";
    }
    empty_queue();
}

TEST(Frame, stripes_every_seven_pixels_two_tall_over_the_background)
{
    auto app = test::make_test_app(800, 600);
    app->renderer.background = SDL_Color{0, 0, 60, 255};
    app->renderer.stripes = true;
    app->draw_without_present();
    const SDL_Color stripe{20, 20, 20, 255};
    const SDL_Color back{0, 0, 60, 255};
    int stripes = 0;
    for (int y = 0; y < 600; ++y) {
        const bool in_stripe = y % 7 < 2;
        const SDL_Color left = read_pixel(app->renderer.handle, 0, y);
        const SDL_Color right = read_pixel(app->renderer.handle, 799, y);
        EXPECT_TRUE(same_color(left, in_stripe ? stripe : back)) << "y " << y << " " << test::to_string(left);
        EXPECT_TRUE(same_color(right, left)) << "y " << y;
        if (y % 7 == 0 && in_stripe)
            ++stripes;
    }
    EXPECT_EQ(stripes, 86);
}

TEST(Frame, stripes_follow_a_resized_window_and_stay_off_by_default)
{
    auto app = test::make_test_app(800, 600);
    app->draw_without_present();
    EXPECT_TRUE(same_color(read_pixel(app->renderer.handle, 0, 0), SDL_Color{0, 0, 0, 255}));

    app->renderer.stripes = true;
    app->window.set_size(1024, 768);
    app->draw_without_present();
    EXPECT_TRUE(same_color(read_pixel(app->renderer.handle, 1023, 763), SDL_Color{20, 20, 20, 255}));
    EXPECT_TRUE(same_color(read_pixel(app->renderer.handle, 1023, 765), SDL_Color{0, 0, 0, 255}));
}

// Opaque fills skip blending (the same pixels, cheaper); translucent ones still blend; either way
// blending is on again afterwards for what the frame draws next.
TEST(Frame, fill_rect_writes_opaque_colours_and_blends_translucent_ones)
{
    struct Case {
        SDL_Color fill;
        SDL_Color expected;
    };
    for (const Case c : {Case{SDL_Color{200, 100, 50, 255}, SDL_Color{200, 100, 50, 255}},
                         Case{SDL_Color{255, 255, 255, 128}, SDL_Color{128, 128, 255, 255}}}) {
        auto app = test::make_test_app(40, 40);
        app->renderer.background = SDL_Color{0, 0, 255, 255};
        app->renderer.clear();
        app->renderer.fill_rect(SDL_FRect{10.0f, 10.0f, 20.0f, 20.0f}, c.fill);
        SDL_Renderer* r = app->renderer.handle;
        const SDL_Color inside = read_pixel(r, 15, 15);
        EXPECT_LE(std::abs(inside.r - c.expected.r) + std::abs(inside.g - c.expected.g) + std::abs(inside.b - c.expected.b), 3)
            << test::to_string(inside);
        EXPECT_TRUE(same_color(read_pixel(r, 9, 15), SDL_Color{0, 0, 255, 255}));
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawBlendMode(r, &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_BLEND) << "alpha " << int(c.fill.a);
    }
}

TEST(Frame, draw_frame_nests_outlines_one_pixel_in)
{
    auto app = test::make_test_app(800, 600);
    app->renderer.clear();
    const SDL_Color white{255, 255, 255, 255};
    app->renderer.draw_frame(SDL_FRect{0.0f, 0.0f, 20.0f, 20.0f}, white, 2);
    const SDL_Color black{0, 0, 0, 255};
    SDL_Renderer* r = app->renderer.handle;
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{{0, 0}, {19, 0}, {0, 19}, {19, 19}, {1, 1}, {18, 18}, {10, 1}})
        EXPECT_TRUE(same_color(read_pixel(r, px, py), white)) << px << ", " << py;
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{{2, 2}, {17, 17}, {10, 10}, {20, 0}, {0, 20}})
        EXPECT_TRUE(same_color(read_pixel(r, px, py), black)) << px << ", " << py;
}

// A child whose destruction checks that the window's renderer still exists.
class Renderer_witness : public GE::Display_object {
public:
    Renderer_witness(SDL_Window* w, bool* alive) : window(w), renderer_alive(alive) {}
    ~Renderer_witness() override { *renderer_alive = SDL_GetRenderer(window) != nullptr; }
    void draw(float, float) override {}
    using GE::Display_object::draw;
    SDL_Window* window;
    bool* renderer_alive;
};

TEST(App, releases_the_display_tree_before_the_renderer)
{
    bool renderer_alive_at_release = false;
    {
        auto app = test::make_test_app();
        app->add_child(std::make_shared<Renderer_witness>(app->window.handle, &renderer_alive_at_release));
    }
    EXPECT_TRUE(renderer_alive_at_release);
}

// The cache outlives the App, as the services do; a texture it alone held would outlive the
// renderer that made it.
TEST(App, drops_the_cache_s_textures_as_it_goes)
{
    GE::Resource_cache cache;
    std::weak_ptr<GE::Texture> cached;
    {
        const GE::App app("cached", SDL_Color{0, 0, 0, 255}, GE::Settings{}, cache);
        cached = cache.get_texture(app.renderer, "triangle.png");
        ASSERT_FALSE(cached.expired());
    }
    EXPECT_TRUE(cached.expired());
    EXPECT_EQ(cache.image_budget().used(), 0u);
}

TEST(App, window_size_comes_from_the_settings)
{
    GE::Settings s;
    s.resolution = std::make_unique<GE::Resolution>("640x480");
    GE::Resource_cache cache;
    auto app = std::make_shared<GE::App>("sized", SDL_Color{0, 0, 0, 255}, s, cache);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(app->window.handle, &w, &h);
    EXPECT_EQ(app->window.width, 640);
    EXPECT_EQ(app->window.height, 480);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(SDL_GetWindowFlags(app->window.handle) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_NE(app->renderer.handle, nullptr);
    EXPECT_EQ(app->renderer.window, &app->window);
    EXPECT_FALSE(app->renderer.stripes);
}

TEST(Media_libraries, a_failing_sdl_init_raises_sdl_text)
{
    GE::quit_media_libraries();
    test::set_env("SDL_VIDEODRIVER", "no_such_driver");
    try {
        GE::init_media_libraries();
        ADD_FAILURE() << "no error";
    } catch (const GE::SDL_runtime_error& e) {
        EXPECT_EQ(e.what(), std::string("SDL_Init: ") + SDL_GetError());
        EXPECT_NE(std::string(e.what()).find("no_such_driver"), std::string::npos) << e.what();
    }
    EXPECT_EQ(TTF_WasInit(), 0);
    test::set_env("SDL_VIDEODRIVER", "dummy");
    GE::init_media_libraries();
}

}  // namespace
