/*
 * Holds one process-wide set of native entries, both null until setNativeEntries() replaces the
 * whole set.
 */
#include "platform/NativeEntries.h"

namespace platform {

namespace {
NativeEntries& registered() {
    static NativeEntries entries;
    return entries;
}
}  // namespace

void setNativeEntries(const NativeEntries& entries) { registered() = entries; }
const NativeEntries& nativeEntries() { return registered(); }

}  // namespace platform
