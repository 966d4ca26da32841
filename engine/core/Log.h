// Debug log. Quiet unless verbose is on; a missing asset is named once per
// name, however often the game asks for it, and so is a broken one, which is
// named even when verbose is off.
#pragma once

#include <cstddef>
#include <string>

namespace eng::log {

void setVerbose(bool on);
bool verbose();

// printf-style line on stderr when verbose.
void debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Always printed (stderr): problems a user should see.
void warn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Records a missing asset; logs it once per name at debug level.
void missingAsset(const std::string& name, const char* why = "missing");
// Records an asset that is there but cannot be used as it is (malformed,
// unreadable, out of range); warns once per name, verbose or not.
void brokenAsset(const std::string& name, const std::string& why);
// Number of distinct names reported so far (the data check reads it).
size_t missingAssetCount();
void resetMissingAssets();

}  // namespace eng::log
