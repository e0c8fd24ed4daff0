// Generated from ir.idl by the bootstrap generator. Do not edit.

#include <zorv/generated/ir.h>

#include <zorv/cdr/codec.h>
#include <cstring>
#include <string>
#include <zorv/base/string_hash.h>
#include <zorv/core/static_request.h>
#include <cxxabi.h>

namespace CORBA {
CORBA::TypeCodeConst _tc_ScopedName(
    "010000001500000044000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f53636f7065644e616d653a312e30000000000b000000"
    "53636f7065644e616d6500001200000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_InterfaceDefSeq(
    "01000000150000009c000000010000002600000049444c3a6f6d672e6f72"
    "672f434f5242412f496e746572666163654465665365713a312e30000000"
    "10000000496e746572666163654465665365710013000000500000000100"
    "00000e0000003d000000010000002300000049444c3a6f6d672e6f72672f"
    "434f5242412f496e746572666163654465663a312e3000000d000000496e"
    "746572666163654465660000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_AbstractInterfaceDefSeq(
    "0100000015000000bc000000010000002e00000049444c3a6f6d672e6f72"
    "672f434f5242412f4162737472616374496e746572666163654465665365"
    "713a312e30000000180000004162737472616374496e7465726661636544"
    "6566536571001300000060000000010000000e0000004d00000001000000"
    "2b00000049444c3a6f6d672e6f72672f434f5242412f4162737472616374"
    "496e746572666163654465663a312e300000150000004162737472616374"
    "496e746572666163654465660000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_LocalInterfaceDefSeq(
    "0100000015000000b0000000010000002b00000049444c3a6f6d672e6f72"
    "672f434f5242412f4c6f63616c496e746572666163654465665365713a31"
    "2e300000150000004c6f63616c496e746572666163654465665365710000"
    "00001300000058000000010000000e000000460000000100000028000000"
    "49444c3a6f6d672e6f72672f434f5242412f4c6f63616c496e7465726661"
    "63654465663a312e3000120000004c6f63616c496e746572666163654465"
    "6600000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ValueDefSeq(
    "01000000150000008c000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f56616c75654465665365713a312e300000000c000000"
    "56616c7565446566536571001300000048000000010000000e0000003500"
    "0000010000001f00000049444c3a6f6d672e6f72672f434f5242412f5661"
    "6c75654465663a312e3000000900000056616c7565446566000000000000"
    "0000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ContainedSeq(
    "010000001500000090000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7461696e65645365713a312e3000000d000000"
    "436f6e7461696e6564536571000000001300000048000000010000000e00"
    "000036000000010000002000000049444c3a6f6d672e6f72672f434f5242"
    "412f436f6e7461696e65643a312e30000a000000436f6e7461696e656400"
    "000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExceptionDefSeq(
    "01000000150000009c000000010000002600000049444c3a6f6d672e6f72"
    "672f434f5242412f457863657074696f6e4465665365713a312e30000000"
    "10000000457863657074696f6e4465665365710013000000500000000100"
    "00000e0000003d000000010000002300000049444c3a6f6d672e6f72672f"
    "434f5242412f457863657074696f6e4465663a312e3000000d0000004578"
    "63657074696f6e4465660000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_RepositoryIdSeq(
    "0100000015000000a4000000010000002600000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949645365713a312e30000000"
    "100000005265706f7369746f727949645365710013000000580000000100"
    "00001500000048000000010000002300000049444c3a6f6d672e6f72672f"
    "434f5242412f5265706f7369746f727949643a312e3000000d0000005265"
    "706f7369746f7279496400000000120000000000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExceptionDescription(
    "010000000f000000cc010000010000002b00000049444c3a6f6d672e6f72"
    "672f434f5242412f457863657074696f6e4465736372697074696f6e3a31"
    "2e30000015000000457863657074696f6e4465736372697074696f6e0000"
    "000005000000050000006e616d6500000000150000004400000001000000"
    "2100000049444c3a6f6d672e6f72672f434f5242412f4964656e74696669"
    "65723a312e30000000000b0000004964656e746966696572000012000000"
    "000000000300000069640000150000004800000001000000230000004944"
    "4c3a6f6d672e6f72672f434f5242412f5265706f7369746f727949643a31"
    "2e3000000d0000005265706f7369746f7279496400000000120000000000"
    "00000b000000646566696e65645f696e0000150000004800000001000000"
    "2300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f"
    "727949643a312e3000000d0000005265706f7369746f7279496400000000"
    "12000000000000000800000076657273696f6e0015000000440000000100"
    "00002200000049444c3a6f6d672e6f72672f434f5242412f56657273696f"
    "6e537065633a312e300000000c00000056657273696f6e53706563001200"
    "0000000000000500000074797065000000000c000000");
}

class _Marshaller_CORBA_ExceptionDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::ExceptionDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExceptionDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ExceptionDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExceptionDescription::typecode() {
  return CORBA::_tc_ExceptionDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExceptionDescription;

void operator<<=(CORBA::Any& _a, const CORBA::ExceptionDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExceptionDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExceptionDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExceptionDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExceptionDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ExceptionDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExceptionDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::ExceptionDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExcDescriptionSeq(
    "01000000150000002c020000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f4578634465736372697074696f6e5365713a312e3000"
    "120000004578634465736372697074696f6e53657100000013000000dc01"
    "0000010000000f000000cc010000010000002b00000049444c3a6f6d672e"
    "6f72672f434f5242412f457863657074696f6e4465736372697074696f6e"
    "3a312e30000015000000457863657074696f6e4465736372697074696f6e"
    "0000000005000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "000000000000030000006964000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000b000000646566696e65645f696e000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000800000076657273696f6e001500000044000000"
    "010000002200000049444c3a6f6d672e6f72672f434f5242412f56657273"
    "696f6e537065633a312e300000000c00000056657273696f6e5370656300"
    "12000000000000000500000074797065000000000c00000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_Initializer(
    "010000000f00000000020000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f496e697469616c697a65723a312e300000000c000000"
    "496e697469616c697a65720002000000080000006d656d62657273001500"
    "000054010000010000002600000049444c3a6f6d672e6f72672f434f5242"
    "412f5374727563744d656d6265725365713a312e30000000100000005374"
    "727563744d656d626572536571001300000008010000010000000f000000"
    "f8000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
    "5374727563744d656d6265723a312e3000000d0000005374727563744d65"
    "6d6265720000000003000000050000006e616d6500000000150000004400"
    "0000010000002100000049444c3a6f6d672e6f72672f434f5242412f4964"
    "656e7469666965723a312e30000000000b0000004964656e746966696572"
    "000012000000000000000500000074797065000000000c00000009000000"
    "747970655f646566000000000e00000034000000010000001e0000004944"
    "4c3a6f6d672e6f72672f434f5242412f49444c547970653a312e30000000"
    "0800000049444c547970650000000000050000006e616d65000000001500"
    "000044000000010000002100000049444c3a6f6d672e6f72672f434f5242"
    "412f4964656e7469666965723a312e30000000000b0000004964656e7469"
    "6669657200001200000000000000");
}

class _Marshaller_CORBA_Initializer : public CORBA::StaticTypeInfo {
  typedef CORBA::Initializer _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_Initializer::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         _marshaller__seq_CORBA_StructMember->demarshal(dc, &s.members) &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_Initializer::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  _marshaller__seq_CORBA_StructMember->marshal(ec, &s.members);
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_Initializer::typecode() {
  return CORBA::_tc_Initializer;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_Initializer;

void operator<<=(CORBA::Any& _a, const CORBA::Initializer& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Initializer, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::Initializer* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Initializer& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Initializer, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::Initializer*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_Initializer, _p))
    return FALSE;
  _s = static_cast<const CORBA::Initializer*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_InitializerSeq(
    "01000000150000005c020000010000002500000049444c3a6f6d672e6f72"
    "672f434f5242412f496e697469616c697a65725365713a312e3000000000"
    "0f000000496e697469616c697a6572536571000013000000100200000100"
    "00000f00000000020000010000002200000049444c3a6f6d672e6f72672f"
    "434f5242412f496e697469616c697a65723a312e300000000c000000496e"
    "697469616c697a65720002000000080000006d656d626572730015000000"
    "54010000010000002600000049444c3a6f6d672e6f72672f434f5242412f"
    "5374727563744d656d6265725365713a312e300000001000000053747275"
    "63744d656d626572536571001300000008010000010000000f000000f800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5374"
    "727563744d656d6265723a312e3000000d0000005374727563744d656d62"
    "65720000000003000000050000006e616d65000000001500000044000000"
    "010000002100000049444c3a6f6d672e6f72672f434f5242412f4964656e"
    "7469666965723a312e30000000000b0000004964656e7469666965720000"
    "12000000000000000500000074797065000000000c000000090000007479"
    "70655f646566000000000e00000034000000010000001e00000049444c3a"
    "6f6d672e6f72672f434f5242412f49444c547970653a312e300000000800"
    "000049444c547970650000000000050000006e616d650000000015000000"
    "44000000010000002100000049444c3a6f6d672e6f72672f434f5242412f"
    "4964656e7469666965723a312e30000000000b0000004964656e74696669"
    "65720000120000000000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtInitializer(
    "010000000f00000004050000010000002500000049444c3a6f6d672e6f72"
    "672f434f5242412f457874496e697469616c697a65723a312e3000000000"
    "0f000000457874496e697469616c697a6572000004000000080000006d65"
    "6d62657273001500000054010000010000002600000049444c3a6f6d672e"
    "6f72672f434f5242412f5374727563744d656d6265725365713a312e3000"
    "0000100000005374727563744d656d626572536571001300000008010000"
    "010000000f000000f8000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5374727563744d656d6265723a312e3000000d000000"
    "5374727563744d656d6265720000000003000000050000006e616d650000"
    "00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
    "434f5242412f4964656e7469666965723a312e30000000000b0000004964"
    "656e74696669657200001200000000000000050000007479706500000000"
    "0c00000009000000747970655f646566000000000e000000340000000100"
    "00001e00000049444c3a6f6d672e6f72672f434f5242412f49444c547970"
    "653a312e300000000800000049444c5479706500000000000f0000006578"
    "63657074696f6e735f6465660000150000009c0000000100000026000000"
    "49444c3a6f6d672e6f72672f434f5242412f457863657074696f6e446566"
    "5365713a312e3000000010000000457863657074696f6e44656653657100"
    "1300000050000000010000000e0000003d00000001000000230000004944"
    "4c3a6f6d672e6f72672f434f5242412f457863657074696f6e4465663a31"
    "2e3000000d000000457863657074696f6e44656600000000000000000b00"
    "0000657863657074696f6e730000150000002c0200000100000028000000"
    "49444c3a6f6d672e6f72672f434f5242412f457863446573637269707469"
    "6f6e5365713a312e3000120000004578634465736372697074696f6e5365"
    "7100000013000000dc010000010000000f000000cc010000010000002b00"
    "000049444c3a6f6d672e6f72672f434f5242412f457863657074696f6e44"
    "65736372697074696f6e3a312e30000015000000457863657074696f6e44"
    "65736372697074696f6e0000000005000000050000006e616d6500000000"
    "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
    "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
    "746966696572000012000000000000000300000069640000150000004800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
    "49640000000012000000000000000b000000646566696e65645f696e0000"
    "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
    "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
    "7369746f727949640000000012000000000000000800000076657273696f"
    "6e001500000044000000010000002200000049444c3a6f6d672e6f72672f"
    "434f5242412f56657273696f6e537065633a312e300000000c0000005665"
    "7273696f6e53706563001200000000000000050000007479706500000000"
    "0c00000000000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "000000000000");
}

class _Marshaller_CORBA_ExtInitializer : public CORBA::StaticTypeInfo {
  typedef CORBA::ExtInitializer _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExtInitializer::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         _marshaller__seq_CORBA_StructMember->demarshal(dc, &s.members) &&
         _marshaller__seq_CORBA_ExceptionDef->demarshal(dc, &s.exceptions_def) &&
         _marshaller__seq_CORBA_ExceptionDescription->demarshal(dc, &s.exceptions) &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ExtInitializer::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  _marshaller__seq_CORBA_StructMember->marshal(ec, &s.members);
  _marshaller__seq_CORBA_ExceptionDef->marshal(ec, &s.exceptions_def);
  _marshaller__seq_CORBA_ExceptionDescription->marshal(ec, &s.exceptions);
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExtInitializer::typecode() {
  return CORBA::_tc_ExtInitializer;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExtInitializer;

void operator<<=(CORBA::Any& _a, const CORBA::ExtInitializer& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtInitializer, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExtInitializer* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtInitializer& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtInitializer, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ExtInitializer*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExtInitializer, _p))
    return FALSE;
  _s = static_cast<const CORBA::ExtInitializer*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtInitializerSeq(
    "010000001500000064050000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f457874496e697469616c697a65725365713a312e3000"
    "12000000457874496e697469616c697a6572536571000000130000001405"
    "0000010000000f00000004050000010000002500000049444c3a6f6d672e"
    "6f72672f434f5242412f457874496e697469616c697a65723a312e300000"
    "00000f000000457874496e697469616c697a657200000400000008000000"
    "6d656d62657273001500000054010000010000002600000049444c3a6f6d"
    "672e6f72672f434f5242412f5374727563744d656d6265725365713a312e"
    "30000000100000005374727563744d656d62657253657100130000000801"
    "0000010000000f000000f8000000010000002300000049444c3a6f6d672e"
    "6f72672f434f5242412f5374727563744d656d6265723a312e3000000d00"
    "00005374727563744d656d6265720000000003000000050000006e616d65"
    "000000001500000044000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f4964656e7469666965723a312e30000000000b000000"
    "4964656e7469666965720000120000000000000005000000747970650000"
    "00000c00000009000000747970655f646566000000000e00000034000000"
    "010000001e00000049444c3a6f6d672e6f72672f434f5242412f49444c54"
    "7970653a312e300000000800000049444c5479706500000000000f000000"
    "657863657074696f6e735f6465660000150000009c000000010000002600"
    "000049444c3a6f6d672e6f72672f434f5242412f457863657074696f6e44"
    "65665365713a312e3000000010000000457863657074696f6e4465665365"
    "71001300000050000000010000000e0000003d0000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f457863657074696f6e446566"
    "3a312e3000000d000000457863657074696f6e4465660000000000000000"
    "0b000000657863657074696f6e730000150000002c020000010000002800"
    "000049444c3a6f6d672e6f72672f434f5242412f45786344657363726970"
    "74696f6e5365713a312e3000120000004578634465736372697074696f6e"
    "53657100000013000000dc010000010000000f000000cc01000001000000"
    "2b00000049444c3a6f6d672e6f72672f434f5242412f457863657074696f"
    "6e4465736372697074696f6e3a312e30000015000000457863657074696f"
    "6e4465736372697074696f6e0000000005000000050000006e616d650000"
    "00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
    "434f5242412f4964656e7469666965723a312e30000000000b0000004964"
    "656e74696669657200001200000000000000030000006964000015000000"
    "48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
    "727949640000000012000000000000000b000000646566696e65645f696e"
    "00001500000048000000010000002300000049444c3a6f6d672e6f72672f"
    "434f5242412f5265706f7369746f727949643a312e3000000d0000005265"
    "706f7369746f727949640000000012000000000000000800000076657273"
    "696f6e001500000044000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f56657273696f6e537065633a312e300000000c000000"
    "56657273696f6e5370656300120000000000000005000000747970650000"
    "00000c00000000000000050000006e616d65000000001500000044000000"
    "010000002100000049444c3a6f6d672e6f72672f434f5242412f4964656e"
    "7469666965723a312e30000000000b0000004964656e7469666965720000"
    "120000000000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst Contained::_tc_Description(
    "010000000f0000002c030000010000002c00000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7461696e65642f4465736372697074696f6e3a"
    "312e30000c0000004465736372697074696f6e0002000000050000006b69"
    "6e640000000011000000bd020000010000002500000049444c3a6f6d672e"
    "6f72672f434f5242412f446566696e6974696f6e4b696e643a312e300000"
    "00000f000000446566696e6974696f6e4b696e6400002500000008000000"
    "646b5f6e6f6e650007000000646b5f616c6c00000d000000646b5f417474"
    "726962757465000000000c000000646b5f436f6e7374616e74000d000000"
    "646b5f457863657074696f6e000000000d000000646b5f496e7465726661"
    "6365000000000a000000646b5f4d6f64756c650000000d000000646b5f4f"
    "7065726174696f6e000000000b000000646b5f5479706564656600000900"
    "0000646b5f416c696173000000000a000000646b5f537472756374000000"
    "09000000646b5f556e696f6e0000000008000000646b5f456e756d000d00"
    "0000646b5f5072696d6974697665000000000a000000646b5f537472696e"
    "670000000c000000646b5f53657175656e63650009000000646b5f417272"
    "6179000000000e000000646b5f5265706f7369746f72790000000b000000"
    "646b5f57737472696e67000009000000646b5f4669786564000000000900"
    "0000646b5f56616c7565000000000c000000646b5f56616c7565426f7800"
    "0f000000646b5f56616c75654d656d62657200000a000000646b5f4e6174"
    "69766500000015000000646b5f4162737472616374496e74657266616365"
    "0000000012000000646b5f4c6f63616c496e746572666163650000000d00"
    "0000646b5f436f6d706f6e656e740000000008000000646b5f486f6d6500"
    "0b000000646b5f466163746f727900000a000000646b5f46696e64657200"
    "00000e000000646b5f5072696d6172794b657900000009000000646b5f45"
    "6d697473000000000d000000646b5f5075626c6973686573000000000c00"
    "0000646b5f436f6e73756d6573000c000000646b5f50726f766964657300"
    "08000000646b5f557365730009000000646b5f4576656e74000000000600"
    "000076616c75650000000b000000");
}

class _Marshaller_CORBA_Contained_Description : public CORBA::StaticTypeInfo {
  typedef CORBA::Contained::Description _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_Contained_Description::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         _marshaller_CORBA_DefinitionKind->demarshal(dc, &s.kind) &&
         CORBA::_stc_any->demarshal(dc, &s.value) &&
         dc.struct_end();
}

void _Marshaller_CORBA_Contained_Description::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  _marshaller_CORBA_DefinitionKind->marshal(ec, &s.kind);
  CORBA::_stc_any->marshal(ec, &s.value);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_Contained_Description::typecode() {
  return CORBA::Contained::_tc_Description;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_Contained_Description;

void operator<<=(CORBA::Any& _a, const CORBA::Contained::Description& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Contained_Description, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::Contained::Description* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Contained::Description& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Contained_Description, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::Contained::Description*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_Contained_Description, _p))
    return FALSE;
  _s = static_cast<const CORBA::Contained::Description*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_Contained(
    "010000000e00000036000000010000002000000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7461696e65643a312e30000a000000436f6e74"
    "61696e656400");
}

CORBA::Contained::~Contained() = default;

void* CORBA::Contained::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Contained:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IRObject::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Contained_ptr CORBA::Contained::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/Contained:1.0"))
    return _duplicate(static_cast<CORBA::Contained_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/Contained:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/Contained:1.0")) {
    CORBA::Contained_stub* _o = new CORBA::Contained_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::Contained_ptr CORBA::Contained::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::Contained_stub::~Contained_stub() = default;

CORBA::Contained_stub_clp::Contained_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::Contained_stub_clp::~Contained_stub_clp() = default;

char* CORBA::Contained_stub::id() {
  char* _res{};
  CORBA::StaticAny __res(CORBA::_stc_string, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_id");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::Contained_stub::id(const char* value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_string, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_id");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

char* CORBA::Contained_stub::name() {
  char* _res{};
  CORBA::StaticAny __res(CORBA::_stc_string, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_name");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::Contained_stub::name(const char* value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_string, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_name");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

char* CORBA::Contained_stub::version() {
  char* _res{};
  CORBA::StaticAny __res(CORBA::_stc_string, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_version");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::Contained_stub::version(const char* value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_string, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_version");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Container_ptr CORBA::Contained_stub::defined_in() {
  CORBA::Container_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_Container, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_defined_in");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

char* CORBA::Contained_stub::absolute_name() {
  char* _res{};
  CORBA::StaticAny __res(CORBA::_stc_string, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_absolute_name");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::Repository_ptr CORBA::Contained_stub::containing_repository() {
  CORBA::Repository_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_Repository, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_containing_repository");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::Contained::Description* CORBA::Contained_stub::describe() {
  CORBA::StaticAny __res(_marshaller_CORBA_Contained_Description, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "describe");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::Contained::Description*>(__res._retn());
}

void CORBA::Contained_stub::move(CORBA::Container_ptr new_container, const char* new_name, const char* new_version) {
  CORBA::StaticAny _sa_new_container(_marshaller_CORBA_Container, &new_container, FALSE);
  CORBA::StaticAny _sa_new_name(CORBA::_stc_string, &new_name, FALSE);
  CORBA::StaticAny _sa_new_version(CORBA::_stc_string, &new_version, FALSE);

  CORBA::StaticRequest __req(this, "move");
  __req.add_in_arg(&_sa_new_container);
  __req.add_in_arg(&_sa_new_name);
  __req.add_in_arg(&_sa_new_version);

  __req.invoke();

  zorv_sii_throw(&__req);
}

char* CORBA::Contained_stub_clp::id() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->id();
  }
  return CORBA::Contained_stub::id();
}

void CORBA::Contained_stub_clp::id(const char* value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->id(value);
  }
  return CORBA::Contained_stub::id(value);
}

char* CORBA::Contained_stub_clp::name() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->name();
  }
  return CORBA::Contained_stub::name();
}

void CORBA::Contained_stub_clp::name(const char* value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->name(value);
  }
  return CORBA::Contained_stub::name(value);
}

char* CORBA::Contained_stub_clp::version() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->version();
  }
  return CORBA::Contained_stub::version();
}

void CORBA::Contained_stub_clp::version(const char* value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->version(value);
  }
  return CORBA::Contained_stub::version(value);
}

CORBA::Container_ptr CORBA::Contained_stub_clp::defined_in() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->defined_in();
  }
  return CORBA::Contained_stub::defined_in();
}

char* CORBA::Contained_stub_clp::absolute_name() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->absolute_name();
  }
  return CORBA::Contained_stub::absolute_name();
}

CORBA::Repository_ptr CORBA::Contained_stub_clp::containing_repository() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->containing_repository();
  }
  return CORBA::Contained_stub::containing_repository();
}

CORBA::Contained::Description* CORBA::Contained_stub_clp::describe() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->describe();
  }
  return CORBA::Contained_stub::describe();
}

void CORBA::Contained_stub_clp::move(CORBA::Container_ptr new_container, const char* new_name, const char* new_version) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Contained > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->move(new_container, new_name, new_version);
  }
  return CORBA::Contained_stub::move(new_container, new_name, new_version);
}

class _Marshaller_CORBA_Contained : public CORBA::StaticTypeInfo {
  typedef CORBA::Contained_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::Contained::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_Contained::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::Contained::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/Contained:1.0")) {
    ref = CORBA::Contained::_duplicate(static_cast<CORBA::Contained_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::Contained::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::Contained_stub* stub = new CORBA::Contained_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_Contained::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_Contained::typecode() {
  return CORBA::_tc_Contained;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_Contained;

void operator<<=(CORBA::Any& _a, CORBA::Contained_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Contained, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::Contained_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Contained, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Contained_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_Contained, _p))
    return FALSE;
  _obj = *static_cast<CORBA::Contained_ptr*>(_p);
  return TRUE;
}

POA_CORBA::Contained::~Contained() = default;

CORBA::Contained_ptr POA_CORBA::Contained::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::Contained::_narrow(_obj);
}

POA_CORBA::Contained* POA_CORBA::Contained::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/Contained:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::Contained*>(_p);
}

void* POA_CORBA::Contained::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Contained:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IRObject::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::Contained::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Contained:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IRObject::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::Contained::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/Contained:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::Contained::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/Contained:1.0");
}

CORBA::Object_ptr POA_CORBA::Contained::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::Contained_stub_clp(_poa, _obj);
}

void POA_CORBA::Contained::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::Contained::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 17)) {
    case 0:
      if (strcmp(_op, "describe") == 0) {
        CORBA::StaticAny __res(_marshaller_CORBA_Contained_Description);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller_CORBA_Contained_Description, describe(), TRUE);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_get_name") == 0) {
        CORBA::String_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_string, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = name();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_get_version") == 0) {
        CORBA::String_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_string, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = version();
        _req->write_results();
        return true;
      }
      break;
    case 1:
      if (strcmp(_op, "_get_absolute_name") == 0) {
        CORBA::String_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_string, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = absolute_name();
        _req->write_results();
        return true;
      }
      break;
    case 2:
      if (strcmp(_op, "move") == 0) {
        CORBA::Container_var new_container{};
        CORBA::StaticAny _sa_new_container(_marshaller_CORBA_Container, &new_container._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_new_container);
        CORBA::String_var new_name{};
        CORBA::StaticAny _sa_new_name(CORBA::_stc_string, &new_name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_new_name);
        CORBA::String_var new_version{};
        CORBA::StaticAny _sa_new_version(CORBA::_stc_string, &new_version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_new_version);
        if (!_req->read_args())
          return true;
        move(new_container.in(), new_name.in(), new_version.in());
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "_set_name") == 0) {
        CORBA::String_var value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_string, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        name(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 9:
      if (strcmp(_op, "_get_defined_in") == 0) {
        CORBA::Container_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_Container, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = defined_in();
        _req->write_results();
        return true;
      }
      break;
    case 11:
      if (strcmp(_op, "_get_id") == 0) {
        CORBA::String_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_string, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = id();
        _req->write_results();
        return true;
      }
      break;
    case 12:
      if (strcmp(_op, "_get_containing_repository") == 0) {
        CORBA::Repository_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_Repository, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = containing_repository();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_version") == 0) {
        CORBA::String_var value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_string, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        version(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 16:
      if (strcmp(_op, "_set_id") == 0) {
        CORBA::String_var value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_string, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        id(value.in());
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::IRObject::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst Container::_tc_Description(
    "010000000f00000084030000010000002c00000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7461696e65722f4465736372697074696f6e3a"
    "312e30000c0000004465736372697074696f6e000300000011000000636f"
    "6e7461696e65645f6f626a656374000000000e0000003600000001000000"
    "2000000049444c3a6f6d672e6f72672f434f5242412f436f6e7461696e65"
    "643a312e30000a000000436f6e7461696e6564000000050000006b696e64"
    "0000000011000000bd020000010000002500000049444c3a6f6d672e6f72"
    "672f434f5242412f446566696e6974696f6e4b696e643a312e3000000000"
    "0f000000446566696e6974696f6e4b696e6400002500000008000000646b"
    "5f6e6f6e650007000000646b5f616c6c00000d000000646b5f4174747269"
    "62757465000000000c000000646b5f436f6e7374616e74000d000000646b"
    "5f457863657074696f6e000000000d000000646b5f496e74657266616365"
    "000000000a000000646b5f4d6f64756c650000000d000000646b5f4f7065"
    "726174696f6e000000000b000000646b5f54797065646566000009000000"
    "646b5f416c696173000000000a000000646b5f5374727563740000000900"
    "0000646b5f556e696f6e0000000008000000646b5f456e756d000d000000"
    "646b5f5072696d6974697665000000000a000000646b5f537472696e6700"
    "00000c000000646b5f53657175656e63650009000000646b5f4172726179"
    "000000000e000000646b5f5265706f7369746f72790000000b000000646b"
    "5f57737472696e67000009000000646b5f46697865640000000009000000"
    "646b5f56616c7565000000000c000000646b5f56616c7565426f78000f00"
    "0000646b5f56616c75654d656d62657200000a000000646b5f4e61746976"
    "6500000015000000646b5f4162737472616374496e746572666163650000"
    "000012000000646b5f4c6f63616c496e746572666163650000000d000000"
    "646b5f436f6d706f6e656e740000000008000000646b5f486f6d65000b00"
    "0000646b5f466163746f727900000a000000646b5f46696e646572000000"
    "0e000000646b5f5072696d6172794b657900000009000000646b5f456d69"
    "7473000000000d000000646b5f5075626c6973686573000000000c000000"
    "646b5f436f6e73756d6573000c000000646b5f50726f7669646573000800"
    "0000646b5f557365730009000000646b5f4576656e740000000006000000"
    "76616c75650000000b000000");
}

class _Marshaller_CORBA_Container_Description : public CORBA::StaticTypeInfo {
  typedef CORBA::Container::Description _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_Container_Description::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         _marshaller_CORBA_Contained->demarshal(dc, &s.contained_object._for_demarshal()) &&
         _marshaller_CORBA_DefinitionKind->demarshal(dc, &s.kind) &&
         CORBA::_stc_any->demarshal(dc, &s.value) &&
         dc.struct_end();
}

void _Marshaller_CORBA_Container_Description::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  _marshaller_CORBA_Contained->marshal(ec, &s.contained_object.inout());
  _marshaller_CORBA_DefinitionKind->marshal(ec, &s.kind);
  CORBA::_stc_any->marshal(ec, &s.value);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_Container_Description::typecode() {
  return CORBA::Container::_tc_Description;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_Container_Description;

void operator<<=(CORBA::Any& _a, const CORBA::Container::Description& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Container_Description, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::Container::Description* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Container::Description& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Container_Description, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::Container::Description*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_Container_Description, _p))
    return FALSE;
  _s = static_cast<const CORBA::Container::Description*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst Container::_tc_DescriptionSeq(
    "0100000015000000e8030000010000002f00000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7461696e65722f4465736372697074696f6e53"
    "65713a312e3000000f0000004465736372697074696f6e53657100001300"
    "000094030000010000000f00000084030000010000002c00000049444c3a"
    "6f6d672e6f72672f434f5242412f436f6e7461696e65722f446573637269"
    "7074696f6e3a312e30000c0000004465736372697074696f6e0003000000"
    "11000000636f6e7461696e65645f6f626a656374000000000e0000003600"
    "0000010000002000000049444c3a6f6d672e6f72672f434f5242412f436f"
    "6e7461696e65643a312e30000a000000436f6e7461696e65640000000500"
    "00006b696e640000000011000000bd020000010000002500000049444c3a"
    "6f6d672e6f72672f434f5242412f446566696e6974696f6e4b696e643a31"
    "2e30000000000f000000446566696e6974696f6e4b696e64000025000000"
    "08000000646b5f6e6f6e650007000000646b5f616c6c00000d000000646b"
    "5f417474726962757465000000000c000000646b5f436f6e7374616e7400"
    "0d000000646b5f457863657074696f6e000000000d000000646b5f496e74"
    "657266616365000000000a000000646b5f4d6f64756c650000000d000000"
    "646b5f4f7065726174696f6e000000000b000000646b5f54797065646566"
    "000009000000646b5f416c696173000000000a000000646b5f5374727563"
    "7400000009000000646b5f556e696f6e0000000008000000646b5f456e75"
    "6d000d000000646b5f5072696d6974697665000000000a000000646b5f53"
    "7472696e670000000c000000646b5f53657175656e63650009000000646b"
    "5f4172726179000000000e000000646b5f5265706f7369746f7279000000"
    "0b000000646b5f57737472696e67000009000000646b5f46697865640000"
    "000009000000646b5f56616c7565000000000c000000646b5f56616c7565"
    "426f78000f000000646b5f56616c75654d656d62657200000a000000646b"
    "5f4e617469766500000015000000646b5f4162737472616374496e746572"
    "666163650000000012000000646b5f4c6f63616c496e7465726661636500"
    "00000d000000646b5f436f6d706f6e656e740000000008000000646b5f48"
    "6f6d65000b000000646b5f466163746f727900000a000000646b5f46696e"
    "6465720000000e000000646b5f5072696d6172794b657900000009000000"
    "646b5f456d697473000000000d000000646b5f5075626c69736865730000"
    "00000c000000646b5f436f6e73756d6573000c000000646b5f50726f7669"
    "6465730008000000646b5f557365730009000000646b5f4576656e740000"
    "00000600000076616c75650000000b00000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_Container(
    "010000000e00000036000000010000002000000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7461696e65723a312e30000a000000436f6e74"
    "61696e657200");
}

CORBA::Container::~Container() = default;

void* CORBA::Container::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Container:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IRObject::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Container_ptr CORBA::Container::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/Container:1.0"))
    return _duplicate(static_cast<CORBA::Container_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/Container:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/Container:1.0")) {
    CORBA::Container_stub* _o = new CORBA::Container_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::Container_ptr CORBA::Container::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::Container_stub::~Container_stub() = default;

CORBA::Container_stub_clp::Container_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::Container_stub_clp::~Container_stub_clp() = default;

CORBA::Contained_ptr CORBA::Container_stub::lookup(const char* search_name) {
  CORBA::StaticAny _sa_search_name(CORBA::_stc_string, &search_name, FALSE);
  CORBA::Contained_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_Contained, &_res, FALSE);

  CORBA::StaticRequest __req(this, "lookup");
  __req.add_in_arg(&_sa_search_name);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ContainedSeq* CORBA::Container_stub::contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) {
  CORBA::StaticAny _sa_limit_type(_marshaller_CORBA_DefinitionKind, &limit_type, FALSE);
  CORBA::StaticAny _sa_exclude_inherited(CORBA::_stc_boolean, &exclude_inherited, FALSE);
  CORBA::StaticAny __res(_marshaller__seq_CORBA_Contained, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "contents");
  __req.add_in_arg(&_sa_limit_type);
  __req.add_in_arg(&_sa_exclude_inherited);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ContainedSeq*>(__res._retn());
}

CORBA::ContainedSeq* CORBA::Container_stub::lookup_name(const char* search_name, CORBA::Long levels_to_search, CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) {
  CORBA::StaticAny _sa_search_name(CORBA::_stc_string, &search_name, FALSE);
  CORBA::StaticAny _sa_levels_to_search(CORBA::_stc_long, &levels_to_search, FALSE);
  CORBA::StaticAny _sa_limit_type(_marshaller_CORBA_DefinitionKind, &limit_type, FALSE);
  CORBA::StaticAny _sa_exclude_inherited(CORBA::_stc_boolean, &exclude_inherited, FALSE);
  CORBA::StaticAny __res(_marshaller__seq_CORBA_Contained, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "lookup_name");
  __req.add_in_arg(&_sa_search_name);
  __req.add_in_arg(&_sa_levels_to_search);
  __req.add_in_arg(&_sa_limit_type);
  __req.add_in_arg(&_sa_exclude_inherited);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ContainedSeq*>(__res._retn());
}

CORBA::Container::DescriptionSeq* CORBA::Container_stub::describe_contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited, CORBA::Long max_returned_objs) {
  CORBA::StaticAny _sa_limit_type(_marshaller_CORBA_DefinitionKind, &limit_type, FALSE);
  CORBA::StaticAny _sa_exclude_inherited(CORBA::_stc_boolean, &exclude_inherited, FALSE);
  CORBA::StaticAny _sa_max_returned_objs(CORBA::_stc_long, &max_returned_objs, FALSE);
  CORBA::StaticAny __res(_marshaller__seq_CORBA_Container_Description, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "describe_contents");
  __req.add_in_arg(&_sa_limit_type);
  __req.add_in_arg(&_sa_exclude_inherited);
  __req.add_in_arg(&_sa_max_returned_objs);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::Container::DescriptionSeq*>(__res._retn());
}

CORBA::ModuleDef_ptr CORBA::Container_stub::create_module(const char* id, const char* name, const char* version) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::ModuleDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ModuleDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_module");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ConstantDef_ptr CORBA::Container_stub::create_constant(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, const CORBA::Any& value) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type, FALSE);
  CORBA::StaticAny _sa_value(CORBA::_stc_any, &value, FALSE);
  CORBA::ConstantDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ConstantDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_constant");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_type);
  __req.add_in_arg(&_sa_value);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::StructDef_ptr CORBA::Container_stub::create_struct(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_members(_marshaller__seq_CORBA_StructMember, &members, FALSE);
  CORBA::StructDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_StructDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_struct");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_members);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ExceptionDef_ptr CORBA::Container_stub::create_exception(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_members(_marshaller__seq_CORBA_StructMember, &members, FALSE);
  CORBA::ExceptionDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ExceptionDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_exception");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_members);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::UnionDef_ptr CORBA::Container_stub::create_union(const char* id, const char* name, const char* version, CORBA::IDLType_ptr discriminator_type, const CORBA::UnionMemberSeq& members) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_discriminator_type(_marshaller_CORBA_IDLType, &discriminator_type, FALSE);
  CORBA::StaticAny _sa_members(_marshaller__seq_CORBA_UnionMember, &members, FALSE);
  CORBA::UnionDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_UnionDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_union");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_discriminator_type);
  __req.add_in_arg(&_sa_members);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::EnumDef_ptr CORBA::Container_stub::create_enum(const char* id, const char* name, const char* version, const CORBA::EnumMemberSeq& members) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_members(CORBA::_stcseq_string, &members, FALSE);
  CORBA::EnumDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_EnumDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_enum");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_members);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::AliasDef_ptr CORBA::Container_stub::create_alias(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_original_type(_marshaller_CORBA_IDLType, &original_type, FALSE);
  CORBA::AliasDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_AliasDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_alias");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_original_type);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::InterfaceDef_ptr CORBA::Container_stub::create_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_base_interfaces(_marshaller__seq_CORBA_InterfaceDef, &base_interfaces, FALSE);
  CORBA::InterfaceDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_InterfaceDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_interface");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_base_interfaces);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::AbstractInterfaceDef_ptr CORBA::Container_stub::create_abstract_interface(const char* id, const char* name, const char* version, const CORBA::AbstractInterfaceDefSeq& base_interfaces) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_base_interfaces(_marshaller__seq_CORBA_AbstractInterfaceDef, &base_interfaces, FALSE);
  CORBA::AbstractInterfaceDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_AbstractInterfaceDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_abstract_interface");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_base_interfaces);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::LocalInterfaceDef_ptr CORBA::Container_stub::create_local_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_base_interfaces(_marshaller__seq_CORBA_InterfaceDef, &base_interfaces, FALSE);
  CORBA::LocalInterfaceDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_LocalInterfaceDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_local_interface");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_base_interfaces);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ValueDef_ptr CORBA::Container_stub::create_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::InitializerSeq& initializers) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_is_custom(CORBA::_stc_boolean, &is_custom, FALSE);
  CORBA::StaticAny _sa_is_abstract(CORBA::_stc_boolean, &is_abstract, FALSE);
  CORBA::StaticAny _sa_base_value(_marshaller_CORBA_ValueDef, &base_value, FALSE);
  CORBA::StaticAny _sa_is_truncatable(CORBA::_stc_boolean, &is_truncatable, FALSE);
  CORBA::StaticAny _sa_abstract_base_values(_marshaller__seq_CORBA_ValueDef, &abstract_base_values, FALSE);
  CORBA::StaticAny _sa_supported_interfaces(_marshaller__seq_CORBA_InterfaceDef, &supported_interfaces, FALSE);
  CORBA::StaticAny _sa_initializers(_marshaller__seq_CORBA_Initializer, &initializers, FALSE);
  CORBA::ValueDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ValueDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_value");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_is_custom);
  __req.add_in_arg(&_sa_is_abstract);
  __req.add_in_arg(&_sa_base_value);
  __req.add_in_arg(&_sa_is_truncatable);
  __req.add_in_arg(&_sa_abstract_base_values);
  __req.add_in_arg(&_sa_supported_interfaces);
  __req.add_in_arg(&_sa_initializers);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ExtValueDef_ptr CORBA::Container_stub::create_ext_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::ExtInitializerSeq& initializers) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_is_custom(CORBA::_stc_boolean, &is_custom, FALSE);
  CORBA::StaticAny _sa_is_abstract(CORBA::_stc_boolean, &is_abstract, FALSE);
  CORBA::StaticAny _sa_base_value(_marshaller_CORBA_ValueDef, &base_value, FALSE);
  CORBA::StaticAny _sa_is_truncatable(CORBA::_stc_boolean, &is_truncatable, FALSE);
  CORBA::StaticAny _sa_abstract_base_values(_marshaller__seq_CORBA_ValueDef, &abstract_base_values, FALSE);
  CORBA::StaticAny _sa_supported_interfaces(_marshaller__seq_CORBA_InterfaceDef, &supported_interfaces, FALSE);
  CORBA::StaticAny _sa_initializers(_marshaller__seq_CORBA_ExtInitializer, &initializers, FALSE);
  CORBA::ExtValueDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ExtValueDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_ext_value");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_is_custom);
  __req.add_in_arg(&_sa_is_abstract);
  __req.add_in_arg(&_sa_base_value);
  __req.add_in_arg(&_sa_is_truncatable);
  __req.add_in_arg(&_sa_abstract_base_values);
  __req.add_in_arg(&_sa_supported_interfaces);
  __req.add_in_arg(&_sa_initializers);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ValueBoxDef_ptr CORBA::Container_stub::create_value_box(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type_def) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_original_type_def(_marshaller_CORBA_IDLType, &original_type_def, FALSE);
  CORBA::ValueBoxDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ValueBoxDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_value_box");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_original_type_def);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::NativeDef_ptr CORBA::Container_stub::create_native(const char* id, const char* name, const char* version) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::NativeDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_NativeDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_native");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::Contained_ptr CORBA::Container_stub_clp::lookup(const char* search_name) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->lookup(search_name);
  }
  return CORBA::Container_stub::lookup(search_name);
}

CORBA::ContainedSeq* CORBA::Container_stub_clp::contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->contents(limit_type, exclude_inherited);
  }
  return CORBA::Container_stub::contents(limit_type, exclude_inherited);
}

CORBA::ContainedSeq* CORBA::Container_stub_clp::lookup_name(const char* search_name, CORBA::Long levels_to_search, CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->lookup_name(search_name, levels_to_search, limit_type, exclude_inherited);
  }
  return CORBA::Container_stub::lookup_name(search_name, levels_to_search, limit_type, exclude_inherited);
}

CORBA::Container::DescriptionSeq* CORBA::Container_stub_clp::describe_contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited, CORBA::Long max_returned_objs) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->describe_contents(limit_type, exclude_inherited, max_returned_objs);
  }
  return CORBA::Container_stub::describe_contents(limit_type, exclude_inherited, max_returned_objs);
}

CORBA::ModuleDef_ptr CORBA::Container_stub_clp::create_module(const char* id, const char* name, const char* version) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_module(id, name, version);
  }
  return CORBA::Container_stub::create_module(id, name, version);
}

CORBA::ConstantDef_ptr CORBA::Container_stub_clp::create_constant(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, const CORBA::Any& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_constant(id, name, version, type, value);
  }
  return CORBA::Container_stub::create_constant(id, name, version, type, value);
}

CORBA::StructDef_ptr CORBA::Container_stub_clp::create_struct(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_struct(id, name, version, members);
  }
  return CORBA::Container_stub::create_struct(id, name, version, members);
}

CORBA::ExceptionDef_ptr CORBA::Container_stub_clp::create_exception(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_exception(id, name, version, members);
  }
  return CORBA::Container_stub::create_exception(id, name, version, members);
}

CORBA::UnionDef_ptr CORBA::Container_stub_clp::create_union(const char* id, const char* name, const char* version, CORBA::IDLType_ptr discriminator_type, const CORBA::UnionMemberSeq& members) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_union(id, name, version, discriminator_type, members);
  }
  return CORBA::Container_stub::create_union(id, name, version, discriminator_type, members);
}

CORBA::EnumDef_ptr CORBA::Container_stub_clp::create_enum(const char* id, const char* name, const char* version, const CORBA::EnumMemberSeq& members) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_enum(id, name, version, members);
  }
  return CORBA::Container_stub::create_enum(id, name, version, members);
}

CORBA::AliasDef_ptr CORBA::Container_stub_clp::create_alias(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_alias(id, name, version, original_type);
  }
  return CORBA::Container_stub::create_alias(id, name, version, original_type);
}

CORBA::InterfaceDef_ptr CORBA::Container_stub_clp::create_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_interface(id, name, version, base_interfaces);
  }
  return CORBA::Container_stub::create_interface(id, name, version, base_interfaces);
}

CORBA::AbstractInterfaceDef_ptr CORBA::Container_stub_clp::create_abstract_interface(const char* id, const char* name, const char* version, const CORBA::AbstractInterfaceDefSeq& base_interfaces) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_abstract_interface(id, name, version, base_interfaces);
  }
  return CORBA::Container_stub::create_abstract_interface(id, name, version, base_interfaces);
}

CORBA::LocalInterfaceDef_ptr CORBA::Container_stub_clp::create_local_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_local_interface(id, name, version, base_interfaces);
  }
  return CORBA::Container_stub::create_local_interface(id, name, version, base_interfaces);
}

CORBA::ValueDef_ptr CORBA::Container_stub_clp::create_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::InitializerSeq& initializers) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_value(id, name, version, is_custom, is_abstract, base_value, is_truncatable, abstract_base_values, supported_interfaces, initializers);
  }
  return CORBA::Container_stub::create_value(id, name, version, is_custom, is_abstract, base_value, is_truncatable, abstract_base_values, supported_interfaces, initializers);
}

CORBA::ExtValueDef_ptr CORBA::Container_stub_clp::create_ext_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::ExtInitializerSeq& initializers) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_ext_value(id, name, version, is_custom, is_abstract, base_value, is_truncatable, abstract_base_values, supported_interfaces, initializers);
  }
  return CORBA::Container_stub::create_ext_value(id, name, version, is_custom, is_abstract, base_value, is_truncatable, abstract_base_values, supported_interfaces, initializers);
}

CORBA::ValueBoxDef_ptr CORBA::Container_stub_clp::create_value_box(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type_def) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_value_box(id, name, version, original_type_def);
  }
  return CORBA::Container_stub::create_value_box(id, name, version, original_type_def);
}

CORBA::NativeDef_ptr CORBA::Container_stub_clp::create_native(const char* id, const char* name, const char* version) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Container > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_native(id, name, version);
  }
  return CORBA::Container_stub::create_native(id, name, version);
}

class _Marshaller_CORBA_Container : public CORBA::StaticTypeInfo {
  typedef CORBA::Container_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::Container::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_Container::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::Container::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/Container:1.0")) {
    ref = CORBA::Container::_duplicate(static_cast<CORBA::Container_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::Container::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::Container_stub* stub = new CORBA::Container_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_Container::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_Container::typecode() {
  return CORBA::_tc_Container;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_Container;

void operator<<=(CORBA::Any& _a, CORBA::Container_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Container, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::Container_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Container, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Container_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_Container, _p))
    return FALSE;
  _obj = *static_cast<CORBA::Container_ptr*>(_p);
  return TRUE;
}

POA_CORBA::Container::~Container() = default;

CORBA::Container_ptr POA_CORBA::Container::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::Container::_narrow(_obj);
}

POA_CORBA::Container* POA_CORBA::Container::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/Container:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::Container*>(_p);
}

void* POA_CORBA::Container::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Container:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IRObject::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::Container::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Container:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IRObject::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::Container::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/Container:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::Container::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/Container:1.0");
}

CORBA::Object_ptr POA_CORBA::Container::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::Container_stub_clp(_poa, _obj);
}

void POA_CORBA::Container::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::Container::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 29)) {
    case 1:
      if (strcmp(_op, "describe_contents") == 0) {
        CORBA::DefinitionKind limit_type{};
        CORBA::StaticAny _sa_limit_type(_marshaller_CORBA_DefinitionKind, &limit_type, FALSE);
        _req->add_in_arg(&_sa_limit_type);
        CORBA::Boolean exclude_inherited{};
        CORBA::StaticAny _sa_exclude_inherited(CORBA::_stc_boolean, &exclude_inherited, FALSE);
        _req->add_in_arg(&_sa_exclude_inherited);
        CORBA::Long max_returned_objs{};
        CORBA::StaticAny _sa_max_returned_objs(CORBA::_stc_long, &max_returned_objs, FALSE);
        _req->add_in_arg(&_sa_max_returned_objs);
        CORBA::StaticAny __res(_marshaller__seq_CORBA_Container_Description);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_Container_Description, describe_contents(limit_type, exclude_inherited, max_returned_objs), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "lookup") == 0) {
        CORBA::String_var search_name{};
        CORBA::StaticAny _sa_search_name(CORBA::_stc_string, &search_name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_search_name);
        CORBA::Contained_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_Contained, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = lookup(search_name.in());
        _req->write_results();
        return true;
      }
      break;
    case 5:
      if (strcmp(_op, "create_ext_value") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::Boolean is_custom{};
        CORBA::StaticAny _sa_is_custom(CORBA::_stc_boolean, &is_custom, FALSE);
        _req->add_in_arg(&_sa_is_custom);
        CORBA::Boolean is_abstract{};
        CORBA::StaticAny _sa_is_abstract(CORBA::_stc_boolean, &is_abstract, FALSE);
        _req->add_in_arg(&_sa_is_abstract);
        CORBA::ValueDef_var base_value{};
        CORBA::StaticAny _sa_base_value(_marshaller_CORBA_ValueDef, &base_value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_base_value);
        CORBA::Boolean is_truncatable{};
        CORBA::StaticAny _sa_is_truncatable(CORBA::_stc_boolean, &is_truncatable, FALSE);
        _req->add_in_arg(&_sa_is_truncatable);
        CORBA::ValueDefSeq abstract_base_values{};
        CORBA::StaticAny _sa_abstract_base_values(_marshaller__seq_CORBA_ValueDef, &abstract_base_values, FALSE);
        _req->add_in_arg(&_sa_abstract_base_values);
        CORBA::InterfaceDefSeq supported_interfaces{};
        CORBA::StaticAny _sa_supported_interfaces(_marshaller__seq_CORBA_InterfaceDef, &supported_interfaces, FALSE);
        _req->add_in_arg(&_sa_supported_interfaces);
        CORBA::ExtInitializerSeq initializers{};
        CORBA::StaticAny _sa_initializers(_marshaller__seq_CORBA_ExtInitializer, &initializers, FALSE);
        _req->add_in_arg(&_sa_initializers);
        CORBA::ExtValueDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ExtValueDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_ext_value(id.in(), name.in(), version.in(), is_custom, is_abstract, base_value.in(), is_truncatable, abstract_base_values, supported_interfaces, initializers);
        _req->write_results();
        return true;
      }
      break;
    case 11:
      if (strcmp(_op, "create_abstract_interface") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::AbstractInterfaceDefSeq base_interfaces{};
        CORBA::StaticAny _sa_base_interfaces(_marshaller__seq_CORBA_AbstractInterfaceDef, &base_interfaces, FALSE);
        _req->add_in_arg(&_sa_base_interfaces);
        CORBA::AbstractInterfaceDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_AbstractInterfaceDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_abstract_interface(id.in(), name.in(), version.in(), base_interfaces);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "create_native") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::NativeDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_NativeDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_native(id.in(), name.in(), version.in());
        _req->write_results();
        return true;
      }
      break;
    case 16:
      if (strcmp(_op, "lookup_name") == 0) {
        CORBA::String_var search_name{};
        CORBA::StaticAny _sa_search_name(CORBA::_stc_string, &search_name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_search_name);
        CORBA::Long levels_to_search{};
        CORBA::StaticAny _sa_levels_to_search(CORBA::_stc_long, &levels_to_search, FALSE);
        _req->add_in_arg(&_sa_levels_to_search);
        CORBA::DefinitionKind limit_type{};
        CORBA::StaticAny _sa_limit_type(_marshaller_CORBA_DefinitionKind, &limit_type, FALSE);
        _req->add_in_arg(&_sa_limit_type);
        CORBA::Boolean exclude_inherited{};
        CORBA::StaticAny _sa_exclude_inherited(CORBA::_stc_boolean, &exclude_inherited, FALSE);
        _req->add_in_arg(&_sa_exclude_inherited);
        CORBA::StaticAny __res(_marshaller__seq_CORBA_Contained);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_Contained, lookup_name(search_name.in(), levels_to_search, limit_type, exclude_inherited), TRUE);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "create_value_box") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var original_type_def{};
        CORBA::StaticAny _sa_original_type_def(_marshaller_CORBA_IDLType, &original_type_def._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_original_type_def);
        CORBA::ValueBoxDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ValueBoxDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_value_box(id.in(), name.in(), version.in(), original_type_def.in());
        _req->write_results();
        return true;
      }
      break;
    case 18:
      if (strcmp(_op, "create_interface") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::InterfaceDefSeq base_interfaces{};
        CORBA::StaticAny _sa_base_interfaces(_marshaller__seq_CORBA_InterfaceDef, &base_interfaces, FALSE);
        _req->add_in_arg(&_sa_base_interfaces);
        CORBA::InterfaceDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_InterfaceDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_interface(id.in(), name.in(), version.in(), base_interfaces);
        _req->write_results();
        return true;
      }
      break;
    case 20:
      if (strcmp(_op, "create_exception") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::StructMemberSeq members{};
        CORBA::StaticAny _sa_members(_marshaller__seq_CORBA_StructMember, &members, FALSE);
        _req->add_in_arg(&_sa_members);
        CORBA::ExceptionDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ExceptionDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_exception(id.in(), name.in(), version.in(), members);
        _req->write_results();
        return true;
      }
      break;
    case 22:
      if (strcmp(_op, "contents") == 0) {
        CORBA::DefinitionKind limit_type{};
        CORBA::StaticAny _sa_limit_type(_marshaller_CORBA_DefinitionKind, &limit_type, FALSE);
        _req->add_in_arg(&_sa_limit_type);
        CORBA::Boolean exclude_inherited{};
        CORBA::StaticAny _sa_exclude_inherited(CORBA::_stc_boolean, &exclude_inherited, FALSE);
        _req->add_in_arg(&_sa_exclude_inherited);
        CORBA::StaticAny __res(_marshaller__seq_CORBA_Contained);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_Contained, contents(limit_type, exclude_inherited), TRUE);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "create_module") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::ModuleDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ModuleDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_module(id.in(), name.in(), version.in());
        _req->write_results();
        return true;
      }
      break;
    case 23:
      if (strcmp(_op, "create_constant") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var type{};
        CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_type);
        CORBA::Any value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_any, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        CORBA::ConstantDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ConstantDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_constant(id.in(), name.in(), version.in(), type.in(), value);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "create_enum") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::EnumMemberSeq members{};
        CORBA::StaticAny _sa_members(CORBA::_stcseq_string, &members, FALSE);
        _req->add_in_arg(&_sa_members);
        CORBA::EnumDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_EnumDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_enum(id.in(), name.in(), version.in(), members);
        _req->write_results();
        return true;
      }
      break;
    case 24:
      if (strcmp(_op, "create_alias") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var original_type{};
        CORBA::StaticAny _sa_original_type(_marshaller_CORBA_IDLType, &original_type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_original_type);
        CORBA::AliasDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_AliasDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_alias(id.in(), name.in(), version.in(), original_type.in());
        _req->write_results();
        return true;
      }
      break;
    case 26:
      if (strcmp(_op, "create_value") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::Boolean is_custom{};
        CORBA::StaticAny _sa_is_custom(CORBA::_stc_boolean, &is_custom, FALSE);
        _req->add_in_arg(&_sa_is_custom);
        CORBA::Boolean is_abstract{};
        CORBA::StaticAny _sa_is_abstract(CORBA::_stc_boolean, &is_abstract, FALSE);
        _req->add_in_arg(&_sa_is_abstract);
        CORBA::ValueDef_var base_value{};
        CORBA::StaticAny _sa_base_value(_marshaller_CORBA_ValueDef, &base_value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_base_value);
        CORBA::Boolean is_truncatable{};
        CORBA::StaticAny _sa_is_truncatable(CORBA::_stc_boolean, &is_truncatable, FALSE);
        _req->add_in_arg(&_sa_is_truncatable);
        CORBA::ValueDefSeq abstract_base_values{};
        CORBA::StaticAny _sa_abstract_base_values(_marshaller__seq_CORBA_ValueDef, &abstract_base_values, FALSE);
        _req->add_in_arg(&_sa_abstract_base_values);
        CORBA::InterfaceDefSeq supported_interfaces{};
        CORBA::StaticAny _sa_supported_interfaces(_marshaller__seq_CORBA_InterfaceDef, &supported_interfaces, FALSE);
        _req->add_in_arg(&_sa_supported_interfaces);
        CORBA::InitializerSeq initializers{};
        CORBA::StaticAny _sa_initializers(_marshaller__seq_CORBA_Initializer, &initializers, FALSE);
        _req->add_in_arg(&_sa_initializers);
        CORBA::ValueDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ValueDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_value(id.in(), name.in(), version.in(), is_custom, is_abstract, base_value.in(), is_truncatable, abstract_base_values, supported_interfaces, initializers);
        _req->write_results();
        return true;
      }
      break;
    case 27:
      if (strcmp(_op, "create_struct") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::StructMemberSeq members{};
        CORBA::StaticAny _sa_members(_marshaller__seq_CORBA_StructMember, &members, FALSE);
        _req->add_in_arg(&_sa_members);
        CORBA::StructDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_StructDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_struct(id.in(), name.in(), version.in(), members);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "create_union") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var discriminator_type{};
        CORBA::StaticAny _sa_discriminator_type(_marshaller_CORBA_IDLType, &discriminator_type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_discriminator_type);
        CORBA::UnionMemberSeq members{};
        CORBA::StaticAny _sa_members(_marshaller__seq_CORBA_UnionMember, &members, FALSE);
        _req->add_in_arg(&_sa_members);
        CORBA::UnionDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_UnionDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_union(id.in(), name.in(), version.in(), discriminator_type.in(), members);
        _req->write_results();
        return true;
      }
      break;
    case 28:
      if (strcmp(_op, "create_local_interface") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::InterfaceDefSeq base_interfaces{};
        CORBA::StaticAny _sa_base_interfaces(_marshaller__seq_CORBA_InterfaceDef, &base_interfaces, FALSE);
        _req->add_in_arg(&_sa_base_interfaces);
        CORBA::LocalInterfaceDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_LocalInterfaceDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_local_interface(id.in(), name.in(), version.in(), base_interfaces);
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::IRObject::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_PrimitiveKind(
    "01000000110000009e010000010000002400000049444c3a6f6d672e6f72"
    "672f434f5242412f5072696d69746976654b696e643a312e30000e000000"
    "5072696d69746976654b696e640000001600000008000000706b5f6e756c"
    "6c0008000000706b5f766f69640009000000706b5f73686f727400000000"
    "08000000706b5f6c6f6e67000a000000706b5f7573686f72740000000900"
    "0000706b5f756c6f6e670000000009000000706b5f666c6f617400000000"
    "0a000000706b5f646f75626c650000000b000000706b5f626f6f6c65616e"
    "000008000000706b5f636861720009000000706b5f6f6374657400000000"
    "07000000706b5f616e7900000c000000706b5f54797065436f6465000d00"
    "0000706b5f5072696e636970616c000000000a000000706b5f737472696e"
    "670000000a000000706b5f6f626a7265660000000c000000706b5f6c6f6e"
    "676c6f6e67000d000000706b5f756c6f6e676c6f6e67000000000e000000"
    "706b5f6c6f6e67646f75626c6500000009000000706b5f77636861720000"
    "00000b000000706b5f77737472696e6700000e000000706b5f76616c7565"
    "5f6261736500");
}

class _Marshaller_CORBA_PrimitiveKind : public CORBA::StaticTypeInfo {
  typedef CORBA::PrimitiveKind _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_PrimitiveKind::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong ul;
  if (!dc.enumeration(ul))
    return FALSE;
  *static_cast<_ZORV_T*>(v) = static_cast<_ZORV_T>(ul);
  return TRUE;
}

void _Marshaller_CORBA_PrimitiveKind::marshal(CORBA::DataEncoder& ec, void* v) const {
  ec.enumeration(static_cast<CORBA::ULong>(*static_cast<_ZORV_T*>(v)));
}

CORBA::TypeCode_ptr _Marshaller_CORBA_PrimitiveKind::typecode() {
  return CORBA::_tc_PrimitiveKind;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_PrimitiveKind;

void operator<<=(CORBA::Any& _a, const CORBA::PrimitiveKind& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_PrimitiveKind, &_e, FALSE);
  _a.from_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::PrimitiveKind& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_PrimitiveKind, &_e, FALSE);
  return _a.to_static_any(_sa);
}

namespace CORBA {
CORBA::TypeCodeConst _tc_Repository(
    "010000000e0000003b000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f72793a312e30000000000b000000"
    "5265706f7369746f727900");
}

CORBA::Repository::~Repository() = default;

void* CORBA::Repository::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Repository:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Container::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Repository_ptr CORBA::Repository::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/Repository:1.0"))
    return _duplicate(static_cast<CORBA::Repository_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/Repository:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/Repository:1.0")) {
    CORBA::Repository_stub* _o = new CORBA::Repository_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::Repository_ptr CORBA::Repository::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::Repository_stub::~Repository_stub() = default;

CORBA::Repository_stub_clp::Repository_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::Repository_stub_clp::~Repository_stub_clp() = default;

CORBA::Contained_ptr CORBA::Repository_stub::lookup_id(const char* search_id) {
  CORBA::StaticAny _sa_search_id(CORBA::_stc_string, &search_id, FALSE);
  CORBA::Contained_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_Contained, &_res, FALSE);

  CORBA::StaticRequest __req(this, "lookup_id");
  __req.add_in_arg(&_sa_search_id);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::PrimitiveDef_ptr CORBA::Repository_stub::get_primitive(CORBA::PrimitiveKind kind) {
  CORBA::StaticAny _sa_kind(_marshaller_CORBA_PrimitiveKind, &kind, FALSE);
  CORBA::PrimitiveDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_PrimitiveDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "get_primitive");
  __req.add_in_arg(&_sa_kind);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::StringDef_ptr CORBA::Repository_stub::create_string(CORBA::ULong bound) {
  CORBA::StaticAny _sa_bound(CORBA::_stc_ulong, &bound, FALSE);
  CORBA::StringDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_StringDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_string");
  __req.add_in_arg(&_sa_bound);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::WstringDef_ptr CORBA::Repository_stub::create_wstring(CORBA::ULong bound) {
  CORBA::StaticAny _sa_bound(CORBA::_stc_ulong, &bound, FALSE);
  CORBA::WstringDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_WstringDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_wstring");
  __req.add_in_arg(&_sa_bound);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::SequenceDef_ptr CORBA::Repository_stub::create_sequence(CORBA::ULong bound, CORBA::IDLType_ptr element_type) {
  CORBA::StaticAny _sa_bound(CORBA::_stc_ulong, &bound, FALSE);
  CORBA::StaticAny _sa_element_type(_marshaller_CORBA_IDLType, &element_type, FALSE);
  CORBA::SequenceDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_SequenceDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_sequence");
  __req.add_in_arg(&_sa_bound);
  __req.add_in_arg(&_sa_element_type);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ArrayDef_ptr CORBA::Repository_stub::create_array(CORBA::ULong length, CORBA::IDLType_ptr element_type) {
  CORBA::StaticAny _sa_length(CORBA::_stc_ulong, &length, FALSE);
  CORBA::StaticAny _sa_element_type(_marshaller_CORBA_IDLType, &element_type, FALSE);
  CORBA::ArrayDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ArrayDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_array");
  __req.add_in_arg(&_sa_length);
  __req.add_in_arg(&_sa_element_type);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::FixedDef_ptr CORBA::Repository_stub::create_fixed(CORBA::UShort digits, CORBA::Short scale) {
  CORBA::StaticAny _sa_digits(CORBA::_stc_ushort, &digits, FALSE);
  CORBA::StaticAny _sa_scale(CORBA::_stc_short, &scale, FALSE);
  CORBA::FixedDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_FixedDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_fixed");
  __req.add_in_arg(&_sa_digits);
  __req.add_in_arg(&_sa_scale);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::Contained_ptr CORBA::Repository_stub_clp::lookup_id(const char* search_id) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Repository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->lookup_id(search_id);
  }
  return CORBA::Repository_stub::lookup_id(search_id);
}

CORBA::PrimitiveDef_ptr CORBA::Repository_stub_clp::get_primitive(CORBA::PrimitiveKind kind) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Repository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->get_primitive(kind);
  }
  return CORBA::Repository_stub::get_primitive(kind);
}

CORBA::StringDef_ptr CORBA::Repository_stub_clp::create_string(CORBA::ULong bound) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Repository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_string(bound);
  }
  return CORBA::Repository_stub::create_string(bound);
}

CORBA::WstringDef_ptr CORBA::Repository_stub_clp::create_wstring(CORBA::ULong bound) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Repository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_wstring(bound);
  }
  return CORBA::Repository_stub::create_wstring(bound);
}

CORBA::SequenceDef_ptr CORBA::Repository_stub_clp::create_sequence(CORBA::ULong bound, CORBA::IDLType_ptr element_type) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Repository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_sequence(bound, element_type);
  }
  return CORBA::Repository_stub::create_sequence(bound, element_type);
}

CORBA::ArrayDef_ptr CORBA::Repository_stub_clp::create_array(CORBA::ULong length, CORBA::IDLType_ptr element_type) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Repository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_array(length, element_type);
  }
  return CORBA::Repository_stub::create_array(length, element_type);
}

CORBA::FixedDef_ptr CORBA::Repository_stub_clp::create_fixed(CORBA::UShort digits, CORBA::Short scale) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::Repository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_fixed(digits, scale);
  }
  return CORBA::Repository_stub::create_fixed(digits, scale);
}

class _Marshaller_CORBA_Repository : public CORBA::StaticTypeInfo {
  typedef CORBA::Repository_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::Repository::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_Repository::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::Repository::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/Repository:1.0")) {
    ref = CORBA::Repository::_duplicate(static_cast<CORBA::Repository_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::Repository::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::Repository_stub* stub = new CORBA::Repository_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_Repository::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_Repository::typecode() {
  return CORBA::_tc_Repository;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_Repository;

void operator<<=(CORBA::Any& _a, CORBA::Repository_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Repository, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::Repository_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_Repository, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Repository_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_Repository, _p))
    return FALSE;
  _obj = *static_cast<CORBA::Repository_ptr*>(_p);
  return TRUE;
}

POA_CORBA::Repository::~Repository() = default;

CORBA::Repository_ptr POA_CORBA::Repository::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::Repository::_narrow(_obj);
}

POA_CORBA::Repository* POA_CORBA::Repository::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/Repository:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::Repository*>(_p);
}

void* POA_CORBA::Repository::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Repository:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Container::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::Repository::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/Repository:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Container::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::Repository::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/Repository:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::Repository::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/Repository:1.0");
}

CORBA::Object_ptr POA_CORBA::Repository::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::Repository_stub_clp(_poa, _obj);
}

void POA_CORBA::Repository::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::Repository::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 11)) {
    case 0:
      if (strcmp(_op, "get_primitive") == 0) {
        CORBA::PrimitiveKind kind{};
        CORBA::StaticAny _sa_kind(_marshaller_CORBA_PrimitiveKind, &kind, FALSE);
        _req->add_in_arg(&_sa_kind);
        CORBA::PrimitiveDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_PrimitiveDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = get_primitive(kind);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "create_string") == 0) {
        CORBA::ULong bound{};
        CORBA::StaticAny _sa_bound(CORBA::_stc_ulong, &bound, FALSE);
        _req->add_in_arg(&_sa_bound);
        CORBA::StringDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_StringDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_string(bound);
        _req->write_results();
        return true;
      }
      break;
    case 1:
      if (strcmp(_op, "create_wstring") == 0) {
        CORBA::ULong bound{};
        CORBA::StaticAny _sa_bound(CORBA::_stc_ulong, &bound, FALSE);
        _req->add_in_arg(&_sa_bound);
        CORBA::WstringDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_WstringDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_wstring(bound);
        _req->write_results();
        return true;
      }
      break;
    case 8:
      if (strcmp(_op, "create_array") == 0) {
        CORBA::ULong length{};
        CORBA::StaticAny _sa_length(CORBA::_stc_ulong, &length, FALSE);
        _req->add_in_arg(&_sa_length);
        CORBA::IDLType_var element_type{};
        CORBA::StaticAny _sa_element_type(_marshaller_CORBA_IDLType, &element_type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_element_type);
        CORBA::ArrayDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ArrayDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_array(length, element_type.in());
        _req->write_results();
        return true;
      }
      break;
    case 9:
      if (strcmp(_op, "create_sequence") == 0) {
        CORBA::ULong bound{};
        CORBA::StaticAny _sa_bound(CORBA::_stc_ulong, &bound, FALSE);
        _req->add_in_arg(&_sa_bound);
        CORBA::IDLType_var element_type{};
        CORBA::StaticAny _sa_element_type(_marshaller_CORBA_IDLType, &element_type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_element_type);
        CORBA::SequenceDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_SequenceDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_sequence(bound, element_type.in());
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "create_fixed") == 0) {
        CORBA::UShort digits{};
        CORBA::StaticAny _sa_digits(CORBA::_stc_ushort, &digits, FALSE);
        _req->add_in_arg(&_sa_digits);
        CORBA::Short scale{};
        CORBA::StaticAny _sa_scale(CORBA::_stc_short, &scale, FALSE);
        _req->add_in_arg(&_sa_scale);
        CORBA::FixedDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_FixedDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_fixed(digits, scale);
        _req->write_results();
        return true;
      }
      break;
    case 10:
      if (strcmp(_op, "lookup_id") == 0) {
        CORBA::String_var search_id{};
        CORBA::StaticAny _sa_search_id(CORBA::_stc_string, &search_id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_search_id);
        CORBA::Contained_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_Contained, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = lookup_id(search_id.in());
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Container::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ModuleDef(
    "010000000e00000036000000010000002000000049444c3a6f6d672e6f72"
    "672f434f5242412f4d6f64756c654465663a312e30000a0000004d6f6475"
    "6c6544656600");
}

CORBA::ModuleDef::~ModuleDef() = default;

void* CORBA::ModuleDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ModuleDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Container::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ModuleDef_ptr CORBA::ModuleDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ModuleDef:1.0"))
    return _duplicate(static_cast<CORBA::ModuleDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ModuleDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ModuleDef:1.0")) {
    CORBA::ModuleDef_stub* _o = new CORBA::ModuleDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ModuleDef_ptr CORBA::ModuleDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ModuleDef_stub::~ModuleDef_stub() = default;

CORBA::ModuleDef_stub_clp::ModuleDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ModuleDef_stub_clp::~ModuleDef_stub_clp() = default;

class _Marshaller_CORBA_ModuleDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ModuleDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ModuleDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ModuleDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ModuleDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ModuleDef:1.0")) {
    ref = CORBA::ModuleDef::_duplicate(static_cast<CORBA::ModuleDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ModuleDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ModuleDef_stub* stub = new CORBA::ModuleDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ModuleDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ModuleDef::typecode() {
  return CORBA::_tc_ModuleDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ModuleDef;

void operator<<=(CORBA::Any& _a, CORBA::ModuleDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ModuleDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ModuleDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ModuleDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ModuleDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ModuleDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ModuleDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ModuleDef::~ModuleDef() = default;

CORBA::ModuleDef_ptr POA_CORBA::ModuleDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ModuleDef::_narrow(_obj);
}

POA_CORBA::ModuleDef* POA_CORBA::ModuleDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ModuleDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ModuleDef*>(_p);
}

void* POA_CORBA::ModuleDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ModuleDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Container::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ModuleDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ModuleDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Container::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ModuleDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ModuleDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ModuleDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ModuleDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ModuleDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ModuleDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ModuleDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ModuleDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Container::dispatch(_req))
    return true;
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ModuleDescription(
    "010000000f000000b4010000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f4d6f64756c654465736372697074696f6e3a312e3000"
    "120000004d6f64756c654465736372697074696f6e000000040000000500"
    "00006e616d65000000001500000044000000010000002100000049444c3a"
    "6f6d672e6f72672f434f5242412f4964656e7469666965723a312e300000"
    "00000b0000004964656e7469666965720000120000000000000003000000"
    "696400001500000048000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
    "5265706f7369746f727949640000000012000000000000000b0000006465"
    "66696e65645f696e00001500000048000000010000002300000049444c3a"
    "6f6d672e6f72672f434f5242412f5265706f7369746f727949643a312e30"
    "00000d0000005265706f7369746f72794964000000001200000000000000"
    "0800000076657273696f6e00150000004400000001000000220000004944"
    "4c3a6f6d672e6f72672f434f5242412f56657273696f6e537065633a312e"
    "300000000c00000056657273696f6e53706563001200000000000000");
}

class _Marshaller_CORBA_ModuleDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::ModuleDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ModuleDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ModuleDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ModuleDescription::typecode() {
  return CORBA::_tc_ModuleDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ModuleDescription;

void operator<<=(CORBA::Any& _a, const CORBA::ModuleDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ModuleDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ModuleDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ModuleDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ModuleDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ModuleDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ModuleDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::ModuleDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ConstantDef(
    "010000000e0000003c000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7374616e744465663a312e300000000c000000"
    "436f6e7374616e7444656600");
}

CORBA::ConstantDef::~ConstantDef() = default;

void* CORBA::ConstantDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ConstantDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ConstantDef_ptr CORBA::ConstantDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ConstantDef:1.0"))
    return _duplicate(static_cast<CORBA::ConstantDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ConstantDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ConstantDef:1.0")) {
    CORBA::ConstantDef_stub* _o = new CORBA::ConstantDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ConstantDef_ptr CORBA::ConstantDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ConstantDef_stub::~ConstantDef_stub() = default;

CORBA::ConstantDef_stub_clp::ConstantDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ConstantDef_stub_clp::~ConstantDef_stub_clp() = default;

CORBA::TypeCode_ptr CORBA::ConstantDef_stub::type() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_type");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::IDLType_ptr CORBA::ConstantDef_stub::type_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_type_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ConstantDef_stub::type_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_type_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Any* CORBA::ConstantDef_stub::value() {
  CORBA::StaticAny __res(CORBA::_stc_any, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_value");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::Any*>(__res._retn());
}

void CORBA::ConstantDef_stub::value(const CORBA::Any& _value) {
  CORBA::StaticAny _sa__value(CORBA::_stc_any, &_value, FALSE);

  CORBA::StaticRequest __req(this, "_set_value");
  __req.add_in_arg(&_sa__value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::TypeCode_ptr CORBA::ConstantDef_stub_clp::type() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ConstantDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type();
  }
  return CORBA::ConstantDef_stub::type();
}

CORBA::IDLType_ptr CORBA::ConstantDef_stub_clp::type_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ConstantDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type_def();
  }
  return CORBA::ConstantDef_stub::type_def();
}

void CORBA::ConstantDef_stub_clp::type_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ConstantDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type_def(value);
  }
  return CORBA::ConstantDef_stub::type_def(value);
}

CORBA::Any* CORBA::ConstantDef_stub_clp::value() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ConstantDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->value();
  }
  return CORBA::ConstantDef_stub::value();
}

void CORBA::ConstantDef_stub_clp::value(const CORBA::Any& _value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ConstantDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->value(_value);
  }
  return CORBA::ConstantDef_stub::value(_value);
}

class _Marshaller_CORBA_ConstantDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ConstantDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ConstantDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ConstantDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ConstantDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ConstantDef:1.0")) {
    ref = CORBA::ConstantDef::_duplicate(static_cast<CORBA::ConstantDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ConstantDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ConstantDef_stub* stub = new CORBA::ConstantDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ConstantDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ConstantDef::typecode() {
  return CORBA::_tc_ConstantDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ConstantDef;

void operator<<=(CORBA::Any& _a, CORBA::ConstantDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ConstantDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ConstantDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ConstantDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ConstantDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ConstantDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ConstantDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ConstantDef::~ConstantDef() = default;

CORBA::ConstantDef_ptr POA_CORBA::ConstantDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ConstantDef::_narrow(_obj);
}

POA_CORBA::ConstantDef* POA_CORBA::ConstantDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ConstantDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ConstantDef*>(_p);
}

void* POA_CORBA::ConstantDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ConstantDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ConstantDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ConstantDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ConstantDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ConstantDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ConstantDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ConstantDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ConstantDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ConstantDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ConstantDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ConstantDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 2:
      if (strcmp(_op, "_get_type_def") == 0) {
        CORBA::IDLType_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = type_def();
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "_set_value") == 0) {
        CORBA::Any _value{};
        CORBA::StaticAny _sa__value(CORBA::_stc_any, &_value, FALSE);
        _req->add_in_arg(&_sa__value);
        if (!_req->read_args())
          return true;
        value(_value);
        _req->write_results();
        return true;
      }
      break;
    case 5:
      if (strcmp(_op, "_set_type_def") == 0) {
        CORBA::IDLType_var value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        type_def(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "_get_type") == 0) {
        CORBA::TypeCode_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = type();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_get_value") == 0) {
        CORBA::StaticAny __res(CORBA::_stc_any);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(CORBA::_stc_any, value(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ConstantDescription(
    "010000000f000000d8010000010000002a00000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7374616e744465736372697074696f6e3a312e"
    "3000000014000000436f6e7374616e744465736372697074696f6e000600"
    "0000050000006e616d650000000015000000440000000100000021000000"
    "49444c3a6f6d672e6f72672f434f5242412f4964656e7469666965723a31"
    "2e30000000000b0000004964656e74696669657200001200000000000000"
    "03000000696400001500000048000000010000002300000049444c3a6f6d"
    "672e6f72672f434f5242412f5265706f7369746f727949643a312e300000"
    "0d0000005265706f7369746f727949640000000012000000000000000b00"
    "0000646566696e65645f696e000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000800000076657273696f6e001500000044000000010000002200"
    "000049444c3a6f6d672e6f72672f434f5242412f56657273696f6e537065"
    "633a312e300000000c00000056657273696f6e5370656300120000000000"
    "00000500000074797065000000000c0000000600000076616c7565000000"
    "0b000000");
}

class _Marshaller_CORBA_ConstantDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::ConstantDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ConstantDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         CORBA::_stc_any->demarshal(dc, &s.value) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ConstantDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  CORBA::_stc_any->marshal(ec, &s.value);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ConstantDescription::typecode() {
  return CORBA::_tc_ConstantDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ConstantDescription;

void operator<<=(CORBA::Any& _a, const CORBA::ConstantDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ConstantDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ConstantDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ConstantDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ConstantDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ConstantDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ConstantDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::ConstantDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_TypedefDef(
    "010000000e0000003b000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f547970656465664465663a312e30000000000b000000"
    "5479706564656644656600");
}

CORBA::TypedefDef::~TypedefDef() = default;

void* CORBA::TypedefDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/TypedefDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::TypedefDef_ptr CORBA::TypedefDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/TypedefDef:1.0"))
    return _duplicate(static_cast<CORBA::TypedefDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/TypedefDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/TypedefDef:1.0")) {
    CORBA::TypedefDef_stub* _o = new CORBA::TypedefDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::TypedefDef_ptr CORBA::TypedefDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::TypedefDef_stub::~TypedefDef_stub() = default;

CORBA::TypedefDef_stub_clp::TypedefDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::TypedefDef_stub_clp::~TypedefDef_stub_clp() = default;

class _Marshaller_CORBA_TypedefDef : public CORBA::StaticTypeInfo {
  typedef CORBA::TypedefDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::TypedefDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_TypedefDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::TypedefDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/TypedefDef:1.0")) {
    ref = CORBA::TypedefDef::_duplicate(static_cast<CORBA::TypedefDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::TypedefDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::TypedefDef_stub* stub = new CORBA::TypedefDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_TypedefDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_TypedefDef::typecode() {
  return CORBA::_tc_TypedefDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_TypedefDef;

void operator<<=(CORBA::Any& _a, CORBA::TypedefDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_TypedefDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::TypedefDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_TypedefDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::TypedefDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_TypedefDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::TypedefDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::TypedefDef::~TypedefDef() = default;

CORBA::TypedefDef_ptr POA_CORBA::TypedefDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::TypedefDef::_narrow(_obj);
}

POA_CORBA::TypedefDef* POA_CORBA::TypedefDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/TypedefDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::TypedefDef*>(_p);
}

void* POA_CORBA::TypedefDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/TypedefDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::TypedefDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/TypedefDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::TypedefDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/TypedefDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::TypedefDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/TypedefDef:1.0");
}

CORBA::Object_ptr POA_CORBA::TypedefDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::TypedefDef_stub_clp(_poa, _obj);
}

void POA_CORBA::TypedefDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::TypedefDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_TypeDescription(
    "010000000f000000c0010000010000002600000049444c3a6f6d672e6f72"
    "672f434f5242412f547970654465736372697074696f6e3a312e30000000"
    "10000000547970654465736372697074696f6e0005000000050000006e61"
    "6d65000000001500000044000000010000002100000049444c3a6f6d672e"
    "6f72672f434f5242412f4964656e7469666965723a312e30000000000b00"
    "00004964656e746966696572000012000000000000000300000069640000"
    "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
    "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
    "7369746f727949640000000012000000000000000b000000646566696e65"
    "645f696e00001500000048000000010000002300000049444c3a6f6d672e"
    "6f72672f434f5242412f5265706f7369746f727949643a312e3000000d00"
    "00005265706f7369746f7279496400000000120000000000000008000000"
    "76657273696f6e001500000044000000010000002200000049444c3a6f6d"
    "672e6f72672f434f5242412f56657273696f6e537065633a312e30000000"
    "0c00000056657273696f6e53706563001200000000000000050000007479"
    "7065000000000c000000");
}

class _Marshaller_CORBA_TypeDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::TypeDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_TypeDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_TypeDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_TypeDescription::typecode() {
  return CORBA::_tc_TypeDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_TypeDescription;

void operator<<=(CORBA::Any& _a, const CORBA::TypeDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_TypeDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::TypeDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::TypeDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_TypeDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::TypeDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_TypeDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::TypeDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_StructDef(
    "010000000e00000036000000010000002000000049444c3a6f6d672e6f72"
    "672f434f5242412f5374727563744465663a312e30000a00000053747275"
    "637444656600");
}

CORBA::StructDef::~StructDef() = default;

void* CORBA::StructDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/StructDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::Container::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::StructDef_ptr CORBA::StructDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/StructDef:1.0"))
    return _duplicate(static_cast<CORBA::StructDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/StructDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/StructDef:1.0")) {
    CORBA::StructDef_stub* _o = new CORBA::StructDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::StructDef_ptr CORBA::StructDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::StructDef_stub::~StructDef_stub() = default;

CORBA::StructDef_stub_clp::StructDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::StructDef_stub_clp::~StructDef_stub_clp() = default;

CORBA::StructMemberSeq* CORBA::StructDef_stub::members() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_StructMember, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_members");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::StructMemberSeq*>(__res._retn());
}

void CORBA::StructDef_stub::members(const CORBA::StructMemberSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_StructMember, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_members");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::StructMemberSeq* CORBA::StructDef_stub_clp::members() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::StructDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->members();
  }
  return CORBA::StructDef_stub::members();
}

void CORBA::StructDef_stub_clp::members(const CORBA::StructMemberSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::StructDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->members(value);
  }
  return CORBA::StructDef_stub::members(value);
}

class _Marshaller_CORBA_StructDef : public CORBA::StaticTypeInfo {
  typedef CORBA::StructDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::StructDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_StructDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::StructDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/StructDef:1.0")) {
    ref = CORBA::StructDef::_duplicate(static_cast<CORBA::StructDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::StructDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::StructDef_stub* stub = new CORBA::StructDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_StructDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_StructDef::typecode() {
  return CORBA::_tc_StructDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_StructDef;

void operator<<=(CORBA::Any& _a, CORBA::StructDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_StructDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::StructDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_StructDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::StructDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_StructDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::StructDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::StructDef::~StructDef() = default;

CORBA::StructDef_ptr POA_CORBA::StructDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::StructDef::_narrow(_obj);
}

POA_CORBA::StructDef* POA_CORBA::StructDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/StructDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::StructDef*>(_p);
}

void* POA_CORBA::StructDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/StructDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::Container::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::StructDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/StructDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::TypedefDef::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::Container::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::StructDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/StructDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::StructDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/StructDef:1.0");
}

CORBA::Object_ptr POA_CORBA::StructDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::StructDef_stub_clp(_poa, _obj);
}

void POA_CORBA::StructDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::StructDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_members") == 0) {
      CORBA::StaticAny __res(_marshaller__seq_CORBA_StructMember);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      __res.value(_marshaller__seq_CORBA_StructMember, members(), TRUE);
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "_set_members") == 0) {
      CORBA::StructMemberSeq value{};
      CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_StructMember, &value, FALSE);
      _req->add_in_arg(&_sa_value);
      if (!_req->read_args())
        return true;
      members(value);
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::TypedefDef::dispatch(_req))
    return true;
  if (POA_CORBA::Container::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_UnionDef(
    "010000000e00000035000000010000001f00000049444c3a6f6d672e6f72"
    "672f434f5242412f556e696f6e4465663a312e30000009000000556e696f"
    "6e44656600");
}

CORBA::UnionDef::~UnionDef() = default;

void* CORBA::UnionDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/UnionDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::Container::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::UnionDef_ptr CORBA::UnionDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/UnionDef:1.0"))
    return _duplicate(static_cast<CORBA::UnionDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/UnionDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/UnionDef:1.0")) {
    CORBA::UnionDef_stub* _o = new CORBA::UnionDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::UnionDef_ptr CORBA::UnionDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::UnionDef_stub::~UnionDef_stub() = default;

CORBA::UnionDef_stub_clp::UnionDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::UnionDef_stub_clp::~UnionDef_stub_clp() = default;

CORBA::TypeCode_ptr CORBA::UnionDef_stub::discriminator_type() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_discriminator_type");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::IDLType_ptr CORBA::UnionDef_stub::discriminator_type_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_discriminator_type_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::UnionDef_stub::discriminator_type_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_discriminator_type_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::UnionMemberSeq* CORBA::UnionDef_stub::members() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_UnionMember, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_members");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::UnionMemberSeq*>(__res._retn());
}

void CORBA::UnionDef_stub::members(const CORBA::UnionMemberSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_UnionMember, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_members");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::TypeCode_ptr CORBA::UnionDef_stub_clp::discriminator_type() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::UnionDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->discriminator_type();
  }
  return CORBA::UnionDef_stub::discriminator_type();
}

CORBA::IDLType_ptr CORBA::UnionDef_stub_clp::discriminator_type_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::UnionDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->discriminator_type_def();
  }
  return CORBA::UnionDef_stub::discriminator_type_def();
}

void CORBA::UnionDef_stub_clp::discriminator_type_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::UnionDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->discriminator_type_def(value);
  }
  return CORBA::UnionDef_stub::discriminator_type_def(value);
}

CORBA::UnionMemberSeq* CORBA::UnionDef_stub_clp::members() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::UnionDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->members();
  }
  return CORBA::UnionDef_stub::members();
}

void CORBA::UnionDef_stub_clp::members(const CORBA::UnionMemberSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::UnionDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->members(value);
  }
  return CORBA::UnionDef_stub::members(value);
}

class _Marshaller_CORBA_UnionDef : public CORBA::StaticTypeInfo {
  typedef CORBA::UnionDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::UnionDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_UnionDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::UnionDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/UnionDef:1.0")) {
    ref = CORBA::UnionDef::_duplicate(static_cast<CORBA::UnionDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::UnionDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::UnionDef_stub* stub = new CORBA::UnionDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_UnionDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_UnionDef::typecode() {
  return CORBA::_tc_UnionDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_UnionDef;

void operator<<=(CORBA::Any& _a, CORBA::UnionDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_UnionDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::UnionDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_UnionDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::UnionDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_UnionDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::UnionDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::UnionDef::~UnionDef() = default;

CORBA::UnionDef_ptr POA_CORBA::UnionDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::UnionDef::_narrow(_obj);
}

POA_CORBA::UnionDef* POA_CORBA::UnionDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/UnionDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::UnionDef*>(_p);
}

void* POA_CORBA::UnionDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/UnionDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::Container::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::UnionDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/UnionDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::TypedefDef::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::Container::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::UnionDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/UnionDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::UnionDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/UnionDef:1.0");
}

CORBA::Object_ptr POA_CORBA::UnionDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::UnionDef_stub_clp(_poa, _obj);
}

void POA_CORBA::UnionDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::UnionDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 0:
      if (strcmp(_op, "_get_discriminator_type") == 0) {
        CORBA::TypeCode_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = discriminator_type();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_get_members") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_UnionMember);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_UnionMember, members(), TRUE);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_discriminator_type_def") == 0) {
        CORBA::IDLType_var value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        discriminator_type_def(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 2:
      if (strcmp(_op, "_set_members") == 0) {
        CORBA::UnionMemberSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_UnionMember, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        members(value);
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "_get_discriminator_type_def") == 0) {
        CORBA::IDLType_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = discriminator_type_def();
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::TypedefDef::dispatch(_req))
    return true;
  if (POA_CORBA::Container::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_EnumDef(
    "010000000e00000034000000010000001e00000049444c3a6f6d672e6f72"
    "672f434f5242412f456e756d4465663a312e3000000008000000456e756d"
    "44656600");
}

CORBA::EnumDef::~EnumDef() = default;

void* CORBA::EnumDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/EnumDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::EnumDef_ptr CORBA::EnumDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/EnumDef:1.0"))
    return _duplicate(static_cast<CORBA::EnumDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/EnumDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/EnumDef:1.0")) {
    CORBA::EnumDef_stub* _o = new CORBA::EnumDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::EnumDef_ptr CORBA::EnumDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::EnumDef_stub::~EnumDef_stub() = default;

CORBA::EnumDef_stub_clp::EnumDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::EnumDef_stub_clp::~EnumDef_stub_clp() = default;

CORBA::EnumMemberSeq* CORBA::EnumDef_stub::members() {
  CORBA::StaticAny __res(CORBA::_stcseq_string, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_members");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::EnumMemberSeq*>(__res._retn());
}

void CORBA::EnumDef_stub::members(const CORBA::EnumMemberSeq& value) {
  CORBA::StaticAny _sa_value(CORBA::_stcseq_string, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_members");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::EnumMemberSeq* CORBA::EnumDef_stub_clp::members() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::EnumDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->members();
  }
  return CORBA::EnumDef_stub::members();
}

void CORBA::EnumDef_stub_clp::members(const CORBA::EnumMemberSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::EnumDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->members(value);
  }
  return CORBA::EnumDef_stub::members(value);
}

class _Marshaller_CORBA_EnumDef : public CORBA::StaticTypeInfo {
  typedef CORBA::EnumDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::EnumDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_EnumDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::EnumDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/EnumDef:1.0")) {
    ref = CORBA::EnumDef::_duplicate(static_cast<CORBA::EnumDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::EnumDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::EnumDef_stub* stub = new CORBA::EnumDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_EnumDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_EnumDef::typecode() {
  return CORBA::_tc_EnumDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_EnumDef;

void operator<<=(CORBA::Any& _a, CORBA::EnumDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_EnumDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::EnumDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_EnumDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::EnumDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_EnumDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::EnumDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::EnumDef::~EnumDef() = default;

CORBA::EnumDef_ptr POA_CORBA::EnumDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::EnumDef::_narrow(_obj);
}

POA_CORBA::EnumDef* POA_CORBA::EnumDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/EnumDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::EnumDef*>(_p);
}

void* POA_CORBA::EnumDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/EnumDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::EnumDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/EnumDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::TypedefDef::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::EnumDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/EnumDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::EnumDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/EnumDef:1.0");
}

CORBA::Object_ptr POA_CORBA::EnumDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::EnumDef_stub_clp(_poa, _obj);
}

void POA_CORBA::EnumDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::EnumDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_members") == 0) {
      CORBA::StaticAny __res(CORBA::_stcseq_string);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      __res.value(CORBA::_stcseq_string, members(), TRUE);
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "_set_members") == 0) {
      CORBA::EnumMemberSeq value{};
      CORBA::StaticAny _sa_value(CORBA::_stcseq_string, &value, FALSE);
      _req->add_in_arg(&_sa_value);
      if (!_req->read_args())
        return true;
      members(value);
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::TypedefDef::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_AliasDef(
    "010000000e00000035000000010000001f00000049444c3a6f6d672e6f72"
    "672f434f5242412f416c6961734465663a312e30000009000000416c6961"
    "7344656600");
}

CORBA::AliasDef::~AliasDef() = default;

void* CORBA::AliasDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AliasDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::AliasDef_ptr CORBA::AliasDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/AliasDef:1.0"))
    return _duplicate(static_cast<CORBA::AliasDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/AliasDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/AliasDef:1.0")) {
    CORBA::AliasDef_stub* _o = new CORBA::AliasDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::AliasDef_ptr CORBA::AliasDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::AliasDef_stub::~AliasDef_stub() = default;

CORBA::AliasDef_stub_clp::AliasDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::AliasDef_stub_clp::~AliasDef_stub_clp() = default;

CORBA::IDLType_ptr CORBA::AliasDef_stub::original_type_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_original_type_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::AliasDef_stub::original_type_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_original_type_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::IDLType_ptr CORBA::AliasDef_stub_clp::original_type_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::AliasDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->original_type_def();
  }
  return CORBA::AliasDef_stub::original_type_def();
}

void CORBA::AliasDef_stub_clp::original_type_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::AliasDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->original_type_def(value);
  }
  return CORBA::AliasDef_stub::original_type_def(value);
}

class _Marshaller_CORBA_AliasDef : public CORBA::StaticTypeInfo {
  typedef CORBA::AliasDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::AliasDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_AliasDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::AliasDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/AliasDef:1.0")) {
    ref = CORBA::AliasDef::_duplicate(static_cast<CORBA::AliasDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::AliasDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::AliasDef_stub* stub = new CORBA::AliasDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_AliasDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_AliasDef::typecode() {
  return CORBA::_tc_AliasDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_AliasDef;

void operator<<=(CORBA::Any& _a, CORBA::AliasDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AliasDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::AliasDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AliasDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AliasDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_AliasDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::AliasDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::AliasDef::~AliasDef() = default;

CORBA::AliasDef_ptr POA_CORBA::AliasDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::AliasDef::_narrow(_obj);
}

POA_CORBA::AliasDef* POA_CORBA::AliasDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/AliasDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::AliasDef*>(_p);
}

void* POA_CORBA::AliasDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AliasDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::AliasDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AliasDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::TypedefDef::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::AliasDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/AliasDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::AliasDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/AliasDef:1.0");
}

CORBA::Object_ptr POA_CORBA::AliasDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::AliasDef_stub_clp(_poa, _obj);
}

void POA_CORBA::AliasDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::AliasDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_original_type_def") == 0) {
      CORBA::IDLType_var _res{};
      CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = original_type_def();
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "_set_original_type_def") == 0) {
      CORBA::IDLType_var value{};
      CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
      _req->add_in_arg(&_sa_value);
      if (!_req->read_args())
        return true;
      original_type_def(value.in());
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::TypedefDef::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_NativeDef(
    "010000000e00000036000000010000002000000049444c3a6f6d672e6f72"
    "672f434f5242412f4e61746976654465663a312e30000a0000004e617469"
    "766544656600");
}

CORBA::NativeDef::~NativeDef() = default;

void* CORBA::NativeDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/NativeDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::NativeDef_ptr CORBA::NativeDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/NativeDef:1.0"))
    return _duplicate(static_cast<CORBA::NativeDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/NativeDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/NativeDef:1.0")) {
    CORBA::NativeDef_stub* _o = new CORBA::NativeDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::NativeDef_ptr CORBA::NativeDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::NativeDef_stub::~NativeDef_stub() = default;

CORBA::NativeDef_stub_clp::NativeDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::NativeDef_stub_clp::~NativeDef_stub_clp() = default;

class _Marshaller_CORBA_NativeDef : public CORBA::StaticTypeInfo {
  typedef CORBA::NativeDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::NativeDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_NativeDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::NativeDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/NativeDef:1.0")) {
    ref = CORBA::NativeDef::_duplicate(static_cast<CORBA::NativeDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::NativeDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::NativeDef_stub* stub = new CORBA::NativeDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_NativeDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_NativeDef::typecode() {
  return CORBA::_tc_NativeDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_NativeDef;

void operator<<=(CORBA::Any& _a, CORBA::NativeDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_NativeDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::NativeDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_NativeDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::NativeDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_NativeDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::NativeDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::NativeDef::~NativeDef() = default;

CORBA::NativeDef_ptr POA_CORBA::NativeDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::NativeDef::_narrow(_obj);
}

POA_CORBA::NativeDef* POA_CORBA::NativeDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/NativeDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::NativeDef*>(_p);
}

void* POA_CORBA::NativeDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/NativeDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::NativeDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/NativeDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::TypedefDef::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::NativeDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/NativeDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::NativeDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/NativeDef:1.0");
}

CORBA::Object_ptr POA_CORBA::NativeDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::NativeDef_stub_clp(_poa, _obj);
}

void POA_CORBA::NativeDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::NativeDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::TypedefDef::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_PrimitiveDef(
    "010000000e0000003d000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5072696d69746976654465663a312e3000000d000000"
    "5072696d697469766544656600");
}

CORBA::PrimitiveDef::~PrimitiveDef() = default;

void* CORBA::PrimitiveDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/PrimitiveDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::PrimitiveDef_ptr CORBA::PrimitiveDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/PrimitiveDef:1.0"))
    return _duplicate(static_cast<CORBA::PrimitiveDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/PrimitiveDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/PrimitiveDef:1.0")) {
    CORBA::PrimitiveDef_stub* _o = new CORBA::PrimitiveDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::PrimitiveDef_ptr CORBA::PrimitiveDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::PrimitiveDef_stub::~PrimitiveDef_stub() = default;

CORBA::PrimitiveDef_stub_clp::PrimitiveDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::PrimitiveDef_stub_clp::~PrimitiveDef_stub_clp() = default;

CORBA::PrimitiveKind CORBA::PrimitiveDef_stub::kind() {
  CORBA::PrimitiveKind _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_PrimitiveKind, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_kind");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::PrimitiveKind CORBA::PrimitiveDef_stub_clp::kind() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::PrimitiveDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->kind();
  }
  return CORBA::PrimitiveDef_stub::kind();
}

class _Marshaller_CORBA_PrimitiveDef : public CORBA::StaticTypeInfo {
  typedef CORBA::PrimitiveDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::PrimitiveDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_PrimitiveDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::PrimitiveDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/PrimitiveDef:1.0")) {
    ref = CORBA::PrimitiveDef::_duplicate(static_cast<CORBA::PrimitiveDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::PrimitiveDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::PrimitiveDef_stub* stub = new CORBA::PrimitiveDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_PrimitiveDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_PrimitiveDef::typecode() {
  return CORBA::_tc_PrimitiveDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_PrimitiveDef;

void operator<<=(CORBA::Any& _a, CORBA::PrimitiveDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_PrimitiveDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::PrimitiveDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_PrimitiveDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::PrimitiveDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_PrimitiveDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::PrimitiveDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::PrimitiveDef::~PrimitiveDef() = default;

CORBA::PrimitiveDef_ptr POA_CORBA::PrimitiveDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::PrimitiveDef::_narrow(_obj);
}

POA_CORBA::PrimitiveDef* POA_CORBA::PrimitiveDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/PrimitiveDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::PrimitiveDef*>(_p);
}

void* POA_CORBA::PrimitiveDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/PrimitiveDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::PrimitiveDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/PrimitiveDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::PrimitiveDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/PrimitiveDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::PrimitiveDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/PrimitiveDef:1.0");
}

CORBA::Object_ptr POA_CORBA::PrimitiveDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::PrimitiveDef_stub_clp(_poa, _obj);
}

void POA_CORBA::PrimitiveDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::PrimitiveDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_kind") == 0) {
      CORBA::PrimitiveKind _res{};
      CORBA::StaticAny __res(_marshaller_CORBA_PrimitiveKind, &_res, FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = kind();
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_StringDef(
    "010000000e00000036000000010000002000000049444c3a6f6d672e6f72"
    "672f434f5242412f537472696e674465663a312e30000a00000053747269"
    "6e6744656600");
}

CORBA::StringDef::~StringDef() = default;

void* CORBA::StringDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/StringDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::StringDef_ptr CORBA::StringDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/StringDef:1.0"))
    return _duplicate(static_cast<CORBA::StringDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/StringDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/StringDef:1.0")) {
    CORBA::StringDef_stub* _o = new CORBA::StringDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::StringDef_ptr CORBA::StringDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::StringDef_stub::~StringDef_stub() = default;

CORBA::StringDef_stub_clp::StringDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::StringDef_stub_clp::~StringDef_stub_clp() = default;

CORBA::ULong CORBA::StringDef_stub::bound() {
  CORBA::ULong _res{};
  CORBA::StaticAny __res(CORBA::_stc_ulong, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_bound");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::StringDef_stub::bound(CORBA::ULong value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_ulong, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_bound");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ULong CORBA::StringDef_stub_clp::bound() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::StringDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->bound();
  }
  return CORBA::StringDef_stub::bound();
}

void CORBA::StringDef_stub_clp::bound(CORBA::ULong value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::StringDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->bound(value);
  }
  return CORBA::StringDef_stub::bound(value);
}

class _Marshaller_CORBA_StringDef : public CORBA::StaticTypeInfo {
  typedef CORBA::StringDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::StringDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_StringDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::StringDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/StringDef:1.0")) {
    ref = CORBA::StringDef::_duplicate(static_cast<CORBA::StringDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::StringDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::StringDef_stub* stub = new CORBA::StringDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_StringDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_StringDef::typecode() {
  return CORBA::_tc_StringDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_StringDef;

void operator<<=(CORBA::Any& _a, CORBA::StringDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_StringDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::StringDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_StringDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::StringDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_StringDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::StringDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::StringDef::~StringDef() = default;

CORBA::StringDef_ptr POA_CORBA::StringDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::StringDef::_narrow(_obj);
}

POA_CORBA::StringDef* POA_CORBA::StringDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/StringDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::StringDef*>(_p);
}

void* POA_CORBA::StringDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/StringDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::StringDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/StringDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::StringDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/StringDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::StringDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/StringDef:1.0");
}

CORBA::Object_ptr POA_CORBA::StringDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::StringDef_stub_clp(_poa, _obj);
}

void POA_CORBA::StringDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::StringDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_bound") == 0) {
      CORBA::ULong _res{};
      CORBA::StaticAny __res(CORBA::_stc_ulong, &_res, FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = bound();
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "_set_bound") == 0) {
      CORBA::ULong value{};
      CORBA::StaticAny _sa_value(CORBA::_stc_ulong, &value, FALSE);
      _req->add_in_arg(&_sa_value);
      if (!_req->read_args())
        return true;
      bound(value);
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_WstringDef(
    "010000000e0000003b000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f57737472696e674465663a312e30000000000b000000"
    "57737472696e6744656600");
}

CORBA::WstringDef::~WstringDef() = default;

void* CORBA::WstringDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/WstringDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::WstringDef_ptr CORBA::WstringDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/WstringDef:1.0"))
    return _duplicate(static_cast<CORBA::WstringDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/WstringDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/WstringDef:1.0")) {
    CORBA::WstringDef_stub* _o = new CORBA::WstringDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::WstringDef_ptr CORBA::WstringDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::WstringDef_stub::~WstringDef_stub() = default;

CORBA::WstringDef_stub_clp::WstringDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::WstringDef_stub_clp::~WstringDef_stub_clp() = default;

CORBA::ULong CORBA::WstringDef_stub::bound() {
  CORBA::ULong _res{};
  CORBA::StaticAny __res(CORBA::_stc_ulong, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_bound");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::WstringDef_stub::bound(CORBA::ULong value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_ulong, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_bound");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ULong CORBA::WstringDef_stub_clp::bound() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::WstringDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->bound();
  }
  return CORBA::WstringDef_stub::bound();
}

void CORBA::WstringDef_stub_clp::bound(CORBA::ULong value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::WstringDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->bound(value);
  }
  return CORBA::WstringDef_stub::bound(value);
}

class _Marshaller_CORBA_WstringDef : public CORBA::StaticTypeInfo {
  typedef CORBA::WstringDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::WstringDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_WstringDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::WstringDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/WstringDef:1.0")) {
    ref = CORBA::WstringDef::_duplicate(static_cast<CORBA::WstringDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::WstringDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::WstringDef_stub* stub = new CORBA::WstringDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_WstringDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_WstringDef::typecode() {
  return CORBA::_tc_WstringDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_WstringDef;

void operator<<=(CORBA::Any& _a, CORBA::WstringDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_WstringDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::WstringDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_WstringDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::WstringDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_WstringDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::WstringDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::WstringDef::~WstringDef() = default;

CORBA::WstringDef_ptr POA_CORBA::WstringDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::WstringDef::_narrow(_obj);
}

POA_CORBA::WstringDef* POA_CORBA::WstringDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/WstringDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::WstringDef*>(_p);
}

void* POA_CORBA::WstringDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/WstringDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::WstringDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/WstringDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::WstringDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/WstringDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::WstringDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/WstringDef:1.0");
}

CORBA::Object_ptr POA_CORBA::WstringDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::WstringDef_stub_clp(_poa, _obj);
}

void POA_CORBA::WstringDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::WstringDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_bound") == 0) {
      CORBA::ULong _res{};
      CORBA::StaticAny __res(CORBA::_stc_ulong, &_res, FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = bound();
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "_set_bound") == 0) {
      CORBA::ULong value{};
      CORBA::StaticAny _sa_value(CORBA::_stc_ulong, &value, FALSE);
      _req->add_in_arg(&_sa_value);
      if (!_req->read_args())
        return true;
      bound(value);
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_FixedDef(
    "010000000e00000035000000010000001f00000049444c3a6f6d672e6f72"
    "672f434f5242412f46697865644465663a312e3000000900000046697865"
    "6444656600");
}

CORBA::FixedDef::~FixedDef() = default;

void* CORBA::FixedDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/FixedDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::FixedDef_ptr CORBA::FixedDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/FixedDef:1.0"))
    return _duplicate(static_cast<CORBA::FixedDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/FixedDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/FixedDef:1.0")) {
    CORBA::FixedDef_stub* _o = new CORBA::FixedDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::FixedDef_ptr CORBA::FixedDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::FixedDef_stub::~FixedDef_stub() = default;

CORBA::FixedDef_stub_clp::FixedDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::FixedDef_stub_clp::~FixedDef_stub_clp() = default;

CORBA::UShort CORBA::FixedDef_stub::digits() {
  CORBA::UShort _res{};
  CORBA::StaticAny __res(CORBA::_stc_ushort, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_digits");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::FixedDef_stub::digits(CORBA::UShort value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_ushort, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_digits");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Short CORBA::FixedDef_stub::scale() {
  CORBA::Short _res{};
  CORBA::StaticAny __res(CORBA::_stc_short, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_scale");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::FixedDef_stub::scale(CORBA::Short value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_short, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_scale");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::UShort CORBA::FixedDef_stub_clp::digits() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::FixedDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->digits();
  }
  return CORBA::FixedDef_stub::digits();
}

void CORBA::FixedDef_stub_clp::digits(CORBA::UShort value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::FixedDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->digits(value);
  }
  return CORBA::FixedDef_stub::digits(value);
}

CORBA::Short CORBA::FixedDef_stub_clp::scale() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::FixedDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->scale();
  }
  return CORBA::FixedDef_stub::scale();
}

void CORBA::FixedDef_stub_clp::scale(CORBA::Short value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::FixedDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->scale(value);
  }
  return CORBA::FixedDef_stub::scale(value);
}

class _Marshaller_CORBA_FixedDef : public CORBA::StaticTypeInfo {
  typedef CORBA::FixedDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::FixedDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_FixedDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::FixedDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/FixedDef:1.0")) {
    ref = CORBA::FixedDef::_duplicate(static_cast<CORBA::FixedDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::FixedDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::FixedDef_stub* stub = new CORBA::FixedDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_FixedDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_FixedDef::typecode() {
  return CORBA::_tc_FixedDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_FixedDef;

void operator<<=(CORBA::Any& _a, CORBA::FixedDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_FixedDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::FixedDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_FixedDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::FixedDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_FixedDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::FixedDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::FixedDef::~FixedDef() = default;

CORBA::FixedDef_ptr POA_CORBA::FixedDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::FixedDef::_narrow(_obj);
}

POA_CORBA::FixedDef* POA_CORBA::FixedDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/FixedDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::FixedDef*>(_p);
}

void* POA_CORBA::FixedDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/FixedDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::FixedDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/FixedDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::FixedDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/FixedDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::FixedDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/FixedDef:1.0");
}

CORBA::Object_ptr POA_CORBA::FixedDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::FixedDef_stub_clp(_poa, _obj);
}

void POA_CORBA::FixedDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::FixedDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 1:
      if (strcmp(_op, "_get_digits") == 0) {
        CORBA::UShort _res{};
        CORBA::StaticAny __res(CORBA::_stc_ushort, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = digits();
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "_set_digits") == 0) {
        CORBA::UShort value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_ushort, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        digits(value);
        _req->write_results();
        return true;
      }
      break;
    case 4:
      if (strcmp(_op, "_set_scale") == 0) {
        CORBA::Short value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_short, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        scale(value);
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "_get_scale") == 0) {
        CORBA::Short _res{};
        CORBA::StaticAny __res(CORBA::_stc_short, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = scale();
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_SequenceDef(
    "010000000e0000003c000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f53657175656e63654465663a312e300000000c000000"
    "53657175656e636544656600");
}

CORBA::SequenceDef::~SequenceDef() = default;

void* CORBA::SequenceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/SequenceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::SequenceDef_ptr CORBA::SequenceDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/SequenceDef:1.0"))
    return _duplicate(static_cast<CORBA::SequenceDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/SequenceDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/SequenceDef:1.0")) {
    CORBA::SequenceDef_stub* _o = new CORBA::SequenceDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::SequenceDef_ptr CORBA::SequenceDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::SequenceDef_stub::~SequenceDef_stub() = default;

CORBA::SequenceDef_stub_clp::SequenceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::SequenceDef_stub_clp::~SequenceDef_stub_clp() = default;

CORBA::ULong CORBA::SequenceDef_stub::bound() {
  CORBA::ULong _res{};
  CORBA::StaticAny __res(CORBA::_stc_ulong, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_bound");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::SequenceDef_stub::bound(CORBA::ULong value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_ulong, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_bound");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::TypeCode_ptr CORBA::SequenceDef_stub::element_type() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_element_type");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::IDLType_ptr CORBA::SequenceDef_stub::element_type_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_element_type_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::SequenceDef_stub::element_type_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_element_type_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ULong CORBA::SequenceDef_stub_clp::bound() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::SequenceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->bound();
  }
  return CORBA::SequenceDef_stub::bound();
}

void CORBA::SequenceDef_stub_clp::bound(CORBA::ULong value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::SequenceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->bound(value);
  }
  return CORBA::SequenceDef_stub::bound(value);
}

CORBA::TypeCode_ptr CORBA::SequenceDef_stub_clp::element_type() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::SequenceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->element_type();
  }
  return CORBA::SequenceDef_stub::element_type();
}

CORBA::IDLType_ptr CORBA::SequenceDef_stub_clp::element_type_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::SequenceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->element_type_def();
  }
  return CORBA::SequenceDef_stub::element_type_def();
}

void CORBA::SequenceDef_stub_clp::element_type_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::SequenceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->element_type_def(value);
  }
  return CORBA::SequenceDef_stub::element_type_def(value);
}

class _Marshaller_CORBA_SequenceDef : public CORBA::StaticTypeInfo {
  typedef CORBA::SequenceDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::SequenceDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_SequenceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::SequenceDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/SequenceDef:1.0")) {
    ref = CORBA::SequenceDef::_duplicate(static_cast<CORBA::SequenceDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::SequenceDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::SequenceDef_stub* stub = new CORBA::SequenceDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_SequenceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_SequenceDef::typecode() {
  return CORBA::_tc_SequenceDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_SequenceDef;

void operator<<=(CORBA::Any& _a, CORBA::SequenceDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_SequenceDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::SequenceDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_SequenceDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::SequenceDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_SequenceDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::SequenceDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::SequenceDef::~SequenceDef() = default;

CORBA::SequenceDef_ptr POA_CORBA::SequenceDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::SequenceDef::_narrow(_obj);
}

POA_CORBA::SequenceDef* POA_CORBA::SequenceDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/SequenceDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::SequenceDef*>(_p);
}

void* POA_CORBA::SequenceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/SequenceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::SequenceDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/SequenceDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::SequenceDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/SequenceDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::SequenceDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/SequenceDef:1.0");
}

CORBA::Object_ptr POA_CORBA::SequenceDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::SequenceDef_stub_clp(_poa, _obj);
}

void POA_CORBA::SequenceDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::SequenceDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 1:
      if (strcmp(_op, "_get_element_type") == 0) {
        CORBA::TypeCode_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = element_type();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_bound") == 0) {
        CORBA::ULong value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_ulong, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        bound(value);
        _req->write_results();
        return true;
      }
      break;
    case 2:
      if (strcmp(_op, "_get_element_type_def") == 0) {
        CORBA::IDLType_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = element_type_def();
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "_set_element_type_def") == 0) {
        CORBA::IDLType_var value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        element_type_def(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "_get_bound") == 0) {
        CORBA::ULong _res{};
        CORBA::StaticAny __res(CORBA::_stc_ulong, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = bound();
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ArrayDef(
    "010000000e00000035000000010000001f00000049444c3a6f6d672e6f72"
    "672f434f5242412f41727261794465663a312e3000000900000041727261"
    "7944656600");
}

CORBA::ArrayDef::~ArrayDef() = default;

void* CORBA::ArrayDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ArrayDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ArrayDef_ptr CORBA::ArrayDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ArrayDef:1.0"))
    return _duplicate(static_cast<CORBA::ArrayDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ArrayDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ArrayDef:1.0")) {
    CORBA::ArrayDef_stub* _o = new CORBA::ArrayDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ArrayDef_ptr CORBA::ArrayDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ArrayDef_stub::~ArrayDef_stub() = default;

CORBA::ArrayDef_stub_clp::ArrayDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ArrayDef_stub_clp::~ArrayDef_stub_clp() = default;

CORBA::ULong CORBA::ArrayDef_stub::length() {
  CORBA::ULong _res{};
  CORBA::StaticAny __res(CORBA::_stc_ulong, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_length");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ArrayDef_stub::length(CORBA::ULong value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_ulong, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_length");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::TypeCode_ptr CORBA::ArrayDef_stub::element_type() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_element_type");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::IDLType_ptr CORBA::ArrayDef_stub::element_type_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_element_type_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ArrayDef_stub::element_type_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_element_type_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ULong CORBA::ArrayDef_stub_clp::length() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ArrayDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->length();
  }
  return CORBA::ArrayDef_stub::length();
}

void CORBA::ArrayDef_stub_clp::length(CORBA::ULong value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ArrayDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->length(value);
  }
  return CORBA::ArrayDef_stub::length(value);
}

CORBA::TypeCode_ptr CORBA::ArrayDef_stub_clp::element_type() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ArrayDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->element_type();
  }
  return CORBA::ArrayDef_stub::element_type();
}

CORBA::IDLType_ptr CORBA::ArrayDef_stub_clp::element_type_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ArrayDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->element_type_def();
  }
  return CORBA::ArrayDef_stub::element_type_def();
}

void CORBA::ArrayDef_stub_clp::element_type_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ArrayDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->element_type_def(value);
  }
  return CORBA::ArrayDef_stub::element_type_def(value);
}

class _Marshaller_CORBA_ArrayDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ArrayDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ArrayDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ArrayDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ArrayDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ArrayDef:1.0")) {
    ref = CORBA::ArrayDef::_duplicate(static_cast<CORBA::ArrayDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ArrayDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ArrayDef_stub* stub = new CORBA::ArrayDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ArrayDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ArrayDef::typecode() {
  return CORBA::_tc_ArrayDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ArrayDef;

void operator<<=(CORBA::Any& _a, CORBA::ArrayDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ArrayDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ArrayDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ArrayDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ArrayDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ArrayDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ArrayDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ArrayDef::~ArrayDef() = default;

CORBA::ArrayDef_ptr POA_CORBA::ArrayDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ArrayDef::_narrow(_obj);
}

POA_CORBA::ArrayDef* POA_CORBA::ArrayDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ArrayDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ArrayDef*>(_p);
}

void* POA_CORBA::ArrayDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ArrayDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ArrayDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ArrayDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ArrayDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ArrayDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ArrayDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ArrayDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ArrayDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ArrayDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ArrayDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ArrayDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 0:
      if (strcmp(_op, "_get_length") == 0) {
        CORBA::ULong _res{};
        CORBA::StaticAny __res(CORBA::_stc_ulong, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = length();
        _req->write_results();
        return true;
      }
      break;
    case 1:
      if (strcmp(_op, "_get_element_type") == 0) {
        CORBA::TypeCode_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = element_type();
        _req->write_results();
        return true;
      }
      break;
    case 2:
      if (strcmp(_op, "_get_element_type_def") == 0) {
        CORBA::IDLType_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = element_type_def();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_length") == 0) {
        CORBA::ULong value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_ulong, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        length(value);
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "_set_element_type_def") == 0) {
        CORBA::IDLType_var value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        element_type_def(value.in());
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExceptionDef(
    "010000000e0000003d000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f457863657074696f6e4465663a312e3000000d000000"
    "457863657074696f6e44656600");
}

CORBA::ExceptionDef::~ExceptionDef() = default;

void* CORBA::ExceptionDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExceptionDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::Container::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ExceptionDef_ptr CORBA::ExceptionDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ExceptionDef:1.0"))
    return _duplicate(static_cast<CORBA::ExceptionDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ExceptionDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ExceptionDef:1.0")) {
    CORBA::ExceptionDef_stub* _o = new CORBA::ExceptionDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ExceptionDef_ptr CORBA::ExceptionDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ExceptionDef_stub::~ExceptionDef_stub() = default;

CORBA::ExceptionDef_stub_clp::ExceptionDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ExceptionDef_stub_clp::~ExceptionDef_stub_clp() = default;

CORBA::TypeCode_ptr CORBA::ExceptionDef_stub::type() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_type");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::StructMemberSeq* CORBA::ExceptionDef_stub::members() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_StructMember, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_members");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::StructMemberSeq*>(__res._retn());
}

void CORBA::ExceptionDef_stub::members(const CORBA::StructMemberSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_StructMember, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_members");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::TypeCode_ptr CORBA::ExceptionDef_stub_clp::type() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExceptionDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type();
  }
  return CORBA::ExceptionDef_stub::type();
}

CORBA::StructMemberSeq* CORBA::ExceptionDef_stub_clp::members() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExceptionDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->members();
  }
  return CORBA::ExceptionDef_stub::members();
}

void CORBA::ExceptionDef_stub_clp::members(const CORBA::StructMemberSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExceptionDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->members(value);
  }
  return CORBA::ExceptionDef_stub::members(value);
}

class _Marshaller_CORBA_ExceptionDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ExceptionDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ExceptionDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExceptionDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ExceptionDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ExceptionDef:1.0")) {
    ref = CORBA::ExceptionDef::_duplicate(static_cast<CORBA::ExceptionDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ExceptionDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ExceptionDef_stub* stub = new CORBA::ExceptionDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ExceptionDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExceptionDef::typecode() {
  return CORBA::_tc_ExceptionDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExceptionDef;

void operator<<=(CORBA::Any& _a, CORBA::ExceptionDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExceptionDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExceptionDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExceptionDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExceptionDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExceptionDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ExceptionDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ExceptionDef::~ExceptionDef() = default;

CORBA::ExceptionDef_ptr POA_CORBA::ExceptionDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ExceptionDef::_narrow(_obj);
}

POA_CORBA::ExceptionDef* POA_CORBA::ExceptionDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ExceptionDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ExceptionDef*>(_p);
}

void* POA_CORBA::ExceptionDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExceptionDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::Container::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ExceptionDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExceptionDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::Container::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ExceptionDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ExceptionDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ExceptionDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ExceptionDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ExceptionDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ExceptionDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ExceptionDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ExceptionDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_type") == 0) {
      CORBA::TypeCode_var _res{};
      CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = type();
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "_get_members") == 0) {
      CORBA::StaticAny __res(_marshaller__seq_CORBA_StructMember);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      __res.value(_marshaller__seq_CORBA_StructMember, members(), TRUE);
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "_set_members") == 0) {
      CORBA::StructMemberSeq value{};
      CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_StructMember, &value, FALSE);
      _req->add_in_arg(&_sa_value);
      if (!_req->read_args())
        return true;
      members(value);
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  if (POA_CORBA::Container::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_AttributeMode(
    "010000001100000066000000010000002400000049444c3a6f6d672e6f72"
    "672f434f5242412f4174747269627574654d6f64653a312e30000e000000"
    "4174747269627574654d6f6465000000020000000c000000415454525f4e"
    "4f524d414c000e000000415454525f524541444f4e4c5900");
}

class _Marshaller_CORBA_AttributeMode : public CORBA::StaticTypeInfo {
  typedef CORBA::AttributeMode _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_AttributeMode::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong ul;
  if (!dc.enumeration(ul))
    return FALSE;
  *static_cast<_ZORV_T*>(v) = static_cast<_ZORV_T>(ul);
  return TRUE;
}

void _Marshaller_CORBA_AttributeMode::marshal(CORBA::DataEncoder& ec, void* v) const {
  ec.enumeration(static_cast<CORBA::ULong>(*static_cast<_ZORV_T*>(v)));
}

CORBA::TypeCode_ptr _Marshaller_CORBA_AttributeMode::typecode() {
  return CORBA::_tc_AttributeMode;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_AttributeMode;

void operator<<=(CORBA::Any& _a, const CORBA::AttributeMode& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AttributeMode, &_e, FALSE);
  _a.from_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AttributeMode& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AttributeMode, &_e, FALSE);
  return _a.to_static_any(_sa);
}

namespace CORBA {
CORBA::TypeCodeConst _tc_AttributeDef(
    "010000000e0000003d000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f4174747269627574654465663a312e3000000d000000"
    "41747472696275746544656600");
}

CORBA::AttributeDef::~AttributeDef() = default;

void* CORBA::AttributeDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AttributeDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::AttributeDef_ptr CORBA::AttributeDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/AttributeDef:1.0"))
    return _duplicate(static_cast<CORBA::AttributeDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/AttributeDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/AttributeDef:1.0")) {
    CORBA::AttributeDef_stub* _o = new CORBA::AttributeDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::AttributeDef_ptr CORBA::AttributeDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::AttributeDef_stub::~AttributeDef_stub() = default;

CORBA::AttributeDef_stub_clp::AttributeDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::AttributeDef_stub_clp::~AttributeDef_stub_clp() = default;

CORBA::TypeCode_ptr CORBA::AttributeDef_stub::type() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_type");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::IDLType_ptr CORBA::AttributeDef_stub::type_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_type_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::AttributeDef_stub::type_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_type_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::AttributeMode CORBA::AttributeDef_stub::mode() {
  CORBA::AttributeMode _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_AttributeMode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_mode");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::AttributeDef_stub::mode(CORBA::AttributeMode value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_AttributeMode, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_mode");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::TypeCode_ptr CORBA::AttributeDef_stub_clp::type() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::AttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type();
  }
  return CORBA::AttributeDef_stub::type();
}

CORBA::IDLType_ptr CORBA::AttributeDef_stub_clp::type_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::AttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type_def();
  }
  return CORBA::AttributeDef_stub::type_def();
}

void CORBA::AttributeDef_stub_clp::type_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::AttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type_def(value);
  }
  return CORBA::AttributeDef_stub::type_def(value);
}

CORBA::AttributeMode CORBA::AttributeDef_stub_clp::mode() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::AttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->mode();
  }
  return CORBA::AttributeDef_stub::mode();
}

void CORBA::AttributeDef_stub_clp::mode(CORBA::AttributeMode value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::AttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->mode(value);
  }
  return CORBA::AttributeDef_stub::mode(value);
}

class _Marshaller_CORBA_AttributeDef : public CORBA::StaticTypeInfo {
  typedef CORBA::AttributeDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::AttributeDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_AttributeDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::AttributeDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/AttributeDef:1.0")) {
    ref = CORBA::AttributeDef::_duplicate(static_cast<CORBA::AttributeDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::AttributeDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::AttributeDef_stub* stub = new CORBA::AttributeDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_AttributeDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_AttributeDef::typecode() {
  return CORBA::_tc_AttributeDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_AttributeDef;

void operator<<=(CORBA::Any& _a, CORBA::AttributeDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AttributeDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::AttributeDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AttributeDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AttributeDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_AttributeDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::AttributeDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::AttributeDef::~AttributeDef() = default;

CORBA::AttributeDef_ptr POA_CORBA::AttributeDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::AttributeDef::_narrow(_obj);
}

POA_CORBA::AttributeDef* POA_CORBA::AttributeDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/AttributeDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::AttributeDef*>(_p);
}

void* POA_CORBA::AttributeDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AttributeDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::AttributeDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AttributeDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::AttributeDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/AttributeDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::AttributeDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/AttributeDef:1.0");
}

CORBA::Object_ptr POA_CORBA::AttributeDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::AttributeDef_stub_clp(_poa, _obj);
}

void POA_CORBA::AttributeDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::AttributeDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 2:
      if (strcmp(_op, "_get_type_def") == 0) {
        CORBA::IDLType_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = type_def();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_mode") == 0) {
        CORBA::AttributeMode value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_AttributeMode, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        mode(value);
        _req->write_results();
        return true;
      }
      break;
    case 5:
      if (strcmp(_op, "_get_mode") == 0) {
        CORBA::AttributeMode _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_AttributeMode, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = mode();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_type_def") == 0) {
        CORBA::IDLType_var value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        type_def(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "_get_type") == 0) {
        CORBA::TypeCode_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = type();
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_AttributeDescription(
    "010000000f00000046020000010000002b00000049444c3a6f6d672e6f72"
    "672f434f5242412f4174747269627574654465736372697074696f6e3a31"
    "2e300000150000004174747269627574654465736372697074696f6e0000"
    "000006000000050000006e616d6500000000150000004400000001000000"
    "2100000049444c3a6f6d672e6f72672f434f5242412f4964656e74696669"
    "65723a312e30000000000b0000004964656e746966696572000012000000"
    "000000000300000069640000150000004800000001000000230000004944"
    "4c3a6f6d672e6f72672f434f5242412f5265706f7369746f727949643a31"
    "2e3000000d0000005265706f7369746f7279496400000000120000000000"
    "00000b000000646566696e65645f696e0000150000004800000001000000"
    "2300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f"
    "727949643a312e3000000d0000005265706f7369746f7279496400000000"
    "12000000000000000800000076657273696f6e0015000000440000000100"
    "00002200000049444c3a6f6d672e6f72672f434f5242412f56657273696f"
    "6e537065633a312e300000000c00000056657273696f6e53706563001200"
    "0000000000000500000074797065000000000c000000050000006d6f6465"
    "000000001100000066000000010000002400000049444c3a6f6d672e6f72"
    "672f434f5242412f4174747269627574654d6f64653a312e30000e000000"
    "4174747269627574654d6f6465000000020000000c000000415454525f4e"
    "4f524d414c000e000000415454525f524541444f4e4c5900");
}

class _Marshaller_CORBA_AttributeDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::AttributeDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_AttributeDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         _marshaller_CORBA_AttributeMode->demarshal(dc, &s.mode) &&
         dc.struct_end();
}

void _Marshaller_CORBA_AttributeDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  _marshaller_CORBA_AttributeMode->marshal(ec, &s.mode);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_AttributeDescription::typecode() {
  return CORBA::_tc_AttributeDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_AttributeDescription;

void operator<<=(CORBA::Any& _a, const CORBA::AttributeDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AttributeDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::AttributeDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AttributeDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AttributeDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::AttributeDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_AttributeDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::AttributeDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtAttributeDescription(
    "010000000f000000dc060000010000002e00000049444c3a6f6d672e6f72"
    "672f434f5242412f4578744174747269627574654465736372697074696f"
    "6e3a312e3000000018000000457874417474726962757465446573637269"
    "7074696f6e0008000000050000006e616d65000000001500000044000000"
    "010000002100000049444c3a6f6d672e6f72672f434f5242412f4964656e"
    "7469666965723a312e30000000000b0000004964656e7469666965720000"
    "120000000000000003000000696400001500000048000000010000002300"
    "000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f7279"
    "49643a312e3000000d0000005265706f7369746f72794964000000001200"
    "0000000000000b000000646566696e65645f696e00001500000048000000"
    "010000002300000049444c3a6f6d672e6f72672f434f5242412f5265706f"
    "7369746f727949643a312e3000000d0000005265706f7369746f72794964"
    "0000000012000000000000000800000076657273696f6e00150000004400"
    "0000010000002200000049444c3a6f6d672e6f72672f434f5242412f5665"
    "7273696f6e537065633a312e300000000c00000056657273696f6e537065"
    "630012000000000000000500000074797065000000000c00000005000000"
    "6d6f6465000000001100000066000000010000002400000049444c3a6f6d"
    "672e6f72672f434f5242412f4174747269627574654d6f64653a312e3000"
    "0e0000004174747269627574654d6f6465000000020000000c0000004154"
    "54525f4e4f524d414c000e000000415454525f524541444f4e4c59000000"
    "0f0000006765745f657863657074696f6e730000150000002c0200000100"
    "00002800000049444c3a6f6d672e6f72672f434f5242412f457863446573"
    "6372697074696f6e5365713a312e30001200000045786344657363726970"
    "74696f6e53657100000013000000dc010000010000000f000000cc010000"
    "010000002b00000049444c3a6f6d672e6f72672f434f5242412f45786365"
    "7074696f6e4465736372697074696f6e3a312e3000001500000045786365"
    "7074696f6e4465736372697074696f6e0000000005000000050000006e61"
    "6d65000000001500000044000000010000002100000049444c3a6f6d672e"
    "6f72672f434f5242412f4964656e7469666965723a312e30000000000b00"
    "00004964656e746966696572000012000000000000000300000069640000"
    "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
    "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
    "7369746f727949640000000012000000000000000b000000646566696e65"
    "645f696e00001500000048000000010000002300000049444c3a6f6d672e"
    "6f72672f434f5242412f5265706f7369746f727949643a312e3000000d00"
    "00005265706f7369746f7279496400000000120000000000000008000000"
    "76657273696f6e001500000044000000010000002200000049444c3a6f6d"
    "672e6f72672f434f5242412f56657273696f6e537065633a312e30000000"
    "0c00000056657273696f6e53706563001200000000000000050000007479"
    "7065000000000c000000000000000f0000007365745f657863657074696f"
    "6e730000150000002c020000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f4578634465736372697074696f6e5365713a312e3000"
    "120000004578634465736372697074696f6e53657100000013000000dc01"
    "0000010000000f000000cc010000010000002b00000049444c3a6f6d672e"
    "6f72672f434f5242412f457863657074696f6e4465736372697074696f6e"
    "3a312e30000015000000457863657074696f6e4465736372697074696f6e"
    "0000000005000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "000000000000030000006964000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000b000000646566696e65645f696e000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000800000076657273696f6e001500000044000000"
    "010000002200000049444c3a6f6d672e6f72672f434f5242412f56657273"
    "696f6e537065633a312e300000000c00000056657273696f6e5370656300"
    "12000000000000000500000074797065000000000c00000000000000");
}

class _Marshaller_CORBA_ExtAttributeDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::ExtAttributeDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExtAttributeDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         _marshaller_CORBA_AttributeMode->demarshal(dc, &s.mode) &&
         _marshaller__seq_CORBA_ExceptionDescription->demarshal(dc, &s.get_exceptions) &&
         _marshaller__seq_CORBA_ExceptionDescription->demarshal(dc, &s.set_exceptions) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ExtAttributeDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  _marshaller_CORBA_AttributeMode->marshal(ec, &s.mode);
  _marshaller__seq_CORBA_ExceptionDescription->marshal(ec, &s.get_exceptions);
  _marshaller__seq_CORBA_ExceptionDescription->marshal(ec, &s.set_exceptions);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExtAttributeDescription::typecode() {
  return CORBA::_tc_ExtAttributeDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExtAttributeDescription;

void operator<<=(CORBA::Any& _a, const CORBA::ExtAttributeDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtAttributeDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExtAttributeDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtAttributeDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtAttributeDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ExtAttributeDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExtAttributeDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::ExtAttributeDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtAttributeDef(
    "010000000e00000044000000010000002600000049444c3a6f6d672e6f72"
    "672f434f5242412f4578744174747269627574654465663a312e30000000"
    "1000000045787441747472696275746544656600");
}

CORBA::ExtAttributeDef::~ExtAttributeDef() = default;

void* CORBA::ExtAttributeDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtAttributeDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::AttributeDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ExtAttributeDef_ptr CORBA::ExtAttributeDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ExtAttributeDef:1.0"))
    return _duplicate(static_cast<CORBA::ExtAttributeDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ExtAttributeDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ExtAttributeDef:1.0")) {
    CORBA::ExtAttributeDef_stub* _o = new CORBA::ExtAttributeDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ExtAttributeDef_ptr CORBA::ExtAttributeDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ExtAttributeDef_stub::~ExtAttributeDef_stub() = default;

CORBA::ExtAttributeDef_stub_clp::ExtAttributeDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ExtAttributeDef_stub_clp::~ExtAttributeDef_stub_clp() = default;

CORBA::ExceptionDefSeq* CORBA::ExtAttributeDef_stub::get_exceptions() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ExceptionDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_get_exceptions");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ExceptionDefSeq*>(__res._retn());
}

void CORBA::ExtAttributeDef_stub::get_exceptions(const CORBA::ExceptionDefSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ExceptionDef, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_get_exceptions");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ExceptionDefSeq* CORBA::ExtAttributeDef_stub::set_exceptions() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ExceptionDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_set_exceptions");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ExceptionDefSeq*>(__res._retn());
}

void CORBA::ExtAttributeDef_stub::set_exceptions(const CORBA::ExceptionDefSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ExceptionDef, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_set_exceptions");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ExtAttributeDescription* CORBA::ExtAttributeDef_stub::describe_attribute() {
  CORBA::StaticAny __res(_marshaller_CORBA_ExtAttributeDescription, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "describe_attribute");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ExtAttributeDescription*>(__res._retn());
}

CORBA::ExceptionDefSeq* CORBA::ExtAttributeDef_stub_clp::get_exceptions() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtAttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->get_exceptions();
  }
  return CORBA::ExtAttributeDef_stub::get_exceptions();
}

void CORBA::ExtAttributeDef_stub_clp::get_exceptions(const CORBA::ExceptionDefSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtAttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->get_exceptions(value);
  }
  return CORBA::ExtAttributeDef_stub::get_exceptions(value);
}

CORBA::ExceptionDefSeq* CORBA::ExtAttributeDef_stub_clp::set_exceptions() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtAttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->set_exceptions();
  }
  return CORBA::ExtAttributeDef_stub::set_exceptions();
}

void CORBA::ExtAttributeDef_stub_clp::set_exceptions(const CORBA::ExceptionDefSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtAttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->set_exceptions(value);
  }
  return CORBA::ExtAttributeDef_stub::set_exceptions(value);
}

CORBA::ExtAttributeDescription* CORBA::ExtAttributeDef_stub_clp::describe_attribute() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtAttributeDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->describe_attribute();
  }
  return CORBA::ExtAttributeDef_stub::describe_attribute();
}

class _Marshaller_CORBA_ExtAttributeDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ExtAttributeDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ExtAttributeDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExtAttributeDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ExtAttributeDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ExtAttributeDef:1.0")) {
    ref = CORBA::ExtAttributeDef::_duplicate(static_cast<CORBA::ExtAttributeDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ExtAttributeDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ExtAttributeDef_stub* stub = new CORBA::ExtAttributeDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ExtAttributeDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExtAttributeDef::typecode() {
  return CORBA::_tc_ExtAttributeDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExtAttributeDef;

void operator<<=(CORBA::Any& _a, CORBA::ExtAttributeDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtAttributeDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExtAttributeDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtAttributeDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtAttributeDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExtAttributeDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ExtAttributeDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ExtAttributeDef::~ExtAttributeDef() = default;

CORBA::ExtAttributeDef_ptr POA_CORBA::ExtAttributeDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ExtAttributeDef::_narrow(_obj);
}

POA_CORBA::ExtAttributeDef* POA_CORBA::ExtAttributeDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ExtAttributeDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ExtAttributeDef*>(_p);
}

void* POA_CORBA::ExtAttributeDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtAttributeDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::AttributeDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ExtAttributeDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtAttributeDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::AttributeDef::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ExtAttributeDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ExtAttributeDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ExtAttributeDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ExtAttributeDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ExtAttributeDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ExtAttributeDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ExtAttributeDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ExtAttributeDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 1:
      if (strcmp(_op, "_get_get_exceptions") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ExceptionDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ExceptionDef, get_exceptions(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 2:
      if (strcmp(_op, "describe_attribute") == 0) {
        CORBA::StaticAny __res(_marshaller_CORBA_ExtAttributeDescription);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller_CORBA_ExtAttributeDescription, describe_attribute(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "_get_set_exceptions") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ExceptionDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ExceptionDef, set_exceptions(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 4:
      if (strcmp(_op, "_set_get_exceptions") == 0) {
        CORBA::ExceptionDefSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ExceptionDef, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        get_exceptions(value);
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "_set_set_exceptions") == 0) {
        CORBA::ExceptionDefSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ExceptionDef, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        set_exceptions(value);
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::AttributeDef::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_OperationMode(
    "010000001100000062000000010000002400000049444c3a6f6d672e6f72"
    "672f434f5242412f4f7065726174696f6e4d6f64653a312e30000e000000"
    "4f7065726174696f6e4d6f6465000000020000000a0000004f505f4e4f52"
    "4d414c0000000a0000004f505f4f4e4557415900");
}

class _Marshaller_CORBA_OperationMode : public CORBA::StaticTypeInfo {
  typedef CORBA::OperationMode _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_OperationMode::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong ul;
  if (!dc.enumeration(ul))
    return FALSE;
  *static_cast<_ZORV_T*>(v) = static_cast<_ZORV_T>(ul);
  return TRUE;
}

void _Marshaller_CORBA_OperationMode::marshal(CORBA::DataEncoder& ec, void* v) const {
  ec.enumeration(static_cast<CORBA::ULong>(*static_cast<_ZORV_T*>(v)));
}

CORBA::TypeCode_ptr _Marshaller_CORBA_OperationMode::typecode() {
  return CORBA::_tc_OperationMode;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_OperationMode;

void operator<<=(CORBA::Any& _a, const CORBA::OperationMode& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_OperationMode, &_e, FALSE);
  _a.from_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::OperationMode& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_OperationMode, &_e, FALSE);
  return _a.to_static_any(_sa);
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ParameterMode(
    "010000001100000074000000010000002400000049444c3a6f6d672e6f72"
    "672f434f5242412f506172616d657465724d6f64653a312e30000e000000"
    "506172616d657465724d6f64650000000300000009000000504152414d5f"
    "494e000000000a000000504152414d5f4f55540000000c00000050415241"
    "4d5f494e4f555400");
}

class _Marshaller_CORBA_ParameterMode : public CORBA::StaticTypeInfo {
  typedef CORBA::ParameterMode _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ParameterMode::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong ul;
  if (!dc.enumeration(ul))
    return FALSE;
  *static_cast<_ZORV_T*>(v) = static_cast<_ZORV_T>(ul);
  return TRUE;
}

void _Marshaller_CORBA_ParameterMode::marshal(CORBA::DataEncoder& ec, void* v) const {
  ec.enumeration(static_cast<CORBA::ULong>(*static_cast<_ZORV_T*>(v)));
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ParameterMode::typecode() {
  return CORBA::_tc_ParameterMode;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ParameterMode;

void operator<<=(CORBA::Any& _a, const CORBA::ParameterMode& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ParameterMode, &_e, FALSE);
  _a.from_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ParameterMode& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ParameterMode, &_e, FALSE);
  return _a.to_static_any(_sa);
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ParameterDescription(
    "010000000f00000090010000010000002b00000049444c3a6f6d672e6f72"
    "672f434f5242412f506172616d657465724465736372697074696f6e3a31"
    "2e30000015000000506172616d657465724465736372697074696f6e0000"
    "000004000000050000006e616d6500000000150000004400000001000000"
    "2100000049444c3a6f6d672e6f72672f434f5242412f4964656e74696669"
    "65723a312e30000000000b0000004964656e746966696572000012000000"
    "000000000500000074797065000000000c00000009000000747970655f64"
    "6566000000000e00000034000000010000001e00000049444c3a6f6d672e"
    "6f72672f434f5242412f49444c547970653a312e30000000080000004944"
    "4c5479706500050000006d6f646500000000110000007400000001000000"
    "2400000049444c3a6f6d672e6f72672f434f5242412f506172616d657465"
    "724d6f64653a312e30000e000000506172616d657465724d6f6465000000"
    "0300000009000000504152414d5f494e000000000a000000504152414d5f"
    "4f55540000000c000000504152414d5f494e4f555400");
}

class _Marshaller_CORBA_ParameterDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::ParameterDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ParameterDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         _marshaller_CORBA_IDLType->demarshal(dc, &s.type_def._for_demarshal()) &&
         _marshaller_CORBA_ParameterMode->demarshal(dc, &s.mode) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ParameterDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  _marshaller_CORBA_IDLType->marshal(ec, &s.type_def.inout());
  _marshaller_CORBA_ParameterMode->marshal(ec, &s.mode);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ParameterDescription::typecode() {
  return CORBA::_tc_ParameterDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ParameterDescription;

void operator<<=(CORBA::Any& _a, const CORBA::ParameterDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ParameterDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ParameterDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ParameterDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ParameterDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ParameterDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ParameterDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::ParameterDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ParDescriptionSeq(
    "0100000015000000f0010000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f5061724465736372697074696f6e5365713a312e3000"
    "120000005061724465736372697074696f6e53657100000013000000a001"
    "0000010000000f00000090010000010000002b00000049444c3a6f6d672e"
    "6f72672f434f5242412f506172616d657465724465736372697074696f6e"
    "3a312e30000015000000506172616d657465724465736372697074696f6e"
    "0000000004000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "0000000000000500000074797065000000000c0000000900000074797065"
    "5f646566000000000e00000034000000010000001e00000049444c3a6f6d"
    "672e6f72672f434f5242412f49444c547970653a312e3000000008000000"
    "49444c5479706500050000006d6f64650000000011000000740000000100"
    "00002400000049444c3a6f6d672e6f72672f434f5242412f506172616d65"
    "7465724d6f64653a312e30000e000000506172616d657465724d6f646500"
    "00000300000009000000504152414d5f494e000000000a00000050415241"
    "4d5f4f55540000000c000000504152414d5f494e4f55540000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ContextIdentifier(
    "010000001500000094000000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e746578744964656e7469666965723a312e3000"
    "12000000436f6e746578744964656e746966696572000000150000004400"
    "0000010000002100000049444c3a6f6d672e6f72672f434f5242412f4964"
    "656e7469666965723a312e30000000000b0000004964656e746966696572"
    "00001200000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ContextIdSeq(
    "0100000015000000ec000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7465787449645365713a312e3000000d000000"
    "436f6e7465787449645365710000000013000000a4000000010000001500"
    "000094000000010000002800000049444c3a6f6d672e6f72672f434f5242"
    "412f436f6e746578744964656e7469666965723a312e300012000000436f"
    "6e746578744964656e746966696572000000150000004400000001000000"
    "2100000049444c3a6f6d672e6f72672f434f5242412f4964656e74696669"
    "65723a312e30000000000b0000004964656e746966696572000012000000"
    "0000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_OperationDef(
    "010000000e0000003d000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f4f7065726174696f6e4465663a312e3000000d000000"
    "4f7065726174696f6e44656600");
}

CORBA::OperationDef::~OperationDef() = default;

void* CORBA::OperationDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/OperationDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::OperationDef_ptr CORBA::OperationDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/OperationDef:1.0"))
    return _duplicate(static_cast<CORBA::OperationDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/OperationDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/OperationDef:1.0")) {
    CORBA::OperationDef_stub* _o = new CORBA::OperationDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::OperationDef_ptr CORBA::OperationDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::OperationDef_stub::~OperationDef_stub() = default;

CORBA::OperationDef_stub_clp::OperationDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::OperationDef_stub_clp::~OperationDef_stub_clp() = default;

CORBA::TypeCode_ptr CORBA::OperationDef_stub::result() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_result");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::IDLType_ptr CORBA::OperationDef_stub::result_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_result_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::OperationDef_stub::result_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_result_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ParDescriptionSeq* CORBA::OperationDef_stub::params() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ParameterDescription, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_params");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ParDescriptionSeq*>(__res._retn());
}

void CORBA::OperationDef_stub::params(const CORBA::ParDescriptionSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ParameterDescription, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_params");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::OperationMode CORBA::OperationDef_stub::mode() {
  CORBA::OperationMode _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_OperationMode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_mode");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::OperationDef_stub::mode(CORBA::OperationMode value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_OperationMode, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_mode");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ContextIdSeq* CORBA::OperationDef_stub::contexts() {
  CORBA::StaticAny __res(CORBA::_stcseq_string, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_contexts");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ContextIdSeq*>(__res._retn());
}

void CORBA::OperationDef_stub::contexts(const CORBA::ContextIdSeq& value) {
  CORBA::StaticAny _sa_value(CORBA::_stcseq_string, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_contexts");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ExceptionDefSeq* CORBA::OperationDef_stub::exceptions() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ExceptionDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_exceptions");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ExceptionDefSeq*>(__res._retn());
}

void CORBA::OperationDef_stub::exceptions(const CORBA::ExceptionDefSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ExceptionDef, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_exceptions");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::TypeCode_ptr CORBA::OperationDef_stub_clp::result() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->result();
  }
  return CORBA::OperationDef_stub::result();
}

CORBA::IDLType_ptr CORBA::OperationDef_stub_clp::result_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->result_def();
  }
  return CORBA::OperationDef_stub::result_def();
}

void CORBA::OperationDef_stub_clp::result_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->result_def(value);
  }
  return CORBA::OperationDef_stub::result_def(value);
}

CORBA::ParDescriptionSeq* CORBA::OperationDef_stub_clp::params() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->params();
  }
  return CORBA::OperationDef_stub::params();
}

void CORBA::OperationDef_stub_clp::params(const CORBA::ParDescriptionSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->params(value);
  }
  return CORBA::OperationDef_stub::params(value);
}

CORBA::OperationMode CORBA::OperationDef_stub_clp::mode() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->mode();
  }
  return CORBA::OperationDef_stub::mode();
}

void CORBA::OperationDef_stub_clp::mode(CORBA::OperationMode value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->mode(value);
  }
  return CORBA::OperationDef_stub::mode(value);
}

CORBA::ContextIdSeq* CORBA::OperationDef_stub_clp::contexts() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->contexts();
  }
  return CORBA::OperationDef_stub::contexts();
}

void CORBA::OperationDef_stub_clp::contexts(const CORBA::ContextIdSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->contexts(value);
  }
  return CORBA::OperationDef_stub::contexts(value);
}

CORBA::ExceptionDefSeq* CORBA::OperationDef_stub_clp::exceptions() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->exceptions();
  }
  return CORBA::OperationDef_stub::exceptions();
}

void CORBA::OperationDef_stub_clp::exceptions(const CORBA::ExceptionDefSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::OperationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->exceptions(value);
  }
  return CORBA::OperationDef_stub::exceptions(value);
}

class _Marshaller_CORBA_OperationDef : public CORBA::StaticTypeInfo {
  typedef CORBA::OperationDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::OperationDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_OperationDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::OperationDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/OperationDef:1.0")) {
    ref = CORBA::OperationDef::_duplicate(static_cast<CORBA::OperationDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::OperationDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::OperationDef_stub* stub = new CORBA::OperationDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_OperationDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_OperationDef::typecode() {
  return CORBA::_tc_OperationDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_OperationDef;

void operator<<=(CORBA::Any& _a, CORBA::OperationDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_OperationDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::OperationDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_OperationDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::OperationDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_OperationDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::OperationDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::OperationDef::~OperationDef() = default;

CORBA::OperationDef_ptr POA_CORBA::OperationDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::OperationDef::_narrow(_obj);
}

POA_CORBA::OperationDef* POA_CORBA::OperationDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/OperationDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::OperationDef*>(_p);
}

void* POA_CORBA::OperationDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/OperationDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::OperationDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/OperationDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::OperationDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/OperationDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::OperationDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/OperationDef:1.0");
}

CORBA::Object_ptr POA_CORBA::OperationDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::OperationDef_stub_clp(_poa, _obj);
}

void POA_CORBA::OperationDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::OperationDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 17)) {
    case 0:
      if (strcmp(_op, "_get_mode") == 0) {
        CORBA::OperationMode _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_OperationMode, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = mode();
        _req->write_results();
        return true;
      }
      break;
    case 1:
      if (strcmp(_op, "_get_result_def") == 0) {
        CORBA::IDLType_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = result_def();
        _req->write_results();
        return true;
      }
      break;
    case 2:
      if (strcmp(_op, "_set_result_def") == 0) {
        CORBA::IDLType_var value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        result_def(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "_set_params") == 0) {
        CORBA::ParDescriptionSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ParameterDescription, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        params(value);
        _req->write_results();
        return true;
      }
      break;
    case 7:
      if (strcmp(_op, "_set_mode") == 0) {
        CORBA::OperationMode value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_OperationMode, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        mode(value);
        _req->write_results();
        return true;
      }
      break;
    case 8:
      if (strcmp(_op, "_set_exceptions") == 0) {
        CORBA::ExceptionDefSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ExceptionDef, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        exceptions(value);
        _req->write_results();
        return true;
      }
      break;
    case 10:
      if (strcmp(_op, "_set_contexts") == 0) {
        CORBA::ContextIdSeq value{};
        CORBA::StaticAny _sa_value(CORBA::_stcseq_string, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        contexts(value);
        _req->write_results();
        return true;
      }
      break;
    case 11:
      if (strcmp(_op, "_get_contexts") == 0) {
        CORBA::StaticAny __res(CORBA::_stcseq_string);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(CORBA::_stcseq_string, contexts(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 13:
      if (strcmp(_op, "_get_exceptions") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ExceptionDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ExceptionDef, exceptions(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 14:
      if (strcmp(_op, "_get_result") == 0) {
        CORBA::TypeCode_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = result();
        _req->write_results();
        return true;
      }
      break;
    case 15:
      if (strcmp(_op, "_get_params") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ParameterDescription);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ParameterDescription, params(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_OperationDescription(
    "010000000f00000094070000010000002b00000049444c3a6f6d672e6f72"
    "672f434f5242412f4f7065726174696f6e4465736372697074696f6e3a31"
    "2e300000150000004f7065726174696f6e4465736372697074696f6e0000"
    "000009000000050000006e616d6500000000150000004400000001000000"
    "2100000049444c3a6f6d672e6f72672f434f5242412f4964656e74696669"
    "65723a312e30000000000b0000004964656e746966696572000012000000"
    "000000000300000069640000150000004800000001000000230000004944"
    "4c3a6f6d672e6f72672f434f5242412f5265706f7369746f727949643a31"
    "2e3000000d0000005265706f7369746f7279496400000000120000000000"
    "00000b000000646566696e65645f696e0000150000004800000001000000"
    "2300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f"
    "727949643a312e3000000d0000005265706f7369746f7279496400000000"
    "12000000000000000800000076657273696f6e0015000000440000000100"
    "00002200000049444c3a6f6d672e6f72672f434f5242412f56657273696f"
    "6e537065633a312e300000000c00000056657273696f6e53706563001200"
    "00000000000007000000726573756c7400000c000000050000006d6f6465"
    "000000001100000062000000010000002400000049444c3a6f6d672e6f72"
    "672f434f5242412f4f7065726174696f6e4d6f64653a312e30000e000000"
    "4f7065726174696f6e4d6f6465000000020000000a0000004f505f4e4f52"
    "4d414c0000000a0000004f505f4f4e4557415900000009000000636f6e74"
    "657874730000000015000000ec000000010000002300000049444c3a6f6d"
    "672e6f72672f434f5242412f436f6e7465787449645365713a312e300000"
    "0d000000436f6e7465787449645365710000000013000000a40000000100"
    "00001500000094000000010000002800000049444c3a6f6d672e6f72672f"
    "434f5242412f436f6e746578744964656e7469666965723a312e30001200"
    "0000436f6e746578744964656e7469666965720000001500000044000000"
    "010000002100000049444c3a6f6d672e6f72672f434f5242412f4964656e"
    "7469666965723a312e30000000000b0000004964656e7469666965720000"
    "1200000000000000000000000b000000706172616d657465727300001500"
    "0000f0010000010000002800000049444c3a6f6d672e6f72672f434f5242"
    "412f5061724465736372697074696f6e5365713a312e3000120000005061"
    "724465736372697074696f6e53657100000013000000a001000001000000"
    "0f00000090010000010000002b00000049444c3a6f6d672e6f72672f434f"
    "5242412f506172616d657465724465736372697074696f6e3a312e300000"
    "15000000506172616d657465724465736372697074696f6e000000000400"
    "0000050000006e616d650000000015000000440000000100000021000000"
    "49444c3a6f6d672e6f72672f434f5242412f4964656e7469666965723a31"
    "2e30000000000b0000004964656e74696669657200001200000000000000"
    "0500000074797065000000000c00000009000000747970655f6465660000"
    "00000e00000034000000010000001e00000049444c3a6f6d672e6f72672f"
    "434f5242412f49444c547970653a312e300000000800000049444c547970"
    "6500050000006d6f64650000000011000000740000000100000024000000"
    "49444c3a6f6d672e6f72672f434f5242412f506172616d657465724d6f64"
    "653a312e30000e000000506172616d657465724d6f646500000003000000"
    "09000000504152414d5f494e000000000a000000504152414d5f4f555400"
    "00000c000000504152414d5f494e4f555400000000000b00000065786365"
    "7074696f6e730000150000002c020000010000002800000049444c3a6f6d"
    "672e6f72672f434f5242412f4578634465736372697074696f6e5365713a"
    "312e3000120000004578634465736372697074696f6e5365710000001300"
    "0000dc010000010000000f000000cc010000010000002b00000049444c3a"
    "6f6d672e6f72672f434f5242412f457863657074696f6e44657363726970"
    "74696f6e3a312e30000015000000457863657074696f6e44657363726970"
    "74696f6e0000000005000000050000006e616d6500000000150000004400"
    "0000010000002100000049444c3a6f6d672e6f72672f434f5242412f4964"
    "656e7469666965723a312e30000000000b0000004964656e746966696572"
    "000012000000000000000300000069640000150000004800000001000000"
    "2300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f"
    "727949643a312e3000000d0000005265706f7369746f7279496400000000"
    "12000000000000000b000000646566696e65645f696e0000150000004800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
    "49640000000012000000000000000800000076657273696f6e0015000000"
    "44000000010000002200000049444c3a6f6d672e6f72672f434f5242412f"
    "56657273696f6e537065633a312e300000000c00000056657273696f6e53"
    "7065630012000000000000000500000074797065000000000c0000000000"
    "0000");
}

class _Marshaller_CORBA_OperationDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::OperationDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_OperationDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.result._for_demarshal()) &&
         _marshaller_CORBA_OperationMode->demarshal(dc, &s.mode) &&
         CORBA::_stcseq_string->demarshal(dc, &s.contexts) &&
         _marshaller__seq_CORBA_ParameterDescription->demarshal(dc, &s.parameters) &&
         _marshaller__seq_CORBA_ExceptionDescription->demarshal(dc, &s.exceptions) &&
         dc.struct_end();
}

void _Marshaller_CORBA_OperationDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.result.inout());
  _marshaller_CORBA_OperationMode->marshal(ec, &s.mode);
  CORBA::_stcseq_string->marshal(ec, &s.contexts);
  _marshaller__seq_CORBA_ParameterDescription->marshal(ec, &s.parameters);
  _marshaller__seq_CORBA_ExceptionDescription->marshal(ec, &s.exceptions);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_OperationDescription::typecode() {
  return CORBA::_tc_OperationDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_OperationDescription;

void operator<<=(CORBA::Any& _a, const CORBA::OperationDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_OperationDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::OperationDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::OperationDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_OperationDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::OperationDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_OperationDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::OperationDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_OpDescriptionSeq(
    "0100000015000000f4070000010000002700000049444c3a6f6d672e6f72"
    "672f434f5242412f4f704465736372697074696f6e5365713a312e300000"
    "110000004f704465736372697074696f6e5365710000000013000000a407"
    "0000010000000f00000094070000010000002b00000049444c3a6f6d672e"
    "6f72672f434f5242412f4f7065726174696f6e4465736372697074696f6e"
    "3a312e300000150000004f7065726174696f6e4465736372697074696f6e"
    "0000000009000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "000000000000030000006964000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000b000000646566696e65645f696e000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000800000076657273696f6e001500000044000000"
    "010000002200000049444c3a6f6d672e6f72672f434f5242412f56657273"
    "696f6e537065633a312e300000000c00000056657273696f6e5370656300"
    "120000000000000007000000726573756c7400000c000000050000006d6f"
    "6465000000001100000062000000010000002400000049444c3a6f6d672e"
    "6f72672f434f5242412f4f7065726174696f6e4d6f64653a312e30000e00"
    "00004f7065726174696f6e4d6f6465000000020000000a0000004f505f4e"
    "4f524d414c0000000a0000004f505f4f4e4557415900000009000000636f"
    "6e74657874730000000015000000ec000000010000002300000049444c3a"
    "6f6d672e6f72672f434f5242412f436f6e7465787449645365713a312e30"
    "00000d000000436f6e7465787449645365710000000013000000a4000000"
    "010000001500000094000000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e746578744964656e7469666965723a312e3000"
    "12000000436f6e746578744964656e746966696572000000150000004400"
    "0000010000002100000049444c3a6f6d672e6f72672f434f5242412f4964"
    "656e7469666965723a312e30000000000b0000004964656e746966696572"
    "00001200000000000000000000000b000000706172616d65746572730000"
    "15000000f0010000010000002800000049444c3a6f6d672e6f72672f434f"
    "5242412f5061724465736372697074696f6e5365713a312e300012000000"
    "5061724465736372697074696f6e53657100000013000000a00100000100"
    "00000f00000090010000010000002b00000049444c3a6f6d672e6f72672f"
    "434f5242412f506172616d657465724465736372697074696f6e3a312e30"
    "000015000000506172616d657465724465736372697074696f6e00000000"
    "04000000050000006e616d65000000001500000044000000010000002100"
    "000049444c3a6f6d672e6f72672f434f5242412f4964656e746966696572"
    "3a312e30000000000b0000004964656e7469666965720000120000000000"
    "00000500000074797065000000000c00000009000000747970655f646566"
    "000000000e00000034000000010000001e00000049444c3a6f6d672e6f72"
    "672f434f5242412f49444c547970653a312e300000000800000049444c54"
    "79706500050000006d6f6465000000001100000074000000010000002400"
    "000049444c3a6f6d672e6f72672f434f5242412f506172616d657465724d"
    "6f64653a312e30000e000000506172616d657465724d6f64650000000300"
    "000009000000504152414d5f494e000000000a000000504152414d5f4f55"
    "540000000c000000504152414d5f494e4f555400000000000b0000006578"
    "63657074696f6e730000150000002c020000010000002800000049444c3a"
    "6f6d672e6f72672f434f5242412f4578634465736372697074696f6e5365"
    "713a312e3000120000004578634465736372697074696f6e536571000000"
    "13000000dc010000010000000f000000cc010000010000002b0000004944"
    "4c3a6f6d672e6f72672f434f5242412f457863657074696f6e4465736372"
    "697074696f6e3a312e30000015000000457863657074696f6e4465736372"
    "697074696f6e0000000005000000050000006e616d650000000015000000"
    "44000000010000002100000049444c3a6f6d672e6f72672f434f5242412f"
    "4964656e7469666965723a312e30000000000b0000004964656e74696669"
    "657200001200000000000000030000006964000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000b000000646566696e65645f696e000015000000"
    "48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
    "727949640000000012000000000000000800000076657273696f6e001500"
    "000044000000010000002200000049444c3a6f6d672e6f72672f434f5242"
    "412f56657273696f6e537065633a312e300000000c00000056657273696f"
    "6e537065630012000000000000000500000074797065000000000c000000"
    "0000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_AttrDescriptionSeq(
    "0100000015000000ac020000010000002900000049444c3a6f6d672e6f72"
    "672f434f5242412f417474724465736372697074696f6e5365713a312e30"
    "0000000013000000417474724465736372697074696f6e53657100001300"
    "000058020000010000000f00000046020000010000002b00000049444c3a"
    "6f6d672e6f72672f434f5242412f41747472696275746544657363726970"
    "74696f6e3a312e3000001500000041747472696275746544657363726970"
    "74696f6e0000000006000000050000006e616d6500000000150000004400"
    "0000010000002100000049444c3a6f6d672e6f72672f434f5242412f4964"
    "656e7469666965723a312e30000000000b0000004964656e746966696572"
    "000012000000000000000300000069640000150000004800000001000000"
    "2300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f"
    "727949643a312e3000000d0000005265706f7369746f7279496400000000"
    "12000000000000000b000000646566696e65645f696e0000150000004800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
    "49640000000012000000000000000800000076657273696f6e0015000000"
    "44000000010000002200000049444c3a6f6d672e6f72672f434f5242412f"
    "56657273696f6e537065633a312e300000000c00000056657273696f6e53"
    "7065630012000000000000000500000074797065000000000c0000000500"
    "00006d6f6465000000001100000066000000010000002400000049444c3a"
    "6f6d672e6f72672f434f5242412f4174747269627574654d6f64653a312e"
    "30000e0000004174747269627574654d6f6465000000020000000c000000"
    "415454525f4e4f524d414c000e000000415454525f524541444f4e4c5900"
    "000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtAttrDescriptionSeq(
    "010000001500000044070000010000002c00000049444c3a6f6d672e6f72"
    "672f434f5242412f457874417474724465736372697074696f6e5365713a"
    "312e300016000000457874417474724465736372697074696f6e53657100"
    "000013000000ec060000010000000f000000dc060000010000002e000000"
    "49444c3a6f6d672e6f72672f434f5242412f457874417474726962757465"
    "4465736372697074696f6e3a312e30000000180000004578744174747269"
    "627574654465736372697074696f6e0008000000050000006e616d650000"
    "00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
    "434f5242412f4964656e7469666965723a312e30000000000b0000004964"
    "656e74696669657200001200000000000000030000006964000015000000"
    "48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
    "727949640000000012000000000000000b000000646566696e65645f696e"
    "00001500000048000000010000002300000049444c3a6f6d672e6f72672f"
    "434f5242412f5265706f7369746f727949643a312e3000000d0000005265"
    "706f7369746f727949640000000012000000000000000800000076657273"
    "696f6e001500000044000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f56657273696f6e537065633a312e300000000c000000"
    "56657273696f6e5370656300120000000000000005000000747970650000"
    "00000c000000050000006d6f646500000000110000006600000001000000"
    "2400000049444c3a6f6d672e6f72672f434f5242412f4174747269627574"
    "654d6f64653a312e30000e0000004174747269627574654d6f6465000000"
    "020000000c000000415454525f4e4f524d414c000e000000415454525f52"
    "4541444f4e4c590000000f0000006765745f657863657074696f6e730000"
    "150000002c020000010000002800000049444c3a6f6d672e6f72672f434f"
    "5242412f4578634465736372697074696f6e5365713a312e300012000000"
    "4578634465736372697074696f6e53657100000013000000dc0100000100"
    "00000f000000cc010000010000002b00000049444c3a6f6d672e6f72672f"
    "434f5242412f457863657074696f6e4465736372697074696f6e3a312e30"
    "000015000000457863657074696f6e4465736372697074696f6e00000000"
    "05000000050000006e616d65000000001500000044000000010000002100"
    "000049444c3a6f6d672e6f72672f434f5242412f4964656e746966696572"
    "3a312e30000000000b0000004964656e7469666965720000120000000000"
    "000003000000696400001500000048000000010000002300000049444c3a"
    "6f6d672e6f72672f434f5242412f5265706f7369746f727949643a312e30"
    "00000d0000005265706f7369746f72794964000000001200000000000000"
    "0b000000646566696e65645f696e00001500000048000000010000002300"
    "000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f7279"
    "49643a312e3000000d0000005265706f7369746f72794964000000001200"
    "0000000000000800000076657273696f6e00150000004400000001000000"
    "2200000049444c3a6f6d672e6f72672f434f5242412f56657273696f6e53"
    "7065633a312e300000000c00000056657273696f6e537065630012000000"
    "000000000500000074797065000000000c000000000000000f0000007365"
    "745f657863657074696f6e730000150000002c0200000100000028000000"
    "49444c3a6f6d672e6f72672f434f5242412f457863446573637269707469"
    "6f6e5365713a312e3000120000004578634465736372697074696f6e5365"
    "7100000013000000dc010000010000000f000000cc010000010000002b00"
    "000049444c3a6f6d672e6f72672f434f5242412f457863657074696f6e44"
    "65736372697074696f6e3a312e30000015000000457863657074696f6e44"
    "65736372697074696f6e0000000005000000050000006e616d6500000000"
    "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
    "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
    "746966696572000012000000000000000300000069640000150000004800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
    "49640000000012000000000000000b000000646566696e65645f696e0000"
    "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
    "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
    "7369746f727949640000000012000000000000000800000076657273696f"
    "6e001500000044000000010000002200000049444c3a6f6d672e6f72672f"
    "434f5242412f56657273696f6e537065633a312e300000000c0000005665"
    "7273696f6e53706563001200000000000000050000007479706500000000"
    "0c0000000000000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst InterfaceDef::_tc_FullInterfaceDescription(
    "010000000f000000700d0000010000003c00000049444c3a6f6d672e6f72"
    "672f434f5242412f496e746572666163654465662f46756c6c496e746572"
    "666163654465736372697074696f6e3a312e30001900000046756c6c496e"
    "746572666163654465736372697074696f6e000000000800000005000000"
    "6e616d65000000001500000044000000010000002100000049444c3a6f6d"
    "672e6f72672f434f5242412f4964656e7469666965723a312e3000000000"
    "0b0000004964656e74696669657200001200000000000000030000006964"
    "00001500000048000000010000002300000049444c3a6f6d672e6f72672f"
    "434f5242412f5265706f7369746f727949643a312e3000000d0000005265"
    "706f7369746f727949640000000012000000000000000b00000064656669"
    "6e65645f696e00001500000048000000010000002300000049444c3a6f6d"
    "672e6f72672f434f5242412f5265706f7369746f727949643a312e300000"
    "0d0000005265706f7369746f727949640000000012000000000000000800"
    "000076657273696f6e001500000044000000010000002200000049444c3a"
    "6f6d672e6f72672f434f5242412f56657273696f6e537065633a312e3000"
    "00000c00000056657273696f6e537065630012000000000000000b000000"
    "6f7065726174696f6e73000015000000f407000001000000270000004944"
    "4c3a6f6d672e6f72672f434f5242412f4f704465736372697074696f6e53"
    "65713a312e300000110000004f704465736372697074696f6e5365710000"
    "000013000000a4070000010000000f00000094070000010000002b000000"
    "49444c3a6f6d672e6f72672f434f5242412f4f7065726174696f6e446573"
    "6372697074696f6e3a312e300000150000004f7065726174696f6e446573"
    "6372697074696f6e0000000009000000050000006e616d65000000001500"
    "000044000000010000002100000049444c3a6f6d672e6f72672f434f5242"
    "412f4964656e7469666965723a312e30000000000b0000004964656e7469"
    "666965720000120000000000000003000000696400001500000048000000"
    "010000002300000049444c3a6f6d672e6f72672f434f5242412f5265706f"
    "7369746f727949643a312e3000000d0000005265706f7369746f72794964"
    "0000000012000000000000000b000000646566696e65645f696e00001500"
    "000048000000010000002300000049444c3a6f6d672e6f72672f434f5242"
    "412f5265706f7369746f727949643a312e3000000d0000005265706f7369"
    "746f727949640000000012000000000000000800000076657273696f6e00"
    "1500000044000000010000002200000049444c3a6f6d672e6f72672f434f"
    "5242412f56657273696f6e537065633a312e300000000c00000056657273"
    "696f6e5370656300120000000000000007000000726573756c7400000c00"
    "0000050000006d6f64650000000011000000620000000100000024000000"
    "49444c3a6f6d672e6f72672f434f5242412f4f7065726174696f6e4d6f64"
    "653a312e30000e0000004f7065726174696f6e4d6f646500000002000000"
    "0a0000004f505f4e4f524d414c0000000a0000004f505f4f4e4557415900"
    "000009000000636f6e74657874730000000015000000ec00000001000000"
    "2300000049444c3a6f6d672e6f72672f434f5242412f436f6e7465787449"
    "645365713a312e3000000d000000436f6e74657874496453657100000000"
    "13000000a400000001000000150000009400000001000000280000004944"
    "4c3a6f6d672e6f72672f434f5242412f436f6e746578744964656e746966"
    "6965723a312e300012000000436f6e746578744964656e74696669657200"
    "00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
    "434f5242412f4964656e7469666965723a312e30000000000b0000004964"
    "656e74696669657200001200000000000000000000000b00000070617261"
    "6d6574657273000015000000f0010000010000002800000049444c3a6f6d"
    "672e6f72672f434f5242412f5061724465736372697074696f6e5365713a"
    "312e3000120000005061724465736372697074696f6e5365710000001300"
    "0000a0010000010000000f00000090010000010000002b00000049444c3a"
    "6f6d672e6f72672f434f5242412f506172616d6574657244657363726970"
    "74696f6e3a312e30000015000000506172616d6574657244657363726970"
    "74696f6e0000000004000000050000006e616d6500000000150000004400"
    "0000010000002100000049444c3a6f6d672e6f72672f434f5242412f4964"
    "656e7469666965723a312e30000000000b0000004964656e746966696572"
    "000012000000000000000500000074797065000000000c00000009000000"
    "747970655f646566000000000e00000034000000010000001e0000004944"
    "4c3a6f6d672e6f72672f434f5242412f49444c547970653a312e30000000"
    "0800000049444c5479706500050000006d6f646500000000110000007400"
    "0000010000002400000049444c3a6f6d672e6f72672f434f5242412f5061"
    "72616d657465724d6f64653a312e30000e000000506172616d657465724d"
    "6f64650000000300000009000000504152414d5f494e000000000a000000"
    "504152414d5f4f55540000000c000000504152414d5f494e4f5554000000"
    "00000b000000657863657074696f6e730000150000002c02000001000000"
    "2800000049444c3a6f6d672e6f72672f434f5242412f4578634465736372"
    "697074696f6e5365713a312e300012000000457863446573637269707469"
    "6f6e53657100000013000000dc010000010000000f000000cc0100000100"
    "00002b00000049444c3a6f6d672e6f72672f434f5242412f457863657074"
    "696f6e4465736372697074696f6e3a312e30000015000000457863657074"
    "696f6e4465736372697074696f6e0000000005000000050000006e616d65"
    "000000001500000044000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f4964656e7469666965723a312e30000000000b000000"
    "4964656e7469666965720000120000000000000003000000696400001500"
    "000048000000010000002300000049444c3a6f6d672e6f72672f434f5242"
    "412f5265706f7369746f727949643a312e3000000d0000005265706f7369"
    "746f727949640000000012000000000000000b000000646566696e65645f"
    "696e00001500000048000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
    "5265706f7369746f72794964000000001200000000000000080000007665"
    "7273696f6e001500000044000000010000002200000049444c3a6f6d672e"
    "6f72672f434f5242412f56657273696f6e537065633a312e300000000c00"
    "000056657273696f6e537065630012000000000000000500000074797065"
    "000000000c00000000000000000000000b00000061747472696275746573"
    "000015000000ac020000010000002900000049444c3a6f6d672e6f72672f"
    "434f5242412f417474724465736372697074696f6e5365713a312e300000"
    "000013000000417474724465736372697074696f6e536571000013000000"
    "58020000010000000f00000046020000010000002b00000049444c3a6f6d"
    "672e6f72672f434f5242412f417474726962757465446573637269707469"
    "6f6e3a312e30000015000000417474726962757465446573637269707469"
    "6f6e0000000006000000050000006e616d65000000001500000044000000"
    "010000002100000049444c3a6f6d672e6f72672f434f5242412f4964656e"
    "7469666965723a312e30000000000b0000004964656e7469666965720000"
    "120000000000000003000000696400001500000048000000010000002300"
    "000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f7279"
    "49643a312e3000000d0000005265706f7369746f72794964000000001200"
    "0000000000000b000000646566696e65645f696e00001500000048000000"
    "010000002300000049444c3a6f6d672e6f72672f434f5242412f5265706f"
    "7369746f727949643a312e3000000d0000005265706f7369746f72794964"
    "0000000012000000000000000800000076657273696f6e00150000004400"
    "0000010000002200000049444c3a6f6d672e6f72672f434f5242412f5665"
    "7273696f6e537065633a312e300000000c00000056657273696f6e537065"
    "630012000000000000000500000074797065000000000c00000005000000"
    "6d6f6465000000001100000066000000010000002400000049444c3a6f6d"
    "672e6f72672f434f5242412f4174747269627574654d6f64653a312e3000"
    "0e0000004174747269627574654d6f6465000000020000000c0000004154"
    "54525f4e4f524d414c000e000000415454525f524541444f4e4c59000000"
    "0000000010000000626173655f696e74657266616365730015000000a400"
    "0000010000002600000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949645365713a312e30000000100000005265706f7369"
    "746f72794964536571001300000058000000010000001500000048000000"
    "010000002300000049444c3a6f6d672e6f72672f434f5242412f5265706f"
    "7369746f727949643a312e3000000d0000005265706f7369746f72794964"
    "000000001200000000000000000000000500000074797065000000000c00"
    "0000");
}

class _Marshaller_CORBA_InterfaceDef_FullInterfaceDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::InterfaceDef::FullInterfaceDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_InterfaceDef_FullInterfaceDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         _marshaller__seq_CORBA_OperationDescription->demarshal(dc, &s.operations) &&
         _marshaller__seq_CORBA_AttributeDescription->demarshal(dc, &s.attributes) &&
         CORBA::_stcseq_string->demarshal(dc, &s.base_interfaces) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_InterfaceDef_FullInterfaceDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  _marshaller__seq_CORBA_OperationDescription->marshal(ec, &s.operations);
  _marshaller__seq_CORBA_AttributeDescription->marshal(ec, &s.attributes);
  CORBA::_stcseq_string->marshal(ec, &s.base_interfaces);
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_InterfaceDef_FullInterfaceDescription::typecode() {
  return CORBA::InterfaceDef::_tc_FullInterfaceDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceDef_FullInterfaceDescription;

void operator<<=(CORBA::Any& _a, const CORBA::InterfaceDef::FullInterfaceDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceDef_FullInterfaceDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::InterfaceDef::FullInterfaceDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceDef::FullInterfaceDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceDef_FullInterfaceDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::InterfaceDef::FullInterfaceDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_InterfaceDef_FullInterfaceDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::InterfaceDef::FullInterfaceDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_InterfaceDef(
    "010000000e0000003d000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f496e746572666163654465663a312e3000000d000000"
    "496e7465726661636544656600");
}

CORBA::InterfaceDef::~InterfaceDef() = default;

void* CORBA::InterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/InterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Container::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::InterfaceDef_ptr CORBA::InterfaceDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/InterfaceDef:1.0"))
    return _duplicate(static_cast<CORBA::InterfaceDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/InterfaceDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/InterfaceDef:1.0")) {
    CORBA::InterfaceDef_stub* _o = new CORBA::InterfaceDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::InterfaceDef_ptr CORBA::InterfaceDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::InterfaceDef_stub::~InterfaceDef_stub() = default;

CORBA::InterfaceDef_stub_clp::InterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::InterfaceDef_stub_clp::~InterfaceDef_stub_clp() = default;

CORBA::InterfaceDefSeq* CORBA::InterfaceDef_stub::base_interfaces() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_InterfaceDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_base_interfaces");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::InterfaceDefSeq*>(__res._retn());
}

void CORBA::InterfaceDef_stub::base_interfaces(const CORBA::InterfaceDefSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_InterfaceDef, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_base_interfaces");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Boolean CORBA::InterfaceDef_stub::is_a(const char* interface_id) {
  CORBA::StaticAny _sa_interface_id(CORBA::_stc_string, &interface_id, FALSE);
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "is_a");
  __req.add_in_arg(&_sa_interface_id);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::InterfaceDef::FullInterfaceDescription* CORBA::InterfaceDef_stub::describe_interface() {
  CORBA::StaticAny __res(_marshaller_CORBA_InterfaceDef_FullInterfaceDescription, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "describe_interface");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::InterfaceDef::FullInterfaceDescription*>(__res._retn());
}

CORBA::AttributeDef_ptr CORBA::InterfaceDef_stub::create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type, FALSE);
  CORBA::StaticAny _sa_mode(_marshaller_CORBA_AttributeMode, &mode, FALSE);
  CORBA::AttributeDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_AttributeDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_attribute");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_type);
  __req.add_in_arg(&_sa_mode);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::OperationDef_ptr CORBA::InterfaceDef_stub::create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_result(_marshaller_CORBA_IDLType, &result, FALSE);
  CORBA::StaticAny _sa_mode(_marshaller_CORBA_OperationMode, &mode, FALSE);
  CORBA::StaticAny _sa_params(_marshaller__seq_CORBA_ParameterDescription, &params, FALSE);
  CORBA::StaticAny _sa_exceptions(_marshaller__seq_CORBA_ExceptionDef, &exceptions, FALSE);
  CORBA::StaticAny _sa_contexts(CORBA::_stcseq_string, &contexts, FALSE);
  CORBA::OperationDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_OperationDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_operation");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_result);
  __req.add_in_arg(&_sa_mode);
  __req.add_in_arg(&_sa_params);
  __req.add_in_arg(&_sa_exceptions);
  __req.add_in_arg(&_sa_contexts);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::InterfaceDefSeq* CORBA::InterfaceDef_stub_clp::base_interfaces() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::InterfaceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->base_interfaces();
  }
  return CORBA::InterfaceDef_stub::base_interfaces();
}

void CORBA::InterfaceDef_stub_clp::base_interfaces(const CORBA::InterfaceDefSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::InterfaceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->base_interfaces(value);
  }
  return CORBA::InterfaceDef_stub::base_interfaces(value);
}

CORBA::Boolean CORBA::InterfaceDef_stub_clp::is_a(const char* interface_id) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::InterfaceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->is_a(interface_id);
  }
  return CORBA::InterfaceDef_stub::is_a(interface_id);
}

CORBA::InterfaceDef::FullInterfaceDescription* CORBA::InterfaceDef_stub_clp::describe_interface() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::InterfaceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->describe_interface();
  }
  return CORBA::InterfaceDef_stub::describe_interface();
}

CORBA::AttributeDef_ptr CORBA::InterfaceDef_stub_clp::create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::InterfaceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_attribute(id, name, version, type, mode);
  }
  return CORBA::InterfaceDef_stub::create_attribute(id, name, version, type, mode);
}

CORBA::OperationDef_ptr CORBA::InterfaceDef_stub_clp::create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::InterfaceDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_operation(id, name, version, result, mode, params, exceptions, contexts);
  }
  return CORBA::InterfaceDef_stub::create_operation(id, name, version, result, mode, params, exceptions, contexts);
}

class _Marshaller_CORBA_InterfaceDef : public CORBA::StaticTypeInfo {
  typedef CORBA::InterfaceDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::InterfaceDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_InterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::InterfaceDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/InterfaceDef:1.0")) {
    ref = CORBA::InterfaceDef::_duplicate(static_cast<CORBA::InterfaceDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::InterfaceDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::InterfaceDef_stub* stub = new CORBA::InterfaceDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_InterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_InterfaceDef::typecode() {
  return CORBA::_tc_InterfaceDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceDef;

void operator<<=(CORBA::Any& _a, CORBA::InterfaceDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::InterfaceDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_InterfaceDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::InterfaceDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::InterfaceDef::~InterfaceDef() = default;

CORBA::InterfaceDef_ptr POA_CORBA::InterfaceDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::InterfaceDef::_narrow(_obj);
}

POA_CORBA::InterfaceDef* POA_CORBA::InterfaceDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/InterfaceDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::InterfaceDef*>(_p);
}

void* POA_CORBA::InterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/InterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Container::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::InterfaceDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/InterfaceDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Container::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::InterfaceDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/InterfaceDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::InterfaceDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/InterfaceDef:1.0");
}

CORBA::Object_ptr POA_CORBA::InterfaceDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::InterfaceDef_stub_clp(_poa, _obj);
}

void POA_CORBA::InterfaceDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::InterfaceDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 11)) {
    case 0:
      if (strcmp(_op, "create_operation") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var result{};
        CORBA::StaticAny _sa_result(_marshaller_CORBA_IDLType, &result._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_result);
        CORBA::OperationMode mode{};
        CORBA::StaticAny _sa_mode(_marshaller_CORBA_OperationMode, &mode, FALSE);
        _req->add_in_arg(&_sa_mode);
        CORBA::ParDescriptionSeq params{};
        CORBA::StaticAny _sa_params(_marshaller__seq_CORBA_ParameterDescription, &params, FALSE);
        _req->add_in_arg(&_sa_params);
        CORBA::ExceptionDefSeq exceptions{};
        CORBA::StaticAny _sa_exceptions(_marshaller__seq_CORBA_ExceptionDef, &exceptions, FALSE);
        _req->add_in_arg(&_sa_exceptions);
        CORBA::ContextIdSeq contexts{};
        CORBA::StaticAny _sa_contexts(CORBA::_stcseq_string, &contexts, FALSE);
        _req->add_in_arg(&_sa_contexts);
        CORBA::OperationDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_OperationDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_operation(id.in(), name.in(), version.in(), result.in(), mode, params, exceptions, contexts);
        _req->write_results();
        return true;
      }
      break;
    case 1:
      if (strcmp(_op, "_set_base_interfaces") == 0) {
        CORBA::InterfaceDefSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_InterfaceDef, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        base_interfaces(value);
        _req->write_results();
        return true;
      }
      break;
    case 5:
      if (strcmp(_op, "describe_interface") == 0) {
        CORBA::StaticAny __res(_marshaller_CORBA_InterfaceDef_FullInterfaceDescription);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller_CORBA_InterfaceDef_FullInterfaceDescription, describe_interface(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "is_a") == 0) {
        CORBA::String_var interface_id{};
        CORBA::StaticAny _sa_interface_id(CORBA::_stc_string, &interface_id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_interface_id);
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = is_a(interface_id.in());
        _req->write_results();
        return true;
      }
      break;
    case 7:
      if (strcmp(_op, "create_attribute") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var type{};
        CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_type);
        CORBA::AttributeMode mode{};
        CORBA::StaticAny _sa_mode(_marshaller_CORBA_AttributeMode, &mode, FALSE);
        _req->add_in_arg(&_sa_mode);
        CORBA::AttributeDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_AttributeDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_attribute(id.in(), name.in(), version.in(), type.in(), mode);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_get_base_interfaces") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_InterfaceDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_InterfaceDef, base_interfaces(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Container::dispatch(_req))
    return true;
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_InterfaceDescription(
    "010000000f0000007c020000010000002b00000049444c3a6f6d672e6f72"
    "672f434f5242412f496e746572666163654465736372697074696f6e3a31"
    "2e30000015000000496e746572666163654465736372697074696f6e0000"
    "000005000000050000006e616d6500000000150000004400000001000000"
    "2100000049444c3a6f6d672e6f72672f434f5242412f4964656e74696669"
    "65723a312e30000000000b0000004964656e746966696572000012000000"
    "000000000300000069640000150000004800000001000000230000004944"
    "4c3a6f6d672e6f72672f434f5242412f5265706f7369746f727949643a31"
    "2e3000000d0000005265706f7369746f7279496400000000120000000000"
    "00000b000000646566696e65645f696e0000150000004800000001000000"
    "2300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f"
    "727949643a312e3000000d0000005265706f7369746f7279496400000000"
    "12000000000000000800000076657273696f6e0015000000440000000100"
    "00002200000049444c3a6f6d672e6f72672f434f5242412f56657273696f"
    "6e537065633a312e300000000c00000056657273696f6e53706563001200"
    "00000000000010000000626173655f696e74657266616365730015000000"
    "a4000000010000002600000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949645365713a312e30000000100000005265706f"
    "7369746f7279496453657100130000005800000001000000150000004800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
    "496400000000120000000000000000000000");
}

class _Marshaller_CORBA_InterfaceDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::InterfaceDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_InterfaceDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stcseq_string->demarshal(dc, &s.base_interfaces) &&
         dc.struct_end();
}

void _Marshaller_CORBA_InterfaceDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stcseq_string->marshal(ec, &s.base_interfaces);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_InterfaceDescription::typecode() {
  return CORBA::_tc_InterfaceDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceDescription;

void operator<<=(CORBA::Any& _a, const CORBA::InterfaceDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::InterfaceDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::InterfaceDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_InterfaceDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::InterfaceDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst InterfaceAttrExtension::_tc_ExtFullInterfaceDescription(
    "010000000f00000018120000010000004900000049444c3a6f6d672e6f72"
    "672f434f5242412f496e7465726661636541747472457874656e73696f6e"
    "2f45787446756c6c496e746572666163654465736372697074696f6e3a31"
    "2e30000000001c00000045787446756c6c496e7465726661636544657363"
    "72697074696f6e0008000000050000006e616d6500000000150000004400"
    "0000010000002100000049444c3a6f6d672e6f72672f434f5242412f4964"
    "656e7469666965723a312e30000000000b0000004964656e746966696572"
    "000012000000000000000300000069640000150000004800000001000000"
    "2300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f"
    "727949643a312e3000000d0000005265706f7369746f7279496400000000"
    "12000000000000000b000000646566696e65645f696e0000150000004800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
    "49640000000012000000000000000800000076657273696f6e0015000000"
    "44000000010000002200000049444c3a6f6d672e6f72672f434f5242412f"
    "56657273696f6e537065633a312e300000000c00000056657273696f6e53"
    "7065630012000000000000000b0000006f7065726174696f6e7300001500"
    "0000f4070000010000002700000049444c3a6f6d672e6f72672f434f5242"
    "412f4f704465736372697074696f6e5365713a312e300000110000004f70"
    "4465736372697074696f6e5365710000000013000000a407000001000000"
    "0f00000094070000010000002b00000049444c3a6f6d672e6f72672f434f"
    "5242412f4f7065726174696f6e4465736372697074696f6e3a312e300000"
    "150000004f7065726174696f6e4465736372697074696f6e000000000900"
    "0000050000006e616d650000000015000000440000000100000021000000"
    "49444c3a6f6d672e6f72672f434f5242412f4964656e7469666965723a31"
    "2e30000000000b0000004964656e74696669657200001200000000000000"
    "03000000696400001500000048000000010000002300000049444c3a6f6d"
    "672e6f72672f434f5242412f5265706f7369746f727949643a312e300000"
    "0d0000005265706f7369746f727949640000000012000000000000000b00"
    "0000646566696e65645f696e000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000800000076657273696f6e001500000044000000010000002200"
    "000049444c3a6f6d672e6f72672f434f5242412f56657273696f6e537065"
    "633a312e300000000c00000056657273696f6e5370656300120000000000"
    "000007000000726573756c7400000c000000050000006d6f646500000000"
    "1100000062000000010000002400000049444c3a6f6d672e6f72672f434f"
    "5242412f4f7065726174696f6e4d6f64653a312e30000e0000004f706572"
    "6174696f6e4d6f6465000000020000000a0000004f505f4e4f524d414c00"
    "00000a0000004f505f4f4e4557415900000009000000636f6e7465787473"
    "0000000015000000ec000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f436f6e7465787449645365713a312e3000000d000000"
    "436f6e7465787449645365710000000013000000a4000000010000001500"
    "000094000000010000002800000049444c3a6f6d672e6f72672f434f5242"
    "412f436f6e746578744964656e7469666965723a312e300012000000436f"
    "6e746578744964656e746966696572000000150000004400000001000000"
    "2100000049444c3a6f6d672e6f72672f434f5242412f4964656e74696669"
    "65723a312e30000000000b0000004964656e746966696572000012000000"
    "00000000000000000b000000706172616d6574657273000015000000f001"
    "0000010000002800000049444c3a6f6d672e6f72672f434f5242412f5061"
    "724465736372697074696f6e5365713a312e300012000000506172446573"
    "6372697074696f6e53657100000013000000a0010000010000000f000000"
    "90010000010000002b00000049444c3a6f6d672e6f72672f434f5242412f"
    "506172616d657465724465736372697074696f6e3a312e30000015000000"
    "506172616d657465724465736372697074696f6e00000000040000000500"
    "00006e616d65000000001500000044000000010000002100000049444c3a"
    "6f6d672e6f72672f434f5242412f4964656e7469666965723a312e300000"
    "00000b0000004964656e7469666965720000120000000000000005000000"
    "74797065000000000c00000009000000747970655f646566000000000e00"
    "000034000000010000001e00000049444c3a6f6d672e6f72672f434f5242"
    "412f49444c547970653a312e300000000800000049444c54797065000500"
    "00006d6f6465000000001100000074000000010000002400000049444c3a"
    "6f6d672e6f72672f434f5242412f506172616d657465724d6f64653a312e"
    "30000e000000506172616d657465724d6f64650000000300000009000000"
    "504152414d5f494e000000000a000000504152414d5f4f55540000000c00"
    "0000504152414d5f494e4f555400000000000b000000657863657074696f"
    "6e730000150000002c020000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f4578634465736372697074696f6e5365713a312e3000"
    "120000004578634465736372697074696f6e53657100000013000000dc01"
    "0000010000000f000000cc010000010000002b00000049444c3a6f6d672e"
    "6f72672f434f5242412f457863657074696f6e4465736372697074696f6e"
    "3a312e30000015000000457863657074696f6e4465736372697074696f6e"
    "0000000005000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "000000000000030000006964000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000b000000646566696e65645f696e000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000800000076657273696f6e001500000044000000"
    "010000002200000049444c3a6f6d672e6f72672f434f5242412f56657273"
    "696f6e537065633a312e300000000c00000056657273696f6e5370656300"
    "12000000000000000500000074797065000000000c000000000000000000"
    "00000b000000617474726962757465730000150000004407000001000000"
    "2c00000049444c3a6f6d672e6f72672f434f5242412f4578744174747244"
    "65736372697074696f6e5365713a312e3000160000004578744174747244"
    "65736372697074696f6e53657100000013000000ec060000010000000f00"
    "0000dc060000010000002e00000049444c3a6f6d672e6f72672f434f5242"
    "412f4578744174747269627574654465736372697074696f6e3a312e3000"
    "0000180000004578744174747269627574654465736372697074696f6e00"
    "08000000050000006e616d65000000001500000044000000010000002100"
    "000049444c3a6f6d672e6f72672f434f5242412f4964656e746966696572"
    "3a312e30000000000b0000004964656e7469666965720000120000000000"
    "000003000000696400001500000048000000010000002300000049444c3a"
    "6f6d672e6f72672f434f5242412f5265706f7369746f727949643a312e30"
    "00000d0000005265706f7369746f72794964000000001200000000000000"
    "0b000000646566696e65645f696e00001500000048000000010000002300"
    "000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f7279"
    "49643a312e3000000d0000005265706f7369746f72794964000000001200"
    "0000000000000800000076657273696f6e00150000004400000001000000"
    "2200000049444c3a6f6d672e6f72672f434f5242412f56657273696f6e53"
    "7065633a312e300000000c00000056657273696f6e537065630012000000"
    "000000000500000074797065000000000c000000050000006d6f64650000"
    "00001100000066000000010000002400000049444c3a6f6d672e6f72672f"
    "434f5242412f4174747269627574654d6f64653a312e30000e0000004174"
    "747269627574654d6f6465000000020000000c000000415454525f4e4f52"
    "4d414c000e000000415454525f524541444f4e4c590000000f0000006765"
    "745f657863657074696f6e730000150000002c0200000100000028000000"
    "49444c3a6f6d672e6f72672f434f5242412f457863446573637269707469"
    "6f6e5365713a312e3000120000004578634465736372697074696f6e5365"
    "7100000013000000dc010000010000000f000000cc010000010000002b00"
    "000049444c3a6f6d672e6f72672f434f5242412f457863657074696f6e44"
    "65736372697074696f6e3a312e30000015000000457863657074696f6e44"
    "65736372697074696f6e0000000005000000050000006e616d6500000000"
    "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
    "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
    "746966696572000012000000000000000300000069640000150000004800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
    "49640000000012000000000000000b000000646566696e65645f696e0000"
    "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
    "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
    "7369746f727949640000000012000000000000000800000076657273696f"
    "6e001500000044000000010000002200000049444c3a6f6d672e6f72672f"
    "434f5242412f56657273696f6e537065633a312e300000000c0000005665"
    "7273696f6e53706563001200000000000000050000007479706500000000"
    "0c000000000000000f0000007365745f657863657074696f6e7300001500"
    "00002c020000010000002800000049444c3a6f6d672e6f72672f434f5242"
    "412f4578634465736372697074696f6e5365713a312e3000120000004578"
    "634465736372697074696f6e53657100000013000000dc01000001000000"
    "0f000000cc010000010000002b00000049444c3a6f6d672e6f72672f434f"
    "5242412f457863657074696f6e4465736372697074696f6e3a312e300000"
    "15000000457863657074696f6e4465736372697074696f6e000000000500"
    "0000050000006e616d650000000015000000440000000100000021000000"
    "49444c3a6f6d672e6f72672f434f5242412f4964656e7469666965723a31"
    "2e30000000000b0000004964656e74696669657200001200000000000000"
    "03000000696400001500000048000000010000002300000049444c3a6f6d"
    "672e6f72672f434f5242412f5265706f7369746f727949643a312e300000"
    "0d0000005265706f7369746f727949640000000012000000000000000b00"
    "0000646566696e65645f696e000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000800000076657273696f6e001500000044000000010000002200"
    "000049444c3a6f6d672e6f72672f434f5242412f56657273696f6e537065"
    "633a312e300000000c00000056657273696f6e5370656300120000000000"
    "00000500000074797065000000000c000000000000000000000010000000"
    "626173655f696e74657266616365730015000000a4000000010000002600"
    "000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f7279"
    "49645365713a312e30000000100000005265706f7369746f727949645365"
    "710013000000580000000100000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "00000000000000000500000074797065000000000c000000");
}

class _Marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         _marshaller__seq_CORBA_OperationDescription->demarshal(dc, &s.operations) &&
         _marshaller__seq_CORBA_ExtAttributeDescription->demarshal(dc, &s.attributes) &&
         CORBA::_stcseq_string->demarshal(dc, &s.base_interfaces) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  _marshaller__seq_CORBA_OperationDescription->marshal(ec, &s.operations);
  _marshaller__seq_CORBA_ExtAttributeDescription->marshal(ec, &s.attributes);
  CORBA::_stcseq_string->marshal(ec, &s.base_interfaces);
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription::typecode() {
  return CORBA::InterfaceAttrExtension::_tc_ExtFullInterfaceDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription;

void operator<<=(CORBA::Any& _a, const CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_InterfaceAttrExtension(
    "010000000e00000053000000010000002d00000049444c3a6f6d672e6f72"
    "672f434f5242412f496e7465726661636541747472457874656e73696f6e"
    "3a312e300000000017000000496e7465726661636541747472457874656e"
    "73696f6e00");
}

CORBA::InterfaceAttrExtension::~InterfaceAttrExtension() = default;

void* CORBA::InterfaceAttrExtension::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/InterfaceAttrExtension:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::InterfaceAttrExtension_ptr CORBA::InterfaceAttrExtension::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/InterfaceAttrExtension:1.0"))
    return _duplicate(static_cast<CORBA::InterfaceAttrExtension_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/InterfaceAttrExtension:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/InterfaceAttrExtension:1.0")) {
    CORBA::InterfaceAttrExtension_stub* _o = new CORBA::InterfaceAttrExtension_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::InterfaceAttrExtension_ptr CORBA::InterfaceAttrExtension::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::InterfaceAttrExtension_stub::~InterfaceAttrExtension_stub() = default;

CORBA::InterfaceAttrExtension_stub_clp::InterfaceAttrExtension_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::InterfaceAttrExtension_stub_clp::~InterfaceAttrExtension_stub_clp() = default;

CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* CORBA::InterfaceAttrExtension_stub::describe_ext_interface() {
  CORBA::StaticAny __res(_marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "describe_ext_interface");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription*>(__res._retn());
}

CORBA::ExtAttributeDef_ptr CORBA::InterfaceAttrExtension_stub::create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type, FALSE);
  CORBA::StaticAny _sa_mode(_marshaller_CORBA_AttributeMode, &mode, FALSE);
  CORBA::StaticAny _sa_get_exceptions(_marshaller__seq_CORBA_ExceptionDef, &get_exceptions, FALSE);
  CORBA::StaticAny _sa_set_exceptions(_marshaller__seq_CORBA_ExceptionDef, &set_exceptions, FALSE);
  CORBA::ExtAttributeDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ExtAttributeDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_ext_attribute");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_type);
  __req.add_in_arg(&_sa_mode);
  __req.add_in_arg(&_sa_get_exceptions);
  __req.add_in_arg(&_sa_set_exceptions);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* CORBA::InterfaceAttrExtension_stub_clp::describe_ext_interface() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::InterfaceAttrExtension > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->describe_ext_interface();
  }
  return CORBA::InterfaceAttrExtension_stub::describe_ext_interface();
}

CORBA::ExtAttributeDef_ptr CORBA::InterfaceAttrExtension_stub_clp::create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::InterfaceAttrExtension > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_ext_attribute(id, name, version, type, mode, get_exceptions, set_exceptions);
  }
  return CORBA::InterfaceAttrExtension_stub::create_ext_attribute(id, name, version, type, mode, get_exceptions, set_exceptions);
}

class _Marshaller_CORBA_InterfaceAttrExtension : public CORBA::StaticTypeInfo {
  typedef CORBA::InterfaceAttrExtension_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::InterfaceAttrExtension::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_InterfaceAttrExtension::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::InterfaceAttrExtension::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/InterfaceAttrExtension:1.0")) {
    ref = CORBA::InterfaceAttrExtension::_duplicate(static_cast<CORBA::InterfaceAttrExtension_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::InterfaceAttrExtension::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::InterfaceAttrExtension_stub* stub = new CORBA::InterfaceAttrExtension_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_InterfaceAttrExtension::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_InterfaceAttrExtension::typecode() {
  return CORBA::_tc_InterfaceAttrExtension;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceAttrExtension;

void operator<<=(CORBA::Any& _a, CORBA::InterfaceAttrExtension_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceAttrExtension, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::InterfaceAttrExtension_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_InterfaceAttrExtension, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceAttrExtension_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_InterfaceAttrExtension, _p))
    return FALSE;
  _obj = *static_cast<CORBA::InterfaceAttrExtension_ptr*>(_p);
  return TRUE;
}

POA_CORBA::InterfaceAttrExtension::~InterfaceAttrExtension() = default;

CORBA::InterfaceAttrExtension_ptr POA_CORBA::InterfaceAttrExtension::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::InterfaceAttrExtension::_narrow(_obj);
}

POA_CORBA::InterfaceAttrExtension* POA_CORBA::InterfaceAttrExtension::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/InterfaceAttrExtension:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::InterfaceAttrExtension*>(_p);
}

void* POA_CORBA::InterfaceAttrExtension::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/InterfaceAttrExtension:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::Boolean POA_CORBA::InterfaceAttrExtension::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/InterfaceAttrExtension:1.0") == 0)
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::InterfaceAttrExtension::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/InterfaceAttrExtension:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::InterfaceAttrExtension::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/InterfaceAttrExtension:1.0");
}

CORBA::Object_ptr POA_CORBA::InterfaceAttrExtension::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::InterfaceAttrExtension_stub_clp(_poa, _obj);
}

void POA_CORBA::InterfaceAttrExtension::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::InterfaceAttrExtension::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "describe_ext_interface") == 0) {
      CORBA::StaticAny __res(_marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      __res.value(_marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription, describe_ext_interface(), TRUE);
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "create_ext_attribute") == 0) {
      CORBA::String_var id{};
      CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
      _req->add_in_arg(&_sa_id);
      CORBA::String_var name{};
      CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
      _req->add_in_arg(&_sa_name);
      CORBA::String_var version{};
      CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
      _req->add_in_arg(&_sa_version);
      CORBA::IDLType_var type{};
      CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type._for_demarshal(), FALSE);
      _req->add_in_arg(&_sa_type);
      CORBA::AttributeMode mode{};
      CORBA::StaticAny _sa_mode(_marshaller_CORBA_AttributeMode, &mode, FALSE);
      _req->add_in_arg(&_sa_mode);
      CORBA::ExceptionDefSeq get_exceptions{};
      CORBA::StaticAny _sa_get_exceptions(_marshaller__seq_CORBA_ExceptionDef, &get_exceptions, FALSE);
      _req->add_in_arg(&_sa_get_exceptions);
      CORBA::ExceptionDefSeq set_exceptions{};
      CORBA::StaticAny _sa_set_exceptions(_marshaller__seq_CORBA_ExceptionDef, &set_exceptions, FALSE);
      _req->add_in_arg(&_sa_set_exceptions);
      CORBA::ExtAttributeDef_var _res{};
      CORBA::StaticAny __res(_marshaller_CORBA_ExtAttributeDef, &_res.inout(), FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = create_ext_attribute(id.in(), name.in(), version.in(), type.in(), mode, get_exceptions, set_exceptions);
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtInterfaceDef(
    "010000000e00000044000000010000002600000049444c3a6f6d672e6f72"
    "672f434f5242412f457874496e746572666163654465663a312e30000000"
    "10000000457874496e7465726661636544656600");
}

CORBA::ExtInterfaceDef::~ExtInterfaceDef() = default;

void* CORBA::ExtInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::InterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::InterfaceAttrExtension::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ExtInterfaceDef_ptr CORBA::ExtInterfaceDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ExtInterfaceDef:1.0"))
    return _duplicate(static_cast<CORBA::ExtInterfaceDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ExtInterfaceDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ExtInterfaceDef:1.0")) {
    CORBA::ExtInterfaceDef_stub* _o = new CORBA::ExtInterfaceDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ExtInterfaceDef_ptr CORBA::ExtInterfaceDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ExtInterfaceDef_stub::~ExtInterfaceDef_stub() = default;

CORBA::ExtInterfaceDef_stub_clp::ExtInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ExtInterfaceDef_stub_clp::~ExtInterfaceDef_stub_clp() = default;

class _Marshaller_CORBA_ExtInterfaceDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ExtInterfaceDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ExtInterfaceDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExtInterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ExtInterfaceDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ExtInterfaceDef:1.0")) {
    ref = CORBA::ExtInterfaceDef::_duplicate(static_cast<CORBA::ExtInterfaceDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ExtInterfaceDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ExtInterfaceDef_stub* stub = new CORBA::ExtInterfaceDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ExtInterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExtInterfaceDef::typecode() {
  return CORBA::_tc_ExtInterfaceDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExtInterfaceDef;

void operator<<=(CORBA::Any& _a, CORBA::ExtInterfaceDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtInterfaceDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExtInterfaceDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtInterfaceDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtInterfaceDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExtInterfaceDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ExtInterfaceDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ExtInterfaceDef::~ExtInterfaceDef() = default;

CORBA::ExtInterfaceDef_ptr POA_CORBA::ExtInterfaceDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ExtInterfaceDef::_narrow(_obj);
}

POA_CORBA::ExtInterfaceDef* POA_CORBA::ExtInterfaceDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ExtInterfaceDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ExtInterfaceDef*>(_p);
}

void* POA_CORBA::ExtInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::InterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::InterfaceAttrExtension::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ExtInterfaceDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtInterfaceDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::InterfaceDef::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::InterfaceAttrExtension::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ExtInterfaceDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ExtInterfaceDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ExtInterfaceDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ExtInterfaceDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ExtInterfaceDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ExtInterfaceDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ExtInterfaceDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ExtInterfaceDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::InterfaceDef::dispatch(_req))
    return true;
  if (POA_CORBA::InterfaceAttrExtension::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_AbstractInterfaceDef(
    "010000000e0000004d000000010000002b00000049444c3a6f6d672e6f72"
    "672f434f5242412f4162737472616374496e746572666163654465663a31"
    "2e300000150000004162737472616374496e7465726661636544656600");
}

CORBA::AbstractInterfaceDef::~AbstractInterfaceDef() = default;

void* CORBA::AbstractInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AbstractInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::InterfaceDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::AbstractInterfaceDef_ptr CORBA::AbstractInterfaceDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/AbstractInterfaceDef:1.0"))
    return _duplicate(static_cast<CORBA::AbstractInterfaceDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/AbstractInterfaceDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/AbstractInterfaceDef:1.0")) {
    CORBA::AbstractInterfaceDef_stub* _o = new CORBA::AbstractInterfaceDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::AbstractInterfaceDef_ptr CORBA::AbstractInterfaceDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::AbstractInterfaceDef_stub::~AbstractInterfaceDef_stub() = default;

CORBA::AbstractInterfaceDef_stub_clp::AbstractInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::AbstractInterfaceDef_stub_clp::~AbstractInterfaceDef_stub_clp() = default;

class _Marshaller_CORBA_AbstractInterfaceDef : public CORBA::StaticTypeInfo {
  typedef CORBA::AbstractInterfaceDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::AbstractInterfaceDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_AbstractInterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::AbstractInterfaceDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/AbstractInterfaceDef:1.0")) {
    ref = CORBA::AbstractInterfaceDef::_duplicate(static_cast<CORBA::AbstractInterfaceDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::AbstractInterfaceDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::AbstractInterfaceDef_stub* stub = new CORBA::AbstractInterfaceDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_AbstractInterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_AbstractInterfaceDef::typecode() {
  return CORBA::_tc_AbstractInterfaceDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_AbstractInterfaceDef;

void operator<<=(CORBA::Any& _a, CORBA::AbstractInterfaceDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AbstractInterfaceDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::AbstractInterfaceDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_AbstractInterfaceDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AbstractInterfaceDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_AbstractInterfaceDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::AbstractInterfaceDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::AbstractInterfaceDef::~AbstractInterfaceDef() = default;

CORBA::AbstractInterfaceDef_ptr POA_CORBA::AbstractInterfaceDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::AbstractInterfaceDef::_narrow(_obj);
}

POA_CORBA::AbstractInterfaceDef* POA_CORBA::AbstractInterfaceDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/AbstractInterfaceDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::AbstractInterfaceDef*>(_p);
}

void* POA_CORBA::AbstractInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AbstractInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::InterfaceDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::AbstractInterfaceDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/AbstractInterfaceDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::InterfaceDef::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::AbstractInterfaceDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/AbstractInterfaceDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::AbstractInterfaceDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/AbstractInterfaceDef:1.0");
}

CORBA::Object_ptr POA_CORBA::AbstractInterfaceDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::AbstractInterfaceDef_stub_clp(_poa, _obj);
}

void POA_CORBA::AbstractInterfaceDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::AbstractInterfaceDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::InterfaceDef::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtAbstractInterfaceDef(
    "010000000e00000054000000010000002e00000049444c3a6f6d672e6f72"
    "672f434f5242412f4578744162737472616374496e746572666163654465"
    "663a312e30000000180000004578744162737472616374496e7465726661"
    "636544656600");
}

CORBA::ExtAbstractInterfaceDef::~ExtAbstractInterfaceDef() = default;

void* CORBA::ExtAbstractInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::ExtInterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::AbstractInterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::InterfaceAttrExtension::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ExtAbstractInterfaceDef_ptr CORBA::ExtAbstractInterfaceDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0"))
    return _duplicate(static_cast<CORBA::ExtAbstractInterfaceDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0")) {
    CORBA::ExtAbstractInterfaceDef_stub* _o = new CORBA::ExtAbstractInterfaceDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ExtAbstractInterfaceDef_ptr CORBA::ExtAbstractInterfaceDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ExtAbstractInterfaceDef_stub::~ExtAbstractInterfaceDef_stub() = default;

CORBA::ExtAbstractInterfaceDef_stub_clp::ExtAbstractInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ExtAbstractInterfaceDef_stub_clp::~ExtAbstractInterfaceDef_stub_clp() = default;

class _Marshaller_CORBA_ExtAbstractInterfaceDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ExtAbstractInterfaceDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ExtAbstractInterfaceDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExtAbstractInterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ExtAbstractInterfaceDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0")) {
    ref = CORBA::ExtAbstractInterfaceDef::_duplicate(static_cast<CORBA::ExtAbstractInterfaceDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ExtAbstractInterfaceDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ExtAbstractInterfaceDef_stub* stub = new CORBA::ExtAbstractInterfaceDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ExtAbstractInterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExtAbstractInterfaceDef::typecode() {
  return CORBA::_tc_ExtAbstractInterfaceDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExtAbstractInterfaceDef;

void operator<<=(CORBA::Any& _a, CORBA::ExtAbstractInterfaceDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtAbstractInterfaceDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExtAbstractInterfaceDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtAbstractInterfaceDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtAbstractInterfaceDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExtAbstractInterfaceDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ExtAbstractInterfaceDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ExtAbstractInterfaceDef::~ExtAbstractInterfaceDef() = default;

CORBA::ExtAbstractInterfaceDef_ptr POA_CORBA::ExtAbstractInterfaceDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ExtAbstractInterfaceDef::_narrow(_obj);
}

POA_CORBA::ExtAbstractInterfaceDef* POA_CORBA::ExtAbstractInterfaceDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ExtAbstractInterfaceDef*>(_p);
}

void* POA_CORBA::ExtAbstractInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::ExtInterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::AbstractInterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::InterfaceAttrExtension::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ExtAbstractInterfaceDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::ExtInterfaceDef::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::AbstractInterfaceDef::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::InterfaceAttrExtension::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ExtAbstractInterfaceDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ExtAbstractInterfaceDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ExtAbstractInterfaceDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ExtAbstractInterfaceDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ExtAbstractInterfaceDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ExtAbstractInterfaceDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ExtAbstractInterfaceDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::ExtInterfaceDef::dispatch(_req))
    return true;
  if (POA_CORBA::AbstractInterfaceDef::dispatch(_req))
    return true;
  if (POA_CORBA::InterfaceAttrExtension::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_LocalInterfaceDef(
    "010000000e00000046000000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f4c6f63616c496e746572666163654465663a312e3000"
    "120000004c6f63616c496e7465726661636544656600");
}

CORBA::LocalInterfaceDef::~LocalInterfaceDef() = default;

void* CORBA::LocalInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/LocalInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::InterfaceDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::LocalInterfaceDef_ptr CORBA::LocalInterfaceDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/LocalInterfaceDef:1.0"))
    return _duplicate(static_cast<CORBA::LocalInterfaceDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/LocalInterfaceDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/LocalInterfaceDef:1.0")) {
    CORBA::LocalInterfaceDef_stub* _o = new CORBA::LocalInterfaceDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::LocalInterfaceDef_ptr CORBA::LocalInterfaceDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::LocalInterfaceDef_stub::~LocalInterfaceDef_stub() = default;

CORBA::LocalInterfaceDef_stub_clp::LocalInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::LocalInterfaceDef_stub_clp::~LocalInterfaceDef_stub_clp() = default;

class _Marshaller_CORBA_LocalInterfaceDef : public CORBA::StaticTypeInfo {
  typedef CORBA::LocalInterfaceDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::LocalInterfaceDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_LocalInterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::LocalInterfaceDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/LocalInterfaceDef:1.0")) {
    ref = CORBA::LocalInterfaceDef::_duplicate(static_cast<CORBA::LocalInterfaceDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::LocalInterfaceDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::LocalInterfaceDef_stub* stub = new CORBA::LocalInterfaceDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_LocalInterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_LocalInterfaceDef::typecode() {
  return CORBA::_tc_LocalInterfaceDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_LocalInterfaceDef;

void operator<<=(CORBA::Any& _a, CORBA::LocalInterfaceDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_LocalInterfaceDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::LocalInterfaceDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_LocalInterfaceDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::LocalInterfaceDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_LocalInterfaceDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::LocalInterfaceDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::LocalInterfaceDef::~LocalInterfaceDef() = default;

CORBA::LocalInterfaceDef_ptr POA_CORBA::LocalInterfaceDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::LocalInterfaceDef::_narrow(_obj);
}

POA_CORBA::LocalInterfaceDef* POA_CORBA::LocalInterfaceDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/LocalInterfaceDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::LocalInterfaceDef*>(_p);
}

void* POA_CORBA::LocalInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/LocalInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::InterfaceDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::LocalInterfaceDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/LocalInterfaceDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::InterfaceDef::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::LocalInterfaceDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/LocalInterfaceDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::LocalInterfaceDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/LocalInterfaceDef:1.0");
}

CORBA::Object_ptr POA_CORBA::LocalInterfaceDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::LocalInterfaceDef_stub_clp(_poa, _obj);
}

void POA_CORBA::LocalInterfaceDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::LocalInterfaceDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::InterfaceDef::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtLocalInterfaceDef(
    "010000000e0000004d000000010000002b00000049444c3a6f6d672e6f72"
    "672f434f5242412f4578744c6f63616c496e746572666163654465663a31"
    "2e300000150000004578744c6f63616c496e7465726661636544656600");
}

CORBA::ExtLocalInterfaceDef::~ExtLocalInterfaceDef() = default;

void* CORBA::ExtLocalInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::ExtInterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::LocalInterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::InterfaceAttrExtension::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ExtLocalInterfaceDef_ptr CORBA::ExtLocalInterfaceDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0"))
    return _duplicate(static_cast<CORBA::ExtLocalInterfaceDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0")) {
    CORBA::ExtLocalInterfaceDef_stub* _o = new CORBA::ExtLocalInterfaceDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ExtLocalInterfaceDef_ptr CORBA::ExtLocalInterfaceDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ExtLocalInterfaceDef_stub::~ExtLocalInterfaceDef_stub() = default;

CORBA::ExtLocalInterfaceDef_stub_clp::ExtLocalInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ExtLocalInterfaceDef_stub_clp::~ExtLocalInterfaceDef_stub_clp() = default;

class _Marshaller_CORBA_ExtLocalInterfaceDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ExtLocalInterfaceDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ExtLocalInterfaceDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExtLocalInterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ExtLocalInterfaceDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0")) {
    ref = CORBA::ExtLocalInterfaceDef::_duplicate(static_cast<CORBA::ExtLocalInterfaceDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ExtLocalInterfaceDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ExtLocalInterfaceDef_stub* stub = new CORBA::ExtLocalInterfaceDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ExtLocalInterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExtLocalInterfaceDef::typecode() {
  return CORBA::_tc_ExtLocalInterfaceDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExtLocalInterfaceDef;

void operator<<=(CORBA::Any& _a, CORBA::ExtLocalInterfaceDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtLocalInterfaceDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExtLocalInterfaceDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtLocalInterfaceDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtLocalInterfaceDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExtLocalInterfaceDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ExtLocalInterfaceDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ExtLocalInterfaceDef::~ExtLocalInterfaceDef() = default;

CORBA::ExtLocalInterfaceDef_ptr POA_CORBA::ExtLocalInterfaceDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ExtLocalInterfaceDef::_narrow(_obj);
}

POA_CORBA::ExtLocalInterfaceDef* POA_CORBA::ExtLocalInterfaceDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ExtLocalInterfaceDef*>(_p);
}

void* POA_CORBA::ExtLocalInterfaceDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::ExtInterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::LocalInterfaceDef::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::InterfaceAttrExtension::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ExtLocalInterfaceDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::ExtInterfaceDef::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::LocalInterfaceDef::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::InterfaceAttrExtension::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ExtLocalInterfaceDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ExtLocalInterfaceDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ExtLocalInterfaceDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ExtLocalInterfaceDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ExtLocalInterfaceDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ExtLocalInterfaceDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ExtLocalInterfaceDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::ExtInterfaceDef::dispatch(_req))
    return true;
  if (POA_CORBA::LocalInterfaceDef::dispatch(_req))
    return true;
  if (POA_CORBA::InterfaceAttrExtension::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ValueMemberDef(
    "010000000e00000043000000010000002500000049444c3a6f6d672e6f72"
    "672f434f5242412f56616c75654d656d6265724465663a312e3000000000"
    "0f00000056616c75654d656d62657244656600");
}

CORBA::ValueMemberDef::~ValueMemberDef() = default;

void* CORBA::ValueMemberDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueMemberDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ValueMemberDef_ptr CORBA::ValueMemberDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ValueMemberDef:1.0"))
    return _duplicate(static_cast<CORBA::ValueMemberDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ValueMemberDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ValueMemberDef:1.0")) {
    CORBA::ValueMemberDef_stub* _o = new CORBA::ValueMemberDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ValueMemberDef_ptr CORBA::ValueMemberDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ValueMemberDef_stub::~ValueMemberDef_stub() = default;

CORBA::ValueMemberDef_stub_clp::ValueMemberDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ValueMemberDef_stub_clp::~ValueMemberDef_stub_clp() = default;

CORBA::TypeCode_ptr CORBA::ValueMemberDef_stub::type() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_type");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::IDLType_ptr CORBA::ValueMemberDef_stub::type_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_type_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ValueMemberDef_stub::type_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_type_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Visibility CORBA::ValueMemberDef_stub::access() {
  CORBA::Visibility _res{};
  CORBA::StaticAny __res(CORBA::_stc_short, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_access");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ValueMemberDef_stub::access(CORBA::Visibility value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_short, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_access");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::TypeCode_ptr CORBA::ValueMemberDef_stub_clp::type() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueMemberDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type();
  }
  return CORBA::ValueMemberDef_stub::type();
}

CORBA::IDLType_ptr CORBA::ValueMemberDef_stub_clp::type_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueMemberDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type_def();
  }
  return CORBA::ValueMemberDef_stub::type_def();
}

void CORBA::ValueMemberDef_stub_clp::type_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueMemberDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type_def(value);
  }
  return CORBA::ValueMemberDef_stub::type_def(value);
}

CORBA::Visibility CORBA::ValueMemberDef_stub_clp::access() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueMemberDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->access();
  }
  return CORBA::ValueMemberDef_stub::access();
}

void CORBA::ValueMemberDef_stub_clp::access(CORBA::Visibility value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueMemberDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->access(value);
  }
  return CORBA::ValueMemberDef_stub::access(value);
}

class _Marshaller_CORBA_ValueMemberDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ValueMemberDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ValueMemberDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ValueMemberDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ValueMemberDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ValueMemberDef:1.0")) {
    ref = CORBA::ValueMemberDef::_duplicate(static_cast<CORBA::ValueMemberDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ValueMemberDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ValueMemberDef_stub* stub = new CORBA::ValueMemberDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ValueMemberDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ValueMemberDef::typecode() {
  return CORBA::_tc_ValueMemberDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ValueMemberDef;

void operator<<=(CORBA::Any& _a, CORBA::ValueMemberDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueMemberDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ValueMemberDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueMemberDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueMemberDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ValueMemberDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ValueMemberDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ValueMemberDef::~ValueMemberDef() = default;

CORBA::ValueMemberDef_ptr POA_CORBA::ValueMemberDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ValueMemberDef::_narrow(_obj);
}

POA_CORBA::ValueMemberDef* POA_CORBA::ValueMemberDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ValueMemberDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ValueMemberDef*>(_p);
}

void* POA_CORBA::ValueMemberDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueMemberDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ValueMemberDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueMemberDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ValueMemberDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ValueMemberDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ValueMemberDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ValueMemberDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ValueMemberDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ValueMemberDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ValueMemberDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ValueMemberDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 0:
      if (strcmp(_op, "_set_access") == 0) {
        CORBA::Visibility value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_short, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        access(value);
        _req->write_results();
        return true;
      }
      break;
    case 2:
      if (strcmp(_op, "_get_type_def") == 0) {
        CORBA::IDLType_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = type_def();
        _req->write_results();
        return true;
      }
      break;
    case 5:
      if (strcmp(_op, "_get_access") == 0) {
        CORBA::Visibility _res{};
        CORBA::StaticAny __res(CORBA::_stc_short, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = access();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_type_def") == 0) {
        CORBA::IDLType_var value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        type_def(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "_get_type") == 0) {
        CORBA::TypeCode_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = type();
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst ValueDef::_tc_FullValueDescription(
    "010000000f00000014140000010000003400000049444c3a6f6d672e6f72"
    "672f434f5242412f56616c75654465662f46756c6c56616c756544657363"
    "72697074696f6e3a312e30001500000046756c6c56616c75654465736372"
    "697074696f6e000000000f000000050000006e616d650000000015000000"
    "44000000010000002100000049444c3a6f6d672e6f72672f434f5242412f"
    "4964656e7469666965723a312e30000000000b0000004964656e74696669"
    "657200001200000000000000030000006964000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000c00000069735f61627374726163740008000000"
    "0a00000069735f637573746f6d000000080000000b000000646566696e65"
    "645f696e00001500000048000000010000002300000049444c3a6f6d672e"
    "6f72672f434f5242412f5265706f7369746f727949643a312e3000000d00"
    "00005265706f7369746f7279496400000000120000000000000008000000"
    "76657273696f6e001500000044000000010000002200000049444c3a6f6d"
    "672e6f72672f434f5242412f56657273696f6e537065633a312e30000000"
    "0c00000056657273696f6e537065630012000000000000000b0000006f70"
    "65726174696f6e73000015000000f4070000010000002700000049444c3a"
    "6f6d672e6f72672f434f5242412f4f704465736372697074696f6e536571"
    "3a312e300000110000004f704465736372697074696f6e53657100000000"
    "13000000a4070000010000000f00000094070000010000002b0000004944"
    "4c3a6f6d672e6f72672f434f5242412f4f7065726174696f6e4465736372"
    "697074696f6e3a312e300000150000004f7065726174696f6e4465736372"
    "697074696f6e0000000009000000050000006e616d650000000015000000"
    "44000000010000002100000049444c3a6f6d672e6f72672f434f5242412f"
    "4964656e7469666965723a312e30000000000b0000004964656e74696669"
    "657200001200000000000000030000006964000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000b000000646566696e65645f696e000015000000"
    "48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
    "727949640000000012000000000000000800000076657273696f6e001500"
    "000044000000010000002200000049444c3a6f6d672e6f72672f434f5242"
    "412f56657273696f6e537065633a312e300000000c00000056657273696f"
    "6e5370656300120000000000000007000000726573756c7400000c000000"
    "050000006d6f646500000000110000006200000001000000240000004944"
    "4c3a6f6d672e6f72672f434f5242412f4f7065726174696f6e4d6f64653a"
    "312e30000e0000004f7065726174696f6e4d6f6465000000020000000a00"
    "00004f505f4e4f524d414c0000000a0000004f505f4f4e45574159000000"
    "09000000636f6e74657874730000000015000000ec000000010000002300"
    "000049444c3a6f6d672e6f72672f434f5242412f436f6e74657874496453"
    "65713a312e3000000d000000436f6e746578744964536571000000001300"
    "0000a4000000010000001500000094000000010000002800000049444c3a"
    "6f6d672e6f72672f434f5242412f436f6e746578744964656e7469666965"
    "723a312e300012000000436f6e746578744964656e746966696572000000"
    "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
    "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
    "74696669657200001200000000000000000000000b000000706172616d65"
    "74657273000015000000f0010000010000002800000049444c3a6f6d672e"
    "6f72672f434f5242412f5061724465736372697074696f6e5365713a312e"
    "3000120000005061724465736372697074696f6e53657100000013000000"
    "a0010000010000000f00000090010000010000002b00000049444c3a6f6d"
    "672e6f72672f434f5242412f506172616d65746572446573637269707469"
    "6f6e3a312e30000015000000506172616d65746572446573637269707469"
    "6f6e0000000004000000050000006e616d65000000001500000044000000"
    "010000002100000049444c3a6f6d672e6f72672f434f5242412f4964656e"
    "7469666965723a312e30000000000b0000004964656e7469666965720000"
    "12000000000000000500000074797065000000000c000000090000007479"
    "70655f646566000000000e00000034000000010000001e00000049444c3a"
    "6f6d672e6f72672f434f5242412f49444c547970653a312e300000000800"
    "000049444c5479706500050000006d6f6465000000001100000074000000"
    "010000002400000049444c3a6f6d672e6f72672f434f5242412f50617261"
    "6d657465724d6f64653a312e30000e000000506172616d657465724d6f64"
    "650000000300000009000000504152414d5f494e000000000a0000005041"
    "52414d5f4f55540000000c000000504152414d5f494e4f55540000000000"
    "0b000000657863657074696f6e730000150000002c020000010000002800"
    "000049444c3a6f6d672e6f72672f434f5242412f45786344657363726970"
    "74696f6e5365713a312e3000120000004578634465736372697074696f6e"
    "53657100000013000000dc010000010000000f000000cc01000001000000"
    "2b00000049444c3a6f6d672e6f72672f434f5242412f457863657074696f"
    "6e4465736372697074696f6e3a312e30000015000000457863657074696f"
    "6e4465736372697074696f6e0000000005000000050000006e616d650000"
    "00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
    "434f5242412f4964656e7469666965723a312e30000000000b0000004964"
    "656e74696669657200001200000000000000030000006964000015000000"
    "48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
    "727949640000000012000000000000000b000000646566696e65645f696e"
    "00001500000048000000010000002300000049444c3a6f6d672e6f72672f"
    "434f5242412f5265706f7369746f727949643a312e3000000d0000005265"
    "706f7369746f727949640000000012000000000000000800000076657273"
    "696f6e001500000044000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f56657273696f6e537065633a312e300000000c000000"
    "56657273696f6e5370656300120000000000000005000000747970650000"
    "00000c00000000000000000000000b000000617474726962757465730000"
    "15000000ac020000010000002900000049444c3a6f6d672e6f72672f434f"
    "5242412f417474724465736372697074696f6e5365713a312e3000000000"
    "13000000417474724465736372697074696f6e5365710000130000005802"
    "0000010000000f00000046020000010000002b00000049444c3a6f6d672e"
    "6f72672f434f5242412f4174747269627574654465736372697074696f6e"
    "3a312e300000150000004174747269627574654465736372697074696f6e"
    "0000000006000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "000000000000030000006964000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000b000000646566696e65645f696e000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000800000076657273696f6e001500000044000000"
    "010000002200000049444c3a6f6d672e6f72672f434f5242412f56657273"
    "696f6e537065633a312e300000000c00000056657273696f6e5370656300"
    "12000000000000000500000074797065000000000c000000050000006d6f"
    "6465000000001100000066000000010000002400000049444c3a6f6d672e"
    "6f72672f434f5242412f4174747269627574654d6f64653a312e30000e00"
    "00004174747269627574654d6f6465000000020000000c00000041545452"
    "5f4e4f524d414c000e000000415454525f524541444f4e4c590000000000"
    "0000080000006d656d626572730015000000b40200000100000025000000"
    "49444c3a6f6d672e6f72672f434f5242412f56616c75654d656d62657253"
    "65713a312e30000000000f00000056616c75654d656d6265725365710000"
    "1300000068020000010000000f0000005802000001000000220000004944"
    "4c3a6f6d672e6f72672f434f5242412f56616c75654d656d6265723a312e"
    "300000000c00000056616c75654d656d6265720007000000050000006e61"
    "6d65000000001500000044000000010000002100000049444c3a6f6d672e"
    "6f72672f434f5242412f4964656e7469666965723a312e30000000000b00"
    "00004964656e746966696572000012000000000000000300000069640000"
    "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
    "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
    "7369746f727949640000000012000000000000000b000000646566696e65"
    "645f696e00001500000048000000010000002300000049444c3a6f6d672e"
    "6f72672f434f5242412f5265706f7369746f727949643a312e3000000d00"
    "00005265706f7369746f7279496400000000120000000000000008000000"
    "76657273696f6e001500000044000000010000002200000049444c3a6f6d"
    "672e6f72672f434f5242412f56657273696f6e537065633a312e30000000"
    "0c00000056657273696f6e53706563001200000000000000050000007479"
    "7065000000000c00000009000000747970655f646566000000000e000000"
    "34000000010000001e00000049444c3a6f6d672e6f72672f434f5242412f"
    "49444c547970653a312e300000000800000049444c547970650007000000"
    "61636365737300001500000040000000010000002100000049444c3a6f6d"
    "672e6f72672f434f5242412f5669736962696c6974793a312e3000000000"
    "0b0000005669736962696c697479000002000000000000000d000000696e"
    "697469616c697a65727300000000150000005c0200000100000025000000"
    "49444c3a6f6d672e6f72672f434f5242412f496e697469616c697a657253"
    "65713a312e30000000000f000000496e697469616c697a65725365710000"
    "1300000010020000010000000f0000000002000001000000220000004944"
    "4c3a6f6d672e6f72672f434f5242412f496e697469616c697a65723a312e"
    "300000000c000000496e697469616c697a65720002000000080000006d65"
    "6d62657273001500000054010000010000002600000049444c3a6f6d672e"
    "6f72672f434f5242412f5374727563744d656d6265725365713a312e3000"
    "0000100000005374727563744d656d626572536571001300000008010000"
    "010000000f000000f8000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5374727563744d656d6265723a312e3000000d000000"
    "5374727563744d656d6265720000000003000000050000006e616d650000"
    "00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
    "434f5242412f4964656e7469666965723a312e30000000000b0000004964"
    "656e74696669657200001200000000000000050000007479706500000000"
    "0c00000009000000747970655f646566000000000e000000340000000100"
    "00001e00000049444c3a6f6d672e6f72672f434f5242412f49444c547970"
    "653a312e300000000800000049444c547970650000000000050000006e61"
    "6d65000000001500000044000000010000002100000049444c3a6f6d672e"
    "6f72672f434f5242412f4964656e7469666965723a312e30000000000b00"
    "00004964656e746966696572000012000000000000000000000015000000"
    "737570706f727465645f696e74657266616365730000000015000000a400"
    "0000010000002600000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949645365713a312e30000000100000005265706f7369"
    "746f72794964536571001300000058000000010000001500000048000000"
    "010000002300000049444c3a6f6d672e6f72672f434f5242412f5265706f"
    "7369746f727949643a312e3000000d0000005265706f7369746f72794964"
    "000000001200000000000000000000001500000061627374726163745f62"
    "6173655f76616c7565730000000015000000a40000000100000026000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "5365713a312e30000000100000005265706f7369746f7279496453657100"
    "130000005800000001000000150000004800000001000000230000004944"
    "4c3a6f6d672e6f72672f434f5242412f5265706f7369746f727949643a31"
    "2e3000000d0000005265706f7369746f7279496400000000120000000000"
    "0000000000000f00000069735f7472756e63617461626c65000008000000"
    "0b000000626173655f76616c756500001500000048000000010000002300"
    "000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f7279"
    "49643a312e3000000d0000005265706f7369746f72794964000000001200"
    "0000000000000500000074797065000000000c000000");
}

class _Marshaller_CORBA_ValueDef_FullValueDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::ValueDef::FullValueDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ValueDef_FullValueDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_abstract) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_custom) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         _marshaller__seq_CORBA_OperationDescription->demarshal(dc, &s.operations) &&
         _marshaller__seq_CORBA_AttributeDescription->demarshal(dc, &s.attributes) &&
         _marshaller__seq_CORBA_ValueMember->demarshal(dc, &s.members) &&
         _marshaller__seq_CORBA_Initializer->demarshal(dc, &s.initializers) &&
         CORBA::_stcseq_string->demarshal(dc, &s.supported_interfaces) &&
         CORBA::_stcseq_string->demarshal(dc, &s.abstract_base_values) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_truncatable) &&
         CORBA::_stc_string->demarshal(dc, &s.base_value._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ValueDef_FullValueDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_boolean->marshal(ec, &s.is_abstract);
  CORBA::_stc_boolean->marshal(ec, &s.is_custom);
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  _marshaller__seq_CORBA_OperationDescription->marshal(ec, &s.operations);
  _marshaller__seq_CORBA_AttributeDescription->marshal(ec, &s.attributes);
  _marshaller__seq_CORBA_ValueMember->marshal(ec, &s.members);
  _marshaller__seq_CORBA_Initializer->marshal(ec, &s.initializers);
  CORBA::_stcseq_string->marshal(ec, &s.supported_interfaces);
  CORBA::_stcseq_string->marshal(ec, &s.abstract_base_values);
  CORBA::_stc_boolean->marshal(ec, &s.is_truncatable);
  CORBA::_stc_string->marshal(ec, &s.base_value.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ValueDef_FullValueDescription::typecode() {
  return CORBA::ValueDef::_tc_FullValueDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ValueDef_FullValueDescription;

void operator<<=(CORBA::Any& _a, const CORBA::ValueDef::FullValueDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueDef_FullValueDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ValueDef::FullValueDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueDef::FullValueDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueDef_FullValueDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ValueDef::FullValueDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ValueDef_FullValueDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::ValueDef::FullValueDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ValueDef(
    "010000000e00000035000000010000001f00000049444c3a6f6d672e6f72"
    "672f434f5242412f56616c75654465663a312e3000000900000056616c75"
    "6544656600");
}

CORBA::ValueDef::~ValueDef() = default;

void* CORBA::ValueDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::Container::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  if (void* _p = CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ValueDef_ptr CORBA::ValueDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ValueDef:1.0"))
    return _duplicate(static_cast<CORBA::ValueDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ValueDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ValueDef:1.0")) {
    CORBA::ValueDef_stub* _o = new CORBA::ValueDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ValueDef_ptr CORBA::ValueDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ValueDef_stub::~ValueDef_stub() = default;

CORBA::ValueDef_stub_clp::ValueDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ValueDef_stub_clp::~ValueDef_stub_clp() = default;

CORBA::InterfaceDefSeq* CORBA::ValueDef_stub::supported_interfaces() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_InterfaceDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_supported_interfaces");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::InterfaceDefSeq*>(__res._retn());
}

void CORBA::ValueDef_stub::supported_interfaces(const CORBA::InterfaceDefSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_InterfaceDef, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_supported_interfaces");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::InitializerSeq* CORBA::ValueDef_stub::initializers() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_Initializer, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_initializers");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::InitializerSeq*>(__res._retn());
}

void CORBA::ValueDef_stub::initializers(const CORBA::InitializerSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_Initializer, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_initializers");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ValueDef_ptr CORBA::ValueDef_stub::base_value() {
  CORBA::ValueDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ValueDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_base_value");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ValueDef_stub::base_value(CORBA::ValueDef_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_ValueDef, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_base_value");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ValueDefSeq* CORBA::ValueDef_stub::abstract_base_values() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ValueDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_abstract_base_values");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ValueDefSeq*>(__res._retn());
}

void CORBA::ValueDef_stub::abstract_base_values(const CORBA::ValueDefSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ValueDef, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_abstract_base_values");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Boolean CORBA::ValueDef_stub::is_abstract() {
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_is_abstract");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ValueDef_stub::is_abstract(CORBA::Boolean value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_boolean, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_is_abstract");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Boolean CORBA::ValueDef_stub::is_custom() {
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_is_custom");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ValueDef_stub::is_custom(CORBA::Boolean value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_boolean, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_is_custom");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Boolean CORBA::ValueDef_stub::is_truncatable() {
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_is_truncatable");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ValueDef_stub::is_truncatable(CORBA::Boolean value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_boolean, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_is_truncatable");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Boolean CORBA::ValueDef_stub::is_a(const char* id) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "is_a");
  __req.add_in_arg(&_sa_id);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ValueDef::FullValueDescription* CORBA::ValueDef_stub::describe_value() {
  CORBA::StaticAny __res(_marshaller_CORBA_ValueDef_FullValueDescription, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "describe_value");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ValueDef::FullValueDescription*>(__res._retn());
}

CORBA::ValueMemberDef_ptr CORBA::ValueDef_stub::create_value_member(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::Visibility access) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type, FALSE);
  CORBA::StaticAny _sa_access(CORBA::_stc_short, &access, FALSE);
  CORBA::ValueMemberDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ValueMemberDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_value_member");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_type);
  __req.add_in_arg(&_sa_access);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::AttributeDef_ptr CORBA::ValueDef_stub::create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type, FALSE);
  CORBA::StaticAny _sa_mode(_marshaller_CORBA_AttributeMode, &mode, FALSE);
  CORBA::AttributeDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_AttributeDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_attribute");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_type);
  __req.add_in_arg(&_sa_mode);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::OperationDef_ptr CORBA::ValueDef_stub::create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_result(_marshaller_CORBA_IDLType, &result, FALSE);
  CORBA::StaticAny _sa_mode(_marshaller_CORBA_OperationMode, &mode, FALSE);
  CORBA::StaticAny _sa_params(_marshaller__seq_CORBA_ParameterDescription, &params, FALSE);
  CORBA::StaticAny _sa_exceptions(_marshaller__seq_CORBA_ExceptionDef, &exceptions, FALSE);
  CORBA::StaticAny _sa_contexts(CORBA::_stcseq_string, &contexts, FALSE);
  CORBA::OperationDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_OperationDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_operation");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_result);
  __req.add_in_arg(&_sa_mode);
  __req.add_in_arg(&_sa_params);
  __req.add_in_arg(&_sa_exceptions);
  __req.add_in_arg(&_sa_contexts);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::InterfaceDefSeq* CORBA::ValueDef_stub_clp::supported_interfaces() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->supported_interfaces();
  }
  return CORBA::ValueDef_stub::supported_interfaces();
}

void CORBA::ValueDef_stub_clp::supported_interfaces(const CORBA::InterfaceDefSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->supported_interfaces(value);
  }
  return CORBA::ValueDef_stub::supported_interfaces(value);
}

CORBA::InitializerSeq* CORBA::ValueDef_stub_clp::initializers() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->initializers();
  }
  return CORBA::ValueDef_stub::initializers();
}

void CORBA::ValueDef_stub_clp::initializers(const CORBA::InitializerSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->initializers(value);
  }
  return CORBA::ValueDef_stub::initializers(value);
}

CORBA::ValueDef_ptr CORBA::ValueDef_stub_clp::base_value() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->base_value();
  }
  return CORBA::ValueDef_stub::base_value();
}

void CORBA::ValueDef_stub_clp::base_value(CORBA::ValueDef_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->base_value(value);
  }
  return CORBA::ValueDef_stub::base_value(value);
}

CORBA::ValueDefSeq* CORBA::ValueDef_stub_clp::abstract_base_values() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->abstract_base_values();
  }
  return CORBA::ValueDef_stub::abstract_base_values();
}

void CORBA::ValueDef_stub_clp::abstract_base_values(const CORBA::ValueDefSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->abstract_base_values(value);
  }
  return CORBA::ValueDef_stub::abstract_base_values(value);
}

CORBA::Boolean CORBA::ValueDef_stub_clp::is_abstract() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->is_abstract();
  }
  return CORBA::ValueDef_stub::is_abstract();
}

void CORBA::ValueDef_stub_clp::is_abstract(CORBA::Boolean value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->is_abstract(value);
  }
  return CORBA::ValueDef_stub::is_abstract(value);
}

CORBA::Boolean CORBA::ValueDef_stub_clp::is_custom() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->is_custom();
  }
  return CORBA::ValueDef_stub::is_custom();
}

void CORBA::ValueDef_stub_clp::is_custom(CORBA::Boolean value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->is_custom(value);
  }
  return CORBA::ValueDef_stub::is_custom(value);
}

CORBA::Boolean CORBA::ValueDef_stub_clp::is_truncatable() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->is_truncatable();
  }
  return CORBA::ValueDef_stub::is_truncatable();
}

void CORBA::ValueDef_stub_clp::is_truncatable(CORBA::Boolean value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->is_truncatable(value);
  }
  return CORBA::ValueDef_stub::is_truncatable(value);
}

CORBA::Boolean CORBA::ValueDef_stub_clp::is_a(const char* id) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->is_a(id);
  }
  return CORBA::ValueDef_stub::is_a(id);
}

CORBA::ValueDef::FullValueDescription* CORBA::ValueDef_stub_clp::describe_value() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->describe_value();
  }
  return CORBA::ValueDef_stub::describe_value();
}

CORBA::ValueMemberDef_ptr CORBA::ValueDef_stub_clp::create_value_member(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::Visibility access) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_value_member(id, name, version, type, access);
  }
  return CORBA::ValueDef_stub::create_value_member(id, name, version, type, access);
}

CORBA::AttributeDef_ptr CORBA::ValueDef_stub_clp::create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_attribute(id, name, version, type, mode);
  }
  return CORBA::ValueDef_stub::create_attribute(id, name, version, type, mode);
}

CORBA::OperationDef_ptr CORBA::ValueDef_stub_clp::create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_operation(id, name, version, result, mode, params, exceptions, contexts);
  }
  return CORBA::ValueDef_stub::create_operation(id, name, version, result, mode, params, exceptions, contexts);
}

class _Marshaller_CORBA_ValueDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ValueDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ValueDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ValueDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ValueDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ValueDef:1.0")) {
    ref = CORBA::ValueDef::_duplicate(static_cast<CORBA::ValueDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ValueDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ValueDef_stub* stub = new CORBA::ValueDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ValueDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ValueDef::typecode() {
  return CORBA::_tc_ValueDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ValueDef;

void operator<<=(CORBA::Any& _a, CORBA::ValueDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ValueDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ValueDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ValueDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ValueDef::~ValueDef() = default;

CORBA::ValueDef_ptr POA_CORBA::ValueDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ValueDef::_narrow(_obj);
}

POA_CORBA::ValueDef* POA_CORBA::ValueDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ValueDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ValueDef*>(_p);
}

void* POA_CORBA::ValueDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::Container::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::Contained::_narrow_helper(_repoid))
    return _p;
  if (void* _p = POA_CORBA::IDLType::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ValueDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::Container::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::Contained::_is_a(_repoid))
    return TRUE;
  if (POA_CORBA::IDLType::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ValueDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ValueDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ValueDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ValueDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ValueDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ValueDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ValueDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ValueDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 29)) {
    case 0:
      if (strcmp(_op, "_set_supported_interfaces") == 0) {
        CORBA::InterfaceDefSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_InterfaceDef, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        supported_interfaces(value);
        _req->write_results();
        return true;
      }
      break;
    case 4:
      if (strcmp(_op, "create_value_member") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var type{};
        CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_type);
        CORBA::Visibility access{};
        CORBA::StaticAny _sa_access(CORBA::_stc_short, &access, FALSE);
        _req->add_in_arg(&_sa_access);
        CORBA::ValueMemberDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ValueMemberDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_value_member(id.in(), name.in(), version.in(), type.in(), access);
        _req->write_results();
        return true;
      }
      break;
    case 5:
      if (strcmp(_op, "describe_value") == 0) {
        CORBA::StaticAny __res(_marshaller_CORBA_ValueDef_FullValueDescription);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller_CORBA_ValueDef_FullValueDescription, describe_value(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "_get_supported_interfaces") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_InterfaceDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_InterfaceDef, supported_interfaces(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 8:
      if (strcmp(_op, "is_a") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = is_a(id.in());
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_is_abstract") == 0) {
        CORBA::Boolean value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_boolean, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        is_abstract(value);
        _req->write_results();
        return true;
      }
      break;
    case 10:
      if (strcmp(_op, "_get_is_abstract") == 0) {
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = is_abstract();
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_get_is_truncatable") == 0) {
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = is_truncatable();
        _req->write_results();
        return true;
      }
      break;
    case 11:
      if (strcmp(_op, "_set_abstract_base_values") == 0) {
        CORBA::ValueDefSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ValueDef, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        abstract_base_values(value);
        _req->write_results();
        return true;
      }
      break;
    case 13:
      if (strcmp(_op, "create_attribute") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var type{};
        CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_type);
        CORBA::AttributeMode mode{};
        CORBA::StaticAny _sa_mode(_marshaller_CORBA_AttributeMode, &mode, FALSE);
        _req->add_in_arg(&_sa_mode);
        CORBA::AttributeDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_AttributeDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_attribute(id.in(), name.in(), version.in(), type.in(), mode);
        _req->write_results();
        return true;
      }
      break;
    case 14:
      if (strcmp(_op, "create_operation") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var result{};
        CORBA::StaticAny _sa_result(_marshaller_CORBA_IDLType, &result._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_result);
        CORBA::OperationMode mode{};
        CORBA::StaticAny _sa_mode(_marshaller_CORBA_OperationMode, &mode, FALSE);
        _req->add_in_arg(&_sa_mode);
        CORBA::ParDescriptionSeq params{};
        CORBA::StaticAny _sa_params(_marshaller__seq_CORBA_ParameterDescription, &params, FALSE);
        _req->add_in_arg(&_sa_params);
        CORBA::ExceptionDefSeq exceptions{};
        CORBA::StaticAny _sa_exceptions(_marshaller__seq_CORBA_ExceptionDef, &exceptions, FALSE);
        _req->add_in_arg(&_sa_exceptions);
        CORBA::ContextIdSeq contexts{};
        CORBA::StaticAny _sa_contexts(CORBA::_stcseq_string, &contexts, FALSE);
        _req->add_in_arg(&_sa_contexts);
        CORBA::OperationDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_OperationDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_operation(id.in(), name.in(), version.in(), result.in(), mode, params, exceptions, contexts);
        _req->write_results();
        return true;
      }
      break;
    case 15:
      if (strcmp(_op, "_set_base_value") == 0) {
        CORBA::ValueDef_var value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_ValueDef, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        base_value(value.in());
        _req->write_results();
        return true;
      }
      break;
    case 16:
      if (strcmp(_op, "_get_base_value") == 0) {
        CORBA::ValueDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ValueDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = base_value();
        _req->write_results();
        return true;
      }
      break;
    case 18:
      if (strcmp(_op, "_get_is_custom") == 0) {
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = is_custom();
        _req->write_results();
        return true;
      }
      break;
    case 24:
      if (strcmp(_op, "_set_initializers") == 0) {
        CORBA::InitializerSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_Initializer, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        initializers(value);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_is_custom") == 0) {
        CORBA::Boolean value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_boolean, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        is_custom(value);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_is_truncatable") == 0) {
        CORBA::Boolean value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_boolean, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        is_truncatable(value);
        _req->write_results();
        return true;
      }
      break;
    case 25:
      if (strcmp(_op, "_get_abstract_base_values") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ValueDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ValueDef, abstract_base_values(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 27:
      if (strcmp(_op, "_get_initializers") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_Initializer);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_Initializer, initializers(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::Container::dispatch(_req))
    return true;
  if (POA_CORBA::Contained::dispatch(_req))
    return true;
  if (POA_CORBA::IDLType::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ValueDescription(
    "010000000f000000e4030000010000002700000049444c3a6f6d672e6f72"
    "672f434f5242412f56616c75654465736372697074696f6e3a312e300000"
    "1100000056616c75654465736372697074696f6e000000000a0000000500"
    "00006e616d65000000001500000044000000010000002100000049444c3a"
    "6f6d672e6f72672f434f5242412f4964656e7469666965723a312e300000"
    "00000b0000004964656e7469666965720000120000000000000003000000"
    "696400001500000048000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
    "5265706f7369746f727949640000000012000000000000000c0000006973"
    "5f616273747261637400080000000a00000069735f637573746f6d000000"
    "080000000b000000646566696e65645f696e000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000800000076657273696f6e001500000044000000"
    "010000002200000049444c3a6f6d672e6f72672f434f5242412f56657273"
    "696f6e537065633a312e300000000c00000056657273696f6e5370656300"
    "120000000000000015000000737570706f727465645f696e746572666163"
    "65730000000015000000a4000000010000002600000049444c3a6f6d672e"
    "6f72672f434f5242412f5265706f7369746f727949645365713a312e3000"
    "0000100000005265706f7369746f72794964536571001300000058000000"
    "010000001500000048000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
    "5265706f7369746f72794964000000001200000000000000000000001500"
    "000061627374726163745f626173655f76616c7565730000000015000000"
    "a4000000010000002600000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949645365713a312e30000000100000005265706f"
    "7369746f7279496453657100130000005800000001000000150000004800"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
    "4964000000001200000000000000000000000f00000069735f7472756e63"
    "617461626c650000080000000b000000626173655f76616c756500001500"
    "000048000000010000002300000049444c3a6f6d672e6f72672f434f5242"
    "412f5265706f7369746f727949643a312e3000000d0000005265706f7369"
    "746f72794964000000001200000000000000");
}

class _Marshaller_CORBA_ValueDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::ValueDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ValueDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_abstract) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_custom) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stcseq_string->demarshal(dc, &s.supported_interfaces) &&
         CORBA::_stcseq_string->demarshal(dc, &s.abstract_base_values) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_truncatable) &&
         CORBA::_stc_string->demarshal(dc, &s.base_value._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ValueDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_boolean->marshal(ec, &s.is_abstract);
  CORBA::_stc_boolean->marshal(ec, &s.is_custom);
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stcseq_string->marshal(ec, &s.supported_interfaces);
  CORBA::_stcseq_string->marshal(ec, &s.abstract_base_values);
  CORBA::_stc_boolean->marshal(ec, &s.is_truncatable);
  CORBA::_stc_string->marshal(ec, &s.base_value.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ValueDescription::typecode() {
  return CORBA::_tc_ValueDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ValueDescription;

void operator<<=(CORBA::Any& _a, const CORBA::ValueDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ValueDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ValueDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ValueDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::ValueDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst ExtValueDef::_tc_ExtFullValueDescription(
    "010000000f000000bc1b0000010000003a00000049444c3a6f6d672e6f72"
    "672f434f5242412f45787456616c75654465662f45787446756c6c56616c"
    "75654465736372697074696f6e3a312e300000001800000045787446756c"
    "6c56616c75654465736372697074696f6e000f000000050000006e616d65"
    "000000001500000044000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f4964656e7469666965723a312e30000000000b000000"
    "4964656e7469666965720000120000000000000003000000696400001500"
    "000048000000010000002300000049444c3a6f6d672e6f72672f434f5242"
    "412f5265706f7369746f727949643a312e3000000d0000005265706f7369"
    "746f727949640000000012000000000000000c00000069735f6162737472"
    "61637400080000000a00000069735f637573746f6d000000080000000b00"
    "0000646566696e65645f696e000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000800000076657273696f6e001500000044000000010000002200"
    "000049444c3a6f6d672e6f72672f434f5242412f56657273696f6e537065"
    "633a312e300000000c00000056657273696f6e5370656300120000000000"
    "00000b0000006f7065726174696f6e73000015000000f407000001000000"
    "2700000049444c3a6f6d672e6f72672f434f5242412f4f70446573637269"
    "7074696f6e5365713a312e300000110000004f704465736372697074696f"
    "6e5365710000000013000000a4070000010000000f000000940700000100"
    "00002b00000049444c3a6f6d672e6f72672f434f5242412f4f7065726174"
    "696f6e4465736372697074696f6e3a312e300000150000004f7065726174"
    "696f6e4465736372697074696f6e0000000009000000050000006e616d65"
    "000000001500000044000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f4964656e7469666965723a312e30000000000b000000"
    "4964656e7469666965720000120000000000000003000000696400001500"
    "000048000000010000002300000049444c3a6f6d672e6f72672f434f5242"
    "412f5265706f7369746f727949643a312e3000000d0000005265706f7369"
    "746f727949640000000012000000000000000b000000646566696e65645f"
    "696e00001500000048000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
    "5265706f7369746f72794964000000001200000000000000080000007665"
    "7273696f6e001500000044000000010000002200000049444c3a6f6d672e"
    "6f72672f434f5242412f56657273696f6e537065633a312e300000000c00"
    "000056657273696f6e537065630012000000000000000700000072657375"
    "6c7400000c000000050000006d6f64650000000011000000620000000100"
    "00002400000049444c3a6f6d672e6f72672f434f5242412f4f7065726174"
    "696f6e4d6f64653a312e30000e0000004f7065726174696f6e4d6f646500"
    "0000020000000a0000004f505f4e4f524d414c0000000a0000004f505f4f"
    "4e4557415900000009000000636f6e74657874730000000015000000ec00"
    "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f436f"
    "6e7465787449645365713a312e3000000d000000436f6e74657874496453"
    "65710000000013000000a400000001000000150000009400000001000000"
    "2800000049444c3a6f6d672e6f72672f434f5242412f436f6e7465787449"
    "64656e7469666965723a312e300012000000436f6e746578744964656e74"
    "69666965720000001500000044000000010000002100000049444c3a6f6d"
    "672e6f72672f434f5242412f4964656e7469666965723a312e3000000000"
    "0b0000004964656e74696669657200001200000000000000000000000b00"
    "0000706172616d6574657273000015000000f00100000100000028000000"
    "49444c3a6f6d672e6f72672f434f5242412f506172446573637269707469"
    "6f6e5365713a312e3000120000005061724465736372697074696f6e5365"
    "7100000013000000a0010000010000000f00000090010000010000002b00"
    "000049444c3a6f6d672e6f72672f434f5242412f506172616d6574657244"
    "65736372697074696f6e3a312e30000015000000506172616d6574657244"
    "65736372697074696f6e0000000004000000050000006e616d6500000000"
    "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
    "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
    "746966696572000012000000000000000500000074797065000000000c00"
    "000009000000747970655f646566000000000e0000003400000001000000"
    "1e00000049444c3a6f6d672e6f72672f434f5242412f49444c547970653a"
    "312e300000000800000049444c5479706500050000006d6f646500000000"
    "1100000074000000010000002400000049444c3a6f6d672e6f72672f434f"
    "5242412f506172616d657465724d6f64653a312e30000e00000050617261"
    "6d657465724d6f64650000000300000009000000504152414d5f494e0000"
    "00000a000000504152414d5f4f55540000000c000000504152414d5f494e"
    "4f555400000000000b000000657863657074696f6e730000150000002c02"
    "0000010000002800000049444c3a6f6d672e6f72672f434f5242412f4578"
    "634465736372697074696f6e5365713a312e300012000000457863446573"
    "6372697074696f6e53657100000013000000dc010000010000000f000000"
    "cc010000010000002b00000049444c3a6f6d672e6f72672f434f5242412f"
    "457863657074696f6e4465736372697074696f6e3a312e30000015000000"
    "457863657074696f6e4465736372697074696f6e00000000050000000500"
    "00006e616d65000000001500000044000000010000002100000049444c3a"
    "6f6d672e6f72672f434f5242412f4964656e7469666965723a312e300000"
    "00000b0000004964656e7469666965720000120000000000000003000000"
    "696400001500000048000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
    "5265706f7369746f727949640000000012000000000000000b0000006465"
    "66696e65645f696e00001500000048000000010000002300000049444c3a"
    "6f6d672e6f72672f434f5242412f5265706f7369746f727949643a312e30"
    "00000d0000005265706f7369746f72794964000000001200000000000000"
    "0800000076657273696f6e00150000004400000001000000220000004944"
    "4c3a6f6d672e6f72672f434f5242412f56657273696f6e537065633a312e"
    "300000000c00000056657273696f6e537065630012000000000000000500"
    "000074797065000000000c00000000000000000000000b00000061747472"
    "69627574657300001500000044070000010000002c00000049444c3a6f6d"
    "672e6f72672f434f5242412f457874417474724465736372697074696f6e"
    "5365713a312e300016000000457874417474724465736372697074696f6e"
    "53657100000013000000ec060000010000000f000000dc06000001000000"
    "2e00000049444c3a6f6d672e6f72672f434f5242412f4578744174747269"
    "627574654465736372697074696f6e3a312e300000001800000045787441"
    "74747269627574654465736372697074696f6e0008000000050000006e61"
    "6d65000000001500000044000000010000002100000049444c3a6f6d672e"
    "6f72672f434f5242412f4964656e7469666965723a312e30000000000b00"
    "00004964656e746966696572000012000000000000000300000069640000"
    "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
    "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
    "7369746f727949640000000012000000000000000b000000646566696e65"
    "645f696e00001500000048000000010000002300000049444c3a6f6d672e"
    "6f72672f434f5242412f5265706f7369746f727949643a312e3000000d00"
    "00005265706f7369746f7279496400000000120000000000000008000000"
    "76657273696f6e001500000044000000010000002200000049444c3a6f6d"
    "672e6f72672f434f5242412f56657273696f6e537065633a312e30000000"
    "0c00000056657273696f6e53706563001200000000000000050000007479"
    "7065000000000c000000050000006d6f6465000000001100000066000000"
    "010000002400000049444c3a6f6d672e6f72672f434f5242412f41747472"
    "69627574654d6f64653a312e30000e0000004174747269627574654d6f64"
    "65000000020000000c000000415454525f4e4f524d414c000e0000004154"
    "54525f524541444f4e4c590000000f0000006765745f657863657074696f"
    "6e730000150000002c020000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f4578634465736372697074696f6e5365713a312e3000"
    "120000004578634465736372697074696f6e53657100000013000000dc01"
    "0000010000000f000000cc010000010000002b00000049444c3a6f6d672e"
    "6f72672f434f5242412f457863657074696f6e4465736372697074696f6e"
    "3a312e30000015000000457863657074696f6e4465736372697074696f6e"
    "0000000005000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "000000000000030000006964000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000b000000646566696e65645f696e000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000800000076657273696f6e001500000044000000"
    "010000002200000049444c3a6f6d672e6f72672f434f5242412f56657273"
    "696f6e537065633a312e300000000c00000056657273696f6e5370656300"
    "12000000000000000500000074797065000000000c000000000000000f00"
    "00007365745f657863657074696f6e730000150000002c02000001000000"
    "2800000049444c3a6f6d672e6f72672f434f5242412f4578634465736372"
    "697074696f6e5365713a312e300012000000457863446573637269707469"
    "6f6e53657100000013000000dc010000010000000f000000cc0100000100"
    "00002b00000049444c3a6f6d672e6f72672f434f5242412f457863657074"
    "696f6e4465736372697074696f6e3a312e30000015000000457863657074"
    "696f6e4465736372697074696f6e0000000005000000050000006e616d65"
    "000000001500000044000000010000002100000049444c3a6f6d672e6f72"
    "672f434f5242412f4964656e7469666965723a312e30000000000b000000"
    "4964656e7469666965720000120000000000000003000000696400001500"
    "000048000000010000002300000049444c3a6f6d672e6f72672f434f5242"
    "412f5265706f7369746f727949643a312e3000000d0000005265706f7369"
    "746f727949640000000012000000000000000b000000646566696e65645f"
    "696e00001500000048000000010000002300000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
    "5265706f7369746f72794964000000001200000000000000080000007665"
    "7273696f6e001500000044000000010000002200000049444c3a6f6d672e"
    "6f72672f434f5242412f56657273696f6e537065633a312e300000000c00"
    "000056657273696f6e537065630012000000000000000500000074797065"
    "000000000c0000000000000000000000080000006d656d62657273001500"
    "0000b4020000010000002500000049444c3a6f6d672e6f72672f434f5242"
    "412f56616c75654d656d6265725365713a312e30000000000f0000005661"
    "6c75654d656d62657253657100001300000068020000010000000f000000"
    "58020000010000002200000049444c3a6f6d672e6f72672f434f5242412f"
    "56616c75654d656d6265723a312e300000000c00000056616c75654d656d"
    "6265720007000000050000006e616d650000000015000000440000000100"
    "00002100000049444c3a6f6d672e6f72672f434f5242412f4964656e7469"
    "666965723a312e30000000000b0000004964656e74696669657200001200"
    "000000000000030000006964000015000000480000000100000023000000"
    "49444c3a6f6d672e6f72672f434f5242412f5265706f7369746f72794964"
    "3a312e3000000d0000005265706f7369746f727949640000000012000000"
    "000000000b000000646566696e65645f696e000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000800000076657273696f6e001500000044000000"
    "010000002200000049444c3a6f6d672e6f72672f434f5242412f56657273"
    "696f6e537065633a312e300000000c00000056657273696f6e5370656300"
    "12000000000000000500000074797065000000000c000000090000007479"
    "70655f646566000000000e00000034000000010000001e00000049444c3a"
    "6f6d672e6f72672f434f5242412f49444c547970653a312e300000000800"
    "000049444c54797065000700000061636365737300001500000040000000"
    "010000002100000049444c3a6f6d672e6f72672f434f5242412f56697369"
    "62696c6974793a312e30000000000b0000005669736962696c6974790000"
    "02000000000000000d000000696e697469616c697a657273000000001500"
    "000064050000010000002800000049444c3a6f6d672e6f72672f434f5242"
    "412f457874496e697469616c697a65725365713a312e3000120000004578"
    "74496e697469616c697a6572536571000000130000001405000001000000"
    "0f00000004050000010000002500000049444c3a6f6d672e6f72672f434f"
    "5242412f457874496e697469616c697a65723a312e30000000000f000000"
    "457874496e697469616c697a6572000004000000080000006d656d626572"
    "73001500000054010000010000002600000049444c3a6f6d672e6f72672f"
    "434f5242412f5374727563744d656d6265725365713a312e300000001000"
    "00005374727563744d656d62657253657100130000000801000001000000"
    "0f000000f8000000010000002300000049444c3a6f6d672e6f72672f434f"
    "5242412f5374727563744d656d6265723a312e3000000d00000053747275"
    "63744d656d6265720000000003000000050000006e616d65000000001500"
    "000044000000010000002100000049444c3a6f6d672e6f72672f434f5242"
    "412f4964656e7469666965723a312e30000000000b0000004964656e7469"
    "66696572000012000000000000000500000074797065000000000c000000"
    "09000000747970655f646566000000000e00000034000000010000001e00"
    "000049444c3a6f6d672e6f72672f434f5242412f49444c547970653a312e"
    "300000000800000049444c5479706500000000000f000000657863657074"
    "696f6e735f6465660000150000009c000000010000002600000049444c3a"
    "6f6d672e6f72672f434f5242412f457863657074696f6e4465665365713a"
    "312e3000000010000000457863657074696f6e4465665365710013000000"
    "50000000010000000e0000003d000000010000002300000049444c3a6f6d"
    "672e6f72672f434f5242412f457863657074696f6e4465663a312e300000"
    "0d000000457863657074696f6e44656600000000000000000b0000006578"
    "63657074696f6e730000150000002c020000010000002800000049444c3a"
    "6f6d672e6f72672f434f5242412f4578634465736372697074696f6e5365"
    "713a312e3000120000004578634465736372697074696f6e536571000000"
    "13000000dc010000010000000f000000cc010000010000002b0000004944"
    "4c3a6f6d672e6f72672f434f5242412f457863657074696f6e4465736372"
    "697074696f6e3a312e30000015000000457863657074696f6e4465736372"
    "697074696f6e0000000005000000050000006e616d650000000015000000"
    "44000000010000002100000049444c3a6f6d672e6f72672f434f5242412f"
    "4964656e7469666965723a312e30000000000b0000004964656e74696669"
    "657200001200000000000000030000006964000015000000480000000100"
    "00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
    "746f727949643a312e3000000d0000005265706f7369746f727949640000"
    "000012000000000000000b000000646566696e65645f696e000015000000"
    "48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
    "727949640000000012000000000000000800000076657273696f6e001500"
    "000044000000010000002200000049444c3a6f6d672e6f72672f434f5242"
    "412f56657273696f6e537065633a312e300000000c00000056657273696f"
    "6e537065630012000000000000000500000074797065000000000c000000"
    "00000000050000006e616d65000000001500000044000000010000002100"
    "000049444c3a6f6d672e6f72672f434f5242412f4964656e746966696572"
    "3a312e30000000000b0000004964656e7469666965720000120000000000"
    "00000000000015000000737570706f727465645f696e7465726661636573"
    "0000000015000000a4000000010000002600000049444c3a6f6d672e6f72"
    "672f434f5242412f5265706f7369746f727949645365713a312e30000000"
    "100000005265706f7369746f727949645365710013000000580000000100"
    "00001500000048000000010000002300000049444c3a6f6d672e6f72672f"
    "434f5242412f5265706f7369746f727949643a312e3000000d0000005265"
    "706f7369746f727949640000000012000000000000000000000015000000"
    "61627374726163745f626173655f76616c7565730000000015000000a400"
    "0000010000002600000049444c3a6f6d672e6f72672f434f5242412f5265"
    "706f7369746f727949645365713a312e30000000100000005265706f7369"
    "746f72794964536571001300000058000000010000001500000048000000"
    "010000002300000049444c3a6f6d672e6f72672f434f5242412f5265706f"
    "7369746f727949643a312e3000000d0000005265706f7369746f72794964"
    "000000001200000000000000000000000f00000069735f7472756e636174"
    "61626c650000080000000b000000626173655f76616c7565000015000000"
    "48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
    "5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
    "727949640000000012000000000000000500000074797065000000000c00"
    "0000");
}

class _Marshaller_CORBA_ExtValueDef_ExtFullValueDescription : public CORBA::StaticTypeInfo {
  typedef CORBA::ExtValueDef::ExtFullValueDescription _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExtValueDef_ExtFullValueDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_abstract) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_custom) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         _marshaller__seq_CORBA_OperationDescription->demarshal(dc, &s.operations) &&
         _marshaller__seq_CORBA_ExtAttributeDescription->demarshal(dc, &s.attributes) &&
         _marshaller__seq_CORBA_ValueMember->demarshal(dc, &s.members) &&
         _marshaller__seq_CORBA_ExtInitializer->demarshal(dc, &s.initializers) &&
         CORBA::_stcseq_string->demarshal(dc, &s.supported_interfaces) &&
         CORBA::_stcseq_string->demarshal(dc, &s.abstract_base_values) &&
         CORBA::_stc_boolean->demarshal(dc, &s.is_truncatable) &&
         CORBA::_stc_string->demarshal(dc, &s.base_value._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ExtValueDef_ExtFullValueDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_boolean->marshal(ec, &s.is_abstract);
  CORBA::_stc_boolean->marshal(ec, &s.is_custom);
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  _marshaller__seq_CORBA_OperationDescription->marshal(ec, &s.operations);
  _marshaller__seq_CORBA_ExtAttributeDescription->marshal(ec, &s.attributes);
  _marshaller__seq_CORBA_ValueMember->marshal(ec, &s.members);
  _marshaller__seq_CORBA_ExtInitializer->marshal(ec, &s.initializers);
  CORBA::_stcseq_string->marshal(ec, &s.supported_interfaces);
  CORBA::_stcseq_string->marshal(ec, &s.abstract_base_values);
  CORBA::_stc_boolean->marshal(ec, &s.is_truncatable);
  CORBA::_stc_string->marshal(ec, &s.base_value.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExtValueDef_ExtFullValueDescription::typecode() {
  return CORBA::ExtValueDef::_tc_ExtFullValueDescription;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExtValueDef_ExtFullValueDescription;

void operator<<=(CORBA::Any& _a, const CORBA::ExtValueDef::ExtFullValueDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtValueDef_ExtFullValueDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExtValueDef::ExtFullValueDescription* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtValueDef::ExtFullValueDescription& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtValueDef_ExtFullValueDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ExtValueDef::ExtFullValueDescription*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExtValueDef_ExtFullValueDescription, _p))
    return FALSE;
  _s = static_cast<const CORBA::ExtValueDef::ExtFullValueDescription*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ExtValueDef(
    "010000000e0000003c000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f45787456616c75654465663a312e300000000c000000"
    "45787456616c756544656600");
}

CORBA::ExtValueDef::~ExtValueDef() = default;

void* CORBA::ExtValueDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtValueDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::ValueDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ExtValueDef_ptr CORBA::ExtValueDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ExtValueDef:1.0"))
    return _duplicate(static_cast<CORBA::ExtValueDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ExtValueDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ExtValueDef:1.0")) {
    CORBA::ExtValueDef_stub* _o = new CORBA::ExtValueDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ExtValueDef_ptr CORBA::ExtValueDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ExtValueDef_stub::~ExtValueDef_stub() = default;

CORBA::ExtValueDef_stub_clp::ExtValueDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ExtValueDef_stub_clp::~ExtValueDef_stub_clp() = default;

CORBA::ExtInitializerSeq* CORBA::ExtValueDef_stub::ext_initializers() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ExtInitializer, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_ext_initializers");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ExtInitializerSeq*>(__res._retn());
}

void CORBA::ExtValueDef_stub::ext_initializers(const CORBA::ExtInitializerSeq& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ExtInitializer, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_ext_initializers");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ExtValueDef::ExtFullValueDescription* CORBA::ExtValueDef_stub::describe_ext_value() {
  CORBA::StaticAny __res(_marshaller_CORBA_ExtValueDef_ExtFullValueDescription, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "describe_ext_value");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ExtValueDef::ExtFullValueDescription*>(__res._retn());
}

CORBA::ExtAttributeDef_ptr CORBA::ExtValueDef_stub::create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) {
  CORBA::StaticAny _sa_id(CORBA::_stc_string, &id, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_version(CORBA::_stc_string, &version, FALSE);
  CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type, FALSE);
  CORBA::StaticAny _sa_mode(_marshaller_CORBA_AttributeMode, &mode, FALSE);
  CORBA::StaticAny _sa_get_exceptions(_marshaller__seq_CORBA_ExceptionDef, &get_exceptions, FALSE);
  CORBA::StaticAny _sa_set_exceptions(_marshaller__seq_CORBA_ExceptionDef, &set_exceptions, FALSE);
  CORBA::ExtAttributeDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ExtAttributeDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_ext_attribute");
  __req.add_in_arg(&_sa_id);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_version);
  __req.add_in_arg(&_sa_type);
  __req.add_in_arg(&_sa_mode);
  __req.add_in_arg(&_sa_get_exceptions);
  __req.add_in_arg(&_sa_set_exceptions);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ExtInitializerSeq* CORBA::ExtValueDef_stub_clp::ext_initializers() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->ext_initializers();
  }
  return CORBA::ExtValueDef_stub::ext_initializers();
}

void CORBA::ExtValueDef_stub_clp::ext_initializers(const CORBA::ExtInitializerSeq& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->ext_initializers(value);
  }
  return CORBA::ExtValueDef_stub::ext_initializers(value);
}

CORBA::ExtValueDef::ExtFullValueDescription* CORBA::ExtValueDef_stub_clp::describe_ext_value() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->describe_ext_value();
  }
  return CORBA::ExtValueDef_stub::describe_ext_value();
}

CORBA::ExtAttributeDef_ptr CORBA::ExtValueDef_stub_clp::create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ExtValueDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_ext_attribute(id, name, version, type, mode, get_exceptions, set_exceptions);
  }
  return CORBA::ExtValueDef_stub::create_ext_attribute(id, name, version, type, mode, get_exceptions, set_exceptions);
}

class _Marshaller_CORBA_ExtValueDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ExtValueDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ExtValueDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ExtValueDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ExtValueDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ExtValueDef:1.0")) {
    ref = CORBA::ExtValueDef::_duplicate(static_cast<CORBA::ExtValueDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ExtValueDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ExtValueDef_stub* stub = new CORBA::ExtValueDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ExtValueDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ExtValueDef::typecode() {
  return CORBA::_tc_ExtValueDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ExtValueDef;

void operator<<=(CORBA::Any& _a, CORBA::ExtValueDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtValueDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ExtValueDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ExtValueDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtValueDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ExtValueDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ExtValueDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ExtValueDef::~ExtValueDef() = default;

CORBA::ExtValueDef_ptr POA_CORBA::ExtValueDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ExtValueDef::_narrow(_obj);
}

POA_CORBA::ExtValueDef* POA_CORBA::ExtValueDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ExtValueDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ExtValueDef*>(_p);
}

void* POA_CORBA::ExtValueDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtValueDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::ValueDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ExtValueDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ExtValueDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::ValueDef::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ExtValueDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ExtValueDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ExtValueDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ExtValueDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ExtValueDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ExtValueDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ExtValueDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ExtValueDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 7)) {
    case 2:
      if (strcmp(_op, "describe_ext_value") == 0) {
        CORBA::StaticAny __res(_marshaller_CORBA_ExtValueDef_ExtFullValueDescription);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller_CORBA_ExtValueDef_ExtFullValueDescription, describe_ext_value(), TRUE);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_ext_initializers") == 0) {
        CORBA::ExtInitializerSeq value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ExtInitializer, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        ext_initializers(value);
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "create_ext_attribute") == 0) {
        CORBA::String_var id{};
        CORBA::StaticAny _sa_id(CORBA::_stc_string, &id._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_id);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var version{};
        CORBA::StaticAny _sa_version(CORBA::_stc_string, &version._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_version);
        CORBA::IDLType_var type{};
        CORBA::StaticAny _sa_type(_marshaller_CORBA_IDLType, &type._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_type);
        CORBA::AttributeMode mode{};
        CORBA::StaticAny _sa_mode(_marshaller_CORBA_AttributeMode, &mode, FALSE);
        _req->add_in_arg(&_sa_mode);
        CORBA::ExceptionDefSeq get_exceptions{};
        CORBA::StaticAny _sa_get_exceptions(_marshaller__seq_CORBA_ExceptionDef, &get_exceptions, FALSE);
        _req->add_in_arg(&_sa_get_exceptions);
        CORBA::ExceptionDefSeq set_exceptions{};
        CORBA::StaticAny _sa_set_exceptions(_marshaller__seq_CORBA_ExceptionDef, &set_exceptions, FALSE);
        _req->add_in_arg(&_sa_set_exceptions);
        CORBA::ExtAttributeDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ExtAttributeDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_ext_attribute(id.in(), name.in(), version.in(), type.in(), mode, get_exceptions, set_exceptions);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_get_ext_initializers") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ExtInitializer);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ExtInitializer, ext_initializers(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::ValueDef::dispatch(_req))
    return true;
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ValueBoxDef(
    "010000000e0000003c000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f56616c7565426f784465663a312e300000000c000000"
    "56616c7565426f7844656600");
}

CORBA::ValueBoxDef::~ValueBoxDef() = default;

void* CORBA::ValueBoxDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueBoxDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::ValueBoxDef_ptr CORBA::ValueBoxDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ValueBoxDef:1.0"))
    return _duplicate(static_cast<CORBA::ValueBoxDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ValueBoxDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ValueBoxDef:1.0")) {
    CORBA::ValueBoxDef_stub* _o = new CORBA::ValueBoxDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ValueBoxDef_ptr CORBA::ValueBoxDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ValueBoxDef_stub::~ValueBoxDef_stub() = default;

CORBA::ValueBoxDef_stub_clp::ValueBoxDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ValueBoxDef_stub_clp::~ValueBoxDef_stub_clp() = default;

CORBA::IDLType_ptr CORBA::ValueBoxDef_stub::original_type_def() {
  CORBA::IDLType_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_original_type_def");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ValueBoxDef_stub::original_type_def(CORBA::IDLType_ptr value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_original_type_def");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::IDLType_ptr CORBA::ValueBoxDef_stub_clp::original_type_def() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueBoxDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->original_type_def();
  }
  return CORBA::ValueBoxDef_stub::original_type_def();
}

void CORBA::ValueBoxDef_stub_clp::original_type_def(CORBA::IDLType_ptr value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ValueBoxDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->original_type_def(value);
  }
  return CORBA::ValueBoxDef_stub::original_type_def(value);
}

class _Marshaller_CORBA_ValueBoxDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ValueBoxDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ValueBoxDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ValueBoxDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ValueBoxDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ValueBoxDef:1.0")) {
    ref = CORBA::ValueBoxDef::_duplicate(static_cast<CORBA::ValueBoxDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ValueBoxDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ValueBoxDef_stub* stub = new CORBA::ValueBoxDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ValueBoxDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ValueBoxDef::typecode() {
  return CORBA::_tc_ValueBoxDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ValueBoxDef;

void operator<<=(CORBA::Any& _a, CORBA::ValueBoxDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueBoxDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ValueBoxDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueBoxDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueBoxDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ValueBoxDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ValueBoxDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ValueBoxDef::~ValueBoxDef() = default;

CORBA::ValueBoxDef_ptr POA_CORBA::ValueBoxDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ValueBoxDef::_narrow(_obj);
}

POA_CORBA::ValueBoxDef* POA_CORBA::ValueBoxDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ValueBoxDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ValueBoxDef*>(_p);
}

void* POA_CORBA::ValueBoxDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueBoxDef:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::TypedefDef::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::ValueBoxDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ValueBoxDef:1.0") == 0)
    return TRUE;
  if (POA_CORBA::TypedefDef::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ValueBoxDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ValueBoxDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ValueBoxDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ValueBoxDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ValueBoxDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ValueBoxDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ValueBoxDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ValueBoxDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_original_type_def") == 0) {
      CORBA::IDLType_var _res{};
      CORBA::StaticAny __res(_marshaller_CORBA_IDLType, &_res.inout(), FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = original_type_def();
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "_set_original_type_def") == 0) {
      CORBA::IDLType_var value{};
      CORBA::StaticAny _sa_value(_marshaller_CORBA_IDLType, &value._for_demarshal(), FALSE);
      _req->add_in_arg(&_sa_value);
      if (!_req->read_args())
        return true;
      original_type_def(value.in());
      _req->write_results();
      return true;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  if (POA_CORBA::TypedefDef::dispatch(_req))
    return true;
  return false;
}

class _Marshaller__seq_CORBA_InterfaceDef : public CORBA::StaticTypeInfo {
  typedef IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_InterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_InterfaceDef->demarshal(dc, &s[i]._for_demarshal()))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_InterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_InterfaceDef->marshal(ec, &s[i].inout());
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_InterfaceDef::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000050000000010000000e0000003d000000010000002300"
      "000049444c3a6f6d672e6f72672f434f5242412f496e7465726661636544"
      "65663a312e3000000d000000496e74657266616365446566000000000000"
      "0000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_InterfaceDef;

void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_InterfaceDef, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_InterfaceDef, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_InterfaceDef, _p))
    return FALSE;
  _s = static_cast<const IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_AbstractInterfaceDef : public CORBA::StaticTypeInfo {
  typedef IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_AbstractInterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_AbstractInterfaceDef->demarshal(dc, &s[i]._for_demarshal()))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_AbstractInterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_AbstractInterfaceDef->marshal(ec, &s[i].inout());
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_AbstractInterfaceDef::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000060000000010000000e0000004d000000010000002b00"
      "000049444c3a6f6d672e6f72672f434f5242412f4162737472616374496e"
      "746572666163654465663a312e300000150000004162737472616374496e"
      "746572666163654465660000000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_AbstractInterfaceDef;

void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_AbstractInterfaceDef, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_AbstractInterfaceDef, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_AbstractInterfaceDef, _p))
    return FALSE;
  _s = static_cast<const IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_LocalInterfaceDef : public CORBA::StaticTypeInfo {
  typedef IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_LocalInterfaceDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_LocalInterfaceDef->demarshal(dc, &s[i]._for_demarshal()))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_LocalInterfaceDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_LocalInterfaceDef->marshal(ec, &s[i].inout());
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_LocalInterfaceDef::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000058000000010000000e00000046000000010000002800"
      "000049444c3a6f6d672e6f72672f434f5242412f4c6f63616c496e746572"
      "666163654465663a312e3000120000004c6f63616c496e74657266616365"
      "44656600000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_LocalInterfaceDef;

void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_LocalInterfaceDef, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_LocalInterfaceDef, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_LocalInterfaceDef, _p))
    return FALSE;
  _s = static_cast<const IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_ValueDef : public CORBA::StaticTypeInfo {
  typedef IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_ValueDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ValueDef->demarshal(dc, &s[i]._for_demarshal()))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ValueDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ValueDef->marshal(ec, &s[i].inout());
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ValueDef::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000048000000010000000e00000035000000010000001f00"
      "000049444c3a6f6d672e6f72672f434f5242412f56616c75654465663a31"
      "2e3000000900000056616c75654465660000000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ValueDef;

void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ValueDef, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ValueDef, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ValueDef, _p))
    return FALSE;
  _s = static_cast<const IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_Contained : public CORBA::StaticTypeInfo {
  typedef IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_Contained::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_Contained->demarshal(dc, &s[i]._for_demarshal()))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_Contained::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_Contained->marshal(ec, &s[i].inout());
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_Contained::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000048000000010000000e00000036000000010000002000"
      "000049444c3a6f6d672e6f72672f434f5242412f436f6e7461696e65643a"
      "312e30000a000000436f6e7461696e656400000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_Contained;

void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_Contained, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_Contained, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_Contained, _p))
    return FALSE;
  _s = static_cast<const IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_ExceptionDef : public CORBA::StaticTypeInfo {
  typedef IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_ExceptionDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ExceptionDef->demarshal(dc, &s[i]._for_demarshal()))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ExceptionDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ExceptionDef->marshal(ec, &s[i].inout());
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ExceptionDef::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000050000000010000000e0000003d000000010000002300"
      "000049444c3a6f6d672e6f72672f434f5242412f457863657074696f6e44"
      "65663a312e3000000d000000457863657074696f6e446566000000000000"
      "0000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ExceptionDef;

void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ExceptionDef, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ExceptionDef, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ExceptionDef, _p))
    return FALSE;
  _s = static_cast<const IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_ExceptionDescription : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_ExceptionDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ExceptionDescription->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ExceptionDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ExceptionDescription->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ExceptionDescription::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "0100000013000000dc010000010000000f000000cc010000010000002b00"
      "000049444c3a6f6d672e6f72672f434f5242412f457863657074696f6e44"
      "65736372697074696f6e3a312e30000015000000457863657074696f6e44"
      "65736372697074696f6e0000000005000000050000006e616d6500000000"
      "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
      "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
      "746966696572000012000000000000000300000069640000150000004800"
      "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
      "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
      "49640000000012000000000000000b000000646566696e65645f696e0000"
      "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
      "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
      "7369746f727949640000000012000000000000000800000076657273696f"
      "6e001500000044000000010000002200000049444c3a6f6d672e6f72672f"
      "434f5242412f56657273696f6e537065633a312e300000000c0000005665"
      "7273696f6e53706563001200000000000000050000007479706500000000"
      "0c00000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ExceptionDescription;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ExceptionDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ExceptionDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ExceptionDescription, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_Initializer : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_Initializer::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_Initializer->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_Initializer::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_Initializer->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_Initializer::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000010020000010000000f00000000020000010000002200"
      "000049444c3a6f6d672e6f72672f434f5242412f496e697469616c697a65"
      "723a312e300000000c000000496e697469616c697a657200020000000800"
      "00006d656d62657273001500000054010000010000002600000049444c3a"
      "6f6d672e6f72672f434f5242412f5374727563744d656d6265725365713a"
      "312e30000000100000005374727563744d656d6265725365710013000000"
      "08010000010000000f000000f8000000010000002300000049444c3a6f6d"
      "672e6f72672f434f5242412f5374727563744d656d6265723a312e300000"
      "0d0000005374727563744d656d6265720000000003000000050000006e61"
      "6d65000000001500000044000000010000002100000049444c3a6f6d672e"
      "6f72672f434f5242412f4964656e7469666965723a312e30000000000b00"
      "00004964656e746966696572000012000000000000000500000074797065"
      "000000000c00000009000000747970655f646566000000000e0000003400"
      "0000010000001e00000049444c3a6f6d672e6f72672f434f5242412f4944"
      "4c547970653a312e300000000800000049444c5479706500000000000500"
      "00006e616d65000000001500000044000000010000002100000049444c3a"
      "6f6d672e6f72672f434f5242412f4964656e7469666965723a312e300000"
      "00000b0000004964656e7469666965720000120000000000000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_Initializer;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_Initializer, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_Initializer, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_Initializer, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_ExtInitializer : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_ExtInitializer::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ExtInitializer->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ExtInitializer::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ExtInitializer->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ExtInitializer::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000014050000010000000f00000004050000010000002500"
      "000049444c3a6f6d672e6f72672f434f5242412f457874496e697469616c"
      "697a65723a312e30000000000f000000457874496e697469616c697a6572"
      "000004000000080000006d656d6265727300150000005401000001000000"
      "2600000049444c3a6f6d672e6f72672f434f5242412f5374727563744d65"
      "6d6265725365713a312e30000000100000005374727563744d656d626572"
      "536571001300000008010000010000000f000000f8000000010000002300"
      "000049444c3a6f6d672e6f72672f434f5242412f5374727563744d656d62"
      "65723a312e3000000d0000005374727563744d656d626572000000000300"
      "0000050000006e616d650000000015000000440000000100000021000000"
      "49444c3a6f6d672e6f72672f434f5242412f4964656e7469666965723a31"
      "2e30000000000b0000004964656e74696669657200001200000000000000"
      "0500000074797065000000000c00000009000000747970655f6465660000"
      "00000e00000034000000010000001e00000049444c3a6f6d672e6f72672f"
      "434f5242412f49444c547970653a312e300000000800000049444c547970"
      "6500000000000f000000657863657074696f6e735f646566000015000000"
      "9c000000010000002600000049444c3a6f6d672e6f72672f434f5242412f"
      "457863657074696f6e4465665365713a312e300000001000000045786365"
      "7074696f6e446566536571001300000050000000010000000e0000003d00"
      "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f4578"
      "63657074696f6e4465663a312e3000000d000000457863657074696f6e44"
      "656600000000000000000b000000657863657074696f6e73000015000000"
      "2c020000010000002800000049444c3a6f6d672e6f72672f434f5242412f"
      "4578634465736372697074696f6e5365713a312e30001200000045786344"
      "65736372697074696f6e53657100000013000000dc010000010000000f00"
      "0000cc010000010000002b00000049444c3a6f6d672e6f72672f434f5242"
      "412f457863657074696f6e4465736372697074696f6e3a312e3000001500"
      "0000457863657074696f6e4465736372697074696f6e0000000005000000"
      "050000006e616d6500000000150000004400000001000000210000004944"
      "4c3a6f6d672e6f72672f434f5242412f4964656e7469666965723a312e30"
      "000000000b0000004964656e746966696572000012000000000000000300"
      "0000696400001500000048000000010000002300000049444c3a6f6d672e"
      "6f72672f434f5242412f5265706f7369746f727949643a312e3000000d00"
      "00005265706f7369746f727949640000000012000000000000000b000000"
      "646566696e65645f696e0000150000004800000001000000230000004944"
      "4c3a6f6d672e6f72672f434f5242412f5265706f7369746f727949643a31"
      "2e3000000d0000005265706f7369746f7279496400000000120000000000"
      "00000800000076657273696f6e0015000000440000000100000022000000"
      "49444c3a6f6d672e6f72672f434f5242412f56657273696f6e537065633a"
      "312e300000000c00000056657273696f6e53706563001200000000000000"
      "0500000074797065000000000c00000000000000050000006e616d650000"
      "00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
      "434f5242412f4964656e7469666965723a312e30000000000b0000004964"
      "656e7469666965720000120000000000000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ExtInitializer;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ExtInitializer, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ExtInitializer, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ExtInitializer, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_Container_Description : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_Container_Description::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_Container_Description->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_Container_Description::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_Container_Description->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_Container_Description::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000094030000010000000f00000084030000010000002c00"
      "000049444c3a6f6d672e6f72672f434f5242412f436f6e7461696e65722f"
      "4465736372697074696f6e3a312e30000c0000004465736372697074696f"
      "6e000300000011000000636f6e7461696e65645f6f626a65637400000000"
      "0e00000036000000010000002000000049444c3a6f6d672e6f72672f434f"
      "5242412f436f6e7461696e65643a312e30000a000000436f6e7461696e65"
      "64000000050000006b696e640000000011000000bd020000010000002500"
      "000049444c3a6f6d672e6f72672f434f5242412f446566696e6974696f6e"
      "4b696e643a312e30000000000f000000446566696e6974696f6e4b696e64"
      "00002500000008000000646b5f6e6f6e650007000000646b5f616c6c0000"
      "0d000000646b5f417474726962757465000000000c000000646b5f436f6e"
      "7374616e74000d000000646b5f457863657074696f6e000000000d000000"
      "646b5f496e74657266616365000000000a000000646b5f4d6f64756c6500"
      "00000d000000646b5f4f7065726174696f6e000000000b000000646b5f54"
      "797065646566000009000000646b5f416c696173000000000a000000646b"
      "5f53747275637400000009000000646b5f556e696f6e0000000008000000"
      "646b5f456e756d000d000000646b5f5072696d6974697665000000000a00"
      "0000646b5f537472696e670000000c000000646b5f53657175656e636500"
      "09000000646b5f4172726179000000000e000000646b5f5265706f736974"
      "6f72790000000b000000646b5f57737472696e67000009000000646b5f46"
      "697865640000000009000000646b5f56616c7565000000000c000000646b"
      "5f56616c7565426f78000f000000646b5f56616c75654d656d6265720000"
      "0a000000646b5f4e617469766500000015000000646b5f41627374726163"
      "74496e746572666163650000000012000000646b5f4c6f63616c496e7465"
      "72666163650000000d000000646b5f436f6d706f6e656e74000000000800"
      "0000646b5f486f6d65000b000000646b5f466163746f727900000a000000"
      "646b5f46696e6465720000000e000000646b5f5072696d6172794b657900"
      "000009000000646b5f456d697473000000000d000000646b5f5075626c69"
      "73686573000000000c000000646b5f436f6e73756d6573000c000000646b"
      "5f50726f76696465730008000000646b5f557365730009000000646b5f45"
      "76656e74000000000600000076616c75650000000b00000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_Container_Description;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_Container_Description, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_Container_Description, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_Container_Description, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_ParameterDescription : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_ParameterDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ParameterDescription->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ParameterDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ParameterDescription->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ParameterDescription::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "0100000013000000a0010000010000000f00000090010000010000002b00"
      "000049444c3a6f6d672e6f72672f434f5242412f506172616d6574657244"
      "65736372697074696f6e3a312e30000015000000506172616d6574657244"
      "65736372697074696f6e0000000004000000050000006e616d6500000000"
      "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
      "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
      "746966696572000012000000000000000500000074797065000000000c00"
      "000009000000747970655f646566000000000e0000003400000001000000"
      "1e00000049444c3a6f6d672e6f72672f434f5242412f49444c547970653a"
      "312e300000000800000049444c5479706500050000006d6f646500000000"
      "1100000074000000010000002400000049444c3a6f6d672e6f72672f434f"
      "5242412f506172616d657465724d6f64653a312e30000e00000050617261"
      "6d657465724d6f64650000000300000009000000504152414d5f494e0000"
      "00000a000000504152414d5f4f55540000000c000000504152414d5f494e"
      "4f55540000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ParameterDescription;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ParameterDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ParameterDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ParameterDescription, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_OperationDescription : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_OperationDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_OperationDescription->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_OperationDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_OperationDescription->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_OperationDescription::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "0100000013000000a4070000010000000f00000094070000010000002b00"
      "000049444c3a6f6d672e6f72672f434f5242412f4f7065726174696f6e44"
      "65736372697074696f6e3a312e300000150000004f7065726174696f6e44"
      "65736372697074696f6e0000000009000000050000006e616d6500000000"
      "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
      "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
      "746966696572000012000000000000000300000069640000150000004800"
      "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
      "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
      "49640000000012000000000000000b000000646566696e65645f696e0000"
      "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
      "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
      "7369746f727949640000000012000000000000000800000076657273696f"
      "6e001500000044000000010000002200000049444c3a6f6d672e6f72672f"
      "434f5242412f56657273696f6e537065633a312e300000000c0000005665"
      "7273696f6e5370656300120000000000000007000000726573756c740000"
      "0c000000050000006d6f6465000000001100000062000000010000002400"
      "000049444c3a6f6d672e6f72672f434f5242412f4f7065726174696f6e4d"
      "6f64653a312e30000e0000004f7065726174696f6e4d6f64650000000200"
      "00000a0000004f505f4e4f524d414c0000000a0000004f505f4f4e455741"
      "5900000009000000636f6e74657874730000000015000000ec0000000100"
      "00002300000049444c3a6f6d672e6f72672f434f5242412f436f6e746578"
      "7449645365713a312e3000000d000000436f6e7465787449645365710000"
      "000013000000a40000000100000015000000940000000100000028000000"
      "49444c3a6f6d672e6f72672f434f5242412f436f6e746578744964656e74"
      "69666965723a312e300012000000436f6e746578744964656e7469666965"
      "720000001500000044000000010000002100000049444c3a6f6d672e6f72"
      "672f434f5242412f4964656e7469666965723a312e30000000000b000000"
      "4964656e74696669657200001200000000000000000000000b0000007061"
      "72616d6574657273000015000000f0010000010000002800000049444c3a"
      "6f6d672e6f72672f434f5242412f5061724465736372697074696f6e5365"
      "713a312e3000120000005061724465736372697074696f6e536571000000"
      "13000000a0010000010000000f00000090010000010000002b0000004944"
      "4c3a6f6d672e6f72672f434f5242412f506172616d657465724465736372"
      "697074696f6e3a312e30000015000000506172616d657465724465736372"
      "697074696f6e0000000004000000050000006e616d650000000015000000"
      "44000000010000002100000049444c3a6f6d672e6f72672f434f5242412f"
      "4964656e7469666965723a312e30000000000b0000004964656e74696669"
      "6572000012000000000000000500000074797065000000000c0000000900"
      "0000747970655f646566000000000e00000034000000010000001e000000"
      "49444c3a6f6d672e6f72672f434f5242412f49444c547970653a312e3000"
      "00000800000049444c5479706500050000006d6f64650000000011000000"
      "74000000010000002400000049444c3a6f6d672e6f72672f434f5242412f"
      "506172616d657465724d6f64653a312e30000e000000506172616d657465"
      "724d6f64650000000300000009000000504152414d5f494e000000000a00"
      "0000504152414d5f4f55540000000c000000504152414d5f494e4f555400"
      "000000000b000000657863657074696f6e730000150000002c0200000100"
      "00002800000049444c3a6f6d672e6f72672f434f5242412f457863446573"
      "6372697074696f6e5365713a312e30001200000045786344657363726970"
      "74696f6e53657100000013000000dc010000010000000f000000cc010000"
      "010000002b00000049444c3a6f6d672e6f72672f434f5242412f45786365"
      "7074696f6e4465736372697074696f6e3a312e3000001500000045786365"
      "7074696f6e4465736372697074696f6e0000000005000000050000006e61"
      "6d65000000001500000044000000010000002100000049444c3a6f6d672e"
      "6f72672f434f5242412f4964656e7469666965723a312e30000000000b00"
      "00004964656e746966696572000012000000000000000300000069640000"
      "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
      "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
      "7369746f727949640000000012000000000000000b000000646566696e65"
      "645f696e00001500000048000000010000002300000049444c3a6f6d672e"
      "6f72672f434f5242412f5265706f7369746f727949643a312e3000000d00"
      "00005265706f7369746f7279496400000000120000000000000008000000"
      "76657273696f6e001500000044000000010000002200000049444c3a6f6d"
      "672e6f72672f434f5242412f56657273696f6e537065633a312e30000000"
      "0c00000056657273696f6e53706563001200000000000000050000007479"
      "7065000000000c0000000000000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_OperationDescription;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_OperationDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_OperationDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_OperationDescription, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_AttributeDescription : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_AttributeDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_AttributeDescription->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_AttributeDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_AttributeDescription->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_AttributeDescription::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000058020000010000000f00000046020000010000002b00"
      "000049444c3a6f6d672e6f72672f434f5242412f41747472696275746544"
      "65736372697074696f6e3a312e3000001500000041747472696275746544"
      "65736372697074696f6e0000000006000000050000006e616d6500000000"
      "1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
      "5242412f4964656e7469666965723a312e30000000000b0000004964656e"
      "746966696572000012000000000000000300000069640000150000004800"
      "0000010000002300000049444c3a6f6d672e6f72672f434f5242412f5265"
      "706f7369746f727949643a312e3000000d0000005265706f7369746f7279"
      "49640000000012000000000000000b000000646566696e65645f696e0000"
      "1500000048000000010000002300000049444c3a6f6d672e6f72672f434f"
      "5242412f5265706f7369746f727949643a312e3000000d0000005265706f"
      "7369746f727949640000000012000000000000000800000076657273696f"
      "6e001500000044000000010000002200000049444c3a6f6d672e6f72672f"
      "434f5242412f56657273696f6e537065633a312e300000000c0000005665"
      "7273696f6e53706563001200000000000000050000007479706500000000"
      "0c000000050000006d6f6465000000001100000066000000010000002400"
      "000049444c3a6f6d672e6f72672f434f5242412f4174747269627574654d"
      "6f64653a312e30000e0000004174747269627574654d6f64650000000200"
      "00000c000000415454525f4e4f524d414c000e000000415454525f524541"
      "444f4e4c5900000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_AttributeDescription;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_AttributeDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_AttributeDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_AttributeDescription, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_ExtAttributeDescription : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_ExtAttributeDescription::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ExtAttributeDescription->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ExtAttributeDescription::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ExtAttributeDescription->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ExtAttributeDescription::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "0100000013000000ec060000010000000f000000dc060000010000002e00"
      "000049444c3a6f6d672e6f72672f434f5242412f45787441747472696275"
      "74654465736372697074696f6e3a312e3000000018000000457874417474"
      "7269627574654465736372697074696f6e0008000000050000006e616d65"
      "000000001500000044000000010000002100000049444c3a6f6d672e6f72"
      "672f434f5242412f4964656e7469666965723a312e30000000000b000000"
      "4964656e7469666965720000120000000000000003000000696400001500"
      "000048000000010000002300000049444c3a6f6d672e6f72672f434f5242"
      "412f5265706f7369746f727949643a312e3000000d0000005265706f7369"
      "746f727949640000000012000000000000000b000000646566696e65645f"
      "696e00001500000048000000010000002300000049444c3a6f6d672e6f72"
      "672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
      "5265706f7369746f72794964000000001200000000000000080000007665"
      "7273696f6e001500000044000000010000002200000049444c3a6f6d672e"
      "6f72672f434f5242412f56657273696f6e537065633a312e300000000c00"
      "000056657273696f6e537065630012000000000000000500000074797065"
      "000000000c000000050000006d6f64650000000011000000660000000100"
      "00002400000049444c3a6f6d672e6f72672f434f5242412f417474726962"
      "7574654d6f64653a312e30000e0000004174747269627574654d6f646500"
      "0000020000000c000000415454525f4e4f524d414c000e00000041545452"
      "5f524541444f4e4c590000000f0000006765745f657863657074696f6e73"
      "0000150000002c020000010000002800000049444c3a6f6d672e6f72672f"
      "434f5242412f4578634465736372697074696f6e5365713a312e30001200"
      "00004578634465736372697074696f6e53657100000013000000dc010000"
      "010000000f000000cc010000010000002b00000049444c3a6f6d672e6f72"
      "672f434f5242412f457863657074696f6e4465736372697074696f6e3a31"
      "2e30000015000000457863657074696f6e4465736372697074696f6e0000"
      "000005000000050000006e616d6500000000150000004400000001000000"
      "2100000049444c3a6f6d672e6f72672f434f5242412f4964656e74696669"
      "65723a312e30000000000b0000004964656e746966696572000012000000"
      "000000000300000069640000150000004800000001000000230000004944"
      "4c3a6f6d672e6f72672f434f5242412f5265706f7369746f727949643a31"
      "2e3000000d0000005265706f7369746f7279496400000000120000000000"
      "00000b000000646566696e65645f696e0000150000004800000001000000"
      "2300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369746f"
      "727949643a312e3000000d0000005265706f7369746f7279496400000000"
      "12000000000000000800000076657273696f6e0015000000440000000100"
      "00002200000049444c3a6f6d672e6f72672f434f5242412f56657273696f"
      "6e537065633a312e300000000c00000056657273696f6e53706563001200"
      "0000000000000500000074797065000000000c000000000000000f000000"
      "7365745f657863657074696f6e730000150000002c020000010000002800"
      "000049444c3a6f6d672e6f72672f434f5242412f45786344657363726970"
      "74696f6e5365713a312e3000120000004578634465736372697074696f6e"
      "53657100000013000000dc010000010000000f000000cc01000001000000"
      "2b00000049444c3a6f6d672e6f72672f434f5242412f457863657074696f"
      "6e4465736372697074696f6e3a312e30000015000000457863657074696f"
      "6e4465736372697074696f6e0000000005000000050000006e616d650000"
      "00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
      "434f5242412f4964656e7469666965723a312e30000000000b0000004964"
      "656e74696669657200001200000000000000030000006964000015000000"
      "48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
      "5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
      "727949640000000012000000000000000b000000646566696e65645f696e"
      "00001500000048000000010000002300000049444c3a6f6d672e6f72672f"
      "434f5242412f5265706f7369746f727949643a312e3000000d0000005265"
      "706f7369746f727949640000000012000000000000000800000076657273"
      "696f6e001500000044000000010000002200000049444c3a6f6d672e6f72"
      "672f434f5242412f56657273696f6e537065633a312e300000000c000000"
      "56657273696f6e5370656300120000000000000005000000747970650000"
      "00000c0000000000000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ExtAttributeDescription;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ExtAttributeDescription, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ExtAttributeDescription, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ExtAttributeDescription, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

namespace {

struct __tc_init_IR {
  __tc_init_IR() {
    _marshaller_CORBA_ExceptionDescription = new _Marshaller_CORBA_ExceptionDescription;
    _marshaller_CORBA_Initializer = new _Marshaller_CORBA_Initializer;
    _marshaller_CORBA_ExtInitializer = new _Marshaller_CORBA_ExtInitializer;
    _marshaller_CORBA_Contained_Description = new _Marshaller_CORBA_Contained_Description;
    _marshaller_CORBA_Contained = new _Marshaller_CORBA_Contained;
    _marshaller_CORBA_Container_Description = new _Marshaller_CORBA_Container_Description;
    _marshaller_CORBA_Container = new _Marshaller_CORBA_Container;
    _marshaller_CORBA_PrimitiveKind = new _Marshaller_CORBA_PrimitiveKind;
    _marshaller_CORBA_Repository = new _Marshaller_CORBA_Repository;
    _marshaller_CORBA_ModuleDef = new _Marshaller_CORBA_ModuleDef;
    _marshaller_CORBA_ModuleDescription = new _Marshaller_CORBA_ModuleDescription;
    _marshaller_CORBA_ConstantDef = new _Marshaller_CORBA_ConstantDef;
    _marshaller_CORBA_ConstantDescription = new _Marshaller_CORBA_ConstantDescription;
    _marshaller_CORBA_TypedefDef = new _Marshaller_CORBA_TypedefDef;
    _marshaller_CORBA_TypeDescription = new _Marshaller_CORBA_TypeDescription;
    _marshaller_CORBA_StructDef = new _Marshaller_CORBA_StructDef;
    _marshaller_CORBA_UnionDef = new _Marshaller_CORBA_UnionDef;
    _marshaller_CORBA_EnumDef = new _Marshaller_CORBA_EnumDef;
    _marshaller_CORBA_AliasDef = new _Marshaller_CORBA_AliasDef;
    _marshaller_CORBA_NativeDef = new _Marshaller_CORBA_NativeDef;
    _marshaller_CORBA_PrimitiveDef = new _Marshaller_CORBA_PrimitiveDef;
    _marshaller_CORBA_StringDef = new _Marshaller_CORBA_StringDef;
    _marshaller_CORBA_WstringDef = new _Marshaller_CORBA_WstringDef;
    _marshaller_CORBA_FixedDef = new _Marshaller_CORBA_FixedDef;
    _marshaller_CORBA_SequenceDef = new _Marshaller_CORBA_SequenceDef;
    _marshaller_CORBA_ArrayDef = new _Marshaller_CORBA_ArrayDef;
    _marshaller_CORBA_ExceptionDef = new _Marshaller_CORBA_ExceptionDef;
    _marshaller_CORBA_AttributeMode = new _Marshaller_CORBA_AttributeMode;
    _marshaller_CORBA_AttributeDef = new _Marshaller_CORBA_AttributeDef;
    _marshaller_CORBA_AttributeDescription = new _Marshaller_CORBA_AttributeDescription;
    _marshaller_CORBA_ExtAttributeDescription = new _Marshaller_CORBA_ExtAttributeDescription;
    _marshaller_CORBA_ExtAttributeDef = new _Marshaller_CORBA_ExtAttributeDef;
    _marshaller_CORBA_OperationMode = new _Marshaller_CORBA_OperationMode;
    _marshaller_CORBA_ParameterMode = new _Marshaller_CORBA_ParameterMode;
    _marshaller_CORBA_ParameterDescription = new _Marshaller_CORBA_ParameterDescription;
    _marshaller_CORBA_OperationDef = new _Marshaller_CORBA_OperationDef;
    _marshaller_CORBA_OperationDescription = new _Marshaller_CORBA_OperationDescription;
    _marshaller_CORBA_InterfaceDef_FullInterfaceDescription = new _Marshaller_CORBA_InterfaceDef_FullInterfaceDescription;
    _marshaller_CORBA_InterfaceDef = new _Marshaller_CORBA_InterfaceDef;
    _marshaller_CORBA_InterfaceDescription = new _Marshaller_CORBA_InterfaceDescription;
    _marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription = new _Marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription;
    _marshaller_CORBA_InterfaceAttrExtension = new _Marshaller_CORBA_InterfaceAttrExtension;
    _marshaller_CORBA_ExtInterfaceDef = new _Marshaller_CORBA_ExtInterfaceDef;
    _marshaller_CORBA_AbstractInterfaceDef = new _Marshaller_CORBA_AbstractInterfaceDef;
    _marshaller_CORBA_ExtAbstractInterfaceDef = new _Marshaller_CORBA_ExtAbstractInterfaceDef;
    _marshaller_CORBA_LocalInterfaceDef = new _Marshaller_CORBA_LocalInterfaceDef;
    _marshaller_CORBA_ExtLocalInterfaceDef = new _Marshaller_CORBA_ExtLocalInterfaceDef;
    _marshaller_CORBA_ValueMemberDef = new _Marshaller_CORBA_ValueMemberDef;
    _marshaller_CORBA_ValueDef_FullValueDescription = new _Marshaller_CORBA_ValueDef_FullValueDescription;
    _marshaller_CORBA_ValueDef = new _Marshaller_CORBA_ValueDef;
    _marshaller_CORBA_ValueDescription = new _Marshaller_CORBA_ValueDescription;
    _marshaller_CORBA_ExtValueDef_ExtFullValueDescription = new _Marshaller_CORBA_ExtValueDef_ExtFullValueDescription;
    _marshaller_CORBA_ExtValueDef = new _Marshaller_CORBA_ExtValueDef;
    _marshaller_CORBA_ValueBoxDef = new _Marshaller_CORBA_ValueBoxDef;
    _marshaller__seq_CORBA_InterfaceDef = new _Marshaller__seq_CORBA_InterfaceDef;
    _marshaller__seq_CORBA_AbstractInterfaceDef = new _Marshaller__seq_CORBA_AbstractInterfaceDef;
    _marshaller__seq_CORBA_LocalInterfaceDef = new _Marshaller__seq_CORBA_LocalInterfaceDef;
    _marshaller__seq_CORBA_ValueDef = new _Marshaller__seq_CORBA_ValueDef;
    _marshaller__seq_CORBA_Contained = new _Marshaller__seq_CORBA_Contained;
    _marshaller__seq_CORBA_ExceptionDef = new _Marshaller__seq_CORBA_ExceptionDef;
    _marshaller__seq_CORBA_ExceptionDescription = new _Marshaller__seq_CORBA_ExceptionDescription;
    _marshaller__seq_CORBA_Initializer = new _Marshaller__seq_CORBA_Initializer;
    _marshaller__seq_CORBA_ExtInitializer = new _Marshaller__seq_CORBA_ExtInitializer;
    _marshaller__seq_CORBA_Container_Description = new _Marshaller__seq_CORBA_Container_Description;
    _marshaller__seq_CORBA_ParameterDescription = new _Marshaller__seq_CORBA_ParameterDescription;
    _marshaller__seq_CORBA_OperationDescription = new _Marshaller__seq_CORBA_OperationDescription;
    _marshaller__seq_CORBA_AttributeDescription = new _Marshaller__seq_CORBA_AttributeDescription;
    _marshaller__seq_CORBA_ExtAttributeDescription = new _Marshaller__seq_CORBA_ExtAttributeDescription;
  }
};

__tc_init_IR __init_IR;

}  // namespace
