// The records of one shard of the ORB's table of pending invocations, found by id.
#pragma once

#include <zorv/core/invoke_record.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace CORBA {

// Records chained through a link in each record, in buckets whose number doubles whenever the table holds as many
// records as it has buckets. Entering a record and taking it out allocate nothing (but for a doubling) and touch only
// the record, its bucket and the records before it in the bucket, which is mostly none. A record is in at most one
// table at a time, its ORB's. The table counts no references and takes no lock: the shard that holds it does both.
class RecordTable {
 public:
  RecordTable() = default;
  RecordTable(const RecordTable&) = delete;
  RecordTable& operator=(const RecordTable&) = delete;

  // The record of id, or null.
  ORBInvokeRec* find(ULong id) const {
    if (buckets_ == nullptr) return nullptr;
    for (ORBInvokeRec* rec = buckets_[bucket(id)]; rec != nullptr; rec = rec->table_next_) {
      if (rec->id() == id) return rec;
    }
    return nullptr;
  }

  // Enters rec, in the place of the record of the same id if there is one. Answers that record, which has left the
  // table (rec itself when it was in already), or null.
  ORBInvokeRec* put(ORBInvokeRec* rec) {
    if (count_ >= buckets_count_) [[unlikely]]
      grow();
    ORBInvokeRec** link = &buckets_[bucket(rec->id())];
    for (; *link != nullptr; link = &(*link)->table_next_) {
      if ((*link)->id() == rec->id()) return replace(link, rec);
    }
    rec->table_next_ = nullptr;
    *link = rec;
    ++count_;
    return nullptr;
  }

  // Takes rec out; FALSE when it was not in, also when another record of its id is.
  bool remove(ORBInvokeRec* rec) {
    if (buckets_ == nullptr) return false;
    for (ORBInvokeRec** link = &buckets_[bucket(rec->id())]; *link != nullptr; link = &(*link)->table_next_) {
      if (*link != rec) continue;
      *link = rec->table_next_;
      rec->table_next_ = nullptr;
      --count_;
      return true;
    }
    return false;
  }

  // Takes every record out, in no particular order.
  std::vector<ORBInvokeRec*> take_all();

  template <class Visit>
  void for_each(Visit&& visit) const {
    for (std::size_t i = 0; i < buckets_count_; ++i) {
      for (ORBInvokeRec* rec = buckets_[i]; rec != nullptr; rec = rec->table_next_) visit(rec);
    }
  }
  std::size_t size() const { return count_; }

 private:
  static constexpr unsigned first_bits = 6;

  // Ids spread over the buckets by Fibonacci hashing: the ids a thread hands out rise one by one, and their
  // neighbours land in different buckets.
  std::size_t bucket(ULong id) const {
    return static_cast<std::size_t>((std::uint64_t{id} * 0x9E3779B97F4A7C15ULL) >> (64 - bits_));
  }
  void grow();
  // Puts rec in the place of the record that link points to, which has rec's id; answers that record.
  static ORBInvokeRec* replace(ORBInvokeRec** link, ORBInvokeRec* rec);

  std::unique_ptr<ORBInvokeRec*[]> buckets_;
  std::size_t buckets_count_ = 0;  // 1 << bits_, or none before the first record
  unsigned bits_ = 0;
  std::size_t count_ = 0;  // records in the table
};

}  // namespace CORBA
