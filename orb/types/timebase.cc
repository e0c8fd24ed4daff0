/*
 * Marshals the two fixed-size TimeBase structs and publishes a marshaller for each through a
 * global pointer. FixedStructInfo brackets the value with the struct begin and end calls, and its
 * Fields argument moves the members in between. The marshallers add no state of their own, so one
 * instance can serve many values.
 */
#include <zorv/cdr/codec.h>
#include <zorv/types/timebase.h>

#include "types/static_info.h"

namespace {

using CORBA::Boolean;
using CORBA::DataDecoder;
using CORBA::DataEncoder;
using CORBA::StaticValueType;

// The marshaller of a struct of fixed size, copied as a whole; Fields moves its members.
template <class T, class Fields>
class FixedStructInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr FixedStructInfo() = default;
  StaticValueType create() const override { return new T(); }
  void assign(StaticValueType dst, const void* src) const override {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
  }
  void free(StaticValueType v) const override { delete static_cast<T*>(v); }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    // The chain stops at the first failed read; members read before that keep their new values.
    return dec.struct_begin() && Fields::get(dec, *static_cast<T*>(v)) && dec.struct_end();
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override {
    enc.struct_begin();
    Fields::put(enc, *static_cast<const T*>(v));
    enc.struct_end();
  }
};

// get and put have to move the members in the same order, because CDR puts no member names on the
// wire.
struct UtcFields {
  static Boolean get(DataDecoder& dec, TimeBase::UtcT& t) {
    return dec.get_ulonglong(t.time) && dec.get_ulong(t.inacclo) && dec.get_ushort(t.inacchi) && dec.get_short(t.tdf);
  }
  static void put(DataEncoder& enc, const TimeBase::UtcT& t) {
    enc.put_ulonglong(t.time);
    enc.put_ulong(t.inacclo);
    enc.put_ushort(t.inacchi);
    enc.put_short(t.tdf);
  }
};

struct IntervalFields {
  static Boolean get(DataDecoder& dec, TimeBase::IntervalT& t) {
    return dec.get_ulonglong(t.lower_bound) && dec.get_ulonglong(t.upper_bound);
  }
  static void put(DataEncoder& enc, const TimeBase::IntervalT& t) {
    enc.put_ulonglong(t.lower_bound);
    enc.put_ulonglong(t.upper_bound);
  }
};

// Constant initialisation makes the marshallers ready before dynamic initialisers of other units
// run, and Forever keeps them usable during exit.
constinit ZORV::Forever<FixedStructInfo<TimeBase::UtcT, UtcFields>> marshaller_utc;
constinit ZORV::Forever<FixedStructInfo<TimeBase::IntervalT, IntervalFields>> marshaller_interval;

}  // namespace

constinit CORBA::StaticTypeInfo* _marshaller_TimeBase_UtcT = &marshaller_utc.value;
constinit CORBA::StaticTypeInfo* _marshaller_TimeBase_IntervalT = &marshaller_interval.value;
