#include "engine/core/Ref.h"

#include <cassert>

#include "engine/core/ReleasePool.h"

namespace eng {

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) ReleasePool::instance().add(this);
}

ReleasePool& ReleasePool::instance() {
    // Never destroyed: objects released during static destruction still
    // find it, and what is pending at exit stays owned (not leaked).
    static ReleasePool* pool = new ReleasePool();
    return *pool;
}

void ReleasePool::add(Ref* obj) {
    if (obj->pooled_) return;  // released, retaken and released again
    obj->pooled_ = true;
    pending_.push_back(obj);
}

void ReleasePool::drain() {
    while (!pending_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(pending_);
        for (Ref* obj : batch) {
            obj->pooled_ = false;
            // Retaken since it was pooled: someone owns it again.
            if (obj->referenceCount() == 0) delete obj;
        }
    }
}

}  // namespace eng
