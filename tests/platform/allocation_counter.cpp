/*
 * Replaces the program's plain, non-aligned operator new and delete so that each allocation goes
 * through malloc and free while two atomic counters track the bytes held now and the most held
 * since the last reset. Took adds the block's usable size, which can exceed the size asked for,
 * and raises the peak; Gave subtracts the same measure, so a freed block takes back exactly what
 * it added.
 */
#include "allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> live{0};
std::atomic<long long> peak{0};

void Took(void* p) {
    const auto n = static_cast<long long>(malloc_usable_size(p));
    const long long now = live.fetch_add(n) + n;
    long long seen = peak.load();
    // On failure compare_exchange_weak reloads seen, so the loop stops once the peak is at least
    // now and a concurrent smaller value can never overwrite a larger one.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void Gave(void* p) {
    // Deleting a null pointer is allowed and must count nothing.
    if (p) live.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
}

}  // namespace

namespace allocation_counter {
long long Live() { return live.load(); }
long long Peak() { return peak.load(); }
void ResetPeak() { peak.store(live.load()); }
}  // namespace allocation_counter

// Every plain form, so that no allocation made by one form is freed by
// another's (the aligned forms are left as they are, alike).
namespace {

void* Allocate(std::size_t size) noexcept {
    // A zero-byte request still takes one byte, so new returns a distinct non-null pointer.
    void* p = std::malloc(size ? size : 1);
    if (p) Took(p);
    return p;
}

void Release(void* p) noexcept {
    Gave(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
