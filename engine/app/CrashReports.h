// Crash reports: after install, a crash (SIGSEGV, SIGABRT, SIGFPE, SIGBUS,
// SIGILL) writes a short report with a backtrace to
// $XDG_STATE_HOME/<app>/crash-<epoch>-<pid>.txt (else
// ~/.local/state/<app>/...), prints the report's path on stderr, and ends
// the process with the same signal, so the exit status is still a crash.
// When the report cannot be written, the backtrace goes to stderr instead.
// Everything the handler needs is prepared at install, so at crash time it
// only makes the folder, opens the file and writes.
#pragma once

#include <string>

namespace eng {

// Installs the handlers for the program `appName` (the folder's name; at
// most 63 characters). False, installing nothing, in a build with
// AddressSanitizer, which reports crashes itself.
bool installCrashReports(const std::string& appName);

}  // namespace eng
