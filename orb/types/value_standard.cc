/*
 * Gives the standard valuetypes their TypeCodes, marshallers, Any operators and factories. One
 * template serves all five types; its is_box flag decides whether a read fills an instance made on
 * the spot or leaves the creation to a registered factory. The Any operators work through the
 * resulting marshaller pointers. A separate hook lets other code supply the lookup of value
 * definitions.
 */
#include "types/static_info.h"

#include <zorv/cdr/codec.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/value_standard.h>

#include <atomic>
#include <utility>

namespace CORBA {

// The adjacent literals join into one text without a separator. TypeCodeConst::build parses it
// under a lock, and asserts that it parses.
TypeCodeConst _tc_StringValue{
    "010000001e00000044000000010000002200000049444c3a6f6d672e6f72672f434f5242412f537472696e6756616c75653a312e300000"
    "000c000000537472696e6756616c7565001200000000000000"};
TypeCodeConst _tc_WStringValue{
    "010000001e00000048000000010000002300000049444c3a6f6d672e6f72672f434f5242412f57537472696e6756616c75653a312e3000"
    "000d00000057537472696e6756616c7565000000001b00000000000000"};
TypeCodeConst _tc_DataInputStream{
    "010000001d00000050000000010000002600000049444c3a6f6d672e6f72672f434f5242412f44617461496e70757453747265616d3a31"
    "2e300000001000000044617461496e70757453747265616d00020000000000000000000000"};
TypeCodeConst _tc_DataOutputStream{
    "010000001d00000050000000010000002700000049444c3a6f6d672e6f72672f434f5242412f446174614f757470757453747265616d3a"
    "312e30000011000000446174614f757470757453747265616d000002000000000000000000"};
TypeCodeConst _tc_CustomMarshal{
    "010000001d00000048000000010000002400000049444c3a6f6d672e6f72672f434f5242412f437573746f6d4d61727368616c3a312e30"
    "000e000000437573746f6d4d61727368616c0002000000000000000000"};

}  // namespace CORBA

namespace {

// Null until a lookup is installed. Being constant-initialised, it cannot overwrite a lookup that
// a static constructor installed earlier.
constinit std::atomic<ZORV::ValueDefLookup> value_def_lookup{nullptr};

}  // namespace

void ZORV::install_value_def_lookup(ValueDefLookup lookup) {
  // Pairs with the acquire load in lookup_value_def: a thread that sees the pointer also sees what
  // was written before it was installed.
  value_def_lookup.store(lookup, std::memory_order_release);
}

CORBA::ValueDef_ptr ZORV::lookup_value_def(const char* repoid) {
  // Loaded once, so that the null test and the call use the same pointer.
  ValueDefLookup lookup = value_def_lookup.load(std::memory_order_acquire);
  return lookup ? lookup(repoid) : nullptr;
}

namespace {

using CORBA::Boolean;
using CORBA::DataDecoder;
using CORBA::DataEncoder;
using CORBA::StaticValueType;
using CORBA::ValueBase;

// The marshaller of one of the standard valuetypes T, described by the constant tc. A box arrives into an instance
// made here, needing no factory; an abstract valuetype is made by the factory of the type the stream names.
template <class T, bool is_box, CORBA::TypeCodeConst& tc>
class StandardValueInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr StandardValueInfo() = default;
  StaticValueType create() const override { return new T*(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    T*& slot = *static_cast<T**>(dst);
    T* fresh = *static_cast<T* const*>(src);
    if (fresh) fresh->_add_ref();
    if (T* held = std::exchange(slot, fresh)) held->_remove_ref();
  }
  void free(StaticValueType v) const override {
    if (!v) return;
    release(v);
    delete static_cast<T**>(v);
  }
  void release(StaticValueType v) const override {
    if (T* held = std::exchange(*static_cast<T**>(v), nullptr)) held->_remove_ref();
  }
  // A successful read ends in one of three ways: the instance made here was filled, another value
  // came back, or the stream held null. The slot is replaced only after the type is settled, so a
  // failure leaves its old value.
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    ValueVar<T> fresh;
    // Without a box fresh stays null, and _demarshal then creates the value through its factory.
    if constexpr (is_box) fresh = new T;
    ValueBase* read = fresh.in();
    // _demarshal does not release an instance it was handed, so after a failure fresh still owns
    // the box and gives it back.
    if (!ValueBase::_demarshal(dec, read, T::_repoid)) return FALSE;
    T* value = nullptr;
    // The test for null comes first because, for a type that is no box, a null value would
    // otherwise equal the null fresh.
    if (read && read == static_cast<ValueBase*>(fresh.in())) {
      value = fresh._retn();
    } else if (read) {
      // A reference to a value read earlier, or a value made by a factory.
      value = T::_downcast(read);
      // The reference held by read passes to value. If the value is of another type, it has to be
      // given back here.
      if (!value) {
        read->_remove_ref();
        return FALSE;
      }
    }
    if (T* held = std::exchange(*static_cast<T**>(v), value)) held->_remove_ref();
    return TRUE;
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override {
    // The slot holds a T*, which must be read as such and then converted: a ValueBase base may lie
    // at another address within T, so the slot cannot be read as a ValueBase* directly.
    T* value = *static_cast<T**>(v);
    ValueBase::_marshal(enc, value);
  }
  CORBA::TypeCode_ptr typecode() override { return tc; }
};

// Only the two string types are boxes; the other three are abstract and cannot be instantiated
// here.
constinit ZORV::Forever<StandardValueInfo<CORBA::StringValue, true, CORBA::_tc_StringValue>> stc_string_value;
constinit ZORV::Forever<StandardValueInfo<CORBA::WStringValue, true, CORBA::_tc_WStringValue>> stc_wstring_value;
constinit ZORV::Forever<StandardValueInfo<CORBA::CustomMarshal, false, CORBA::_tc_CustomMarshal>> stc_custom_marshal;
constinit ZORV::Forever<StandardValueInfo<CORBA::DataOutputStream, false, CORBA::_tc_DataOutputStream>>
    stc_output_stream;
constinit ZORV::Forever<StandardValueInfo<CORBA::DataInputStream, false, CORBA::_tc_DataInputStream>> stc_input_stream;

}  // namespace

constinit CORBA::StaticTypeInfo* _marshaller_CORBA_StringValue = &stc_string_value.value;
constinit CORBA::StaticTypeInfo* _marshaller_CORBA_WStringValue = &stc_wstring_value.value;
constinit CORBA::StaticTypeInfo* _marshaller_CORBA_CustomMarshal = &stc_custom_marshal.value;
constinit CORBA::StaticTypeInfo* _marshaller_CORBA_DataOutputStream = &stc_output_stream.value;
constinit CORBA::StaticTypeInfo* _marshaller_CORBA_DataInputStream = &stc_input_stream.value;

// Inserting a const pointer leaves the caller's reference alone; the const_cast is there because
// the marshaller's slot is a plain T*. Inserting through a T** also gives back the caller's
// reference and nulls the pointer. Extraction adds no reference, so a caller that keeps the value
// must add one, and it can return TRUE with a null value.
#define ZORV_DEFINE_VALUE_ANY_OPERATORS(T)                                    \
  void operator<<=(CORBA::Any& any, const CORBA::T* value) {                  \
    CORBA::T* slot = const_cast<CORBA::T*>(value);                            \
    any.from_static_any(CORBA::StaticAny(_marshaller_CORBA_##T, &slot));      \
  }                                                                           \
  void operator<<=(CORBA::Any& any, CORBA::T** value) {                       \
    any <<= static_cast<const CORBA::T*>(*value);                             \
    if (CORBA::T* held = std::exchange(*value, nullptr)) held->_remove_ref(); \
  }                                                                           \
  CORBA::Boolean operator>>=(const CORBA::Any& any, CORBA::T*& value) {       \
    CORBA::StaticValueType held = nullptr;                                    \
    if (!any.to_static_any(_marshaller_CORBA_##T, held)) return FALSE;        \
    value = *static_cast<CORBA::T**>(held);                                   \
    return TRUE;                                                              \
  }
ZORV_DEFINE_VALUE_ANY_OPERATORS(StringValue)
ZORV_DEFINE_VALUE_ANY_OPERATORS(WStringValue)
ZORV_DEFINE_VALUE_ANY_OPERATORS(CustomMarshal)
ZORV_DEFINE_VALUE_ANY_OPERATORS(DataOutputStream)
ZORV_DEFINE_VALUE_ANY_OPERATORS(DataInputStream)
#undef ZORV_DEFINE_VALUE_ANY_OPERATORS

namespace ZORV {

void register_standard_value_factories() {
  // The factory starts with one reference, registration adds a second, and made drops the first,
  // which leaves the registry as the owner. made comes first so that the factory is given back if
  // registration throws. previous drops the factory that was replaced, so a repeated call leaks
  // nothing.
  auto install = [](const char* repoid, CORBA::ValueFactoryBase* factory) {
    CORBA::ValueFactoryBase_var made(factory);
    CORBA::ValueFactoryBase_var previous(register_value_factory(repoid, factory));
  };
  // The box marshallers do without these, but a box read as a plain ValueBase goes through
  // ValueBase::_create, which throws MARSHAL when no factory is registered.
  install(CORBA::StringValue::_repoid, new CORBA::StringValue_Factory);
  install(CORBA::WStringValue::_repoid, new CORBA::WStringValue_Factory);
}

}  // namespace ZORV
