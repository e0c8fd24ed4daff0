#include <zorv/base/huge_pages.h>
#include <zorv/base/kept_blocks.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace ZORV {

namespace {

using Clock = std::chrono::steady_clock;

struct Kept {
  void* memory = nullptr;
  std::size_t size = 0;
  Clock::rep since = 0;  // when it was given back
};

// Constant-initialised and never destroyed, so that a block given back while the process exits finds them.
struct Store {
  std::mutex mutex;  // guards blocks and count
  std::array<Kept, kept_block_count> blocks{};
  std::size_t count = 0;
  // The largest size below large_block for which the C library's mapping threshold has been raised.
  std::atomic<std::size_t> heap_ready{0};
  // Read without the lock by the cheap checks: the octets kept, and when the oldest of them was given back.
  std::atomic<std::size_t> octets{0};
  std::atomic<Clock::rep> oldest{0};
};

constinit Store store;

Clock::rep ticks(Clock::time_point t) { return t.time_since_epoch().count(); }

// Under the lock.
void drop(std::size_t index) {
  Kept& kept = store.blocks[index];
  std::free(kept.memory);
  store.octets.fetch_sub(kept.size, std::memory_order_relaxed);
  kept = store.blocks[--store.count];
  store.blocks[store.count] = {};
}

// Under the lock.
void note_oldest() {
  Clock::rep oldest = 0;
  for (std::size_t i = 0; i < store.count; ++i) {
    if (i == 0 || store.blocks[i].since < oldest) oldest = store.blocks[i].since;
  }
  store.oldest.store(oldest, std::memory_order_relaxed);
}

// Under the lock.
void drop_stale(Clock::rep now) {
  const Clock::rep life = std::chrono::duration_cast<Clock::duration>(kept_block_life).count();
  for (std::size_t i = store.count; i-- > 0;) {
    if (now - store.blocks[i].since >= life) drop(i);
  }
}

std::size_t oldest_index() {
  std::size_t oldest = 0;
  for (std::size_t i = 1; i < store.count; ++i) {
    if (store.blocks[i].since < store.blocks[oldest].since) oldest = i;
  }
  return oldest;
}

}  // namespace

Block take_kept_block(std::size_t size) {
  if (size < kept_block_min || store.octets.load(std::memory_order_relaxed) == 0) return {};
  const std::scoped_lock lock(store.mutex);
  drop_stale(ticks(Clock::now()));
  // The smallest that fits, so that the blocks of a call's larger buffers are there for them; of equal ones the
  // latest kept, whose octets are the likeliest to be in the processor's caches still.
  std::size_t best = store.count;
  for (std::size_t i = 0; i < store.count; ++i) {
    const Kept& kept = store.blocks[i];
    if (kept.size < size || kept.size / 2 > size) continue;
    if (best == store.count || kept.size < store.blocks[best].size ||
        (kept.size == store.blocks[best].size && kept.since > store.blocks[best].since)) {
      best = i;
    }
  }
  Block block;
  if (best != store.count) {
    block = {store.blocks[best].memory, store.blocks[best].size};
    store.blocks[best] = store.blocks[--store.count];
    store.blocks[store.count] = {};
    store.octets.fetch_sub(block.size, std::memory_order_relaxed);
  }
  note_oldest();
  return block;
}

void take_from_heap(std::size_t size) {
  if (size >= large_block || size <= store.heap_ready.load(std::memory_order_relaxed)) return;
  std::size_t ready = store.heap_ready.load(std::memory_order_relaxed);
  while (size > ready && !store.heap_ready.compare_exchange_weak(ready, size, std::memory_order_relaxed)) {
  }
  // Mapped and unmapped untouched, the block costs no page. Through a volatile, so that the pair is not left out.
  void* volatile block = std::malloc(size);
  std::free(block);
}

Block allocate_block(std::size_t size) {
  if (const Block kept = take_kept_block(size); kept.memory != nullptr) return kept;
  take_from_heap(size);
  void* memory = std::malloc(size);
  if (memory == nullptr) return {};
  prefer_huge_pages(memory, size);
  return {memory, size};
}

void free_block(void* memory, std::size_t size) {
  if (memory == nullptr) return;
  if (size < kept_block_min || size > kept_block_total) {
    std::free(memory);
    return;
  }
  const std::scoped_lock lock(store.mutex);
  const Clock::rep now = ticks(Clock::now());
  drop_stale(now);
  while (store.count == kept_block_count ||
         (store.count != 0 && store.octets.load(std::memory_order_relaxed) + size > kept_block_total)) {
    drop(oldest_index());
  }
  store.blocks[store.count++] = {memory, size, now};
  store.octets.fetch_add(size, std::memory_order_relaxed);
  note_oldest();
}

void release_stale_blocks(Clock::time_point now) {
  if (store.octets.load(std::memory_order_relaxed) == 0) return;
  const Clock::rep at = ticks(now);
  const Clock::rep life = std::chrono::duration_cast<Clock::duration>(kept_block_life).count();
  if (at - store.oldest.load(std::memory_order_relaxed) < life) return;
  const std::scoped_lock lock(store.mutex);
  drop_stale(at);
  note_oldest();
}

void release_stale_blocks() {
  if (store.octets.load(std::memory_order_relaxed) != 0) release_stale_blocks(Clock::now());
}

std::size_t kept_block_octets() { return store.octets.load(std::memory_order_relaxed); }

}  // namespace ZORV
