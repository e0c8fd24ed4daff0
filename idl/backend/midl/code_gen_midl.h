// The MIDL back end: writes the definitions of a repository container as Microsoft IDL, from which a COM type
// library can be made. Every interface becomes a COM interface derived from IUnknown with a fresh identifier, its
// operations methods returning HRESULT, and a library block at the end offers one COM class per interface. What COM
// IDL cannot express is named on the error stream ("no translation for ...") and left out; the rest is written. The
// container is borrowed for the object's lifetime. Used by one thread.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>

#include <string>
#include <vector>

#include "emit/code_gen.h"

class DB;
class IDLParam;

class CodeGenMIDL : public CodeGen {
 public:
  // With emit_repoids, each repository id that MIDL cannot carry is named on the error stream.
  CodeGenMIDL(DB& db, CORBA::Container_ptr container, bool emit_repoids);
  ~CodeGenMIDL() override;

  // Writes name + ".midl" in the current directory, replacing the file only once the whole text is on disk; on a
  // failure the old file stays, the error stream says so and succeeded() is false.
  void emit(std::string& name) override;
  // The MIDL text of one definition, headed by a comment with its id.
  std::string emit(CORBA::IRObject_ptr object);

  bool succeeded() const { return file_written_; }

 private:
  void emitHeader();
  void emitIDL();
  void emitTypeLib(const std::string& name);
  void enter_scope(CORBA::Container_ptr target);
  void emit_repoid(CORBA::Contained_ptr definition);
  void emitLocal(CORBA::Contained_ptr definition, bool standalone);
  // The text of a definition by its kind, without reporting its id: what emitLocal writes.
  void write_definition(CORBA::Contained_ptr definition, bool standalone);
  void emitLocalDecls(CORBA::Container_ptr container);
  void emitPrototypes(CORBA::Container_ptr container);
  void emitForwardDcl(CORBA::Contained_ptr definition);
  void emitInterfaceHeader();
  void insert_guid();
  // The definitions' names in ascending byte order; equal names keep their order.
  static std::vector<ObjVar<CORBA::Contained>> SortName(const CORBA::ContainedSeq& definitions);
  // "no translation for <what> : " and the definition's name on the error stream.
  static void no_translation(const char* what, CORBA::Contained_ptr definition);

  void emitIDLInterface(CORBA::InterfaceDef_ptr i);
  void emitOperation(CORBA::OperationDef_ptr op);
  void emitAttribute(CORBA::AttributeDef_ptr a);
  void emitIDLStruct(CORBA::StructDef_ptr s, bool standalone);
  void emitIDLUnion(CORBA::UnionDef_ptr u, bool standalone);
  void emitIDLEnum(CORBA::EnumDef_ptr e, bool standalone);
  void emitIDLConstant(CORBA::ConstantDef_ptr c);
  void emitIDLAlias(CORBA::AliasDef_ptr a);

  // A member of a struct or union, or a union's discriminator: a type defined inside the owner is written in full
  // at its first use, also as the element of an array; `inlined` remembers those written so far.
  void emit_member_type(CORBA::IDLType_ptr type, CORBA::Container_ptr owner,
                        std::vector<ObjVar<CORBA::Contained>>& inlined);
  // A member's name and array dimensions after its type, with a pending string bound as "(* name) [bound]".
  void emit_member_declarator(const char* name, CORBA::IDLType_ptr type);
  void emit_idl_type(CORBA::IDLType_ptr type);
  void emit_idl_type_name(CORBA::IDLType_ptr type);
  bool emit_base_type(CORBA::IDLType_ptr type);
  void emit_sequence(CORBA::IDLType_ptr type);
  void emit_array(CORBA::IDLType_ptr type);
  static const char* recursive_container(CORBA::IDLType_ptr type);
  // Writes ") [bound]" and clears the pending bound.
  void close_bound();

  // A definition's MIDL name: its absolute name without the leading "::", every further "::" one '_'.
  static std::string midl_absolute_name(const std::string& name);
  static std::string midl_name(CORBA::Contained_ptr definition);

  // The bound of a bounded string type just written, which its declarator still has to carry; 0 when none.
  unsigned long pending_bound = 0;
  // The interfaces written, in order; the library offers a class for each.
  std::vector<ObjVar<CORBA::InterfaceDef>> interfaces;
  const bool emit_repoids;
  ObjVar<CORBA::Container> current_scope;
  bool file_written_ = false;
};

// The MIDL back end of the compiler: writes the definitions under container to param.name_prefix + ".midl". False
// when the file could not be written; the error stream says so.
bool generate_midl(CORBA::Container_ptr container, DB& db, IDLParam& param);
