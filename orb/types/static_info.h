// The building blocks of the built-in marshallers, shared by every unit that defines some: the marshallers of the
// references, contexts and TypeCode sequences live with their types, above the any.
#pragma once

#include <zorv/cdr/codec.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

namespace ZORV {

// Holds an instance that is constant-initialised and never destroyed.
template <class T>
union Forever {
  constexpr Forever() : value() {}
  ~Forever() {}
  T value;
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
