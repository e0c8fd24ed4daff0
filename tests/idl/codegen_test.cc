// The code generator base: the repository and the ordered definitions a back end starts from.
#include <sstream>

#include "emit/code_gen.h"
#include "order_fixture.h"

namespace {

using idltest::text;

// Writes each listed definition's name, one per line, indented inside the container's name.
class NameList : public CodeGen {
 public:
  NameList(CORBA::Container_ptr c, std::ostream& target) : CodeGen(c) { o.start_output(target, 2); }

  void emit(std::string& name) override {
    o << name << std::endl << indent;
    for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) {
      CORBA::Contained_var c = CORBA::Contained::_narrow(idl_objs[i]->object.in());
      o << (CORBA::is_nil(c) ? std::string("(anonymous)") : text(c->name())) << (idl_objs[i]->forward ? " forward" : "")
        << std::endl;
    }
  }

  CORBA::Repository_ptr repository() const { return repo.in(); }
  using CodeGen::lookup_attribute_by_id;
  using CodeGen::lookup_result_by_id;
};

class CodeGenTest : public idltest::RepositoryTest {};

TEST_F(CodeGenTest, ABackEndListsTheContainersDefinitionsInOrder) {
  // module M { interface A; interface B; interface A { B f(); readonly attribute string<8> s; }; }; module N { ... };
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::InterfaceDef_var a = iface(m, "A");
  CORBA::InterfaceDef_var b = iface(m, "B");
  CORBA::OperationDef_var f =
      a->create_operation("IDL:M/A/f:1.0", "f", "1.0", b, CORBA::OP_NORMAL, CORBA::ParDescriptionSeq(),
                          CORBA::ExceptionDefSeq(), CORBA::ContextIdSeq());
  CORBA::StringDef_var string = repo->create_string(8);
  CORBA::AttributeDef_var(a->create_attribute("IDL:M/A/s:1.0", "s", "1.0", string, CORBA::ATTR_READONLY));
  CORBA::ModuleDef_var n = module(repo, "N");
  CORBA::InterfaceDef_var(iface(n, "Other"));

  std::ostringstream target;
  {
    NameList gen(m, target);
    EXPECT_TRUE(gen.repository()->_is_equivalent(repo));
    CORBA::IDLType_var result = gen.lookup_result_by_id("IDL:M/A/f:1.0");
    EXPECT_TRUE(result->_is_equivalent(b));
    CORBA::IDLType_var type = gen.lookup_attribute_by_id("IDL:M/A/s:1.0");
    EXPECT_TRUE(type->_is_equivalent(string));
    std::string name = "m";
    gen.emit(name);
    EXPECT_EQ(target.str(), "");  // the text reaches the target when the output stops
  }
  EXPECT_EQ(target.str(), "m\n  B forward\n  f\n  s\n  A\n  B\n  (anonymous)\n");

  NameList whole(repo, target);
  EXPECT_TRUE(whole.repository()->_is_equivalent(repo));
}

}  // namespace
