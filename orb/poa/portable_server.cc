// The TypeCodes, static marshallers and any operators of the PortableServer module, and the any form of its
// exceptions. Each TypeCode text is the hex form of the type's CDR TypeCode in a little-endian encapsulation; the
// interfaces are described as plain object references. The marshallers hold no state; each is constant-initialised,
// never destroyed, and shared by every thread.
#include <zorv/cdr/codec.h>
#include <zorv/poa/portable_server.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <string>

#include "reference/local_interface_info.h"
#include "types/any_copies.h"
#include "types/static_info.h"

namespace PortableServer {

constinit CORBA::TypeCodeConst _tc_ThreadPolicyValue(
    "01000000110000009a000000010000003100000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f546872656164506f6c69637956"
    "616c75653a312e300000000012000000546872656164506f6c6963795661"
    "6c7565000000030000000f0000004f52425f4354524c5f4d4f44454c0000"
    "1400000053494e474c455f5448524541445f4d4f44454c00120000004d41"
    "494e5f5448524541445f4d4f44454c00");

constinit CORBA::TypeCodeConst _tc_LifespanPolicyValue(
    "010000001100000077000000010000003300000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f4c6966657370616e506f6c6963"
    "7956616c75653a312e300000140000004c6966657370616e506f6c696379"
    "56616c756500020000000a0000005452414e5349454e540000000b000000"
    "50455253495354454e5400");

constinit CORBA::TypeCodeConst _tc_IdUniquenessPolicyValue(
    "010000001100000080000000010000003700000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f4964556e697175656e65737350"
    "6f6c69637956616c75653a312e300000180000004964556e697175656e65"
    "7373506f6c69637956616c756500020000000a000000554e495155455f49"
    "440000000c0000004d554c5449504c455f494400");

constinit CORBA::TypeCodeConst _tc_IdAssignmentPolicyValue(
    "01000000110000007a000000010000003700000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f496441737369676e6d656e7450"
    "6f6c69637956616c75653a312e30000018000000496441737369676e6d65"
    "6e74506f6c69637956616c7565000200000008000000555345525f494400"
    "0a00000053595354454d5f494400");

constinit CORBA::TypeCodeConst _tc_ImplicitActivationPolicyValue(
    "0100000011000000a3000000010000003d00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f496d706c696369744163746976"
    "6174696f6e506f6c69637956616c75653a312e30000000001e000000496d"
    "706c6963697441637469766174696f6e506f6c69637956616c7565000000"
    "0200000014000000494d504c494349545f41435449564154494f4e001700"
    "00004e4f5f494d504c494349545f41435449564154494f4e00");

constinit CORBA::TypeCodeConst _tc_ServantRetentionPolicyValue(
    "010000001100000083000000010000003b00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f53657276616e74526574656e74"
    "696f6e506f6c69637956616c75653a312e3000001c00000053657276616e"
    "74526574656e74696f6e506f6c69637956616c7565000200000007000000"
    "52455441494e00000b0000004e4f4e5f52455441494e00");

constinit CORBA::TypeCodeConst _tc_RequestProcessingPolicyValue(
    "0100000011000000bc000000010000003c00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f5265717565737450726f636573"
    "73696e67506f6c69637956616c75653a312e30001d000000526571756573"
    "7450726f63657373696e67506f6c69637956616c75650000000003000000"
    "1b0000005553455f4143544956455f4f424a4543545f4d41505f4f4e4c59"
    "0000140000005553455f44454641554c545f53455256414e540014000000"
    "5553455f53455256414e545f4d414e4147455200");

constinit CORBA::TypeCodeConst _tc_POAList(
    "010000001500000088000000010000002700000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f414c6973743a312e300000"
    "08000000504f414c697374001300000044000000010000000e0000003400"
    "0000010000002300000049444c3a6f6d672e6f72672f506f727461626c65"
    "5365727665722f504f413a312e30000004000000504f410000000000");

constinit CORBA::TypeCodeConst _tc_ObjectId(
    "010000001500000054000000010000002800000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f4f626a65637449643a312e3000"
    "090000004f626a656374496400000000130000000c000000010000000a00"
    "000000000000");

constinit CORBA::TypeCodeConst POAManager::_tc_AdapterInactive(
    "01000000160000005c000000010000003a00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f414d616e616765722f4164"
    "6170746572496e6163746976653a312e3000000010000000416461707465"
    "72496e6163746976650000000000");

constinit CORBA::TypeCodeConst POAManager::_tc_State(
    "01000000110000007d000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f414d616e616765722f5374"
    "6174653a312e30000600000053746174650000000400000008000000484f"
    "4c44494e47000700000041435449564500000b0000004449534341524449"
    "4e47000009000000494e41435449564500");

constinit CORBA::TypeCodeConst _tc_POAManager(
    "010000000e00000043000000010000002a00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f414d616e616765723a312e"
    "300000000b000000504f414d616e6167657200");

constinit CORBA::TypeCodeConst POA::_tc_AdapterAlreadyExists(
    "010000001600000060000000010000003800000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f41646170746572416c"
    "72656164794578697374733a312e30001500000041646170746572416c72"
    "656164794578697374730000000000000000");

constinit CORBA::TypeCodeConst POA::_tc_AdapterInactive(
    "010000001600000054000000010000003300000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f41646170746572496e"
    "6163746976653a312e3000001000000041646170746572496e6163746976"
    "650000000000");

constinit CORBA::TypeCodeConst POA::_tc_AdapterNonExistent(
    "01000000160000005c000000010000003600000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f416461707465724e6f"
    "6e4578697374656e743a312e3000000013000000416461707465724e6f6e"
    "4578697374656e74000000000000");

constinit CORBA::TypeCodeConst POA::_tc_InvalidPolicy(
    "010000001600000064000000010000003100000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f496e76616c6964506f"
    "6c6963793a312e30000000000e000000496e76616c6964506f6c69637900"
    "00000100000006000000696e64657800000004000000");

constinit CORBA::TypeCodeConst POA::_tc_NoServant(
    "01000000160000004c000000010000002d00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f4e6f53657276616e74"
    "3a312e30000000000a0000004e6f53657276616e7400000000000000");

constinit CORBA::TypeCodeConst POA::_tc_ObjectAlreadyActive(
    "01000000160000005c000000010000003700000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f4f626a656374416c72"
    "656164794163746976653a312e300000140000004f626a656374416c7265"
    "6164794163746976650000000000");

constinit CORBA::TypeCodeConst POA::_tc_ObjectNotActive(
    "010000001600000054000000010000003300000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f4f626a6563744e6f74"
    "4163746976653a312e300000100000004f626a6563744e6f744163746976"
    "650000000000");

constinit CORBA::TypeCodeConst POA::_tc_ServantAlreadyActive(
    "010000001600000060000000010000003800000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f53657276616e74416c"
    "72656164794163746976653a312e30001500000053657276616e74416c72"
    "656164794163746976650000000000000000");

constinit CORBA::TypeCodeConst POA::_tc_ServantNotActive(
    "010000001600000058000000010000003400000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f53657276616e744e6f"
    "744163746976653a312e30001100000053657276616e744e6f7441637469"
    "76650000000000000000");

constinit CORBA::TypeCodeConst POA::_tc_WrongAdapter(
    "010000001600000050000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f57726f6e6741646170"
    "7465723a312e30000d00000057726f6e6741646170746572000000000000"
    "0000");

constinit CORBA::TypeCodeConst POA::_tc_WrongPolicy(
    "01000000160000004c000000010000002f00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f412f57726f6e67506f6c69"
    "63793a312e3000000c00000057726f6e67506f6c6963790000000000");

constinit CORBA::TypeCodeConst _tc_POA(
    "010000000e00000034000000010000002300000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f504f413a312e30000004000000"
    "504f4100");

constinit CORBA::TypeCodeConst _tc_ForwardRequest(
    "0100000016000000a3000000010000002e00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f466f7277617264526571756573"
    "743a312e300000000f000000466f72776172645265717565737400000100"
    "000012000000666f72776172645f7265666572656e63650000000e000000"
    "33000000010000001d00000049444c3a6f6d672e6f72672f434f5242412f"
    "4f626a6563743a312e3000000000070000004f626a65637400");

constinit CORBA::TypeCodeConst _tc_ThreadPolicy(
    "010000000e00000045000000010000002c00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f546872656164506f6c6963793a"
    "312e30000d000000546872656164506f6c69637900");

constinit CORBA::TypeCodeConst _tc_LifespanPolicy(
    "010000000e0000004b000000010000002e00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f4c6966657370616e506f6c6963"
    "793a312e300000000f0000004c6966657370616e506f6c69637900");

constinit CORBA::TypeCodeConst _tc_IdUniquenessPolicy(
    "010000000e00000053000000010000003200000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f4964556e697175656e65737350"
    "6f6c6963793a312e30000000130000004964556e697175656e657373506f"
    "6c69637900");

constinit CORBA::TypeCodeConst _tc_IdAssignmentPolicy(
    "010000000e00000053000000010000003200000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f496441737369676e6d656e7450"
    "6f6c6963793a312e3000000013000000496441737369676e6d656e74506f"
    "6c69637900");

constinit CORBA::TypeCodeConst _tc_ImplicitActivationPolicy(
    "010000000e0000005d000000010000003800000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f496d706c696369744163746976"
    "6174696f6e506f6c6963793a312e300019000000496d706c696369744163"
    "7469766174696f6e506f6c69637900");

constinit CORBA::TypeCodeConst _tc_ServantRetentionPolicy(
    "010000000e0000005b000000010000003600000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f53657276616e74526574656e74"
    "696f6e506f6c6963793a312e300000001700000053657276616e74526574"
    "656e74696f6e506f6c69637900");

constinit CORBA::TypeCodeConst _tc_RequestProcessingPolicy(
    "010000000e0000005c000000010000003700000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f5265717565737450726f636573"
    "73696e67506f6c6963793a312e300000180000005265717565737450726f"
    "63657373696e67506f6c69637900");

constinit CORBA::TypeCodeConst _tc_AdapterActivator(
    "010000000e0000004d000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f41646170746572416374697661"
    "746f723a312e30001100000041646170746572416374697661746f7200");

constinit CORBA::TypeCodeConst _tc_ServantManager(
    "010000000e0000004b000000010000002e00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f53657276616e744d616e616765"
    "723a312e300000000f00000053657276616e744d616e6167657200");

constinit CORBA::TypeCodeConst _tc_ServantActivator(
    "010000000e0000004d000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f53657276616e74416374697661"
    "746f723a312e30001100000053657276616e74416374697661746f7200");

constinit CORBA::TypeCodeConst _tc_ServantLocator(
    "010000000e0000004b000000010000002e00000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f53657276616e744c6f6361746f"
    "723a312e300000000f00000053657276616e744c6f6361746f7200");

constinit CORBA::TypeCodeConst Current::_tc_NoContext(
    "010000001600000050000000010000003100000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f43757272656e742f4e6f436f6e"
    "746578743a312e30000000000a0000004e6f436f6e746578740000000000"
    "0000");

constinit CORBA::TypeCodeConst _tc_Current(
    "010000000e0000003c000000010000002700000049444c3a6f6d672e6f72"
    "672f506f727461626c655365727665722f43757272656e743a312e300000"
    "0800000043757272656e7400");

}  // namespace PortableServer

namespace ZORV {
namespace {

using namespace PortableServer;

template <class E, CORBA::TypeCodeConst* Tc>
class EnumInfo final : public CORBA::StaticTypeInfo {
 public:
  constexpr EnumInfo() = default;

  CORBA::StaticValueType create() const override { return new E(); }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    *static_cast<E*>(dst) = *static_cast<const E*>(src);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<E*>(v); }
  // A value outside the enumerators is kept as it came: the enumerations have a fixed underlying type.
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override {
    CORBA::ULong value = 0;
    if (!dec.enumeration(value)) return FALSE;
    *static_cast<E*>(v) = static_cast<E>(value);
    return TRUE;
  }
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override {
    enc.enumeration(*static_cast<E*>(v));
  }
  CORBA::TypeCode_ptr typecode() override { return *Tc; }
};

// The members of an exception in their wire order, each through its basic marshaller.
template <class X>
struct ExceptionMembers {
  static bool read(CORBA::DataDecoder&, X&) { return true; }
  static void write(CORBA::DataEncoder&, X&) {}
};

template <>
struct ExceptionMembers<POA::InvalidPolicy> {
  static bool read(CORBA::DataDecoder& dec, POA::InvalidPolicy& x) {
    return CORBA::_stc_ushort->demarshal(dec, &x.index);
  }
  static void write(CORBA::DataEncoder& enc, POA::InvalidPolicy& x) { CORBA::_stc_ushort->marshal(enc, &x.index); }
};

template <>
struct ExceptionMembers<ForwardRequest> {
  static bool read(CORBA::DataDecoder& dec, ForwardRequest& x) {
    return CORBA::_stc_Object->demarshal(dec, &x.forward_reference._for_demarshal());
  }
  static void write(CORBA::DataEncoder& enc, ForwardRequest& x) {
    CORBA::_stc_Object->marshal(enc, &x.forward_reference.inout());
  }
};

// The repository id read is not compared with X's: the any's TypeCode has said what the value is. Members read
// before a later step failed stay in the exception.
template <class X, CORBA::TypeCodeConst* Tc>
class ExceptionInfo final : public CORBA::StaticTypeInfo {
 public:
  constexpr ExceptionInfo() = default;

  CORBA::StaticValueType create() const override { return new X(); }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    *static_cast<X*>(dst) = *static_cast<const X*>(src);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<X*>(v); }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override {
    std::string repoid;
    return dec.except_begin(repoid) && ExceptionMembers<X>::read(dec, *static_cast<X*>(v)) && dec.except_end();
  }
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override {
    enc.except_begin(X::repository_id);
    ExceptionMembers<X>::write(enc, *static_cast<X*>(v));
    enc.except_end();
  }
  CORBA::TypeCode_ptr typecode() override { return *Tc; }
};

// The anonymous sequence of POA references that POAList names.
constinit CORBA::TypeCodeConst poa_sequence_tc(
    "010000001300000044000000010000000e00000034000000010000002300"
    "000049444c3a6f6d672e6f72672f506f727461626c655365727665722f50"
    "4f413a312e30000004000000504f410000000000");

// A list of local POAs has no encoded form: a POA has no IOR. Writing one raises CORBA::MARSHAL before anything is
// written, so an any it was meant for stays as it was; reading one fails.
class POAListInfo final : public CORBA::StaticTypeInfo {
 public:
  constexpr POAListInfo() = default;

  CORBA::StaticValueType create() const override { return new POAList; }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    *static_cast<POAList*>(dst) = *static_cast<const POAList*>(src);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<POAList*>(v); }
  CORBA::Boolean demarshal(CORBA::DataDecoder&, CORBA::StaticValueType) const override { return FALSE; }
  void marshal(CORBA::DataEncoder&, CORBA::StaticValueType) const override {
    zorv_throw(CORBA::MARSHAL(0, CORBA::COMPLETED_MAYBE));
  }
  CORBA::TypeCode_ptr typecode() override { return poa_sequence_tc; }
};

#define ZORV_ENUM_INFO(name, type, tc) constinit Forever<EnumInfo<type, &tc>> name##_info;
ZORV_PORTABLE_SERVER_ENUMS(ZORV_ENUM_INFO)
#undef ZORV_ENUM_INFO
#define ZORV_EXCEPTION_INFO(name, type, tc) constinit Forever<ExceptionInfo<type, &tc>> name##_info;
ZORV_PORTABLE_SERVER_EXCEPTIONS(ZORV_EXCEPTION_INFO)
#undef ZORV_EXCEPTION_INFO
#define ZORV_INTERFACE_INFO(name, type, tc) constinit Forever<LocalInterfaceInfo<type, &tc>> name##_info;
ZORV_PORTABLE_SERVER_INTERFACES(ZORV_INTERFACE_INFO)
#undef ZORV_INTERFACE_INFO
constinit Forever<POAListInfo> poa_list_info;

}  // namespace
}  // namespace ZORV

#define ZORV_MARSHALLER(name, type, tc) \
  constinit CORBA::StaticTypeInfo* _marshaller_PortableServer_##name = &ZORV::name##_info.value;
ZORV_PORTABLE_SERVER_ENUMS(ZORV_MARSHALLER)
ZORV_PORTABLE_SERVER_EXCEPTIONS(ZORV_MARSHALLER)
ZORV_PORTABLE_SERVER_INTERFACES(ZORV_MARSHALLER)
#undef ZORV_MARSHALLER
constinit CORBA::StaticTypeInfo* _marshaller__seq_PortableServer_POA = &ZORV::poa_list_info.value;

#define ZORV_ENUM_ANY(name, type, tc)                                              \
  void operator<<=(CORBA::Any& any, PortableServer::type value) {                  \
    ZORV::insert_copy(any, _marshaller_PortableServer_##name, value);              \
  }                                                                                \
  CORBA::Boolean operator>>=(const CORBA::Any& any, PortableServer::type& value) { \
    return ZORV::extract_copy(any, _marshaller_PortableServer_##name, value);      \
  }
ZORV_PORTABLE_SERVER_ENUMS(ZORV_ENUM_ANY)
#undef ZORV_ENUM_ANY

#define ZORV_VALUE_ANY(type, info)                                                                                \
  void operator<<=(CORBA::Any& any, const type& value) { ZORV::insert_copy(any, info, value); }                   \
  void operator<<=(CORBA::Any& any, type* value) {                                                                \
    ZORV::insert_copy(any, info, *value);                                                                         \
    delete value;                                                                                                 \
  }                                                                                                               \
  CORBA::Boolean operator>>=(const CORBA::Any& any, type& value) { return ZORV::extract_copy(any, info, value); } \
  CORBA::Boolean operator>>=(const CORBA::Any& any, const type*& value) { return ZORV::extract_lent(any, info, value); }
#define ZORV_EXCEPTION_ANY(name, type, tc) ZORV_VALUE_ANY(PortableServer::type, _marshaller_PortableServer_##name)
ZORV_PORTABLE_SERVER_EXCEPTIONS(ZORV_EXCEPTION_ANY)
#undef ZORV_EXCEPTION_ANY
ZORV_VALUE_ANY(PortableServer::POAList, _marshaller__seq_PortableServer_POA)
#undef ZORV_VALUE_ANY

#define ZORV_INTERFACE_ANY(name, type, tc) \
  ZORV_DEFINE_LOCAL_INTERFACE_ANY(PortableServer::type, _marshaller_PortableServer_##name)
ZORV_PORTABLE_SERVER_INTERFACES(ZORV_INTERFACE_ANY)
#undef ZORV_INTERFACE_ANY

namespace ZORV {

template <class Derived>
void AnyUserException<Derived>::_encode_any(CORBA::Any& any) const {
  any <<= static_cast<const Derived&>(*this);
}

#define ZORV_INSTANTIATE_EXCEPTION(name, type, tc) template class AnyUserException<PortableServer::type>;
ZORV_PORTABLE_SERVER_EXCEPTIONS(ZORV_INSTANTIATE_EXCEPTION)
#undef ZORV_INSTANTIATE_EXCEPTION

}  // namespace ZORV
