// The portable interceptor modules of the C++ mapping: the codec types of IOP, Messaging::SyncScope, the parameter
// lists of Dynamic and the PortableInterceptor module, with their TypeCodes, static marshallers and any operators.
//
// The interface classes are abstract and hold no state. The library implements the codec and its factory, the
// request and IOR information, the ORB initialisation information and PICurrent; applications implement the
// interceptors, the policy factories and the ORB initializers. A reference narrows only to an object of this process
// that implements the interface: none of them has a stub, a marshaller or any operators.
//
// The exceptions travel like those of any other interface: a server interceptor may make one the reply.
#pragma once

#include <zorv/base/types.h>
#include <zorv/core/current.h>
#include <zorv/core/policy.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/generated/ir.h>
#include <zorv/mapping/basic_sequences.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/var.h>
#include <zorv/reference/local_interface.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/orb_exceptions.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

namespace ZORV {

// A user exception of these modules: LocalUserException's copies and downcast, with an any form and a wire form
// written by the exception's own marshaller. The library holds the one instantiation of each.
template <class Derived>
class PIUserException : public LocalUserException<Derived> {
 public:
  // Derived's own marshaller writes the wire form, so a new exception of this kind also needs an
  // entry in ZORV_PI_EXCEPTIONS, which declares that marshaller and the any operators.
  void _encode(CORBA::DataEncoder& encoder) const override;
  void _encode_any(CORBA::Any& any) const override;
};

}  // namespace ZORV

// Declares an exception without members and its TypeCode; storage is static inside a class, extern in a namespace.
#define ZORV_PI_EXCEPTION(storage, name, id)                               \
  class name : public ::ZORV::PIUserException<name> {                      \
   public:                                                                 \
    static constexpr const char* repository_id = "IDL:omg.org/" id ":1.0"; \
  };                                                                       \
  using name##_catch = name;                                               \
  storage CORBA::TypeCodeConst _tc_##name;

namespace IOP {

using EncodingFormat = CORBA::Short;
// EncodingFormat is only another name for CORBA::Short, so C++ overloads cannot tell the two
// apart; a description that must show the alias needs this TypeCode.
extern CORBA::TypeCodeConst _tc_EncodingFormat;
constexpr EncodingFormat ENCODING_CDR_ENCAPS = 0;

// What create_codec is asked for. The fields have no default initialisers, so a caller sets all
// three: {ENCODING_CDR_ENCAPS, 1, 2} asks for CDR encapsulations by the rules of GIOP 1.2.
struct Encoding {
  EncodingFormat format;
  CORBA::Octet major_version;
  CORBA::Octet minor_version;
};
extern CORBA::TypeCodeConst _tc_Encoding;

// Stands before the class because the names that go with the interface, such as the Codec_ptr that
// create_codec returns, must be known before they are used.
ZORV_DECLARE_INTERFACE(Codec)
class Codec : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(Codec, "IDL:omg.org/IOP/Codec:1.0", CORBA::Object)
  ZORV_PI_EXCEPTION(static, InvalidTypeForEncoding, "IOP/Codec/InvalidTypeForEncoding")
  ZORV_PI_EXCEPTION(static, FormatMismatch, "IOP/Codec/FormatMismatch")
  ZORV_PI_EXCEPTION(static, TypeMismatch, "IOP/Codec/TypeMismatch")

  virtual CORBA::OctetSeq* encode(const CORBA::Any& data) = 0;
  // The counterpart of encode, whose octets carry the TypeCode in front of the value, so that no
  // type has to be passed in. The caller owns the returned any.
  virtual CORBA::Any* decode(const CORBA::OctetSeq& data) = 0;
  // Writes the value without its TypeCode. The octets do not say what they hold, so both sides
  // must agree on the type by other means.
  virtual CORBA::OctetSeq* encode_value(const CORBA::Any& data) = 0;
  // tc must describe the type that encode_value was given, because the octets cannot name it.
  // Octets from encode do not fit here, since they start with a TypeCode.
  virtual CORBA::Any* decode_value(const CORBA::OctetSeq& data, CORBA::TypeCode_ptr tc) = 0;
};
extern CORBA::TypeCodeConst _tc_Codec;

ZORV_DECLARE_INTERFACE(CodecFactory)
class CodecFactory : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(CodecFactory, "IDL:omg.org/IOP/CodecFactory:1.0", CORBA::Object)
  ZORV_PI_EXCEPTION(static, UnknownEncoding, "IOP/CodecFactory/UnknownEncoding")

  virtual Codec_ptr create_codec(const Encoding& enc) = 0;
};
extern CORBA::TypeCodeConst _tc_CodecFactory;

}  // namespace IOP

namespace Messaging {

// The fixed underlying type gives the enum the 32 bits that CDR uses for one. The values follow
// the order of the names from 0, so SYNC_WITH_SERVER is 2; a name put in between would shift the
// later values and change what peers read.
enum SyncScope : CORBA::ULong { SYNC_NONE, SYNC_WITH_TRANSPORT, SYNC_WITH_SERVER, SYNC_WITH_TARGET };
using SyncScope_out = SyncScope&;
extern CORBA::TypeCodeConst _tc_SyncScope;

}  // namespace Messaging

namespace Dynamic {

// One argument of an intercepted request. The any brings its own TypeCode along, so a list can mix
// types, and the mode tells whether the value travels in, out or both ways.
struct Parameter {
  CORBA::Any argument;
  CORBA::ParameterMode mode;
};
extern CORBA::TypeCodeConst _tc_Parameter;

using ParameterList = SequenceTmpl<Parameter, ZORV_TID_DEF>;
using ParameterList_var = TSeqVar<ParameterList>;
using ParameterList_out = TSeqOut<ParameterList>;
// ParameterList is the one list here with an element type of this module, so it has its own entry
// in ZORV_PI_STRUCTS. The lists below are aliases of CORBA sequences and have none.
extern CORBA::TypeCodeConst _tc_ParameterList;
using ContextList = CORBA::StringSeq;
using ContextList_var = CORBA::StringSeq_var;
extern CORBA::TypeCodeConst _tc_ContextList;
using ExceptionList = CORBA::TypeCodeSeq;
using ExceptionList_var = TSeqVar<ExceptionList>;
extern CORBA::TypeCodeConst _tc_ExceptionList;
using RequestContext = CORBA::StringSeq;
using RequestContext_var = CORBA::StringSeq_var;
// RequestContext and ContextList are the same C++ type, CORBA::StringSeq. An overload cannot
// separate them, and exchanging one for the other compiles; only their TypeCode constants differ.
extern CORBA::TypeCodeConst _tc_RequestContext;

}  // namespace Dynamic

namespace PortableInterceptor {

using ReplyStatus = CORBA::Short;
extern CORBA::TypeCodeConst _tc_ReplyStatus;
using SlotId = CORBA::ULong;
// A SlotId is a plain CORBA::ULong, so the compiler accepts any number as one. Use the values that
// ORBInitInfo::allocate_slot_id returns.
extern CORBA::TypeCodeConst _tc_SlotId;

// Success is 0, so a status must be compared with this constant and not tested as a truth value.
constexpr ReplyStatus SUCCESSFUL = 0;
constexpr ReplyStatus SYSTEM_EXCEPTION = 1;
constexpr ReplyStatus USER_EXCEPTION = 2;
constexpr ReplyStatus LOCATION_FORWARD = 3;
// A permanent forward has a value of its own: code that handles every forward tests for both 3 and
// 4.
constexpr ReplyStatus LOCATION_FORWARD_PERMANENT = 4;
constexpr ReplyStatus TRANSPORT_RETRY = 5;

// Written out in full because ZORV_PI_EXCEPTION makes only exceptions without members. An
// interceptor throws it to send the request to another object.
class ForwardRequest : public ::ZORV::PIUserException<ForwardRequest> {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/PortableInterceptor/ForwardRequest:1.0";

  // Gives the extraction operator, which fills an existing object, something to write into;
  // forward starts as nil.
  ForwardRequest() = default;
  // Holds a duplicate of the reference: the caller keeps its own.
  ForwardRequest(CORBA::Object_ptr _forward, CORBA::Boolean _permanent)
      : forward(CORBA::Object::_duplicate(_forward)), permanent(_permanent) {}

  // The _var releases its reference on destruction and duplicates it on copying, so the copies
  // made while the exception is thrown and caught each hold their own, and the class needs no copy
  // operations or destructor.
  CORBA::Object_var forward;
  CORBA::Boolean permanent;
};
using ForwardRequest_catch = ForwardRequest;
extern CORBA::TypeCodeConst _tc_ForwardRequest;

// InvalidSlot stands in a namespace, so its TypeCode is declared extern. With static, every source
// file that includes this header would get a separate constant of its own.
ZORV_PI_EXCEPTION(extern, InvalidSlot, "PortableInterceptor/InvalidSlot")

ZORV_DECLARE_INTERFACE(Interceptor)
ZORV_DECLARE_INTERFACE(Current)
ZORV_DECLARE_INTERFACE(RequestInfo)
ZORV_DECLARE_INTERFACE(ClientRequestInfo)
ZORV_DECLARE_INTERFACE(ServerRequestInfo)
ZORV_DECLARE_INTERFACE(ClientRequestInterceptor)
ZORV_DECLARE_INTERFACE(ServerRequestInterceptor)
ZORV_DECLARE_INTERFACE(IORInfo)
ZORV_DECLARE_INTERFACE(IORInterceptor)
ZORV_DECLARE_INTERFACE(PolicyFactory)
ZORV_DECLARE_INTERFACE(ORBInitInfo)
ZORV_DECLARE_INTERFACE(ORBInitializer)

class Interceptor : public virtual CORBA::Object {
  // The last argument names the base interface and has to agree with the class's base in the line
  // above. The derived interceptors below name Interceptor there in the same way.
  ZORV_LOCAL_INTERFACE(Interceptor, "IDL:omg.org/PortableInterceptor/Interceptor:1.0", CORBA::Object)
  virtual char* name() = 0;
  virtual void destroy() = 0;
};
extern CORBA::TypeCodeConst _tc_Interceptor;

// Inside this namespace a bare Current means this class, so its base must be written as
// CORBA::Current.
class Current : public virtual CORBA::Current {
  ZORV_LOCAL_INTERFACE(Current, "IDL:omg.org/PortableInterceptor/Current:1.0", CORBA::Current)
  virtual CORBA::Any* get_slot(SlotId id) = 0;
  // The any is an in argument and stays the caller's, while the one that get_slot returns belongs
  // to the caller and must be deleted or put in a _var.
  virtual void set_slot(SlotId id, const CORBA::Any& data) = 0;
};
extern CORBA::TypeCodeConst _tc_Current;

// What the client and the server side have in common. Both derive from it virtually, so an object
// that implements both shares one RequestInfo. Results returned by pointer belong to the caller,
// as the C++ mapping has it.
class RequestInfo : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(RequestInfo, "IDL:omg.org/PortableInterceptor/RequestInfo:1.0", CORBA::Object)
  virtual CORBA::ULong request_id() = 0;
  virtual char* operation() = 0;
  virtual Dynamic::ParameterList* arguments() = 0;
  virtual Dynamic::ExceptionList* exceptions() = 0;
  virtual Dynamic::ContextList* contexts() = 0;
  virtual Dynamic::RequestContext* operation_context() = 0;
  virtual CORBA::Any* result() = 0;
  virtual CORBA::Boolean response_expected() = 0;
  virtual Messaging::SyncScope sync_scope() = 0;
  virtual ReplyStatus reply_status() = 0;
  // Returns a reference that the caller must release. It means something only when reply_status
  // reports a forward.
  virtual CORBA::Object_ptr forward_reference() = 0;
  // Reads the slots that belong to this request, which are apart from those that the thread sees
  // through Current.
  virtual CORBA::Any* get_slot(SlotId id) = 0;
  virtual IOP::ServiceContext* get_request_service_context(IOP::ServiceID id) = 0;
  virtual IOP::ServiceContext* get_reply_service_context(IOP::ServiceID id) = 0;
};
extern CORBA::TypeCodeConst _tc_RequestInfo;

// Unlike ServerRequestInfo, this interface has no set_slot: a client interceptor can read the
// request's slots through it but not change them.
class ClientRequestInfo : public virtual RequestInfo {
  ZORV_LOCAL_INTERFACE(ClientRequestInfo, "IDL:omg.org/PortableInterceptor/ClientRequestInfo:1.0", RequestInfo)
  virtual CORBA::Object_ptr target() = 0;
  virtual CORBA::Object_ptr effective_target() = 0;
  virtual IOP::TaggedProfile* effective_profile() = 0;
  virtual CORBA::Any* received_exception() = 0;
  virtual char* received_exception_id() = 0;
  virtual IOP::TaggedComponent* get_effective_component(IOP::ComponentId id) = 0;
  // Returns every component with the tag id, where the method above returns a single one; use this
  // form for a tag that may occur more than once in a profile.
  virtual IOP::TaggedComponentSeq* get_effective_components(IOP::ComponentId id) = 0;
  virtual CORBA::Policy_ptr get_request_policy(CORBA::PolicyType type) = 0;
  // replace settles what happens when the request already has a context with the same id: TRUE
  // puts the new one in its place. The context itself is an in argument and stays the caller's.
  virtual void add_request_service_context(const IOP::ServiceContext& context, CORBA::Boolean replace) = 0;
};
extern CORBA::TypeCodeConst _tc_ClientRequestInfo;

class ServerRequestInfo : public virtual RequestInfo {
  ZORV_LOCAL_INTERFACE(ServerRequestInfo, "IDL:omg.org/PortableInterceptor/ServerRequestInfo:1.0", RequestInfo)
  virtual CORBA::Any* sending_exception() = 0;
  virtual CORBA::OctetSeq* object_id() = 0;
  virtual CORBA::OctetSeq* adapter_id() = 0;
  virtual char* target_most_derived_interface() = 0;
  virtual CORBA::Policy_ptr get_server_policy(CORBA::PolicyType type) = 0;
  virtual void set_slot(SlotId id, const CORBA::Any& data) = 0;
  // Answers for the repository id passed in, and so also covers base interfaces, which a
  // comparison with target_most_derived_interface would miss.
  virtual CORBA::Boolean target_is_a(const char* id) = 0;
  virtual void add_reply_service_context(const IOP::ServiceContext& context, CORBA::Boolean replace) = 0;
};
extern CORBA::TypeCodeConst _tc_ServerRequestInfo;

// Applications implement this class, so another pure virtual method here would leave each of their
// interceptors abstract until it defines that method too. The info reference is lent for the call:
// an interceptor that keeps it must duplicate it.
class ClientRequestInterceptor : public virtual Interceptor {
  ZORV_LOCAL_INTERFACE(ClientRequestInterceptor, "IDL:omg.org/PortableInterceptor/ClientRequestInterceptor:1.0",
                       Interceptor)
  virtual void send_request(ClientRequestInfo_ptr info) = 0;
  virtual void send_poll(ClientRequestInfo_ptr info) = 0;
  virtual void receive_reply(ClientRequestInfo_ptr info) = 0;
  virtual void receive_exception(ClientRequestInfo_ptr info) = 0;
  // Covers results that are neither a normal reply nor an exception, such as a location forward,
  // so an interceptor that pairs work with send_request has to finish it here as well.
  virtual void receive_other(ClientRequestInfo_ptr info) = 0;
};
extern CORBA::TypeCodeConst _tc_ClientRequestInterceptor;

class ServerRequestInterceptor : public virtual Interceptor {
  ZORV_LOCAL_INTERFACE(ServerRequestInterceptor, "IDL:omg.org/PortableInterceptor/ServerRequestInterceptor:1.0",
                       Interceptor)
  virtual void receive_request_service_contexts(ServerRequestInfo_ptr info) = 0;
  // Runs after receive_request_service_contexts, at which point the operation's arguments need not
  // be available yet; work that depends on them belongs here.
  virtual void receive_request(ServerRequestInfo_ptr info) = 0;
  virtual void send_reply(ServerRequestInfo_ptr info) = 0;
  virtual void send_exception(ServerRequestInfo_ptr info) = 0;
  virtual void send_other(ServerRequestInfo_ptr info) = 0;
};
extern CORBA::TypeCodeConst _tc_ServerRequestInterceptor;

class IORInfo : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(IORInfo, "IDL:omg.org/PortableInterceptor/IORInfo:1.0", CORBA::Object)
  virtual CORBA::Policy_ptr get_effective_policy(CORBA::PolicyType type) = 0;
  virtual void add_ior_component(const IOP::TaggedComponent& component) = 0;
  // Limits the component to profiles with the given tag, whereas add_ior_component puts it in all
  // of them.
  virtual void add_ior_component_to_profile(const IOP::TaggedComponent& component, IOP::ProfileId profile_id) = 0;
};
extern CORBA::TypeCodeConst _tc_IORInfo;

class IORInterceptor : public virtual Interceptor {
  ZORV_LOCAL_INTERFACE(IORInterceptor, "IDL:omg.org/PortableInterceptor/IORInterceptor:1.0", Interceptor)
  virtual void establish_components(IORInfo_ptr info) = 0;
};
extern CORBA::TypeCodeConst _tc_IORInterceptor;

class PolicyFactory : public virtual CORBA::Object {
  // The factory turns the any into a policy of the requested type. The caller owns the reference
  // that create_policy returns, so an implementation that hands out a shared policy must duplicate
  // it first.
  ZORV_LOCAL_INTERFACE(PolicyFactory, "IDL:omg.org/PortableInterceptor/PolicyFactory:1.0", CORBA::Object)
  virtual CORBA::Policy_ptr create_policy(CORBA::PolicyType type, const CORBA::Any& value) = 0;
};
extern CORBA::TypeCodeConst _tc_PolicyFactory;

class ORBInitInfo : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(ORBInitInfo, "IDL:omg.org/PortableInterceptor/ORBInitInfo:1.0", CORBA::Object)

  using ObjectId = char*;
  using ObjectId_var = CORBA::String_var;
  // ObjectId is a plain char* under another name, so its results follow the string rules: the
  // caller frees them with CORBA::string_free or keeps them in an ObjectId_var.
  static CORBA::TypeCodeConst _tc_ObjectId;

  class DuplicateName : public ::ZORV::PIUserException<DuplicateName> {
   public:
    static constexpr const char* repository_id = "IDL:omg.org/PortableInterceptor/ORBInitInfo/DuplicateName:1.0";

    DuplicateName() = default;
    // The parameter is a const char*, which a String_var copies; the caller keeps its own string.
    // Taking a char* instead would make the exception adopt the memory and free it later.
    explicit DuplicateName(const char* _name) : name(_name) {}

    CORBA::String_var name;
  };
  using DuplicateName_catch = DuplicateName;
  static CORBA::TypeCodeConst _tc_DuplicateName;
  class InvalidName : public ::ZORV::PIUserException<InvalidName> {
   public:
    static constexpr const char* repository_id = "IDL:omg.org/PortableInterceptor/ORBInitInfo/InvalidName:1.0";
  };
  using InvalidName_catch = InvalidName;
  // A static member, since the exception is nested in a class. Like the other TypeCodes declared
  // this way it still needs one definition outside the class.
  static CORBA::TypeCodeConst _tc_InvalidName;

  virtual CORBA::StringSeq* arguments() = 0;
  virtual char* orb_id() = 0;
  virtual IOP::CodecFactory_ptr codec_factory() = 0;
  virtual void register_initial_reference(const char* id, CORBA::Object_ptr obj) = 0;
  virtual CORBA::Object_ptr resolve_initial_references(const char* id) = 0;
  // The three add methods fill separate lists. An object that implements both request interceptor
  // interfaces has to be added once through each method, or it sees only one side. A name already
  // taken in a list brings DuplicateName.
  virtual void add_client_request_interceptor(ClientRequestInterceptor_ptr interceptor) = 0;
  virtual void add_server_request_interceptor(ServerRequestInterceptor_ptr interceptor) = 0;
  virtual void add_ior_interceptor(IORInterceptor_ptr interceptor) = 0;
  // The number returned is the index to pass to get_slot and set_slot, so an initializer has to
  // keep it for its interceptors.
  virtual SlotId allocate_slot_id() = 0;
  virtual void register_policy_factory(CORBA::PolicyType type, PolicyFactory_ptr factory) = 0;
};
extern CORBA::TypeCodeConst _tc_ORBInitInfo;

class ORBInitializer : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(ORBInitializer, "IDL:omg.org/PortableInterceptor/ORBInitializer:1.0", CORBA::Object)
  virtual void pre_init(ORBInitInfo_ptr info) = 0;
  // Called after every initializer's pre_init has run, so this is the place to resolve references
  // that other initializers registered; in pre_init the outcome would depend on their order.
  virtual void post_init(ORBInitInfo_ptr info) = 0;
};
extern CORBA::TypeCodeConst _tc_ORBInitializer;

// Adds a reference to the initializer, which the next ORB_init calls. CORBA::BAD_PARAM for nil. Call before
// ORB_init, from the thread that makes the ORB.
void register_orb_initializer(ORBInitializer_ptr init);

}  // namespace PortableInterceptor

#undef ZORV_PI_EXCEPTION

// The module's marshallable types: the suffix of the marshaller's name, the type and its TypeCode constant.
#define ZORV_PI_EXCEPTIONS(X)                                                                                         \
  X(IOP_Codec_InvalidTypeForEncoding, IOP::Codec::InvalidTypeForEncoding, IOP::Codec::_tc_InvalidTypeForEncoding)     \
  X(IOP_Codec_FormatMismatch, IOP::Codec::FormatMismatch, IOP::Codec::_tc_FormatMismatch)                             \
  X(IOP_Codec_TypeMismatch, IOP::Codec::TypeMismatch, IOP::Codec::_tc_TypeMismatch)                                   \
  X(IOP_CodecFactory_UnknownEncoding, IOP::CodecFactory::UnknownEncoding, IOP::CodecFactory::_tc_UnknownEncoding)     \
  X(PortableInterceptor_ForwardRequest, PortableInterceptor::ForwardRequest, PortableInterceptor::_tc_ForwardRequest) \
  X(PortableInterceptor_InvalidSlot, PortableInterceptor::InvalidSlot, PortableInterceptor::_tc_InvalidSlot)          \
  X(PortableInterceptor_ORBInitInfo_DuplicateName, PortableInterceptor::ORBInitInfo::DuplicateName,                   \
    PortableInterceptor::ORBInitInfo::_tc_DuplicateName)                                                              \
  X(PortableInterceptor_ORBInitInfo_InvalidName, PortableInterceptor::ORBInitInfo::InvalidName,                       \
    PortableInterceptor::ORBInitInfo::_tc_InvalidName)
// A new struct or sequence needs just one entry here to get its marshaller and its four any
// operators declared. Both lists remain defined after this header, so any name used for X must
// take exactly three arguments.
#define ZORV_PI_STRUCTS(X)                                         \
  X(IOP_Encoding, IOP::Encoding, IOP::_tc_Encoding)                \
  X(Dynamic_Parameter, Dynamic::Parameter, Dynamic::_tc_Parameter) \
  X(_seq_Dynamic_Parameter, Dynamic::ParameterList, Dynamic::_tc_ParameterList)

// Pastes the first argument into the name: the entry IOP_Encoding declares
// _marshaller_IOP_Encoding. type and tc go unused, but must be there because the lists pass three
// arguments to each macro.
#define ZORV_DECLARE_PI_MARSHALLER(name, type, tc) extern CORBA::StaticTypeInfo* _marshaller_##name;
ZORV_PI_EXCEPTIONS(ZORV_DECLARE_PI_MARSHALLER)
ZORV_PI_STRUCTS(ZORV_DECLARE_PI_MARSHALLER)
#undef ZORV_DECLARE_PI_MARSHALLER
extern CORBA::StaticTypeInfo* _marshaller_Messaging_SyncScope;

// The any operators. A struct, sequence or exception goes in as a copy; inserting through a pointer deletes the
// value afterwards. Extraction into a const pointer lends the value the any keeps.
#define ZORV_DECLARE_PI_VALUE_ANY(name, type, tc)                 \
  void operator<<=(CORBA::Any& any, const type& value);           \
  void operator<<=(CORBA::Any& any, type* value);                 \
  CORBA::Boolean operator>>=(const CORBA::Any& any, type& value); \
  CORBA::Boolean operator>>=(const CORBA::Any& any, const type*& value);
// Expanded outside the namespaces, which is why the lists spell every type with its full scope.
ZORV_PI_EXCEPTIONS(ZORV_DECLARE_PI_VALUE_ANY)
ZORV_PI_STRUCTS(ZORV_DECLARE_PI_VALUE_ANY)
#undef ZORV_DECLARE_PI_VALUE_ANY
void operator<<=(CORBA::Any& any, const Messaging::SyncScope& value);
// The enum gets two operators, not four, and is in neither list: it is copied in and out as a
// plain value, so no pointer form is needed to hand over or lend memory.
CORBA::Boolean operator>>=(const CORBA::Any& any, Messaging::SyncScope& value);
