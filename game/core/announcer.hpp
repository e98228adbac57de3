#pragma once

#include <memory>
#include <string>

namespace Game {

// Tells a player who does not see the screen what it shows: the screen, the focused control, the
// cells in play and each result, one line at a time.
class Announcer {
public:
    virtual ~Announcer() = default;
    // Says the line now, in place of whatever is still being said.
    virtual void say(const std::string& line) = 0;
};

// The page's live region beside the canvas, which screen readers read out; null outside a browser.
std::unique_ptr<Announcer> make_page_announcer();
// Speech through speech-dispatcher; null when the build leaves it out or no speech server answers.
std::unique_ptr<Announcer> make_speech_announcer();
// Whether the build can speak at all (a Linux build with speech-dispatcher's library).
bool speech_built_in();

}  // namespace Game
