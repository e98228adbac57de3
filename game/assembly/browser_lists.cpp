#ifdef __EMSCRIPTEN__

#include "game/assembly/browser_lists.hpp"

#include <emscripten.h>

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace {

// The one SDL event type that tells of a finished fetch; registered with the first fetch.
Uint32 fetched_event = 0;
// The languages asked for, by the number the page gives back, and those whose fetches are over,
// in the order of their events.
std::map<int, std::string> asked;
int last_asked = 0;
std::deque<std::string> finished;

EM_JS(void, page_fetch_lists, (int number, const char* code, const char* folder), {
    Module.fetchLanguageLists(UTF8ToString(code), UTF8ToString(folder)).then(function() {
        _tu_language_lists_fetched(number);
        // The loop may sleep while nothing moves: the event needs a step to be handled.
        if (Module.gameWake)
            Module.gameWake();
    });
});

}  // namespace

// Called by the page once a fetch is over: the game hears of it as an event of its queue.
extern "C" EMSCRIPTEN_KEEPALIVE void tu_language_lists_fetched(int number)
{
    const auto found = asked.find(number);
    if (found == asked.end())
        return;
    SDL_Event event{};
    event.type = fetched_event;
    if (SDL_PushEvent(&event) == 1)
        finished.push_back(found->second);
    asked.erase(found);
}

namespace Game {

void fetch_lists(const std::string& code, const std::string& folder)
{
    if (fetched_event == 0)
        fetched_event = SDL_RegisterEvents(1);
    asked[++last_asked] = code;
    page_fetch_lists(last_asked, code.c_str(), folder.c_str());
}

std::optional<std::string> lists_fetched(const SDL_Event& event)
{
    if (fetched_event == 0 || event.type != fetched_event || finished.empty())
        return std::nullopt;
    std::string code = std::move(finished.front());
    finished.pop_front();
    return code;
}

}  // namespace Game

#endif
