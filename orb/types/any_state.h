// What a CORBA::Any holds besides its TypeCode, and the walks that move or compare one value position by position.
// Private to the any's sources.
#pragma once

#include <zorv/cdr/codec.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>
#include <zorv/types/typecode_checker.h>

#include <map>
#include <memory>
#include <vector>

namespace ZORV {

using TypeCode_var = ObjVar<CORBA::TypeCode>;

// The coders, checker and buffer of one any, made on first need. The encoder owns the buffer; the decoder reads it.
class AnyState {
 public:
  AnyState();
  // A copy of other's bytes, complete; its extracted values stay with other.
  explicit AnyState(const AnyState& other);
  AnyState& operator=(const AnyState&) = delete;

  // Empties the buffer and both value states.
  void clear_bytes();
  // Takes over the bytes written by enc, in place of the present ones.
  void install(std::unique_ptr<CORBA::DataEncoder> enc);

  CORBA::TypeCodeChecker checker;
  std::unique_ptr<CORBA::DataEncoder> enc;
  std::unique_ptr<CORBA::DataDecoder> dec;
  CORBA::DataEncoder::ValueState enc_values;
  CORBA::DataDecoder::ValueState dec_values;
  // A whole value was written since the last reset.
  bool valued = false;
  // What was extracted by pointer, alive until the next write.
  std::vector<std::unique_ptr<CORBA::StaticAny>> extracted;
};

// The any's own state, for the walks and the sources of the any.
class AnyAccess {
 public:
  static AnyState& state(const CORBA::Any& any) { return any.state(); }
  static AnyState* existing(const CORBA::Any& any) { return any.state_; }
  static CORBA::TypeCode_ptr& tc(CORBA::Any& any) { return any.tc_; }
  static CORBA::TypeCode_ptr tc(const CORBA::Any& any) { return any.tc_; }
};

// The TypeCode at the position the next extraction reads: the any's own when it is complete.
inline CORBA::TypeCode_ptr position_type(const CORBA::Any& any) {
  AnyState& st = AnyAccess::state(any);
  return st.checker.completed() ? AnyAccess::tc(any) : st.checker.tc();
}

// The end of a sequence (array FALSE) or array level in an any that is being composed or read. early ends it before
// its last elements, which must take no octets: each then has the one value of its type, so that the octets are
// complete without them, and a count of them costs nothing.
CORBA::Boolean put_elements_end(CORBA::Any& any, bool array, bool early);
CORBA::Boolean get_elements_end(const CORBA::Any& any, bool array, bool early);

// A fresh encoder in the machine byte order over a buffer of its own, as every any's value is written.
std::unique_ptr<CORBA::DataEncoder> make_any_encoder();

// The bookkeeping of one top-level walk: value ids of the source mapped to those of the destination (or of the
// right operand to the left). The nesting depth is counted by the reading decoder's depth guard.
struct WalkContext {
  std::map<CORBA::Long, CORBA::Long> ids;
};

// The reading side of a walk: the checker that says what comes next, and the decoder it is read from.
class AnySource {
 public:
  AnySource(CORBA::TypeCodeChecker& c, CORBA::DataDecoder& d) : checker(c), dec(d) {}
  CORBA::TypeCodeChecker& checker;
  CORBA::DataDecoder& dec;
};

// The writing side of a walk.
class AnySink {
 public:
  AnySink(CORBA::TypeCodeChecker& c, CORBA::DataEncoder& e) : checker(c), enc(e) {}
  CORBA::TypeCodeChecker& checker;
  CORBA::DataEncoder& enc;
};

// Moves the value at the source's position to the sink's position; constructed values only with recurse TRUE.
// FALSE for data that does not fit, never an abort.
bool copy_value(AnySource& from, AnySink& to, WalkContext& ctx, bool recurse);
// Whether the values at both positions are equal, value by value.
bool compare_value(AnySource& left, AnySource& right, WalkContext& ctx);

}  // namespace ZORV
