// The types of the PortableServer module: their TypeCodes, the wire and any forms of the enumerations and the
// exceptions, the list of POAs that has no wire form, the references that narrow only locally, and the exceptions'
// members and downcasts.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/policy_impl.h>

#include "servant_fixtures.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace PortableServer;
using servant_fixtures::remote_object;

// Writes two lowercase digits per octet, the high half first, so 0x2f gives "2f". An n of 0 gives
// the empty string, and p is then not read.
std::string hex(const CORBA::Octet* p, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

// The inverse of hex: "07000000" gives the octets 7, 0, 0, 0. The test on i + 1 makes an empty
// text give no octets and drops a last digit without a partner. Text that does not start a pair
// with a hex digit makes std::stoul throw.
std::vector<CORBA::Octet> octets(const std::string& text) {
  std::vector<CORBA::Octet> out;
  for (size_t i = 0; i + 1 < text.size(); i += 2)
    out.push_back(static_cast<CORBA::Octet>(std::stoul(text.substr(i, 2), nullptr, 16)));
  return out;
}

// What the marshaller writes of the value, little endian, as hex.
std::string encoded(CORBA::StaticTypeInfo* info, void* value) {
  // The buffer is on the heap and nothing here deletes it; the encoder is passed TRUE along with
  // it. In decoded the buffer is a local one, and the flag is FALSE.
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::LittleEndian);
  info->marshal(enc, value);
  // A failed encoder marks the test as failed but does not stop it, so the caller still gets
  // whatever octets were written.
  EXPECT_FALSE(enc.failed());
  return hex(enc.buffer()->buffer(), enc.buffer()->wpos());
}

// Decodes little-endian octets into value; FALSE when the marshaller refuses them.
bool decoded(CORBA::StaticTypeInfo* info, const std::string& text, void* value) {
  // The order of declaration matters: data outlives buf, and buf outlives dec, so neither is left
  // with a pointer to storage already destroyed.
  const std::vector<CORBA::Octet> data = octets(text);
  CORBA::Buffer buf(data.data(), static_cast<CORBA::ULong>(data.size()));
  ZORV::CDRDecoder dec(&buf, FALSE, CORBA::LittleEndian);
  return info->demarshal(dec, value);
}

// The id is only the middle of a repository id; the test puts the common prefix and ":1.0" around
// it. The member count is compared for enumerations and exceptions only, so the 0 in the alias and
// object reference rows is a filler.
struct TypeCodeCase {
  const char* name;
  CORBA::TypeCode_ptr tc;
  CORBA::TCKind kind;
  const char* id;
  CORBA::ULong members;  // enumerators or exception members
};

TEST(PortableServerTypeCodes, DescribeEachTypeByKindIdAndName) {
  const std::string ps = "IDL:omg.org/PortableServer/";
  const TypeCodeCase cases[] = {
      {"ThreadPolicyValue", _tc_ThreadPolicyValue, CORBA::tk_enum, "ThreadPolicyValue", 3},
      {"LifespanPolicyValue", _tc_LifespanPolicyValue, CORBA::tk_enum, "LifespanPolicyValue", 2},
      {"RequestProcessingPolicyValue", _tc_RequestProcessingPolicyValue, CORBA::tk_enum, "RequestProcessingPolicyValue",
       3},
      {"State", POAManager::_tc_State, CORBA::tk_enum, "POAManager/State", 4},
      {"ObjectId", _tc_ObjectId, CORBA::tk_alias, "ObjectId", 0},
      {"POAList", _tc_POAList, CORBA::tk_alias, "POAList", 0},
      {"AdapterInactive", POAManager::_tc_AdapterInactive, CORBA::tk_except, "POAManager/AdapterInactive", 0},
      {"AdapterInactive", POA::_tc_AdapterInactive, CORBA::tk_except, "POA/AdapterInactive", 0},
      {"InvalidPolicy", POA::_tc_InvalidPolicy, CORBA::tk_except, "POA/InvalidPolicy", 1},
      {"WrongPolicy", POA::_tc_WrongPolicy, CORBA::tk_except, "POA/WrongPolicy", 0},
      {"ForwardRequest", _tc_ForwardRequest, CORBA::tk_except, "ForwardRequest", 1},
      {"NoContext", Current::_tc_NoContext, CORBA::tk_except, "Current/NoContext", 0},
      {"POA", _tc_POA, CORBA::tk_objref, "POA", 0},
      {"POAManager", _tc_POAManager, CORBA::tk_objref, "POAManager", 0},
      {"ThreadPolicy", _tc_ThreadPolicy, CORBA::tk_objref, "ThreadPolicy", 0},
      {"RequestProcessingPolicy", _tc_RequestProcessingPolicy, CORBA::tk_objref, "RequestProcessingPolicy", 0},
      {"ServantLocator", _tc_ServantLocator, CORBA::tk_objref, "ServantLocator", 0},
      {"Current", _tc_Current, CORBA::tk_objref, "Current", 0},
  };
  for (const TypeCodeCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.tc->kind(), c.kind);
    // For example, "POAManager/State" has to come out as
    // "IDL:omg.org/PortableServer/POAManager/State:1.0". The scope is in the id alone; the name is
    // the plain "State".
    EXPECT_EQ(std::string(c.tc->id()), ps + c.id + ":1.0");
    EXPECT_STREQ(c.tc->name(), c.name);
    // A TypeCode has members only for some kinds. Asking an alias or an object reference for
    // member_count raises BadKind, which would end the test.
    if (c.kind == CORBA::tk_enum || c.kind == CORBA::tk_except) {
      EXPECT_EQ(c.tc->member_count(), c.members);
    }
  }
  // The position of an enumerator is also its value on the wire, so a changed order would break
  // peers even if all the names were still there.
  EXPECT_STREQ(_tc_ThreadPolicyValue->member_name(0), "ORB_CTRL_MODEL");
  EXPECT_STREQ(_tc_ThreadPolicyValue->member_name(1), "SINGLE_THREAD_MODEL");
  EXPECT_STREQ(_tc_ThreadPolicyValue->member_name(2), "MAIN_THREAD_MODEL");
  // member_type and content_type hand over a reference that the caller must release, hence the
  // _var for each result.
  CORBA::TypeCode_var index = POA::_tc_InvalidPolicy->member_type(0);
  EXPECT_EQ(index->kind(), CORBA::tk_ushort);
  CORBA::TypeCode_var forward = _tc_ForwardRequest->member_type(0);
  EXPECT_STREQ(forward->id(), "IDL:omg.org/CORBA/Object:1.0");
  // POAList is an alias, so two steps lead to the element: the content of the alias is the
  // sequence, and the content of the sequence is the POA type.
  CORBA::TypeCode_var list = _tc_POAList->content_type();
  CORBA::TypeCode_var element = list->content_type();
  EXPECT_EQ(list->kind(), CORBA::tk_sequence);
  EXPECT_TRUE(element->equal(_tc_POA));
}

TEST(PortableServerEnums, TravelAsUnsignedLongsAndKeepAValueOutsideTheEnumerators) {
  CORBA::Any any;
  any <<= PERSISTENT;
  // Starts at the other enumerator, so that the comparison with 1 fails if the extraction leaves
  // the variable untouched.
  LifespanPolicyValue lifespan = TRANSIENT;
  ASSERT_TRUE(any >>= lifespan);
  EXPECT_EQ(lifespan, 1u);
  CORBA::TypeCode_var type = any.type();
  EXPECT_TRUE(type->equal(_tc_LifespanPolicyValue));
  // Both enumerations are unsigned longs on the wire, so only the TypeCode in the any can make
  // this extraction fail.
  ThreadPolicyValue wrong_type = ORB_CTRL_MODEL;
  EXPECT_FALSE(any >>= wrong_type);

  POAManager::State state = POAManager::DISCARDING;
  // DISCARDING is 2, and little endian puts its low octet first.
  EXPECT_EQ(encoded(_marshaller_PortableServer_POAManager_State, &state), "02000000");
  ThreadPolicyValue value = ORB_CTRL_MODEL;
  // 7 lies beyond the three enumerators, which end at 2. The decoder keeps the number as it is, so
  // code that switches on a decoded value must expect one without a name. Two octets are too few
  // for an unsigned long and are refused.
  ASSERT_TRUE(decoded(_marshaller_PortableServer_ThreadPolicyValue, "07000000", &value));
  EXPECT_EQ(static_cast<CORBA::ULong>(value), 7u);
  EXPECT_FALSE(decoded(_marshaller_PortableServer_ThreadPolicyValue, "0700", &value));
}

TEST(PortableServerExceptions, TravelInAnysWithTheirMembers) {
  CORBA::Any any;
  any <<= POA::InvalidPolicy(2);
  POA::InvalidPolicy copy;
  ASSERT_TRUE(any >>= copy);
  EXPECT_EQ(copy.index, 2);
  // Extraction into a pointer lends the any's own exception. It must not be deleted, and it is
  // good only while the any keeps this value.
  const POA::InvalidPolicy* lent = nullptr;
  ASSERT_TRUE(any >>= lent);
  EXPECT_EQ(lent->index, 2);
  POA::WrongPolicy other;
  EXPECT_FALSE(any >>= other);

  // The repository id (49 octets with its end), one octet of padding, then the index.
  POA::InvalidPolicy three(3);
  // The length 0x31 fills offsets 0 to 3 and the id 4 to 52. The index is an unsigned short and
  // needs an even offset, so it skips 53 and starts at 54.
  EXPECT_EQ(encoded(_marshaller_PortableServer_POA_InvalidPolicy, &three),
            "31000000" + hex(reinterpret_cast<const CORBA::Octet*>(POA::InvalidPolicy::repository_id), 49) +
                "00"
                "0300");
  POA::InvalidPolicy read;
  // The octets start with the repository id, so the demarshaller has to get past it before it
  // reaches the index.
  ASSERT_TRUE(decoded(_marshaller_PortableServer_POA_InvalidPolicy,
                      encoded(_marshaller_PortableServer_POA_InvalidPolicy, &three), &read));
  EXPECT_EQ(read.index, 3);
}

TEST(PortableServerExceptions, EncodeOnlyIntoAnAny) {
  // Makers rather than objects: each turn of the loop gets a fresh exception on the heap, held and
  // deleted through the base class, as code that knows only CORBA::Exception would.
  const std::vector<std::function<CORBA::Exception*()>> makers = {
      [] { return new POAManager::AdapterInactive; },
      [] { return new POA::AdapterAlreadyExists; },
      [] { return new POA::AdapterInactive; },
      [] { return new POA::AdapterNonExistent; },
      [] { return new POA::InvalidPolicy(4); },
      [] { return new POA::NoServant; },
      [] { return new POA::ObjectAlreadyActive; },
      [] { return new POA::ObjectNotActive; },
      [] { return new POA::ServantAlreadyActive; },
      [] { return new POA::ServantNotActive; },
      [] { return new POA::WrongAdapter; },
      [] { return new POA::WrongPolicy; },
      [] { return new ForwardRequest; },
      [] { return new Current::NoContext; },
  };
  for (const auto& make : makers) {
    std::unique_ptr<CORBA::Exception> ex(make());
    SCOPED_TRACE(ex->_repoid());
    ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::LittleEndian);
    // Caught by hand because EXPECT_THROW would not let the minor code and the completion status
    // be looked at.
    try {
      ex->_encode(enc);
      ADD_FAILURE() << "encoded";
    } catch (const CORBA::MARSHAL& m) {
      EXPECT_EQ(m.minor(), 0u);
      EXPECT_EQ(m.completed(), CORBA::COMPLETED_MAYBE);
    }
    // The refusal has to come before the first octet is written, or the buffer would hold the
    // start of an exception.
    EXPECT_EQ(enc.buffer()->wpos(), 0u);
    CORBA::Any any;
    ex->_encode_any(any);
    CORBA::TypeCode_var type = any.type();
    EXPECT_STREQ(type->id(), ex->_repoid());
    // The clone belongs to the caller. Its repository id shows that the copy is of the derived
    // class although it was made through a base pointer.
    std::unique_ptr<CORBA::Exception> clone(ex->_clone());
    EXPECT_STREQ(clone->_repoid(), ex->_repoid());
  }
}

TEST(PortableServerExceptions, ForwardRequestCountsItsReference) {
  CORBA::Object_var target = remote_object();
  const CORBA::Long before = target->_refcnt();
  {
    // The counts go step by step: request adds one, its copy a second, and assigning an empty
    // exception to the copy gives that second one back.
    ForwardRequest request(target);
    EXPECT_EQ(target->_refcnt(), before + 1);
    ForwardRequest copy(request);
    EXPECT_EQ(target->_refcnt(), before + 2);
    copy = ForwardRequest();
    EXPECT_EQ(target->_refcnt(), before + 1);

    CORBA::Any any;
    any <<= new ForwardRequest(target);  // the any copies it and deletes this one
    ForwardRequest out;
    ASSERT_TRUE(any >>= out);
    EXPECT_TRUE(out.forward_reference->_is_equivalent(target));
  }
  // By now request, the any and out are gone. A count above before would mean a leaked reference,
  // one below it a reference released twice.
  EXPECT_EQ(target->_refcnt(), before);
}

TEST(PortableServerExceptions, DowncastByClassAndKeepTheTwoAdapterInactives) {
  POA::WrongPolicy wrong;
  EXPECT_EQ(POA::InvalidPolicy::_downcast(&wrong), nullptr);
  EXPECT_EQ(POA::WrongPolicy::_downcast(&wrong), &wrong);
  POA::InvalidPolicy three(3);
  POA::InvalidPolicy copy(three);
  EXPECT_EQ(copy.index, 3);
  POA::AdapterInactive poa_side;
  POAManager::AdapterInactive manager_side;
  // The two classes share the name AdapterInactive, so the scope within the repository id is what
  // tells them apart.
  EXPECT_STRNE(poa_side._repoid(), manager_side._repoid());
  EXPECT_EQ(POAManager::AdapterInactive::_downcast(&poa_side), nullptr);
  // Handlers are tried in order. The manager's stands first, so it would catch the exception if
  // the two classes were related.
  try {
    poa_side._throwit();
  } catch (const POAManager::AdapterInactive&) {
    ADD_FAILURE() << "caught as the manager's";
  } catch (const POA::AdapterInactive&) {
  }
}

TEST(POAList, HasNoWireFormAndLeavesAnAnyAsItWas) {
  CORBA::Any any;
  any <<= CORBA::Long(5);
  POAList list;
  // The insertion must throw before it touches the any, which is why the 5 put in earlier can
  // still be read.
  EXPECT_THROW(any <<= list, CORBA::MARSHAL);
  CORBA::Long kept = 0;
  EXPECT_TRUE(any >>= kept);
  EXPECT_EQ(kept, 5);
  // Four zero octets would be an ordinary sequence of length 0. Even that is refused, so no list,
  // empty or not, can be decoded.
  EXPECT_FALSE(decoded(_marshaller__seq_PortableServer_POA, "00000000", &list));

  // Asked twice, the marshaller answers with the same pointer. It is not released here.
  CORBA::TypeCode_ptr first = _marshaller__seq_PortableServer_POA->typecode();
  EXPECT_EQ(_marshaller__seq_PortableServer_POA->typecode(), first);
  EXPECT_EQ(first->kind(), CORBA::tk_sequence);
}

TEST(POAList, CopiesCountEachPOA) {
  servant_fixtures::FakePOA* poa = new servant_fixtures::FakePOA;
  // The _var takes over the reference that came with new; the raw pointer stays for reading the
  // count.
  POA_var held = poa;
  const CORBA::Long before = poa->_refcnt();
  {
    POAList list;
    list.length(2);
    // A list element takes over the reference assigned to it, so each needs its own duplicate. Two
    // from these and two from the copy make before + 4.
    list[0] = POA::_duplicate(poa);
    list[1] = POA::_duplicate(poa);
    POAList copy(list);
    EXPECT_EQ(poa->_refcnt(), before + 4);
  }
  EXPECT_EQ(poa->_refcnt(), before);
}

TEST(PortableServerReferences, OnlyANilReferenceTravelsAndOnlyLocalObjectsNarrow) {
  POA_ptr nil = nullptr;
  // The marshaller takes the address of a reference variable, not the reference itself, so a nil
  // is passed as a pointer to a null POA_ptr.
  const std::string nil_ref = encoded(_marshaller_PortableServer_POA, &nil);
  POA_ptr slot = nullptr;
  EXPECT_TRUE(decoded(_marshaller_PortableServer_POA, nil_ref, &slot));
  EXPECT_EQ(slot, nullptr);

  // This reference even claims the repository id of a POA. Decoding and narrowing still refuse it,
  // so the id alone does not make a POA.
  CORBA::Object_var remote = remote_object(POA::repository_id);
  CORBA::Object_ptr plain = remote.in();
  const std::string remote_ref = encoded(CORBA::_stc_Object, &plain);
  EXPECT_FALSE(decoded(_marshaller_PortableServer_POA, remote_ref, &slot));
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(POA::_narrow(remote), nullptr);

  CORBA::Policy_var lifespan =
      new ZORV::POA_Policy<LifespanPolicy, LifespanPolicyValue>(LIFESPAN_POLICY_ID, PERSISTENT);
  EXPECT_EQ(ThreadPolicy::_narrow(lifespan), nullptr);
  LifespanPolicy_var narrowed = LifespanPolicy::_narrow(lifespan);
  ASSERT_NE(narrowed.in(), nullptr);
  EXPECT_EQ(narrowed->value(), PERSISTENT);
  EXPECT_EQ(narrowed->policy_type(), 17u);
  // Narrowing up and down leads back to the same pointer: it adds references to one object and
  // makes no new one.
  CORBA::Policy_var again = CORBA::Policy::_narrow(narrowed);
  EXPECT_EQ(again.in(), lifespan.in());

  CORBA::Any any;
  any <<= narrowed.in();
  LifespanPolicy_ptr out = nullptr;
  EXPECT_FALSE(any >>= out) << "a local object has no IOR to carry";
}

}  // namespace
