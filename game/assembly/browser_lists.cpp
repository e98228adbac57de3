#ifdef __EMSCRIPTEN__

#include "game/assembly/browser_lists.hpp"

#include <emscripten.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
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

// The browser's languages, best first, joined by commas into the buffer: as many as fit.
EM_JS(void, page_languages, (char* buffer, int size), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    var text = "";
    for (var i = 0; i < list.length; ++i) {
        var longer = text ? text + "," + list[i] : String(list[i]);
        if (lengthBytesUTF8(longer) >= size)
            break;
        text = longer;
    }
    stringToUTF8(text, buffer, size);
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

std::vector<std::string> page_locales()
{
    // Room for far more languages than a browser lists; the best come first should any be cut.
    std::array<char, 1024> buffer{};
    page_languages(buffer.data(), static_cast<int>(buffer.size()));
    std::vector<std::string> found;
    std::string_view rest(buffer.data());
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        if (comma != 0)
            found.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return found;
}

}  // namespace Game

#endif
