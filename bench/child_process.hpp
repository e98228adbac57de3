#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// A program started by the benchmark; stopped (SIGINT, then SIGKILL after a grace period) and
// reaped at the latest by the destructor.
class Child_process {
public:
    // Starts program with the arguments; environment entries in set replace or add to this
    // process's, names in unset are removed; stdout goes to output_file when one is given, and
    // pass_fd becomes the child's descriptor 3 when it is not -1.
    Child_process(const std::string& program, const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& set, const std::vector<std::string>& unset,
                  const std::string& output_file = "", int pass_fd = -1);
    ~Child_process();
    Child_process(const Child_process&) = delete;
    Child_process& operator=(const Child_process&) = delete;

    // CPU time of all its threads so far, in nanoseconds (the kernel's scheduler accounting).
    double cpu_ns() const;
    bool running();
    // Sends SIGINT once (SDL turns it into a quit event); stop() then only waits.
    void interrupt();
    // Sends SIGINT unless interrupt() did, and waits up to grace_ms for the exit; then SIGKILL. Returns whether it exited
    // by itself with status 0.
    bool stop(int grace_ms = 5000);
    pid_t pid() const { return id; }
    // "status N", "signal N" or "killed after the grace period", for messages.
    std::string how_it_ended() const;

private:
    pid_t id = -1;
    bool reaped = false;
    bool interrupted = false;
    bool killed = false;
    int status = 0;
};

}  // namespace bench
