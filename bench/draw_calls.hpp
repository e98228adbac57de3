#pragma once

#include <SDL.h>

#include <vector>

namespace bench {

// One call of SDL's renderer as the engine made it.
struct Draw_call {
    enum class Kind { clear, copy, draw_rect, fill_rect, present, set_color, set_blend } kind;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    bool has_source = false;
    SDL_FRect rect{};
    bool has_rect = false;
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
};

// Records the renderer calls the program makes while the recorder lives (this executable defines
// the SDL functions the engine draws with and forwards them to SDL; recording needs the heap).
class Draw_call_recorder {
public:
    Draw_call_recorder();
    ~Draw_call_recorder();
    Draw_call_recorder(const Draw_call_recorder&) = delete;
    Draw_call_recorder& operator=(const Draw_call_recorder&) = delete;

    std::vector<Draw_call> calls;
};

// Makes the recorded calls again, straight into SDL: the frame without the engine's own work.
void replay(const std::vector<Draw_call>& calls);

// Called after each SDL_RenderPresent that this executable forwards, when set.
extern void (*after_present)();

}  // namespace bench
