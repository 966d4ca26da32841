// Intrusive reference counting. An object whose count drops to zero is not
// deleted on the spot but handed to the release pool, which frees it at the
// end of the frame: a node may remove itself from its parent inside its own
// callback and still finish that callback.
#pragma once

#include <cstdint>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    // Drops one reference; at zero the object is queued for deletion.
    void release();
    uint32_t referenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    friend class ReleasePool;
    uint32_t refCount_ = 0;
    bool pooled_ = false;
};

}  // namespace eng
