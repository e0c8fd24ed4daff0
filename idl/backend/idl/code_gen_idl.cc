#include "backend/idl/code_gen_idl.h"

#include <zorv/base/assert.h>
#include <zorv/base/replace_file.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iostream>
#include <sstream>
#include <utility>

#include "syntax/idl_param.h"
#include "syntax/keyword_map.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

namespace {

bool is_interface_kind(CORBA::DefinitionKind kind) {
  return kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface;
}

bool is_identifier(const std::string& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

// Why a definition whose version no "#pragma version" gives is left out.
constexpr const char* unwritable_version = "its version is not a major and a minor number";

// Whether id can stand between the double quotes of a pragma line and be read back as it is.
bool is_pragma_text(const std::string& id) {
  for (char c : id) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) return false;
  }
  return true;
}

}  // namespace

CodeGenIDL::CodeGenIDL(DB& db, IDLParam& param, CORBA::Container_ptr container)
    : CodeGen(container, true), db(db), param(param) {
  for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) {
    const IRObj& entry = idl_objs[i].in();
    std::vector<const IRObj*>& scope = by_scope_[entry.scope];
    // A forward declaration right before the definition it declares adds nothing: only what is nested in the
    // definition came between them, and that is written inside it.
    if (!scope.empty() && scope.back()->forward && !entry.forward &&
        scope.back()->object->_is_equivalent(entry.object.in()))
      scope.pop_back();
    scope.push_back(&entry);
  }
}

CodeGenIDL::~CodeGenIDL() = default;

std::string CodeGenIDL::identifier(const std::string& name) {
  if (name.empty()) return name;
  // The scanner reads "manages" as a keyword though the keyword map, which lets "Manages" pass, does not hold it.
  if (name[0] == '_' || name == "manages" || KeywordMap::instance().find(name.c_str())) return "_" + name;
  return name;
}

std::string CodeGenIDL::scoped(const std::string& name) {
  std::string result;
  size_t start = 0;
  if (name.compare(0, 2, "::") == 0) {
    result = "::";
    start = 2;
  }
  while (true) {
    const size_t end = name.find("::", start);
    result += identifier(name.substr(start, end - start));
    if (end == std::string::npos) break;
    result += "::";
    start = end + 2;
  }
  return result;
}

std::string CodeGenIDL::included_idl_name(const std::string& file) {
  const size_t slash = file.rfind('/');
  const size_t dot = file.rfind('.');
  const bool in_last = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (in_last ? file.substr(0, dot) : file) + ".idl";
}

void CodeGenIDL::emit(std::string& name) {
  const std::string text = file_text(name);
  const std::string file = name + ".idl";
  file_written_ = ZORV::replace_file(file, text);
  if (!file_written_) *report_ << "error: cannot write " << file << ": " << std::strerror(errno) << std::endl;
}

std::string CodeGenIDL::file_text(const std::string& name) {
  std::string guard = name;
  for (char& c : guard)
    c = std::isalnum(static_cast<unsigned char>(c)) ? std::toupper(static_cast<unsigned char>(c)) : '_';
  left_out_.clear();
  ids_kept_.clear();
  opened_.clear();
  for (const std::string& broken : unreadable) leave_out(broken, "it names a definition that no longer exists");
  std::ostringstream text;
  text << R"(/*
 *  ZORV --- an Open Source CORBA implementation
 *  IDL written back from an interface repository
 *
 *  This file was automatically generated. DO NOT EDIT!
 */

)";
  text << "#ifndef __" << guard << "_IDL__\n#define __" << guard << "_IDL__\n\n";
  o.start_output(text, 2, WideEscapes::idl);
  emitIDL();
  o.stop_output();
  text << "#endif\n";
  return text.str();
}

std::string CodeGenIDL::emit(CORBA::IRObject_ptr object) {
  CORBA::Contained_var definition = CORBA::Contained::_narrow(object);
  if (CORBA::is_nil(definition)) return {};
  std::ostringstream text;
  o.start_output(text, 2, WideEscapes::idl);
  put({{"id", text_of(definition->id())}}, "/*\n * $id$\n */\n\n");
  emitLocal(definition, true);
  o.stop_output();
  return text.str();
}

void CodeGenIDL::emitIDL() {
  current_scope = CORBA::Container::_duplicate(container.in());
  auto implicit = [&](CORBA::Contained_ptr c) { return db.is_implicit(text_of(c->absolute_name())); };
  // The included files come first, as in the file they were read from: what they define is then defined first
  // again, and the back ends that read the file back meet the definitions in the order the original gave them.
  for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) check_for_included_defn(idl_objs[i]->object, true);
  const std::vector<const IRObj*>& top = by_scope_[""];
  for (const IRObj* entry : top) {
    CORBA::Contained_var c = CORBA::Contained::_narrow(entry->object.in());
    if (CORBA::is_nil(c) || check_for_included_defn(entry->object, false) || implicit(c) ||
        !is_interface_kind(c->def_kind()) || !expressible(c))
      continue;
    CORBA::Container_var in = c->defined_in();
    enter_scope(in);
    emitForwardDcl(c);
  }
  enter_scope(container);
  o << std::endl << std::endl;
  for (const IRObj* entry : top) {
    CORBA::Contained_var c = CORBA::Contained::_narrow(entry->object.in());
    if (CORBA::is_nil(c) || check_for_included_defn(entry->object, true) || implicit(c)) continue;
    if (!expressible(c)) continue;
    CORBA::Container_var in = c->defined_in();
    enter_scope(in);
    if (entry->forward) {
      emitForwardDcl(c);
    } else {
      emitLocal(c, true);
    }
  }
  emit_empty_modules();
  enter_scope(container);
}

void CodeGenIDL::emit_empty_modules() {
  // Every module under the container, each after the modules it encloses, which open it when they are written.
  std::vector<ObjVar<CORBA::ModuleDef>> modules;
  for (std::vector<ObjVar<CORBA::Container>> scopes{CORBA::Container::_duplicate(container.in())}; !scopes.empty();) {
    const ObjVar<CORBA::Container> scope = scopes.back();
    scopes.pop_back();
    CORBA::ContainedSeq_var inner = scope->contents(CORBA::dk_Module, TRUE);
    for (CORBA::ULong i = 0; i < inner->length(); ++i) {
      modules.emplace_back(CORBA::ModuleDef::_narrow(inner[i]));
      scopes.emplace_back(CORBA::Container::_duplicate(modules.back().in()));
    }
  }
  for (auto module = modules.rbegin(); module != modules.rend(); ++module) {
    const std::string name = text_of((*module)->absolute_name());
    if (opened_.count(name) || check_for_included_defn(module->in(), false) || db.is_implicit(name) ||
        !expressible(module->in()))
      continue;
    enter_scope(module->in());
    // IDL wants a definition in a module: a type prefix of the module's own scope defines nothing and changes no id.
    put({{"name", identifier(text_of((*module)->name()))}}, "typePrefix $name$ \"\";\n");
  }
}

void CodeGenIDL::enter_scope(CORBA::Container_ptr target) {
  const ScopeSteps steps = scope_steps(current_scope, target);
  for (const auto& module : steps.close) {
    o << exdent;
    put({}, "};\n");
    emit_repoid(module);
  }
  if (!steps.close.empty() || !steps.open.empty()) put({}, "\n\n");
  for (const auto& module : steps.open) {
    put({{"name", identifier(text_of(module->name()))}}, "module $name$ {\n");
    o << indent;
  }
  for (const auto& module : steps.open) opened_.insert(text_of(module->absolute_name()));
  if (!steps.open.empty()) o << std::endl;
  current_scope = CORBA::Container::_duplicate(target);
}

bool CodeGenIDL::check_for_included_defn(CORBA::IRObject_ptr object, bool emit) {
  if (param.gen_included_defs || db.get_toplevel_fname().empty()) return false;
  std::string key;
  CORBA::Contained_var c = CORBA::Contained::_narrow(object);
  if (!CORBA::is_nil(c)) {
    key = text_of(c->id());
  } else {
    CORBA::IDLType_var type = CORBA::IDLType::_narrow(object);
    if (CORBA::is_nil(type)) return false;
    key = db.gen_pseudo_repoid(type);
  }
  if (!db.is_repoid_defined(key)) return true;
  const std::string file = db.get_fname_for_repoid(key);
  if (file == db.get_toplevel_fname()) return false;
  if (emit) {
    const std::string name = included_idl_name(file);
    if (included_files.insert(name).second && !param.zorv_core) {
      const char* open = param.use_quotes ? "\"" : "<";
      const char* close = param.use_quotes ? "\"" : ">";
      put({{"open", open}, {"path", param.rewrite_include_path(name)}, {"close", close}},
          "#include $open$$path$$close$\n");
    }
  }
  return true;
}

void CodeGenIDL::emit_repoid(CORBA::Contained_ptr definition, const std::string& scope) {
  if (!param.emit_repoids && !keep_chosen_ids_) return;
  const std::string name = (scope.empty() ? "" : scope + "::") + identifier(text_of(definition->name()));
  if (param.emit_repoids) {
    put({{"name", name}, {"id", text_of(definition->id())}}, "#pragma ID $name$ \"$id$\"\n\n");
  } else {
    emit_chosen_id(definition, name);
  }
  // A union's body holds a pragma only between a member's last case label and its type, and only one, where the
  // chosen ids may need two: the ids of the types defined in the union follow the union, under names scoped by it.
  if (definition->def_kind() == CORBA::dk_Union) {
    for (const auto& inner : types_defined_in(CORBA::UnionDef_var(CORBA::UnionDef::_narrow(definition))))
      emit_repoid(inner.in(), name);
  }
}

void CodeGenIDL::emit_chosen_id(CORBA::Contained_ptr definition, const std::string& name) {
  if (!ids_kept_.insert(text_of(definition->absolute_name())).second) return;
  const std::string id = text_of(definition->id()), version = text_of(definition->version());
  // The id the front end gives a definition of a file without prefix pragmas.
  std::string derived = "IDL:" + text_of(definition->absolute_name()).substr(2);
  for (size_t at; (at = derived.find("::")) != std::string::npos;) derived.replace(at, 2, "/");
  // Versions are applied before ids when the file is read, so a chosen id may follow a version.
  std::string derived_version = "1.0";
  // A module, or a type defined in a member, is written without the test of expressible().
  if (!DB::is_version(version)) leave_out(text_of(definition->absolute_name()), unwritable_version);
  if (version != derived_version && DB::is_version(version)) {
    put({{"name", name}, {"version", version}}, "#pragma version $name$ $version$\n\n");
    derived_version = version;
  }
  if (id != derived + ":" + derived_version) put({{"name", name}, {"id", id}}, "#pragma ID $name$ \"$id$\"\n\n");
}

namespace {

// The widest character that the four hexadecimal digits of an escape in a wide literal give.
constexpr CORBA::ULong last_idl_wchar = 0xFFFF;

template <class T>
const char* unwritable_floating(const CORBA::Any& value) {
  T v = 0;
  if (!(value >>= v)) return "its value cannot be read";
  return std::isfinite(v) ? nullptr : "IDL has no literal for a value that is not a finite number";
}

// The front end reads a fixed-point literal as a binary floating number and gives a constant declared "fixed" the
// type of the digits that number shows, so only a value that comes back through that way, and whose type has none
// but its significant digits, is written.
const char* unwritable_fixed(const CORBA::Any& value, CORBA::TypeCode_ptr tc, bool declared_fixed) {
  const CORBA::UShort digits = tc->fixed_digits();
  const CORBA::Short scale = tc->fixed_scale();
  FixedBase v(digits, scale);
  if (!(value >>= CORBA::Any::to_fixed(v, digits, scale))) return "its value cannot be read";
  std::ostringstream literal;
  v.write(literal);
  const std::string text = literal.str();
  CORBA::LongDouble number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  if (number == 0) {
    return !declared_fixed || (digits == 1 && scale == 0) ? nullptr : "a literal of zero has the type fixed<1,0>";
  }
  const FixedBase read(number);
  if (static_cast<CORBA::LongDouble>(read) != number || !FixedBase::eq(read, v))
    return "its literal has more digits than are read exactly";
  if (declared_fixed && (read.fixed_digits() != digits || read.fixed_scale() != scale))
    return "a literal gives only the type of its significant digits";
  return nullptr;
}

// Why IDL has no literal that reads back as the constant's value; nullptr when it has one.
const char* unwritable_value(CORBA::ConstantDef_ptr constant) {
  CORBA::Any_var held = constant->value();
  CORBA::TypeCode_var type = CORBA::IDLType_var(constant->type_def())->type();
  const CORBA::TypeCode_ptr tc = type->unalias();
  // Read under the unaliased type, as the literal is written.
  CORBA::Any value = held.in();
  value.type(tc);
  switch (tc->kind()) {
    case CORBA::tk_short:
    case CORBA::tk_long:
    case CORBA::tk_longlong:
    case CORBA::tk_ushort:
    case CORBA::tk_ulong:
    case CORBA::tk_ulonglong:
    case CORBA::tk_octet:
    case CORBA::tk_boolean:
    case CORBA::tk_char:
    case CORBA::tk_enum:
      return nullptr;
    case CORBA::tk_float:
      return unwritable_floating<CORBA::Float>(value);
    case CORBA::tk_double:
      return unwritable_floating<CORBA::Double>(value);
    case CORBA::tk_longdouble:
      return unwritable_floating<CORBA::LongDouble>(value);
    case CORBA::tk_wchar: {
      CORBA::WChar c = 0;
      if (!(value >>= CORBA::Any::to_wchar(c))) return "its value cannot be read";
      return static_cast<CORBA::ULong>(c) <= last_idl_wchar ? nullptr : "IDL writes no character beyond U+FFFF";
    }
    case CORBA::tk_string: {
      const char* s = nullptr;
      if (!(value >>= CORBA::Any::to_string(s, tc->length())) || (tc->length() > 0 && std::strlen(s) > tc->length()))
        return "its string does not fit its type";
      return nullptr;
    }
    case CORBA::tk_wstring: {
      const CORBA::WChar* s = nullptr;
      if (!(value >>= CORBA::Any::to_wstring(s, tc->length())) || (tc->length() > 0 && std::wcslen(s) > tc->length()))
        return "its string does not fit its type";
      for (; *s; ++s) {
        if (static_cast<CORBA::ULong>(*s) > last_idl_wchar) return "IDL writes no character beyond U+FFFF";
      }
      return nullptr;
    }
    case CORBA::tk_fixed:
      return unwritable_fixed(value, tc, type->kind() == CORBA::tk_fixed);
    default:
      return "IDL has no literal of its type";
  }
}

struct Uses {
  // The types, bases and exceptions the definition names directly.
  std::vector<ObjVar<CORBA::IRObject>> named;
  // Why IDL refuses the definition as it stands: a struct, union or enum without members, an operation with two
  // parameters of one name, an interface that names a base twice or inherits one name twice, a box of a value.
  const char* refused = nullptr;
};

Uses uses_of(CORBA::Contained_ptr definition, InheritedNames& inherited) {
  Uses uses;
  auto use = [&](CORBA::IRObject_ptr object) {
    if (!CORBA::is_nil(object)) uses.named.emplace_back(CORBA::IRObject::_duplicate(object));
  };
  auto use_all = [&](const auto& sequence) {
    for (CORBA::ULong i = 0; i < sequence.length(); ++i) use(sequence[i].in());
  };
  auto use_members = [&](const CORBA::StructMemberSeq& members) {
    for (CORBA::ULong i = 0; i < members.length(); ++i) use(members[i].type_def.in());
  };
  switch (definition->def_kind()) {
    case CORBA::dk_Struct: {
      CORBA::StructMemberSeq_var members = CORBA::StructDef_var(CORBA::StructDef::_narrow(definition))->members();
      if (members->length() == 0) uses.refused = "a struct needs a member";
      use_members(members.in());
      break;
    }
    case CORBA::dk_Exception:
      use_members(
          CORBA::StructMemberSeq_var(CORBA::ExceptionDef_var(CORBA::ExceptionDef::_narrow(definition))->members()));
      break;
    case CORBA::dk_Union: {
      CORBA::UnionDef_var u = CORBA::UnionDef::_narrow(definition);
      CORBA::UnionMemberSeq_var members = u->members();
      if (members->length() == 0) uses.refused = "a union needs a member";
      use(CORBA::IDLType_var(u->discriminator_type_def()));
      for (CORBA::ULong i = 0; i < members->length(); ++i) use(members[i].type_def.in());
      break;
    }
    case CORBA::dk_Enum:
      if (CORBA::EnumMemberSeq_var(CORBA::EnumDef_var(CORBA::EnumDef::_narrow(definition))->members())->length() == 0)
        uses.refused = "an enum needs an enumerator";
      break;
    case CORBA::dk_Alias:
      use(CORBA::IDLType_var(CORBA::AliasDef_var(CORBA::AliasDef::_narrow(definition))->original_type_def()));
      break;
    case CORBA::dk_ValueBox: {
      CORBA::IDLType_var boxed = CORBA::ValueBoxDef_var(CORBA::ValueBoxDef::_narrow(definition))->original_type_def();
      const CORBA::TCKind kind = CORBA::TypeCode_var(boxed->type())->unalias()->kind();
      if (kind == CORBA::tk_value || kind == CORBA::tk_value_box) uses.refused = "a value box cannot hold a value type";
      use(boxed.in());
      break;
    }
    case CORBA::dk_Constant:
      use(CORBA::IDLType_var(CORBA::ConstantDef_var(CORBA::ConstantDef::_narrow(definition))->type_def()));
      break;
    case CORBA::dk_Attribute: {
      use(CORBA::IDLType_var(CORBA::AttributeDef_var(CORBA::AttributeDef::_narrow(definition))->type_def()));
      CORBA::ExtAttributeDef_var ext = CORBA::ExtAttributeDef::_narrow(definition);
      if (CORBA::is_nil(ext)) break;
      use_all(CORBA::ExceptionDefSeq_var(ext->get_exceptions()).in());
      use_all(CORBA::ExceptionDefSeq_var(ext->set_exceptions()).in());
      break;
    }
    case CORBA::dk_Interface:
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_LocalInterface: {
      CORBA::InterfaceDefSeq_var bases =
          CORBA::InterfaceDef_var(CORBA::InterfaceDef::_narrow(definition))->base_interfaces();
      for (CORBA::ULong i = 0; i < bases->length(); ++i) {
        for (CORBA::ULong earlier = 0; earlier < i; ++earlier) {
          if (bases[earlier]->_is_equivalent(bases[i].in())) uses.refused = "it names a base interface twice";
        }
      }
      if (!uses.refused && inherited.twice(bases.in())) uses.refused = "it inherits two definitions of one name";
      use_all(bases.in());
      break;
    }
    case CORBA::dk_Value: {
      CORBA::ValueDef_var v = CORBA::ValueDef::_narrow(definition);
      use(CORBA::ValueDef_var(v->base_value()));
      use_all(CORBA::ValueDefSeq_var(v->abstract_base_values()).in());
      use_all(CORBA::InterfaceDefSeq_var(v->supported_interfaces()).in());
      CORBA::InitializerSeq_var initializers = v->initializers();
      for (CORBA::ULong i = 0; i < initializers->length(); ++i) use_members(initializers[i].members);
      break;
    }
    case CORBA::dk_ValueMember:
      use(CORBA::IDLType_var(CORBA::ValueMemberDef_var(CORBA::ValueMemberDef::_narrow(definition))->type_def()));
      break;
    case CORBA::dk_Operation: {
      CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(definition);
      use(CORBA::IDLType_var(op->result_def()));
      CORBA::ParDescriptionSeq_var params = op->params();
      for (CORBA::ULong i = 0; i < params->length(); ++i) {
        for (CORBA::ULong earlier = 0; earlier < i; ++earlier) {
          if (same_identifier(params[earlier].name.in(), params[i].name.in()))
            uses.refused = "two of its parameters have one name";
        }
        use(params[i].type_def.in());
      }
      use_all(CORBA::ExceptionDefSeq_var(op->exceptions()).in());
      break;
    }
    default:
      break;
  }
  return uses;
}

}  // namespace

bool CodeGenIDL::expressible(CORBA::Contained_ptr definition) {
  const std::string name = text_of(definition->absolute_name());
  if (left_out_.count(name)) return false;
  std::string why;
  if (!is_identifier(text_of(definition->name()))) why = "its name is not an IDL identifier";
  if ((param.emit_repoids || keep_chosen_ids_) && !is_pragma_text(text_of(definition->id())))
    why = "its repository id cannot be written in a pragma";
  if (keep_chosen_ids_ && !DB::is_version(text_of(definition->version()))) why = unwritable_version;
  const Uses uses = uses_of(definition, inherited_names_);
  if (uses.refused) why = uses.refused;
  if (why.empty() && definition->def_kind() == CORBA::dk_Constant) {
    if (const char* value = unwritable_value(CORBA::ConstantDef_var(CORBA::ConstantDef::_narrow(definition))))
      why = value;
  }
  // The first among the definitions it names that was itself left out.
  std::string missing;
  for (const auto& named : uses.named) {
    if (missing.empty()) missing = left_out_user_of(named.in());
  }
  if (why.empty() && !missing.empty()) why = "it uses " + missing + ", which is left out";
  if (why.empty()) return true;
  leave_out(name, why);
  return false;
}

void CodeGenIDL::leave_out(const std::string& name, const std::string& why) {
  if (!left_out_.insert(name).second) return;
  *report_ << "error: cannot write " << name << " as IDL: " << why << std::endl;
}

std::string CodeGenIDL::left_out_user_of(CORBA::IRObject_ptr object) {
  if (CORBA::SequenceDef_var s = CORBA::SequenceDef::_narrow(object); !CORBA::is_nil(s))
    return left_out_user_of(CORBA::IDLType_var(s->element_type_def()));
  if (CORBA::ArrayDef_var a = CORBA::ArrayDef::_narrow(object); !CORBA::is_nil(a))
    return left_out_user_of(CORBA::IDLType_var(a->element_type_def()));
  // What is defined inside a definition that is left out is not written either; a module is written with what it
  // holds.
  for (CORBA::Contained_var named = CORBA::Contained::_narrow(object); !CORBA::is_nil(named);
       named = CORBA::Contained::_narrow(CORBA::Container_var(named->defined_in()))) {
    std::string name = text_of(named->absolute_name());
    if (left_out_.count(name) && named->def_kind() != CORBA::dk_Module) return name;
  }
  return {};
}

void CodeGenIDL::emitLocal(CORBA::Contained_ptr definition, bool standalone) {
  const std::string name = text_of(definition->absolute_name());
  if (db.is_implicit(name)) return;
  if (db.is_in_forward_dcl(name)) {
    emitForwardDcl(definition);
    return;
  }
  switch (definition->def_kind()) {
    case CORBA::dk_Attribute:
      emitAttribute(CORBA::AttributeDef_var(CORBA::AttributeDef::_narrow(definition)));
      break;
    case CORBA::dk_Constant:
      emitIDLConstant(CORBA::ConstantDef_var(CORBA::ConstantDef::_narrow(definition)));
      break;
    case CORBA::dk_Exception:
      emitIDLException(CORBA::ExceptionDef_var(CORBA::ExceptionDef::_narrow(definition)));
      break;
    case CORBA::dk_Interface:
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_LocalInterface:
      emitIDLInterface(CORBA::InterfaceDef_var(CORBA::InterfaceDef::_narrow(definition)));
      break;
    case CORBA::dk_Operation:
      emitOperation(CORBA::OperationDef_var(CORBA::OperationDef::_narrow(definition)));
      break;
    case CORBA::dk_Alias:
      emitIDLAlias(CORBA::AliasDef_var(CORBA::AliasDef::_narrow(definition)));
      break;
    case CORBA::dk_Struct:
      emitIDLStruct(CORBA::StructDef_var(CORBA::StructDef::_narrow(definition)), standalone);
      break;
    case CORBA::dk_Union:
      emitIDLUnion(CORBA::UnionDef_var(CORBA::UnionDef::_narrow(definition)), standalone);
      break;
    case CORBA::dk_Enum:
      emitIDLEnum(CORBA::EnumDef_var(CORBA::EnumDef::_narrow(definition)), standalone);
      break;
    case CORBA::dk_Value:
      emitIDLValue(CORBA::ValueDef_var(CORBA::ValueDef::_narrow(definition)));
      break;
    case CORBA::dk_ValueBox:
      emitIDLValueBox(CORBA::ValueBoxDef_var(CORBA::ValueBoxDef::_narrow(definition)));
      break;
    case CORBA::dk_ValueMember:
      emitValueMember(CORBA::ValueMemberDef_var(CORBA::ValueMemberDef::_narrow(definition)));
      break;
    case CORBA::dk_Native:
      emitIDLNative(CORBA::NativeDef_var(CORBA::NativeDef::_narrow(definition)));
      break;
    default:
      ZORV_ASSERT(false);
  }
  if (standalone) emit_repoid(definition);
}

void CodeGenIDL::emitLocalDecls(CORBA::Container_ptr c) {
  CORBA::Contained_var contained = CORBA::Contained::_narrow(c);
  ZORV_ASSERT(!CORBA::is_nil(contained));
  const auto found = by_scope_.find(text_of(contained->absolute_name()));
  if (found == by_scope_.end()) return;
  for (const IRObj* entry : found->second) {
    CORBA::Contained_var d = CORBA::Contained::_narrow(entry->object.in());
    if (CORBA::is_nil(d) || !expressible(d)) continue;
    if (entry->forward) {
      emitForwardDcl(d);
    } else {
      emitLocal(d, true);
    }
  }
}

void CodeGenIDL::emitForwardDcl(CORBA::Contained_ptr definition) {
  const char* kind = nullptr;
  switch (definition->def_kind()) {
    case CORBA::dk_Interface:
      kind = "interface";
      break;
    case CORBA::dk_AbstractInterface:
      kind = "abstract interface";
      break;
    case CORBA::dk_LocalInterface:
      kind = "local interface";
      break;
    case CORBA::dk_Value:
      kind =
          CORBA::ValueDef_var(CORBA::ValueDef::_narrow(definition))->is_abstract() ? "abstract valuetype" : "valuetype";
      break;
    case CORBA::dk_Struct:
      kind = "struct";
      break;
    case CORBA::dk_Union:
      kind = "union";
      break;
    default:
      ZORV_ASSERT(false);
  }
  put({{"kind", kind}, {"name", identifier(text_of(definition->name()))}}, "$kind$ $name$;\n\n");
}

bool generate_idl(CORBA::Container_ptr container, DB& db, IDLParam& param) {
  CodeGenIDL gen(db, param, container);
  std::string name = param.name_prefix;
  gen.emit(name);
  return gen.succeeded();
}
