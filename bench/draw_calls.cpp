#include "bench/draw_calls.hpp"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace bench {

void (*after_present)() = nullptr;

namespace {

std::vector<Draw_call>* recording = nullptr;

// SDL's own definition of a function that this executable defines too.
template <class Function>
Function real(const char* name)
{
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol)
        throw std::runtime_error(std::string("SDL has no ") + name);
    return reinterpret_cast<Function>(symbol);
}

using Clear = int (*)(SDL_Renderer*);
using Copy = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
using Rect = int (*)(SDL_Renderer*, const SDL_FRect*);
using Present = void (*)(SDL_Renderer*);
using Color = int (*)(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
using Blend = int (*)(SDL_Renderer*, SDL_BlendMode);

struct Sdl {
    Clear clear = real<Clear>("SDL_RenderClear");
    Copy copy = real<Copy>("SDL_RenderCopyF");
    Rect draw_rect = real<Rect>("SDL_RenderDrawRectF");
    Rect fill_rect = real<Rect>("SDL_RenderFillRectF");
    Present present = real<Present>("SDL_RenderPresent");
    Color color = real<Color>("SDL_SetRenderDrawColor");
    Blend blend = real<Blend>("SDL_SetRenderDrawBlendMode");
};

const Sdl& sdl()
{
    static const Sdl functions;
    return functions;
}

void record(Draw_call call)
{
    if (recording)
        recording->push_back(call);
}

Draw_call with_rect(Draw_call::Kind kind, SDL_Renderer* renderer, const SDL_FRect* rect)
{
    Draw_call call{kind, renderer};
    if (rect) {
        call.rect = *rect;
        call.has_rect = true;
    }
    return call;
}

}  // namespace

Draw_call_recorder::Draw_call_recorder()
{
    if (recording)
        throw std::logic_error("one draw-call recorder at a time");
    recording = &calls;
}

Draw_call_recorder::~Draw_call_recorder() { recording = nullptr; }

void replay(const std::vector<Draw_call>& calls)
{
    const Sdl& f = sdl();
    for (const Draw_call& c : calls) {
        const SDL_FRect* rect = c.has_rect ? &c.rect : nullptr;
        switch (c.kind) {
        case Draw_call::Kind::clear: f.clear(c.renderer); break;
        case Draw_call::Kind::copy: f.copy(c.renderer, c.texture, c.has_source ? &c.source : nullptr, rect); break;
        case Draw_call::Kind::draw_rect: f.draw_rect(c.renderer, rect); break;
        case Draw_call::Kind::fill_rect: f.fill_rect(c.renderer, rect); break;
        case Draw_call::Kind::present: f.present(c.renderer); break;
        case Draw_call::Kind::set_color: f.color(c.renderer, c.color.r, c.color.g, c.color.b, c.color.a); break;
        case Draw_call::Kind::set_blend: f.blend(c.renderer, c.blend); break;
        }
    }
}

}  // namespace bench

// The engine's renderer calls land here first (this executable's definitions win over SDL's).
extern "C" {

int SDL_RenderClear(SDL_Renderer* renderer)
{
    bench::record(bench::Draw_call{bench::Draw_call::Kind::clear, renderer});
    return bench::sdl().clear(renderer);
}

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* target)
{
    bench::Draw_call call = bench::with_rect(bench::Draw_call::Kind::copy, renderer, target);
    call.texture = texture;
    if (source) {
        call.source = *source;
        call.has_source = true;
    }
    bench::record(call);
    return bench::sdl().copy(renderer, texture, source, target);
}

int SDL_RenderDrawRectF(SDL_Renderer* renderer, const SDL_FRect* rect)
{
    bench::record(bench::with_rect(bench::Draw_call::Kind::draw_rect, renderer, rect));
    return bench::sdl().draw_rect(renderer, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect)
{
    bench::record(bench::with_rect(bench::Draw_call::Kind::fill_rect, renderer, rect));
    return bench::sdl().fill_rect(renderer, rect);
}

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    bench::record(bench::Draw_call{bench::Draw_call::Kind::present, renderer});
    bench::sdl().present(renderer);
    if (bench::after_present)
        bench::after_present();
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
{
    bench::Draw_call call{bench::Draw_call::Kind::set_color, renderer};
    call.color = SDL_Color{r, g, b, a};
    bench::record(call);
    return bench::sdl().color(renderer, r, g, b, a);
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode)
{
    bench::Draw_call call{bench::Draw_call::Kind::set_blend, renderer};
    call.blend = mode;
    bench::record(call);
    return bench::sdl().blend(renderer, mode);
}

}  // extern "C"
