// The conditions an "until" line can wait for, by name: "won", or with an
// argument after a colon, "scene:NAME". The harness registers scene:,
// dialog: and visible:; the game adds its own (won, lost, input_enabled,
// shot_settled).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace sim {

class ConditionRegistry {
public:
    // `argument` is the text after the colon ("" when there is none).
    using Test = std::function<bool(const std::string& argument)>;

    // Replaces an earlier test of the same name.
    void add(const std::string& name, Test test) { tests_[name] = std::move(test); }
    bool has(const std::string& name) const { return tests_.count(name) != 0; }
    // Nothing when the condition's name is not registered.
    std::optional<bool> evaluate(const std::string& condition) const;

    // "scene:GameScene" -> {"scene", "GameScene"}; "won" -> {"won", ""}.
    static std::pair<std::string, std::string> split(const std::string& condition);

private:
    std::map<std::string, Test> tests_;
};

}  // namespace sim
