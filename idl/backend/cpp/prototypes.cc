// The member declarations of an interface or value: attribute accessors, operations and state member accessors,
// each spelled through the one type table.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "syntax/idl_param.h"

Role CodeGenCPPUtil::role_of(CORBA::ParameterMode mode) {
  switch (mode) {
    case CORBA::PARAM_IN:
      return Role::in;
    case CORBA::PARAM_OUT:
      return Role::out;
    case CORBA::PARAM_INOUT:
      return Role::inout;
  }
  ZORV_UNREACHABLE();
}

void CodeGenCPPCommon::emitPrototypes(CORBA::Container_ptr c, bool pure) {
  const bool relative = use_rel_names(false);
  const Prototype prototype{pure ? "virtual " : "", pure ? " = 0" : "",
                            // C++17 has no dynamic exception specifications; the list stays visible to the reader.
                            params.throw_decl ? " /* throw (CORBA::SystemException) */" : ""};
  emit_attribute_prototypes(c, prototype);
  emit_operation_prototypes(c, prototype);
  emit_state_member_prototypes(c, pure);
  use_rel_names(relative);
}

void CodeGenCPPCommon::emit_attribute_prototypes(CORBA::Container_ptr c, const Prototype& prototype) {
  CORBA::ContainedSeq_var attributes = c->contents(CORBA::dk_Attribute, TRUE);
  for (CORBA::ULong i = 0; i < attributes->length(); ++i) {
    ObjVar<CORBA::AttributeDef> attribute = CORBA::AttributeDef::_narrow(attributes[i].in());
    ZORV_ASSERT(!CORBA::is_nil(attribute.in()));
    ObjVar<CORBA::IDLType> type = attribute->type_def();
    CORBA::String_var simple = attribute->name();
    const std::string name = ID(simple.in());
    const auto result = spelled(type.in(), Role::result);
    const auto in = spelled(type.in(), Role::in);
    if (!result || !in) {
      CORBA::String_var absolute = attribute->absolute_name();
      error(unspelled_attribute(absolute.in()));
      continue;
    }
    o << prototype.virtual_word << *result << " " << name << "()" << prototype.system_only << prototype.abstract << ";"
      << std::endl;
    if (attribute->mode() == CORBA::ATTR_NORMAL) {
      o << prototype.virtual_word << "void " << name << "( " << *in << " value )" << prototype.system_only
        << prototype.abstract << ";" << std::endl;
    }
  }
  if (attributes->length() > 0) o << std::endl;
}

void CodeGenCPPCommon::emit_operation_prototypes(CORBA::Container_ptr c, const Prototype& prototype) {
  CORBA::ContainedSeq_var operations = c->contents(CORBA::dk_Operation, TRUE);
  for (CORBA::ULong i = 0; i < operations->length(); ++i) {
    ObjVar<CORBA::OperationDef> operation = CORBA::OperationDef::_narrow(operations[i].in());
    ZORV_ASSERT(!CORBA::is_nil(operation.in()));
    CORBA::String_var absolute = operation->absolute_name();
    ObjVar<CORBA::IDLType> result_type = operation->result_def();
    const auto result = spelled(result_type.in(), Role::result);
    std::string parameters;
    bool spellable = result.has_value();
    CORBA::ParDescriptionSeq_var described = operation->params();
    for (CORBA::ULong p = 0; p < described->length(); ++p) {
      const auto type = spelled(described[p].type_def.in(), role_of(described[p].mode));
      spellable = spellable && type;
      if (type) parameters += std::string(p > 0 ? "," : "") + " " + *type + " " + ID(described[p].name.in());
    }
    if (!spellable) {
      error(unspelled_operation(absolute.in()));
      continue;
    }
    CORBA::ContextIdSeq_var contexts = operation->contexts();
    if (contexts->length() > 0)
      parameters += std::string(described->length() > 0 ? ", " : "") + "CORBA::Context_ptr _ctx";
    if (!parameters.empty()) parameters += " ";
    CORBA::String_var simple = operation->name();
    o << prototype.virtual_word << *result << " " << ID(simple.in()) << "(" << parameters << ")"
      << raises_comment(operation) << prototype.abstract << ";" << std::endl;
  }
  if (operations->length() > 0) o << std::endl;
}

std::string CodeGenCPPCommon::raises_comment(CORBA::OperationDef_ptr operation) {
  if (!params.throw_decl) return "";
  std::string raises;
  CORBA::ExceptionDefSeq_var exceptions = operation->exceptions();
  for (CORBA::ULong e = 0; e < exceptions->length(); ++e) raises += type_name(exceptions[e].in()) + ", ";
  return " /* throw (" + raises + "CORBA::SystemException) */";
}

void CodeGenCPPCommon::emit_state_member_prototypes(CORBA::Container_ptr c, bool pure) {
  // State members: the class is under "public:" here, and each member's accessors stand under the label of its
  // visibility; the value's class writes its next label itself.
  CORBA::ContainedSeq_var members = c->contents(CORBA::dk_ValueMember, TRUE);
  bool public_now = true;
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    ObjVar<CORBA::ValueMemberDef> member = CORBA::ValueMemberDef::_narrow(members[i].in());
    ZORV_ASSERT(!CORBA::is_nil(member.in()));
    const bool is_public = member->access() == CORBA::PUBLIC_MEMBER;
    if (is_public != public_now) {
      public_now = is_public;
      o << exdent << (is_public ? "public:" : "protected:") << std::endl << indent;
    }
    ObjVar<CORBA::IDLType> type = member->type_def();
    CORBA::String_var simple = member->name();
    emit_union_member_decl(type.in(), simple.in(), pure);
  }
}
