#include <zorv/base/assert.h>
#include <zorv/cdr/cdr.h>
#include <zorv/cdr/codec.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/value.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace CORBA {

HeldValues::HeldValues(const HeldValues& other) : values_(other.values_) {
  for (ValueBase* value : values_) value->_add_ref();
}

void HeldValues::hold(ValueBase* value) {
  // Room first, so that a failed allocation leaves no reference behind; grown by doubling, as push_back would, so
  // that a job of many values stays linear.
  if (values_.size() == values_.capacity()) values_.reserve(std::max<std::size_t>(16, 2 * values_.size()));
  value->_add_ref();
  values_.push_back(value);
}

HeldValues::~HeldValues() {
  // Each look for a cycle may walk the whole graph; a bounded total keeps this linear in the size of the job. Values
  // of a failed read need none: their members were released already.
  std::size_t steps = 16 * values_.size() + 1024;
  for (auto value = values_.rbegin(); value != values_.rend(); ++value) {
    if (auto* counted = dynamic_cast<DefaultValueRefCountBase*>(*value))
      counted->_remove_ref_within(steps);
    else
      (*value)->_remove_ref();
  }
}

void* ValueBase::_narrow_helper(const char*) { return nullptr; }

void ValueBase::_get_marshal_info(std::vector<std::string>&, Boolean&) { ZORV_ASSERT(!"value without marshal info"); }

void ValueBase::_marshal_members(DataEncoder&) { ZORV_ASSERT(!"value without members to write"); }

Boolean ValueBase::_demarshal_members(DataDecoder&) {
  ZORV_ASSERT(!"value without members to read");
  return FALSE;
}

Long ValueBase::_count_refs(visited*) { return 0; }

void ValueBase::_release_members() {}

namespace {

static_assert(ValueBase::max_walk_depth == DataDecoder::max_depth, "a graph that can be read can be walked");

// The values that wait for the outermost deletion of this thread, the last to fall first, and whether one runs.
thread_local ValueBase* waiting_deletion = nullptr;
thread_local bool deleting = false;

// The levels of the walk that this thread is in.
thread_local ULong walk_depth = 0;

}  // namespace

void ValueBase::_delete(ValueBase* vb) {
  if (deleting) {
    vb->next_to_delete_ = waiting_deletion;
    waiting_deletion = vb;
    return;
  }
  deleting = true;
  delete vb;
  while (ValueBase* next = waiting_deletion) {
    waiting_deletion = next->next_to_delete_;
    delete next;
  }
  deleting = false;
}

ValueBase::WalkLevel::WalkLevel() { ++walk_depth; }

ValueBase::WalkLevel::~WalkLevel() { --walk_depth; }

ValueBase::WalkLevel::operator bool() const { return walk_depth <= max_walk_depth; }

void ValueBase::_marshal(DataEncoder& ec, ValueBase* vb) {
  if (!vb) {
    ec.value_ref(0);
    return;
  }
  if (!ec.valuestate()) ec.valuestate(new DataEncoder::ValueState, TRUE);
  DataEncoder::ValueState& state = *ec.valuestate();
  if (auto written = state.visited.find(vb); written != state.visited.end()) {
    ec.value_ref(written->second);
    return;
  }
  // A value nested beyond the bound is left unwritten and fails the stream: the receiver would refuse it.
  DataEncoder::DepthGuard guard(ec);
  if (!guard) return;
  std::vector<std::string> repoids;
  Boolean chunked = FALSE;
  vb->_get_marshal_info(repoids, chunked);
  Long position = 0;
  ec.value_begin("", repoids, chunked, position, &state);
  // Entered before the members, so that a member leading back to vb becomes an indirection.
  state.visited.emplace(vb, position);
  state.held.hold(vb);
  vb->_marshal_members(ec);
  ec.value_end(position, &state);
}

namespace {

// The value that one _demarshal made, given back unless the read succeeds. Its members are released first: the
// references among a half-read graph may form cycles that nothing outside holds.
class MadeValue {
 public:
  explicit MadeValue(ValueBase* vb) : vb_(vb) {}
  ~MadeValue() {
    if (!vb_) return;
    vb_->_release_members();
    vb_->_remove_ref();
  }
  MadeValue(const MadeValue&) = delete;
  MadeValue& operator=(const MadeValue&) = delete;
  void keep() { vb_ = nullptr; }

 private:
  ValueBase* vb_;
};

}  // namespace

Boolean ValueBase::_demarshal(DataDecoder& dc, ValueBase*& vb, const std::string& repoid) {
  ValueBase* const ready = vb;
  vb = nullptr;
  std::string url;
  std::vector<std::string> repoids;
  Long position = 0;
  Boolean is_reference = FALSE;
  if (!dc.value_begin(url, repoids, position, is_reference)) return FALSE;
  DataDecoder::ValueState& state = *dc.valuestate();
  if (is_reference) {
    if (position == 0) return TRUE;
    auto earlier = state.visited.find(position);
    if (earlier == state.visited.end()) return FALSE;
    vb = earlier->second;
    vb->_add_ref();
    return TRUE;
  }
  // Only a whole value nests: a null value or an indirection ends the path, so a chain of as many values as the
  // bound travels, as the encoder counts it.
  DataDecoder::DepthGuard guard(dc);
  if (!guard) return FALSE;
  ValueBase* value = ready ? ready : _create(repoids, repoid);
  if (!value) return FALSE;
  MadeValue made(ready ? nullptr : value);
  // Entered before the members, so that members leading back to the value resolve to it.
  state.visited.insert_or_assign(position, value);
  state.held.hold(value);
  if (!value->_demarshal_members(dc) || !dc.value_end(position)) return FALSE;
  made.keep();
  vb = value;
  return TRUE;
}

ValueBase* ValueBase::_create(const std::vector<std::string>& repoids, const std::string& repoid) {
  auto make = [](const std::string& id) -> ValueFactoryBase_var { return ZORV::lookup_value_factory(id.c_str()); };
  ValueFactoryBase_var factory;
  if (repoids.empty()) {
    factory = make(repoid);
  } else {
    // The most derived type with a factory; what its value does not read of a truncated one is skipped.
    for (const std::string& id : repoids) {
      factory = make(id);
      if (factory) break;
    }
  }
  if (!factory) zorv_throw(MARSHAL(0, COMPLETED_NO));
  return factory->create_for_unmarshal();
}

ValueBase* ValueBase::_copy_value() {
  DataEncoder::ValueState written;
  DataDecoder::ValueState read;
  ZORV::CDREncoder ec;
  ec.valuestate(&written, FALSE);
  std::unique_ptr<DataDecoder> dc(ec.decoder(ec.buffer(), FALSE, ec.converter(), FALSE));
  dc->valuestate(&read, FALSE);

  std::vector<std::string> repoids;
  Boolean chunked = FALSE;
  _get_marshal_info(repoids, chunked);
  _marshal(ec, this);
  ValueBase* copy = nullptr;
  if (ec.failed() || !_demarshal(*dc, copy, repoids.empty() ? std::string() : repoids.front()))
    zorv_throw(MARSHAL(0, COMPLETED_NO));
  return copy;
}

void DefaultValueRefCountBase::_add_ref() { _ref(); }

ULong DefaultValueRefCountBase::_refcount_value() { return static_cast<ULong>(_refcnt()); }

void DefaultValueRefCountBase::_remove_ref() {
  std::size_t unbounded = SIZE_MAX;
  _remove_ref_within(unbounded);
}

void DefaultValueRefCountBase::_remove_ref_within(std::size_t& steps) {
  if (_deref()) {
    _delete(this);
    return;
  }
  if (_destructing || steps == 0) return;
  visited seen;
  const Long outside = _count_refs(&seen);
  steps -= std::min(steps, seen.size());
  if (outside != -1) return;
  // Only the value's own graph still holds it: break the graph, so that the other values of the cycle fall to zero,
  // and keep this one alive until then.
  _add_ref();
  _release_members();
  _delete(this);
}

void SimpleValueRefCountBase::_add_ref() { _ref(); }

ULong SimpleValueRefCountBase::_refcount_value() { return static_cast<ULong>(_refcnt()); }

void SimpleValueRefCountBase::_remove_ref() {
  if (_deref()) _delete(this);
}

void ValueFactoryBase::_add_ref() { _ref(); }

void ValueFactoryBase::_remove_ref() {
  if (_deref()) delete this;
}

void* ValueFactoryBase::_narrow_helper(const char*) { return nullptr; }

}  // namespace CORBA
