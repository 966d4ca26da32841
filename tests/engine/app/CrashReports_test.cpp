// The crash reports, seen from outside: a program that installed them and
// then crashes leaves a report in the state folder and still dies of the
// signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

// POSIX leaves the declaration of this variable to the program. It points to an array of
// "NAME=value" strings that ends with a null pointer.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The exit status with which the crashing program says that it installed no crash reports; the
// tests then skip.
constexpr int kNotInstalled = 77;
constexpr const char* kSanitized = "AddressSanitizer reports crashes itself";

// Returns an empty string when the file cannot be opened, so a missing file shows up as a failed
// comparison in the caller.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

struct Outcome {
    // The raw word from waitpid, to be taken apart with the W... macros; it is not an exit code by
    // itself.
    int status = 0;
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first. Death by
    // a signal therefore counts as installed.
    std::string err;
    // False when the program installed nothing (a sanitizer build).
    bool installed() const { return !(WIFEXITED(status) && WEXITSTATUS(status) == kNotInstalled); }
};

class CrashReportsTest : public ::testing::Test {
protected:
    // The crashing program told `how` to crash, with the environment's
    // XDG_STATE_HOME and HOME replaced by `env` (a variable missing from
    // `env` is unset).
    Outcome crash(const std::string& how, const std::map<std::string, std::string>& env) {
        std::vector<std::string> vars;
        // The compared lengths, 15 and 5, include the "=", so a variable whose name merely begins
        // with HOME is kept.
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "XDG_STATE_HOME=", 15) != 0 && std::strncmp(*e, "HOME=", 5) != 0)
                vars.emplace_back(*e);
        for (const auto& [key, value] : env) vars.push_back(key + "=" + value);
        // The pointers are collected only once vars is complete. Growing it later could move the
        // strings and leave these pointers dangling.
        std::vector<char*> envp;
        for (std::string& v : vars) envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string program = OG_CRASHING_PROGRAM;
        // argv wants writable char pointers and a null pointer at its end, which is why the
        // program path is held in a string of its own.
        std::vector<char*> argv = {program.data(), const_cast<char*>(how.c_str()), nullptr};
        const std::string errPath = (dir / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 of the child goes to a file, so the parent can simply wait and has no pipe
        // to drain meanwhile.
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        Outcome o;
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns an Outcome.
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The wait has to come before the read below: the file is complete only when the child has
        // ended.
        EXPECT_EQ(waitpid(pid, &o.status, 0), pid);
        o.err = readFile(errPath);
        return o;
    }
    // The reports in `folder` (none when it does not exist).
    static std::vector<fs::path> reports(const fs::path& folder) {
        std::vector<fs::path> found;
        std::error_code ec;
        // With the error_code overload a missing folder gives an end iterator instead of an
        // exception, so the loop does not run and the result is empty.
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
            if (e.path().filename().string().starts_with("crash-") && e.path().extension() == ".txt")
                found.push_back(e.path());
        return found;
    }
    // The frames after the report's "backtrace:" line.
    static std::vector<std::string> frames(const std::string& report) {
        std::vector<std::string> lines;
        // "backtrace:\n" is 11 characters long, so the text starts right after that line. Lines
        // without a bracketed hex address are dropped below.
        std::istringstream in(report.substr(report.find("backtrace:\n") + 11));
        for (std::string line; std::getline(in, line);)
            if (line.find("[0x") != std::string::npos) lines.push_back(line);
        return lines;
    }

    // GoogleTest builds a new fixture object for each test, so reports and stderr from one crash
    // are not counted in another.
    ogtest::ScratchFolder dir{"og-crash"};
};

struct Crash {
    const char* how;
    int signal;
    const char* name;
};

class CrashKindTest : public CrashReportsTest, public ::testing::WithParamInterface<Crash> {};

TEST_P(CrashKindTest, WritesAReportAndDiesOfTheSignal) {
    const Crash& c = GetParam();
    const fs::path state = dir / "state";
    // HOME is not in the map and is therefore unset, so the report's place can come only from
    // XDG_STATE_HOME.
    Outcome o = crash(c.how, {{"XDG_STATE_HOME", state.string()}});
    if (!o.installed()) GTEST_SKIP() << kSanitized;
    // The program must die of the signal itself, not exit with a code, so that whoever started it
    // still sees a crash. WTERMSIG is valid only after this check.
    ASSERT_TRUE(WIFSIGNALED(o.status)) << o.status << " " << o.err;
    EXPECT_EQ(WTERMSIG(o.status), c.signal);

    std::vector<fs::path> found = reports(state / "orbglimmers");
    ASSERT_EQ(found.size(), 1u) << o.err;
    // Compared whole: the child's stderr must hold this one line and nothing more.
    EXPECT_EQ(o.err, "orbglimmers: crash report written to " + found[0].string() + "\n");
    const std::string report = readFile(found[0]);
    // For SIGSEGV this builds "orbglimmers crashed: SIGSEGV (signal 11)" and a line break.
    const std::string head =
        std::string("orbglimmers crashed: ") + c.name + " (signal " + std::to_string(c.signal) + ")\n";
    EXPECT_TRUE(report.starts_with(head)) << report;
    std::vector<std::string> lines = frames(report);
    EXPECT_GE(lines.size(), 1u) << report;
}

// The word given to the program also becomes the test's name, so the words must differ from one
// another and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashKindTest,
    ::testing::Values(Crash{"SIGSEGV", SIGSEGV, "SIGSEGV"}, Crash{"SIGABRT", SIGABRT, "SIGABRT"},
                      Crash{"SIGFPE", SIGFPE, "SIGFPE"}, Crash{"SIGBUS", SIGBUS, "SIGBUS"},
                      Crash{"SIGILL", SIGILL, "SIGILL"}, Crash{"abort", SIGABRT, "SIGABRT"},
                      Crash{"fault", SIGSEGV, "SIGSEGV"}, Crash{"overflow", SIGSEGV, "SIGSEGV"}),
    [](const ::testing::TestParamInfo<Crash>& info) { return std::string(info.param.how); });

struct Place {
    const char* name;
    std::map<std::string, std::string> env;  // "DIR" in a value stands for the scratch folder
    const char* folder;                      // where the report goes, under the scratch folder
};

class CrashPlaceTest : public CrashReportsTest, public ::testing::WithParamInterface<Place> {};

TEST_P(CrashPlaceTest, FollowsTheStateFolderRules) {
    std::map<std::string, std::string> env;
    // The pair is copied, so value can be changed while the parameter stays as it is. The folder
    // is not known when the table is built: "DIR/state" becomes the scratch path plus "/state",
    // while a plain "state" is passed on as a relative path.
    for (auto [key, value] : GetParam().env) {
        if (value.starts_with("DIR")) value = dir.string() + value.substr(3);
        env[key] = value;
    }
    Outcome o = crash("SIGSEGV", env);
    if (!o.installed()) GTEST_SKIP() << kSanitized;
    ASSERT_TRUE(WIFSIGNALED(o.status)) << o.err;
    EXPECT_EQ(reports(dir / GetParam().folder).size(), 1u) << o.err;
}

INSTANTIATE_TEST_SUITE_P(
    Places, CrashPlaceTest,
    ::testing::Values(
        Place{"XdgStateHome", {{"XDG_STATE_HOME", "DIR/state"}, {"HOME", "DIR/home"}}, "state/orbglimmers"},
        Place{"HomeWithoutXdg", {{"HOME", "DIR/home"}}, "home/.local/state/orbglimmers"},
        // The XDG rules ignore a relative path.
        Place{"RelativeXdgIsIgnored",
              {{"XDG_STATE_HOME", "state"}, {"HOME", "DIR/home"}},
              "home/.local/state/orbglimmers"}),
    [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

TEST_F(CrashReportsTest, AReportThatCannotBeWrittenGoesToStderr) {
    // A regular file stands where the state folder should be, so no folder can be created below
    // it, whatever rights the user has. The temporary stream closes at the end of this statement,
    // before the program starts.
    std::ofstream(dir / "file") << "not a folder";
    Outcome o = crash("SIGSEGV", {{"XDG_STATE_HOME", (dir / "file").string()}});
    if (!o.installed()) GTEST_SKIP() << kSanitized;
    ASSERT_TRUE(WIFSIGNALED(o.status)) << o.err;
    EXPECT_EQ(WTERMSIG(o.status), SIGSEGV);
    EXPECT_NE(o.err.find("orbglimmers: no crash report could be written to " + (dir / "file").string() +
                         "/orbglimmers/crash-"),
              std::string::npos)
        << o.err;
    // The report's own text must follow on stderr, so the backtrace is not lost with the file.
    EXPECT_NE(o.err.find("orbglimmers crashed: SIGSEGV (signal 11)\nbacktrace:\n"), std::string::npos)
        << o.err;
    EXPECT_GE(frames(o.err).size(), 1u) << o.err;
}

}  // namespace
