#pragma once

#ifdef __EMSCRIPTEN__

#include <SDL.h>

#include <optional>
#include <string>

namespace Game {

// In the browser only English's word lists come with the page; another language's lists are files
// beside it, which the page fetches into the file system when that language is needed.

// Asks the page for the language's lists (<code>/dictionary.txt and <code>/accepted.txt beside the
// page), to be written into the folder; an event tells when the fetch is over, whether the files
// came or not (lists_fetched). Returns at once.
void fetch_lists(const std::string& code, const std::string& folder);
// The language whose fetch the event tells is over; none for any other event.
std::optional<std::string> lists_fetched(const SDL_Event& event);

}  // namespace Game

#endif
