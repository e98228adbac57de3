#pragma once

#include <string>

namespace GE {

// The C library's text for an errno value ("Input/output error"), for warnings a player reads.
std::string errno_reason(int code);

#ifdef _WIN32
// The system's text for a GetLastError() value ("Access is denied"), without the final period and
// line break FormatMessage adds; the number when the system has no text for it.
std::string windows_reason(unsigned long code);
#endif

}  // namespace GE
