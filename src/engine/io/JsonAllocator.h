#pragma once

#include <rapidjson/allocators.h>

#include <cstddef>
#include <new>

namespace engine {

/// Room for the JSON parser that throws std::bad_alloc when there is none, so that a parse that runs out of memory
/// ends as its file's damage, caught where the file is loaded, instead of writing through a null pointer.
class JsonAllocator : public rapidjson::CrtAllocator {
public:
    void* Malloc(std::size_t size) { return orThrow(CrtAllocator::Malloc(size), size); }
    void* Realloc(void* original, std::size_t originalSize, std::size_t newSize) {
        return orThrow(CrtAllocator::Realloc(original, originalSize, newSize), newSize);
    }

private:
    // Null for no bytes is an answer, not a failure.
    static void* orThrow(void* room, std::size_t size) {
        if (!room && size != 0) throw std::bad_alloc();
        return room;
    }
};

}  // namespace engine
