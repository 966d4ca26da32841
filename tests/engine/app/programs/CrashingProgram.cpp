// Installs the crash reports as the game does, then crashes the way its
// argument says: a signal's name raises it, "abort" aborts, "fault" writes
// to a page it may not touch, "overflow" runs out of stack. The crash
// report test runs it as a child process. Exit 77: nothing was installed
// (a sanitizer build); 2: an argument it does not know.
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "engine/app/CrashReports.h"

namespace {

[[gnu::noinline]] int recurse(volatile char* previous, long depth) {
    volatile char frame[1024];
    frame[0] = previous ? *previous : char(depth);
    if (depth == 0) return frame[0];
    return recurse(frame, depth - 1) + frame[0];
}

void fault() {
    long page = sysconf(_SC_PAGESIZE);
    void* p = mmap(nullptr, size_t(page), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) *static_cast<volatile int*>(p) = 1;
}

int crashAs(const char* how) {
    struct Named {
        const char* name;
        int signal;
    };
    for (Named n : {Named{"SIGSEGV", SIGSEGV}, Named{"SIGABRT", SIGABRT}, Named{"SIGFPE", SIGFPE},
                    Named{"SIGBUS", SIGBUS}, Named{"SIGILL", SIGILL}})
        if (std::strcmp(how, n.name) == 0) std::raise(n.signal);
    if (std::strcmp(how, "abort") == 0) std::abort();
    if (std::strcmp(how, "fault") == 0) fault();
    if (std::strcmp(how, "overflow") == 0) return recurse(nullptr, 1L << 40);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (!eng::installCrashReports("orbglimmers")) return 77;
    return crashAs(argv[1]);
}
