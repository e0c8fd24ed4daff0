// The TypeCodes, static marshallers and any operators of the DynamicAny module, and the any form of its exceptions.
// Each TypeCode text is the hex form of the type's CDR TypeCode in a little-endian encapsulation; the interfaces are
// described as plain object references. The marshallers hold no state; each is constant-initialised, never
// destroyed, and shared by every thread.
#include <zorv/cdr/codec.h>
#include <zorv/dynany/dynamic_any.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <string>

#include "types/any_copies.h"
#include "types/static_info.h"

namespace DynamicAny {

constinit CORBA::TypeCodeConst DynAny::_tc_InvalidValue(
    "010000001600000050000000010000002f00000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e416e792f496e76616c696456616c"
    "75653a312e3000000d000000496e76616c696456616c7565000000000000"
    "0000");
constinit CORBA::TypeCodeConst DynAny::_tc_TypeMismatch(
    "010000001600000050000000010000002f00000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e416e792f547970654d69736d6174"
    "63683a312e3000000d000000547970654d69736d61746368000000000000"
    "0000");
constinit CORBA::TypeCodeConst _tc_DynAny(
    "010000000e00000037000000010000002200000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e416e793a312e3000000007000000"
    "44796e416e7900");
constinit CORBA::TypeCodeConst _tc_DynBasic(
    "010000000e00000039000000010000002400000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e42617369633a312e300009000000"
    "44796e426173696300");
constinit CORBA::TypeCodeConst _tc_DynFixed(
    "010000000e00000039000000010000002400000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e46697865643a312e300009000000"
    "44796e466978656400");
constinit CORBA::TypeCodeConst _tc_DynEnum(
    "010000000e00000038000000010000002300000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e456e756d3a312e30000008000000"
    "44796e456e756d00");
constinit CORBA::TypeCodeConst _tc_FieldName(
    "010000001500000048000000010000002500000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f4669656c644e616d653a312e3000000000"
    "0a0000004669656c644e616d650000001200000000000000");
constinit CORBA::TypeCodeConst _tc_NameValuePair(
    "010000000f000000b4000000010000002900000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f4e616d6556616c7565506169723a312e30"
    "000000000e0000004e616d6556616c756550616972000000020000000300"
    "0000696400001500000048000000010000002500000049444c3a6f6d672e"
    "6f72672f44796e616d6963416e792f4669656c644e616d653a312e300000"
    "00000a0000004669656c644e616d65000000120000000000000006000000"
    "76616c75650000000b000000");
constinit CORBA::TypeCodeConst _tc_NameValuePairSeq(
    "010000001500000018010000010000002c00000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f4e616d6556616c7565506169725365713a"
    "312e3000110000004e616d6556616c756550616972536571000000001300"
    "0000c4000000010000000f000000b4000000010000002900000049444c3a"
    "6f6d672e6f72672f44796e616d6963416e792f4e616d6556616c75655061"
    "69723a312e30000000000e0000004e616d6556616c756550616972000000"
    "020000000300000069640000150000004800000001000000250000004944"
    "4c3a6f6d672e6f72672f44796e616d6963416e792f4669656c644e616d65"
    "3a312e30000000000a0000004669656c644e616d65000000120000000000"
    "00000600000076616c75650000000b00000000000000");
constinit CORBA::TypeCodeConst _tc_NameDynAnyPair(
    "010000000f000000ef000000010000002a00000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f4e616d6544796e416e79506169723a312e"
    "300000000f0000004e616d6544796e416e79506169720000020000000300"
    "0000696400001500000048000000010000002500000049444c3a6f6d672e"
    "6f72672f44796e616d6963416e792f4669656c644e616d653a312e300000"
    "00000a0000004669656c644e616d65000000120000000000000006000000"
    "76616c75650000000e00000037000000010000002200000049444c3a6f6d"
    "672e6f72672f44796e616d6963416e792f44796e416e793a312e30000000"
    "0700000044796e416e7900");
constinit CORBA::TypeCodeConst _tc_NameDynAnyPairSeq(
    "010000001500000058010000010000002d00000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f4e616d6544796e416e7950616972536571"
    "3a312e3000000000120000004e616d6544796e416e795061697253657100"
    "00001300000000010000010000000f000000ef000000010000002a000000"
    "49444c3a6f6d672e6f72672f44796e616d6963416e792f4e616d6544796e"
    "416e79506169723a312e300000000f0000004e616d6544796e416e795061"
    "697200000200000003000000696400001500000048000000010000002500"
    "000049444c3a6f6d672e6f72672f44796e616d6963416e792f4669656c64"
    "4e616d653a312e30000000000a0000004669656c644e616d650000001200"
    "0000000000000600000076616c75650000000e0000003700000001000000"
    "2200000049444c3a6f6d672e6f72672f44796e616d6963416e792f44796e"
    "416e793a312e300000000700000044796e416e79000000000000");
constinit CORBA::TypeCodeConst _tc_DynStruct(
    "010000000e0000003e000000010000002500000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e5374727563743a312e3000000000"
    "0a00000044796e53747275637400");
constinit CORBA::TypeCodeConst _tc_DynUnion(
    "010000000e00000039000000010000002400000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e556e696f6e3a312e300009000000"
    "44796e556e696f6e00");
constinit CORBA::TypeCodeConst _tc_AnySeq(
    "01000000150000004c000000010000002200000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f416e795365713a312e3000000007000000"
    "416e795365710000130000000c000000010000000b00000000000000");
constinit CORBA::TypeCodeConst _tc_DynAnySeq(
    "010000001500000090000000010000002500000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e416e795365713a312e3000000000"
    "0a00000044796e416e795365710000001300000048000000010000000e00"
    "000037000000010000002200000049444c3a6f6d672e6f72672f44796e61"
    "6d6963416e792f44796e416e793a312e300000000700000044796e416e79"
    "000000000000");
constinit CORBA::TypeCodeConst _tc_DynSequence(
    "010000000e00000040000000010000002700000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e53657175656e63653a312e300000"
    "0c00000044796e53657175656e636500");
constinit CORBA::TypeCodeConst _tc_DynArray(
    "010000000e00000039000000010000002400000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e41727261793a312e300009000000"
    "44796e417272617900");
constinit CORBA::TypeCodeConst _tc_DynValueCommon(
    "010000000e00000047000000010000002a00000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e56616c7565436f6d6d6f6e3a312e"
    "300000000f00000044796e56616c7565436f6d6d6f6e00");
constinit CORBA::TypeCodeConst _tc_DynValue(
    "010000000e00000039000000010000002400000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e56616c75653a312e300009000000"
    "44796e56616c756500");
constinit CORBA::TypeCodeConst _tc_DynValueBox(
    "010000000e00000040000000010000002700000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e56616c7565426f783a312e300000"
    "0c00000044796e56616c7565426f7800");
constinit CORBA::TypeCodeConst DynAnyFactory::_tc_InconsistentTypeCode(
    "010000001600000068000000010000003e00000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e416e79466163746f72792f496e63"
    "6f6e73697374656e7454797065436f64653a312e3000000015000000496e"
    "636f6e73697374656e7454797065436f64650000000000000000");
constinit CORBA::TypeCodeConst _tc_DynAnyFactory(
    "010000000e00000046000000010000002900000049444c3a6f6d672e6f72"
    "672f44796e616d6963416e792f44796e416e79466163746f72793a312e30"
    "000000000e00000044796e416e79466163746f727900");

}  // namespace DynamicAny

namespace ZORV {

template <>
struct Members<DynamicAny::NameValuePair> {
  static bool read(CORBA::DataDecoder& dec, DynamicAny::NameValuePair& pair) {
    return CORBA::_stc_string->demarshal(dec, &pair.id._for_demarshal()) &&
           CORBA::_stc_any->demarshal(dec, &pair.value);
  }
  static void write(CORBA::DataEncoder& enc, DynamicAny::NameValuePair& pair) {
    CORBA::_stc_string->marshal(enc, &pair.id.inout());
    CORBA::_stc_any->marshal(enc, &pair.value);
  }
};

namespace {

using DynamicAny::NameValuePair;

constinit Forever<ExceptionInfo<DynamicAny::DynAny::InvalidValue, &DynamicAny::DynAny::_tc_InvalidValue>>
    DynamicAny_DynAny_InvalidValue_info;
constinit Forever<ExceptionInfo<DynamicAny::DynAny::TypeMismatch, &DynamicAny::DynAny::_tc_TypeMismatch>>
    DynamicAny_DynAny_TypeMismatch_info;
constinit Forever<ExceptionInfo<DynamicAny::DynAnyFactory::InconsistentTypeCode,
                                &DynamicAny::DynAnyFactory::_tc_InconsistentTypeCode>>
    DynamicAny_DynAnyFactory_InconsistentTypeCode_info;
constinit Forever<StructInfo<NameValuePair, &DynamicAny::_tc_NameValuePair>> DynamicAny_NameValuePair_info;

}  // namespace
}  // namespace ZORV

constinit CORBA::StaticTypeInfo* _marshaller_DynamicAny_NameValuePair = &ZORV::DynamicAny_NameValuePair_info.value;

namespace ZORV {
namespace {

// An element of the sequence is a pair, handed to the pair's marshaller as it stands.
struct PairSlot {
  static void* read(NameValuePair& pair) { return &pair; }
  static void* fill(NameValuePair& pair) {
    pair = NameValuePair();
    return &pair;
  }
  static CORBA::TypeCode_ptr tc() { return DynamicAny::_tc_NameValuePair; }
};

constinit Forever<HolderSequenceInfo<DynamicAny::NameValuePairSeq, PairSlot, &_marshaller_DynamicAny_NameValuePair>>
    _seq_DynamicAny_NameValuePair_info;

}  // namespace
}  // namespace ZORV

#define ZORV_DYNANY_MARSHALLER(name) constinit CORBA::StaticTypeInfo* _marshaller_##name = &ZORV::name##_info.value;
ZORV_DYNANY_MARSHALLER(DynamicAny_DynAny_InvalidValue)
ZORV_DYNANY_MARSHALLER(DynamicAny_DynAny_TypeMismatch)
ZORV_DYNANY_MARSHALLER(DynamicAny_DynAnyFactory_InconsistentTypeCode)
ZORV_DYNANY_MARSHALLER(_seq_DynamicAny_NameValuePair)
#undef ZORV_DYNANY_MARSHALLER

#define ZORV_DYNANY_ANY(name, type)                                                                           \
  void operator<<=(CORBA::Any& any, const type& value) { ZORV::insert_copy(any, _marshaller_##name, value); } \
  void operator<<=(CORBA::Any& any, type* value) {                                                            \
    ZORV::insert_copy(any, _marshaller_##name, *value);                                                       \
    delete value;                                                                                             \
  }                                                                                                           \
  CORBA::Boolean operator>>=(const CORBA::Any& any, type& value) {                                            \
    return ZORV::extract_copy(any, _marshaller_##name, value);                                                \
  }                                                                                                           \
  CORBA::Boolean operator>>=(const CORBA::Any& any, const type*& value) {                                     \
    return ZORV::extract_lent(any, _marshaller_##name, value);                                                \
  }
ZORV_DYNANY_MARSHALLED(ZORV_DYNANY_ANY)
#undef ZORV_DYNANY_ANY

namespace ZORV {

#define ZORV_DYNANY_EXCEPTION_ANY(type)                             \
  template <>                                                       \
  void AnyUserException<type>::_encode_any(CORBA::Any& any) const { \
    any <<= static_cast<const type&>(*this);                        \
  }
ZORV_DYNANY_EXCEPTIONS(ZORV_DYNANY_EXCEPTION_ANY)
#undef ZORV_DYNANY_EXCEPTION_ANY

}  // namespace ZORV
