#include "engine/media/pixel_budget.hpp"

#include <algorithm>

namespace GE {

Pixel_budget::Pixel_budget(std::size_t limit_bytes) : state(std::make_shared<State>(State{limit_bytes, 0, {}})) {}

Pixel_budget::Share Pixel_budget::take(std::size_t bytes, const std::string& holder)
{
    if (bytes > state->limit - state->used)
        return nullptr;
    state->used += bytes;
    state->holders[holder] += bytes;
    // The share keeps the state alive, so it can give its bytes back whatever is destroyed first.
    const std::shared_ptr<State> held = state;
    return std::shared_ptr<const void>(held.get(), [held, bytes, holder](const void*) {
        held->used -= bytes;
        if ((held->holders[holder] -= bytes) == 0)
            held->holders.erase(holder);
    });
}

std::string Pixel_budget::largest_holder() const
{
    const auto largest = std::max_element(state->holders.begin(), state->holders.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    return largest == state->holders.end() ? std::string() : largest->first;
}

std::size_t Pixel_budget::used() const { return state->used; }
std::size_t Pixel_budget::limit() const { return state->limit; }

std::size_t picture_bytes(std::size_t width, std::size_t height) { return width * height * 4; }

std::string megabytes(std::size_t bytes)
{
    constexpr std::size_t mb = 1024 * 1024;
    return std::to_string((bytes + mb - 1) / mb) + " MB";
}

}  // namespace GE
