// The building blocks of the built-in marshallers, shared by every unit that defines some: the marshallers of the
// references, contexts and TypeCode sequences live with their types, above the any.
#pragma once

#include <zorv/cdr/codec.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <string>

namespace ZORV {

// Holds an instance that is constant-initialised and never destroyed.
template <class T>
union Forever {
  constexpr Forever() : value() {}
  ~Forever() {}
  T value;
};

// The part of a marshaller that makes, assigns and frees an X.
template <class X>
class ValueInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr ValueInfo() = default;
  CORBA::StaticValueType create() const override { return new X(); }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    *static_cast<X*>(dst) = *static_cast<const X*>(src);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<X*>(v); }
};

// The marshaller of a hand-written IDL enumeration. A value outside the enumerators is kept as it came: the
// enumerations have a fixed underlying type.
template <class E, CORBA::TypeCodeConst* Tc>
class EnumInfo final : public ValueInfo<E> {
 public:
  constexpr EnumInfo() = default;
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

// The members of a hand-written exception or struct in their wire order, each through its marshaller. A type with
// members specialises this, in the unit that defines its marshaller.
template <class X>
struct Members {
  static bool read(CORBA::DataDecoder&, X&) { return true; }
  static void write(CORBA::DataEncoder&, X&) {}
};

// The marshaller of a hand-written user exception. The repository id read is not compared with X's: the any's
// TypeCode has said what the value is. Members read before a later step failed stay in the exception.
template <class X, CORBA::TypeCodeConst* Tc>
class ExceptionInfo final : public ValueInfo<X> {
 public:
  constexpr ExceptionInfo() = default;
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override {
    std::string repoid;
    return dec.except_begin(repoid) && Members<X>::read(dec, *static_cast<X*>(v)) && dec.except_end();
  }
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override {
    enc.except_begin(X::repository_id);
    Members<X>::write(enc, *static_cast<X*>(v));
    enc.except_end();
  }
  CORBA::TypeCode_ptr typecode() override { return *Tc; }
};

// The marshaller of a hand-written struct.
template <class X, CORBA::TypeCodeConst* Tc>
class StructInfo final : public ValueInfo<X> {
 public:
  constexpr StructInfo() = default;
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override {
    return dec.struct_begin() && Members<X>::read(dec, *static_cast<X*>(v)) && dec.struct_end();
  }
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override {
    enc.struct_begin();
    Members<X>::write(enc, *static_cast<X*>(v));
    enc.struct_end();
  }
  CORBA::TypeCode_ptr typecode() override { return *Tc; }
};

// The unbounded sequence TypeCode of an element TypeCode, made once and never freed.
template <CORBA::TypeCode_ptr (*Element)()>
CORBA::TypeCode_ptr sequence_typecode() {
  static const CORBA::TypeCode_ptr tc = CORBA::TypeCode::create_sequence_tc(0, Element())->mk_constant();
  return tc;
}

// A sequence whose elements are holders, each moved through the element's marshaller; it grows as elements arrive,
// so a peer's count allocates nothing ahead of the data. Holder says how an element is handed to that marshaller:
// read(element) as it stands, fill(element) emptied first, and the element's TypeCode tc().
template <class Seq, class Holder, CORBA::StaticTypeInfo* const* Element>
class HolderSequenceInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr HolderSequenceInfo() = default;
  CORBA::StaticValueType create() const override { return new Seq; }
  CORBA::StaticValueType copy(const void* v) const override { return new Seq(*static_cast<const Seq*>(v)); }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    *static_cast<Seq*>(dst) = *static_cast<const Seq*>(src);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<Seq*>(v); }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override {
    Seq& seq = *static_cast<Seq*>(v);
    CORBA::ULong n = 0;
    if (!dec.seq_begin(n)) return FALSE;
    seq.length(0);
    for (CORBA::ULong i = 0; i < n; ++i) {
      seq.length(i + 1);
      if (!(*Element)->demarshal(dec, Holder::fill(seq[i]))) return FALSE;
    }
    return dec.seq_end();
  }
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override {
    Seq& seq = *static_cast<Seq*>(v);
    const CORBA::ULong n = seq.length();
    enc.seq_begin(n);
    for (CORBA::ULong i = 0; i < n; ++i) (*Element)->marshal(enc, Holder::read(seq[i]));
    enc.seq_end();
  }
  CORBA::TypeCode_ptr typecode() override { return sequence_typecode<Holder::tc>(); }
};

// An element held by a reference holder (ObjVar): handed over as the slot of the reference.
template <class Var, CORBA::TypeCode_ptr* Tc>
struct ReferenceSlot {
  static void* read(Var& v) { return &v.inout(); }
  static void* fill(Var& v) { return &v._for_demarshal(); }
  static CORBA::TypeCode_ptr tc() { return *Tc; }
};

}  // namespace ZORV
