// Replaces the global allocation functions of a benchmark program with ones
// that count every heap allocation, so a benchmark can show that the code it
// times allocates nothing. Include it in exactly one file of the program.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace pawpath::bench {
inline std::size_t allocationCount = 0;
}  // namespace pawpath::bench

void* operator new(std::size_t size) {
    ++pawpath::bench::allocationCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++pawpath::bench::allocationCount;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
// The compiler cannot see that the replaced operator new above hands out
// malloc'd memory, and warns that free does not match it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
