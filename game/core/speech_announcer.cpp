#include "game/core/announcer.hpp"

#ifdef TU_SPEECH
#include <libspeechd.h>

#include <cstdlib>
#include <filesystem>
#endif

namespace Game {

#ifdef TU_SPEECH

namespace {

// One connection to speech-dispatcher for the game's life.
class Speech_announcer : public Announcer {
public:
    explicit Speech_announcer(SPDConnection* connection_) : connection(connection_) {}
    Speech_announcer(const Speech_announcer&) = delete;
    Speech_announcer& operator=(const Speech_announcer&) = delete;
    ~Speech_announcer() override { spd_close(connection); }

    void say(const std::string& line) override
    {
        // What is still being said is out of date: the screen has moved on.
        spd_cancel(connection);
        spd_say(connection, SPD_MESSAGE, line.c_str());
    }

private:
    SPDConnection* connection;
};

}  // namespace

bool speech_built_in() { return true; }

std::unique_ptr<Announcer> make_speech_announcer()
{
    // The library starts the server when none runs, from where Debian installs it; without it
    // and without an address to reach one elsewhere there is nothing to connect to (and a failed
    // connection leaks its error text).
    const char* address = std::getenv("SPEECHD_ADDRESS");
    if ((!address || !*address) && !std::filesystem::exists("/usr/bin/speech-dispatcher"))
        return nullptr;
    // Without a running server (or one that can be started) the connection fails: no speech.
    SPDConnection* connection = spd_open("tarnavel-umbrane", "main", nullptr, SPD_MODE_SINGLE);
    if (!connection)
        return nullptr;
    return std::make_unique<Speech_announcer>(connection);
}

#else

bool speech_built_in() { return false; }

std::unique_ptr<Announcer> make_speech_announcer() { return nullptr; }

#endif

}  // namespace Game
