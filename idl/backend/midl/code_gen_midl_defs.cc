// The writers of CodeGenMIDL for each kind of definition and for types.
#include <zorv/base/assert.h>

#include <iostream>
#include <string>

#include "backend/midl/code_gen_midl.h"

namespace {

// Counts abstract and local interfaces too: emit_idl_type_name gives all three kinds the "I"
// prefix, and operations and attributes pass them by pointer.
bool is_interface_kind(CORBA::DefinitionKind kind) {
  return kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface;
}

// Judges the definition itself, so a typedef of an interface yields false. That matters because
// emitIDLAlias already puts the "*" into such a typedef; a star added at the use would be one
// pointer level too many.
bool is_interface(CORBA::IDLType_ptr type) { return is_interface_kind(type->def_kind()); }

// The message that stands for a type MIDL has no form of.
void no_type(const char* what) { std::cerr << "no translation for " << what << "!" << std::endl; }

}  // namespace

// Second half of a bounded string's declarator. emit_base_type leaves the bound in pending_bound,
// the caller writes "(* " and the name, and this closes it: a string bounded at 10 and named s
// becomes [string] char (* s) [10]. Clearing the bound keeps it from wrapping the next name.
void CodeGenMIDL::close_bound() {
  o << ") [" << pending_bound << "]";
  pending_bound = 0;
}

// The IDL result becomes a trailing [out, retval] parameter, since the COM method itself returns
// HRESULT. Exceptions and context clauses are only reported on stderr; the method is written all
// the same.
void CodeGenMIDL::emitOperation(CORBA::OperationDef_ptr op) {
  o << "HRESULT " << text_of(op->name()) << "(";
  CORBA::ParDescriptionSeq_var params = op->params();
  for (CORBA::ULong n = 0; n < params->length(); ++n) {
    const CORBA::ParameterDescription& p = params[n];
    if (n > 0) o << "," << std::endl << " ";
    ZORV_ASSERT(p.mode == CORBA::PARAM_IN || p.mode == CORBA::PARAM_OUT || p.mode == CORBA::PARAM_INOUT);
    o << " " << (p.mode == CORBA::PARAM_IN ? "[in] " : p.mode == CORBA::PARAM_OUT ? "[out] " : "[in, out] ");
    emit_idl_type(p.type_def.in());
    // The two stars are independent: one for a parameter the callee writes, one because interfaces
    // are handled by pointer. An interface Foo gives IFoo* as [in] and IFoo** as [out].
    if (p.mode != CORBA::PARAM_IN) o << "*";
    if (pending_bound) o << "(* ";
    if (is_interface(p.type_def.in())) o << "*";
    o << " " << p.name.in();
    if (pending_bound) close_bound();
  }
  if (params->length() > 0) o << " ";
  CORBA::IDLType_var result = op->result_def();
  CORBA::TypeCode_var result_tc = result->type();
  if (result_tc->kind() != CORBA::tk_void) {
    if (params->length() > 0) o << "," << std::endl << "  ";
    o << "[out, retval] ";
    emit_idl_type(result);
    o << " *";
    if (pending_bound) o << "(* ";
    o << (is_interface(result) ? "*ppIRetVal" : "pRetVal");
    if (pending_bound) close_bound();
  }
  o << ")" << indent;
  // A typedef name leaves pending_bound as it was, because emit_idl_type returns before
  // emit_base_type can reset it. No bound may therefore survive the end of a definition.
  pending_bound = 0;
  CORBA::ExceptionDefSeq_var exceptions = op->exceptions();
  if (exceptions->length() > 0) no_type("Exception");
  CORBA::ContextIdSeq_var contexts = op->contexts();
  if (contexts->length() > 0) no_type("context clauses");
  o << exdent << ";" << std::endl;
}

// An attribute x of type long gives a propget with long * pRetVal and, unless it is readonly, a
// propput with long NewVal. Interfaces get one more star in each, hence ppRetVal and pNewVal.
void CodeGenMIDL::emitAttribute(CORBA::AttributeDef_ptr a) {
  const std::string name = text_of(a->name());
  CORBA::IDLType_var type = a->type_def();
  const bool reference = is_interface(type);
  o << "[propget] HRESULT " << name << "([out, retval] ";
  emit_idl_type(type);
  o << " *";
  if (pending_bound) {
    o << " (* pRetVal";
    close_bound();
    o << ");";
  } else {
    o << (reference ? "* ppRetVal);" : " pRetVal);");
  }
  o << std::endl;
  if (a->mode() != CORBA::ATTR_READONLY) {
    o << "[propput] HRESULT " << name << "([in] ";
    // The type is written anew rather than reused, which also sets pending_bound again after
    // close_bound cleared it in the propget.
    emit_idl_type(type);
    if (pending_bound) {
      o << " (* NewVal";
      close_bound();
      o << ");";
    } else {
      o << (reference ? "* pNewVal);" : " NewVal);");
    }
    o << std::endl;
  }
  pending_bound = 0;
}

// Writes only what stands before the member's name. Arrays are reduced to their innermost element
// here, and emit_member_declarator must follow with the same type to add the name, any string
// bound and the array suffix.
void CodeGenMIDL::emit_member_type(CORBA::IDLType_ptr type, CORBA::Container_ptr owner,
                                   std::vector<ObjVar<CORBA::Contained>>& inlined) {
  // A type defined inside the owner is found nowhere else: it appears in full at its first use.
  ObjVar<CORBA::IDLType> element = innermost_element(type);
  if (CORBA::Contained_ptr defined = first_inline_use(element, owner, inlined); !CORBA::is_nil(defined))
    return emitLocal(defined, false);
  emit_idl_type(element);
}

void CodeGenMIDL::emit_member_declarator(const char* name, CORBA::IDLType_ptr type) {
  if (pending_bound) {
    o << "(* " << name;
    close_bound();
  } else {
    o << " " << name;
  }
  emit_array_suffix(type);
  o << ";" << std::endl;
}

// With standalone set, a struct S becomes typedef struct _S { ... } S; and is complete. Without it
// the output stops after the closing brace, and the enclosing member's declarator supplies name
// and semicolon.
void CodeGenMIDL::emitIDLStruct(CORBA::StructDef_ptr s, bool standalone) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_Struct);
  const std::string name = midl_name(s);
  put({{"typedef", standalone ? "typedef " : ""}, {"name", name}}, "$typedef$struct  _$name$ {\n");
  o << indent;
  // Kept across all members, so that a nested type used by two of them is written in full for the
  // first and by name for the second.
  std::vector<ObjVar<CORBA::Contained>> inlined;
  CORBA::StructMemberSeq_var members = s->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n) {
    emit_member_type(members[n].type_def.in(), s, inlined);
    emit_member_declarator(members[n].name.in(), members[n].type_def.in());
  }
  o << exdent << "} ";
  if (standalone) put({{"name", name}}, "$name$;\n\n");
}

void CodeGenMIDL::emitIDLUnion(CORBA::UnionDef_ptr u, bool standalone) {
  ZORV_ASSERT(u->def_kind() == CORBA::dk_Union);
  std::vector<ObjVar<CORBA::Contained>> inlined;
  o << (standalone ? "typedef " : "") << "union  switch( ";
  // An enum may be defined in the switch clause itself. Sending the discriminator through
  // emit_member_type writes it there and records it in inlined, so a member of the same type
  // refers to it by name.
  emit_member_type(CORBA::IDLType_var(u->discriminator_type_def()), u, inlined);
  pending_bound = 0;
  o << " DCE_d) {" << std::endl << indent;
  CORBA::TypeCode_var discriminator = u->discriminator_type();
  // The discriminator may be a typedef of an enum; only the unaliased kind tells whether the
  // labels are enumerators.
  const CORBA::TypeCode_ptr real = discriminator->unalias();
  CORBA::UnionMemberSeq_var members = u->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n) {
    const CORBA::UnionMember& m = members[n];
    CORBA::TypeCode_var label_type = m.label.type();
    // The interface repository marks the default member with a label that holds an octet. IDL
    // discriminators here are integer, char, boolean or enum types, so no ordinary label is
    // mistaken for it.
    if (label_type->kind() == CORBA::tk_octet) {
      o << "default:";
    } else if (real->kind() == CORBA::tk_enum) {
      // The label carries the enumerator's ordinal, which is turned back into its name: with
      // members red and green, value 1 writes case green.
      CORBA::ULong value = 0;
      ZORV_ASSERT(m.label.enum_get(value));
      o << "case " << real->member_name(value) << ":";
    } else {
      o << "case " << &m.label << ":";
    }
    // A member with several labels appears as consecutive entries of the same name. For labels 1
    // and 2 on x, the first entry writes only its case line and goes on; the second writes its own
    // and then the declaration of x. The length test comes first, as the last entry has no
    // successor.
    if (n + 1 < members->length() && std::string(members[n + 1].name.in()) == m.name.in()) {
      o << std::endl;
      continue;
    }
    o << indent << std::endl;
    emit_member_type(m.type_def.in(), u, inlined);
    emit_member_declarator(m.name.in(), m.type_def.in());
    o << exdent;
  }
  o << exdent << "} ";
  if (standalone) put({{"name", midl_name(u)}}, "$name$;\n\n");
}

// The v1_enum attribute makes MIDL transmit the enum in 32 bits instead of the default 16. It
// belongs to the typedef, so the nested form goes without it.
void CodeGenMIDL::emitIDLEnum(CORBA::EnumDef_ptr e, bool standalone) {
  ZORV_ASSERT(e->def_kind() == CORBA::dk_Enum);
  const std::string name = midl_name(e);
  // Inside a member an enum is only a tag: a typedef cannot stand there.
  put({{"typedef", standalone ? "typedef [v1_enum] " : ""}, {"name", name}}, "$typedef$enum tag$name$ {\n");
  o << indent;
  CORBA::EnumMemberSeq_var members = e->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n) {
    if (n > 0) o << "," << std::endl;
    // Only the first enumerator gets an explicit value; the others count up from it, which keeps
    // them equal to their CORBA ordinals 0, 1, 2.
    o << members[n].in() << (n == 0 ? " = 0" : "");
  }
  o << exdent << std::endl << "} ";
  if (standalone) put({{"name", name}}, "$name$;\n\n");
}

void CodeGenMIDL::emitIDLConstant(CORBA::ConstantDef_ptr c) {
  ZORV_ASSERT(c->def_kind() == CORBA::dk_Constant);
  CORBA::IDLType_var type = c->type_def();
  CORBA::TypeCode_var tc = type->type();
  o << "const ";
  if (tc->kind() == CORBA::tk_fixed) {
    // A fixed constant is declared without digits and scale, which emit_base_type would add; its
    // literal takes the suffix D below instead.
    o << "fixed";
  } else if (!emit_base_type(type)) {
    // A typedef or an enum: its name, as for any other use of the type.
    emit_idl_type_name(type);
  }
  // No declarator here closes a bound, so one left by a string type is dropped before it can reach
  // a later definition.
  pending_bound = 0;
  CORBA::Any_var value = c->value();
  o << " " << midl_name(c) << " = " << &value.in() << (tc->kind() == CORBA::tk_fixed ? "D" : "") << ";" << std::endl;
}

// Chooses the form by the fully unaliased kind, but names the immediate original when that is
// itself a typedef, so chains of typedefs stay chains. Strings, object references and all other
// types each have their own branch.
void CodeGenMIDL::emitIDLAlias(CORBA::AliasDef_ptr a) {
  ZORV_ASSERT(a->def_kind() == CORBA::dk_Alias);
  CORBA::IDLType_var original = a->original_type_def();
  ZORV_ASSERT(!CORBA::is_nil(original));
  const std::string name = midl_name(a);
  CORBA::TypeCode_var original_tc = original->type();
  const bool of_typedef = original_tc->kind() == CORBA::tk_alias;
  const CORBA::TCKind real = original_tc->unalias()->kind();
  // Valid only when the original is a named definition, because the narrow to Contained must
  // succeed; the branches below call it only if of_typedef holds.
  auto typedef_name = [&] { return midl_name(CORBA::Contained_var(CORBA::Contained::_narrow(original))); };
  if (real == CORBA::tk_string || real == CORBA::tk_wstring) {
    if (of_typedef) {
      put({{"type", typedef_name()}, {"name", name}}, "typedef $type$ $name$");
      emit_array_suffix(original);
      o << ";" << std::endl;
    } else {
      // Written directly, not through emit_base_type, because the typedef also carries the unique
      // attribute. A length of 0 means unbounded and gives a plain pointer; a length of 10 gives
      // (* name) [10].
      o << "typedef [string, unique] " << (real == CORBA::tk_string ? "char " : "wchar_t ");
      if (original_tc->length() > 0) {
        put({{"name", name}, {"bound", std::to_string(original_tc->length())}}, "(* $name$) [$bound$];\n");
      } else {
        put({{"name", name}}, "* $name$;\n");
      }
    }
  } else if (real == CORBA::tk_objref || real == CORBA::tk_abstract_interface || real == CORBA::tk_local_interface) {
    // False for a typedef of an interface typedef, whose definition kind is dk_Alias. Such a name
    // already includes the pointer and must get neither "I" nor "*".
    const bool interface = original->def_kind() == CORBA::dk_Interface;
    if (!of_typedef && !interface && original->def_kind() != CORBA::dk_Primitive) {
      // An abstract or local interface has no COM form, so neither has a name for it.
      no_translation("Alias", a);
      return;
    }
    // For an interface Foo, typedef Foo Bar writes typedef IFoo* Bar, a further typedef Bar Baz
    // writes typedef Bar Baz, and a typedef of the primitive Object refers to IUnknown *.
    const std::string referred =
        of_typedef  ? typedef_name()
        : interface ? midl_name(CORBA::InterfaceDef_var(CORBA::InterfaceDef::_narrow(original)))
                    : "IUnknown *";
    o << "typedef ";
    if (interface) {
      o << "I";
      std::cerr << "warning: use only typedef of interface pointer " << std::endl
                << "trasformed to interface pointer : " << text_of(a->name()) << std::endl;
    }
    o << referred << (interface ? "*" : "") << " " << name;
    emit_array_suffix(original);
    o << ";" << std::endl << std::endl;
  } else {
    o << "typedef ";
    emit_idl_type(original);
    if (pending_bound) o << "(* ";
    o << " " << name;
    if (pending_bound) close_bound();
    emit_array_suffix(original);
    o << ";" << std::endl;
  }
  o << std::endl;
}

// The order of the tests matters. Typedefs go first so they are named, not expanded. Object and
// ValueBase are caught before the general paths, which would end in a failed assertion, and
// interfaces before the switch, which has no case for their kinds. A bounded string leaves
// pending_bound set, and the caller must close or clear it.
void CodeGenMIDL::emit_idl_type(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  if (tc->kind() == CORBA::tk_alias) return emit_idl_type_name(type);
  const CORBA::DefinitionKind kind = type->def_kind();
  if (kind == CORBA::dk_Primitive) {
    CORBA::PrimitiveDef_var p = CORBA::PrimitiveDef::_narrow(type);
    if (p->kind() == CORBA::pk_objref) return void(o << "IUnknown *");
    if (p->kind() == CORBA::pk_value_base) return no_type("ValueBase");
  }
  if (is_interface_kind(kind)) return emit_idl_type_name(type);
  if (emit_base_type(type)) return;
  switch (tc->kind()) {
    // For any, emit_idl_type_name writes nothing to the output and only reports the missing
    // translation.
    case CORBA::tk_any:
    case CORBA::tk_struct:
    case CORBA::tk_union:
    case CORBA::tk_enum:
    case CORBA::tk_value:
    case CORBA::tk_value_box:
      emit_idl_type_name(type);
      break;
    case CORBA::tk_TypeCode:
      no_type("TypeCode");
      break;
    case CORBA::tk_sequence:
      emit_sequence(type);
      break;
    case CORBA::tk_array:
      emit_array(type);
      break;
    case CORBA::tk_native:
      no_type("Native");
      break;
    case CORBA::tk_Principal:
      no_type("Principal");
      break;
    default:
      ZORV_ASSERT(false);
  }
}

// Refers to a type by name and never writes its definition. Of the primitives only any and Object
// are accepted, and other unnamed types fail the assertion, so callers must sort those out first.
void CodeGenMIDL::emit_idl_type_name(CORBA::IDLType_ptr type) {
  const CORBA::DefinitionKind kind = type->def_kind();
  if (kind == CORBA::dk_Primitive) {
    CORBA::PrimitiveDef_var p = CORBA::PrimitiveDef::_narrow(type);
    if (p->kind() == CORBA::pk_any) return no_type("any");
    ZORV_ASSERT(p->kind() == CORBA::pk_objref);
    return void(o << "IUnknown *");
  }
  ZORV_ASSERT(is_interface_kind(kind) || kind == CORBA::dk_Alias || kind == CORBA::dk_Struct ||
              kind == CORBA::dk_Union || kind == CORBA::dk_Enum || kind == CORBA::dk_Value ||
              kind == CORBA::dk_ValueBox);
  CORBA::Contained_var c = CORBA::Contained::_narrow(type);
  o << (is_interface_kind(kind) ? "I" : "") << midl_name(c);
}

// Returns true if the type was written. On false nothing has been output, so the caller can try
// another form, but pending_bound has been cleared in either case. A typedef counts as unknown
// here, since its TypeCode kind is tk_alias.
bool CodeGenMIDL::emit_base_type(CORBA::IDLType_ptr type) {
  pending_bound = 0;
  CORBA::TypeCode_var tc = type->type();
  struct Basic {
    CORBA::TCKind kind;
    const char* text;
    // The IDL type that MIDL lacks and replaces, for the warning.
    const char* replaced;
  };
  static constexpr Basic basics[] = {
      {CORBA::tk_void, "void", nullptr},
      {CORBA::tk_short, "short", nullptr},
      {CORBA::tk_long, "long", nullptr},
      {CORBA::tk_ushort, "unsigned short", nullptr},
      {CORBA::tk_ulong, "unsigned long", nullptr},
      {CORBA::tk_float, "float", nullptr},
      {CORBA::tk_double, "double", nullptr},
      {CORBA::tk_boolean, "boolean", nullptr},
      {CORBA::tk_char, "char", nullptr},
      {CORBA::tk_octet, "byte", nullptr},
      {CORBA::tk_wchar, "wchar_t", nullptr},
      {CORBA::tk_longlong, "hyper", nullptr},
      {CORBA::tk_ulonglong, "unsigned hyper", nullptr},
      {CORBA::tk_longdouble, "double", "long double"},
  };
  for (const Basic& basic : basics) {
    if (tc->kind() != basic.kind) continue;
    if (basic.replaced) {
      std::cerr << "warning: \"" << basic.replaced << "\" not supported" << std::endl
                << "replaced by \"" << basic.text << "\"" << std::endl;
    }
    o << basic.text;
    return true;
  }
  if (tc->kind() == CORBA::tk_string || tc->kind() == CORBA::tk_wstring) {
    o << (tc->kind() == CORBA::tk_string ? "[string] char " : "[string] wchar_t ");
    // The bound belongs after the declarator, which is not known yet, so it is only remembered. A
    // length of 0 is an unbounded string and needs just the pointer.
    if (tc->length() > 0) {
      pending_bound = tc->length();
    } else {
      o << "* ";
    }
    return true;
  }
  if (tc->kind() == CORBA::tk_fixed) {
    o << "fixed<" << tc->fixed_digits() << "," << tc->fixed_scale() << ">";
    return true;
  }
  return false;
}

// Supplies the keyword that emit_sequence places before the element type in its unbounded form. An
// element that is a typedef yields the empty string.
const char* CodeGenMIDL::recursive_container(CORBA::IDLType_ptr type) {
  switch (type->def_kind()) {
    case CORBA::dk_Struct:
    case CORBA::dk_Sequence:
      return "struct ";
    case CORBA::dk_Union:
      return "union ";
    default:
      return "";
  }
}

// Writes an anonymous struct up to its closing brace; the caller adds the declarator. A bounded
// sequence holds its elements in place, an unbounded one points to them and carries its capacity
// too. A bound left by a string element is closed inside the struct, so it cannot wrap the
// caller's name.
void CodeGenMIDL::emit_sequence(CORBA::IDLType_ptr type) {
  CORBA::SequenceDef_var s = CORBA::SequenceDef::_narrow(type);
  ZORV_ASSERT(!CORBA::is_nil(s));
  CORBA::IDLType_var element = s->element_type_def();
  o << "struct {" << std::endl << indent;
  // A bounded string element carries its bound after the declarator, as a typedef of it does.
  if (s->bound() > 0) {
    // A sequence of at most 5 longs becomes cbLengthUsed followed by long Value[5], of which
    // length_is transmits only the part in use.
    o << "unsigned long cbLengthUsed;" << std::endl << "[length_is(cbLengthUsed)]" << std::endl << "    ";
    emit_idl_type(element);
    if (pending_bound) {
      o << "(* Value[" << s->bound() << "]";
      close_bound();
    } else {
      o << " Value[" << s->bound() << "]";
    }
  } else {
    o << "unsigned long cbMaxSize;" << std::endl
      << "unsigned long cbLengthUsed;" << std::endl
      << "[size_is(cbMaxSize), length_is(cbLengthUsed), unique]" << std::endl
      << "    " << recursive_container(element);
    emit_idl_type(element);
    if (pending_bound) {
      // The second star is the sequence's own pointer to its elements; the first belongs to the
      // bounded string, as in (* name) [10].
      o << "(* * pValue";
      close_bound();
    } else {
      o << "* pValue";
    }
  }
  o << ";" << std::endl << exdent << "} ";
}

// Writes the element type alone, since dimensions follow the name in a declarator. The caller adds
// them with emit_array_suffix, and a string element's bound stays pending for it as well.
void CodeGenMIDL::emit_array(CORBA::IDLType_ptr type) {
  ObjVar<CORBA::IDLType> element = innermost_element(type);
  emit_idl_type(element);
}
