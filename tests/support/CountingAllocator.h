#pragma once
// Counts heap allocations made through operator new. Link CountingAllocator.cpp
// into a program (it replaces the global operator new) and read the count
// around the code that must not allocate.

#include <cstdint>

namespace zk::testing {

uint64_t AllocationCount();

} // namespace zk::testing
