/*
 * Finds the running program through Linux's /proc link and tries resource folders relative to it,
 * returning the first that exists.
 */
#include "src/sim/ResourcePaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace sim {

namespace fs = std::filesystem;

std::string programPath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::string builtInResourceDir(const std::string& program) {
    // An empty path must stop here: its parent is empty too, and "res" would then be looked up in
    // the current directory.
    if (program.empty() || std::getenv(kHideBuiltInResources)) return {};
    fs::path dir = fs::path(program).parent_path();
    std::vector<fs::path> candidates = {dir / ".." / "share" / "orbglimmers" / "res", dir / "res"};
#ifdef OG_BUILD_RES_DIR
    // A build that reuses another build's generated resources.
    candidates.emplace_back(OG_BUILD_RES_DIR);
#endif
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    return {};
}

}  // namespace sim
