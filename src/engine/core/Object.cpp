#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// The count of an object being destroyed: a destructor may then hold and let go of its own object harmlessly.
constexpr int kDying = 1 << 30;

std::vector<const Object*>& pool() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

/// Newest first, and one at a time: a destructor may add to the pool.
void drainDownTo(std::size_t floor) {
    auto& objects = pool();
    while (objects.size() > floor) {
        const Object* object = objects.back();
        objects.pop_back();
        object->release();
    }
}

}  // namespace

Object::~Object() = default;

void Object::release() const {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    references_.store(kDying, std::memory_order_relaxed);
    delete this;
}

void Object::autorelease() const { pool().push_back(this); }

AutoreleaseScope::AutoreleaseScope() : floor_(pool().size()) {}

AutoreleaseScope::~AutoreleaseScope() { drainDownTo(floor_); }

void drainAutoreleasePool() { drainDownTo(0); }

}  // namespace engine
