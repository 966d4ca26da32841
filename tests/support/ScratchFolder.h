// A folder of the running test's own under the system's temporary folder,
// named after the test and the process (parallel runs of one test never
// share one). Empty when made; removed with the object, so a fixture keeps
// one as a member and it outlives the fixture's TearDown.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace ogtest {

class ScratchFolder {
public:
    // `kind` starts the name and tells the fixtures' folders apart.
    explicit ScratchFolder(const std::string& kind)
        : path_(std::filesystem::temp_directory_path() / name(kind)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    // <kind>-<pid>-<suite>.<test>; the '/' of parameterised names would make subfolders.
    static std::string name(const std::string& kind) {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string test = std::string(info->test_suite_name()) + "." + info->name();
        std::replace(test.begin(), test.end(), '/', '_');
        return kind + "-" + std::to_string(::getpid()) + "-" + test;
    }

    std::filesystem::path path_;
};

}  // namespace ogtest
