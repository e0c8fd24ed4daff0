#include <gtest/gtest.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/var.h>

#include "counted.h"

namespace {

using CountedSeq = SequenceTmpl<Counted, ZORV_TID_DEF>;
using CountedSeq_var = TSeqVar<CountedSeq>;
using CountedSeq_out = TSeqOut<CountedSeq>;

struct Pair {
  Counted first;
  Counted second;
};

// Tells, when it goes, what the holder watching it holds at that moment.
struct Watched {
  static inline const TVarVar<Watched>* watcher = nullptr;
  static inline const Watched* held_when_deleted = nullptr;
  ~Watched() {
    if (watcher) held_when_deleted = *watcher;
  }
};

class HeapHolderTest : public testing::Test {
 protected:
  void SetUp() override { Counted::reset(); }
  void TearDown() override { EXPECT_EQ(Counted::live, 0); }

  static CountedSeq* make(int first, CORBA::ULong length) {
    auto* seq = new CountedSeq;
    seq->length(length);
    for (CORBA::ULong i = 0; i < length; ++i) (*seq)[i].value = first + static_cast<int>(i);
    return seq;
  }
};

TEST_F(HeapHolderTest, SequenceVarCopiesDeeplyAndDeletesWhatItDrops) {
  CountedSeq_var a = make(1, 3);
  CountedSeq_var b(a);
  b[0].value = 9;
  EXPECT_EQ(a[0].value, 1);
  EXPECT_EQ(Counted::live, 6);

  CountedSeq_var c = make(5, 1);
  c = a;  // the old sequence goes, a copy of a's comes
  EXPECT_EQ(c->length(), 3u);
  EXPECT_EQ(Counted::live, 9);

  CountedSeq_var& self = c;
  c = self;
  c = &*c;  // the pointer already held
  EXPECT_EQ(c[2].value, 3);

  CountedSeq_var empty;
  a = empty;
  EXPECT_EQ(a._retn(), nullptr);
}

TEST_F(HeapHolderTest, SequenceVarPassesArgumentsAsTheMappingDoes) {
  CountedSeq_var var = make(1, 2);
  const CountedSeq_var& constant = var;
  EXPECT_EQ(constant.in().length(), 2u);
  EXPECT_EQ(constant[1].value, 2);
  var.inout().length(4);
  EXPECT_EQ(Counted::live, 4);

  CountedSeq*& slot = var.out();
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(Counted::live, 0);
  slot = make(7, 1);

  CountedSeq* taken = var._retn();
  EXPECT_EQ((*taken)[0].value, 7);
  delete taken;

  // Binding an _out empties the holder before the callee runs; the callee's result then belongs to the holder.
  var = make(1, 5);
  CountedSeq_out out(var);
  EXPECT_EQ(Counted::live, 0);
  out = make(3, 2);
  EXPECT_EQ(out[1].value, 4);
  EXPECT_EQ(var[1].value, 4);

  CountedSeq* plain = var._retn();
  CountedSeq* const kept = plain;
  CountedSeq_out bound(plain);  // a plain slot is emptied, not freed
  EXPECT_EQ(plain, nullptr);
  EXPECT_EQ(Counted::live, 2);
  delete kept;
}

TEST_F(HeapHolderTest, StructureVarsOwnCopyAndHandBack) {
  TVarVar<Pair> var = new Pair;
  var->first.value = 1;
  TVarVar<Pair> copy(var);
  copy->first.value = 2;
  EXPECT_EQ(var->first.value, 1);
  copy = var;
  EXPECT_EQ(copy->first.value, 1);
  EXPECT_EQ(Counted::live, 4);

  TVarOut<Pair> out(copy);
  EXPECT_EQ(Counted::live, 2);
  out = var._retn();
  EXPECT_EQ(static_cast<Pair*>(var), nullptr);
  EXPECT_EQ(copy->first.value, 1);

  // A fixed-length holder makes its object for an out argument and returns results by value.
  TFixVar<Pair> fixed;
  fixed.out().second.value = 5;
  Pair result = fixed._retn();
  EXPECT_EQ(result.second.value, 5);
  TFixVar<Pair> other(result);
  other = fixed;
  other = result;
  EXPECT_EQ(other.in().second.value, 5);
  EXPECT_EQ(Counted::live, 2 + 2 * 3);
}

TEST(HeapHolderDeathTest, EmptyHoldersRefuseToBeDereferenced) {
  TSeqVar<CountedSeq> seq;
  TVarVar<Pair> var;
  EXPECT_DEATH(seq->length(), "");
  EXPECT_DEATH(static_cast<CountedSeq&>(seq).length(), "");
  EXPECT_DEATH(seq[0], "");
  EXPECT_DEATH(static_cast<void>(*var), "");
  CountedSeq* slot = nullptr;
  TSeqOut<CountedSeq> out(slot);
  EXPECT_DEATH(out->length(), "");
}

// The object a holder lets go of is deleted once the holder holds the next one: its destructor may give back values
// whose release walks the graph that reaches this very holder.
TEST_F(HeapHolderTest, TheObjectLetGoIsDeletedOnceTheHolderHoldsTheNext) {
  TVarVar<Watched> var(new Watched);
  Watched::watcher = &var;
  Watched* const next = new Watched;
  var = next;
  EXPECT_EQ(Watched::held_when_deleted, next);
  var.out();
  EXPECT_EQ(Watched::held_when_deleted, nullptr);
  Watched::watcher = nullptr;
}

}  // namespace
