// The any operators and static marshallers of the standard system exceptions: one template instance per class of
// the family (TCUNKNOWN ... TCCODESET_INCOMPATIBLE in the global namespace). Their TypeCodes are the constants
// CORBA::_tc_UNKNOWN ... of <zorv/types/typecode.h>.
//
// The marshallers hold no state; each instance is made on first use, from any thread, and never destroyed.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/fwd.h>
#include <zorv/types/static.h>

namespace ZORV {

// The marshaller of one standard system exception class E; values are E*.
template <class E>
class SystemExceptionInfo final : public CORBA::StaticTypeInfo {
 public:
  static SystemExceptionInfo* instance();

  CORBA::StaticValueType create() const override { return new E; }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    *static_cast<E*>(dst) = *static_cast<const E*>(src);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<E*>(v); }
  // Reads the id, minor code and status. The id is not compared: the any's TypeCode has decided the class already.
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override;
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override;
  CORBA::TypeCode_ptr typecode() override;

 private:
  SystemExceptionInfo() = default;
  ~SystemExceptionInfo() override = default;
};

}  // namespace ZORV

// The library holds the one instantiation of each.
#define ZORV_SYSTEM_EXCEPTION_INFO(name)                          \
  extern template class ::ZORV::SystemExceptionInfo<CORBA::name>; \
  using TC##name = ::ZORV::SystemExceptionInfo<CORBA::name>;
ZORV_SYSTEM_EXCEPTIONS(ZORV_SYSTEM_EXCEPTION_INFO)
#undef ZORV_SYSTEM_EXCEPTION_INFO

// Insertion copies the exception, or takes over the one pointed to (null inserts a default one). Extraction by
// reference copies; by pointer it hands out a value that the any owns.
#define ZORV_SYSTEM_EXCEPTION_OPERATORS(name)                                \
  void operator<<=(CORBA::Any& any, const CORBA::name& exception);           \
  void operator<<=(CORBA::Any& any, CORBA::name* exception);                 \
  CORBA::Boolean operator>>=(const CORBA::Any& any, CORBA::name& exception); \
  CORBA::Boolean operator>>=(const CORBA::Any& any, CORBA::name*& exception);
ZORV_SYSTEM_EXCEPTIONS(ZORV_SYSTEM_EXCEPTION_OPERATORS)
#undef ZORV_SYSTEM_EXCEPTION_OPERATORS
