#pragma once

#include "bench/child_process.hpp"

#include <memory>
#include <string>

namespace bench {

// Whether program is an executable file in one of PATH's folders.
bool on_path(const std::string& program);

// A virtual X server on a free display that the server picks itself (-displayfd); stopped with the
// object. Throws when it does not report its display.
class Virtual_x_server {
public:
    Virtual_x_server();
    std::string display;

private:
    std::unique_ptr<Child_process> server;
};

}  // namespace bench
