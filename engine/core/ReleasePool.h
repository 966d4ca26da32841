// Holds objects whose reference count reached zero until the frame ends.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class ReleasePool {
public:
    static ReleasePool& instance();

    void add(Ref* obj);
    // Deletes every pooled object still unreferenced; objects freed while
    // draining (children of a freed node) are drained in the same call.
    void drain();
    size_t pending() const { return pending_.size(); }

private:
    std::vector<Ref*> pending_;
};

}  // namespace eng
