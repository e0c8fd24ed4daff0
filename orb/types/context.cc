/*
 * Keeps named string properties in a tree of contexts, answers pattern queries over that tree, and
 * moves contexts through the wire codec and Any. Queries, get_values and encode alike, gather
 * pointers through select, which starts at the root and lets nearer scopes override; decode
 * rebuilds one flat, parentless property list from name and value pairs. A parent holds references
 * to its children, while a child's link back is a plain pointer that the parent's destructor
 * clears. The static type info at the end lets generic marshalling code handle a context reference
 * as one value.
 */
#include <zorv/base/assert.h>
#include <zorv/cdr/codec.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/string.h>
#include <zorv/types/any.h>
#include <zorv/types/context.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include "types/static_info.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace CORBA {

namespace {

bool holds_string(const Any& value) {
  const TypeCode_var type = value.type();
  return type->is_string();
}

}  // namespace

// The parent pointer is stored without taking a reference, since the parent already holds one on
// the child and a second would form a cycle. A null name becomes the empty string.
Context::Context(const char* name, Context_ptr parent) : parent_(parent), name_(name ? name : "") {}

Context::Context(DataDecoder& decoder) : parent_(nullptr) {
  if (!decode(decoder)) zorv_throw(MARSHAL(0, COMPLETED_NO));
}

Context::~Context() {
  // A child that outlives this context becomes a root.
  for (Context_var& child : children_) child->parent_ = nullptr;
}

Context_ptr Context::_duplicate(Context_ptr context) {
  if (context) context->_ref();
  return context;
}

const char* Context::context_name() const {
  _check();
  return name_.c_str();
}

Context_ptr Context::parent() const {
  _check();
  return parent_;
}

void Context::create_child(const char* name, Context_out child) {
  _check();
  // Two references result: the duplicate goes into children_ and the original goes to the caller,
  // so the child survives whichever is dropped first.
  auto* made = new Context(name, this);
  children_.emplace_back(_duplicate(made));
  child = made;
}

void Context::set_one_value(const char* name, const Any& value) {
  _check();
  if (!name || !holds_string(value)) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  set(name, value);
}

// Replacing a value keeps the property's position and flags, so names stay unique within one
// context.
void Context::set(std::string_view name, const Any& value) {
  const auto same = std::find_if(properties_.begin(), properties_.end(),
                                 [name](const Property& property) { return property.name == name; });
  if (same != properties_.end()) {
    same->value = value;
  } else {
    properties_.push_back({std::string(name), value, 0});
  }
}

// Affects this context's own properties, never those of its ancestors. A pattern that matches
// nothing raises BAD_CONTEXT.
void Context::delete_values(const char* pattern) {
  _check();
  if (!pattern || !*pattern) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  const auto removed = std::erase_if(properties_, [pattern](const Property& p) { return match(p.name, pattern); });
  if (removed == 0) zorv_throw(BAD_CONTEXT(0, COMPLETED_NO));
}

void Context::set_values(NVList_ptr values) {
  _check();
  if (!values) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  // Items are applied one by one, so when the third is rejected the first two remain set.
  for (ULong i = 0; i < values->count(); ++i) {
    NamedValue_ptr item = values->item(i);
    set_one_value(item->name(), *item->value());
  }
}

void Context::get_values(const char* start_scope, Flags flags, const char* pattern, NVList_out values) {
  _check();
  if (!pattern || !*pattern) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  const ContextList_var patterns = new ContextList;
  patterns->add(pattern);
  get_values(start_scope, flags, patterns.in(), values);
}

void Context::get_values(const char* start_scope, Flags flags, ContextList_ptr patterns, NVList_out values) {
  _check();
  if (!patterns) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  const Context* scope = this;
  // The search begins at this context and climbs, so the nearest scope with that name wins. Lookup
  // then starts there, and properties of the contexts below it are ignored.
  if (start_scope && *start_scope) {
    while (scope && scope->name_ != start_scope) scope = scope->parent_;
    if (!scope) zorv_throw(BAD_CONTEXT(0, COMPLETED_NO));
  }
  std::vector<std::string> wanted;
  wanted.reserve(patterns->count());
  for (ULong i = 0; i < patterns->count(); ++i) wanted.emplace_back(patterns->item(i));
  // No patterns select nothing here, unlike encode's "all".
  std::vector<const Property*> selected;
  // The test is needed because add_own treats an empty pattern list as a match for every property.
  if (!wanted.empty()) {
    selected = (flags & CTX_RESTRICT_SCOPE) ? scope->select_own(wanted) : scope->select(wanted);
  }
  NVList_var result = new NVList(static_cast<ULong>(selected.size()));
  for (const Property* property : selected) {
    result->add_value(property->name.c_str(), property->value, property->flags);
  }
  values = result._retn();
}

// Only a trailing star is special: "ab*" matches "ab" and "abc", "*" matches every name, and "a*b"
// matches just the literal name "a*b".
bool Context::match(std::string_view name, std::string_view pattern) {
  if (!pattern.empty() && pattern.back() == '*') {
    pattern.remove_suffix(1);
    return name.starts_with(pattern);
  }
  return name == pattern;
}

// Ancestors are collected first so that add_own can overwrite their entries. With A=1, B=2 in the
// parent and B=3, C=4 here, the result is A=1, B=3, C=4. The pointers refer into each context's
// properties_ and are valid only until one of those lists changes.
std::vector<const Context::Property*> Context::select(const std::vector<std::string>& patterns) const {
  std::vector<const Property*> selected = parent_ ? parent_->select(patterns) : std::vector<const Property*>();
  add_own(patterns, selected);
  return selected;
}

std::vector<const Context::Property*> Context::select_own(const std::vector<std::string>& patterns) const {
  std::vector<const Property*> selected;
  add_own(patterns, selected);
  return selected;
}

void Context::add_own(const std::vector<std::string>& patterns, std::vector<const Property*>& selected) const {
  for (const Property& property : properties_) {
    const bool wanted =
        patterns.empty() || std::any_of(patterns.begin(), patterns.end(),
                                        [&](const std::string& pattern) { return match(property.name, pattern); });
    if (!wanted) continue;
    const auto same = std::find_if(selected.begin(), selected.end(),
                                   [&](const Property* other) { return other->name == property.name; });
    if (same != selected.end()) {
      *same = &property;
    } else {
      selected.push_back(&property);
    }
  }
}

Boolean Context::encode(DataEncoder& encoder, const std::vector<std::string>& patterns) const {
  _check();
  const std::vector<const Property*> selected = select(patterns);
  // The sequence length counts strings, not pairs: three properties give 6. decode rejects an odd
  // length for the same reason.
  encoder.seq_begin(static_cast<ULong>(2 * selected.size()));
  for (const Property* property : selected) {
    encoder.put_string(property->name);
    if (!property->value.marshal(encoder)) return FALSE;
  }
  encoder.seq_end();
  return TRUE;
}

Boolean Context::encode(DataEncoder& encoder, ContextList_ptr patterns) const {
  if (!patterns) return encode(encoder);
  std::vector<std::string> wanted;
  wanted.reserve(patterns->count());
  for (ULong i = 0; i < patterns->count(); ++i) wanted.emplace_back(patterns->item(i));
  if (wanted.empty()) {
    // An empty list selects nothing: the sequence is empty.
    _check();
    encoder.seq_begin(0);
    encoder.seq_end();
    return TRUE;
  }
  return encode(encoder, wanted);
}

// Old properties are dropped before reading, so a failure leaves the context with just the pairs
// read so far. The name, parent and children are untouched.
Boolean Context::decode(DataDecoder& decoder) {
  _check();
  properties_.clear();
  ULong count = 0;
  if (!decoder.seq_begin(count) || count % 2 != 0) return FALSE;
  // The peer chooses the count: find earlier names through an index, not by a search of all before.
  std::unordered_map<std::string, std::size_t> index;
  for (ULong pair = 0; pair < count / 2; ++pair) {
    std::string name;
    Any value;
    if (!decoder.get_string_stl(name) || !value.demarshal(_tc_string, decoder)) return FALSE;
    // The size before the push is the position the new property will take. A repeated name finds
    // its earlier position instead, so the last value wins: A=1, B=2, A=3 yields A=3, B=2.
    const auto [at, added] = index.try_emplace(name, properties_.size());
    if (added) {
      properties_.push_back({std::move(name), std::move(value), 0});
    } else {
      properties_[at->second].value = std::move(value);
    }
  }
  return decoder.seq_end();
}

}  // namespace CORBA

namespace CORBA {

void DataEncoder::put_context(const Context& context, ContextList_ptr patterns) {
  if (!context.encode(*this, patterns)) fail();
}

Boolean DataDecoder::get_context(Context& context) { return context.decode(*this); }

}  // namespace CORBA

namespace {

using CORBA::Context_ptr;
using CORBA::StaticValueType;

// The storage is one reference, nil when created. A decode fills a new root context that the value keeps even when
// it fails.
class ContextInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr ContextInfo() = default;
  StaticValueType create() const override { return new Context_ptr(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    Context_ptr& slot = *static_cast<Context_ptr*>(dst);
    // The new reference is taken before the old one is released, so assigning a slot to itself
    // cannot destroy the context in between.
    Context_ptr fresh = CORBA::Context::_duplicate(*static_cast<const Context_ptr*>(src));
    CORBA::release(slot);
    slot = fresh;
  }
  void free(StaticValueType v) const override {
    if (!v) return;
    CORBA::release(*static_cast<Context_ptr*>(v));
    delete static_cast<Context_ptr*>(v);
  }
  // Drops the reference but keeps the storage, now nil, for reuse; free gives up both.
  void release(StaticValueType v) const override {
    Context_ptr& slot = *static_cast<Context_ptr*>(v);
    CORBA::release(slot);
    slot = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, StaticValueType v) const override {
    Context_ptr& slot = *static_cast<Context_ptr*>(v);
    CORBA::release(slot);
    // The slot owns the new context before decoding starts, so a failed read leaks nothing.
    slot = new CORBA::Context("");
    return dec.get_context(*slot);
  }
  void marshal(CORBA::DataEncoder& enc, StaticValueType v) const override {
    if (Context_ptr context = *static_cast<Context_ptr*>(v)) {
      enc.put_context(*context);
    } else {
      // A nil reference is sent as a context without properties, so the receiver ends up with an
      // empty context, not nil.
      const CORBA::Context_var empty = new CORBA::Context("");
      enc.put_context(*empty);
    }
  }
  CORBA::TypeCode_ptr typecode() override { return CORBA::_tc_Context; }
};

constinit ZORV::Forever<ContextInfo> stc_context;

}  // namespace

namespace CORBA {

// Constant initialization sets this pointer before any dynamic initializer runs, so static
// constructors elsewhere can already use it.
constinit StaticTypeInfo* _stc_Context = &stc_context.value;

Boolean Any::insert(Context_ptr context) { return from_static_any(StaticAny(_stc_Context, &context)); }

// Consumes the caller's reference: it is released after the insert and the pointer is set to nil.
void Any::operator<<=(Context_ptr* context) {
  insert(*context);
  CORBA::release(*context);
  *context = nullptr;
}

// The Any keeps ownership; no reference is added for the caller, who must duplicate the result to
// keep it longer. On a type mismatch the argument is left unchanged.
Boolean Any::operator>>=(Context_ptr& context) const {
  StaticValueType value = nullptr;
  if (!to_static_any(_stc_Context, _tc_Context, value)) return FALSE;
  context = *static_cast<Context_ptr*>(value);
  return TRUE;
}

}  // namespace CORBA
