// The code generator base: the repository and the ordered definitions a back end starts from.
#include <sstream>
#include <vector>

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
  using CodeGen::contained_of;
  using CodeGen::container_of;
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

TEST_F(CodeGenTest, TellsWhatIsContainedOrAContainerByKindAsANarrowWould) {
  // module M { interface I { void op(in long p0); attribute long a; }; typedef long T; enum En { x };
  //   native N; const long C = 1; valuetype V {}; valuetype B long; exception E {};
  //   struct S { long plain; string<8> bounded; wstring<3> wide; sequence<long> q; long a[2]; fixed<5,2> f; Object o;
  //              TypeCode code; T alias; I iface; En enumerated; V value; }; };
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::InterfaceDef_var i = iface(m, "I");
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::OperationDef_var(operation(i, "op", {l}));
  CORBA::AttributeDef_var(i->create_attribute("IDL:M/I/a:1.0", "a", "1.0", l, CORBA::ATTR_NORMAL));
  CORBA::AliasDef_var t = alias(m, "T", l);
  CORBA::EnumMemberSeq enumerators;
  enumerators.length(1);
  enumerators[0] = CORBA::string_dup("x");
  CORBA::EnumDef_var en = m->create_enum("IDL:M/En:1.0", "En", "1.0", enumerators);
  CORBA::NativeDef_var(m->create_native("IDL:M/N:1.0", "N", "1.0"));
  CORBA::Any one;
  one <<= CORBA::Long{1};
  CORBA::ConstantDef_var(m->create_constant("IDL:M/C:1.0", "C", "1.0", l, one));
  CORBA::ValueDef_var v = value(m, "V", CORBA::ValueDef::_nil());
  CORBA::ValueBoxDef_var(m->create_value_box("IDL:M/B:1.0", "B", "1.0", l));
  CORBA::ExceptionDef_var(exception(m, "E", {}));
  CORBA::StringDef_var string = repo->create_string(8);
  CORBA::WstringDef_var wstring = repo->create_wstring(3);
  CORBA::SequenceDef_var sequence = repo->create_sequence(0, l);
  CORBA::ArrayDef_var array = repo->create_array(2, l);
  CORBA::FixedDef_var fixed = repo->create_fixed(5, 2);
  CORBA::PrimitiveDef_var object = prim(CORBA::pk_objref);
  CORBA::PrimitiveDef_var type_code = prim(CORBA::pk_TypeCode);
  CORBA::StructDef_var(structure(m, "S",
                                 {{"plain", l},
                                  {"bounded", string},
                                  {"wide", wstring},
                                  {"q", sequence},
                                  {"a", array},
                                  {"f", fixed},
                                  {"o", object},
                                  {"code", type_code},
                                  {"alias", t},
                                  {"iface", i},
                                  {"enumerated", en},
                                  {"value", v}}));

  // Each definition as the repository hands it out: the named ones from their container's contents, every type of
  // the struct's members through the IDLType reference of the member, so that a narrow has to ask.
  std::vector<CORBA::IRObject_var> all;
  all.emplace_back(CORBA::Repository::_duplicate(repo));
  all.emplace_back(CORBA::ModuleDef::_duplicate(m));
  for (CORBA::Container_ptr scope :
       {static_cast<CORBA::Container_ptr>(m.in()), static_cast<CORBA::Container_ptr>(i.in())}) {
    CORBA::ContainedSeq_var contents = scope->contents(CORBA::dk_all, TRUE);
    for (CORBA::ULong n = 0; n < contents->length(); ++n) all.emplace_back(CORBA::Contained::_duplicate(contents[n]));
  }
  CORBA::Contained_var found = m->lookup("S");
  CORBA::StructDef_var s = CORBA::StructDef::_narrow(found);
  CORBA::StructMemberSeq_var members = s->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n)
    all.emplace_back(CORBA::IDLType::_duplicate(members[n].type_def.in()));

  int contained = 0, containers = 0;
  for (const CORBA::IRObject_var& object : all) {
    SCOPED_TRACE(static_cast<int>(object->def_kind()));
    CORBA::Contained_var narrowed = CORBA::Contained::_narrow(object);
    ObjVar<CORBA::Contained> by_kind = NameList::contained_of(object);
    ASSERT_EQ(CORBA::is_nil(by_kind.in()), CORBA::is_nil(narrowed));
    if (!CORBA::is_nil(narrowed)) {
      EXPECT_TRUE(by_kind->_is_equivalent(narrowed));
    }
    CORBA::Container_var holder = CORBA::Container::_narrow(object);
    ObjVar<CORBA::Container> holder_by_kind = NameList::container_of(object);
    ASSERT_EQ(CORBA::is_nil(holder_by_kind.in()), CORBA::is_nil(holder));
    contained += !CORBA::is_nil(narrowed);
    containers += !CORBA::is_nil(holder);
  }
  // Both answers occur: the repository, the module, the module's nine definitions and the interface's two, and the
  // twelve member types of which four are named; the repository, the module, the interface, value, exception and
  // struct hold definitions.
  EXPECT_EQ(all.size(), 1 + 1 + 9 + 2 + 12);
  EXPECT_EQ(contained, 1 + 9 + 2 + 4);
  EXPECT_EQ(containers, 1 + 1 + 4 + 2);
}

}  // namespace
