/*
 * Checks how a CORBA context stores string properties, inherits them from its parent, selects them
 * by pattern and crosses the wire. Expected octets are put together by hand with context_octets
 * and trimmed, then compared with what encoded takes from the context, so the encoder is not its
 * own judge. The ContextTree fixture supplies a parent and a child whose names overlap; the plain
 * tests work on a single context. The hand-made octets are little-endian, so the comparisons need
 * an encoder that writes in that order.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/context.h>
#include <zorv/types/dii.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <string>
#include <vector>

namespace {

using CORBA::Buffer;
using CORBA::Octet;
using CORBA::ULong;
using Octets = std::vector<Octet>;

CORBA::Any text(const char* value) {
  CORBA::Any any;
  any <<= value;
  return any;
}

// The low octet goes first and each cast drops the higher bits: 6 becomes 6, 0, 0, 0.
Octets little_endian_ulong(ULong value) {
  return {Octet(value), Octet(value >> 8), Octet(value >> 16), Octet(value >> 24)};
}

// The CDR form of a context: the count of strings, then the strings, each padded to the next multiple of four.
Octets context_octets(const std::vector<std::string>& strings) {
  Octets octets = little_endian_ulong(static_cast<ULong>(strings.size()));
  for (const std::string& s : strings) {
    // The length counts the terminating zero. "a" becomes 2, 0, 0, 0, 'a', 0 and two octets of
    // padding, so the next length starts on a multiple of four.
    const Octets length = little_endian_ulong(static_cast<ULong>(s.size() + 1));
    octets.insert(octets.end(), length.begin(), length.end());
    octets.insert(octets.end(), s.begin(), s.end());
    octets.push_back(0);
    while (octets.size() % 4 != 0) octets.push_back(0);
  }
  return octets;
}

// Without patterns the context sends all it has or inherits. The octets are copied out because the
// encoder ends with this call.
Octets encoded(const CORBA::Context& context, const std::vector<std::string>& patterns = {}) {
  ZORV::CDREncoder encoder;
  EXPECT_TRUE(context.encode(encoder, patterns));
  const Buffer& written = *encoder.buffer();
  return Octets(written.data(), written.data() + written.length());
}

// Padding after the last string belongs to whatever follows; the encoder writes none.
Octets trimmed(Octets octets, const std::string& last) {
  // The argument last must be the final string of the octets. "3" takes 2 octets with its zero, so
  // 2 of padding go; "outer b" takes 8, and the outer remainder turns 4 into 0, so nothing goes.
  octets.resize(octets.size() - (4 - (last.size() + 1) % 4) % 4);
  return octets;
}

// The name a is in both contexts, b only in the parent and c only in the child, so a result shows
// which contexts were searched and whose value won.
class ContextTree : public testing::Test {
 protected:
  ContextTree() : parent_(new CORBA::Context("outer")) {
    parent_->set_one_value("a", text("outer a"));
    parent_->set_one_value("b", text("outer b"));
    parent_->create_child("inner", child_.out());
    child_->set_one_value("a", text("inner a"));
    child_->set_one_value("c", text("inner c"));
  }

  // The child does not keep its parent alive, so this reference has to last as long as a test
  // expects inherited values.
  CORBA::Context_var parent_;
  CORBA::Context_var child_;
};

TEST_F(ContextTree, SendsTheAncestorsPropertiesOverriddenByCloserOnes) {
  // Names and values alternate, so three properties make a count of 6. The child's a hides the
  // parent's.
  const std::vector<std::string> all = {"a", "inner a", "b", "outer b", "c", "inner c"};
  EXPECT_EQ(encoded(*child_), trimmed(context_octets(all), all.back()));

  const std::vector<std::string> some = {"a", "inner a", "b", "outer b"};
  // The asterisk also matches no characters at all, so b* selects b itself.
  EXPECT_EQ(encoded(*child_, {"a", "b*"}), trimmed(context_octets(some), some.back()));
  // A pattern that selects nothing is no failure: encode still returns true and writes a count of
  // 0.
  EXPECT_EQ(encoded(*child_, {"x*"}), little_endian_ulong(0));

  // Setting a name again replaces its value in place.
  parent_->set_one_value("a", text("outer A"));
  const std::vector<std::string> outer = {"a", "outer A", "b", "outer b"};
  EXPECT_EQ(encoded(*parent_), trimmed(context_octets(outer), outer.back()));
}

// The names and values of a list, in order, as name=value.
std::vector<std::string> entries(CORBA::NVList_ptr list) {
  std::vector<std::string> out;
  for (ULong i = 0; i < list->count(); ++i) {
    const char* value = nullptr;
    EXPECT_TRUE(*list->item(i)->value() >>= value);
    out.push_back(std::string(list->item(i)->name()) + "=" + value);
  }
  return out;
}

CORBA::ContextList_var names(const std::vector<const char*>& patterns) {
  CORBA::ContextList_var list = new CORBA::ContextList;
  for (const char* pattern : patterns) list->add(pattern);
  return list;
}

TEST_F(ContextTree, GetsValuesFromTheStartScopeUpOverriddenByCloserContexts) {
  struct Case {
    const char* scope;
    CORBA::Flags flags;
    std::vector<const char*> patterns;
    std::vector<std::string> expected;
  };
  // A null or empty scope starts at the child itself, and a name starts at the context so called.
  // From "outer" the child is not consulted, hence a=outer a. CTX_RESTRICT_SCOPE stops the climb,
  // which loses b. The patterns b and a* still give a first, so their order does not set the order
  // of results.
  const std::vector<Case> cases = {
      {"", 0, {"*"}, {"a=inner a", "b=outer b", "c=inner c"}},
      {nullptr, 0, {"b", "a*"}, {"a=inner a", "b=outer b"}},
      {"", CORBA::Context::CTX_RESTRICT_SCOPE, {"*"}, {"a=inner a", "c=inner c"}},
      {"inner", 0, {"c"}, {"c=inner c"}},
      {"outer", 0, {"*"}, {"a=outer a", "b=outer b"}},
      {"", 0, {"x*"}, {}},
      {"", 0, {}, {}},
  };
  for (const Case& c : cases) {
    CORBA::NVList_var list;
    child_->get_values(c.scope, c.flags, names(c.patterns), list.out());
    EXPECT_EQ(entries(list), c.expected) << (c.scope ? c.scope : "(null)") << " " << c.patterns.size();
  }
  CORBA::NVList_var one;
  child_->get_values("", 0, "c*", one.out());
  EXPECT_EQ(entries(one), (std::vector<std::string>{"c=inner c"}));

  CORBA::NVList_var unused;
  // An unknown scope is an error, unlike a pattern that matches nothing, which gives an empty list
  // above.
  EXPECT_THROW(child_->get_values("nowhere", 0, "*", unused.out()), CORBA::BAD_CONTEXT);
  EXPECT_THROW(child_->get_values("", 0, "", unused.out()), CORBA::BAD_PARAM);
  // The cast picks the overload for a single pattern; a bare nullptr could stand for a list as
  // well.
  EXPECT_THROW(child_->get_values("", 0, static_cast<const char*>(nullptr), unused.out()), CORBA::BAD_PARAM);
}

TEST_F(ContextTree, SetsValuesFromAListAndSendsWhatAContextListSelects) {
  CORBA::NVList_var values = new CORBA::NVList;
  values->add_value("d", text("inner d"), 0);
  values->add_value("a", text("inner A"), 0);
  // The list is merged into the context: d is added, a is replaced and c stays.
  child_->set_values(values);
  CORBA::NVList_var got;
  child_->get_values("", CORBA::Context::CTX_RESTRICT_SCOPE, "*", got.out());
  EXPECT_EQ(entries(got), (std::vector<std::string>{"a=inner A", "c=inner c", "d=inner d"}));

  CORBA::NVList_var bad = new CORBA::NVList;
  CORBA::Any number;
  number <<= CORBA::Long(1);
  bad->add_value("n", number, 0);
  EXPECT_THROW(child_->set_values(bad), CORBA::BAD_PARAM);

  const auto put = [this](CORBA::ContextList_ptr patterns) {
    ZORV::CDREncoder encoder;
    encoder.put_context(*child_, patterns);
    const Buffer& written = *encoder.buffer();
    return Octets(written.data(), written.data() + written.length());
  };
  const std::vector<std::string> some = {"a", "inner A", "b", "outer b"};
  // The patterns come as b, a, yet the properties go out as a, b.
  EXPECT_EQ(put(names({"b", "a"})), trimmed(context_octets(some), some.back()));
  EXPECT_EQ(put(nullptr), encoded(*child_)) << "no list sends every property";
  EXPECT_EQ(put(names({})), little_endian_ulong(0)) << "an empty list sends none";
}

TEST_F(ContextTree, AChildOutlivingItsParentBecomesARoot) {
  EXPECT_EQ(child_->parent(), parent_.in());
  EXPECT_STREQ(child_->context_name(), "inner");
  // This drops the last reference to the parent. The child must forget its pointer then, and b is
  // no longer inherited.
  parent_ = nullptr;
  EXPECT_EQ(child_->parent(), nullptr);
  const std::vector<std::string> own = {"a", "inner a", "c", "inner c"};
  EXPECT_EQ(encoded(*child_), trimmed(context_octets(own), own.back()));
}

TEST(Context, RefusesWhatIsNoStringPropertyAndDeletesByPattern) {
  CORBA::Context_var context = new CORBA::Context("");
  CORBA::Any number;
  number <<= CORBA::Long(5);
  EXPECT_THROW(context->set_one_value("n", number), CORBA::BAD_PARAM);
  EXPECT_THROW(context->set_one_value(nullptr, text("v")), CORBA::BAD_PARAM);

  for (const char* name : {"x1", "y", "x2", "x"}) context->set_one_value(name, text(name));
  EXPECT_THROW(context->delete_values(""), CORBA::BAD_PARAM);
  EXPECT_THROW(context->delete_values(nullptr), CORBA::BAD_PARAM);
  // Takes x, x1 and x2. That y alone is left also shows that the refused n was not stored, since
  // x* would not have removed it.
  context->delete_values("x*");
  const std::vector<std::string> left = {"y", "y"};
  EXPECT_EQ(encoded(*context), trimmed(context_octets(left), left.back()));
  // Unlike selecting, deleting with a pattern that matches nothing is an error.
  EXPECT_THROW(context->delete_values("x*"), CORBA::BAD_CONTEXT);
  EXPECT_THROW(context->delete_values("y*z"), CORBA::BAD_CONTEXT) << "an inner asterisk is an ordinary character";
}

TEST(Context, IsReadBackInOrderWithLaterPairsReplacingEarlierOnes) {
  const Octets good = context_octets({"k", "1", "m", "2", "k", "3"});
  ZORV::CDRDecoder decoder(new Buffer(good.data(), static_cast<ULong>(good.size())), TRUE, CORBA::LittleEndian);
  CORBA::Context_var context = new CORBA::Context(decoder);
  const std::vector<std::string> read = {"k", "3", "m", "2"};
  EXPECT_EQ(encoded(*context), trimmed(context_octets(read), read.back()));
  EXPECT_STREQ(context->context_name(), "");

  // The good form has 4 + 6 * 8 = 52 octets. Cutting 4 leaves the last string's length of 2 with
  // no characters behind it. The huge count is even, so it cannot be refused as an odd one.
  const std::vector<Octets> bad = {
      context_octets({"k", "1", "m"}),       // an odd count
      Octets(good.begin(), good.end() - 4),  // truncated
      little_endian_ulong(0x7FFFFFFE),       // a count beyond the octets sent
  };
  for (const Octets& octets : bad) {
    ZORV::CDRDecoder bad_decoder(new Buffer(octets.data(), static_cast<ULong>(octets.size())), TRUE,
                                 CORBA::LittleEndian);
    // The object needs a name: CORBA::Context(bad_decoder) as a statement would declare a new
    // variable called bad_decoder instead of decoding.
    EXPECT_THROW(CORBA::Context context_from(bad_decoder), CORBA::MARSHAL);
  }
}

TEST_F(ContextTree, TravelsInAnAnyAsItsSelectedProperties) {
  CORBA::Any any;
  any <<= child_.in();
  CORBA::TypeCode_var type = any.type();
  EXPECT_TRUE(type->equal(CORBA::_tc_Context));
  ZORV::CDREncoder encoder;
  ASSERT_TRUE(any.marshal(encoder));
  const Buffer& written = *encoder.buffer();
  EXPECT_EQ(Octets(written.data(), written.data() + written.length()), encoded(*child_));

  CORBA::Context_ptr read = nullptr;
  ASSERT_TRUE(any >>= read);
  // The inherited b travelled as a plain property, so the context read back gives the same octets
  // without a parent.
  EXPECT_EQ(read->parent(), nullptr);
  EXPECT_EQ(encoded(*read), encoded(*child_));
  CORBA::Long number = 0;
  EXPECT_FALSE(any >>= number);

  // A nil context is written as an empty one.
  CORBA::Context_ptr nil = nullptr;
  ZORV::CDREncoder empty;
  CORBA::_stc_Context->marshal(empty, &nil);
  EXPECT_EQ(Octets(empty.buffer()->data(), empty.buffer()->data() + empty.buffer()->length()), little_endian_ulong(0));
}

}  // namespace
