// Values that hold an empty sequence of a basic type, as a spectrum with no samples yet: the sequence alone, first in
// a struct before a long, and in a struct between two longs. CDR aligns each value, not a block of them, so a standard
// peer writes every one of these as its unsigned longs alone, with no padding after the sequence's count: the shapes
// put the end of that count at both alignments of a long long, from the start of a stream and of an encapsulation.
#pragma once

#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <memory>
#include <string>
#include <vector>

namespace support {

// A basic type that sequences hold, with the library's marshaller of its sequences.
struct BasicKind {
  const char* name;
  CORBA::TypeCode_ptr element;
  CORBA::StaticTypeInfo* sequence;
};

inline const std::vector<BasicKind>& basic_kinds() {
  static const std::vector<BasicKind> kinds{
      {"short", CORBA::_tc_short, CORBA::_stcseq_short},
      {"unsigned short", CORBA::_tc_ushort, CORBA::_stcseq_ushort},
      {"long", CORBA::_tc_long, CORBA::_stcseq_long},
      {"unsigned long", CORBA::_tc_ulong, CORBA::_stcseq_ulong},
      {"long long", CORBA::_tc_longlong, CORBA::_stcseq_longlong},
      {"unsigned long long", CORBA::_tc_ulonglong, CORBA::_stcseq_ulonglong},
      {"float", CORBA::_tc_float, CORBA::_stcseq_float},
      {"double", CORBA::_tc_double, CORBA::_stcseq_double},
      {"long double", CORBA::_tc_longdouble, CORBA::_stcseq_longdouble},
      {"char", CORBA::_tc_char, CORBA::_stcseq_char},
      {"wchar", CORBA::_tc_wchar, CORBA::_stcseq_wchar},
      {"octet", CORBA::_tc_octet, CORBA::_stcseq_octet},
      {"boolean", CORBA::_tc_boolean, CORBA::_stcseq_boolean},
  };
  return kinds;
}

// One value around an empty sequence: its type and the unsigned longs that a standard peer writes for it.
struct EmptySequence {
  std::string name;
  const BasicKind* kind;
  CORBA::TypeCode_var type;
  std::vector<CORBA::ULong> longs;

  bool alone() const { return longs.size() == 1; }
  bool wide() const { return kind->element->kind() == CORBA::tk_wchar; }

  // The value as a standard peer writes it, without its type.
  void put_value(CORBA::DataEncoder& ec) const {
    for (CORBA::ULong v : longs) ec.put_ulong(v);
  }
  // The any as it arrives from such a peer: its type, then its value.
  CORBA::Any received() const {
    ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, CORBA::BigEndian);
    ec.put_typecode(*type);
    put_value(ec);
    const std::unique_ptr<CORBA::DataDecoder> dc(ec.decoder());
    CORBA::Any any;
    EXPECT_TRUE(dc->get_any(any)) << name;
    return any;
  }
};

// Every basic kind in every shape.
inline std::vector<EmptySequence> empty_sequences() {
  std::vector<EmptySequence> all;
  for (const BasicKind& kind : basic_kinds()) {
    CORBA::TypeCode_var seq = CORBA::TypeCode::create_sequence_tc(0, kind.element);
    const std::string of = std::string(" of ") + kind.name;
    all.push_back({"sequence" + of, &kind, CORBA::TypeCode::_duplicate(seq.in()), {0}});
    all.push_back({"sequence, long" + of,
                   &kind,
                   CORBA::TypeCode::create_struct_tc("IDL:Spectrum:1.0", "Spectrum",
                                                     {{"samples", seq.in()}, {"after", CORBA::_tc_long}}),
                   {0, 7}});
    all.push_back({"long, sequence, long" + of,
                   &kind,
                   CORBA::TypeCode::create_struct_tc(
                       "IDL:Reading:1.0", "Reading",
                       {{"before", CORBA::_tc_long}, {"samples", seq.in()}, {"after", CORBA::_tc_long}}),
                   {5, 0, 7}});
  }
  return all;
}

}  // namespace support
