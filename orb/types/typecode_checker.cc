/*
 * Checks a series of steps against a TypeCode: one call for each basic value, and a begin and an
 * end around each constructed one. A step that does not fit returns FALSE. levels_ stacks the
 * constructed types entered but not yet left, with position and count, while current_ is the
 * unaliased type expected next. A step that consumes a value calls nexttc to load current_ for the
 * innermost level's position, compares, then advances. When the outermost value is complete, done_
 * refuses further steps until a restart with a type.
 */
#include <zorv/base/assert.h>
#include <zorv/types/typecode_checker.h>

namespace CORBA {

// prepared_ starts one below index_ (-1 for index 0), so the first nexttc in the level finds its
// type not yet loaded.
LevelRecord::LevelRecord(Level level, TypeCode_ptr tc, Long count, Long index, Long selected)
    : tc_(TypeCode::_duplicate(tc)),
      level_(level),
      index_(static_cast<ULong>(index)),
      count_(static_cast<ULong>(count)),
      selected_(selected),
      prepared_(index - 1) {}

TypeCodeChecker::TypeCodeChecker() : top_(_tc_void), current_(_tc_void) {}

TypeCodeChecker::TypeCodeChecker(TypeCode_ptr tc) : current_(nullptr) { restart(tc); }

// Only the top type is taken over: the copy starts from the beginning, however far the other has
// got.
TypeCodeChecker::TypeCodeChecker(const TypeCodeChecker& other) : current_(nullptr) { restart(other.top_); }

TypeCodeChecker& TypeCodeChecker::operator=(const TypeCodeChecker& other) {
  if (this != &other) restart(other.top_);
  return *this;
}

void TypeCodeChecker::restart(TypeCode_ptr tc) {
  levels_.clear();
  done_ = FALSE;
  given_ = nullptr;
  top_ = TypeCode::_duplicate(tc);
  current_ = top_->unalias();
}

// With no type to check, the checker counts as done: steps are refused and tc() gives _tc_void.
void TypeCodeChecker::restart() {
  levels_.clear();
  done_ = TRUE;
  given_ = nullptr;
  top_ = _tc_void;
  current_ = _tc_void;
}

// Drops open levels without checking their counts. top_ is kept, so current_ is the whole type
// again.
void TypeCodeChecker::finish() {
  levels_.clear();
  done_ = TRUE;
  current_ = top_->unalias();
}

TypeCode_ptr TypeCodeChecker::tc() {
  nexttc();
  return done_ ? _tc_void : current_;
}

Boolean TypeCodeChecker::level_finished() const {
  if (done_) return TRUE;
  const LevelRecord* l = level();
  return l && l->index_ >= l->count_;
}

Boolean TypeCodeChecker::inside(TCKind kind) const {
  const LevelRecord* l = level();
  return l && l->tc_->unalias()->kind() == kind;
}

void TypeCodeChecker::current(TypeCode_ptr tc) { current_ = tc->unalias(); }

void TypeCodeChecker::override_tc(TypeCode_ptr tc) {
  if (!tc) return;
  given_ = TypeCode::_duplicate(tc);
  // Marks this position as loaded, or the next nexttc would put the declared type back over the
  // given one.
  if (LevelRecord* l = level()) l->prepared_ = static_cast<Long>(l->index_);
  current(given_);
}

Boolean TypeCodeChecker::advance() {
  if (done_) return FALSE;
  if (LevelRecord* l = level()) {
    if (l->index_ >= l->count_) return FALSE;
    ++l->index_;
  }
  return TRUE;
}

// Repeated calls at one position change nothing, so tc() can look ahead before a step consumes the
// value. On FALSE current_ is left as it was.
Boolean TypeCodeChecker::nexttc() {
  if (done_) return FALSE;
  LevelRecord* l = level();
  if (!l) return TRUE;
  if (l->index_ >= l->count_) return FALSE;
  auto i = static_cast<Long>(l->index_);
  if (l->prepared_ == i) return TRUE;
  TypeCode_ptr t = l->tc_;
  switch (l->level_) {
    case LevelRecord::lv_array:
    case LevelRecord::lv_sequence:
      // Later elements are compared with what the previous one left, which may be a derived value type.
      if (i == 0) current(TypeCode_var(t->content_type()));
      break;
    case LevelRecord::lv_struct:
    case LevelRecord::lv_except:
      current(TypeCode_var(t->member_type(l->index_)));
      break;
    case LevelRecord::lv_union:
      // Position 0 is the discriminator, position 1 the member chosen by union_selection.
      if (i == 0)
        current(TypeCode_var(t->discriminator_type()));
      else if (l->selected_ >= 0)
        current(TypeCode_var(t->member_type(static_cast<ULong>(l->selected_))));
      break;
    case LevelRecord::lv_value:
      current(TypeCode_var(t->member_type_inherited(l->index_)));
      break;
    case LevelRecord::lv_value_box:
      current(TypeCode_var(t->content_type()));
      break;
    default:
      ZORV_UNREACHABLE();
  }
  l->prepared_ = i;
  return TRUE;
}

void TypeCodeChecker::completed_one() {
  if (levels_.empty()) done_ = TRUE;
}

// Unless early, every position must be used: a struct of two members closes at index_ 2, but at
// index_ 1 the call returns FALSE and the level stays open.
Boolean TypeCodeChecker::leave(LevelRecord::Level kind, Boolean early) {
  LevelRecord* l = level();
  if (!l || l->level_ != kind) return FALSE;
  if (!early && l->index_ != l->count_) return FALSE;
  // The type just left is what the enclosing sequence or array compares its next element with: keep it alive.
  given_ = l->tc_;
  levels_.pop_back();
  current(given_);
  completed_one();
  return TRUE;
}

// The position moves only after a match, so a refused value can be followed by another attempt at
// the same place.
Boolean TypeCodeChecker::basic(TypeCode_ptr tc) {
  if (!nexttc() || !tc || !current_->equivalent(tc->unalias())) return FALSE;
  advance();
  completed_one();
  return TRUE;
}

// Consumes no position: it only replaces the expected type by tc, and the step for the actual
// value then advances. A null tc leaves the abstract interface expected.
Boolean TypeCodeChecker::abstract_interface(TypeCode_ptr tc) {
  if (!nexttc() || current_->kind() != tk_abstract_interface) return FALSE;
  override_tc(tc);
  return TRUE;
}

Boolean TypeCodeChecker::enumeration(ULong value) {
  if (!nexttc() || current_->kind() != tk_enum || value >= current_->member_count()) return FALSE;
  advance();
  completed_one();
  return TRUE;
}

Boolean TypeCodeChecker::begin(TCKind kind, LevelRecord::Level level, ULong count) {
  if (current_->kind() != kind) return FALSE;
  // The new value takes one position in the enclosing level, so this must precede the push, after
  // which the new level is the innermost.
  advance();
  levels_.emplace_back(level, current_, 0, 0, 0);
  levels_.back().count_ = count;
  return TRUE;
}

Boolean TypeCodeChecker::union_begin() { return nexttc() && begin(tk_union, LevelRecord::lv_union, 1); }

// May come before or after the discriminator, but not once the member is consumed. A negative
// member means none is active, leaving the discriminator as the only position.
Boolean TypeCodeChecker::union_selection(Long member) {
  LevelRecord* l = level();
  if (!l || l->level_ != LevelRecord::lv_union || l->index_ > 1) return FALSE;
  if (member >= 0 && static_cast<ULong>(member) >= l->tc_->member_count()) return FALSE;
  l->count_ = member < 0 ? 1 : 2;
  l->selected_ = member;
  return TRUE;
}

Boolean TypeCodeChecker::union_end(Boolean early) { return leave(LevelRecord::lv_union, early); }

Boolean TypeCodeChecker::struct_begin() {
  // The kind is tested before begin tests it again, because member_count is an argument here and
  // raises BadKind for a type without members.
  return nexttc() && current_->kind() == tk_struct &&
         begin(tk_struct, LevelRecord::lv_struct, current_->member_count());
}

Boolean TypeCodeChecker::struct_end(Boolean early) { return leave(LevelRecord::lv_struct, early); }

Boolean TypeCodeChecker::except_begin() {
  return nexttc() && current_->kind() == tk_except &&
         begin(tk_except, LevelRecord::lv_except, current_->member_count());
}

Boolean TypeCodeChecker::except_end(Boolean early) { return leave(LevelRecord::lv_except, early); }

Boolean TypeCodeChecker::seq_begin(ULong length) {
  if (!nexttc() || current_->kind() != tk_sequence) return FALSE;
  ULong bound = current_->length();
  // A bound of 0 means unbounded; with a bound of 10, length 10 passes and 11 is refused.
  if (bound != 0 && length > bound) return FALSE;
  return begin(tk_sequence, LevelRecord::lv_sequence, length);
}

Boolean TypeCodeChecker::seq_end(Boolean early) { return leave(LevelRecord::lv_sequence, early); }

Boolean TypeCodeChecker::arr_begin() {
  return nexttc() && current_->kind() == tk_array && begin(tk_array, LevelRecord::lv_array, current_->length());
}

Boolean TypeCodeChecker::arr_end(Boolean early) { return leave(LevelRecord::lv_array, early); }

Boolean TypeCodeChecker::value_begin(TypeCode_ptr actual) {
  if (!nexttc() || current_->kind() != tk_value) return FALSE;
  if (actual && actual->unalias()->kind() != tk_value) return FALSE;
  // Must precede begin, so that the level and its member count, inherited members included, come
  // from the actual type.
  override_tc(actual);
  return begin(tk_value, LevelRecord::lv_value, current_->member_count_inherited());
}

// Always leaves early, so a value may end with members unvisited, whereas a value box must have
// had its content.
Boolean TypeCodeChecker::value_end() { return leave(LevelRecord::lv_value, TRUE); }

Boolean TypeCodeChecker::valuebox_begin() { return nexttc() && begin(tk_value_box, LevelRecord::lv_value_box, 1); }

Boolean TypeCodeChecker::valuebox_end() { return leave(LevelRecord::lv_value_box, FALSE); }

}  // namespace CORBA
