// The WSDL back end: describes the interfaces and types of a repository container as a WSDL 1.1 document with SOAP
// 1.1 bindings, after the OMG mapping of IDL to WSDL. Every IDL type becomes an XML Schema type, every operation and
// attribute accessor a pair of messages and a port-type operation, every interface a port type and an rpc-style
// binding, and the objects a map file names become services. A type the mapping has no form for (native,
// Principal, long double, ValueBase) ends the run with one line on the error stream and no document. The DB,
// IDLParam and container are borrowed for the object's lifetime. Used by one thread.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>

#include <list>
#include <map>
#include <set>
#include <string>

#include "emit/code_gen.h"

class DB;
class IDLParam;

class CodeGenWSDL : public CodeGen {
 public:
  CodeGenWSDL(DB& db, IDLParam& param, CORBA::Container_ptr container);
  ~CodeGenWSDL() override;

  // Writes name + ".wsdl" in the current directory once the whole document is made; on a failure the old file
  // stays, the error stream says why and succeeded() is false.
  void emit(std::string& name) override;
  // The same document as text; empty when a type has no mapping.
  std::string emit(CORBA::IRObject_ptr object);

  bool succeeded() const { return succeeded_; }

  // One operation of a port type, with the qualified names of its messages.
  struct Operation {
    std::string name;
    std::list<std::string> inputs, outputs, faults;
  };

 private:
  // The whole document into target; false, after its one line on the error stream, when a type has no mapping.
  bool document(std::ostream& target);
  void emitWSDL();
  void emitTypes();
  // The schema of the corba namespace, for readers that lack it, and the start of the schema of the mapped types
  // with the types that every mapping shares.
  void emitCorbaNamespace();
  void emitCommonTypes();
  // The parts of the types section: aliases, enums and value boxes; the anonymous types that definitions use; one
  // struct, exception, value type or union.
  void emitSimpleTypes();
  void emitImplicitTypes();
  void emitStructuredType(CORBA::Contained_ptr c);
  void emitMemberdef(const char* member, CORBA::IDLType_ptr type, bool nillable);
  void emitStructdef(CORBA::StructDef_ptr s);
  void emitExceptiondef(CORBA::ExceptionDef_ptr e);
  void emitValuedef(CORBA::ValueDef_ptr v);
  void emitUniondef(CORBA::UnionDef_ptr u);
  void emitEnumdef(CORBA::EnumDef_ptr e);
  void emitValueBoxdef(CORBA::ValueBoxDef_ptr v);
  void emitAliasdef(CORBA::AliasDef_ptr a);
  // Writes the anonymous type once, after the anonymous types it is made of.
  void checkImplicit(CORBA::IDLType_ptr type);
  void checkMembers(const CORBA::ParDescriptionSeq& params);
  void checkMembers(const CORBA::StructMemberSeq& members);
  void checkMembers(const CORBA::ValueMemberSeq& members);
  void checkMembers(const CORBA::UnionMemberSeq& members);
  void emitImplicitString(CORBA::IDLType_ptr type);
  void emitImplicitWstring(CORBA::IDLType_ptr type);
  void emitImplicitFixed(CORBA::IDLType_ptr type);
  void emitImplicitSequence(CORBA::IDLType_ptr type);
  void emitImplicitArray(CORBA::IDLType_ptr type);
  // The name by which the schema refers to the type, with its namespace prefix when prefixed.
  std::string getTypename(CORBA::IDLType_ptr type, bool prefixed);
  std::string getPrimitiveType(CORBA::TypeCode_ptr tc, bool prefixed);
  // ::M::I::op gives M.I.op.
  static std::string idlNameToWsdl(const std::string& name);
  // ::M::I::a with "_get_" gives M.I._get_a.
  static std::string idlNameToPfxWsdl(const std::string& name, const std::string& prefix);
  static std::string absolute_name(CORBA::Contained_ptr definition);

  void emitMessages();
  void emitPart(const char* name, CORBA::IDLType_ptr type);
  void emitException(CORBA::ExceptionDef_ptr e);
  void emitOperation(CORBA::OperationDef_ptr op);
  void emitAttribute(CORBA::AttributeDef_ptr a);
  void emitPortTypes();
  // The operations of an interface's port type by name, its own and its bases'; they point into `operations`.
  using Gathered = std::map<std::string, const Operation*>;
  Gathered gather_operations(CORBA::InterfaceDef_ptr interface);
  void emitPortType(const std::string& name, const Gathered& gathered);
  void emitBinding(const std::string& wsdl_name, const Gathered& gathered);
  void emitServices();

  IDLParam& param;
  // The port-type operations of each interface, by its WSDL name, as the messages were written.
  std::map<std::string, std::list<Operation>> operations;
  // The names of the anonymous types already written (and of the other types already met).
  std::set<std::string> implicit_types;
  bool succeeded_ = false;
};

// The WSDL back end of the compiler: writes the definitions under container to param.name_prefix + ".wsdl". False
// when a type has no mapping or the file could not be written; the error stream says which.
bool generate_wsdl(CORBA::Container_ptr container, DB& db, IDLParam& param);
