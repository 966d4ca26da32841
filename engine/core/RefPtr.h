// Owning smart pointer over Ref-counted objects.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Ref.h"

namespace eng {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Takes a reference of its own: a new object with count 0 goes to 1.
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    // Takes over the source's reference without touching the count; the source is left null, so
    // its destructor releases nothing.
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& o) {
        // The temporary retains the new object before the old one is released, so self-assignment
        // cannot take the count to zero.
        RefPtr(o).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr(p).swap(*this);
        return *this;
    }

    void reset() {
        if (p_) {
            // The member is cleared before the release, so a second reset() or the destructor
            // finds null and cannot release twice.
            T* old = p_;
            p_ = nullptr;
            old->release();
        }
    }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    bool operator<(const RefPtr& o) const { return p_ < o.p_; }

private:
    T* p_ = nullptr;
};

}  // namespace eng
