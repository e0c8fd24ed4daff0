#include "core/record_table.h"

#include <utility>

namespace CORBA {

ORBInvokeRec* RecordTable::replace(ORBInvokeRec** link, ORBInvokeRec* rec) {
  ORBInvokeRec* held = *link;
  if (held == rec) return rec;
  rec->table_next_ = std::exchange(held->table_next_, nullptr);
  *link = rec;
  return held;
}

std::vector<ORBInvokeRec*> RecordTable::take_all() {
  std::vector<ORBInvokeRec*> all;
  all.reserve(count_);
  for_each([&all](ORBInvokeRec* rec) { all.push_back(rec); });
  for (ORBInvokeRec* rec : all) rec->table_next_ = nullptr;
  buckets_.reset();
  buckets_count_ = 0;
  bits_ = 0;
  count_ = 0;
  return all;
}

void RecordTable::grow() {
  const unsigned bits = bits_ == 0 ? first_bits : bits_ + 1;
  const std::size_t count = std::size_t{1} << bits;
  auto buckets = std::make_unique<ORBInvokeRec*[]>(count);  // all null
  std::unique_ptr<ORBInvokeRec*[]> old = std::exchange(buckets_, std::move(buckets));
  const std::size_t old_count = std::exchange(buckets_count_, count);
  bits_ = bits;
  for (std::size_t i = 0; i < old_count; ++i) {
    for (ORBInvokeRec* rec = old[i]; rec != nullptr;) {
      ORBInvokeRec* next = rec->table_next_;
      ORBInvokeRec*& head = buckets_[bucket(rec->id())];
      rec->table_next_ = head;
      head = rec;
      rec = next;
    }
  }
}

}  // namespace CORBA
