// The records of one shard of the ORB's table of pending invocations, found by id.
#pragma once

#include <zorv/core/invoke_record.h>

#include <cstdint>

#include "core/id_table.h"

namespace CORBA {

// How the table reaches a record's id and its link: a record is in at most one table at a time, its ORB's.
struct RecordLinks {
  static std::uint32_t id(const ORBInvokeRec& rec) { return rec.id(); }
  static ORBInvokeRec*& next(ORBInvokeRec& rec) { return rec.table_next_; }
};

using RecordTable = ZORV::IdTable<ORBInvokeRec, RecordLinks>;

}  // namespace CORBA
