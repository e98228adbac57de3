#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// A new empty folder under the system's temporary folder, named after `purpose`, removed when the
// process exits normally (a crash leaves it, together with the input that caused it).
std::filesystem::path make_scratch_folder(const std::string& purpose);

// Makes `path` hold exactly the given bytes; aborts when it cannot, since every later input would
// then test a stale file.
void write_bytes(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

// For harnesses that change the current folder in LLVMFuzzerInitialize: turns the corpus and
// artifact paths of the command line into absolute ones first, and gives crash files the
// starting folder as their place when no artifact prefix is given, so a run behaves as if the
// folder had not changed.
void make_paths_absolute(int* argc, char*** argv);

// Stops the process with a message on stderr; libFuzzer records the input as a crash.
[[noreturn]] void fail(const std::string& message);

}  // namespace fuzz
