#include "translate/db.h"

#include <zorv/base/assert.h>
#include <zorv/reference/ior.h>

#include <string>
#include <utility>

#include "syntax/idl_error.h"
#include "syntax/parse_node.h"

// Overwrites the full id but leaves prefix and suffix alone, so it has to come before add_prefix
// and add_suffix.
void DB::PseudoRepoId::set_contained_id(std::string s) {
  full_id_ = s;
  contained_id_ = std::move(s);
}

// Changing the full id and the part together keeps full id = prefix + contained id + suffix. The
// newest prefix goes in front, so the outermost type is named first.
void DB::PseudoRepoId::add_prefix(const std::string& s) {
  full_id_ = s + full_id_;
  prefix_ = s + prefix_;
}

void DB::PseudoRepoId::add_suffix(const std::string& s) {
  full_id_ += s;
  suffix_ += s;
}

// One empty prefix lies at the bottom of the stack, so prefixes_.back() is valid before any scope
// is entered.
DB::DB() : prefixes_{std::string()} {}

DB::~DB() = default;

void DB::register_repoid(const ParseNode* node, const std::string& id) {
  // A missing node or file name becomes an empty string, since a std::string must not be built
  // from a null pointer.
  register_repoid(id, node && node->getFname() ? node->getFname() : "");
}

void DB::register_repoid(const std::string& id, const std::string& fname) { repoids_[id] = fname; }

void DB::register_anonym_type(const ParseNode* node, CORBA::IDLType_ptr type) {
  PseudoRepoId record;
  gen_pseudo_repoid(type, record);
  if (repoids_.contains(record.get_full_id())) return;
  register_repoid(node, record.get_full_id());
  // Only an id with a named core can change later; one such as "string_12" needs no index entry.
  if (record.contains_id()) anonym_types_.emplace(record.get_contained_id(), record);
}

bool DB::is_repoid_defined(const std::string& id) const { return repoids_.contains(id); }

std::string DB::get_fname_for_repoid(const std::string& id) { return repoids_[id]; }

std::string DB::get_toplevel_fname() const { return toplevel_fname_; }

void DB::set_toplevel_fname(const std::string& fname) { toplevel_fname_ = fname; }

std::string DB::gen_pseudo_repoid(CORBA::IDLType_ptr type) {
  PseudoRepoId record;
  gen_pseudo_repoid(type, record);
  return record.get_full_id();
}

std::string object_key(CORBA::Object_ptr object) {
  const CORBA::IOR* ior = object->_ior();
  for (CORBA::ULong i = 0; ior && i < ior->profile_count(); i++) {
    CORBA::ULong length = 0;
    const CORBA::Octet* key = ior->get_profile(i)->objectkey(length);
    // The length is passed along because a key is binary and may hold zero bytes.
    if (key && length > 0) return std::string(reinterpret_cast<const char*>(key), length);
  }
  return {};
}

void DB::gen_pseudo_repoid(CORBA::IDLType_ptr type, PseudoRepoId& record) {
  // Every call starts on an empty record, so the record of a type can be kept and handed out again.
  const std::string key = object_key(type);
  // An empty key identifies no type, so such a type is neither looked up here nor stored at the
  // end.
  if (const auto known = pseudo_ids_.find(key); !key.empty() && known != pseudo_ids_.end()) {
    record = known->second;
    return;
  }
  // Named types are tested first: their id ends the recursion, so a struct that contains a
  // sequence of itself does not loop.
  if (CORBA::Contained_var named = CORBA::Contained::_narrow(type); !CORBA::is_nil(named)) {
    CORBA::String_var id = named->id();
    record.set_contained_id(id.in());
  } else if (CORBA::StringDef_var string = CORBA::StringDef::_narrow(type); !CORBA::is_nil(string)) {
    record.set_full_id("string_" + std::to_string(string->bound()));
  } else if (CORBA::WstringDef_var wstring = CORBA::WstringDef::_narrow(type); !CORBA::is_nil(wstring)) {
    record.set_full_id("wstring_" + std::to_string(wstring->bound()));
  } else if (CORBA::SequenceDef_var sequence = CORBA::SequenceDef::_narrow(type); !CORBA::is_nil(sequence)) {
    CORBA::IDLType_var element = sequence->element_type_def();
    // The element fills the same record, and this level then wraps it. For an array of 4 sequences
    // of bound 3 of IDL:S:1.0, the inner call gives "sequence_IDL:S:1.0_3" and the outer one
    // "array_sequence_IDL:S:1.0_3_4".
    gen_pseudo_repoid(element, record);
    record.add_prefix("sequence_");
    record.add_suffix("_" + std::to_string(sequence->bound()));
  } else if (CORBA::FixedDef_var fixed = CORBA::FixedDef::_narrow(type); !CORBA::is_nil(fixed)) {
    CORBA::TypeCode_var tc = fixed->type();
    record.set_full_id("fixed_" + std::to_string(tc->fixed_digits()) + "_" + std::to_string(tc->fixed_scale()));
  } else if (CORBA::ArrayDef_var array = CORBA::ArrayDef::_narrow(type); !CORBA::is_nil(array)) {
    CORBA::IDLType_var element = array->element_type_def();
    gen_pseudo_repoid(element, record);
    record.add_prefix("array_");
    // The separator keeps string<12>[3] apart from string<1>[23].
    record.add_suffix("_" + std::to_string(array->length()));
  } else if (CORBA::PrimitiveDef_var primitive = CORBA::PrimitiveDef::_narrow(type); !CORBA::is_nil(primitive)) {
    record.set_full_id("primitive_" + std::to_string(static_cast<int>(primitive->kind())));
  } else {
    ZORV_UNREACHABLE();
  }
  if (!key.empty()) pseudo_ids_.emplace(key, record);
}

void DB::enter_scope(const std::string& name) {
  scopes_.push_back(name);
  prefixes_.push_back(prefixes_.back());
}

void DB::leave_scope() {
  // The bottom prefix belongs to no scope and must stay, hence more than one prefix is required.
  ZORV_ASSERT(!scopes_.empty() && prefixes_.size() > 1);
  scopes_.pop_back();
  prefixes_.pop_back();
}

// Only the prefix starts afresh; the scope names stay, so definitions included inside a module
// still carry its name.
void DB::enter_include_file() { prefixes_.emplace_back(); }

void DB::leave_include_file() {
  ZORV_ASSERT(prefixes_.size() > 1);
  prefixes_.pop_back();
}

// Replaces only the top entry, so the outer prefix is in force again once this level is popped.
void DB::switch_prefix(const std::string& prefix) { prefixes_.back() = prefix; }

std::string DB::get_current_scope() const {
  std::string scope = "::";
  for (const std::string& name : scopes_) scope += name + "::";
  return scope;
}

namespace {

// prefix, then each scope name, joined and ended by "/" unless the text is empty.
std::string with_scopes(std::string text, const std::vector<std::string>& scopes) {
  for (const std::string& name : scopes) {
    if (!text.empty()) text += '/';
    text += name;
  }
  if (!text.empty()) text += '/';
  return text;
}

// Whether a typeprefix given for the scope key applies to the definition of that absolute name.
bool encloses(const std::string& key, const std::string& name) {
  if (name.compare(0, key.size(), key) != 0) return false;
  // The key must end at a name boundary: "::M" encloses "::M" and "::M::S" but not "::Mod". The
  // root "::" already ends in its separator, so it needs its own test.
  return name.size() == key.size() || name[key.size()] == ':' || key == "::";
}

}  // namespace

std::string DB::get_current_prefix() const { return with_scopes(prefixes_.back(), scopes_); }

std::string DB::get_prefix(const std::string& scoped_name) const {
  const PragmaEntry* best = nullptr;
  for (const PragmaEntry& entry : type_prefixes_) {
    // The strict comparison keeps the earlier of two entries for the same scope.
    if (encloses(entry.scoped_name, scoped_name) && (!best || entry.scoped_name.size() > best->scoped_name.size()))
      best = &entry;
  }
  // The scope names come from the open scopes, not from scoped_name, so this must be called while
  // the scope of the definition is open. With "x" for "::A" and "y" for "::A::B", "::A::B::S" gets
  // "y/A/B/".
  return with_scopes(best ? best->value : prefixes_.back(), scopes_);
}

void DB::set_repo_version(const std::string& scoped_name, const std::string& version,
                          std::optional<PragmaPosition> where) {
  versions_.push_back({scoped_name, version, std::move(where)});
}

bool DB::is_version(std::string_view text) {
  const auto point = text.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // The split is at the first point, so "1.0.2" fails on its second part "0.2", and "1." and ".5"
  // fail on an empty part.
  return point != std::string_view::npos && digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

void DB::set_repo_id(const std::string& scoped_name, const std::string& id, std::optional<PragmaPosition> where) {
  ids_.push_back({scoped_name, id, std::move(where)});
}

void DB::set_prefix(const std::string& scoped_name, const std::string& prefix) {
  // set_repoids does not apply these entries; get_prefix reads them, so they affect only ids
  // formed afterwards.
  type_prefixes_.push_back({scoped_name, prefix, {}});
}

void DB::rekey_anonym_types(const std::string& old_id, const std::string& new_id) {
  if (old_id == new_id) return;
  // Cached records, including that of the named type itself, may contain the old id, so they are
  // dropped even when no anonymous type is indexed under it.
  pseudo_ids_.clear();
  // New records are collected first: one inserted during the loop could sort between the old
  // entries and last, and would then be walked too.
  std::vector<PseudoRepoId> rekeyed;
  auto [first, last] = anonym_types_.equal_range(old_id);
  for (auto it = first; it != last; ++it) {
    const PseudoRepoId& old_record = it->second;
    PseudoRepoId record;
    record.set_contained_id(new_id);
    record.add_prefix(old_record.get_prefix());
    record.add_suffix(old_record.get_suffix());
    // A pseudo id that is already registered keeps its file.
    if (repoids_.contains(record.get_full_id())) continue;
    repoids_[record.get_full_id()] = repoids_[old_record.get_full_id()];
    rekeyed.push_back(std::move(record));
  }
  // Indexed under the new id as well, so that a later entry for the same definition finds them.
  for (PseudoRepoId& record : rekeyed) anonym_types_.emplace(new_id, std::move(record));
}

void DB::change_id(CORBA::Contained_ptr def, const std::string& scoped_name, const std::string& id) {
  try {
    def->id(id.c_str());
  } catch (const CORBA::BAD_PARAM&) {
    IDLError(13, {scoped_name}).report();
  }
}

namespace {

// Where the version of an id that takes one begins: after its last ":", followed by a version; npos for other ids.
std::string::size_type version_of(const std::string& id) {
  // For "IDL:M/S:1.0" the last colon is at 7 and the result is 8, so the caller keeps "IDL:M/S:"
  // and appends the new version.
  const auto colon = id.rfind(':');
  if (colon == std::string::npos || !DB::is_version(std::string_view(id).substr(colon + 1))) return std::string::npos;
  return colon + 1;
}

}  // namespace

void DB::set_repoids(CORBA::Repository_ptr repository, bool final) {
  const auto report = [](const PragmaEntry& entry, const std::string& text) {
    (entry.where ? IDLError::at(entry.where->file, entry.where->line, text) : IDLError::at(nullptr, text)).report();
  };
  // The caller owns the returned reference and holds it in a Contained_var. Nil on a call that is
  // not final leaves the entry pending.
  auto resolve = [&](PragmaEntry& entry, const char* kind) -> CORBA::Contained_ptr {
    CORBA::Contained_ptr def = repository->lookup(entry.scoped_name.c_str());
    if (CORBA::is_nil(def) && final)
      report(entry, std::string("#pragma ") + kind + " names '" + entry.scoped_name + "', which is not defined");
    return def;
  };
  for (PragmaEntry& entry : versions_) {
    if (entry.applied) continue;
    CORBA::Contained_var def = resolve(entry, "version");
    if (CORBA::is_nil(def)) continue;
    // Marked so that a later call does not apply the entry a second time.
    entry.applied = true;
    CORBA::String_var id_text = def->id();
    // Copied before the definition changes, because the file lookup and the re-keying below both
    // need the old id.
    const std::string old_id = id_text.in();
    const auto version = version_of(old_id);
    if (version == std::string::npos || !is_version(entry.value))
      report(entry,
             "#pragma version: the repository id '" + old_id + "' of '" + entry.scoped_name + "' takes no version");
    def->version(entry.value.c_str());
    const std::string new_id = old_id.substr(0, version) + entry.value;
    // The new id inherits the file of the old one, which stays registered as well.
    register_repoid(new_id, get_fname_for_repoid(old_id));
    rekey_anonym_types(old_id, new_id);
    change_id(def, entry.scoped_name, new_id);
  }
  for (PragmaEntry& entry : ids_) {
    if (entry.applied) continue;
    CORBA::Contained_var def = resolve(entry, "ID");
    if (CORBA::is_nil(def)) continue;
    entry.applied = true;
    CORBA::String_var id_text = def->id();
    const std::string old_id = id_text.in();
    register_repoid(entry.value, get_fname_for_repoid(old_id));
    rekey_anonym_types(old_id, entry.value);
    change_id(def, entry.scoped_name, entry.value);
  }
}

// Repeated forward declarations make a single entry, so one removal is enough when the definition
// arrives.
void DB::add_forward_dcl(const std::string& scoped_name) { forward_dcls_.insert(scoped_name); }

void DB::remove_forward_dcl(const std::string& scoped_name) { forward_dcls_.erase(scoped_name); }

bool DB::is_in_forward_dcl(const std::string& scoped_name) const { return forward_dcls_.contains(scoped_name); }

void DB::add_implicit(const std::string& name) { implicits_[name] = true; }

bool DB::is_implicit(const std::string& name) const {
  // Uses find rather than [], so that asking about a name does not enter it.
  auto it = implicits_.find(name);
  return it != implicits_.end() && it->second;
}

void DB::clear_implicits() { implicits_.clear(); }
