// Runs the built program as a user would: headless, with its own data folder,
// no standard input, and its standard and error output kept for the test.
// Each test gets a scratch folder of its own, removed after it.
#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace ogtest {

struct ProgramOutcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readWholeFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ProgramTest : public ::testing::Test {
protected:
    // The program with `args` (quoted by the caller where needed), its data in the scratch folder.
    ProgramOutcome run(const std::string& args) {
        const std::string cmd = std::string("'") + OG_PROGRAM + "' --headless --data-dir '" +
                                (dir / "data").string() + "' " + args + " >'" + (dir / "out").string() +
                                "' 2>'" + (dir / "err").string() + "' </dev/null";
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(dir / "out"),
                readWholeFile(dir / "err")};
    }
    // xvfb-run can give the program a virtual X display for windowed runs.
    static bool haveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }
    // The program in a window on a virtual X display, with a configuration
    // folder of its own (where it remembers the window). The system's X and GL
    // libraries keep memory to the end that no build of ours can free, so a
    // sanitizer build checks this run for everything but leaks.
    ProgramOutcome runInVirtualWindow(const std::string& args) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string cmd = "XDG_CONFIG_HOME='" + (dir / "config").string() + "' ASAN_OPTIONS='" +
                                std::string(asan ? asan : "") + ":detect_leaks=0' " + kOnVirtualDisplay +
                                " -s '-screen 0 800x1400x24' '" + OG_PROGRAM + "' --data-dir '" +
                                (dir / "data").string() + "' " + args + " >'" + (dir / "out").string() +
                                "' 2>'" + (dir / "err").string() + "' </dev/null";
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(dir / "out"),
                readWholeFile(dir / "err")};
    }
    // Writes the script file and returns the option that plays it.
    std::string script(const std::string& text) {
        const std::filesystem::path p = dir / "script.jsonl";
        std::ofstream(p) << text;
        return "--script '" + p.string() + "'";
    }
    // A dump or any other JSON object the program wrote.
    static rapidjson::Document json(const std::string& text) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        EXPECT_TRUE(doc.IsObject()) << text;
        return doc;
    }

    ScratchFolder dir{"og-program"};
};

}  // namespace ogtest
