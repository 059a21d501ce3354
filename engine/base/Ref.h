// Intrusive reference counting with a per-frame autorelease pool.
//
// Every engine object starts with one reference owned by whoever created it. `create()`
// factories hand that reference to the autorelease pool, which drops it once per frame, after
// the frame has run: an object nobody retained by then (a parent, a RefPtr) is destroyed.
// Parents retain their children; RefPtr retains what it points to.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release();
    // Hands the caller's reference to the current pool; returns this for chaining.
    Ref* autorelease();
    int refCount() const { return refCount_; }

    // Number of Ref objects alive in the process; tests use it to prove scenes are freed.
    static int64_t liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    int refCount_ = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases everything added so far; objects added while draining wait for the next drain.
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// A retaining pointer for members that must outlive a frame without a parent.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr o) { std::swap(p_, o.p_); return *this; }
    void reset() { if (p_) std::exchange(p_, nullptr)->release(); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

// Hands a freshly made object to the autorelease pool, as the `create()` pattern expects:
// `return autoreleased(new MoveTo(d, to));`
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace eng
