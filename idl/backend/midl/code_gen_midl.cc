// The MIDL back end's file, its walk over the definitions, names, GUIDs and the type library.
#include "backend/midl/code_gen_midl.h"

#include <zorv/base/assert.h>
#include <zorv/base/replace_file.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "backend/midl/guid.h"
#include "syntax/idl_param.h"

CodeGenMIDL::CodeGenMIDL(DB&, CORBA::Container_ptr container, bool emit_repoids)
    : CodeGen(container), emit_repoids(emit_repoids) {}

CodeGenMIDL::~CodeGenMIDL() = default;

std::string CodeGenMIDL::midl_absolute_name(const std::string& name) {
  std::string result;
  result.reserve(name.size());
  for (size_t i = name.compare(0, 2, "::") == 0 ? 2 : 0; i < name.size(); ++i) {
    if (name[i] == ':') {
      result += '_';
      ++i;
    } else {
      result += name[i];
    }
  }
  return result;
}

std::string CodeGenMIDL::midl_name(CORBA::Contained_ptr definition) {
  return midl_absolute_name(text_of(definition->absolute_name()));
}

void CodeGenMIDL::no_translation(const char* what, CORBA::Contained_ptr definition) {
  std::cerr << "no translation for " << what << " : " << text_of(definition->name()) << std::endl;
}

void CodeGenMIDL::emit(std::string& name) {
  std::ostringstream text;
  text << R"(/*
 *  ZORV --- an Open Source CORBA implementation
 *  Microsoft IDL written from an interface repository
 *
 *
 *
 *  This file was automatically generated. DO NOT EDIT!
 */

)";
  interfaces.clear();
  o.start_output(text, 2, WideEscapes::idl);
  emitHeader();
  emitIDL();
  emitTypeLib(name);
  o.stop_output();
  const std::string file = name + ".midl";
  file_written_ = ZORV::replace_file(file, text.str());
  if (!file_written_) std::cerr << "error: cannot open file " << file << " for writing" << std::endl;
}

std::string CodeGenMIDL::emit(CORBA::IRObject_ptr object) {
  std::ostringstream text;
  o.start_output(text, 2, WideEscapes::idl);
  o << "/*" << std::endl;
  CORBA::Contained_var contained = CORBA::Contained::_narrow(object);
  if (!CORBA::is_nil(contained)) put({{"id", text_of(contained->id())}}, " * $id$\n");
  put({}, " */\n\n");
  switch (object->def_kind()) {
    case CORBA::dk_Attribute:
      emitAttribute(CORBA::AttributeDef_var(CORBA::AttributeDef::_narrow(object)));
      break;
    case CORBA::dk_Operation:
      emitOperation(CORBA::OperationDef_var(CORBA::OperationDef::_narrow(object)));
      break;
    case CORBA::dk_Interface:
      emitIDLInterface(CORBA::InterfaceDef_var(CORBA::InterfaceDef::_narrow(object)));
      break;
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_LocalInterface:
      no_translation("Interface", contained);
      break;
    case CORBA::dk_ValueMember:
      no_translation("ValueMember", contained);
      break;
    default:
      write_definition(contained, true);
      break;
  }
  o.stop_output();
  return text.str();
}

void CodeGenMIDL::emitHeader() {
  put({}, R"(import "oaidl.idl";
import "ocidl.idl";

)");
}

void CodeGenMIDL::emitIDL() {
  current_scope = CORBA::Container::_duplicate(container.in());
  for (CORBA::ULong n = 0; n < idl_objs.length(); ++n) {
    const IRObj& entry = idl_objs[n].in();
    if (!entry.scope.empty()) continue;
    CORBA::Contained_var c = CORBA::Contained::_narrow(entry.object.in());
    if (CORBA::is_nil(c)) continue;
    const CORBA::DefinitionKind kind = c->def_kind();
    // A forward entry declares an interface; the other kinds that have one get their text at the full entry only.
    if (entry.forward && kind != CORBA::dk_Interface) continue;
    enter_scope(CORBA::Container_var(c->defined_in()));
    emit_repoid(c);
    switch (kind) {
      case CORBA::dk_Interface:
        if (entry.forward) {
          emitForwardDcl(c);
        } else {
          emitIDLInterface(CORBA::InterfaceDef_var(CORBA::InterfaceDef::_narrow(c)));
        }
        break;
      case CORBA::dk_AbstractInterface:
      case CORBA::dk_LocalInterface:
        no_translation("Interface", c);
        break;
      default:
        write_definition(c, true);
        break;
    }
  }
  enter_scope(container);
}

void CodeGenMIDL::enter_scope(CORBA::Container_ptr target) {
  // MIDL has no modules: entering one only reports its id.
  for (const auto& module : scope_steps(current_scope, target).open) emit_repoid(module);
  current_scope = CORBA::Container::_duplicate(target);
}

void CodeGenMIDL::emit_repoid(CORBA::Contained_ptr definition) {
  if (emit_repoids) std::cerr << "repoid ignored : " << text_of(definition->name()) << std::endl;
}

void CodeGenMIDL::emitLocal(CORBA::Contained_ptr definition, bool standalone) {
  emit_repoid(definition);
  write_definition(definition, standalone);
}

void CodeGenMIDL::write_definition(CORBA::Contained_ptr definition, bool standalone) {
  switch (definition->def_kind()) {
    case CORBA::dk_Attribute:
    case CORBA::dk_Operation:
    case CORBA::dk_ValueMember:
      // emitPrototypes writes these, sorted.
      break;
    case CORBA::dk_Constant:
      emitIDLConstant(CORBA::ConstantDef_var(CORBA::ConstantDef::_narrow(definition)));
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
    case CORBA::dk_Exception:
      no_translation("Exception", definition);
      break;
    case CORBA::dk_Value:
      no_translation("Value", definition);
      break;
    case CORBA::dk_ValueBox:
      no_translation("ValueBox", definition);
      break;
    case CORBA::dk_Native:
      no_translation("Native", definition);
      break;
    default:
      ZORV_ASSERT(false);
  }
}

void CodeGenMIDL::emitLocalDecls(CORBA::Container_ptr c) {
  CORBA::ContainedSeq_var contents = c->contents(CORBA::dk_all, true);
  for (CORBA::ULong n = 0; n < contents->length(); ++n) emitLocal(contents[n], true);
}

std::vector<ObjVar<CORBA::Contained>> CodeGenMIDL::SortName(const CORBA::ContainedSeq& definitions) {
  struct Named {
    std::string name;
    ObjVar<CORBA::Contained> definition;
  };
  std::vector<Named> named;
  for (CORBA::ULong n = 0; n < definitions.length(); ++n)
    named.push_back({text_of(definitions[n]->name()), CORBA::Contained::_duplicate(definitions[n])});
  // Byte by byte as signed characters, a prefix first.
  auto before = [](const Named& a, const Named& b) {
    return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), [](char x, char y) {
      return static_cast<signed char>(x) < static_cast<signed char>(y);
    });
  };
  std::stable_sort(named.begin(), named.end(), before);
  std::vector<ObjVar<CORBA::Contained>> sorted;
  sorted.reserve(named.size());
  for (Named& entry : named) sorted.push_back(std::move(entry.definition));
  return sorted;
}

void CodeGenMIDL::emitPrototypes(CORBA::Container_ptr c) {
  CORBA::ContainedSeq_var operations = c->contents(CORBA::dk_Operation, true);
  for (const auto& op : SortName(operations.in()))
    emitOperation(CORBA::OperationDef_var(CORBA::OperationDef::_narrow(op.in())));
  CORBA::ContainedSeq_var attributes = c->contents(CORBA::dk_Attribute, true);
  for (const auto& a : SortName(attributes.in()))
    emitAttribute(CORBA::AttributeDef_var(CORBA::AttributeDef::_narrow(a.in())));
  CORBA::ContainedSeq_var members = c->contents(CORBA::dk_ValueMember, true);
  for (CORBA::ULong n = 0; n < members->length(); ++n) no_translation("ValueMember", members[n]);
}

void CodeGenMIDL::emitForwardDcl(CORBA::Contained_ptr definition) {
  ZORV_ASSERT(definition->def_kind() == CORBA::dk_Interface);
  put({{"name", midl_name(definition)}}, "interface I$name$;\n\n");
}

void CodeGenMIDL::emitInterfaceHeader() {
  put({}, "[ \n  object,\n  uuid");
  insert_guid();
  put({}, ",\n  pointer_default(unique)\n]\n");
}

void CodeGenMIDL::insert_guid() {
  std::string guid = new_guid();
  guid.front() = '(';
  guid.back() = ')';
  o << guid;
}

void CodeGenMIDL::emitIDLInterface(CORBA::InterfaceDef_ptr i) {
  ZORV_ASSERT(i->def_kind() == CORBA::dk_Interface);
  emitInterfaceHeader();
  interfaces.emplace_back(CORBA::InterfaceDef::_duplicate(i));
  put({{"name", midl_name(i)}}, "interface I$name$ : IUnknown\n{\n");
  o << indent;
  emitLocalDecls(i);
  emitPrototypes(i);
  o << exdent;
  put({}, "};\n\n");
}

void CodeGenMIDL::emitTypeLib(const std::string& name) {
  put({}, "[\n  uuid");
  insert_guid();
  put({{"name", name}}, R"(,
  version(1.0),
  helpstring("$name$ 1.0 Type Library")
]
library $name$Lib
{
  importlib("stdole32.tlb");
  importlib("stdole2.tlb");

)");
  for (const auto& i : interfaces) {
    const std::string midl = midl_name(i.in());
    put({}, "  [\n    uuid");
    insert_guid();
    put({{"name", midl}}, R"(,
    helpstring("$name$ Class")
  ]
  coclass $name$
  {
    [default] interface I$name$;
)");
    CORBA::InterfaceDefSeq_var bases = i->base_interfaces();
    for (CORBA::ULong n = 0; n < bases->length(); ++n) put({{"base", midl_name(bases[n])}}, "    interface I$base$;\n");
    put({}, "  };\n");
  }
  put({}, "};\n");
}

bool generate_midl(CORBA::Container_ptr container, DB& db, IDLParam& param) {
  CodeGenMIDL gen(db, container, param.emit_repoids);
  std::string name = param.name_prefix;
  gen.emit(name);
  return gen.succeeded();
}
