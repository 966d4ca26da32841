#include "engine/app/CrashReports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace eng {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

struct Caught {
    int signal;
    const char* name;
};
constexpr Caught kCaught[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGFPE, "SIGFPE"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"},
};
constexpr int kMaxFrames = 64;
constexpr size_t kMaxAppName = 63;

// A bounded piece of text built without allocating, so the handler can use it.
class Text {
public:
    static constexpr size_t kCapacity = 4096;

    Text& add(const char* s) {
        while (*s && size_ + 1 < kCapacity) buf_[size_++] = *s++;
        buf_[size_] = '\0';
        return *this;
    }
    Text& add(uint64_t n) {
        char digits[20];
        int count = 0;
        do {
            digits[count++] = char('0' + n % 10);
            n /= 10;
        } while (n != 0);
        while (count > 0 && size_ + 1 < kCapacity) buf_[size_++] = digits[--count];
        buf_[size_] = '\0';
        return *this;
    }
    // Whether everything added so far fitted.
    bool whole() const { return size_ + 1 < kCapacity; }
    size_t size() const { return size_; }
    char* data() { return buf_; }
    const char* c_str() const { return buf_; }

private:
    char buf_[kCapacity] = {};
    size_t size_ = 0;
};

// Prepared at install, read by the handler.
Text gFolder;  // the reports' folder with a trailing '/'; empty when none is known
char gAppName[kMaxAppName + 1];
std::atomic<bool> gReporting{false};
// The handler's own stack, so a stack overflow can still be reported.
alignas(16) char gAltStack[64 * 1024];

const char* signalName(int sig) {
    for (const Caught& c : kCaught)
        if (c.signal == sig) return c.name;
    return "?";
}

void writeAll(int fd, const char* s, size_t n) {
    while (n > 0) {
        ssize_t done = write(fd, s, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return;
        s += done;
        n -= size_t(done);
    }
}
void writeAll(int fd, const Text& text) { writeAll(fd, text.c_str(), text.size()); }

// XDG: an absolute $XDG_STATE_HOME, else $HOME/.local/state.
void prepareFolder(const char* app) {
    gFolder = Text();
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    if (state && state[0] == '/')
        gFolder.add(state);
    else if (home && home[0] == '/')
        gFolder.add(home).add("/.local/state");
    else
        return;
    gFolder.add("/").add(app).add("/");
    if (!gFolder.whole()) gFolder = Text();
}

// mkdir -p, one level at a time (mkdir is safe in a signal handler).
void makeFolders(Text& path) {
    char* p = path.data();
    for (char* slash = std::strchr(p + 1, '/'); slash; slash = std::strchr(slash + 1, '/')) {
        *slash = '\0';
        mkdir(p, 0700);
        *slash = '/';
    }
}

// The report's file, opened for writing; -1 when it cannot be.
int openReport(Text& path) {
    if (gFolder.size() == 0) return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    path.add(gFolder.c_str())
        .add("crash-")
        .add(uint64_t(now.tv_sec))
        .add("-")
        .add(uint64_t(getpid()))
        .add(".txt");
    if (!path.whole()) return -1;
    makeFolders(path);
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

void writeReport(int fd, int sig) {
    Text head;
    head.add(gAppName).add(" crashed: ").add(signalName(sig)).add(" (signal ").add(uint64_t(sig)).add(")\n");
    head.add("backtrace:\n");
    writeAll(fd, head);
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
}

void report(int sig) {
    Text path;
    int fd = openReport(path);
    Text line;
    line.add(gAppName).add(": ");
    if (fd >= 0) {
        writeReport(fd, sig);
        close(fd);
        line.add("crash report written to ").add(path.c_str()).add("\n");
        writeAll(STDERR_FILENO, line);
        return;
    }
    line.add("no crash report could be written");
    if (path.size() > 0) line.add(" to ").add(path.c_str());
    line.add("\n");
    writeAll(STDERR_FILENO, line);
    writeReport(STDERR_FILENO, sig);
}

void onCrash(int sig) {
    // A second crash (another thread, or the report itself) just ends the process.
    if (!gReporting.exchange(true)) report(sig);
    // The handler was reset on entry: the signal, delivered again once the
    // handler returns, ends the process with its default action.
    std::raise(sig);
}

}  // namespace

bool installCrashReports(const std::string& appName) {
    if (kSanitized) return false;
    std::strncpy(gAppName, appName.c_str(), kMaxAppName);
    prepareFolder(gAppName);
    // The first backtrace may load the unwinder, which is no work for a handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    stack_t stack{};
    stack.ss_sp = gAltStack;
    stack.ss_size = sizeof gAltStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onCrash;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const Caught& c : kCaught) sigaction(c.signal, &action, nullptr);
    return true;
}

}  // namespace eng
