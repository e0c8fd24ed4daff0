// The source of a valuetype's factory class and of its OBV_ class: the factory's identity (the application derives
// from it to implement the initializers), and the OBV_ class's constructors and state accessors.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_stub.h"
#include "backend/cpp/values.h"

void CodeGenCPPStub::emit_value_factory(CORBA::ValueDef_ptr v, const ValueNames& names) {
  CORBA::InitializerSeq_var initializers = v->initializers();
  if (initializers->length() == 0) return;
  print({{"Q", names.qualified}, {"N", names.name}, {"R", names.id}}, R"(
    $Q$_init::$N$_init ()
    {
    }

    $Q$_init::~$N$_init ()
    {
    }

    void *
    $Q$_init::_narrow_helper (const char * repoid)
    {
      if (strcmp (repoid, "$R$") == 0) {
        return (void *) this;
      }
      return NULL;
    }

    $Q$_init *
    $Q$_init::_downcast (CORBA::ValueFactory vf) 
    {
      void * p;
      if (vf && ((p = vf->_narrow_helper ("$R$")))) {
        return ($Q$_init *) p;
      }
      return 0;
    }

  )");
}

void CodeGenCPPStub::emit_obv_definitions(CORBA::ValueDef_ptr v, const ValueNames& names) {
  const bool relative = use_rel_names(false);
  const std::string klass = "OBV_" + names.qualified;
  const std::string ctor = klass + "::" + names.prefix + names.name;
  print({{"N", names.name}, {"C", ctor}}, R"(

    // OBV class for valuetype $N$
    $C$ ()
    {
    }

  )");
  // Every member, inherited ones included, is stored through its modifier, which takes its own reference.
  const ValueChain& chain = value_chain(v);
  const auto members = all_members(chain);
  if (!members.empty()) {
    std::string parameters;
    for (const StateMember& member : members)
      parameters += (parameters.empty() ? "" : ", ") + obv_parameter(member, true);
    o << ctor << " (" << parameters << ")" << std::endl << "{" << std::endl << indent;
    for (const StateMember& member : members)
      o << "this->" << member.name << "(_" << member.ir_name << ");" << std::endl;
    o << exdent << "}" << std::endl << std::endl;
  }
  print({{"K", klass}, {"D", names.prefix + names.name}}, R"(
    $K$::~$D$ ()
    {
    }

  )");
  for (const StateMember& member : chain.own) {
    emit_union_member_accessor(klass, member.type.in(), member.ir_name.c_str());
  }
  use_rel_names(relative);
}
