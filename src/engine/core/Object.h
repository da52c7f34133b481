#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// The base of everything that is shared: nodes, actions, textures. An object is born with one reference and is
/// destroyed by the release of its last one, at once. Counting is safe on any thread; the pool is main-thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Hands one reference to the pool, which releases it when the current callback or frame ends.
    void autorelease() const;
    int getReferenceCount() const { return references_.load(std::memory_order_acquire); }

protected:
    Object() = default;
    virtual ~Object();

private:
    mutable std::atomic<int> references_{1};
};

/// A pointer that holds a reference. It converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    // The same object as its base, so that a header can hold a Ref to a class it has only declared.
    const Object* counted_ = nullptr;
};

/// Constructs an object that the pool holds until somebody keeps it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// Constructs an object held by the answered Ref alone. It does not touch the pool, so any thread may call it.
template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    Ref<T> held(object);
    object->release();
    return held;
}

/// The body of a `create`: constructs, calls `init(arguments)`, and answers the pooled object or null.
template <class T, class... Arguments>
T* makeAndInit(Arguments&&... arguments) {
    T* object = make<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// When it ends, releases what was handed to the pool while it lived. One surrounds every touch, key, action step and
/// timer, so that what a callback made and did not keep is gone before the next callback runs.
class AutoreleaseScope {
public:
    AutoreleaseScope();
    ~AutoreleaseScope();
    AutoreleaseScope(const AutoreleaseScope&) = delete;
    AutoreleaseScope& operator=(const AutoreleaseScope&) = delete;

private:
    std::size_t floor_;
};

/// Releases everything in the pool. The director calls it at the end of each frame.
void drainAutoreleasePool();

}  // namespace engine
