// The pseudo-objects with which the dynamic invocation and dynamic skeleton interfaces describe an operation at run
// time: named values with argument flags and the lists of them, the environment in which an operation reports its
// exception, the names of the context properties an operation wants, the TypeCodes of the user exceptions it may
// raise, and the principal that identifies a caller.
//
// Each is counted (CORBA::release frees it) and checks its validity mark before use. None is synchronised: a list
// belongs to one thread at a time. An index at or beyond the count of a list raises CORBA::Bounds.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/serverless.h>
#include <zorv/mapping/string.h>
#include <zorv/types/any.h>

#include <string>
#include <vector>

namespace CORBA {

// Argument flags. The values sent to the target are those flagged ARG_IN or ARG_INOUT, the values that come back
// those flagged ARG_OUT or ARG_INOUT.
using Flags = ULong;
inline constexpr Flags ARG_IN = 1;
inline constexpr Flags ARG_OUT = 2;
inline constexpr Flags ARG_INOUT = 4;

class NamedValue;
class NVList;
class Environment;
class ContextList;
class ExceptionList;
class Transport;
using NamedValue_ptr = NamedValue*;
using NVList_ptr = NVList*;
using Environment_ptr = Environment*;
using ContextList_ptr = ContextList*;
using ExceptionList_ptr = ExceptionList*;
using NamedValue_var = ObjVar<NamedValue>;
using NamedValue_out = ObjOut<NamedValue>;
using NVList_var = ObjVar<NVList>;
using NVList_out = ObjOut<NVList>;
using Environment_var = ObjVar<Environment>;
using Environment_out = ObjOut<Environment>;
using ContextList_var = ObjVar<ContextList>;
using ContextList_out = ObjOut<ContextList>;
using ExceptionList_var = ObjVar<ExceptionList>;
using ExceptionList_out = ObjOut<ExceptionList>;
using Principal_var = ObjVar<Principal>;
using Principal_out = ObjOut<Principal>;

// One named, typed value with argument flags.
class NamedValue : public ServerlessObject {
 public:
  NamedValue() = default;
  NamedValue(const char* name, Flags flags);
  NamedValue(const char* name, const Any& value, Flags flags);
  NamedValue& operator=(const NamedValue& other);

  static NamedValue_ptr _duplicate(NamedValue_ptr nv);
  static NamedValue_ptr _nil() { return nullptr; }

  // The name, owned by the named value; null when it was given none.
  const char* name() const;
  // The value, owned by the named value and filled or read in place.
  Any* value() const;
  Flags flags() const;

 private:
  String_var name_{static_cast<char*>(nullptr)};
  mutable Any value_;
  Flags flags_ = 0;
};

// An ordered list of named values. The named values it hands out stay owned by the list: the caller does not release
// them, and they live until they are removed or the list goes.
class NVList : public ServerlessObject {
 public:
  // An empty list with room for count items.
  explicit NVList(ULong count = 0);

  static NVList_ptr _duplicate(NVList_ptr list);
  static NVList_ptr _nil() { return nullptr; }

  ULong count() const;
  // Each appends a new named value and returns it: with the name "" or a copy of name, an empty value or a copy of
  // value. The consuming forms free name (and delete value) afterwards.
  NamedValue_ptr add(Flags flags);
  NamedValue_ptr add_item(const char* name, Flags flags);
  NamedValue_ptr add_value(const char* name, const Any& value, Flags flags);
  NamedValue_ptr add_item_consume(char* name, Flags flags);
  NamedValue_ptr add_value_consume(char* name, Any* value, Flags flags);
  NamedValue_ptr item(ULong index);
  void remove(ULong index);

  // Pairs, in order, the items of this list and of src whose flags share a bit with mask, and assigns each of src's
  // values to its partner. FALSE when a pair's masked flags differ or when one list runs out of such items before the
  // other; the values copied until then stay copied. Names play no part.
  Boolean copy(NVList_ptr src, Flags mask);

 private:
  std::vector<NamedValue_var> items_;
};

// The slot in which an operation reports its exception, and the principal of its caller.
class Environment : public ServerlessObject {
 public:
  // No exception; the environment keeps a reference of its own to principal, which may be nil.
  explicit Environment(Principal_ptr principal = nullptr);
  ~Environment() override;
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  static Environment_ptr _duplicate(Environment_ptr env);
  static Environment_ptr _nil() { return nullptr; }

  // The exception held, still owned by the environment, or null.
  Exception* exception() const;
  // Takes ownership of e (which may be null) in place of the exception held, which is deleted unless it is e.
  void exception(Exception* e);
  void clear();
  Principal_ptr principal() const;

 private:
  Exception* exception_ = nullptr;
  Principal_ptr principal_;
};

// The names (or patterns) of the context properties an operation wants.
class ContextList : public ServerlessObject {
 public:
  ContextList() = default;

  static ContextList_ptr _duplicate(ContextList_ptr list);
  static ContextList_ptr _nil() { return nullptr; }

  ULong count() const;
  // Appends a copy of name; CORBA::BAD_PARAM for a null name. The consuming form frees name afterwards.
  void add(const char* name);
  void add_consume(char* name);
  // The name at index, owned by the list until it is removed.
  const char* item(ULong index);
  void remove(ULong index);

 private:
  std::vector<std::string> items_;
};

// The TypeCodes of the user exceptions an operation may raise.
class ExceptionList : public ServerlessObject {
 public:
  ExceptionList() = default;

  static ExceptionList_ptr _duplicate(ExceptionList_ptr list);
  static ExceptionList_ptr _nil() { return nullptr; }

  ULong count() const;
  // Appends a duplicate of tc; the consuming form takes tc's reference itself.
  void add(TypeCode_ptr tc);
  void add_consume(TypeCode_ptr tc);
  // A new reference to the TypeCode at index, which the caller releases.
  TypeCode_ptr item(ULong index);
  void remove(ULong index);

 private:
  std::vector<ObjVar<TypeCode>> items_;
};

// The identity of a caller as octets, and the transport it came on or goes out on. The process presents the identity
// set with set_peer_info (none until then); every principal made for a transport starts with a copy of it.
class Principal : public ServerlessObject {
 public:
  using Octets = SequenceTmpl<Octet, ZORV_TID_OCTET>;

  // The process's identity; transport is not owned and may be null.
  explicit Principal(Transport* transport = nullptr);
  // Read from the decoder; CORBA::MARSHAL (0, COMPLETED_NO) for malformed data.
  Principal(DataDecoder& decoder, Transport* transport);
  ~Principal() override = default;

  static Principal_ptr _duplicate(Principal_ptr principal);
  static Principal_ptr _nil() { return nullptr; }

  // The identity presented by principals made from now on; existing ones keep theirs.
  static void set_peer_info(const Octets& octets);
  // Whether principals made now start with no identity octets.
  static Boolean starts_empty();

  // A new principal of the same kind, identity and transport, which the caller releases.
  virtual Principal_ptr _clone() const;

  // Same identity octets; the transports play no part.
  Boolean operator==(const Principal& other) const;

  // The wire form: an IDL sequence of octets.
  void encode(DataEncoder& encoder) const;
  // FALSE for a truncated sequence: the octets stay when its length cannot be read and are left empty when the
  // octets are missing.
  Boolean decode(DataDecoder& decoder);

  // A new sequence, owned by the caller, of the names get_property knows: "peer-info", "auth-method",
  // "peer-address".
  virtual StringSequenceTmpl<String_var>* list_properties();
  // A new any, owned by the caller: the identity octets as a sequence of octets, the string "basic", the text of the
  // transport's peer address ("" without a transport); an empty any for any other name.
  virtual Any* get_property(const char* name);

  Transport* transport() const { return transport_; }
  const std::vector<Octet>& octets() const { return octets_; }

 private:
  std::vector<Octet> octets_;
  Transport* transport_;
};

// The transport layer tells principals how to print a transport's peer address; until then it is "".
using PeerAddressText = std::string (*)(Transport* transport);
void set_peer_address_text(PeerAddressText text);

inline void release(NamedValue_ptr p) { ::ZORV::release_counted(p); }
inline void release(NVList_ptr p) { ::ZORV::release_counted(p); }
inline void release(Environment_ptr p) { ::ZORV::release_counted(p); }
inline void release(ContextList_ptr p) { ::ZORV::release_counted(p); }
inline void release(ExceptionList_ptr p) { ::ZORV::release_counted(p); }
inline void release(Principal_ptr p) { ::ZORV::release_counted(p); }
inline Boolean is_nil(NamedValue_ptr p) { return p == nullptr; }
inline Boolean is_nil(NVList_ptr p) { return p == nullptr; }
inline Boolean is_nil(Environment_ptr p) { return p == nullptr; }
inline Boolean is_nil(ContextList_ptr p) { return p == nullptr; }
inline Boolean is_nil(ExceptionList_ptr p) { return p == nullptr; }
inline Boolean is_nil(Principal_ptr p) { return p == nullptr; }

// Values are Principal_ptr; a nil principal is written as one made with no transport, and decoding makes one.
extern StaticTypeInfo* _stc_Principal;

}  // namespace CORBA
