// The writers of CodeGenIDL for each kind of definition and for types.
#include <zorv/base/assert.h>

#include <string>

#include "backend/idl/code_gen_idl.h"
#include "syntax/keyword_map.h"

namespace {

// The type under every typedef.
CORBA::TCKind real_kind(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  return tc->unalias()->kind();
}

bool is_object_reference(CORBA::TCKind kind) {
  return kind == CORBA::tk_objref || kind == CORBA::tk_abstract_interface || kind == CORBA::tk_local_interface;
}

}  // namespace

std::string CodeGenIDL::absolute_reference(CORBA::Contained_ptr definition) {
  return scoped(text_of(definition->absolute_name()));
}

std::string CodeGenIDL::reference_to(CORBA::Contained_ptr definition) {
  const std::string absolute = text_of(definition->absolute_name());
  const std::string relative = absolute.substr(2);
  // Read back from where the text stands, the name must find this definition and not a nearer one.
  CORBA::Container_ptr scope = CORBA::is_nil(naming_scope_.in()) ? current_scope.in() : naming_scope_.in();
  if (!CORBA::is_nil(scope)) {
    CORBA::Contained_var found = scope->lookup(relative.c_str());
    if (CORBA::is_nil(found) || !found->_is_equivalent(definition)) return scoped(absolute);
  }
  return scoped(relative);
}

std::string CodeGenIDL::exception_names(const CORBA::ExceptionDefSeq& exceptions) {
  std::string names;
  for (CORBA::ULong i = 0; i < exceptions.length(); ++i) {
    if (i > 0) names += ", ";
    names += absolute_reference(exceptions[i]);
  }
  return names;
}

void CodeGenIDL::emitIDLInterface(CORBA::InterfaceDef_ptr i) {
  const CORBA::DefinitionKind kind = i->def_kind();
  const char* prefix = kind == CORBA::dk_AbstractInterface ? "abstract "
                       : kind == CORBA::dk_LocalInterface  ? "local "
                                                           : "";
  put({{"prefix", prefix}, {"name", identifier(text_of(i->name()))}}, "$prefix$interface $name$");
  CORBA::InterfaceDefSeq_var bases = i->base_interfaces();
  if (bases->length() > 0) {
    o << " :" << indent << std::endl;
    for (CORBA::ULong n = 0; n < bases->length(); ++n) {
      put({{"base", absolute_reference(bases[n])}, {"comma", n + 1 < bases->length() ? "," : ""}}, "$base$$comma$\n");
    }
    o << exdent;
  } else {
    o << std::endl;
  }
  o << "{" << std::endl << indent;
  {
    Naming naming(*this, i);
    emitLocalDecls(i);
  }
  o << exdent;
  put({}, "};\n\n");
}

void CodeGenIDL::emitAttribute(CORBA::AttributeDef_ptr a) {
  Naming naming(*this, CORBA::Container_var(a->defined_in()));
  const bool readonly = a->mode() == CORBA::ATTR_READONLY;
  o << (readonly ? "readonly " : "") << "attribute ";
  emit_idl_type(CORBA::IDLType_var(a->type_def()));
  o << " " << identifier(text_of(a->name()));
  CORBA::ExtAttributeDef_var ext = CORBA::ExtAttributeDef::_narrow(a);
  if (!CORBA::is_nil(ext)) {
    CORBA::ExceptionDefSeq_var get = ext->get_exceptions();
    CORBA::ExceptionDefSeq_var set = ext->set_exceptions();
    if (get->length() > 0) {
      o << indent << std::endl;
      put({{"clause", readonly ? "raises" : "getRaises"}, {"names", exception_names(get.in())}}, "$clause$ ($names$)");
      o << exdent;
    }
    if (!readonly && set->length() > 0) {
      o << indent << std::endl;
      put({{"names", exception_names(set.in())}}, "setRaises ($names$)");
      o << exdent;
    }
  }
  o << ";" << std::endl;
}

void CodeGenIDL::emitOperation(CORBA::OperationDef_ptr op) {
  Naming naming(*this, CORBA::Container_var(op->defined_in()));
  if (op->mode() == CORBA::OP_ONEWAY) o << "oneway ";
  emit_idl_type(CORBA::IDLType_var(op->result_def()));
  o << " " << identifier(text_of(op->name())) << "(";
  CORBA::ParDescriptionSeq_var params = op->params();
  for (CORBA::ULong n = 0; n < params->length(); ++n) {
    const CORBA::ParameterDescription& p = params[n];
    if (n > 0) o << ",";
    const char* mode = p.mode == CORBA::PARAM_IN ? "in " : p.mode == CORBA::PARAM_OUT ? "out " : "inout ";
    ZORV_ASSERT(p.mode == CORBA::PARAM_IN || p.mode == CORBA::PARAM_OUT || p.mode == CORBA::PARAM_INOUT);
    o << " " << mode;
    emit_idl_type(p.type_def.in());
    o << " " << identifier(p.name.in());
  }
  if (params->length() > 0) o << " ";
  o << ")" << indent;
  CORBA::ExceptionDefSeq_var exceptions = op->exceptions();
  if (exceptions->length() > 0) {
    o << std::endl;
    put({{"names", exception_names(exceptions.in())}}, "raises( $names$ )");
  }
  CORBA::ContextIdSeq_var contexts = op->contexts();
  if (contexts->length() > 0) {
    std::string names;
    for (CORBA::ULong n = 0; n < contexts->length(); ++n) {
      if (n > 0) names += ", ";
      names += std::string("\"") + contexts[n].in() + "\"";
    }
    o << std::endl;
    put({{"names", names}}, "context( $names$ )");
  }
  o << exdent << ";" << std::endl;
}

void CodeGenIDL::emitValueMember(CORBA::ValueMemberDef_ptr m) {
  Naming naming(*this, CORBA::Container_var(m->defined_in()));
  o << (m->access() == CORBA::PUBLIC_MEMBER ? "public " : "private ");
  CORBA::IDLType_var type = m->type_def();
  emit_idl_type(type);
  o << " " << identifier(text_of(m->name()));
  emit_array_suffix(type);
  o << ";" << std::endl;
}

void CodeGenIDL::emit_member_type(CORBA::IDLType_ptr type, CORBA::Container_ptr owner,
                                  std::vector<ObjVar<CORBA::Contained>>& inlined) {
  // A type defined inside the owner appears in full at its first use, also as the element of an array.
  ObjVar<CORBA::IDLType> element = innermost_element(type);
  if (CORBA::Contained_ptr defined = first_inline_use(element, owner, inlined); !CORBA::is_nil(defined))
    return emitLocal(defined, false);
  emit_idl_type(element);
}

void CodeGenIDL::emitIDLStruct(CORBA::StructDef_ptr s, bool standalone) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_Struct);
  Naming naming(*this, s);
  put({{"name", identifier(text_of(s->name()))}}, "struct $name$ {\n");
  o << indent;
  std::vector<ObjVar<CORBA::Contained>> inlined;
  CORBA::StructMemberSeq_var members = s->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n) {
    const size_t before = inlined.size();
    emit_member_type(members[n].type_def.in(), s, inlined);
    o << " " << identifier(members[n].name.in());
    emit_array_suffix(members[n].type_def.in());
    o << ";" << std::endl;
    if (inlined.size() > before) emit_repoid(inlined.back());
  }
  o << exdent << "}";
  if (standalone) o << ";" << std::endl << std::endl;
}

void CodeGenIDL::emitIDLException(CORBA::ExceptionDef_ptr e) {
  ZORV_ASSERT(e->def_kind() == CORBA::dk_Exception);
  Naming naming(*this, e);
  put({{"name", identifier(text_of(e->name()))}}, "exception $name$ {\n");
  o << indent;
  std::vector<ObjVar<CORBA::Contained>> inlined;
  CORBA::StructMemberSeq_var members = e->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n) {
    const size_t before = inlined.size();
    emit_member_type(members[n].type_def.in(), e, inlined);
    o << " " << identifier(members[n].name.in());
    emit_array_suffix(members[n].type_def.in());
    o << ";" << std::endl;
    if (inlined.size() > before) emit_repoid(inlined.back());
  }
  o << exdent;
  put({}, "};\n\n");
}

void CodeGenIDL::emitIDLUnion(CORBA::UnionDef_ptr u, bool standalone) {
  ZORV_ASSERT(u->def_kind() == CORBA::dk_Union);
  Naming naming(*this, u);
  std::vector<ObjVar<CORBA::Contained>> inlined;
  put({{"name", identifier(text_of(u->name()))}}, "union $name$ switch( ");
  // The discriminator may be an enum defined inside the union: then it is written in full here.
  emit_member_type(CORBA::IDLType_var(u->discriminator_type_def()), u, inlined);
  o << " ) {" << std::endl << indent;
  CORBA::TypeCode_var discriminator = u->discriminator_type();
  const CORBA::TypeCode_ptr real = discriminator->unalias();
  CORBA::UnionMemberSeq_var members = u->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n) {
    const CORBA::UnionMember& m = members[n];
    CORBA::TypeCode_var label_type = m.label.type();
    if (label_type->kind() == CORBA::tk_octet) {
      o << "default:";
    } else if (real->kind() == CORBA::tk_enum) {
      CORBA::ULong value = 0;
      ZORV_ASSERT(m.label.enum_get(value));
      o << "case " << identifier(real->member_name(value)) << ":";
    } else {
      o << "case " << &m.label << ":";
    }
    if (n + 1 < members->length() && std::string(members[n + 1].name.in()) == m.name.in()) {
      o << std::endl;
      continue;
    }
    o << indent << std::endl;
    emit_member_type(m.type_def.in(), u, inlined);
    o << " " << identifier(m.name.in());
    emit_array_suffix(m.type_def.in());
    o << ";" << exdent << std::endl;
  }
  o << exdent << "}";
  if (standalone) o << ";" << std::endl << std::endl;
}

std::vector<ObjVar<CORBA::Contained>> CodeGenIDL::types_defined_in(CORBA::UnionDef_ptr u) {
  std::vector<ObjVar<CORBA::Contained>> inlined;
  const auto note = [&](CORBA::IDLType_ptr type) {
    ObjVar<CORBA::IDLType> element = innermost_element(type);
    first_inline_use(element.in(), u, inlined);
  };
  note(CORBA::IDLType_var(u->discriminator_type_def()));
  CORBA::UnionMemberSeq_var members = u->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n) note(members[n].type_def.in());
  return inlined;
}

void CodeGenIDL::emitIDLEnum(CORBA::EnumDef_ptr e, bool standalone) {
  ZORV_ASSERT(e->def_kind() == CORBA::dk_Enum);
  put({{"name", identifier(text_of(e->name()))}}, "enum $name$ {\n");
  o << indent;
  CORBA::EnumMemberSeq_var members = e->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n) {
    if (n > 0) o << "," << std::endl;
    o << identifier(members[n].in());
  }
  o << exdent << std::endl << "}";
  if (standalone) o << ";" << std::endl << std::endl;
}

void CodeGenIDL::emitIDLConstant(CORBA::ConstantDef_ptr c) {
  ZORV_ASSERT(c->def_kind() == CORBA::dk_Constant);
  Naming naming(*this, CORBA::Container_var(c->defined_in()));
  CORBA::IDLType_var type = c->type_def();
  CORBA::TypeCode_var tc = type->type();
  o << "const ";
  const bool fixed_type = tc->kind() == CORBA::tk_fixed;
  if (fixed_type) {
    o << "fixed";
  } else {
    emit_idl_type(type);
  }
  o << " " << identifier(text_of(c->name())) << " = ";
  const CORBA::TypeCode_ptr real = tc->unalias();
  // The scanner reads a \u escape only in a wide literal, so a typedef of a wide type is written wide too.
  if (real->kind() == CORBA::tk_wchar || real->kind() == CORBA::tk_wstring) o << "L";
  CORBA::Any_var value = c->value();
  if (real->kind() == CORBA::tk_enum) {
    CORBA::ULong n = 0;
    ZORV_ASSERT(value->enum_get(n));
    CORBA::Contained_var enum_def = repo->lookup_id(real->id());
    ZORV_ASSERT(!CORBA::is_nil(enum_def));
    CORBA::Container_var scope = enum_def->defined_in();
    CORBA::Contained_var scope_def = CORBA::Contained::_narrow(scope.in());
    // Enumerators belong to the enum's scope.
    const std::string prefix = CORBA::is_nil(scope_def) ? "::" : absolute_reference(scope_def) + "::";
    o << prefix << identifier(real->member_name(n));
  } else {
    o << &value.in();
  }
  if (real->kind() == CORBA::tk_fixed && fixed_type) o << "D";
  o << ";" << std::endl << std::endl;
}

void CodeGenIDL::emitIDLAlias(CORBA::AliasDef_ptr a) {
  ZORV_ASSERT(a->def_kind() == CORBA::dk_Alias);
  Naming naming(*this, CORBA::Container_var(a->defined_in()));
  CORBA::IDLType_var original = a->original_type_def();
  ZORV_ASSERT(!CORBA::is_nil(original));
  o << "typedef ";
  const bool reference = is_object_reference(real_kind(original));
  emit_idl_type(original);
  o << " " << identifier(text_of(a->name()));
  emit_array_suffix(original);
  o << ";" << std::endl << std::endl;
  if (reference) o << std::endl;
}

void CodeGenIDL::emitIDLNative(CORBA::NativeDef_ptr n) {
  put({{"name", identifier(text_of(n->name()))}}, "native $name$;\n\n");
}

void CodeGenIDL::emitIDLValue(CORBA::ValueDef_ptr v) {
  Naming naming(*this, v);
  o << (v->is_abstract() ? "abstract " : "") << (v->is_custom() ? "custom " : "") << "valuetype "
    << identifier(text_of(v->name()));
  CORBA::ValueDef_var base = v->base_value();
  CORBA::ValueDefSeq_var abstract_bases = v->abstract_base_values();
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  const bool derived = !CORBA::is_nil(base) || abstract_bases->length() > 0;
  if (!CORBA::is_nil(base)) {
    o << " :" << indent << std::endl << (v->is_truncatable() ? "truncatable " : "") << absolute_reference(base);
  }
  for (CORBA::ULong n = 0; n < abstract_bases->length(); ++n) {
    if (n == 0 && CORBA::is_nil(base)) {
      o << " :" << indent;
    } else {
      o << ",";
    }
    o << std::endl << absolute_reference(abstract_bases[n]);
  }
  if (supported->length() > 0) {
    if (derived) {
      o << std::endl;
    } else {
      o << " ";
    }
    o << "supports";
    o << (supported->length() == 1 ? " " : "");
    if (supported->length() > 1) o << std::endl;
    for (CORBA::ULong n = 0; n < supported->length(); ++n) {
      if (n > 0) o << "," << std::endl;
      o << absolute_reference(supported[n]);
    }
  }
  if (derived) o << exdent;
  o << std::endl << "{" << std::endl << indent;
  emitLocalDecls(v);
  CORBA::InitializerSeq_var initializers = v->initializers();
  for (CORBA::ULong n = 0; n < initializers->length(); ++n) {
    const CORBA::Initializer& init = initializers[n];
    o << "factory " << identifier(init.name.in()) << " (";
    for (CORBA::ULong m = 0; m < init.members.length(); ++m) {
      if (m > 0) o << ", ";
      o << "in ";
      emit_idl_type(init.members[m].type_def.in());
      o << " " << identifier(init.members[m].name.in());
    }
    o << ");" << std::endl;
  }
  o << exdent;
  put({}, "};\n\n");
}

void CodeGenIDL::emitIDLValueBox(CORBA::ValueBoxDef_ptr v) {
  Naming naming(*this, CORBA::Container_var(v->defined_in()));
  CORBA::IDLType_var boxed = v->original_type_def();
  o << "valuetype " << identifier(text_of(v->name())) << " ";
  emit_idl_type(boxed);
  emit_array_suffix(boxed);
  o << ";" << std::endl << std::endl;
}

void CodeGenIDL::emit_idl_type(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  if (tc->kind() == CORBA::tk_alias) return emit_idl_type_name(type);
  const CORBA::DefinitionKind kind = type->def_kind();
  if (kind == CORBA::dk_Primitive) {
    CORBA::PrimitiveDef_var p = CORBA::PrimitiveDef::_narrow(type);
    if (p->kind() == CORBA::pk_objref) return void(o << "Object");
    if (p->kind() == CORBA::pk_value_base) return void(o << "ValueBase");
  }
  if (kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface)
    return emit_idl_type_name(type);
  if (emit_base_type(type)) return;
  switch (tc->kind()) {
    case CORBA::tk_TypeCode:
      o << "TypeCode";
      break;
    case CORBA::tk_sequence:
      emit_sequence(type);
      break;
    case CORBA::tk_array:
      emit_array(type);
      break;
    case CORBA::tk_any:
    case CORBA::tk_Principal:
    case CORBA::tk_struct:
    case CORBA::tk_union:
    case CORBA::tk_enum:
    case CORBA::tk_value:
    case CORBA::tk_value_box:
    case CORBA::tk_native:
      emit_idl_type_name(type);
      break;
    default:
      ZORV_ASSERT(false);
  }
}

void CodeGenIDL::emit_idl_type_name(CORBA::IDLType_ptr type) {
  CORBA::Contained_var c = CORBA::Contained::_narrow(type);
  if (!CORBA::is_nil(c)) return void(o << reference_to(c));
  CORBA::PrimitiveDef_var p = CORBA::PrimitiveDef::_narrow(type);
  ZORV_ASSERT(!CORBA::is_nil(p));
  switch (p->kind()) {
    case CORBA::pk_any:
      o << "any";
      break;
    case CORBA::pk_objref:
      o << "Object";
      break;
    case CORBA::pk_Principal:
      o << "CORBA::Principal";
      break;
    default:
      ZORV_ASSERT(false);
  }
}

bool CodeGenIDL::emit_base_type(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  struct Basic {
    CORBA::TCKind kind;
    const char* text;
  };
  static constexpr Basic basics[] = {
      {CORBA::tk_void, "void"},
      {CORBA::tk_short, "short"},
      {CORBA::tk_long, "long"},
      {CORBA::tk_float, "float"},
      {CORBA::tk_double, "double"},
      {CORBA::tk_boolean, "boolean"},
      {CORBA::tk_char, "char"},
      {CORBA::tk_octet, "octet"},
      {CORBA::tk_wchar, "wchar"},
      {CORBA::tk_ushort, "unsigned short"},
      {CORBA::tk_ulong, "unsigned long"},
      {CORBA::tk_longlong, "long long"},
      {CORBA::tk_ulonglong, "unsigned long long"},
      {CORBA::tk_longdouble, "long double"},
  };
  for (const Basic& basic : basics) {
    if (tc->kind() == basic.kind) {
      o << basic.text;
      return true;
    }
  }
  if (tc->kind() == CORBA::tk_string || tc->kind() == CORBA::tk_wstring) {
    o << (tc->kind() == CORBA::tk_string ? "string" : "wstring");
    if (tc->length() > 0) o << "<" << tc->length() << ">";
    return true;
  }
  if (tc->kind() == CORBA::tk_fixed) {
    o << "fixed<" << tc->fixed_digits() << "," << tc->fixed_scale() << ">";
    return true;
  }
  return false;
}

void CodeGenIDL::emit_sequence(CORBA::IDLType_ptr type) {
  CORBA::SequenceDef_var s = CORBA::SequenceDef::_narrow(type);
  ZORV_ASSERT(!CORBA::is_nil(s));
  o << "sequence< ";
  emit_idl_type(CORBA::IDLType_var(s->element_type_def()));
  if (s->bound() > 0) o << ", " << s->bound();
  o << " >";
}

void CodeGenIDL::emit_array(CORBA::IDLType_ptr type) {
  ObjVar<CORBA::IDLType> element = innermost_element(type);
  emit_idl_type(element);
}
