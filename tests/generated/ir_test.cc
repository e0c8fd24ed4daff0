// The generated client side of the interface repository, compiled and run: its TypeCode constants as peers see
// them, and references decoded without a word to the object they name.
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/generated/ir.h>

#include "support/test_adapter.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> member_names(CORBA::TypeCode_ptr tc) {
  std::vector<std::string> names;
  for (CORBA::ULong i = 0; i < tc->member_count(); i++) names.emplace_back(tc->member_name(i));
  return names;
}

TEST(GeneratedIr, TypeCodeConstantsCarryTheWireForms) {
  EXPECT_EQ(static_cast<CORBA::TypeCode_ptr>(CORBA::_tc_IRObject)->stringify(),
            "010000000e00000035000000010000001f00000049444c3a6f6d672e6f72672f434f5242412f49524f626a6563743a312e300000"
            "0900000049524f626a65637400");

  CORBA::TypeCode_ptr kinds = CORBA::_tc_DefinitionKind;
  ASSERT_EQ(kinds->member_count(), 37u);
  EXPECT_STREQ(kinds->member_name(CORBA::dk_PrimaryKey), "dk_PrimaryKey");
  EXPECT_EQ(CORBA::dk_PrimaryKey, 30u);
  EXPECT_STREQ(kinds->member_name(36), "dk_Event");

  const struct {
    CORBA::TypeCode_ptr tc;
    std::vector<std::string> members;
  } structs[] = {
      {CORBA::_tc_ExtInitializer, {"members", "exceptions_def", "exceptions", "name"}},
      {CORBA::InterfaceDef::_tc_FullInterfaceDescription,
       {"name", "id", "defined_in", "version", "operations", "attributes", "base_interfaces", "type"}},
      {CORBA::_tc_ExtAttributeDescription,
       {"name", "id", "defined_in", "version", "type", "mode", "get_exceptions", "set_exceptions"}},
      {CORBA::Container::_tc_Description, {"contained_object", "kind", "value"}},
  };
  for (const auto& s : structs) EXPECT_EQ(member_names(s.tc), s.members) << s.tc->id();

  EXPECT_STREQ(CORBA::Container::_tc_DescriptionSeq->id(), "IDL:omg.org/CORBA/Container/DescriptionSeq:1.0");
  EXPECT_EQ(CORBA::TypeCode_var(CORBA::_tc_ContextIdentifier->content_type())->kind(), CORBA::tk_alias);
  EXPECT_STREQ(CORBA::_tc_Repository->id(), "IDL:omg.org/CORBA/Repository:1.0");
}

TEST(GeneratedIr, ADecodedReferenceIsTakenAtItsWordWithoutARequest) {
  TestAdapter oa;
  // A reference that says only that it is an IRObject, decoded as a Repository: asking the object would hang a
  // reader thread, so nothing is sent and the stub is built as it is.
  CORBA::Object_var obj = oa.make_object("repo", TestAdapter::succeeding(), "IDL:omg.org/CORBA/IRObject:1.0");
  CORBA::Object_var nil;
  for (CORBA::Object_ptr sent : {obj.in(), nil.in()}) {
    ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::LittleEndian);
    CORBA::_stc_Object->marshal(enc, &sent);
    ZORV::CDRDecoder dec(enc.buffer(), FALSE, CORBA::LittleEndian);
    CORBA::Repository_var repo;
    ASSERT_TRUE(_marshaller_CORBA_Repository->demarshal(dec, &repo._for_demarshal()));
    EXPECT_EQ(CORBA::is_nil(repo), CORBA::is_nil(sent));
  }
  EXPECT_TRUE(oa.ids().empty());
  EXPECT_TRUE(CORBA::is_nil(CORBA::Container::_narrow(static_cast<CORBA::AbstractBase_ptr>(nullptr))));
}

}  // namespace
