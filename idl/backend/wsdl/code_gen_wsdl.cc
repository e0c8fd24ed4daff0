// The WSDL back end's file, the frame of the document and its types section.
#include "backend/wsdl/code_gen_wsdl.h"

#include <zorv/base/assert.h>
#include <zorv/base/replace_file.h>

#include <iostream>
#include <sstream>

#include "syntax/idl_param.h"

namespace {

// A type the mapping has no form for: the generation stops and the document is not written.
struct NoMapping {
  const char* message;
};

}  // namespace

CodeGenWSDL::CodeGenWSDL(DB&, IDLParam& param, CORBA::Container_ptr container) : CodeGen(container), param(param) {}

CodeGenWSDL::~CodeGenWSDL() {
  implicit_types.clear();
  operations.clear();
}

std::string CodeGenWSDL::idlNameToWsdl(const std::string& name) {
  std::string result;
  for (size_t i = 2; i < name.size(); ++i) {
    if (name[i] == ':') {
      result += '.';
      ++i;
    } else {
      result += name[i];
    }
  }
  return result;
}

std::string CodeGenWSDL::idlNameToPfxWsdl(const std::string& name, const std::string& prefix) {
  std::string result = idlNameToWsdl(name);
  const size_t dot = result.rfind('.');
  result.insert(dot == std::string::npos ? 0 : dot + 1, prefix);
  return result;
}

std::string CodeGenWSDL::absolute_name(CORBA::Contained_ptr definition) { return text_of(definition->absolute_name()); }

void CodeGenWSDL::emit(std::string& name) {
  std::ostringstream text;
  succeeded_ = document(text);
  if (!succeeded_) return;
  const std::string file = name + ".wsdl";
  succeeded_ = ZORV::replace_file(file, text.str());
  if (!succeeded_) std::cerr << "error: cannot open file " << file << " for writing" << std::endl;
}

std::string CodeGenWSDL::emit(CORBA::IRObject_ptr) {
  std::ostringstream text;
  succeeded_ = document(text);
  return succeeded_ ? text.str() : std::string();
}

bool CodeGenWSDL::document(std::ostream& target) {
  std::ostringstream text;
  o.start_output(text, 2);
  try {
    emitWSDL();
  } catch (const NoMapping& failure) {
    o.stop_output();
    std::cerr << failure.message << std::endl;
    return false;
  }
  o.stop_output();
  target << text.str();
  return true;
}

void CodeGenWSDL::emitWSDL() {
  // A second document starts afresh: its anonymous types are written again and no operation is left over.
  implicit_types.clear();
  operations.clear();
  put({}, R"(<?xml version="1.0" encoding="UTF-8"?>
<!--
  ZORV - an Open Source CORBA implementation
  WSDL 1.1 with SOAP 1.1 bindings, after the OMG mapping of IDL to WSDL,
  written from an interface repository
  
  This file was automatically generated. DO NOT EDIT!
 -->
<definitions name="SOAP-IDL"
    targetNamespace="http://www.omg.org/IDL-Mapped/"
    xmlns:tns="http://www.omg.org/IDL-Mapped/"
    xmlns:corba="http://www.omg.org/IDL-WSDL/1.0/"
    xmlns:xsd="http://www.w3.org/2001/XMLSchema"
    xmlns:http="http://schemas.xmlsoap.org/wsdl/http/"
    xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:soapenc="http://schemas.xmlsoap.org/soap/encoding/"
    xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"
    xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/"
    xmlns="http://schemas.xmlsoap.org/wsdl/">
)");
  emitTypes();
  emitMessages();
  emitPortTypes();
  emitServices();
  put({}, "</definitions>\n");
}

void CodeGenWSDL::emitTypes() {
  put({}, " <types>\n");
  if (param.missing_nscorba) emitCorbaNamespace();
  emitCommonTypes();
  // Named types in dependency order, the anonymous ones as first met, the structured ones by descending name.
  std::map<std::string, ObjVar<CORBA::Contained>> structured;
  for (CORBA::ULong n = 0; n < idl_objs.length(); ++n) {
    CORBA::Contained_var c = CORBA::Contained::_narrow(idl_objs[n]->object.in());
    if (CORBA::is_nil(c)) continue;
    const CORBA::DefinitionKind kind = c->def_kind();
    if (kind == CORBA::dk_Exception || kind == CORBA::dk_Struct || kind == CORBA::dk_Union || kind == CORBA::dk_Value)
      structured.emplace(absolute_name(c), CORBA::Contained::_duplicate(c.in()));
  }
  emitSimpleTypes();
  emitImplicitTypes();
  for (auto it = structured.rbegin(); it != structured.rend(); ++it) emitStructuredType(it->second.in());
  put({}, "  </schema>\n </types>\n");
}

void CodeGenWSDL::emitCorbaNamespace() {
  put({{"ref", param.support_id ? "    <attribute name=\"ref\" type=\"xsd:IDREF\" use=\"optional\"/>\n" : ""}},
      R"(  <!-- Provide the missing corba namespace -->
  <schema
      targetNamespace="http://www.omg.org/IDL-WSDL/1.0/"
      xmlns="http://www.w3.org/2001/XMLSchema">
   <complexType name="_VALREF">
$ref$   </complexType>
  </schema>
)");
}

void CodeGenWSDL::emitCommonTypes() {
  put({}, R"(  <schema
      targetNamespace="http://www.omg.org/IDL-Mapped/"
      xmlns="http://www.w3.org/2001/XMLSchema">
   <!-- Types common to all corba mappings -->
   <complexType name="CORBA.ObjectReference">
    <sequence>
     <element
         name="url" type="xsd:anyURI"
         maxOccurs="unbounded" minOccurs="1"/>
    </sequence>
   </complexType>
   <simpleType name="CORBA.char">
    <restriction base="xsd:string">
     <length value="1" fixed="true"/>
    </restriction>
   </simpleType>
   <simpleType name="CORBA.wchar">
    <restriction base="xsd:string"/>
   </simpleType>
   <complexType name="CORBA.TypeCode">
    <sequence>
     <element
         name="definition" type="xsd:anyURI"
         maxOccurs="1" minOccurs="1"/>
     <element
         name="typename" type="xsd:string"
         maxOccurs="1" minOccurs="1"/>
    </sequence>
   </complexType>
   <complexType name="CORBA.Any">
    <sequence>
     <element
         name="type" type="tns:CORBA.TypeCode"
         maxOccurs="1" minOccurs="1"/>
     <element
         name="value" type="xsd:anyType"
         maxOccurs="1" minOccurs="1"/>
    </sequence>
   </complexType>
   <simpleType name="CORBA.completion_status">
    <restriction base="xsd:string">
     <enumeration value="COMPLETED_YES"/>
     <enumeration value="COMPLETED_NO"/>
     <enumeration value="COMPLETED_MAYBE"/>
    </restriction>
   </simpleType>
   <complexType name="CORBA.SystemException">
    <sequence>
     <element
         name="minor" type="xsd:unsignedInt"
         maxOccurs="1" minOccurs="1"/>
     <element
         name="completion_status" type="tns:CORBA.completion_status"
         maxOccurs="1" minOccurs="1"/>
    </sequence>
   </complexType>
   <!-- Types from the source IDL -->
)");
}

void CodeGenWSDL::emitSimpleTypes() {
  for (CORBA::ULong n = 0; n < idl_objs.length(); ++n) {
    CORBA::IRObject_ptr object = idl_objs[n]->object.in();
    switch (object->def_kind()) {
      case CORBA::dk_Alias:
        emitAliasdef(CORBA::AliasDef_var(CORBA::AliasDef::_narrow(object)));
        break;
      case CORBA::dk_Enum:
        emitEnumdef(CORBA::EnumDef_var(CORBA::EnumDef::_narrow(object)));
        break;
      case CORBA::dk_ValueBox:
        emitValueBoxdef(CORBA::ValueBoxDef_var(CORBA::ValueBoxDef::_narrow(object)));
        break;
      default:
        break;
    }
  }
}

void CodeGenWSDL::emitImplicitTypes() {
  for (CORBA::ULong n = 0; n < idl_objs.length(); ++n) {
    CORBA::IRObject_ptr object = idl_objs[n]->object.in();
    switch (object->def_kind()) {
      case CORBA::dk_Attribute:
        checkImplicit(CORBA::IDLType_var(CORBA::AttributeDef_var(CORBA::AttributeDef::_narrow(object))->type_def()));
        break;
      case CORBA::dk_Operation: {
        CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(object);
        checkImplicit(CORBA::IDLType_var(op->result_def()));
        checkMembers(CORBA::ParDescriptionSeq_var(op->params()).in());
        break;
      }
      case CORBA::dk_Alias:
        checkImplicit(CORBA::IDLType_var(CORBA::AliasDef_var(CORBA::AliasDef::_narrow(object))->original_type_def()));
        break;
      case CORBA::dk_Struct:
        checkMembers(
            CORBA::StructMemberSeq_var(CORBA::StructDef_var(CORBA::StructDef::_narrow(object))->members()).in());
        break;
      case CORBA::dk_Exception:
        checkMembers(
            CORBA::StructMemberSeq_var(CORBA::ExceptionDef_var(CORBA::ExceptionDef::_narrow(object))->members()).in());
        break;
      case CORBA::dk_Union:
        checkMembers(CORBA::UnionMemberSeq_var(CORBA::UnionDef_var(CORBA::UnionDef::_narrow(object))->members()).in());
        break;
      case CORBA::dk_Value: {
        CORBA::ValueDef_var v = CORBA::ValueDef::_narrow(object);
        CORBA::ValueDef::FullValueDescription_var description = v->describe_value();
        checkMembers(description->members);
        break;
      }
      case CORBA::dk_ValueBox:
        checkImplicit(
            CORBA::IDLType_var(CORBA::ValueBoxDef_var(CORBA::ValueBoxDef::_narrow(object))->original_type_def()));
        break;
      default:
        break;
    }
  }
}

void CodeGenWSDL::emitStructuredType(CORBA::Contained_ptr c) {
  switch (c->def_kind()) {
    case CORBA::dk_Struct:
      emitStructdef(CORBA::StructDef_var(CORBA::StructDef::_narrow(c)));
      break;
    case CORBA::dk_Exception:
      emitExceptiondef(CORBA::ExceptionDef_var(CORBA::ExceptionDef::_narrow(c)));
      break;
    case CORBA::dk_Value:
      emitValuedef(CORBA::ValueDef_var(CORBA::ValueDef::_narrow(c)));
      break;
    default:
      emitUniondef(CORBA::UnionDef_var(CORBA::UnionDef::_narrow(c)));
      break;
  }
}

void CodeGenWSDL::emitMemberdef(const char* member, CORBA::IDLType_ptr type, bool nillable) {
  CORBA::TypeCode_var tc = type->type();
  const std::string t = getTypename(type, true);
  if (tc->kind() == CORBA::tk_value) {
    put({{"member", member}, {"t", t}}, R"(      <choice>
       <element name="$member$" type="$t$"/>
       <element name="_REF_$member$" type="corba:_VALREF"/>
      </choice>
)");
  } else {
    put({{"member", member},
         {"t", t},
         {"occurs", nillable ? R"(nillable="true" maxOccurs="1" minOccurs="0")" : R"(maxOccurs="1" minOccurs="1")"}},
        R"(      <element name="$member$" type="$t$"
          $occurs$/>
)");
  }
}

void CodeGenWSDL::emitStructdef(CORBA::StructDef_ptr s) {
  put({{"n", idlNameToWsdl(absolute_name(s))}}, "   <complexType name=\"$n$\">\n    <sequence>\n");
  CORBA::StructMemberSeq_var members = s->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n)
    emitMemberdef(members[n].name.in(), members[n].type_def.in(), false);
  put({}, "    </sequence>\n   </complexType>\n");
}

void CodeGenWSDL::emitExceptiondef(CORBA::ExceptionDef_ptr e) {
  put({{"n", idlNameToWsdl(absolute_name(e))}}, "   <complexType name=\"$n$\">\n    <sequence>\n");
  CORBA::StructMemberSeq_var members = e->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n)
    emitMemberdef(members[n].name.in(), members[n].type_def.in(), false);
  put({}, "    </sequence>\n   </complexType>\n");
}

void CodeGenWSDL::emitValuedef(CORBA::ValueDef_ptr v) {
  put({{"n", idlNameToWsdl(absolute_name(v))}}, "   <complexType name=\"$n$\">\n    <sequence>\n");
  CORBA::ValueDef::FullValueDescription_var description = v->describe_value();
  for (CORBA::ULong n = 0; n < description->members.length(); ++n) {
    const CORBA::ValueMember& m = description->members[n];
    if (m.access == CORBA::PUBLIC_MEMBER) emitMemberdef(m.name.in(), m.type_def.in(), false);
  }
  put({}, "    </sequence>\n");
  if (param.support_id) put({}, "    <attribute name=\"id\" type=\"xsd:ID\" use=\"optional\"/>\n");
  put({}, "   </complexType>\n");
}

void CodeGenWSDL::emitUniondef(CORBA::UnionDef_ptr u) {
  put({{"n", idlNameToWsdl(absolute_name(u))},
       {"t", getTypename(CORBA::IDLType_var(u->discriminator_type_def()), true)}},
      R"(   <complexType name="$n$">
    <sequence>
     <element name="discriminator" type="$t$"/>
     <choice>
)");
  CORBA::UnionMemberSeq_var members = u->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n)
    emitMemberdef(members[n].name.in(), members[n].type_def.in(), true);
  put({}, "     </choice>\n    </sequence>\n   </complexType>\n");
}

void CodeGenWSDL::emitEnumdef(CORBA::EnumDef_ptr e) {
  put({{"n", idlNameToWsdl(absolute_name(e))}},
      "   <simpleType name=\"$n$\">\n    <restriction base=\"xsd:string\">\n");
  CORBA::EnumMemberSeq_var members = e->members();
  for (CORBA::ULong n = 0; n < members->length(); ++n)
    put({{"value", members[n].in()}}, "     <enumeration value=\"$value$\"/>\n");
  put({}, "    </restriction>\n   </simpleType>\n");
}

void CodeGenWSDL::emitValueBoxdef(CORBA::ValueBoxDef_ptr v) {
  put({{"n", idlNameToWsdl(absolute_name(v))}, {"t", getTypename(CORBA::IDLType_var(v->original_type_def()), true)}},
      R"(   <complexType name="$n$">
    <sequence>
     <element name="value" type="$t$"
         maxOccurs="1" minOccurs="1"/>
    </sequence>
   </complexType>
)");
}

void CodeGenWSDL::emitAliasdef(CORBA::AliasDef_ptr a) {
  put({{"n", idlNameToWsdl(absolute_name(a))}, {"t", getTypename(CORBA::IDLType_var(a->original_type_def()), true)}},
      R"(   <simpleType name="$n$">
    <restriction base="$t$"/>
   </simpleType>
)");
}

void CodeGenWSDL::checkImplicit(CORBA::IDLType_ptr type) {
  // Bounded strings and wide strings of one bound share their name, so the second of them is not written again.
  if (!implicit_types.insert(getTypename(type, false)).second) return;
  switch (type->def_kind()) {
    case CORBA::dk_String:
      emitImplicitString(type);
      break;
    case CORBA::dk_Wstring:
      emitImplicitWstring(type);
      break;
    case CORBA::dk_Sequence:
      emitImplicitSequence(type);
      break;
    case CORBA::dk_Array:
      emitImplicitArray(type);
      break;
    case CORBA::dk_Fixed:
      emitImplicitFixed(type);
      break;
    default:
      break;
  }
}

void CodeGenWSDL::checkMembers(const CORBA::ParDescriptionSeq& params) {
  for (CORBA::ULong n = 0; n < params.length(); ++n) checkImplicit(params[n].type_def.in());
}

void CodeGenWSDL::checkMembers(const CORBA::StructMemberSeq& members) {
  for (CORBA::ULong n = 0; n < members.length(); ++n) checkImplicit(members[n].type_def.in());
}

void CodeGenWSDL::checkMembers(const CORBA::ValueMemberSeq& members) {
  for (CORBA::ULong n = 0; n < members.length(); ++n) checkImplicit(members[n].type_def.in());
}

void CodeGenWSDL::checkMembers(const CORBA::UnionMemberSeq& members) {
  for (CORBA::ULong n = 0; n < members.length(); ++n) checkImplicit(members[n].type_def.in());
}

void CodeGenWSDL::emitImplicitString(CORBA::IDLType_ptr type) {
  CORBA::StringDef_var s = CORBA::StringDef::_narrow(type);
  put({{"n", getTypename(type, false)}, {"bound", std::to_string(s->bound())}}, R"(   <simpleType name="$n$">
    <restriction base="xsd:string">
     <maxLength value="$bound$" fixed="true"/>
    </restriction>
   </simpleType>
)");
}

void CodeGenWSDL::emitImplicitWstring(CORBA::IDLType_ptr type) {
  CORBA::WstringDef_var s = CORBA::WstringDef::_narrow(type);
  put({{"n", getTypename(type, false)}, {"bound", std::to_string(s->bound())}}, R"(   <simpleType name="$n$">
    <restriction base="xsd:string">
     <maxLength value="$bound$" fixed="true"/>
    </restriction>
   </simpleType>
)");
}

void CodeGenWSDL::emitImplicitFixed(CORBA::IDLType_ptr type) {
  CORBA::FixedDef_var f = CORBA::FixedDef::_narrow(type);
  const int digits = f->digits(), scale = f->scale();
  // xsd:int holds neither a fraction nor ten digits.
  const char* base = scale != 0 || digits > 9 ? "xsd:decimal" : "xsd:int";
  put({{"n", getTypename(type, false)},
       {"base", base},
       {"digits", std::to_string(digits)},
       {"scale", std::to_string(scale)}},
      R"(   <simpleType name="$n$">
    <restriction base="$base$">
     <totalDigits value="$digits$"/>
     <fractionDigits value="$scale$"/>
    </restriction>
   </simpleType>
)");
}

void CodeGenWSDL::emitImplicitSequence(CORBA::IDLType_ptr type) {
  CORBA::SequenceDef_var s = CORBA::SequenceDef::_narrow(type);
  CORBA::IDLType_var element = s->element_type_def();
  checkImplicit(element);
  put({{"n", getTypename(type, false)},
       {"max", s->bound() == 0 ? std::string("unbounded") : std::to_string(s->bound())},
       {"t", getTypename(element, true)}},
      R"(   <complexType name="$n$">
    <complexContent>
     <sequence>
      <element name="item" minOccurs="0" maxOccurs="$max$"
          type="$t$"/>
     </sequence>
    </complexContent>
   </complexType>
)");
}

void CodeGenWSDL::emitImplicitArray(CORBA::IDLType_ptr type) {
  CORBA::ArrayDef_var a = CORBA::ArrayDef::_narrow(type);
  CORBA::IDLType_var element = a->element_type_def();
  checkImplicit(element);
  const std::string t = getTypename(element, true);
  put({{"n", getTypename(type, false)}}, "   <complexType name=\"$n$\">\n    <complexContent>\n");
  if (!param.wsi_wsdl) put({}, "     <restriction base=\"soapenc:Array\">\n");
  put({{"length", std::to_string(a->length())}, {"t", t}},
      R"(      <sequence>
       <element name="item" minOccurs="$length$" maxOccurs="$length$"
           type="$t$"/>
      </sequence>
)");
  if (!param.wsi_wsdl) {
    put({{"t", t}}, R"(      <attribute ref="soapenc:arrayType"
          wsdl:arrayType="$t$[]"/>
     </restriction>
)");
  }
  put({}, "    </complexContent>\n   </complexType>\n");
}

std::string CodeGenWSDL::getTypename(CORBA::IDLType_ptr type, bool prefixed) {
  const std::string tns = prefixed ? "tns:" : "";
  switch (type->def_kind()) {
    case CORBA::dk_Interface:
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_LocalInterface:
      return tns + "CORBA.ObjectReference";
    case CORBA::dk_Alias:
    case CORBA::dk_Struct:
    case CORBA::dk_Union:
    case CORBA::dk_Enum:
    case CORBA::dk_Value:
    case CORBA::dk_ValueBox:
      return tns + idlNameToWsdl(absolute_name(CORBA::Contained_var(CORBA::Contained::_narrow(type))));
    case CORBA::dk_String:
      return tns + "CORBA.string_" + std::to_string(CORBA::StringDef_var(CORBA::StringDef::_narrow(type))->bound());
    case CORBA::dk_Wstring:
      return tns + "CORBA.string_" + std::to_string(CORBA::WstringDef_var(CORBA::WstringDef::_narrow(type))->bound());
    case CORBA::dk_Sequence: {
      CORBA::SequenceDef_var s = CORBA::SequenceDef::_narrow(type);
      return tns + "CORBA.sequence_" + std::to_string(s->bound()) + "_" +
             getTypename(CORBA::IDLType_var(s->element_type_def()), false);
    }
    case CORBA::dk_Array: {
      CORBA::ArrayDef_var a = CORBA::ArrayDef::_narrow(type);
      return tns + "CORBA.array_" + std::to_string(a->length()) + "_" +
             getTypename(CORBA::IDLType_var(a->element_type_def()), false);
    }
    case CORBA::dk_Fixed: {
      CORBA::FixedDef_var f = CORBA::FixedDef::_narrow(type);
      return tns + "CORBA.fixed_" + std::to_string(f->digits()) + "_" + std::to_string(f->scale());
    }
    case CORBA::dk_Primitive:
      return getPrimitiveType(CORBA::TypeCode_var(type->type()), prefixed);
    default:
      throw NoMapping{"null, native, Principal unimplemented; sorry!"};
  }
}

std::string CodeGenWSDL::getPrimitiveType(CORBA::TypeCode_ptr tc, bool prefixed) {
  const std::string xsd = prefixed ? "xsd:" : "", tns = prefixed ? "tns:" : "";
  switch (tc->kind()) {
    case CORBA::tk_short:
      return xsd + "short";
    case CORBA::tk_long:
      return xsd + "int";
    case CORBA::tk_ushort:
      return xsd + "unsignedShort";
    case CORBA::tk_ulong:
      return xsd + "unsignedInt";
    case CORBA::tk_longlong:
      return xsd + "long";
    case CORBA::tk_ulonglong:
      return xsd + "unsignedLong";
    case CORBA::tk_float:
      return xsd + "float";
    case CORBA::tk_double:
      return xsd + "double";
    case CORBA::tk_boolean:
      return xsd + "boolean";
    case CORBA::tk_octet:
      return xsd + "unsignedByte";
    case CORBA::tk_string:
    case CORBA::tk_wstring:
      return xsd + "string";
    case CORBA::tk_char:
      return tns + "CORBA.char";
    case CORBA::tk_wchar:
      return tns + "CORBA.wchar";
    case CORBA::tk_any:
      return tns + "CORBA.Any";
    case CORBA::tk_TypeCode:
      return tns + "CORBA.TypeCode";
    case CORBA::tk_objref:
      return tns + "CORBA.ObjectReference";
    case CORBA::tk_void:
      return "---void---";
    case CORBA::tk_except:
      return "---exception---";
    case CORBA::tk_null:
    case CORBA::tk_native:
    case CORBA::tk_Principal:
      throw NoMapping{"null, native, Principal unimplemented; sorry!"};
    case CORBA::tk_longdouble:
      throw NoMapping{"long double unimplemented; sorry!"};
    case CORBA::tk_struct:
    case CORBA::tk_union:
    case CORBA::tk_enum:
    case CORBA::tk_array:
    case CORBA::tk_alias:
    case CORBA::tk_fixed:
    case CORBA::tk_value:
    case CORBA::tk_value_box:
    case CORBA::tk_abstract_interface:
    case CORBA::tk_local_interface:
      throw NoMapping{"caller of this method has not met preconditions"};
    default:
      throw NoMapping{"Unknown type code"};
  }
}

bool generate_wsdl(CORBA::Container_ptr container, DB& db, IDLParam& param) {
  CodeGenWSDL gen(db, param, container);
  std::string name = param.name_prefix;
  gen.emit(name);
  return gen.succeeded();
}
