#pragma once
// Replaces the global operator new and delete with counting versions on top
// of malloc. Include it in exactly one source file of a program that wants to
// prove a loop allocates nothing; read CountedAllocations() around the loop.

#include <atomic>
#include <cstdlib>
#include <new>

namespace zk_test {
inline std::atomic<long> g_countedAllocations{0};
inline long CountedAllocations() { return g_countedAllocations.load(std::memory_order_relaxed); }
} // namespace zk_test

// GCC flags free() on memory from a replaced operator new once it inlines both.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    zk_test::g_countedAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    zk_test::g_countedAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

#pragma GCC diagnostic pop
