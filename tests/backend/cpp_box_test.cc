// Value boxes, compiled and run: each box kind holds its value with the boxed type's own operations, starts from a
// defined value, copies deeply, answers only its own id, and crosses an any (and so the wire) through the
// marshaller of the type it boxes.
#include "backend/cpp_support.h"

namespace cpptest {
namespace {

// The IDL that both compiling tests share. M is opened three times, so the boxes in the second
// part name types declared in the first. Pick and Series_of are typedefs, which makes Picked and
// Series box through an alias, while Numbers and Few box anonymous sequences, one unbounded and
// one bounded to 2. Triple and Labels give arrays of a plain type and of strings, whose copying
// differs in C++. The last part boxes the three kinds of interface: ordinary, abstract and local.
constexpr const char* boxes_idl = R"(
// Boxes of every kind, the boxed types declared the way applications declare them.
#pragma ignored_by_all "boxes"
module M {
  struct Pair {
    long value;      // the name the box's own data member must not take
    string name;
  };
  union Choice switch (long) { case 1: long one; default: string text; };
  typedef Choice Pick;
  typedef long Triple[3];
  typedef string Labels[2];
  typedef sequence<long> Longs;
  typedef Longs Series_of;
  enum Tone { low, high };
};

module M {
  valuetype Text string;
  valuetype WText wstring;
  valuetype Count long;
  valuetype Level Tone;
  valuetype Money fixed<8,2>;
  valuetype Boxed Pair;
  valuetype Picked Pick;
  valuetype Numbers sequence<long>;
  valuetype Few sequence<string, 2>;
  valuetype Series Series_of;
  valuetype Coords Triple;
  valuetype Names Labels;
  valuetype Anything any;
  valuetype Code TypeCode;
  valuetype Ref Object;
};

module M {
  interface Probe { long id(); };
  abstract interface Shape { double area(); };
  local interface Hook {};
  valuetype ProbeBox Probe;
  valuetype ShapeBox Shape;
  valuetype HookBox Hook;     // holds a local interface: never marshalled
};
)";

// The text stops inside main, with its variables still in scope, and any_checks carries on from
// there, so state set here matters later. The buffer given to numbers has only element 2 set, to
// 8; element 0 then becomes 5, and element 1 is never compared. coords goes from {1, 2, 3} to 20
// in the middle, is copied, and is then set to 0, so only coords_copy still holds 20. CHECK is
// variadic because the comma in FixedTmpl<8, 2> would otherwise split its argument. through_any
// adds a reference since the any keeps its own and releases it on return.
constexpr const char* checks = R"(
#include <cstdio>
#include <cstring>
#include <cwchar>

static int failures = 0;
#define CHECK(...) \
  if (!(__VA_ARGS__)) { std::printf("not so: %s\n", #__VA_ARGS__); ++failures; }

// The box read back from an any that was given it, with a reference of the caller's own.
template <class Box>
Box* through_any(Box* box) {
  CORBA::Any any;
  any <<= box;
  Box* back = nullptr;
  if (!(any >>= back) || back == nullptr || back == box) return nullptr;
  back->_add_ref();
  return back;
}

// A deep copy of the box, through _copy_value.
template <class Box>
Box* copied(Box* box) {
  return Box::_downcast(box->_copy_value());
}

int main() {
  // Simple boxes start from zero and give their value as it is.
  M::Count_var count = new M::Count;
  CHECK(count->_value() == 0)
  count->_value(7);
  CHECK(count->_boxed_in() == 7)
  M::Level_var level = new M::Level(M::high);
  M::Money_var money = new M::Money(FixedTmpl<8, 2>(1.25));
  M::Code_var code = new M::Code(CORBA::_tc_string);
  M::Ref_var ref = new M::Ref;
  CHECK(CORBA::is_nil(ref->_value()) && code->_value()->kind() == CORBA::tk_string)

  M::Text_var text = new M::Text("abc");
  (*text.in())[0] = 'x';
  CHECK(std::strcmp(text->_value(), "xbc") == 0 && std::strcmp(text->_boxed_in(), "xbc") == 0)
  M::WText_var wtext = new M::WText(L"\u00e9t\u00e9");
  CHECK(std::wcscmp(wtext->_value(), L"\u00e9t\u00e9") == 0)

  M::Boxed_var boxed = new M::Boxed;
  boxed->value(3);
  boxed->name("pair");
  CHECK(boxed->_value().value == 3 && std::strcmp(boxed->name(), "pair") == 0)
  M::Choice choice;
  choice.one(1);
  M::Picked_var picked = new M::Picked(choice);
  CHECK(picked.in()->operator->()->_d() == 1 && picked->_value().one() == 1)

  M::Numbers_var numbers = new M::Numbers(4);
  CHECK(numbers->length() == 0 && numbers->maximum() >= 4 && numbers->release())
  CORBA::Long* buffer = M::Numbers::allocbuf(3);
  buffer[2] = 8;
  numbers->replace(3, 3, buffer, TRUE);
  (*numbers.in())[0] = 5;
  CHECK(numbers->length() == 3 && (*numbers.in())[0] == 5 && (*numbers.in())[2] == 8)
  CORBA::String_var* labels = M::Few::allocbuf(1);
  labels[0] = CORBA::string_dup("few");
  M::Few_var few = new M::Few(2, 1, labels, TRUE);
  CHECK(few->length() == 1 && few->maximum() == 2 && std::strcmp((*few.in())[0], "few") == 0)
  M::Longs longs;
  longs.length(1);
  longs[0] = 11;
  M::Series_var series = new M::Series(longs);
  CHECK(series->_value()[0] == 11)

  M::Triple triple = {1, 2, 3};
  M::Coords_var coords = new M::Coords(triple);
  (*coords.in())[1] = 20;
  CHECK(coords->_value()[1] == 20 && triple[1] == 2)
  M::Labels names_in = {"first", "second"};
  M::Names_var names = new M::Names(names_in);
  CHECK(std::strcmp((*names.in())[1], "second") == 0)
  CORBA::Any inner;
  inner <<= CORBA::Long(42);
  M::Anything_var anything = new M::Anything(inner);
  CORBA::Long held = 0;
  CHECK((anything->_value() >>= held) && held == 42)

  // Copies are deep.
  M::Coords_var coords_copy = copied(coords.in());
  (*coords.in())[1] = 0;
  CHECK(coords_copy->_value()[1] == 20)
  M::Boxed_var boxed_copy = copied(boxed.in());
  boxed->name("changed");
  CHECK(std::strcmp(boxed_copy->name(), "pair") == 0)

  // A box answers for its own id only.
  CORBA::ValueBase* as_base = text.in();
  CHECK(M::Text::_downcast(as_base) == text.in() && M::Count::_downcast(as_base) == nullptr)
  CHECK(M::Text::_downcast(static_cast<CORBA::AbstractBase*>(nullptr)) == nullptr)
  CHECK(text->get_value_def() == nullptr && text->_narrow_helper("IDL:M/Count:1.0") == nullptr)

  M::ProbeBox_var probe = new M::ProbeBox(M::Probe::_nil());
  M::ShapeBox_var shape = new M::ShapeBox;
  M::HookBox_var hook = new M::HookBox(M::Hook::_nil());
  CHECK(CORBA::is_nil(probe->_value()) && shape->_value() == nullptr && CORBA::is_nil(hook->_boxed_in()))
)";

// Each box through an any and back: the marshaller of the boxed type reads and writes the value itself.
constexpr const char* any_checks = R"(
  M::Count_var count_back = through_any(count.in());
  CHECK(count_back && count_back->_value() == 7)
  M::Level_var level_back = through_any(level.in());
  CHECK(level_back && level_back->_value() == M::high)
  M::Money_var money_back = through_any(money.in());
  CHECK(money_back && money_back->_value() == FixedTmpl<8, 2>(1.25))
  M::Text_var text_back = through_any(text.in());
  CHECK(text_back && std::strcmp(text_back->_value(), "xbc") == 0)
  M::WText_var wtext_back = through_any(wtext.in());
  CHECK(wtext_back && std::wcscmp(wtext_back->_value(), L"\u00e9t\u00e9") == 0)
  M::Boxed_var boxed_back = through_any(boxed.in());
  CHECK(boxed_back && boxed_back->value() == 3 && std::strcmp(boxed_back->name(), "changed") == 0)
  M::Picked_var picked_back = through_any(picked.in());
  CHECK(picked_back && picked_back->_value().one() == 1)
  M::Numbers_var numbers_back = through_any(numbers.in());
  CHECK(numbers_back && numbers_back->length() == 3 && (*numbers_back.in())[2] == 8)
  M::Few_var few_back = through_any(few.in());
  CHECK(few_back && std::strcmp((*few_back.in())[0], "few") == 0)
  M::Coords_var coords_back = through_any(coords_copy.in());
  CHECK(coords_back && coords_back->_value()[1] == 20 && coords_back->_value()[2] == 3)
  M::Names_var names_back = through_any(names.in());
  CHECK(names_back && std::strcmp((*names_back.in())[0], "first") == 0)
  M::Anything_var anything_back = through_any(anything.in());
  held = 0;
  CHECK(anything_back && (anything_back->_value() >>= held) && held == 42)
  M::Code_var code_back = through_any(code.in());
  CHECK(code_back && code_back->_value()->kind() == CORBA::tk_string)
  M::ProbeBox_var probe_back = through_any(probe.in());
  CHECK(probe_back && CORBA::is_nil(probe_back->_value()))
)";

// any_checks has to follow checks in the same main, as it uses the boxes made there in their final
// state: boxed is by then named "changed", and text reads "xbc". through_any gives null if it gets
// the same box back, so a pass means that a new box was built. held is set back to 0 first, so the
// 42 must come from the any that made the trip. Series, Ref, ShapeBox and HookBox are built and
// checked but not sent through an any.
TEST_F(CppBackEndTest, ValueBoxesHoldTheirValueCopyItAndMarshalIt) {
  check_in_both_standards("boxes", boxes_idl, checks, any_checks);
}

// Under --pseudo without --any no marshaller is written, so no box may use one to write its state.
TEST_F(CppBackEndTest, ValueBoxesCompileUnderPseudo) {
  // The base name decides the names of the generated boxes.h and boxes.cc used below.
  write("boxes.idl", boxes_idl);
  const Outcome generated = idl({"--pseudo", "boxes.idl"});
  // Stops the test here on failure, as the build below needs the generated files.
  ASSERT_EQ(generated.status, 0) << generated;
  // The program uses one box only, and its exit status is the result: 0 if Count gives back the 7
  // it was made with, otherwise 1.
  write("main.cc",
        "#include \"boxes.h\"\nint main() { M::Count_var c = new M::Count(7); return c->_value() == 7 ? 0 : 1; }\n");
  // boxes.cc is compiled whole, so the code of every box in the IDL must build without
  // marshallers, not just that of Count, which main uses.
  const Outcome ran = build_and_run({"boxes.cc", "main.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
}

// Checks both halves of a refusal: the exit status, which a build script would see, and the
// message, which the user reads. Nothing is compiled, since the run is meant to fail.
TEST_F(CppBackEndTest, ValueBoxOfANativeIsOneErrorAndFailsTheRun) {
  // Boxed stands outside any module, so its scoped name in the message is ::Boxed, with nothing
  // before the colons.
  write("native.idl", "// A native type has no value to box.\nnative Handle;\nvaluetype Boxed Handle;\n");
  const Outcome generated = idl({"native.idl"});
  EXPECT_EQ(generated.status, 1);
  // Compares the whole error output and not a part of it, so a second message caused by the same
  // definition would fail the test too. A change to the wording must be made here as well.
  EXPECT_EQ(generated.err, "error: a value box cannot hold the type it names: ::Boxed\n");
}

}  // namespace
}  // namespace cpptest
