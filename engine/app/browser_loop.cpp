#ifdef __EMSCRIPTEN__

#include "engine/app/browser_loop.hpp"

#include "engine/app/browser_page.hpp"

#include <SDL_mixer.h>
#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Called by the page's listeners when the loop sleeps and the player does something.
extern "C" EMSCRIPTEN_KEEPALIVE void tu_wake_main_loop() { emscripten_resume_main_loop(); }

namespace GE {

namespace {

EM_JS(void, page_game_stopped, (int ok), { if (Module.gameStopped) Module.gameStopped(!!ok); });

// Everything that can change what the game shows while it sleeps reaches the page as one of these
// events (those of the document pass the window too); SDL hears of it through its own listeners,
// and the game's next step handles it. Listened to in the capture phase on the window, so that no
// handler of the page can hide one.
EM_JS(void, page_listen_for_wakers, (), {
    var wake = function() {
        if (Module.gameSleeping) {
            Module.gameSleeping = false;
            if (Module.gameAudioAsleep) {
                Module.gameAudioAsleep = false;
                Module.SDL2.audioContext.resume();
            }
            _tu_wake_main_loop();
        }
    };
    Module.gameWakers = ['mousemove', 'mousedown', 'mouseup', 'wheel', 'keydown', 'keyup', 'touchstart',
                         'touchmove', 'touchend', 'touchcancel', 'resize', 'focus', 'blur',
                         'visibilitychange', 'fullscreenchange', 'pointerlockchange', 'contextmenu'];
    Module.gameWake = wake;
    Module.gameWakers.forEach(function(type) { window.addEventListener(type, wake, true); });
    // A resume asked for before the loop fell asleep (by a wake, or by the page's first key or
    // click, which lets audio start) can land after it: the context then runs on through the
    // sleep, a few callbacks a second, unless it is put back to sleep when it starts.
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    Module.gameAudioSleep = function() {
        if (Module.gameSleeping && audio && audio.state === 'running') {
            audio.suspend();
            Module.gameAudioAsleep = true;
        }
    };
    if (audio)
        audio.addEventListener('statechange', Module.gameAudioSleep);
    // The canvas's size can change without a resize event of the window (the page's layout, or
    // only the device pixel ratio, as when a window moves to another screen): watched on the
    // canvas itself.
    if (typeof ResizeObserver !== 'undefined' && Module.canvas) {
        Module.gameSizeWatch = new ResizeObserver(wake);
        try {
            Module.gameSizeWatch.observe(Module.canvas, {box: 'device-pixel-content-box'});
        } catch (e) {
            Module.gameSizeWatch.observe(Module.canvas);
        }
    }
    // Nor does every browser tell of a new device pixel ratio that way (Chromium's emulation does
    // not): a media query for the present ratio says when it stops holding, and is asked anew
    // for the next one. (A timer looking once a second cost as much as an empty page at rest.)
    var watchRatio = function() {
        Module.gameRatioWatch = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
        Module.gameRatioWatch.addEventListener('change', Module.gameRatioChanged, {once: true});
    };
    Module.gameRatioChanged = function() {
        watchRatio();
        wake();
    };
    if (typeof matchMedia !== 'undefined')
        watchRatio();
});

EM_JS(void, page_stop_listening_for_wakers, (), {
    if (!Module.gameWake)
        return;
    Module.gameWakers.forEach(function(type) { window.removeEventListener(type, Module.gameWake, true); });
    if (Module.gameSizeWatch)
        Module.gameSizeWatch.disconnect();
    if (Module.gameRatioWatch)
        Module.gameRatioWatch.removeEventListener('change', Module.gameRatioChanged);
    if (Module.SDL2 && Module.SDL2.audioContext)
        Module.SDL2.audioContext.removeEventListener('statechange', Module.gameAudioSleep);
    Module.gameWake = null;
    Module.gameSleeping = false;
});

// A running audio context keeps asking SDL for samples, silent or not: it sleeps too.
EM_JS(void, page_sleep, (), {
    Module.gameSleeping = true;
    Module.gameAudioSleep();
});

struct Running {
    Browser_run run;
    Page_fit page_fit;
    Touch_gestures touch;
};

void stop(Running* running, bool ok)
{
    emscripten_cancel_main_loop();
    page_stop_listening_for_wakers();
    running->touch.uninstall();
    running->run.stopped(running->run.app, ok);
    delete running;
    tell_page_stopped(ok);
}

void animation_frame(void* data)
{
    auto* const running = static_cast<Running*>(data);
    bool keep_running = true;
    running->touch.check(SDL_GetTicks());
    // The canvas keeps showing the last frame: a step draws only when events came or a frame was
    // asked for, and never waits (the browser calls again on its next animation frame).
    const bool ok = running->run.guarded([&] {
        running->page_fit.fit(*running->run.app);
        keep_running = running->run.app->step(false);
    });
    if (!ok || !keep_running) {
        stop(running, ok);
        return;
    }
    // No frame is due, no touch waits on the clock and no sound plays: stop asking the browser
    // for animation frames until the page hears from the player (an empty animation frame loop
    // costs a few percent of a core), and let the audio sleep.
    if (!running->run.app->frame_requested() && running->touch.settled() && Mix_Playing(-1) == 0) {
        emscripten_pause_main_loop();
        page_sleep();
    }
}

}  // namespace

void tell_page_stopped(bool ok) { page_game_stopped(ok ? 1 : 0); }

void run_in_browser(Browser_run run)
{
    // Owned by the loop from here on: the browser calls back into it on every animation frame,
    // and the last of them deletes it.
    auto running = std::make_unique<Running>();
    running->run = std::move(run);
    take_over_canvas_size();
    running->touch.install();
    page_listen_for_wakers();
    // 0 frames per second: the browser's own animation frames; true: this call never returns.
    emscripten_set_main_loop_arg(animation_frame, running.release(), 0, true);
    std::abort();  // not reached: the line above unwinds to the browser
}

}  // namespace GE

#endif
