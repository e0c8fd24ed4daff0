// Composition of constructed values level by level. Each step asks the checker first; a refused write resets the
// any, a refused read rewinds it.
#include <zorv/types/any.h>

#include "types/any_state.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ZORV {

// The steps shared by the composition members.
class AnyCompose {
 public:
  // A writing step: prepare (a complete any starts a new value of its own type), check, then write.
  template <class Check, class Write>
  static CORBA::Boolean put(CORBA::Any& a, bool prepare, Check&& check, Write&& write) {
    AnyState& st = AnyAccess::state(a);
    // A begin call may open a new value or a level inside an unfinished one, and only the checker
    // can tell which. With a sequence of structs half written it is not completed, so the second
    // struct_put_begin goes on in the same bytes; once the outermost level has ended, the next
    // begin starts over.
    if (prepare && st.checker.completed()) {
      st.clear_bytes();
      st.checker.restart(AnyAccess::tc(a));
      st.extracted.clear();
      st.valued = false;
    }
    // An accepted step has moved the checker before any octet is written. If the encoder then
    // fails, the two no longer agree, so both failures drop the whole value, earlier levels
    // included, and not just this step.
    if (!check(st.checker)) {
      a.reset();
      return FALSE;
    }
    // Pointers handed out by earlier extractions end here, even when the write only continues an
    // unfinished value.
    st.extracted.clear();
    write(*st.enc);
    if (st.enc->failed()) {
      a.reset();
      return FALSE;
    }
    // Inside an open level the checker is not completed, so valued stays FALSE until the outermost
    // level is closed.
    if (st.checker.completed()) st.valued = true;
    return TRUE;
  }

  // A reading step: prepare (a complete any is read from the start), then the steps in the given order.
  template <class Step>
  static CORBA::Boolean get(const CORBA::Any& a, bool prepare, Step&& step) {
    // Reading a const any still moves its one checker and decoder, so two readings of the same any
    // cannot be interleaved.
    AnyState& st = AnyAccess::state(a);
    if (prepare && st.checker.completed()) {
      if (!st.valued) return FALSE;
      // Decoder, value state and checker go back together. CDR padding is counted from the
      // alignment base, so the base returns to 0 with the position.
      st.dec_values.reset();
      st.dec->buffer()->rseek_beg(0);
      st.dec->buffer()->ralign_base(0);
      st.checker.restart(AnyAccess::tc(a));
    }
    // A step joined with && stops at the first refusal, which can leave checker and decoder at
    // different places; the rewind realigns them but gives up the whole reading.
    if (!step(st.checker, *st.dec)) {
      a.rewind();
      return FALSE;
    }
    return TRUE;
  }
};

// The encoder is not told of an early end, as the count went out with seq_begin. A sequence of
// 1000 elements without octets can be closed after its first one, and the octets are the same as
// if all had been put.
CORBA::Boolean put_elements_end(CORBA::Any& any, bool array, bool early) {
  return AnyCompose::put(
      any, false, [&](CORBA::TypeCodeChecker& c) { return array ? c.arr_end(early) : c.seq_end(early); },
      [array](CORBA::DataEncoder& e) { array ? e.arr_end() : e.seq_end(); });
}

CORBA::Boolean get_elements_end(const CORBA::Any& any, bool array, bool early) {
  return AnyCompose::get(any, false, [&](CORBA::TypeCodeChecker& c, CORBA::DataDecoder& d) {
    return array ? c.arr_end(early) && d.arr_end() : c.seq_end(early) && d.seq_end();
  });
}

}  // namespace ZORV

namespace CORBA {

using ZORV::AnyCompose;
using Checker = TypeCodeChecker;

// Begin calls pass prepare TRUE and end calls FALSE: an end closes a level that is already open
// and must not start a new value.
Boolean Any::struct_put_begin() {
  return AnyCompose::put(
      *this, true, [](Checker& c) { return c.struct_begin(); }, [](DataEncoder& e) { e.struct_begin(); });
}
Boolean Any::struct_put_end() {
  return AnyCompose::put(
      *this, false, [](Checker& c) { return c.struct_end(FALSE); }, [](DataEncoder& e) { e.struct_end(); });
}
Boolean Any::union_put_begin() {
  return AnyCompose::put(
      *this, true, [](Checker& c) { return c.union_begin(); }, [](DataEncoder& e) { e.union_begin(); });
}
// The index is not part of the encoding, so only the checker hears of it. The order is
// union_put_begin, the discriminator as an ordinary value, this call, the chosen member if the
// index is not negative, then union_put_end.
Boolean Any::union_put_selection(Long index) {
  return AnyCompose::put(
      *this, false, [index](Checker& c) { return c.union_selection(index); }, [](DataEncoder&) {});
}
Boolean Any::union_put_end() {
  return AnyCompose::put(
      *this, false, [](Checker& c) { return c.union_end(FALSE); }, [](DataEncoder& e) { e.union_end(); });
}
Boolean Any::enum_put(ULong value) {
  return AnyCompose::put(
      *this, true, [value](Checker& c) { return c.enumeration(value); },
      [value](DataEncoder& e) { e.enumeration(value); });
}
Boolean Any::seq_put_begin(ULong length) {
  return AnyCompose::put(
      *this, true, [length](Checker& c) { return c.seq_begin(length); },
      [length](DataEncoder& e) { e.seq_begin(length); });
}
Boolean Any::seq_put_end() {
  return AnyCompose::put(
      *this, false, [](Checker& c) { return c.seq_end(FALSE); }, [](DataEncoder& e) { e.seq_end(); });
}
Boolean Any::array_put_begin() {
  return AnyCompose::put(
      *this, true, [](Checker& c) { return c.arr_begin(); }, [](DataEncoder& e) { e.arr_begin(); });
}
Boolean Any::array_put_end() {
  return AnyCompose::put(
      *this, false, [](Checker& c) { return c.arr_end(FALSE); }, [](DataEncoder& e) { e.arr_end(); });
}
// The checker is asked only whether an exception stands here; the id is not compared with the
// TypeCode's. A null repoid becomes an empty string, since std::string cannot be built from null.
Boolean Any::except_put_begin(const char* repoid) {
  const std::string id = repoid ? repoid : "";
  return AnyCompose::put(
      *this, true, [](Checker& c) { return c.except_begin(); }, [&id](DataEncoder& e) { e.except_begin(id); });
}
Boolean Any::except_put_end() {
  return AnyCompose::put(
      *this, false, [](Checker& c) { return c.except_end(FALSE); }, [](DataEncoder& e) { e.except_end(); });
}

// The type is taken inside the check because put may restart the checker first; before that, a
// completed checker does not stand at the new value.
Boolean Any::value_put_begin(Long& value_id) {
  TypeCode_var tc;
  return AnyCompose::put(
      *this, true,
      [&tc](Checker& c) {
        // Kept before value_begin moves the checker on to the members; the write step needs the
        // value's own type.
        tc = TypeCode::_duplicate(c.tc());
        return c.value_begin(nullptr);
      },
      [&](DataEncoder& e) {
        // A modified type lists its concrete bases' ids after its own; a missing base ends the list.
        std::vector<std::string> ids{tc->id()};
        TypeCode_var current = TypeCode::_duplicate(tc);
        // For a truncatable D whose concrete base B is unmodified, the list becomes D, B: B is
        // added, and its VM_NONE then stops the loop.
        while (current->type_modifier() != VM_NONE) {
          TypeCode_var base = current->concrete_base_type();
          if (!base.in()) break;
          ids.emplace_back(base->id());
          current = base._retn();
        }
        // A modified type is written in chunks. The encoder sets value_id, which the caller passes
        // on to value_put_end and to later value_put_ref calls.
        e.value_begin("", ids, tc->type_modifier() != VM_NONE, value_id);
      });
}
Boolean Any::value_put_end(Long value_id) {
  return AnyCompose::put(
      *this, false, [](Checker& c) { return c.value_end(); }, [value_id](DataEncoder& e) { e.value_end(value_id); });
}
// A reference fills one position and opens no level, so no value_put_end follows it. Id 0 writes a
// null value; another id must come from a value begun earlier in the same composition, because
// starting over clears the value states.
Boolean Any::value_put_ref(Long value_id) {
  return AnyCompose::put(
      *this, true, [](Checker& c) { return c.basic(c.tc()); }, [value_id](DataEncoder& e) { e.value_ref(value_id); });
}
// A box is written with its own id alone and never in chunks, so no bases are gathered.
Boolean Any::valuebox_put_begin(Long& value_id) {
  TypeCode_var tc;
  return AnyCompose::put(
      *this, true,
      [&tc](Checker& c) {
        tc = TypeCode::_duplicate(c.tc());
        return c.valuebox_begin();
      },
      [&](DataEncoder& e) { e.value_begin("", std::vector<std::string>{tc->id()}, FALSE, value_id); });
}
Boolean Any::valuebox_put_end(Long value_id) {
  return AnyCompose::put(
      *this, false, [](Checker& c) { return c.valuebox_end(); }, [value_id](DataEncoder& e) { e.value_end(value_id); });
}
Boolean Any::valuebox_put_ref(Long value_id) { return value_put_ref(value_id); }

Boolean Any::struct_get_begin() const {
  return AnyCompose::get(*this, true, [](Checker& c, DataDecoder& d) { return c.struct_begin() && d.struct_begin(); });
}
Boolean Any::struct_get_end() const {
  return AnyCompose::get(*this, false,
                         [](Checker& c, DataDecoder& d) { return c.struct_end(FALSE) && d.struct_end(); });
}
Boolean Any::union_get_begin() const {
  return AnyCompose::get(*this, true, [](Checker& c, DataDecoder& d) { return c.union_begin() && d.union_begin(); });
}
// The caller works out the index from the discriminator it has just read; nothing is taken from
// the decoder.
Boolean Any::union_get_selection(Long index) const {
  return AnyCompose::get(*this, false, [index](Checker& c, DataDecoder&) { return c.union_selection(index); });
}
Boolean Any::union_get_end() const {
  return AnyCompose::get(*this, false, [](Checker& c, DataDecoder& d) { return c.union_end(FALSE) && d.union_end(); });
}
Boolean Any::enum_get(ULong& value) const {
  return AnyCompose::get(*this, true, [&value](Checker& c, DataDecoder& d) {
    // The checker knows whether an enum stands here at all: asking the TypeCode itself could raise.
    return d.enumeration(value) && c.enumeration(value);
  });
}
// The checker needs the count, so the decoder goes first. If the checker then refuses it, length
// has already been overwritten.
Boolean Any::seq_get_begin(ULong& length) const {
  return AnyCompose::get(*this, true,
                         [&length](Checker& c, DataDecoder& d) { return d.seq_begin(length) && c.seq_begin(length); });
}
Boolean Any::seq_get_end() const {
  return AnyCompose::get(*this, false, [](Checker& c, DataDecoder& d) { return c.seq_end(FALSE) && d.seq_end(); });
}
Boolean Any::array_get_begin() const {
  return AnyCompose::get(*this, true, [](Checker& c, DataDecoder& d) { return c.arr_begin() && d.arr_begin(); });
}
Boolean Any::array_get_end() const {
  return AnyCompose::get(*this, false, [](Checker& c, DataDecoder& d) { return c.arr_end(FALSE) && d.arr_end(); });
}
// The id is read into a local, and repoid gets its copy, owned by the caller, only after both
// sides have accepted the header.
Boolean Any::except_get_begin(String_out repoid) const {
  std::string id;
  if (!AnyCompose::get(*this, true,
                       [&id](Checker& c, DataDecoder& d) { return c.except_begin() && d.except_begin(id); }))
    return FALSE;
  repoid = string_dup(id.c_str());
  return TRUE;
}
Boolean Any::except_get_end() const {
  return AnyCompose::get(*this, false,
                         [](Checker& c, DataDecoder& d) { return c.except_end(FALSE) && d.except_end(); });
}

namespace {

// A value's header. A reference (null or met before) is one position of the enclosing level and leaves no level
// open; otherwise the value's level is open and its type's id must be among those read.
Boolean value_header(Checker& c, DataDecoder& d, bool box, Long& value_id, Boolean& is_ref) {
  TypeCode_var expected = TypeCode::_duplicate(c.tc());
  const TCKind kind = expected->kind();
  if (kind != (box ? tk_value_box : tk_value)) return FALSE;
  std::string url;
  std::vector<std::string> ids;
  // Only the header tells a reference from a whole value, and the two need different checker
  // steps, so the decoder goes first.
  if (!d.value_begin(url, ids, value_id, is_ref)) return FALSE;
  if (is_ref) return c.basic(expected);
  if (!(box ? c.valuebox_begin() : c.value_begin(nullptr))) return FALSE;
  // With B expected, a header listing D, B is accepted and one listing D alone is refused. The ids
  // of a box are not compared.
  return box || std::find(ids.begin(), ids.end(), std::string(expected->id())) != ids.end();
}

}  // namespace

Boolean Any::value_get_begin(Long& value_id, Boolean& is_ref) const {
  return AnyCompose::get(*this, true,
                         [&](Checker& c, DataDecoder& d) { return value_header(c, d, false, value_id, is_ref); });
}
// The begin call consumed a reference completely; a further step here would act on the enclosing
// level.
Boolean Any::value_get_end(Long value_id, Boolean is_ref) const {
  if (is_ref) return TRUE;
  return AnyCompose::get(*this, false,
                         [value_id](Checker& c, DataDecoder& d) { return c.value_end() && d.value_end(value_id); });
}
Boolean Any::valuebox_get_begin(Long& value_id, Boolean& is_ref) const {
  return AnyCompose::get(*this, true,
                         [&](Checker& c, DataDecoder& d) { return value_header(c, d, true, value_id, is_ref); });
}
Boolean Any::valuebox_get_end(Long value_id, Boolean is_ref) const {
  if (is_ref) return TRUE;
  return AnyCompose::get(*this, false,
                         [value_id](Checker& c, DataDecoder& d) { return c.valuebox_end() && d.value_end(value_id); });
}

Boolean Any::any_put(Any& source, Boolean recurse) {
  ZORV::AnyState& st = ZORV::AnyAccess::state(*this);
  if (st.checker.completed()) {
    st.clear_bytes();
    st.checker.restart(tc_);
    st.valued = false;
  }
  st.extracted.clear();
  // The source's state is looked at directly, so a source that never had one is refused without
  // making it. An unfinished source is accepted and read from its current position.
  if (!source.state_ || (!source.state_->valued && source.state_->checker.completed())) {
    reset();
    return FALSE;
  }
  ZORV::AnyState& from_st = ZORV::AnyAccess::state(source);
  if (from_st.checker.completed()) {
    from_st.dec->buffer()->rseek_beg(0);
    from_st.checker.restart(source.tc_);
  }
  ZORV::AnySource from(from_st.checker, *from_st.dec);
  ZORV::AnySink to(st.checker, *st.enc);
  // Value ids are mapped for this call only, so a reference to a value moved by an earlier call is
  // refused.
  ZORV::WalkContext ctx;
  if (!ZORV::copy_value(from, to, ctx, recurse) || st.enc->failed()) {
    reset();
    source.rewind();
    return FALSE;
  }
  // Filling the first of two struct members leaves the checker open, and the any is not yet
  // valued.
  if (st.checker.completed()) st.valued = true;
  return TRUE;
}

Boolean Any::any_get(Any& destination, Boolean recurse) const {
  ZORV::AnyState& st = ZORV::AnyAccess::state(*this);
  if (st.checker.completed()) {
    if (!st.valued) return FALSE;
    st.dec_values.reset();
    st.dec->buffer()->rseek_beg(0);
    st.checker.restart(tc_);
  }
  // In the middle of a reading this is the next member's type: after struct_get_begin on a struct
  // of a long and a string, the first call yields a long and the second a string.
  TypeCode_var expected = TypeCode::_duplicate(st.checker.tc());
  destination.set_type(expected);
  ZORV::AnyState& to_st = ZORV::AnyAccess::state(destination);
  ZORV::AnySource from(st.checker, *st.dec);
  ZORV::AnySink to(to_st.checker, *to_st.enc);
  ZORV::WalkContext ctx;
  if (!ZORV::copy_value(from, to, ctx, recurse) || to_st.enc->failed()) {
    rewind();
    destination.reset();
    return FALSE;
  }
  // The destination has exactly the type of the position read, so one successful copy completes
  // it.
  to_st.valued = true;
  return TRUE;
}

}  // namespace CORBA
