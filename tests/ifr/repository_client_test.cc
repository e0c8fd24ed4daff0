// What the ORB asks of a repository once its client side is installed: a servant's interface definition and the
// argument list of an operation, with no socket opened.
#include <zorv/types/dii.h>

#include "ifr_fixture.h"

namespace {

TEST_F(IfrTest, ObjectsFindTheirInterfaceAndOperationsTheirArguments) {
  ZORV::install_interface_repository_client();
  orb->set_initial_reference("InterfaceRepository", repo.in());

  // The repository's own objects are servants like any other: their skeleton asks the repository for their id.
  CORBA::InterfaceDef_var module_interface =
      repo->create_interface("IDL:omg.org/CORBA/ModuleDef:1.0", "ModuleDef", "1.0", {});
  CORBA::ModuleDef_var m = module(repo, "M");
  PortableServer::POA_var adapter = root->find_POA("_ZORV_IFR", FALSE);
  CORBA::InterfaceDef_var found = adapter->reference_to_servant(m)->_get_interface();
  ASSERT_FALSE(CORBA::is_nil(found));
  EXPECT_TRUE(found->_is_equivalent(module_interface));
  // Asked through the reference, the request's "_interface" reaches the servant through its POA.
  CORBA::InterfaceDef_var asked = m->_get_interface();
  ASSERT_FALSE(CORBA::is_nil(asked));
  EXPECT_TRUE(asked->_is_equivalent(module_interface));

  CORBA::InterfaceDef_var i = m->create_interface("IDL:M/I:1.0", "I", "1.0", {});
  CORBA::ParDescriptionSeq params(3);
  params.length(3);
  const CORBA::PrimitiveKind kinds[] = {CORBA::pk_long, CORBA::pk_string, CORBA::pk_double};
  const CORBA::ParameterMode modes[] = {CORBA::PARAM_IN, CORBA::PARAM_OUT, CORBA::PARAM_INOUT};
  for (CORBA::ULong k = 0; k < 3; k++) {
    params[k].name = CORBA::string_dup("p");
    params[k].type_def = repo->get_primitive(kinds[k]);
    params[k].mode = modes[k];
  }
  CORBA::IDLType_var void_type = repo->get_primitive(CORBA::pk_void);
  CORBA::OperationDef_var op =
      i->create_operation("IDL:M/I/op:1.0", "op", "1.0", void_type, CORBA::OP_NORMAL, params, {}, {});
  CORBA::NVList_var list;
  orb->create_operation_list(op, list.out());
  ASSERT_EQ(list->count(), 3u);
  const CORBA::Flags flags[] = {CORBA::ARG_IN, CORBA::ARG_OUT, CORBA::ARG_INOUT};
  const CORBA::TCKind types[] = {CORBA::tk_long, CORBA::tk_string, CORBA::tk_double};
  for (CORBA::ULong k = 0; k < 3; k++) {
    EXPECT_EQ(list->item(k)->flags(), flags[k]);
    EXPECT_EQ(CORBA::TypeCode_var(list->item(k)->value()->type())->kind(), types[k]);
  }
}

}  // namespace
