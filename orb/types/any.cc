/*
 * Implements CORBA::Any as a TypeCode plus the CDR bytes of one value. The lazily made AnyState
 * holds an encoder and a decoder over one shared buffer, a checker that follows the position
 * within the type, and the flag valued, which separates a typed any with a value from one without.
 * Typed insertion passes through AnyOps::insert and extraction through AnyOps::extract, which
 * starts over at the first byte once the previous pass is complete. Pointers handed out for
 * strings, TypeCodes and nested anys refer to cached StaticAny objects and last until the value
 * changes. Marshalling walks the value by its TypeCode.
 */
#include <zorv/base/assert.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>

#include "types/any_state.h"

#include <cstring>
#include <cwchar>
#include <utility>

namespace ZORV {

// AnyState, AnyOps::insert and Any::replace take their encoders from here, so bytes built aside
// have the same form as those they replace, and operator== can compare two anys with memcmp.
std::unique_ptr<CORBA::DataEncoder> make_any_encoder() { return std::make_unique<ZORV::CDREncoder>(); }

namespace {

// The decoder reads the encoder's own buffer, so what is written can be read back without a copy.
// It is tied to that encoder: a new encoder needs a new decoder, as in install().
std::unique_ptr<CORBA::DataDecoder> decoder_on(CORBA::DataEncoder& enc) {
  return std::make_unique<ZORV::CDRDecoder>(enc.buffer(), FALSE);
}

}  // namespace

AnyState::AnyState() : enc(make_any_encoder()), dec(decoder_on(*enc)) {
  enc->valuestate(&enc_values, FALSE);
  dec->valuestate(&dec_values, FALSE);
}

// Copies the written octets only. The checker is left for Any's copy constructor to set, and
// extracted values stay behind, because pointers given out by the other any belong to that any.
AnyState::AnyState(const AnyState& other) : AnyState() {
  const CORBA::Buffer& bytes = *other.enc->buffer();
  enc->put_octets(bytes.buffer(), bytes.wpos());
  valued = other.valued;
}

// Encoder and decoder share the buffer, so one rewind of both positions and both alignment bases
// empties it for the two of them. The value states go too, since they were built up from the bytes
// being dropped.
void AnyState::clear_bytes() {
  enc_values.reset();
  dec_values.reset();
  CORBA::Buffer& buf = *enc->buffer();
  buf.rseek_beg(0);
  buf.wseek_beg(0);
  buf.ralign_base(0);
  buf.walign_base(0);
}

// Takes over an encoder that already holds a value. The decoder must be rebuilt right after,
// because the old one refers to the buffer of the encoder just replaced. The checker, extracted
// and valued are the caller's to update.
void AnyState::install(std::unique_ptr<CORBA::DataEncoder> written) {
  enc = std::move(written);
  dec = decoder_on(*enc);
  enc_values.reset();
  dec_values.reset();
  enc->valuestate(&enc_values, FALSE);
  dec->valuestate(&dec_values, FALSE);
}

namespace {

using CORBA::Any;
using CORBA::Boolean;
using CORBA::TypeCode_ptr;

// Aliases are removed first, so a typedef of void counts as void. For these types an any is
// complete with no bytes at all.
bool needs_no_value(TypeCode_ptr tc) {
  const CORBA::TCKind kind = tc->unalias()->kind();
  return kind == CORBA::tk_null || kind == CORBA::tk_void;
}

// A reader of an any's bytes with a checker and decoder of its own, so that const walks change nothing in the any.
class OwnCursor {
 public:
  // Views the any's bytes in place, up to the write position, without copying them. The any must
  // not be written while the cursor is in use.
  OwnCursor(AnyState& st, TypeCode_ptr tc)
      : view_(st.enc->buffer()->buffer(), st.enc->buffer()->wpos()),
        dec_(&view_, FALSE),
        checker_(tc),
        source_(checker_, dec_) {
    dec_.valuestate(&values_, FALSE);
  }
  AnySource& source() { return source_; }

 private:
  // Members are built in this order and the later ones refer to the earlier: the decoder to the
  // view, the source to checker and decoder. The value state comes after the decoder, so it is
  // attached in the constructor's body.
  CORBA::Buffer view_;
  ZORV::CDRDecoder dec_;
  CORBA::DataDecoder::ValueState values_;
  CORBA::TypeCodeChecker checker_;
  AnySource source_;
};

}  // namespace

// The any's internal steps, shared by its members and the walks.
class AnyOps {
 public:
  // Readies a complete any for reading from the start; an open one reads on. FALSE when there is nothing to read.
  static bool prepare_read(const Any& a) {
    AnyState& st = AnyAccess::state(a);
    // An open checker means a walk is under way, for instance between two members of a struct, and
    // a rewind here would lose the place.
    if (!st.checker.completed()) return true;
    if (!st.valued && !needs_no_value(AnyAccess::tc(a))) return false;
    st.dec_values.reset();
    st.dec->buffer()->rseek_beg(0);
    st.dec->buffer()->ralign_base(0);
    st.checker.restart(AnyAccess::tc(a));
    return true;
  }

  // Readies a complete any for writing a new value of its own type; an open one writes on.
  static void prepare_write(Any& a) {
    AnyState& st = AnyAccess::state(a);
    // Only a finished value is cleared. In the middle of a struct the members written so far must
    // stay, as this step adds the next one.
    if (!st.checker.completed()) return;
    st.clear_bytes();
    st.checker.restart(AnyAccess::tc(a));
    st.extracted.clear();
    st.valued = false;
  }

  // After a write step: a whole value makes the any complete and valued.
  static void written(AnyState& st) {
    // Until the last part is written valued stays false, and marshal() refuses the any.
    if (st.checker.completed()) st.valued = true;
  }

  // Inserts one value of type t, written by put. In a complete any the value replaces the old one, which is dropped
  // only after put has read what it needs, so an operand that lives in this any stays valid while it is encoded.
  template <class Put>
  static Boolean insert(Any& a, TypeCode_ptr t, Put&& put) {
    // There are two paths. A complete any has its new value encoded aside and then swapped in,
    // type included; an open any takes the value as the next part of its own type, and a type that
    // does not fit is refused.
    AnyState& st = AnyAccess::state(a);
    if (st.checker.completed()) {
      std::unique_ptr<CORBA::DataEncoder> enc = make_any_encoder();
      CORBA::DataEncoder::ValueState values;
      enc->valuestate(&values, FALSE);
      // The encoder's failed state is tested besides put's result, since several of the put
      // functions return true whatever happened. A failure here costs the any its old value as
      // well, because fail() resets it.
      if (!put(*enc) || enc->failed()) return fail(a);
      // The local value state ends with this block while the encoder lives on in the any, so it is
      // detached first; install() attaches the any's own.
      enc->valuestate(nullptr, TRUE);
      // An equal TypeCode stays, aliases removed: an alias of long keeps its name for a long, but a struct of
      // another id with the same members replaces it.
      if (!AnyAccess::tc(a)->equal(t, TRUE)) {
        // The new TypeCode is duplicated before the old one is released, so the order holds even
        // if t depends on the old one.
        TypeCode_ptr old = AnyAccess::tc(a);
        AnyAccess::tc(a) = CORBA::TypeCode::_duplicate(t);
        CORBA::release(old);
      }
      st.install(std::move(enc));
      // The bytes are known to be a whole value of this type, so the checker is moved straight to
      // its end instead of walking them.
      st.checker.restart(AnyAccess::tc(a));
      st.checker.finish();
      st.extracted.clear();
      st.valued = true;
      return TRUE;
    }
    // The checker advances before the bytes are written, so type and buffer stay in step. If the
    // write then fails, the whole any is reset rather than left with half a value.
    if (!st.checker.basic(t)) return fail(a);
    st.extracted.clear();
    if (!put(*st.enc) || st.enc->failed()) return fail(a);
    written(st);
    return TRUE;
  }

  // Extracts one value of type t, read by get.
  template <class Get>
  static Boolean extract(const Any& a, TypeCode_ptr t, Get&& get) {
    if (!AnyAccess::existing(a) && !needs_no_value(AnyAccess::tc(a))) return FALSE;
    AnyState& st = AnyAccess::state(a);
    if (!prepare_read(a)) return FALSE;
    // The checker is asked first, so nothing is decoded as a type the any does not hold. After a
    // whole value has been read the checker is complete again, and the next extraction starts from
    // the beginning.
    if (!st.checker.basic(t) || !get(*st.dec)) return unwind(a);
    return TRUE;
  }

  // Drops the value but not the TypeCode.
  static Boolean fail(Any& a) {
    a.reset();
    return FALSE;
  }
  // A refused extraction loses nothing: the any goes back to its start, so a caller can try one
  // type after another. A walk that was under way ends here, though.
  static Boolean unwind(const Any& a) {
    a.rewind();
    return FALSE;
  }
};

}  // namespace ZORV

namespace CORBA {

using ZORV::AnyOps;
using ZORV::AnyState;

Any::Any() : tc_(_tc_void) {}

// The copy stands at a finished value even when the other any is in the middle of a walk, because
// neither its checker position nor its read position is taken over.
Any::Any(const Any& other) : tc_(TypeCode::_duplicate(other.tc_)) {
  if (!other.state_) return;
  state_ = new AnyState(*other.state_);
  state_->checker.restart(tc_);
  state_->checker.finish();
  if (!other.state_->checker.completed() && !other.state_->valued) state_->valued = false;
}

// The source is left as a void any without state, so it can still be destroyed or given a new
// value.
Any::Any(Any&& other) noexcept : tc_(other.tc_), state_(other.state_) {
  other.tc_ = _tc_void;
  other.state_ = nullptr;
}

Any::Any(TypeCode_ptr tc, void* value, Boolean release) : tc_(_tc_void) { replace(tc, value, release); }

Any::~Any() {
  delete state_;
  CORBA::release(tc_);
}

Any& Any::operator=(const Any& other) {
  if (this != &other) {
    // The copy is made before this any changes, so an exception while copying leaves the old value
    // in place.
    Any copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Any& Any::operator=(Any&& other) noexcept {
  if (this != &other) {
    // Swapping hands the old type and state to the other any, which frees them when it is
    // destroyed. Pointers extracted earlier follow the state they point into.
    std::swap(tc_, other.tc_);
    std::swap(state_, other.state_);
  }
  return *this;
}

// Makes the state on first use, even for a const any. Extraction also moves the checker and
// decoder, so two threads must not extract from one any at the same time without a lock.
ZORV::AnyState& Any::state() const {
  if (!state_) state_ = new AnyState;
  return *state_;
}

// Basic insertion and extraction.
#define ZORV_ANY_BASIC(type, op)                                                                          \
  Boolean Any::insert(type v) {                                                                           \
    return AnyOps::insert(*this, _tc_##op, [v](DataEncoder& enc) {                                        \
      enc.put_##op(v);                                                                                    \
      return true;                                                                                        \
    });                                                                                                   \
  }                                                                                                       \
  Boolean Any::operator>>=(type& v) const {                                                               \
    return AnyOps::extract(*this, _tc_##op, [&v](DataDecoder& dec) { return dec.get_##op(v) != FALSE; }); \
  }
// One token picks the TypeCode and the put and get calls, so the type checked and the bytes
// written cannot drift apart.
ZORV_ANY_BASIC(Short, short)
ZORV_ANY_BASIC(Long, long)
ZORV_ANY_BASIC(LongLong, longlong)
ZORV_ANY_BASIC(UShort, ushort)
ZORV_ANY_BASIC(ULong, ulong)
ZORV_ANY_BASIC(ULongLong, ulonglong)
ZORV_ANY_BASIC(Float, float)
ZORV_ANY_BASIC(Double, double)
ZORV_ANY_BASIC(LongDouble, longdouble)
#undef ZORV_ANY_BASIC

#define ZORV_ANY_WRAPPED(op)                                                                                  \
  Boolean Any::insert(from_##op v) {                                                                          \
    return AnyOps::insert(*this, _tc_##op, [v](DataEncoder& enc) {                                            \
      enc.put_##op(v.val);                                                                                    \
      return true;                                                                                            \
    });                                                                                                       \
  }                                                                                                           \
  Boolean Any::operator>>=(to_##op v) const {                                                                 \
    return AnyOps::extract(*this, _tc_##op, [&v](DataDecoder& dec) { return dec.get_##op(v.ref) != FALSE; }); \
  }
ZORV_ANY_WRAPPED(boolean)
ZORV_ANY_WRAPPED(octet)
ZORV_ANY_WRAPPED(char)
ZORV_ANY_WRAPPED(wchar)
#undef ZORV_ANY_WRAPPED

Boolean Any::insert(const char* s) { return insert(from_string(s ? s : "", 0)); }

// A null pointer goes in as the empty string.
Boolean Any::insert(const WChar* s) { return insert(from_wstring(s ? s : L"", 0)); }

Boolean Any::insert(from_string v) {
  const char* s = v.val ? v.val : "";
  // Bound 0 means unbounded. A text that is too long, such as four characters for a bound of 3, is
  // turned down before AnyOps::insert runs, so the any keeps its old value, unlike after a failed
  // encoding.
  if (v.bound != 0 && std::strlen(s) > v.bound) return FALSE;
  TypeCode_var tc = v.bound == 0 ? TypeCode::_duplicate(_tc_string) : TypeCode::create_string_tc(v.bound);
  const Boolean done = AnyOps::insert(*this, tc, [s](DataEncoder& enc) {
    enc.put_string(s);
    return true;
  });
  if (v.nocopy) string_free(v.val);
  return done;
}

Boolean Any::insert(from_wstring v) {
  const WChar* s = v.val ? v.val : L"";
  if (v.bound != 0 && std::wcslen(s) > v.bound) return FALSE;
  TypeCode_var tc = v.bound == 0 ? TypeCode::_duplicate(_tc_wstring) : TypeCode::create_wstring_tc(v.bound);
  const Boolean done = AnyOps::insert(*this, tc, [s](DataEncoder& enc) {
    enc.put_wstring(s);
    return true;
  });
  if (v.nocopy) wstring_free(v.val);
  return done;
}

Boolean Any::insert(from_fixed v) {
  if (v.digits > FixedBase::max_digits) return FALSE;
  // The value is converted to the declared type, as assignment between fixed-point types does.
  FixedBase value(v.digits, v.scale);
  // A value that cannot be converted makes the assignment throw. It is caught before the any is
  // touched, so the old value survives and the caller sees only FALSE.
  try {
    value = v.fixed;
  } catch (const SystemException&) {
    return FALSE;
  }
  FixedBase::FixedValue_var digits = value.to_digits();
  TypeCode_var tc = TypeCode::create_fixed_tc(v.digits, v.scale);
  return AnyOps::insert(*this, tc, [&](DataEncoder& enc) {
    enc.put_fixed(*digits, v.digits, v.scale);
    return true;
  });
}

Boolean Any::insert(TypeCode_ptr tc) {
  return AnyOps::insert(*this, _tc_TypeCode, [tc](DataEncoder& enc) {
    StaticTypeInfo* info = _stc_TypeCode;
    TypeCode_ptr slot = tc;
    info->marshal(enc, &slot);
    return true;
  });
}

// Writes the other any's TypeCode and value as one nested value. If that any has no value, its
// marshal() marks the encoder as failed, and this is how the insertion comes to return FALSE
// although the lambda returns true.
Boolean Any::insert(const Any& any) {
  return AnyOps::insert(*this, _tc_any, [&any](DataEncoder& enc) {
    any.encode(enc);
    return true;
  });
}

// Consumes the caller's reference whether or not the insertion succeeded, and clears the pointer
// so that it cannot be released twice.
void Any::operator<<=(TypeCode_ptr* tc) {
  insert(*tc);
  CORBA::release(*tc);
  *tc = nullptr;
}

// Takes ownership of the any and deletes it after its contents are encoded; the caller must not
// use the pointer again.
void Any::operator<<=(Any* any) {
  insert(*any);
  delete any;
}

// The string stays the any's own: s points into the cached StaticAny, so the caller must neither
// free it nor keep it past the next insertion, reset or destruction.
Boolean Any::operator>>=(const char*& s) const {
  StaticValueType v = nullptr;
  if (!to_static_any(_stc_string, _tc_string, v)) return FALSE;
  s = *static_cast<char**>(v);
  return TRUE;
}

Boolean Any::operator>>=(const WChar*& s) const {
  StaticValueType v = nullptr;
  if (!to_static_any(_stc_wstring, _tc_wstring, v)) return FALSE;
  s = *static_cast<WChar**>(v);
  return TRUE;
}

Boolean Any::operator>>=(to_string v) const {
  TypeCode_var tc = v.bound == 0 ? TypeCode::_duplicate(_tc_string) : TypeCode::create_string_tc(v.bound);
  StaticValueType value = nullptr;
  if (!to_static_any(_stc_string, tc, value)) return FALSE;
  v.val = *static_cast<char**>(value);
  return TRUE;
}

Boolean Any::operator>>=(to_wstring v) const {
  TypeCode_var tc = v.bound == 0 ? TypeCode::_duplicate(_tc_wstring) : TypeCode::create_wstring_tc(v.bound);
  StaticValueType value = nullptr;
  if (!to_static_any(_stc_wstring, tc, value)) return FALSE;
  v.val = *static_cast<WChar**>(value);
  return TRUE;
}

Boolean Any::operator>>=(to_fixed v) const {
  if (v.digits > FixedBase::max_digits) return FALSE;
  TypeCode_var tc = TypeCode::create_fixed_tc(v.digits, v.scale);
  FixedBase::FixedValue digits;
  if (!AnyOps::extract(*this, tc, [&](DataDecoder& dec) { return dec.get_fixed(digits, v.digits, v.scale) != FALSE; }))
    return FALSE;
  // Read as the TypeCode's type, then converted to the caller's, as assignment between fixed-point types does.
  try {
    FixedBase value(v.digits, v.scale);
    value.from_digits(digits);
    v.fixed = value;
  } catch (const SystemException&) {
    // The extraction itself had succeeded, so the position is already past the value and has to be
    // put back by hand.
    rewind();
    return FALSE;
  }
  return TRUE;
}

Boolean Any::operator>>=(TypeCode_ptr& tc) const {
  StaticValueType v = nullptr;
  if (!to_static_any(_stc_TypeCode, _tc_TypeCode, v)) return FALSE;
  // No reference is added for the caller. One who wants to keep the TypeCode longer than the any's
  // value must duplicate it.
  tc = *static_cast<TypeCode_ptr*>(v);
  return TRUE;
}

Boolean Any::operator>>=(const Any*& any) const {
  StaticValueType v = nullptr;
  if (!to_static_any(_stc_any, _tc_any, v)) return FALSE;
  any = static_cast<const Any*>(v);
  return TRUE;
}

Boolean Any::from_static_any(const StaticAny& sa) { return from_static_any(sa, nullptr); }

// The type is the one passed, else the one the StaticAny's marshaller names, else the any's
// present one. The last case lets a marshaller without a TypeCode write into an any that was typed
// beforehand.
Boolean Any::from_static_any(const StaticAny& sa, TypeCode_ptr tc) {
  if (!tc) tc = sa.typecode();
  if (!tc) tc = tc_;
  // tc may be this any's own TypeCode, so a reference is held across the call.
  TypeCode_var held = TypeCode::_duplicate(tc);
  return AnyOps::insert(*this, held, [&sa](DataEncoder& enc) {
    StaticAny copy(sa.type(), sa.value());
    // A value its type does not allow (a string beyond its bound) is refused like one that cannot be written.
    try {
      return copy.marshal(enc) != FALSE;
    } catch (const BAD_PARAM&) {
      return false;
    }
  });
}

Boolean Any::to_static_any(StaticAny& sa) const { return to_static_any(sa, nullptr); }

Boolean Any::to_static_any(StaticAny& sa, TypeCode_ptr tc) const {
  if (!tc) tc = sa.typecode();
  if (!tc) tc = tc_;
  TypeCode_var held = TypeCode::_duplicate(tc);
  return AnyOps::extract(*this, held, [&sa](DataDecoder& dec) { return sa.demarshal(dec) != FALSE; });
}

Boolean Any::to_static_any(StaticTypeInfo* ti, StaticValueType& value) const {
  return to_static_any(ti, nullptr, value);
}

// Extracts through marshaller ti and keeps the result in the state, which owns it from then on.
// The caller gets a bare pointer that lasts as long as the any's value.
Boolean Any::to_static_any(StaticTypeInfo* ti, TypeCode_ptr tc, StaticValueType& value) const {
  if (!tc) tc = ti->typecode();
  if (!tc) tc = tc_;
  AnyState& st = state();
  // A value already extracted by this marshaller is handed out again, not decoded again.
  if (st.checker.completed()) {
    // The cache is consulted only in a complete any: during a walk, two string members use the
    // same marshaller but are different values.
    for (auto& cached : st.extracted) {
      if (cached->type() != ti) continue;
      TypeCode_var held = TypeCode::_duplicate(tc);
      // The marshaller alone does not settle the type, since bounded and unbounded strings share
      // _stc_string. So the requested TypeCode is checked against the any even when the value is
      // already decoded.
      if (!AnyOps::prepare_read(*this) || !st.checker.basic(held)) {
        rewind();
        return FALSE;
      }
      value = cached->value();
      return TRUE;
    }
  }
  auto fresh = std::make_unique<StaticAny>(ti);
  if (!to_static_any(*fresh, tc)) return FALSE;
  value = fresh->value();
  state().extracted.push_back(std::move(fresh));
  return TRUE;
}

// The caller receives a reference of its own and must release it.
TypeCode_ptr Any::type() const { return TypeCode::_duplicate(tc_); }

// Renames the type and keeps the bytes. It throws in the middle of a walk and for a type that is
// not equivalent, because the bytes would then no longer match the TypeCode.
void Any::type(TypeCode_ptr tc) {
  AnyState& st = state();
  if (st.checker.level_count() != 0) zorv_throw(BAD_INV_ORDER(0, COMPLETED_NO));
  if (!tc || !tc_->equivalent(tc)) zorv_throw(BAD_TYPECODE(0, COMPLETED_NO));
  TypeCode_ptr old = tc_;
  tc_ = TypeCode::_duplicate(tc);
  CORBA::release(old);
  st.checker.restart(tc_);
  // The bytes are a whole value of the new type as well.
  if (st.valued || ZORV::needs_no_value(tc_)) st.checker.finish();
}

void Any::set_type(TypeCode_ptr tc) {
  AnyState& st = state();
  // Inside an open structure nothing happens and no error is reported, so callers here run reset()
  // first.
  if (st.checker.level_count() != 0) return;
  st.clear_bytes();
  TypeCode_ptr old = tc_;
  tc_ = TypeCode::_duplicate(tc);
  CORBA::release(old);
  st.checker.restart(tc_);
  st.extracted.clear();
  st.valued = false;
  if (ZORV::needs_no_value(tc_)) st.checker.finish();
}

// Gives the any a type and, for the simple kinds, a default value. set_type() leaves the checker
// open at the start of tc, so the insert below fills that type in place and an alias keeps its
// name.
void Any::replace(TypeCode_ptr tc) {
  reset();
  set_type(tc);
  TypeCode_ptr t = tc->unalias();
  switch (t->kind()) {
    case tk_short:
      insert(Short{0});
      break;
    case tk_long:
      insert(Long{0});
      break;
    case tk_ushort:
      insert(UShort{0});
      break;
    case tk_ulong:
      insert(ULong{0});
      break;
    case tk_longlong:
      insert(LongLong{0});
      break;
    case tk_ulonglong:
      insert(ULongLong{0});
      break;
    case tk_float:
      insert(Float{0});
      break;
    case tk_double:
      insert(Double{0});
      break;
    case tk_longdouble:
      insert(LongDouble{0});
      break;
    case tk_boolean:
      insert(from_boolean(FALSE));
      break;
    case tk_char:
      insert(from_char(0));
      break;
    case tk_octet:
      insert(from_octet(0));
      break;
    case tk_wchar:
      insert(from_wchar(0));
      break;
    case tk_any:
      insert(Any());
      break;
    case tk_TypeCode:
      insert(_tc_void);
      break;
    case tk_enum:
      enum_put(0);
      break;
    // A bounded string keeps its bound.
    case tk_string:
      insert(from_string("", t->length()));
      break;
    case tk_wstring:
      insert(from_wstring(L"", t->length()));
      break;
    // The reference marshaller writes it, so the default is exactly what inserting a nil reference stores.
    case tk_objref:
      insert(from_object(nullptr, ""));
      break;
    default:
      // No default value: the any stays typed and without a value.
      break;
  }
}

// Reads value as CDR bytes of type tc. The length is not known, so the walk along the TypeCode
// alone decides where reading stops: value must hold a whole encoding, aligned from its first
// octet.
void Any::replace(TypeCode_ptr tc, void* value, Boolean release) {
  TypeCode_var held = TypeCode::_duplicate(tc);
  if (!value) {
    reset();
    set_type(held);
    return;
  }
  // The bytes may be this any's own: the value is copied into a new buffer before the old one goes.
  Buffer view(value, Buffer::UnknownLength{});
  ZORV::CDRDecoder dec(&view, FALSE);
  CORBA::DataDecoder::ValueState dec_values;
  dec.valuestate(&dec_values, FALSE);
  std::unique_ptr<DataEncoder> enc = ZORV::make_any_encoder();
  CORBA::DataEncoder::ValueState enc_values;
  enc->valuestate(&enc_values, FALSE);
  TypeCodeChecker from_checker(held);
  TypeCodeChecker to_checker(held);
  ZORV::AnySource from(from_checker, dec);
  ZORV::AnySink to(to_checker, *enc);
  ZORV::WalkContext ctx;
  const bool copied = ZORV::needs_no_value(held) || ZORV::copy_value(from, to, ctx, true);
  // Detached because enc_values is local while the encoder may move into the any.
  enc->valuestate(nullptr, TRUE);
  reset();
  set_type(held);
  // If the copy failed, the any is left with the new type and no value.
  if (copied && !enc->failed()) {
    AnyState& st = state();
    st.install(std::move(enc));
    st.checker.finish();
    st.valued = true;
  }
  // Releasing uses delete[] on octets, so a buffer handed over must have been allocated with new
  // Octet[].
  if (release) delete[] static_cast<Octet*>(value);
}

// Drops bytes, cached values and the place in the type, but keeps the TypeCode. Pointers extracted
// before become invalid.
void Any::reset() {
  if (!state_) return;
  state_->clear_bytes();
  state_->checker.restart();
  state_->extracted.clear();
  state_->valued = false;
}

// Ends whatever walk is under way and marks the any complete, so the next extraction begins at the
// first byte. Bytes and cached values stay.
void Any::rewind() const {
  if (!state_) return;
  state_->enc_values.reset();
  state_->dec_values.reset();
  state_->dec->buffer()->rseek_beg(0);
  state_->dec->buffer()->ralign_base(0);
  state_->checker.restart(tc_);
  state_->checker.finish();
}

// The pointer leads into the encoder's buffer and holds only until the any is next written;
// without bytes it is null.
const void* Any::value() const {
  if (!state_ || state_->enc->buffer()->wpos() == 0) return nullptr;
  return state_->enc->buffer()->buffer();
}

ULong Any::length() const { return state_ ? state_->enc->buffer()->wpos() : 0; }

// The TypeCode goes first because decode() needs it to read the value. A missing value is not
// returned here but shows as the encoder's failed state.
void Any::encode(DataEncoder& enc) const {
  tc_->encode(enc);
  marshal(enc);
}

Boolean Any::decode(DataDecoder& dec) {
  // A null TypeCode serves as the blank that decode() fills from the stream.
  TypeCode_var tc = TypeCode::create_basic_tc(tk_null);
  if (!tc->decode(dec)) {
    reset();
    return FALSE;
  }
  return demarshal(tc, dec);
}

Boolean Any::marshal(DataEncoder& enc) const {
  if (ZORV::needs_no_value(tc_)) return !enc.failed();
  if (!state_ || !state_->valued || !state_->checker.completed()) {
    enc.fail();
    return FALSE;
  }
  // The value is walked rather than copied as raw bytes because padding depends on the position.
  // An octet and a long take 8 bytes from offset 0, the long at 4; written from offset 3 the octet
  // lands at 3 and the long at 4, with no padding.
  ZORV::OwnCursor cursor(*state_, tc_);
  TypeCodeChecker to_checker(tc_);
  ZORV::AnySink to(to_checker, enc);
  ZORV::WalkContext ctx;
  if (!ZORV::copy_value(cursor.source(), to, ctx, true)) {
    enc.fail();
    return FALSE;
  }
  return !enc.failed();
}

Boolean Any::demarshal(TypeCode_ptr tc, DataDecoder& dec) {
  TypeCode_var held = TypeCode::_duplicate(tc);
  reset();
  set_type(held);
  if (ZORV::needs_no_value(held)) return TRUE;
  AnyState& st = state();
  TypeCodeChecker from_checker(held);
  ZORV::AnySource from(from_checker, dec);
  // The sink drives the any's own checker, so a successful copy leaves it complete without a call
  // to finish().
  ZORV::AnySink to(st.checker, *st.enc);
  ZORV::WalkContext ctx;
  if (!ZORV::copy_value(from, to, ctx, true) || st.enc->failed()) {
    reset();
    return FALSE;
  }
  st.valued = true;
  return TRUE;
}

// Strict equality: same type and same bytes. Two anys of the same type that both have no bytes are
// equal.
Boolean Any::operator==(const Any& other) const {
  if (this == &other) return TRUE;
  if (!tc_->equaltype(other.tc_)) return FALSE;
  const ULong n = length();
  if (n != other.length()) return FALSE;
  return n == 0 || std::memcmp(value(), other.value(), n) == 0;
}

Boolean Any::equivalent(const Any& other) const {
  if (this == &other) return TRUE;
  const bool mine = ZORV::needs_no_value(tc_) || (state_ && state_->valued);
  const bool theirs = ZORV::needs_no_value(other.tc_) || (other.state_ && other.state_->valued);
  // With no value to compare on one side, the types decide, provided both sides agree on being
  // complete. A void any and a long without a value differ, since only the first is complete.
  if (!mine || !theirs || ZORV::needs_no_value(tc_) || ZORV::needs_no_value(other.tc_))
    return mine == theirs && tc_->equivalent(other.tc_);
  ZORV::OwnCursor left(*state_, tc_);
  ZORV::OwnCursor right(*other.state_, other.tc_);
  ZORV::WalkContext ctx;
  return ZORV::compare_value(left.source(), right.source(), ctx);
}

void DataEncoder::put_any(const Any& any) { any.encode(*this); }

Boolean DataDecoder::get_any(Any& any) { return any.decode(*this); }

}  // namespace CORBA
