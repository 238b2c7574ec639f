// Heap allocations on the request path, counted by an allocator that stands in
// for the C library's for the whole program and counts what the benchmark's
// own thread asks for while a get runs (the simulated voice process's thread
// allocates freely and is not counted). Target: none.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstddef>

#include "bench/bench_env.hpp"

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

thread_local bool tCounting = false;
std::atomic<long> gAllocations{0};

inline void note() {
    if (tCounting) gAllocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// operator new and the C library's own users come here too.
extern "C" {
void* malloc(std::size_t n) {
    note();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    note();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
    note();
    return __libc_realloc(p, n);
}
void* memalign(std::size_t alignment, std::size_t n) {
    note();
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) {
    note();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    note();
    void* p = __libc_memalign(alignment, n);
    if (p == nullptr) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

namespace {

void BM_HeapAllocationsPerGet(benchmark::State& state) {
    // The counter must see an allocation that happens.
    tCounting = true;
    int* probe = new int(1);
    benchmark::DoNotOptimize(probe);
    delete probe;
    tCounting = false;
    if (gAllocations != 1) state.SkipWithError("the counting allocator is not in use");
    long before = gAllocations;
    for (auto _ : state) {
        tCounting = true;
        const int rc = bench::timedGet();
        tCounting = false;
        if (rc != 0) state.SkipWithError("get failed");
    }
    state.counters["allocations_per_get"] =
        static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeapAllocationsPerGet)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
