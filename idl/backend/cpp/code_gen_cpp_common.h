// The header writer of the C++ back end: walks the definitions in dependency order and writes, in five passes, the
// interfaces' forward declarations, the include lines of other IDL files, every definition's declarations in its
// module's namespace, the POA section and the OBV section. One writer per kind of definition; each lives in the file
// of its construct. Used by the compiler's one thread.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "backend/cpp/code_gen_cpp_util.h"

class CodeGenCPPCommon : virtual public CodeGenCPPUtil {
 public:
  CodeGenCPPCommon(DB& db, IDLParam& params, CORBA::Container_ptr container);

 protected:
  // The whole header body.
  void emit_common();
  // The declarations of one entry, by its kind.
  void emit_idl_obj(const IRObj& entry);
  // The declarations of the entries nested directly in c, where its class body needs them.
  void emitLocalDecls(CORBA::Container_ptr c);
  void emit_ForwardDcl(CORBA::Contained_ptr d);
  // The declarations of the attribute accessors, operations and state member accessors that c itself defines, as
  // pure virtual functions when pure holds. Names are absolute, so that they mean the same in any class.
  void emitPrototypes(CORBA::Container_ptr c, bool pure);
  // The words around every prototype: "virtual " and " = 0" when pure, and the comment of system exceptions.
  struct Prototype {
    std::string virtual_word, abstract, system_only;
  };
  // Its parts: the accessors of the attributes, the operations, the accessors of a value's state members.
  void emit_attribute_prototypes(CORBA::Container_ptr c, const Prototype& prototype);
  void emit_operation_prototypes(CORBA::Container_ptr c, const Prototype& prototype);
  void emit_state_member_prototypes(CORBA::Container_ptr c, bool pure);
  // The comment that lists what the operation raises, with --throw-decl; empty without.
  std::string raises_comment(CORBA::OperationDef_ptr operation);

  // The writers of the kinds.
  void emit_Constant(CORBA::ConstantDef_ptr c);
  void emit_Enum(CORBA::EnumDef_ptr e);
  void emit_Native(CORBA::NativeDef_ptr n);
  void emit_Exception(CORBA::ExceptionDef_ptr e);
  void emit_Interface(CORBA::InterfaceDef_ptr i);
  void emit_Alias(CORBA::AliasDef_ptr a);
  void emit_Struct(CORBA::StructDef_ptr s);
  void emit_Union(CORBA::UnionDef_ptr u);
  void emit_StringDef(CORBA::StringDef_ptr s);
  void emit_WstringDef(CORBA::WstringDef_ptr s);
  void emit_SequenceDef(CORBA::SequenceDef_ptr s);
  void emit_ArrayDef(CORBA::ArrayDef_ptr a);
  void emit_FixedDef(CORBA::FixedDef_ptr f);
  void emit_Value(CORBA::ValueDef_ptr v);
  void emit_ValueBox(CORBA::ValueBoxDef_ptr v);
  // Of an interface: its any operators and marshaller declaration at file scope, and its stub classes.
  void emit_interface_head(CORBA::InterfaceDef_ptr i, const InterfaceBases& bases);
  void emit_interface_file_scope(CORBA::InterfaceDef_ptr i);
  void emit_stub_classes(CORBA::InterfaceDef_ptr i, const InterfaceBases& bases);
  // The four any operators of a sequence or fixed type, declared; v names the value parameter.
  void emit_any_declarations(const std::string& type, const std::string& v);
  // A valuetype's class, and the factory class of its initializers.
  void emit_value_class(CORBA::ValueDef_ptr v, bool marshallable);
  // The bases of a value's class, in order: its base value or ValueBase, abstract values and interfaces, and
  // CustomMarshal for a custom value.
  std::vector<std::string> value_class_bases(CORBA::ValueDef_ptr v);
  void emit_value_factory_class(CORBA::ValueDef_ptr v);
  // The header declaration of the type's marshaller pointer; the caller switches to stream 1 first.
  void emit_marshal_prototype(CORBA::IRObject_ptr type);
  // The explicit default members of a struct, union or exception class named name.
  void emit_DefaultMembers(const std::string& name);
  // The declarations of the four Any operators of a struct or exception, named by its absolute name.
  void emit_any_declarations(const std::string& absolute);
  // The typedefs and functions of a typedef of an array or of an array typedef.
  void emit_array_alias(CORBA::AliasDef_ptr a, CORBA::IDLType_ptr original);

  // The writers of the POA and OBV sections, which choose the entries they write.
  void emit_poa_obj(const IRObj& entry);
  void emit_obv_obj(const IRObj& entry);
  // The OBV_ class of one concrete valuetype.
  void emit_obv_skel(CORBA::ValueDef_ptr v);
  // The skeleton class of an interface or a value that supports one; the tie template of an interface.
  void emit_poa_skel(CORBA::Container_ptr c);
  void emit_poa_ties(CORBA::Container_ptr c);

  // The repository ids declared forward already.
  std::set<std::string> fwd_declared;

 private:
  // The parts of a value box's class: an access label after the first, the value and the box kind's members, and
  // the _boxed_ functions.
  void value_box_label(const char* label);
  void emit_value_box_members(const ValueBoxParts& box);
  // Its parts: the constructors and assignment every box declares, and the members of a box of an any, a struct or
  // a union.
  void emit_value_box_making_decls(Holes holes);
  void emit_value_box_structured_members(const ValueBoxParts& box, Holes holes, const std::string& held);
  void emit_value_box_string_members(const ValueBoxParts& box);
  void emit_value_box_sequence_members(const ValueBoxParts& box);
  void emit_value_box_boxed(const ValueBoxParts& box);
  // Whether the entry is one of this file's own definitions, which the passes write.
  bool is_written(const IRObj& entry, bool emit_include);
  // The tie's definitions of the attribute accessors and operations the interface itself defines.
  void emit_tie_forwarders(CORBA::InterfaceDef_ptr interface, const std::string& name);
  void emit_tie_attribute_forwarders(CORBA::InterfaceDef_ptr interface, const std::string& tie);
  void emit_tie_operation_forwarders(CORBA::InterfaceDef_ptr interface, const std::string& tie);
  // The head of a skeleton class, up to its body: the name and the skeletons it derives from. Answers the interface
  // whose operations the skeleton serves (a value's supporting one); a new reference.
  CORBA::InterfaceDef_ptr emit_poa_skel_head(CORBA::Container_ptr c, CORBA::Contained_ptr d, const std::string& name);
};
