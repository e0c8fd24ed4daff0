// Walks a TypeCode in the order in which the parts of a value of that type are written or read, and answers for each
// step whether it fits. An any keeps one over its TypeCode: every insertion or extraction asks it first. A checker
// belongs to one any and is used by one thread at a time; a FALSE answer leaves the position where it was.
#pragma once

#include <zorv/types/typecode.h>

#include <vector>

namespace CORBA {

// One open constructed value.
class LevelRecord {
 public:
  enum Level { lv_none = 0, lv_array = 1, lv_sequence, lv_struct, lv_except, lv_union, lv_value, lv_value_box };

  LevelRecord() = default;
  LevelRecord(Level level, TypeCode_ptr tc, Long count, Long index = 0, Long selected = 0);

  TypeCode_ptr tc() const { return tc_; }
  Level level() const { return level_; }

 private:
  friend class TypeCodeChecker;

  TypeCode_var tc_;  // unaliased
  Level level_ = lv_none;
  ULong index_ = 0;     // parts visited
  ULong count_ = 0;     // parts expected
  Long selected_ = 0;   // a union's member, negative for none
  Long prepared_ = -1;  // the index whose TypeCode is current
};

class TypeCodeChecker {
 public:
  TypeCodeChecker();
  explicit TypeCodeChecker(TypeCode_ptr tc);
  // A copy starts a fresh walk over the same TypeCode.
  TypeCodeChecker(const TypeCodeChecker& other);
  TypeCodeChecker& operator=(const TypeCodeChecker& other);
  ~TypeCodeChecker() = default;

  // Starts a walk over tc; without an argument the checker is idle over the void TypeCode.
  void restart(TypeCode_ptr tc);
  void restart();
  // Ends the walk, as if the whole value had been visited.
  void finish();
  Boolean completed() const { return done_; }

  // The TypeCode of the next part (the void TypeCode once the walk is over), owned by the checker's tree.
  TypeCode_ptr tc();
  ULong level_count() const { return static_cast<ULong>(levels_.size()); }
  Boolean level_finished() const;
  Boolean inside(TCKind kind) const;

  Boolean basic(TypeCode_ptr tc);
  // An abstract interface filled by the concrete type tc: the next step checks the value against tc.
  Boolean abstract_interface(TypeCode_ptr tc);
  Boolean enumeration(ULong value);
  Boolean union_begin();
  // member is the selected member's index, negative for none.
  Boolean union_selection(Long member);
  // early allows leaving before every part was visited.
  Boolean union_end(Boolean early = FALSE);
  Boolean struct_begin();
  Boolean struct_end(Boolean early = FALSE);
  Boolean except_begin();
  Boolean except_end(Boolean early = FALSE);
  Boolean seq_begin(ULong length);
  Boolean seq_end(Boolean early = FALSE);
  Boolean arr_begin();
  Boolean arr_end(Boolean early = FALSE);
  // actual, when not nil, is the (possibly derived) value type that replaces the declared one.
  Boolean value_begin(TypeCode_ptr actual = nullptr);
  Boolean value_end();
  Boolean valuebox_begin();
  Boolean valuebox_end();

 private:
  LevelRecord* level() { return levels_.empty() ? nullptr : &levels_.back(); }
  const LevelRecord* level() const { return levels_.empty() ? nullptr : &levels_.back(); }
  void current(TypeCode_ptr tc);
  void override_tc(TypeCode_ptr tc);
  Boolean advance();
  Boolean nexttc();
  Boolean leave(LevelRecord::Level level, Boolean early);
  Boolean begin(TCKind kind, LevelRecord::Level level, ULong count);
  void completed_one();

  TypeCode_var top_;
  TypeCode_ptr current_;  // unaliased, inside top_'s tree or given_
  TypeCode_var given_;    // the last concrete or derived type a caller gave
  Boolean done_ = TRUE;
  std::vector<LevelRecord> levels_;
};

}  // namespace CORBA
