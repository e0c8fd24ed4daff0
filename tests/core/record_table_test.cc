// The table of pending records of one shard: what it holds agrees with a map of ids to records through every kind
// of change, also while it grows and when records of one id replace each other.
#include <gtest/gtest.h>
#include <zorv/core/invoke_record.h>

#include "core/record_table.h"

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

using CORBA::ORBInvokeRec;
using CORBA::RecordTable;
using CORBA::ULong;

struct Release {
  void operator()(ORBInvokeRec* rec) const { ORBInvokeRec::_release(rec); }
};
using RecordPtr = std::unique_ptr<ORBInvokeRec, Release>;

std::map<ULong, ORBInvokeRec*> contents(const RecordTable& table) {
  std::map<ULong, ORBInvokeRec*> seen;
  table.for_each([&seen](ORBInvokeRec* rec) { EXPECT_TRUE(seen.emplace(rec->id(), rec).second) << rec->id(); });
  return seen;
}

TEST(RecordTable, AgreesWithAMapThroughGrowthAndReplacement) {
  // Ids as a thread hands them out (runs of neighbours), far apart ones, and two records for each id.
  std::vector<RecordPtr> records;
  for (ULong id = 2; id < 3000; ++id) records.emplace_back(new ORBInvokeRec(id));
  for (ULong id = 0; id < 1000; ++id) records.emplace_back(new ORBInvokeRec(0xFFFFFFFFu - id * 7919u));
  const std::size_t distinct = records.size();
  for (std::size_t i = 0; i < distinct; ++i) records.emplace_back(new ORBInvokeRec(records[i]->id()));

  RecordTable table;
  std::map<ULong, ORBInvokeRec*> model;
  std::mt19937 random(7);
  for (int step = 0; step < 60000; ++step) {
    // Mostly puts early on, so that the table grows well past its first buckets, then as many removals.
    const bool filling = step < 30000;
    ORBInvokeRec* rec = records[random() % records.size()].get();
    const auto held = model.find(rec->id());
    ORBInvokeRec* const before = held == model.end() ? nullptr : held->second;
    switch (random() % 4) {
      case 0:
      case 1:
        if (filling) {
          ASSERT_EQ(table.put(rec), before) << "step " << step;
          model[rec->id()] = rec;
          break;
        }
        [[fallthrough]];
      case 2:
        ASSERT_EQ(table.remove(rec), before == rec) << "step " << step;
        if (before == rec) model.erase(rec->id());
        break;
      case 3:
        ASSERT_EQ(table.find(rec->id()), before) << "step " << step;
        break;
    }
    ASSERT_EQ(table.size(), model.size());
    if (step % 5000 == 0) {
      ASSERT_EQ(contents(table), model) << "step " << step;
    }
  }
  EXPECT_EQ(contents(table), model);

  const std::vector<ORBInvokeRec*> taken = table.take_all();
  EXPECT_TRUE(contents(table).empty());
  EXPECT_EQ(table.size(), 0u);
  std::map<ULong, ORBInvokeRec*> taken_map;
  for (ORBInvokeRec* rec : taken) taken_map.emplace(rec->id(), rec);
  EXPECT_EQ(taken.size(), model.size());
  EXPECT_EQ(taken_map, model);
  EXPECT_EQ(table.find(records.front()->id()), nullptr);

  // An emptied table fills again.
  EXPECT_EQ(table.put(records.front().get()), nullptr);
  EXPECT_EQ(table.find(records.front()->id()), records.front().get());
  EXPECT_TRUE(table.remove(records.front().get()));
  EXPECT_EQ(table.size(), 0u);
}

TEST(RecordTable, ARecordOfTheSameIdTakesThePlaceOfTheOneIn) {
  RecordPtr first(new ORBInvokeRec(40));
  RecordPtr second(new ORBInvokeRec(40));
  RecordPtr neighbour(new ORBInvokeRec(41));
  RecordTable table;
  EXPECT_EQ(table.put(first.get()), nullptr);
  EXPECT_EQ(table.put(neighbour.get()), nullptr);
  EXPECT_EQ(table.put(first.get()), first.get());  // already in: nothing changes
  EXPECT_EQ(table.put(second.get()), first.get());
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table.find(40), second.get());
  EXPECT_FALSE(table.remove(first.get()));  // it has left: its id is another record's now
  EXPECT_EQ(table.find(40), second.get());
  EXPECT_TRUE(table.remove(second.get()));
  EXPECT_EQ(table.find(40), nullptr);
  EXPECT_EQ(table.find(41), neighbour.get());
}

}  // namespace
