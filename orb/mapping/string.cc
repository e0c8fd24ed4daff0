#include <malloc.h>
#include <zorv/base/assert.h>
#include <zorv/base/copy_octets.h>
#include <zorv/base/wide_string.h>
#include <zorv/mapping/string.h>
#include <zorv/mapping/string_cache.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace ZORV {

constinit char shared_empty_string[1] = {0};

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

// The C library's blocks hold 24 octets at the least and grow in steps of 16. The blocks of one size class hold
// room(size class) octets at least.
constexpr std::size_t kSmallest = 24;
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = (string_cache_largest - kSmallest) / kStep + 1;
static_assert(string_cache_largest == kSmallest + (kClasses - 1) * kStep);

constexpr std::size_t room(std::size_t size_class) { return kSmallest + size_class * kStep; }

// A kept block: the next of its size class, and the mark of the thread's cache, by which a second free of the same
// block is told from the free of a live string at the cost of one comparison.
struct KeptBlock {
  KeptBlock* next;
  std::uintptr_t mark;
};
static_assert(sizeof(KeptBlock) <= kSmallest);

// A thread's kept blocks, last freed first in each size class. It has no destructor, so that a string freed by
// another destructor at the thread's end still finds it, closed.
struct StringCache {
  enum class State : unsigned char {
    unarmed,  // nothing kept yet
    armed,    // the thread's end will empty it
    closed,   // the thread is ending: blocks go straight back to the C library
  };

  // The last block kept of the size class, or null.
  KeptBlock* take(std::size_t size_class) {
    KeptBlock* block = first[size_class];
    if (block == nullptr) return nullptr;
    first[size_class] = block->next;
    block->mark = 0;
    --count;
    octets -= room(size_class);
    return block;
  }
  // Whether the block is kept: not when the thread keeps enough already. The common case calls nothing.
  bool keep(KeptBlock* block, std::size_t size_class) {
    if (block->mark == mark() || state != State::armed || count == string_cache_count ||
        octets + room(size_class) > string_cache_octets)
      return keep_slowly(block, size_class);
    push(block, size_class);
    return true;
  }
  // The same for a block that may have been kept already, or with the thread's cache not yet armed or full.
  [[gnu::noinline]] bool keep_slowly(KeptBlock* block, std::size_t size_class);
  void push(KeptBlock* block, std::size_t size_class) {
    block->next = first[size_class];
    block->mark = mark();
    first[size_class] = block;
    ++count;
    octets += room(size_class);
  }
  std::uintptr_t mark() const { return reinterpret_cast<std::uintptr_t>(this); }
  void empty();

  KeptBlock* first[kClasses];
  std::size_t count;
  std::size_t octets;
  State state;
};
// In the thread's static block, as an allocator's cache is: the library's own block would be looked up through the
// dynamic linker at each use, which costs as much again as taking a block. The library may still be loaded by
// dlopen, in the room that the C library reserves for that.
[[gnu::tls_model("initial-exec")]] constinit thread_local StringCache cache{};

void StringCache::empty() {
  for (KeptBlock*& kept : first) {
    while (KeptBlock* block = kept) {
      kept = block->next;
      std::free(block);
    }
  }
  count = 0;
  octets = 0;
}

// Empties the thread's cache at the thread's end. Made at the first block that the thread keeps.
struct CacheEnd {
  CacheEnd() { cache.state = StringCache::State::armed; }
  CacheEnd(const CacheEnd&) = delete;
  CacheEnd& operator=(const CacheEnd&) = delete;
  ~CacheEnd() {
    cache.state = StringCache::State::closed;
    cache.empty();
  }
};

bool StringCache::keep_slowly(KeptBlock* block, std::size_t size_class) {
  // A block found marked is looked for among those kept before it is kept again.
  if (block->mark == mark()) {
    for (const KeptBlock* kept = first[size_class]; kept != nullptr; kept = kept->next) ZORV_ASSERT(kept != block);
  }
  if (state == State::closed || count == string_cache_count || octets + room(size_class) > string_cache_octets)
    return false;
  if (state == State::unarmed) {
    thread_local CacheEnd end;
  }
  push(block, size_class);
  return true;
}

[[gnu::noinline]] void* fresh_block(std::size_t octets) {
  void* memory = std::malloc(octets);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

// Memory of at least octets octets from malloc's family: the last block kept of their size class, or a fresh one. A
// fresh block of a size class is asked for with the whole room of its class, which the C library's block holds
// anyway, so that it comes back to its class under an allocator that gives no more than is asked as well.
inline void* take_string_block(std::size_t octets) {
  if constexpr (kKeepBlocks) {
    if (octets <= string_cache_largest) {
      const std::size_t size_class = octets <= kSmallest ? 0 : (octets - kSmallest + kStep - 1) / kStep;
      if (KeptBlock* block = cache.take(size_class)) return block;
      return fresh_block(room(size_class));
    }
  }
  return fresh_block(octets);
}

// Keeps a block of malloc's family, or frees it when it is too large or the thread keeps enough already.
void give_string_block(void* memory) {
  if constexpr (kKeepBlocks) {
    const std::size_t usable = malloc_usable_size(memory);
    if (usable >= kSmallest && usable < room(kClasses) &&
        cache.keep(static_cast<KeptBlock*>(memory), (usable - kSmallest) / kStep))
      return;
  }
  std::free(memory);
}

}  // namespace

char* string_copy(const char* s, CORBA::ULong len) {
  auto* copy = static_cast<char*>(take_string_block(std::size_t{len} + 1));
  copy_octets(copy, s, len);
  copy[len] = '\0';
  return copy;
}

bool strings_cached() { return kKeepBlocks; }

std::size_t cached_string_octets() { return cache.octets; }

}  // namespace ZORV

namespace CORBA {

namespace {

// Strings take their memory from the thread's kept blocks or from malloc straight, without the two layers of
// operator new[]: a struct's strings are an allocation each. A refusal raises std::bad_alloc, as new would.
template <class C>
C* raw(std::size_t len) {
  return static_cast<C*>(ZORV::take_string_block((len + 1) * sizeof(C)));
}

template <class C>
C* alloc(std::size_t len) {
  C* s = raw<C>(len);
  s[0] = 0;
  return s;
}

template <class C>
C* ndup(const C* s, std::size_t len) {
  if (!s) return nullptr;
  C* copy = alloc<C>(len);
  std::size_t i = 0;
  for (; i < len && s[i] != 0; ++i) copy[i] = s[i];
  copy[i] = 0;
  copy[len] = 0;
  return copy;
}

// A copy of the len characters of s and its terminator, moved as one block: copying a struct copies every string
// in it.
template <class C>
C* dup(const C* s, std::size_t len) {
  C* copy = raw<C>(len);
  ZORV::copy_octets(copy, s, (len + 1) * sizeof(C));
  return copy;
}

}  // namespace

char* string_alloc(ULong len) { return alloc<char>(len); }

char* string_dup(const char* s) { return s ? dup(s, std::strlen(s)) : nullptr; }

char* string_ndup(const char* s, ULong len) { return ndup(s, len); }

void string_free(char* s) {
  if (s != nullptr && s != ZORV::shared_empty_string) ZORV::give_string_block(s);
}

WChar* wstring_alloc(ULong len) { return alloc<WChar>(len); }

WChar* wstring_dup(const WChar* s) { return s ? dup(s, xwcslen(s)) : nullptr; }

WChar* wstring_ndup(const WChar* s, ULong len) { return ndup(s, len); }

void wstring_free(WChar* s) {
  if (s != nullptr) ZORV::give_string_block(s);
}

Boolean String_var::operator==(const String_var& other) const {
  if (!s_ || !other.s_) return s_ == other.s_;
  return std::strcmp(s_, other.s_) == 0;
}

Boolean WString_var::operator==(const WString_var& other) const {
  if (!s_ || !other.s_) return s_ == other.s_;
  return xwcscmp(s_, other.s_) == 0;
}

}  // namespace CORBA
