// Values survive the way through a DynAny and back, and through CDR in both byte orders.
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/fixed.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dynany_fixture.h"
#include "support/empty_sequences.h"
#include "support/process_usage.h"
#include "support/sanitizers.h"

namespace {

using Compose = std::function<void(CORBA::Any&)>;

// Sends values from an any into a DynAny and back, and checks that nothing changed on the way. The
// fixed cases are composed by hand on a typed any, while RandomValues first draws a type and then
// fills a DynAny of that type recursively. The random values also pass through through_cdr, once
// per byte order, before they become DynAnys again. The last test builds a list too deep to export
// and measures the heap around the refusals. DynAnys taken straight from the factory are destroyed
// in the loop that made them; those from from_type and from_any are left to the fixture.
CORBA::Any composed(CORBA::TypeCode_ptr tc, const Compose& compose) {
  CORBA::Any a;
  a.set_type(tc);
  // An ASSERT in compose leaves only the lambda, so after a failed step the incomplete any is
  // still returned, with the test already marked as failed.
  compose(a);
  return a;
}

// Each any is written with the any's own composition calls, not through a DynAny.
TEST_F(DynAnyTest, AnyOfEveryKindComesBackEqual) {
  Types t;
  struct Case {
    const char* what;
    CORBA::Any any;
  };
  const Case cases[] = {
      {"struct", composed(t.point,
                          [](CORBA::Any& a) {
                            ASSERT_TRUE(a.struct_put_begin() && a.insert(CORBA::Long{7}) && a.insert("seven") &&
                                        a.struct_put_end());
                          })},
      {"exception", composed(t.oops,
                             [](CORBA::Any& a) {
                               ASSERT_TRUE(a.except_put_begin("IDL:Oops:1.0") && a.insert(CORBA::Short{3}) &&
                                           a.except_put_end());
                             })},
      {"bounded sequence", composed(t.shorts4,
                                    [](CORBA::Any& a) {
                                      // Three elements under a bound of four: the length is given
                                      // at the start, and as many inserts follow.
                                      ASSERT_TRUE(a.seq_put_begin(3) && a.insert(CORBA::Short{1}) &&
                                                  a.insert(CORBA::Short{-2}) && a.insert(CORBA::Short{3}) &&
                                                  a.seq_put_end());
                                    })},
      {"array", composed(t.doubles3,
                         [](CORBA::Any& a) {
                           ASSERT_TRUE(a.array_put_begin() && a.insert(0.5) && a.insert(-1.25) && a.insert(1e300) &&
                                       a.array_put_end());
                         })},
      {"enum", composed(t.colour, [](CORBA::Any& a) { ASSERT_TRUE(a.enum_put(2)); })},
      {"fixed",
       composed(t.money,
                [](CORBA::Any& a) { ASSERT_TRUE(a.insert(CORBA::Any::from_fixed(FixedBase("-123.45"), 5, 2))); })},
      {"derived value", composed(t.derived,
                                 [](CORBA::Any& a) {
                                   // value_put_begin sets id, and value_put_end needs the same id
                                   // to close the value.
                                   CORBA::Long id = 0;
                                   // Base members go first: 1 for b0 and "b" for b1, then 2.5 for
                                   // d0.
                                   ASSERT_TRUE(a.value_put_begin(id) && a.insert(CORBA::Long{1}) && a.insert("b") &&
                                               a.insert(2.5) && a.value_put_end(id));
                                 })},
      {"null box", composed(t.box, [](CORBA::Any& a) { ASSERT_TRUE(a.valuebox_put_ref(0)); })},
      {"union on its default member", composed(t.choice,
                                               [](CORBA::Any& a) {
                                                 // The discriminator 7 matches none of the labels 1,
                                                 // 3 and 4, so the default applies. The selection is
                                                 // the index in the member list, where three_four
                                                 // takes two entries: one is 0, three_four is 1 and
                                                 // 2, other is 3.
                                                 ASSERT_TRUE(a.union_put_begin() && a.insert(CORBA::Long{7}) &&
                                                             a.union_put_selection(3) && a.insert(1.5) &&
                                                             a.union_put_end());
                                               })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DynAny_var d = factory->create_dyn_any(c.any);
    CORBA::Any_var back = d->to_any();
    EXPECT_TRUE(back.in() == c.any);
    DynAny_var copy = d->copy();
    EXPECT_TRUE(copy->equal(d));
    // The copy is a DynAny of its own, so destroying d would not end it.
    copy->destroy();
    d->destroy();
  }
}

// A value around an empty sequence of any basic type, as a peer sends it, makes a DynAny whose any is that value and
// is written as the peer wrote it, whichever alignment the sequence's count ends at.
TEST_F(DynAnyTest, AnEmptySequenceOfEveryBasicTypeComesBackAsItsCountAlone) {
  // Encodes into a fresh big-endian buffer, so both sides of a comparison start at the same
  // alignment, and copies the octets out before the encoder goes.
  const auto octets = [](const std::function<void(ZORV::CDREncoder&)>& write) {
    ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
    write(enc);
    EXPECT_FALSE(enc.failed());
    return std::vector<CORBA::Octet>(enc.buffer()->buffer(), enc.buffer()->buffer() + enc.buffer()->wpos());
  };
  for (const support::EmptySequence& c : support::empty_sequences()) {
    SCOPED_TRACE(c.name);
    const CORBA::Any received = c.received();
    DynAny_ptr d = nullptr;
    // A refusal is caught here so that it fails under its own name and the remaining cases still
    // run.
    try {
      d = from_any(received);
    } catch (const InconsistentTypeCode&) {
      ADD_FAILURE() << "refused";
      continue;
    }
    EXPECT_EQ(d->component_count(), c.alone() ? 0u : c.longs.size());
    CORBA::Any_var back = d->to_any();
    EXPECT_TRUE(back.in() == received);
    // An any is written as its type code followed by its value, so the expected octets are put
    // together from these two parts without an any.
    EXPECT_EQ(octets([&](ZORV::CDREncoder& e) { e.put_any(back.in()); }), octets([&](ZORV::CDREncoder& e) {
                e.put_typecode(*c.type);
                c.put_value(e);
              }));
  }
}

TEST_F(DynAnyTest, DerivedValueListsTheBaseMembersFirst) {
  Types t;
  auto value = as<DynamicAny::DynValue>(from_type(t.derived));
  EXPECT_TRUE(value->is_null());
  // A value DynAny made from a type code starts as null and has no members to list until this
  // call.
  value->set_to_value();
  DynamicAny::NameValuePairSeq_var members = value->get_members();
  ASSERT_EQ(members->length(), 3u);
  EXPECT_STREQ(members[0].id.in(), "b0");
  EXPECT_STREQ(members[1].id.in(), "b1");
  EXPECT_STREQ(members[2].id.in(), "d0");
}

// Random types with random values, made through DynAnys.
class RandomValues {
 public:
  explicit RandomValues(unsigned seed) : rng_(seed) {}

  // At depth 0 only the picks 0 to 8 remain, none of which recurses, so every type ends; type(3)
  // nests at most three constructed types around a simple one.
  TypeCode_var type(int depth) {
    const unsigned pick = below(depth > 0 ? 15 : 9);
    switch (pick) {
      case 0:
        return TypeCode::_duplicate(CORBA::_tc_short);
      case 1:
        return TypeCode::_duplicate(CORBA::_tc_ulong);
      case 2:
        return TypeCode::_duplicate(CORBA::_tc_longlong);
      case 3:
        return TypeCode::_duplicate(CORBA::_tc_double);
      case 4:
        return TypeCode::_duplicate(CORBA::_tc_boolean);
      case 5:
        return TypeCode::_duplicate(CORBA::_tc_octet);
      case 6:
        // A bound of 0 means unbounded; fill writes at most 8 characters, which fits either
        // choice.
        return TypeCode::create_string_tc(below(2) ? 0 : 8);
      case 7:
        return TypeCode::create_enum_tc(id().c_str(), "E", {"a", "b", "c"});
      case 8:
        // One to ten digits with a scale of 0 or 1, so one digit with scale 1 can occur, which
        // leaves no digit before the point.
        return TypeCode::create_fixed_tc(static_cast<CORBA::UShort>(1 + below(10)),
                                         static_cast<CORBA::Short>(below(2)));
      case 9: {
        // Holds the references to the member types while members is built from plain pointers to
        // them.
        std::vector<TypeCode_var> types;
        for (unsigned i = 0, n = 1 + below(3); i < n; ++i) types.push_back(type(depth - 1));
        std::vector<ZORV::TypeCodeMember> members;
        for (auto& m : types) members.push_back({"m" + std::to_string(members.size()), m.in()});
        return TypeCode::create_struct_tc(id().c_str(), "S", members);
      }
      case 10: {
        TypeCode_var element = type(depth - 1);
        // Unbounded or at most 3 elements; fill never sets a length above 3.
        return TypeCode::create_sequence_tc(below(2) ? 0 : 3, element);
      }
      case 11: {
        TypeCode_var element = type(depth - 1);
        return TypeCode::create_array_tc(1 + below(3), element);
      }
      case 12: {
        TypeCode_var a = type(depth - 1);
        TypeCode_var b = type(depth - 1);
        std::vector<ZORV::TypeCodeUnionMember> members = {{"a", a, {false, 1}}, {"b", b, {false, 2}}};
        // Without this default member, the discriminators 0 and 3 select nothing, which gives fill
        // unions with no active member.
        if (below(2)) members.push_back({"c", CORBA::_tc_long, {true, 0}});
        return TypeCode::create_union_tc(id().c_str(), "U", CORBA::_tc_long, members);
      }
      case 13: {
        TypeCode_var original = type(depth - 1);
        return TypeCode::create_alias_tc(id().c_str(), "A", original);
      }
      default: {
        TypeCode_var member = type(depth - 1);
        return TypeCode::create_value_tc(id().c_str(), "V", CORBA::VM_NONE, nullptr,
                                         {{"v", member, CORBA::PUBLIC_MEMBER}});
      }
    }
  }

  // Switches on the unaliased kind, so an alias is filled like the type it names. Constructed
  // kinds come back here through fill_components, one call per component.
  void fill(DynAny_ptr d) {
    TypeCode_var tc = d->type();
    switch (tc->unalias()->kind()) {
      case CORBA::tk_short:
        return d->insert_short(static_cast<CORBA::Short>(rng_()));
      case CORBA::tk_ulong:
        return d->insert_ulong(static_cast<CORBA::ULong>(rng_()));
      case CORBA::tk_longlong:
        // A 32-bit draw shifted by 20 reaches up to 52 bits, so the upper half of the long long is
        // used too.
        return d->insert_longlong(static_cast<CORBA::LongLong>(rng_()) << 20);
      case CORBA::tk_double:
        return d->insert_double(static_cast<double>(rng_()) / 7.0);
      case CORBA::tk_boolean:
        return d->insert_boolean(static_cast<CORBA::Boolean>(below(2)));
      case CORBA::tk_octet:
        return d->insert_octet(static_cast<CORBA::Octet>(rng_()));
      // type never draws a plain long; this kind comes from the union's default member.
      case CORBA::tk_long:
        return d->insert_long(static_cast<CORBA::Long>(rng_()));
      case CORBA::tk_string:
        return d->insert_string(std::string(below(9), static_cast<char>('a' + below(26))).c_str());
      case CORBA::tk_enum:
        return DynamicAny::DynEnum_var(DynamicAny::DynEnum::_narrow(d))->set_as_ulong(below(3));
      case CORBA::tk_fixed: {
        // A digit before the point fits unless every digit lies after it.
        const bool integral = tc->unalias()->fixed_digits() > tc->unalias()->fixed_scale();
        // With digits 1 and scale 1 a drawn 7 becomes "0.7"; with digits 1 and scale 0 it becomes
        // "7".
        const std::string text = (integral ? "" : "0.") + std::to_string(below(10));
        return DynamicAny::DynFixed_var(DynamicAny::DynFixed::_narrow(d))->set_value(text.c_str());
      }
      case CORBA::tk_sequence: {
        DynamicAny::DynSequence_var seq = DynamicAny::DynSequence::_narrow(d);
        // The length comes first because it creates the elements that fill_components then visits;
        // 0 leaves the sequence empty.
        seq->set_length(below(4));
        return fill_components(d);
      }
      case CORBA::tk_union: {
        DynamicAny::DynUnion_var u = DynamicAny::DynUnion::_narrow(d);
        DynAny_var discriminator = u->get_discriminator();
        // Setting the discriminator chooses the active member, so it has to precede the call to
        // member. Of 0 to 3, 1 picks a, 2 picks b, and the others pick c or nothing.
        discriminator->insert_long(static_cast<CORBA::Long>(below(4)));
        if (!u->has_no_active_member()) fill(DynAny_var(u->member()));
        return;
      }
      case CORBA::tk_value:
        // One value in three stays null, as it was created; the others need set_to_value before
        // they have components to fill.
        if (below(3) == 0) return;
        DynamicAny::DynValue_var(DynamicAny::DynValue::_narrow(d))->set_to_value();
        return fill_components(d);
      default:
        return fill_components(d);
    }
  }

 private:
  void fill_components(DynAny_ptr d) {
    for (CORBA::ULong i = 0; i < d->component_count(); ++i) {
      // current_component answers for the position that seek has set. ASSERT_TRUE requires this
      // function to return void.
      ASSERT_TRUE(d->seek(static_cast<CORBA::Long>(i)));
      fill(DynAny_var(d->current_component()));
    }
  }
  unsigned below(unsigned n) { return static_cast<unsigned>(rng_() % n); }
  // The counter runs on across rounds, so no two types drawn from one generator share a repository
  // id.
  std::string id() { return "IDL:T" + std::to_string(next_id_++) + ":1.0"; }

  // Seeded once, so the same seed repeats the same draws and a failing round can be run again.
  std::mt19937 rng_;
  int next_id_ = 0;
};

CORBA::Any through_cdr(const CORBA::Any& a, CORBA::ByteOrder order) {
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, order);
  enc.put_any(a);
  EXPECT_FALSE(enc.failed());
  // Holds just the octets written, up to the write position. The decoder gets FALSE with it
  // because it lives on the stack.
  CORBA::Buffer buf(enc.buffer()->buffer(), enc.buffer()->wpos());
  ZORV::CDRDecoder dec(&buf, FALSE, order);
  CORBA::Any back;
  EXPECT_TRUE(dec.get_any(back));
  return back;
}

TEST_F(DynAnyTest, RandomValuesSurviveAnyCdrAndDynAny) {
  RandomValues random(20261229);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    TypeCode_var tc = random.type(3);
    // Comes straight from the factory, so it is destroyed at the end of its round instead of
    // piling up over 200 rounds.
    DynAny_var d = factory->create_dyn_any_from_type_code(tc);
    random.fill(d);
    CORBA::Any_var a = d->to_any();
    for (CORBA::ByteOrder order : {CORBA::LittleEndian, CORBA::BigEndian}) {
      CORBA::Any back = through_cdr(a.in(), order);
      EXPECT_TRUE(back == a.in());
      DynAny_var again = factory->create_dyn_any(back);
      // Compares the two as DynAnys; the check on twice then compares what they export.
      EXPECT_TRUE(again->equal(d));
      CORBA::Any_var twice = again->to_any();
      EXPECT_TRUE(twice.in() == a.in());
      again->destroy();
    }
    d->destroy();
  }
}

// A list built deeper than an any may nest cannot be composed: its to_any is refused with MARSHAL at the level where
// a part grows too deep, and the anys that the levels around it had begun go with the exception.
TEST_F(DynAnyTest, AValueTooDeepToComposeIsRefusedAndKeepsNothing) {
  // Stands for the struct that is created below under the same repository id, which closes the
  // recursion.
  TypeCode_var self = TypeCode::create_recursive_tc("IDL:List:1.0");
  TypeCode_var rest = TypeCode::create_sequence_tc(0, self);
  TypeCode_var list = TypeCode::create_struct_tc("IDL:List:1.0", "List", {{"v", CORBA::_tc_long}, {"rest", rest}});
  DynAny_ptr head = from_type(list);
  // level releases what it holds when it moves on, so it needs a reference besides the one the
  // fixture keeps.
  DynAny_var level = DynAny::_duplicate(head);
  // Each level is a struct and a sequence, two levels of nesting: 200 more than the bound allows, each of which
  // began an any.
  for (CORBA::ULong i = 0; i < CORBA::DataDecoder::max_depth / 2 + 200; ++i) {
    // Component 1 is rest. It gets one element, a new list node with an empty rest, and that node
    // is the next level.
    ASSERT_TRUE(level->seek(1));
    auto tail = as<DynamicAny::DynSequence>(DynAny_var(level->current_component()));
    tail->set_length(1);
    ASSERT_TRUE(tail->seek(0));
    level = tail->current_component();
  }
  EXPECT_THROW(CORBA::Any_var(head->to_any()), CORBA::MARSHAL);
  // Each refusal copies the parts of a thousand levels, which a sanitizer makes slow; its leak checker finds what
  // one refusal keeps anyway.
  const int refusals = support::sanitized ? 1 : 3;
  // Taken after a first refusal, so memory that the first call leaves in pools is already counted.
  // The allowance is 128 KiB a refusal, 393216 octets for three.
  const std::size_t before = support::heap_octets();
  for (int i = 0; i < refusals; ++i) EXPECT_THROW(CORBA::Any_var(head->to_any()), CORBA::MARSHAL);
  // The buffers' pools move the heap by some tens of kilobytes; the anys of one refusal took over 300.
  EXPECT_LT(support::heap_octets(), before + refusals * 128 * 1024);
}

}  // namespace
