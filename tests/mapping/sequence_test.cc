/*
 * Exercises the sequence templates through two kinds of elements: Counted, which tallies how many
 * objects live and how often one is transferred, and holders of references, values and strings. A
 * length change destroys or default-constructs elements inside the existing room where it fits, so
 * the tests compare element values, live counts and maximum() before and after. Copies, foreign
 * buffers, bounds and orphaned buffers are then judged by who still owns what. The tally is static
 * and shared by the tests, so the fixture resets it before each one and expects it back at zero
 * afterwards.
 */
#include <gtest/gtest.h>
#include <zorv/base/kept_blocks.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "counted.h"
#include "object_test_types.h"

namespace {

// TearDown runs once the test body's locals are gone, so a nonzero live count there means that a
// sequence or buffer kept an element alive. A count below zero would mean an element destroyed
// twice.
class SequenceTest : public testing::Test {
 protected:
  void SetUp() override { Counted::reset(); }
  void TearDown() override { EXPECT_EQ(Counted::live, 0); }
};

using CountedSeq = SequenceTmpl<Counted, ZORV_TID_DEF>;
using OctetSeq = SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>;

// The second template argument keeps these apart even where both element types are one and the
// same C++ type.
static_assert(!std::is_same_v<OctetSeq, SequenceTmpl<CORBA::Boolean, ZORV_TID_BOOL>>,
              "sequences of octets and booleans must be told apart by overloads");

// Shortening from 5 to 2 destroys the elements holding 2, 3 and 4. Growing back to 5 constructs
// new ones in the same room, and these show the default value -1 rather than the old numbers.
TEST_F(SequenceTest, LengthDestroysAndAddsDefaultElementsAndKeepsItsRoom) {
  CountedSeq seq;
  seq.length(5);
  for (CORBA::ULong i = 0; i < 5; ++i) seq[i].value = static_cast<int>(i);
  const CORBA::ULong room = seq.maximum();

  seq.length(2);
  EXPECT_EQ(Counted::live, 2);
  EXPECT_EQ(seq.maximum(), room);
  seq.length(5);
  EXPECT_EQ(seq.maximum(), room);
  std::vector<int> values;
  for (CORBA::ULong i = 0; i < seq.length(); ++i) values.push_back(seq[i].value);
  EXPECT_EQ(values, (std::vector<int>{0, 1, -1, -1, -1}));

  // Basic elements come back zeroed, never with the bytes they held before.
  OctetSeq octets;
  octets.length(4);
  for (CORBA::ULong i = 0; i < 4; ++i) octets[i] = 0xAB;
  octets.length(0);
  octets.length(4);
  for (CORBA::ULong i = 0; i < 4; ++i) EXPECT_EQ(octets[i], 0) << i;

  // So do those of a long sequence, whose block is one kept from an earlier sequence with stale octets in it.
  constexpr CORBA::ULong large = 1 << 20;
  // The time passed lies one whole kept_block_life ahead, so that even a block kept a moment ago
  // already counts as stale and the test need not wait.
  const auto release_all = [] { ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life); };
  // Starts from an empty store; otherwise the nonzero amount asserted below might come from
  // another test's block.
  release_all();
  {
    OctetSeq stale;
    stale.length(large);
    std::memset(stale.get_buffer(), 0xAB, large);
  }
  ASSERT_NE(ZORV::kept_block_octets(), 0U);
  {
    OctetSeq fresh;
    fresh.length(large);
    // The only block kept was the one of the stale sequence, so a count of zero shows that this
    // sequence took that very block, and the zeros counted next were really written over 0xAB.
    EXPECT_EQ(ZORV::kept_block_octets(), 0U) << "the kept block was not taken";
    EXPECT_EQ(std::count(fresh.get_buffer(), fresh.get_buffer() + large, 0), large);
  }
  release_all();
}

// The room must grow by a factor, not by a fixed step. Doubling from 1, for example, reaches 16384
// after 15 changes of room and transfers 1 + 2 + ... + 8192 = 16383 elements, inside both limits
// of 20 and 20000. Growing by one each time would transfer about 50 million.
TEST_F(SequenceTest, GrowingOneElementAtATimeIsAmortisedConstant) {
  constexpr CORBA::ULong count = 10000;
  CountedSeq seq;
  int allocations = 0;
  for (CORBA::ULong i = 0; i < count; ++i) {
    const CORBA::ULong room = seq.maximum();
    seq.length(seq.length() + 1);
    if (seq.maximum() != room) ++allocations;
  }
  EXPECT_EQ(Counted::live, static_cast<int>(count));
  EXPECT_LE(Counted::transfers, static_cast<int>(2 * count));
  EXPECT_LE(allocations, 20);
}

// A struct of the C++ mapping with a string member, as the compiler writes it.
struct Named {
  CORBA::Long id;
  CORBA::String_var name;
};

// Comparing addresses, not contents, is what tells a move from a copy: after all the growth to
// 1000 elements the first string must still lie at the address it had at length 1.
TEST_F(SequenceTest, GrowingMovesTheStringsOfStructsAndCopiesNone) {
  SequenceTmpl<Named, ZORV_TID_DEF> seq;
  seq.length(1);
  seq[0].name = "first";
  const char* first = seq[0].name.in();
  for (CORBA::ULong n = 2; n <= 1000; ++n) seq.length(n);
  EXPECT_EQ(seq[0].name.in(), first);
  EXPECT_STREQ(seq[999].name.in(), "");

  // A moved holder hands its string over and keeps the shared empty one.
  CORBA::String_var from("moved"), to("old");
  const char* moved = from.in();
  to = std::move(from);
  EXPECT_EQ(to.in(), moved);
  EXPECT_STREQ(from.in(), "");  // NOLINT(bugprone-use-after-move): the state a move leaves is the point
  CORBA::String_var taken(std::move(to));
  EXPECT_EQ(taken.in(), moved);
  EXPECT_STREQ(to.in(), "");  // NOLINT(bugprone-use-after-move)
}

// Node is still incomplete where its own member names the sequence of it, so the template must not
// need the element's size merely to be declared as a member.
struct Node {
  int value = 0;
  SequenceTmpl<Node, ZORV_TID_DEF> children;
};

TEST_F(SequenceTest, HoldsItsOwnEnclosingTypeAndCopiesItDeeply) {
  Node root;
  root.children.length(2);
  root.children[1].value = 7;
  root.children[1].children.length(1);
  root.children[1].children[0].value = 9;

  // The source is changed only after the copy is made, at the inner level by a value and at the
  // outer one by a shorter length. The copy keeping 7 and 9 shows that neither level shares
  // elements with it.
  Node copy = root;
  root.children[1].children[0].value = 0;
  root.children.length(1);

  ASSERT_EQ(copy.children.length(), 2u);
  EXPECT_EQ(copy.children[1].value, 7);
  ASSERT_EQ(copy.children[1].children.length(), 1u);
  EXPECT_EQ(copy.children[1].children[0].value, 9);
}

TEST_F(SequenceTest, CopiesAndAssignsElementByElement) {
  CountedSeq seq(100);
  seq.length(2);
  seq[0].value = 1;
  seq[1].value = 2;

  CountedSeq copy(seq);
  EXPECT_EQ(copy.length(), 2u);
  // A copy makes room for the elements there are, here 2, and does not inherit the 100 reserved in
  // the source.
  EXPECT_LT(copy.maximum(), 100u);
  EXPECT_EQ(copy[1].value, 2);

  CountedSeq& self = seq;
  seq = self;
  ASSERT_EQ(seq.length(), 2u);
  EXPECT_EQ(seq[0].value, 1);

  // Makes the target longer than the source, so that the assignment has five elements to destroy:
  // 7 + 2 live before it, 2 + 2 after it.
  copy.length(7);
  copy = seq;
  EXPECT_EQ(copy.length(), 2u);
  EXPECT_EQ(Counted::live, 4);
}

TEST_F(SequenceTest, CopiesFromABufferAndHandsItsOwnBack) {
  Counted* buffer = CountedSeq::allocbuf(3);
  for (int i = 0; i < 3; ++i) buffer[i].value = 10 + i;

  // The room is 10 but only 3 elements are constructed in it, hence 3 in the buffer and 3 here.
  // FALSE leaves the buffer with the caller, and writing to it afterwards does not reach the
  // sequence.
  CountedSeq kept(10, 3, buffer, FALSE);
  buffer[0].value = 0;
  EXPECT_EQ(kept[0].value, 10);
  EXPECT_EQ(Counted::live, 6);

  // Orphaning hands the buffer to the caller and leaves the sequence empty. All 10 places of the
  // buffer now hold constructed elements, not just the 3 in use, which is why the live count is 3
  // + 10; freebuf destroys them all.
  Counted* orphan = kept.get_buffer(TRUE);
  EXPECT_EQ(kept.length(), 0u);
  EXPECT_EQ(orphan[2].value, 12);
  EXPECT_EQ(Counted::live, 3 + 10);
  CountedSeq::freebuf(orphan);

  CountedSeq adopted(3, 3, buffer, TRUE);  // copies, then frees the caller's buffer
  EXPECT_EQ(Counted::live, 3);
  EXPECT_EQ(adopted[2].value, 12);

  // A null buffer is acceptable as long as the length is 0; the room asked for is still provided.
  adopted.replace(4, 0, nullptr);
  EXPECT_EQ(adopted.length(), 0u);
  EXPECT_EQ(adopted.maximum(), 4u);
}

TEST_F(SequenceTest, EmptySequenceGivesABufferWithoutAborting) {
  OctetSeq octets;
  EXPECT_EQ(octets.get_buffer(), nullptr);
  EXPECT_EQ(octets.get_buffer(FALSE), nullptr);
  // Unlike the calls above, orphaning must give a buffer even from an empty sequence, and the
  // caller has to free it.
  CORBA::Octet* orphan = octets.get_buffer(TRUE);
  ASSERT_NE(orphan, nullptr);
  OctetSeq::freebuf(orphan);
  OctetSeq::freebuf(nullptr);

  octets.length(3);
  octets.get_buffer(FALSE)[2] = 5;
  EXPECT_EQ(octets[2], 5);
}

TEST_F(SequenceTest, BoundedRefusesALengthAboveItsBoundAndChangesNothing) {
  using Bounded = BoundedSequenceTmpl<Counted, ZORV_TID_DEF, 3>;
  EXPECT_EQ(Bounded::maximum(), 3u);
  Bounded seq;
  seq.length(2);
  seq[1].value = 4;

  EXPECT_THROW(seq.length(4), CORBA::BAD_PARAM);
  // The largest ULong, where a check that first added to the length would wrap around and let it
  // through.
  EXPECT_THROW(seq.length(0xFFFFFFFF), CORBA::BAD_PARAM);
  // These elements are the test's own locals, so replace may only copy from them here and must not
  // free them.
  Counted buffer[4];
  EXPECT_THROW(seq.replace(4, buffer), CORBA::BAD_PARAM);
  ASSERT_EQ(seq.length(), 2u);
  EXPECT_EQ(seq[1].value, 4);

  seq.length(3);
  EXPECT_EQ(seq.length(), 3u);
  seq.replace(1, buffer);
  EXPECT_EQ(seq.length(), 1u);

  // The same bound holds for the decoders' way to a length.
  BoundedSequenceTmpl<CORBA::Octet, ZORV_TID_OCTET, 3> octets;
  EXPECT_THROW(octets._length_for_overwrite(4), CORBA::BAD_PARAM);
  EXPECT_EQ(octets.length(), 0u);
}

// What code written for any sequence uses (a value box of a sequence forwards all of it), on every template.
template <class Seq>
void buffer_operations_hold(CORBA::ULong bound) {
  using E = typename Seq::ElementType;
  Seq reserved(2);
  EXPECT_EQ(reserved.length(), 0u);
  EXPECT_GE(reserved.maximum(), std::min<CORBA::ULong>(2, bound));
  EXPECT_TRUE(reserved.release());

  E* buffer = Seq::allocbuf(3);
  // The room of 5 asked for here, and of 4 below, is above the bound of 3 in one instantiation and
  // must not throw: only the length is held against a bound.
  Seq copied(5, 2, buffer, FALSE);
  EXPECT_EQ(copied.length(), 2u);
  copied.replace(4, 3, buffer, TRUE);  // frees the buffer after copying it
  EXPECT_EQ(copied.length(), 3u);
  EXPECT_GE(copied.maximum(), 3u);
  if (bound < 3) return;
  EXPECT_EQ(Seq(3, 1, copied.get_buffer()).length(), 1u);
}

TEST_F(SequenceTest, EveryTemplateOffersTheBufferOperations) {
  using Row = CORBA::Long[2];
  // The argument is the bound to expect, with the largest ULong for templates that have none. Row
  // is an array type, which C++ cannot assign as a whole, so the Ind templates have to copy such
  // elements in their own way.
  buffer_operations_hold<CountedSeq>(0xFFFFFFFF);
  buffer_operations_hold<BoundedSequenceTmpl<Counted, ZORV_TID_DEF, 3>>(3);
  buffer_operations_hold<SequenceIndTmpl<CORBA::Long, Row, 2>>(0xFFFFFFFF);
  buffer_operations_hold<BoundedSequenceIndTmpl<CORBA::Long, Row, 2, 4>>(4);
  EXPECT_EQ((BoundedSequenceTmpl<Counted, ZORV_TID_DEF, 3>(100).maximum()), 3u);

  Counted buffer[4];
  using Bounded = BoundedSequenceTmpl<Counted, ZORV_TID_DEF, 3>;
  // The length of 4 is what is refused, not the room of 8; the line above the buffer asks for 100
  // and simply gets 3.
  EXPECT_THROW(Bounded(8, 4, buffer), CORBA::BAD_PARAM);
}

using test_objects::Iface;
using IfaceSeq = IfaceSequenceTmpl<ObjVar<Iface>, Iface*>;
using StringSeq = StringSequenceTmpl<CORBA::String_var>;
using WStringSeq = WStringSequenceTmpl<CORBA::WString_var>;

// The marshallers of basic sequences serve these as they are: they must be the very same types.
static_assert(std::is_same_v<IfaceSeq, SequenceTmpl<ObjVar<Iface>, ZORV_TID_DEF>>);
static_assert(std::is_same_v<StringSeq, SequenceTmpl<CORBA::String_var, ZORV_TID_DEF>>);
static_assert(std::is_same_v<WStringSeq, SequenceTmpl<CORBA::WString_var, ZORV_TID_DEF>>);

// Each reference starts with one count, which its element takes over on assignment, so the test
// releases nothing itself. A copied sequence adds one count per element and gives it back when it
// goes.
TEST(HolderSequence, ReferencesAreCountedByCopiesAndGivenBackByShortening) {
  Iface* refs[3] = {new Iface, new Iface, new Iface};
  {
    IfaceSeq seq;
    seq.length(3);
    for (CORBA::ULong i = 0; i < 3; ++i) seq[i] = refs[i];
    {
      IfaceSeq copy(seq);
      for (Iface* ref : refs) EXPECT_EQ(ref->refs(), 2);
    }
    for (Iface* ref : refs) EXPECT_EQ(ref->refs(), 1);

    const CORBA::ULong room = seq.maximum();
    seq.length(1);
    EXPECT_EQ(Iface::live, 1);
    EXPECT_EQ(seq[0].in(), refs[0]);
    seq.length(3);
    EXPECT_EQ(seq.maximum(), room);
    // The places regained are nil: the references that stood there were released by the shortening
    // and must not reappear.
    EXPECT_EQ(seq[1].in(), nullptr);
    EXPECT_EQ(seq[2].in(), nullptr);

    BoundedIfaceSequenceTmpl<ObjVar<Iface>, Iface*, 2> bounded;
    bounded.length(1);
    bounded[0] = seq[0];
    EXPECT_EQ(refs[0]->refs(), 2);
    EXPECT_THROW(bounded.length(3), CORBA::BAD_PARAM);
    EXPECT_EQ(bounded[0].in(), refs[0]);
  }
  EXPECT_EQ(Iface::live, 0);
}

// What an element gives back may run code that walks the sequence, as a value's release walks the graph of values
// that holds it for a cycle. That code must find only the elements still in the sequence, never one on its way out.
TEST(HolderSequence, AnElementLeavesTheSequenceBeforeItGivesItsValueBack) {
  using test_objects::Value;
  using ValueSeq = SequenceTmpl<ValueVar<Value>, ZORV_TID_DEF>;
  struct Case {
    const char* what;
    void (*drop)(ValueSeq& seq);
  };
  const Case cases[] = {
      {"shortened", [](ValueSeq& seq) { seq.length(1); }},
      {"assigned a shorter one",
       [](ValueSeq& seq) {
         ValueSeq one;
         one.length(1);
         one[0] = new Value;
         seq = one;
       }},
      {"assigned an empty one", [](ValueSeq& seq) { seq = ValueSeq(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ValueSeq seq;
    seq.length(3);
    std::vector<Value*> first;
    // The assignment yields the holder, which converts to the pointer noted here. The vector holds
    // no count of its own and serves only to recognise the three values later.
    for (CORBA::ULong i = 0; i < 3; ++i) first.push_back(seq[i] = new Value);
    int found_inside = 0;
    Value::on_release = [&](Value* given) {
      // The value made for the shorter sequence may be released too, and is none of the three
      // being watched.
      if (std::find(first.begin(), first.end(), given) == first.end()) return;
      for (CORBA::ULong i = 0; i < seq.length(); ++i) found_inside += seq[i].in() == given;
    };
    c.drop(seq);
    // The callback refers to locals of this round. The vector is destroyed before the sequence, so
    // elements released by the sequence's end would otherwise run the callback on a vector already
    // gone.
    Value::on_release = nullptr;
    EXPECT_EQ(found_inside, 0);
  }
  EXPECT_EQ(Value::live, 0);
}

TEST(HolderSequence, StringsGrowEmptyAndAreCopiedAndFreedWithTheSequence) {
  StringSeq seq;
  seq.length(2);
  EXPECT_STREQ(seq[0], "");
  EXPECT_EQ(seq[0].in(), seq[1].in()) << "narrow empty elements share one string";
  seq[1] = "one";
  EXPECT_STREQ(seq[0], "");

  // Assigning one element over three must free all three old strings and leave a copy of the new
  // one, not the source's pointer.
  StringSeq three;
  three.length(3);
  for (CORBA::ULong i = 0; i < 3; ++i) three[i] = CORBA::string_dup("old");
  StringSeq one;
  one.length(1);
  one[0] = "new";
  three = one;
  ASSERT_EQ(three.length(), 1u);
  EXPECT_STREQ(three[0], "new");
  EXPECT_NE(three[0].in(), one[0].in());

  StringSeq orphaned(seq);
  // The orphaned buffer still owns its strings, so freebuf frees both the strings and the array.
  CORBA::String_var* buffer = orphaned.get_buffer(TRUE);
  EXPECT_STREQ(buffer[1], "one");
  StringSeq::freebuf(buffer);

  BoundedStringSequenceTmpl<CORBA::String_var, 1> bounded;
  EXPECT_THROW(bounded.length(2), CORBA::BAD_PARAM);

  WStringSeq wide;
  wide.length(2);
  EXPECT_EQ(wide[0][0], L'\0');
  // Wide strings have no shared empty one, so each new element owns its own.
  EXPECT_NE(wide[0].in(), wide[1].in());
  wide[1] = L"zwei";
  WStringSeq wide_copy(wide);
  // Frees the source's strings before the copy is read, so a copy that shared them would be
  // reading freed memory.
  wide.length(0);
  EXPECT_EQ(std::wstring(wide_copy[1].in()), L"zwei");
}

}  // namespace
