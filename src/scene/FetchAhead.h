#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korv::scene {

// A large model's objects lie scattered over memory, and a loop that visits thousands of them in
// turn would wait for memory at each one. Asking for the objects a few steps ahead, without
// waiting for them, lets those waits overlap with the work on the objects at hand.
inline constexpr int stepsAhead = 8;

inline void fetchAhead(const void* address, std::size_t bytes) {
    constexpr std::uintptr_t cacheLine = 64;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(address) & ~(cacheLine - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(address) + bytes;
    for (std::uintptr_t line = first; line < end; line += cacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// The object's own bytes, as the given type has them.
template <class T> void fetchAhead(const T& object) {
    fetchAhead(&object, sizeof(T));
}

// The elements a vector holds apart from itself: the vector has to be in memory already.
template <class T> void fetchContentsAhead(const std::vector<T>& items) {
    fetchAhead(items.data(), items.size() * sizeof(T));
}

} // namespace korv::scene
