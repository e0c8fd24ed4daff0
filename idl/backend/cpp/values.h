// What every writer of a valuetype's generated code shares: the names formed from the definition once, and the
// walks over its chain of base values and its state members. Used by the compiler's one thread.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>

#include <string>
#include <vector>

class CodeGenCPPUtil;
class IDLParam;

// The texts that the header, the source and the OBV_ classes of one valuetype are made of.
struct ValueNames {
  explicit ValueNames(CORBA::ValueDef_ptr v);

  std::string name;       // the value's name, keywords escaped: V
  std::string qualified;  // its absolute name without the leading "::": M::V, or V at file scope
  std::string scope;      // the scope part of qualified, with its "::": M::, or nothing at file scope
  std::string prefix;     // "OBV_" for a value at file scope, whose OBV_ class has no namespace of its own
  std::string id;         // the repository id
  std::string base;       // the base value's qualified name; empty without a base value
};

// One state member, narrowed and read once.
struct StateMember {
  ObjVar<CORBA::ValueMemberDef> def;
  ObjVar<CORBA::IDLType> type;
  std::string ir_name;  // as stored
  std::string name;     // keywords escaped
  bool is_public;
};

// The absolute name of d, keywords escaped, without the leading "::": M::V, or V at file scope.
std::string qualified_name(CORBA::Contained_ptr d);

// Whether v supports an abstract interface, which its class can then be converted from.
bool supports_abstract_interface(CORBA::ValueDef_ptr v);

// Whether the value's state is written and read through marshallers: not when it holds a local interface, nor
// under --pseudo without --any, where no marshaller is written.
bool marshals_state(CodeGenCPPUtil& back_end, CORBA::ValueDef_ptr v, const IDLParam& params);

// The base values of v, nearest first.
std::vector<ObjVar<CORBA::ValueDef>> base_chain(CORBA::ValueDef_ptr v);
// The state members that v itself declares, in declaration order.
std::vector<StateMember> own_members(CORBA::ValueDef_ptr v);
// The state members of every value of v's chain, the farthest base first, then v's own.
std::vector<StateMember> all_members(CORBA::ValueDef_ptr v);
