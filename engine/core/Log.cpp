/*
 * Writes prefixed lines to stderr and keeps one process-wide set of names, so that a missing or
 * broken asset is handled only the first time its name turns up. Both kinds share the set: a name
 * recorded by missingAsset() is silent in brokenAsset().
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace eng::log {

namespace {
bool gVerbose = false;
std::set<std::string>& reported() {
    static std::set<std::string> names;
    return names;
}
void vprint(const char* prefix, const char* fmt, va_list args) {
    std::fputs(prefix, stderr);
    std::vfprintf(stderr, fmt, args);
    std::fputc('\n', stderr);
}
}  // namespace

void setVerbose(bool on) { gVerbose = on; }
bool verbose() { return gVerbose; }

void debug(const char* fmt, ...) {
    if (!gVerbose) return;
    va_list args;
    va_start(args, fmt);
    vprint("[debug] ", fmt, args);
    va_end(args);
}

void warn(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vprint("[warn] ", fmt, args);
    va_end(args);
}

void missingAsset(const std::string& name, const char* why) {
    // The name is recorded even when verbose is off, so turning verbose on later does not bring
    // the line back.
    if (!reported().insert(name).second) return;
    debug("asset %s: %s", why, name.c_str());
}

void brokenAsset(const std::string& name, const std::string& why) {
    if (!reported().insert(name).second) return;
    warn("%s: %s", name.c_str(), why.c_str());
}

size_t missingAssetCount() { return reported().size(); }
void resetMissingAssets() { reported().clear(); }

}  // namespace eng::log
