// The TypeCodes, static marshallers and any operators of the portable interceptor modules, and the wire and any
// forms of their exceptions. Each TypeCode text is the hex form of the type's CDR TypeCode in a little-endian
// encapsulation; the interfaces are described as plain object references. The marshallers hold no state; each is
// constant-initialised, never destroyed, and shared by every thread.
#include <zorv/cdr/codec.h>
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <string>

#include "types/any_copies.h"
#include "types/static_info.h"

namespace IOP {

// Adjacent literals join into one text, so the line breaks inside a TypeCode mean nothing, and two
// hex digits stand for one byte. CDR puts byte lengths before strings and encapsulations and pads
// to alignment, so a changed name or repository id needs its lengths and padding redone too.
// constinit makes the build fail rather than leave an object to be set up at run time.
constinit CORBA::TypeCodeConst Codec::_tc_InvalidTypeForEncoding(
    "01000000160000005c000000010000003100000049444c3a6f6d672e6f72"
    "672f494f502f436f6465632f496e76616c696454797065466f72456e636f"
    "64696e673a312e300000000017000000496e76616c696454797065466f72"
    "456e636f64696e67000000000000");
constinit CORBA::TypeCodeConst Codec::_tc_FormatMismatch(
    "01000000160000004c000000010000002900000049444c3a6f6d672e6f72"
    "672f494f502f436f6465632f466f726d61744d69736d617463683a312e30"
    "000000000f000000466f726d61744d69736d61746368000000000000");
constinit CORBA::TypeCodeConst Codec::_tc_TypeMismatch(
    "010000001600000048000000010000002700000049444c3a6f6d672e6f72"
    "672f494f502f436f6465632f547970654d69736d617463683a312e300000"
    "0d000000547970654d69736d617463680000000000000000");
constinit CORBA::TypeCodeConst _tc_Codec(
    "010000000e0000002e000000010000001a00000049444c3a6f6d672e6f72"
    "672f494f502f436f6465633a312e3000000006000000436f64656300");
constinit CORBA::TypeCodeConst _tc_EncodingFormat(
    "010000001500000044000000010000002300000049444c3a6f6d672e6f72"
    "672f494f502f456e636f64696e67466f726d61743a312e3000000f000000"
    "456e636f64696e67466f726d6174000002000000");
// The text describes the struct to receivers that decode by TypeCode, so its member order has to
// match Members<IOP::Encoding>: format, major_version, minor_version.
constinit CORBA::TypeCodeConst _tc_Encoding(
    "010000000f000000c4000000010000001d00000049444c3a6f6d672e6f72"
    "672f494f502f456e636f64696e673a312e300000000009000000456e636f"
    "64696e67000000000300000007000000666f726d61740000150000004400"
    "0000010000002300000049444c3a6f6d672e6f72672f494f502f456e636f"
    "64696e67466f726d61743a312e3000000f000000456e636f64696e67466f"
    "726d61740000020000000e0000006d616a6f725f76657273696f6e000000"
    "0a0000000e0000006d696e6f725f76657273696f6e0000000a000000");
constinit CORBA::TypeCodeConst CodecFactory::_tc_UnknownEncoding(
    "010000001600000054000000010000003100000049444c3a6f6d672e6f72"
    "672f494f502f436f646563466163746f72792f556e6b6e6f776e456e636f"
    "64696e673a312e300000000010000000556e6b6e6f776e456e636f64696e"
    "670000000000");
constinit CORBA::TypeCodeConst _tc_CodecFactory(
    "010000000e0000003d000000010000002100000049444c3a6f6d672e6f72"
    "672f494f502f436f646563466163746f72793a312e30000000000d000000"
    "436f646563466163746f727900");

}  // namespace IOP

namespace Messaging {

// CDR sends an enum as the position of its member, so the order of names in the text has to be
// that of Messaging::SyncScope in C++.
constinit CORBA::TypeCodeConst _tc_SyncScope(
    "010000001100000095000000010000002400000049444c3a6f6d672e6f72"
    "672f4d6573736167696e672f53796e6353636f70653a312e30000a000000"
    "53796e6353636f7065000000040000000a00000053594e435f4e4f4e4500"
    "00001400000053594e435f574954485f5452414e53504f52540011000000"
    "53594e435f574954485f534552564552000000001100000053594e435f57"
    "4954485f54415247455400");

}  // namespace Messaging

namespace Dynamic {

// A struct's text spells out the types of its members in full and does not refer to the other
// constants. A change to CORBA::ParameterMode would have to be made here, in _tc_ParameterList and
// in parameter_sequence_tc alike.
constinit CORBA::TypeCodeConst _tc_Parameter(
    "010000000f000000dc000000010000002200000049444c3a6f6d672e6f72"
    "672f44796e616d69632f506172616d657465723a312e300000000a000000"
    "506172616d657465720000000200000009000000617267756d656e740000"
    "00000b000000050000006d6f646500000000110000007400000001000000"
    "2400000049444c3a6f6d672e6f72672f434f5242412f506172616d657465"
    "724d6f64653a312e30000e000000506172616d657465724d6f6465000000"
    "0300000009000000504152414d5f494e000000000a000000504152414d5f"
    "4f55540000000c000000504152414d5f494e4f555400");
constinit CORBA::TypeCodeConst _tc_ParameterList(
    "010000001500000038010000010000002600000049444c3a6f6d672e6f72"
    "672f44796e616d69632f506172616d657465724c6973743a312e30000000"
    "0e000000506172616d657465724c69737400000013000000ec0000000100"
    "00000f000000dc000000010000002200000049444c3a6f6d672e6f72672f"
    "44796e616d69632f506172616d657465723a312e300000000a0000005061"
    "72616d657465720000000200000009000000617267756d656e7400000000"
    "0b000000050000006d6f6465000000001100000074000000010000002400"
    "000049444c3a6f6d672e6f72672f434f5242412f506172616d657465724d"
    "6f64653a312e30000e000000506172616d657465724d6f64650000000300"
    "000009000000504152414d5f494e000000000a000000504152414d5f4f55"
    "540000000c000000504152414d5f494e4f55540000000000");
constinit CORBA::TypeCodeConst _tc_ContextList(
    "010000001500000094000000010000002400000049444c3a6f6d672e6f72"
    "672f44796e616d69632f436f6e746578744c6973743a312e30000c000000"
    "436f6e746578744c69737400150000005000000001000000200000004944"
    "4c3a6f6d672e6f72672f434f5242412f537472696e675365713a312e3000"
    "0a000000537472696e675365710000001300000010000000010000001200"
    "00000000000000000000");
constinit CORBA::TypeCodeConst _tc_ExceptionList(
    "01000000150000009c000000010000002600000049444c3a6f6d672e6f72"
    "672f44796e616d69632f457863657074696f6e4c6973743a312e30000000"
    "0e000000457863657074696f6e4c69737400000015000000500000000100"
    "00002200000049444c3a6f6d672e6f72672f434f5242412f54797065436f"
    "64655365713a312e300000000c00000054797065436f6465536571001300"
    "00000c000000010000000c00000000000000");
constinit CORBA::TypeCodeConst _tc_RequestContext(
    "01000000150000009c000000010000002700000049444c3a6f6d672e6f72"
    "672f44796e616d69632f52657175657374436f6e746578743a312e300000"
    "0f00000052657175657374436f6e74657874000015000000500000000100"
    "00002000000049444c3a6f6d672e6f72672f434f5242412f537472696e67"
    "5365713a312e30000a000000537472696e67536571000000130000001000"
    "000001000000120000000000000000000000");

}  // namespace Dynamic

namespace PortableInterceptor {

constinit CORBA::TypeCodeConst _tc_Interceptor(
    "010000000e00000048000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f496e746572636570"
    "746f723a312e30000c000000496e746572636570746f7200");
// Members<ForwardRequest> writes forward and then permanent, and this text has to list them in
// that order, because an any pairs the TypeCode with those bytes.
constinit CORBA::TypeCodeConst _tc_ForwardRequest(
    "0100000016000000b0000000010000003300000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f466f727761726452"
    "6571756573743a312e3000000f000000466f727761726452657175657374"
    "00000200000008000000666f7277617264000e0000003300000001000000"
    "1d00000049444c3a6f6d672e6f72672f434f5242412f4f626a6563743a31"
    "2e3000000000070000004f626a65637400000a0000007065726d616e656e"
    "7400000008000000");
constinit CORBA::TypeCodeConst _tc_ReplyStatus(
    "01000000150000004c000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f5265706c79537461"
    "7475733a312e30000c0000005265706c795374617475730002000000");
// A typedef is no type of its own in C++, so overloads cannot tell a SlotId from its underlying
// integer. Code that wants this TypeCode in an any has to name it itself.
constinit CORBA::TypeCodeConst _tc_SlotId(
    "010000001500000044000000010000002b00000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f536c6f7449643a31"
    "2e30000007000000536c6f744964000005000000");
constinit CORBA::TypeCodeConst _tc_InvalidSlot(
    "01000000160000004c000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f496e76616c696453"
    "6c6f743a312e30000c000000496e76616c6964536c6f740000000000");
constinit CORBA::TypeCodeConst _tc_Current(
    "010000000e00000040000000010000002c00000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f43757272656e743a"
    "312e30000800000043757272656e7400");
constinit CORBA::TypeCodeConst _tc_RequestInfo(
    "010000000e00000048000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f5265717565737449"
    "6e666f3a312e30000c00000052657175657374496e666f00");
constinit CORBA::TypeCodeConst _tc_ClientRequestInfo(
    "010000000e00000056000000010000003600000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f436c69656e745265"
    "7175657374496e666f3a312e3000000012000000436c69656e7452657175"
    "657374496e666f00");
constinit CORBA::TypeCodeConst _tc_ServerRequestInfo(
    "010000000e00000056000000010000003600000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f5365727665725265"
    "7175657374496e666f3a312e300000001200000053657276657252657175"
    "657374496e666f00");
constinit CORBA::TypeCodeConst _tc_ClientRequestInterceptor(
    "010000000e00000065000000010000003d00000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f436c69656e745265"
    "7175657374496e746572636570746f723a312e300000000019000000436c"
    "69656e7452657175657374496e746572636570746f7200");
constinit CORBA::TypeCodeConst _tc_ServerRequestInterceptor(
    "010000000e00000065000000010000003d00000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f5365727665725265"
    "7175657374496e746572636570746f723a312e3000000000190000005365"
    "7276657252657175657374496e746572636570746f7200");
constinit CORBA::TypeCodeConst _tc_IORInfo(
    "010000000e00000040000000010000002c00000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f494f52496e666f3a"
    "312e300008000000494f52496e666f00");
constinit CORBA::TypeCodeConst _tc_IORInterceptor(
    "010000000e0000004f000000010000003300000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f494f52496e746572"
    "636570746f723a312e3000000f000000494f52496e746572636570746f72"
    "00");
constinit CORBA::TypeCodeConst _tc_PolicyFactory(
    "010000000e0000004e000000010000003200000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f506f6c6963794661"
    "63746f72793a312e300000000e000000506f6c696379466163746f727900");
constinit CORBA::TypeCodeConst ORBInitInfo::_tc_ObjectId(
    "01000000150000005c000000010000003900000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f4f5242496e697449"
    "6e666f2f4f626a65637449643a312e3000000000090000004f626a656374"
    "4964000000001200000000000000");
// add_prepared throws this exception with the name that was taken, so the text has to describe the
// one string that Members<DuplicateName> carries.
constinit CORBA::TypeCodeConst ORBInitInfo::_tc_DuplicateName(
    "010000001600000074000000010000003e00000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f4f5242496e697449"
    "6e666f2f4475706c69636174654e616d653a312e300000000e0000004475"
    "706c69636174654e616d6500000001000000050000006e616d6500000000"
    "1200000000000000");
constinit CORBA::TypeCodeConst ORBInitInfo::_tc_InvalidName(
    "010000001600000058000000010000003c00000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f4f5242496e697449"
    "6e666f2f496e76616c69644e616d653a312e30000c000000496e76616c69"
    "644e616d650000000000");
constinit CORBA::TypeCodeConst _tc_ORBInitInfo(
    "010000000e00000048000000010000003000000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f4f5242496e697449"
    "6e666f3a312e30000c0000004f5242496e6974496e666f00");
constinit CORBA::TypeCodeConst _tc_ORBInitializer(
    "010000000e0000004f000000010000003300000049444c3a6f6d672e6f72"
    "672f506f727461626c65496e746572636570746f722f4f5242496e697469"
    "616c697a65723a312e3000000f0000004f5242496e697469616c697a6572"
    "00");

}  // namespace PortableInterceptor

namespace ZORV {
namespace {

using namespace PortableInterceptor;

// Unlike Dynamic::_tc_ParameterList this one is internal to the file; ParameterListInfo returns it
// as the TypeCode of the values it marshals.
constinit CORBA::TypeCodeConst parameter_sequence_tc(
    "0100000013000000ec000000010000000f000000dc000000010000002200"
    "000049444c3a6f6d672e6f72672f44796e616d69632f506172616d657465"
    "723a312e300000000a000000506172616d65746572000000020000000900"
    "0000617267756d656e74000000000b000000050000006d6f646500000000"
    "1100000074000000010000002400000049444c3a6f6d672e6f72672f434f"
    "5242412f506172616d657465724d6f64653a312e30000e00000050617261"
    "6d657465724d6f64650000000300000009000000504152414d5f494e0000"
    "00000a000000504152414d5f4f55540000000c000000504152414d5f494e"
    "4f55540000000000");

constinit Forever<EnumInfo<Messaging::SyncScope, &Messaging::_tc_SyncScope>> sync_scope_info;

}  // namespace

// The members of the module's exceptions and structs.

template <>
struct Members<PortableInterceptor::ForwardRequest> {
  static bool read(CORBA::DataDecoder& dec, PortableInterceptor::ForwardRequest& x) {
    // && runs the reads from left to right and stops at the first failure, so permanent is read
    // only from where forward ended. After FALSE the value may be half filled.
    return CORBA::_stc_Object->demarshal(dec, &x.forward._for_demarshal()) &&
           CORBA::_stc_boolean->demarshal(dec, &x.permanent);
  }
  static void write(CORBA::DataEncoder& enc, PortableInterceptor::ForwardRequest& x) {
    // CDR carries no member names, so the order here is the format: read has to take the members
    // in the same order, with the same types.
    CORBA::_stc_Object->marshal(enc, &x.forward.inout());
    CORBA::_stc_boolean->marshal(enc, &x.permanent);
  }
};

template <>
struct Members<PortableInterceptor::ORBInitInfo::DuplicateName> {
  static bool read(CORBA::DataDecoder& dec, PortableInterceptor::ORBInitInfo::DuplicateName& x) {
    return CORBA::_stc_string->demarshal(dec, &x.name._for_demarshal());
  }
  static void write(CORBA::DataEncoder& enc, PortableInterceptor::ORBInitInfo::DuplicateName& x) {
    CORBA::_stc_string->marshal(enc, &x.name.inout());
  }
};

template <>
struct Members<IOP::Encoding> {
  static bool read(CORBA::DataDecoder& dec, IOP::Encoding& x) {
    // Three fixed-size values with no count or terminator: format 0 with version 1.2 is the short
    // 0, then the octet 1, then the octet 2.
    return CORBA::_stc_short->demarshal(dec, &x.format) && CORBA::_stc_octet->demarshal(dec, &x.major_version) &&
           CORBA::_stc_octet->demarshal(dec, &x.minor_version);
  }
  static void write(CORBA::DataEncoder& enc, IOP::Encoding& x) {
    CORBA::_stc_short->marshal(enc, &x.format);
    CORBA::_stc_octet->marshal(enc, &x.major_version);
    CORBA::_stc_octet->marshal(enc, &x.minor_version);
  }
};

template <>
struct Members<Dynamic::Parameter> {
  static bool read(CORBA::DataDecoder& dec, Dynamic::Parameter& x) {
    // The any comes first and carries its own TypeCode, so the reader learns the argument's type
    // before its value; the mode follows at whatever offset the any ends.
    return CORBA::_stc_any->demarshal(dec, &x.argument) && ::_marshaller_CORBA_ParameterMode->demarshal(dec, &x.mode);
  }
  static void write(CORBA::DataEncoder& enc, Dynamic::Parameter& x) {
    CORBA::_stc_any->marshal(enc, &x.argument);
    ::_marshaller_CORBA_ParameterMode->marshal(enc, &x.mode);
  }
};

namespace {

// The sequence grows as elements arrive, so a peer's count allocates nothing ahead of the data.
class ParameterListInfo final : public ValueInfo<Dynamic::ParameterList> {
 public:
  // constexpr lets the information object below be constinit; a constructor that had to run at
  // start-up would not build there.
  constexpr ParameterListInfo() = default;
  // Only declared here, because the bodies use Dynamic_Parameter_info, which is defined further
  // down.
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override;
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override;
  CORBA::TypeCode_ptr typecode() override { return parameter_sequence_tc; }
};

// Each entry of the exception list gives one object called name_info, built on the type and the
// address of its TypeCode. The Members specialisations above have to come first, since a
// specialisation declared after its first use is ill-formed.
#define ZORV_EXCEPTION_INFO(name, type, tc) constinit Forever<ExceptionInfo<type, &tc>> name##_info;
ZORV_PI_EXCEPTIONS(ZORV_EXCEPTION_INFO)
#undef ZORV_EXCEPTION_INFO
constinit Forever<StructInfo<IOP::Encoding, &IOP::_tc_Encoding>> IOP_Encoding_info;
// The objects for structs are written out by hand, and their names matter: ZORV_MARSHALLER builds
// name_info from each entry of ZORV_PI_STRUCTS, so a new entry there needs an object of that name.
constinit Forever<StructInfo<Dynamic::Parameter, &Dynamic::_tc_Parameter>> Dynamic_Parameter_info;
constinit Forever<ParameterListInfo> _seq_Dynamic_Parameter_info;

CORBA::Boolean ParameterListInfo::demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const {
  auto& seq = *static_cast<Dynamic::ParameterList*>(v);
  CORBA::ULong n = 0;
  // A failure here leaves the sequence's old elements in place; a later one leaves the elements
  // read so far, the last possibly incomplete.
  if (!dec.seq_begin(n)) return FALSE;
  // Drops what a reused sequence held, so no old element shows up in the result; a count of 0 goes
  // straight on to seq_end with an empty sequence.
  seq.length(0);
  for (CORBA::ULong i = 0; i < n; ++i) {
    // For a count of 3 the length goes 1, 2, 3, one step before each read; if the data ends after
    // one element, the second read fails at length 2. The element is looked up after the growth,
    // because growing may move the buffer.
    seq.length(i + 1);
    if (!Dynamic_Parameter_info.value.demarshal(dec, &seq[i])) return FALSE;
  }
  return dec.seq_end();
}

void ParameterListInfo::marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const {
  auto& seq = *static_cast<Dynamic::ParameterList*>(v);
  // The count goes first, as demarshal expects. An empty sequence still writes its count of 0 and
  // ends with seq_end, so both sides stay in step.
  enc.seq_begin(seq.length());
  for (CORBA::ULong i = 0; i < seq.length(); ++i) Dynamic_Parameter_info.value.marshal(enc, &seq[i]);
  enc.seq_end();
}

}  // namespace
}  // namespace ZORV

// The pointers are global while the objects sit in an unnamed namespace inside ZORV; the qualified
// name still finds them, but only within this file. Other files reach a marshaller through its
// pointer.
#define ZORV_MARSHALLER(name, type, tc) constinit CORBA::StaticTypeInfo* _marshaller_##name = &ZORV::name##_info.value;
ZORV_PI_EXCEPTIONS(ZORV_MARSHALLER)
ZORV_PI_STRUCTS(ZORV_MARSHALLER)
#undef ZORV_MARSHALLER
constinit CORBA::StaticTypeInfo* _marshaller_Messaging_SyncScope = &ZORV::sync_scope_info.value;

// Each entry's operators use the pointer of the same name, so a value in an any goes through the
// same marshaller as one encoded directly.
#define ZORV_VALUE_ANY(name, type, tc) ZORV_VALUE_ANY_OPERATORS(type, _marshaller_##name)
ZORV_PI_EXCEPTIONS(ZORV_VALUE_ANY)
ZORV_PI_STRUCTS(ZORV_VALUE_ANY)
#undef ZORV_VALUE_ANY

void operator<<=(CORBA::Any& any, const Messaging::SyncScope& value) {
  ZORV::insert_copy(any, _marshaller_Messaging_SyncScope, value);
}
CORBA::Boolean operator>>=(const CORBA::Any& any, Messaging::SyncScope& value) {
  // Copies into the caller's variable. By the CORBA mapping FALSE means that the any holds another
  // type, and the caller should not rely on value then.
  return ZORV::extract_copy(any, _marshaller_Messaging_SyncScope, value);
}

namespace ZORV {

namespace {

// Inside PIUserException only the type is known, not the name part of its marshaller, so this maps
// one to the other. The general form has no body: an exception outside ZORV_PI_EXCEPTIONS fails
// the build instead of finding a wrong marshaller.
template <class X>
CORBA::StaticTypeInfo* marshaller_of();
#define ZORV_MARSHALLER_OF(name, type, tc)       \
  template <>                                    \
  CORBA::StaticTypeInfo* marshaller_of<type>() { \
    return _marshaller_##name;                   \
  }
// The specialisations have to stand before PIUserException is instantiated below, which is their
// first use.
ZORV_PI_EXCEPTIONS(ZORV_MARSHALLER_OF)
#undef ZORV_MARSHALLER_OF

}  // namespace

// A server interceptor's exception may become the reply, so these exceptions have the wire form of any other.
template <class Derived>
void PIUserException<Derived>::_encode(CORBA::DataEncoder& encoder) const {
  // The base class knows its derived type from the template argument, so static_cast reaches the
  // whole exception without a run-time check; that holds only if Derived really inherits from
  // PIUserException<Derived>. const_cast is there because marshal takes a pointer to a changeable
  // value.
  marshaller_of<Derived>()->marshal(encoder, const_cast<Derived*>(static_cast<const Derived*>(this)));
}

template <class Derived>
void PIUserException<Derived>::_encode_any(CORBA::Any& any) const {
  // The reference to Derived picks the operator for the exact exception type; *this alone would be
  // the base class, for which ZORV_VALUE_ANY makes none.
  any <<= static_cast<const Derived&>(*this);
}

// The member bodies above are only in this file, so each exception is instantiated here for the
// rest of the program to link against. This must stay below both bodies: an explicit instantiation
// covers just the members defined before it.
#define ZORV_INSTANTIATE_EXCEPTION(name, type, tc) template class PIUserException<type>;
ZORV_PI_EXCEPTIONS(ZORV_INSTANTIATE_EXCEPTION)
#undef ZORV_INSTANTIATE_EXCEPTION

}  // namespace ZORV
