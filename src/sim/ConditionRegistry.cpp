/*
 * Splits a condition at its first colon and runs the test registered under that name.
 */
#include "src/sim/ConditionRegistry.h"

namespace sim {

std::pair<std::string, std::string> ConditionRegistry::split(const std::string& condition) {
    size_t colon = condition.find(':');
    if (colon == std::string::npos) return {condition, {}};
    return {condition.substr(0, colon), condition.substr(colon + 1)};
}

std::optional<bool> ConditionRegistry::evaluate(const std::string& condition) const {
    auto [name, argument] = split(condition);
    auto it = tests_.find(name);
    // An unknown name gives nullopt rather than false, so a caller can tell it from a condition
    // not yet met.
    if (it == tests_.end()) return std::nullopt;
    return it->second(argument);
}

}  // namespace sim
