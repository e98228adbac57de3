#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace GE {

// One warning: its text, and the file it concerns (empty when it concerns none).
struct Warning {
    std::string message;
    std::filesystem::path file;
};

// Writes "warning: <message>" and a line break to stderr, the one channel every warning takes.
// `file` names the file the warning concerns; the message already names it where the player
// should see it, so it is not written a second time. While a Warning_capture lives, the warning
// goes to it instead.
void warn(const std::string& message, const std::filesystem::path& file = {});

// Collects the warnings given while it lives, instead of writing them (tests); the innermost of
// nested captures takes them. Not copyable: the capture is found by its address.
class Warning_capture {
public:
    Warning_capture();
    ~Warning_capture();
    Warning_capture(const Warning_capture&) = delete;
    Warning_capture& operator=(const Warning_capture&) = delete;

    // The warnings given so far, oldest first.
    const std::vector<Warning>& warnings() const { return taken; }

private:
    friend void warn(const std::string& message, const std::filesystem::path& file);
    std::vector<Warning> taken;
    Warning_capture* outer;
};

}  // namespace GE
