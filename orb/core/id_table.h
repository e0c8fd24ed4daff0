// A table of entries found by a 32-bit id, chained through a link in each entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ZORV {

// Entries chained through a link in each, in buckets whose number doubles whenever the table holds as many entries
// as it has buckets. Entering an entry and taking it out allocate nothing (but for a doubling) and touch only the
// entry, its bucket and the entries before it in the bucket, which is mostly none. An entry is in at most one table
// of a kind at a time. The table owns nothing and takes no lock: its holder does both.
//
// Links names how to reach an entry's parts: `static std::uint32_t id(const Entry&)` and
// `static Entry*& next(Entry&)`.
template <class Entry, class Links>
class IdTable {
 public:
  IdTable() = default;
  IdTable(const IdTable&) = delete;
  IdTable& operator=(const IdTable&) = delete;

  // The entry of id, or null.
  Entry* find(std::uint32_t id) const {
    if (buckets_ == nullptr) return nullptr;
    for (Entry* entry = buckets_[bucket(id)]; entry != nullptr; entry = Links::next(*entry)) {
      if (Links::id(*entry) == id) return entry;
    }
    return nullptr;
  }

  // Enters entry, in the place of the entry of the same id if there is one. Answers that entry, which has left the
  // table (entry itself when it was in already), or null.
  Entry* put(Entry* entry) {
    if (count_ >= buckets_count_) [[unlikely]]
      grow();
    const std::uint32_t id = Links::id(*entry);
    Entry** link = &buckets_[bucket(id)];
    for (; *link != nullptr; link = &Links::next(**link)) {
      if (Links::id(**link) == id) return replace(link, entry);
    }
    Links::next(*entry) = nullptr;
    *link = entry;
    ++count_;
    return nullptr;
  }

  // Takes entry out; FALSE when it was not in, also when another entry of its id is.
  bool remove(Entry* entry) {
    if (buckets_ == nullptr) return false;
    for (Entry** link = &buckets_[bucket(Links::id(*entry))]; *link != nullptr; link = &Links::next(**link)) {
      if (*link != entry) continue;
      *link = std::exchange(Links::next(*entry), nullptr);
      --count_;
      return true;
    }
    return false;
  }

  // Takes every entry out, in no particular order.
  std::vector<Entry*> take_all() {
    std::vector<Entry*> all;
    all.reserve(count_);
    for_each([&all](Entry* entry) { all.push_back(entry); });
    for (Entry* entry : all) Links::next(*entry) = nullptr;
    buckets_.reset();
    buckets_count_ = 0;
    bits_ = 0;
    count_ = 0;
    return all;
  }

  // Visits every entry; visit may not change the table.
  template <class Visit>
  void for_each(Visit&& visit) const {
    for (std::size_t i = 0; i < buckets_count_; ++i) {
      for (Entry* entry = buckets_[i]; entry != nullptr; entry = Links::next(*entry)) visit(entry);
    }
  }
  std::size_t size() const { return count_; }

 private:
  static constexpr unsigned first_bits = 6;

  // Ids spread over the buckets by Fibonacci hashing: the ids a thread hands out rise one by one, and their
  // neighbours land in different buckets.
  std::size_t bucket(std::uint32_t id) const {
    return static_cast<std::size_t>((std::uint64_t{id} * 0x9E3779B97F4A7C15ULL) >> (64 - bits_));
  }

  [[gnu::noinline]] void grow() {
    const unsigned bits = bits_ == 0 ? first_bits : bits_ + 1;
    const std::size_t count = std::size_t{1} << bits;
    std::unique_ptr<Entry*[]> old = std::exchange(buckets_, std::make_unique<Entry*[]>(count));  // all null
    const std::size_t old_count = std::exchange(buckets_count_, count);
    bits_ = bits;
    for (std::size_t i = 0; i < old_count; ++i) {
      for (Entry* entry = old[i]; entry != nullptr;) {
        Entry* const next = Links::next(*entry);
        Entry*& head = buckets_[bucket(Links::id(*entry))];
        Links::next(*entry) = head;
        head = entry;
        entry = next;
      }
    }
  }

  // Puts entry in the place of the one that link points to, which has entry's id; answers that one.
  static Entry* replace(Entry** link, Entry* entry) {
    Entry* const held = *link;
    if (held == entry) return entry;
    Links::next(*entry) = std::exchange(Links::next(*held), nullptr);
    *link = entry;
    return held;
  }

  std::unique_ptr<Entry*[]> buckets_;
  std::size_t buckets_count_ = 0;  // 1 << bits_, or none before the first entry
  unsigned bits_ = 0;
  std::size_t count_ = 0;  // entries in the table
};

}  // namespace ZORV
