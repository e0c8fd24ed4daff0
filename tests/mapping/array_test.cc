/*
 * Checks how arrays of the IDL mapping are allocated, copied, held and stored in sequences.
 * Typedefs and macros first set up two arrays by hand: Matrix, whose elements are plain numbers,
 * and Names, whose elements own strings. The tests then pass slices between the free functions,
 * the owning holders and the lending _forany types, reading values back after a change or a free
 * to see who owns what. Ownership mistakes that change no value show only under a leak or memory
 * checker.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/array.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>

#include "counted.h"

namespace {

// What generated code declares for "typedef long Matrix[2][3];" and "typedef string Names[2];".
typedef CORBA::Long Matrix[2][3];
// A slice is the array without its first dimension, so a Matrix_slice* steps over rows of three
// and m[1][2] reaches the last of the 6 elements.
typedef CORBA::Long Matrix_slice[3];
typedef ArrayFixVar<CORBA::Long, Matrix_slice, Matrix, 6> Matrix_var;
typedef Matrix Matrix_out;
// The enum gives the _forany template an argument of its own, so two arrays with the same element,
// slice and size still yield different types.
enum _dummy_Matrix { _dummy_Matrix_0 };
typedef ArrayFixForAny<CORBA::Long, Matrix_slice, Matrix, 6, _dummy_Matrix> Matrix_forany;
#undef ZORV_ARRAY_ARG
#define ZORV_ARRAY_ARG CORBA::Long
DECLARE_ARRAY_ALLOC(Matrix, ZORV_ARRAY_ARG, Matrix_slice, 6)
DECLARE_ARRAY_DUP(Matrix, ZORV_ARRAY_ARG, Matrix_slice, 6)
DECLARE_ARRAY_FREE(Matrix, ZORV_ARRAY_ARG, Matrix_slice, 6)
DECLARE_ARRAY_COPY(Matrix, ZORV_ARRAY_ARG, Matrix_slice, 6)

typedef CORBA::String_var Names[2];
// With one dimension the slice is the element itself, here a String_var that owns its text.
typedef CORBA::String_var Names_slice;
typedef ArrayVarVar<CORBA::String_var, Names_slice, Names, 2> Names_var;
typedef ArrayVarOut<CORBA::String_var, Names_slice, Names, 2> Names_out;
enum _dummy_Names { _dummy_Names_0 };
typedef ArrayVarForAny<CORBA::String_var, Names_slice, Names, 2, _dummy_Names> Names_forany;
#undef ZORV_ARRAY_ARG
#define ZORV_ARRAY_ARG CORBA::String_var
DECLARE_ARRAY_ALLOC(Names, ZORV_ARRAY_ARG, Names_slice, 2)
DECLARE_ARRAY_DUP(Names, ZORV_ARRAY_ARG, Names_slice, 2)
DECLARE_ARRAY_FREE(Names, ZORV_ARRAY_ARG, Names_slice, 2)

// Arrays declared inside an interface or structure get the same functions as static members.
struct Scope {
  typedef CORBA::Octet Pair[2];
  typedef CORBA::Octet Pair_slice;
  DECLARE_ARRAY_ALLOC(Pair, CORBA::Octet, Pair_slice, 2)
  DECLARE_ARRAY_FREE(Pair, CORBA::Octet, Pair_slice, 2)
};

TEST(Array, AllocatesZeroedAndDuplicatesDeeply) {
  Matrix_slice* m = Matrix_alloc();
  EXPECT_EQ(m[1][2], 0);
  // The duplicate is taken between the two writes: it must still hold 7 when m already holds 8.
  m[1][2] = 7;
  Matrix_slice* copy = Matrix_dup(m);
  m[1][2] = 8;
  EXPECT_EQ(copy[1][2], 7);
  // The destination comes first; after the call copy has the 8 of m.
  Matrix_copy(copy, m);
  EXPECT_EQ(copy[1][2], 8);
  Matrix_free(copy);
  Matrix_free(m);
  Matrix_free(nullptr);
  EXPECT_EQ(Matrix_dup(nullptr), nullptr);

  Scope::Pair_slice* pair = Scope::Pair_alloc();
  Scope::Pair_free(pair);
}

TEST(Array, VarsOwnCopyAndPassTheirArrays) {
  Matrix_var a = Matrix_alloc();
  a[0][1] = 5;
  Matrix_var b(a);
  b[0][1] = 6;
  EXPECT_EQ(a[0][1], 5);
  a = b;
  // Assigning a to itself through a second name must keep its 6; a holder that freed its array
  // before copying would read freed memory.
  Matrix_var& self = a;
  a = self;
  EXPECT_EQ(a[0][1], 6);

  Matrix_var fixed;
  fixed.out()[1][1] = 3;  // the caller's array is made for a fixed-length out argument
  EXPECT_EQ(fixed.in()[1][1], 3);
  // _retn gives the array up and leaves the holder null, so the caller has to free it.
  Matrix_free(fixed._retn());
  EXPECT_EQ(fixed.in(), nullptr);

  Names_var names = Names_alloc();
  names[0] = "first";
  Names_var names_copy(names);
  // Changes one character in place; names still reads "first", which shows that the copy has its
  // own string and not a shared pointer.
  names_copy[0][0] = 'F';
  EXPECT_STREQ(names[0], "first");
  {
    Names_out out(names);  // frees the holder's array now
    EXPECT_EQ(names.in(), nullptr);
    out = Names_dup(names_copy);
  }
  EXPECT_STREQ(names[0], "First");
  names = names_copy;
  EXPECT_STREQ(names[0], "First");
}

TEST(Array, ForAnyLendsAndFreesOnlyWhatItOwns) {
  Matrix_var var = Matrix_alloc();
  var[1][0] = 4;
  {
    // Built without the ownership flag, so the array stays with var, and clear must not free it:
    // var[1][0] is read again below.
    const Matrix_forany lent(var);
    lent.alloc();  // there is an array: nothing is made
    EXPECT_EQ(lent.in(), var.in());
    lent.clear();
  }
  EXPECT_EQ(var[1][0], 4);

  const Matrix_forany empty;
  empty.alloc();
  EXPECT_EQ(empty.in()[1][2], 0);
  empty.clear();  // frees the array it made
  EXPECT_EQ(empty.in(), nullptr);

  Names_forany given(Names_alloc(), TRUE);  // given away: freed with the _forany
  EXPECT_TRUE(given.nocopy());
  Names_forany kept;
  Names_slice* names = Names_alloc();
  // A plain slice pointer is only lent, so the test still owns names and frees it once at the end.
  kept = names;
  EXPECT_FALSE(kept.nocopy());
  // Lending over an array it owns frees that one (LeakSanitizer sees it otherwise) and owns nothing after.
  Names_forany owner(Names_alloc(), TRUE);
  owner = kept;
  EXPECT_EQ(owner.in(), names);
  EXPECT_FALSE(owner.nocopy());
  const Names_forany& same = owner;
  owner = same;
  EXPECT_EQ(owner.in(), names);
  kept.clear();
  owner.clear();
  Names_free(names);
}

TEST(ArraySequence, HoldsWholeArraysThatGrowDefaultAndCopyDeeply) {
  SequenceIndTmpl<CORBA::Long, Matrix, 6> seq;
  seq.length(3);
  // The first index picks the sequence slot, the other two the row and column within that slot's
  // array.
  seq[2][1][2] = 9;
  seq[0][0][0] = 1;
  SequenceIndTmpl<CORBA::Long, Matrix, 6> copy(seq);
  seq[2][1][2] = 0;
  EXPECT_EQ(copy[2][1][2], 9);
  Matrix_slice* slice = copy[2];
  EXPECT_EQ(slice[1][2], 9);

  // Slot 2 holds 9 before the cut to one element. Growing back to three must not bring the old
  // value back.
  copy.length(1);
  copy.length(3);
  EXPECT_EQ(copy[0][0][0], 1);
  EXPECT_EQ(copy[2][1][2], 0) << "a slot given up and grown again is a fresh default";

  // TRUE takes the buffer away from the sequence, which falls to length 0; the caller then
  // releases it with freebuf.
  Matrix* orphan = copy.get_buffer(TRUE);
  EXPECT_EQ(orphan[0][0][0], 1);
  EXPECT_EQ(copy.length(), 0u);
  decltype(copy)::freebuf(orphan);

  SequenceIndTmpl<CORBA::String_var, Names, 2> strings;
  for (CORBA::ULong i = 0; i < 100; ++i) strings.length(i + 1);  // grows by doubling: strings stay intact
  strings[0][1] = "kept";
  strings.length(200);
  EXPECT_STREQ(strings[0][1], "kept");
  EXPECT_STREQ(strings[199][0], "");
  // Room for 200 elements may be over-allocated, but by less than a factor of two.
  EXPECT_LT(strings.maximum(), 400u);

  BoundedSequenceIndTmpl<CORBA::Long, Matrix, 6, 2> bounded;
  bounded.length(2);
  bounded[1][0][0] = 3;
  // The last template argument is the bound of 2. The refused call must leave the length and the
  // elements as they were.
  EXPECT_THROW(bounded.length(3), CORBA::BAD_PARAM);
  EXPECT_EQ(bounded.length(), 2u);
  EXPECT_EQ(bounded[1][0][0], 3);
}

// Tree is still incomplete where it names itself as the element type, so the sequence must not
// need its size just to be declared as a member.
struct Tree {
  Counted label;
  SequenceIndTmpl<Tree, Tree, 1> children;
};

TEST(ArraySequence, HoldsARecursiveType) {
  Counted::reset();
  {
    // The inner block destroys both trees before the count of live labels is checked.
    Tree root;
    root.children.length(2);
    root.children[1].label.value = 5;
    root.children[1].children.length(1);
    Tree copy = root;
    // Emptying root destroys its subtrees; the copy must still reach its own child with 5 and the
    // grandchild below it.
    root.children.length(0);
    ASSERT_EQ(copy.children.length(), 2u);
    EXPECT_EQ(copy.children[1].label.value, 5);
    EXPECT_EQ(copy.children[1].children.length(), 1u);
  }
  EXPECT_EQ(Counted::live, 0);
}

}  // namespace
