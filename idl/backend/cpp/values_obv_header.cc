// The OBV_ classes of the header: for every concrete valuetype a class that holds its state members and defines
// their accessors, from which the application's class derives to supply the operations. They stand in a pass of
// their own near the end of the header, in namespaces named with "OBV_" before the outermost module.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/values.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

void CodeGenCPPCommon::emit_obv_obj(const IRObj& entry) {
  CORBA::IRObject_ptr d = entry.object.in();
  if (check_for_included_defn(d, true) || d->def_kind() != CORBA::dk_Value || entry.forward) return;
  ObjVar<CORBA::ValueDef> v = CORBA::ValueDef::_narrow(d);
  ZORV_ASSERT(!CORBA::is_nil(v.in()));
  CORBA::String_var absolute = v->absolute_name();
  if (db.is_in_forward_dcl(absolute.in())) {
    emit_ForwardDcl(v.in());
    return;
  }
  ObjVar<CORBA::Container> outer = v->defined_in();
  enter_scope(outer.in(), "OBV_");
  if (!v->is_abstract()) emit_obv_skel(v.in());
}

// The member-wise constructor's parameter of one member: anonymous sequences by reference to their type, anonymous
// arrays with their dimensions after the name; the name is the stored one after "_", clear of keywords.
std::string CodeGenCPPUtil::obv_parameter(const StateMember& member, bool in_class) {
  CORBA::TypeCode_var tc = member.type->type();
  const std::string name = " _" + member.ir_name;
  if (tc->is_sequence() && !tc->is_alias())
    return (in_class ? "const _" + member.name + "_seq&" : "const " + sequence_type(member.type.in()) + "&") + name;
  if (tc->is_array() && !tc->is_alias())
    return "const " + array_element_type(member.type.in()) + name + array_suffix(member.type.in());
  const auto in = spelled(member.type.in(), Role::in);
  if (!in) {
    error("the state member " + member.ir_name + " has a type that no C++ parameter can have");
    return {};
  }
  return *in + name;
}

void CodeGenCPPCommon::emit_obv_skel(CORBA::ValueDef_ptr v) {
  const bool relative = use_rel_names(false);
  const ValueNames names(v);
  const std::string class_name = names.prefix + names.name;
  print({{"N", names.name}}, R"(

    // OBV class for valuetype $N$
  )");
  if (names.base.empty()) {
    o << "class " << params.export_prefix << class_name << " : virtual public " << names.qualified << std::endl;
  } else {
    print({{"EP", params.export_prefix}, {"C", class_name}, {"Q", names.qualified}, {"QB", names.base}}, R"(
      class $EP$$C$ :
        virtual public $Q$,
        virtual public OBV_$QB$
    )");
  }
  o << "{" << std::endl << indent;

  // Constructors are protected while operations, which the application's class supplies, remain.
  const ValueChain& chain = value_chain(v);
  bool public_now = !chain.operations;
  o << (public_now ? "public:" : "protected:") << std::endl << indent;
  o << class_name << " ();" << std::endl;
  const auto members = all_members(chain);
  if (!members.empty()) {
    std::string parameters;
    for (const StateMember& member : members) {
      parameters += (parameters.empty() ? "" : ", ") + obv_parameter(member, false);
    }
    o << class_name << " (" << parameters << ");" << std::endl;
  }
  o << "virtual ~" << class_name << "();" << std::endl << std::endl;

  const auto& own = chain.own;
  for (const StateMember& member : own) {
    if (member.is_public != public_now) {
      public_now = member.is_public;
      o << exdent << (public_now ? "public:" : "protected:") << std::endl << indent;
    }
    emit_union_member_decl(member.type.in(), member.ir_name.c_str(), false);
  }
  o << std::endl << exdent << "private:" << std::endl << indent;
  o << "struct _M {" << std::endl << indent;
  for (const StateMember& member : own) {
    if (const auto declarator = member_declaration(member.type.in(), member.name)) o << *declarator << ";" << std::endl;
  }
  // Value-initialised: a value made by its default constructor sends no unset octets.
  o << exdent << "} _m{};" << std::endl;
  o << exdent << exdent << "};" << std::endl << std::endl;
  use_rel_names(relative);
}
