#include "naming/daemon/database.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zorv/base/file_behind_links.h>
#include <zorv/base/read_file.h>
#include <zorv/base/text.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "mapping/url_escape.h"
#include "naming/context/name_strings.h"
#include "naming/context/naming_context.h"
#include "naming/daemon/database_text.h"

namespace nmsrv {

namespace {

using naming::ContextRef;
using naming::NamingContext_impl;

std::string encode(const PortableServer::ObjectId& id) {
  CORBA::String_var text = zorv_url_encode(id.get_buffer(), id.length());
  return text.in();
}

std::optional<PortableServer::ObjectId> decode(const std::string& text) {
  CORBA::ULong length = 0;
  CORBA::String_var octets = zorv_url_decode(text.c_str(), length);
  if (octets.in() == nullptr) return std::nullopt;
  PortableServer::ObjectId id;
  id.length(length);
  if (length != 0) std::memcpy(id.get_buffer(), octets.in(), length);
  return id;
}

// ---- Writing ----

// The value of a binding to a context of this daemon that was destroyed while it was still bound: the reader leaves
// the binding out and says so, where an id that names no context of the file is damage.
constexpr std::string_view destroyed_context = "(destroyed)";

// What a bound context is to this daemon. Every daemon names its contexts' POA alike, so a context of another daemon
// passes reference_to_id too; it is told apart by being neither active here nor at this daemon's address.
struct BoundContext {
  enum { own, destroyed, foreign } kind = foreign;
  PortableServer::ObjectId id{};  // of an own context
};

BoundContext bound_context(CORBA::Object_ptr obj) {
  PortableServer::POA_ptr poa = NamingContext_impl::contexts_poa();
  PortableServer::ObjectId_var id;
  try {
    id = poa->reference_to_id(obj);
  } catch (const PortableServer::POA::WrongAdapter&) {
    return {};
  }
  try {
    CORBA::Object_var active = poa->id_to_reference(id.in());
    return {BoundContext::own, id.in()};
  } catch (const PortableServer::POA::ObjectNotActive&) {
  }
  if (NamingContext_impl::orb()->is_local(obj)) return {BoundContext::destroyed};
  return {};
}

std::string value_of(const naming::BindingEntry& entry) {
  if (CORBA::is_nil(entry.obj.in())) return "(null)";
  if (entry.type == CosNaming::ncontext) {
    const BoundContext context = bound_context(entry.obj.in());
    if (context.kind == BoundContext::own) return encode(context.id);
    if (context.kind == BoundContext::destroyed) return std::string(destroyed_context);
  }
  CORBA::String_var ior = NamingContext_impl::orb()->object_to_string(entry.obj.in());
  return ior.in();
}

// Nothing for a context destroyed meanwhile.
std::optional<StoredRecord> record_of(const NamingContext_impl& context) {
  const auto bindings = context.bindings();
  if (!bindings) return std::nullopt;
  StoredRecord record;
  for (const auto& [component, entry] : *bindings) {
    CORBA::String_var key = naming::component_to_string(component);
    record.push_back({key.in(), entry.type == CosNaming::ncontext ? "ncontext:" : "nobject:", value_of(entry)});
  }
  return record;
}

// The encoded id of a registered context; nothing once it has been deactivated.
std::optional<std::string> id_of(NamingContext_impl& context) {
  try {
    PortableServer::ObjectId_var id = NamingContext_impl::contexts_poa()->servant_to_id(&context);
    return encode(id.in());
  } catch (const CORBA::Exception&) {
    return std::nullopt;
  }
}

// Every live context, from one snapshot of the registry, each table read under its own mutex and no lock held
// from one to the next. A context destroyed meanwhile is left out; a change made while the tables are read may be in
// the file or not, and the change listener brings another save for it.
StoredDatabase snapshot() {
  StoredDatabase db;
  std::vector<StoredRecord> records;
  for (const ContextRef& context : naming::live_contexts().snapshot()) {
    std::optional<StoredRecord> record = record_of(*context);
    const std::optional<std::string> id = record ? id_of(*context.in()) : std::nullopt;
    if (!id) continue;
    db.ids.push_back(*id);
    records.push_back(std::move(*record));
  }
  db.records.push_back(record_of(*NamingContext_impl::root_context()).value_or(StoredRecord()));
  for (StoredRecord& record : records) db.records.push_back(std::move(record));
  return db;
}

// Gives the file's present bytes a second name, file.bad or the first free file.bad.N, which the save that follows
// leaves alone. Answers false when that cannot be done; kept stays empty when there is nothing to keep. Through a
// symbolic link the bytes are those of the file it points at, which the save replaces, so the name is given to that
// file, beside it: a second name of the link would show the new bytes.
bool keep_aside(const std::string& path, std::string& kept) {
  const std::optional<std::string> followed = ZORV::file_behind_links(path);
  if (!followed) return false;
  const std::string& file = *followed;
  struct stat status;
  if (::stat(file.c_str(), &status) != 0) return errno == ENOENT;
  if (S_ISREG(status.st_mode) && status.st_size == 0) return true;
  for (int n = 0; n < 10000; ++n) {
    const std::string name = file + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
    if (::link(file.c_str(), name.c_str()) == 0) {
      kept = name;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return false;
}

// ---- Reading ----

// Turns what the file holds into contexts and bindings. Nothing is served yet, and no lock is contended. Every entry
// that cannot be read is left out with a warning, and the file is then not sound.
class Restorer {
 public:
  explicit Restorer(const std::string& file) : file_(file) {}

  // The contexts of the id list, or null for an id that cannot be made active.
  std::vector<ContextRef> create_contexts(const std::vector<std::string>& ids) {
    std::vector<ContextRef> created;
    for (const std::string& text : ids) {
      const auto id = decode(text);
      ContextRef context;
      if (!id) {
        damaged("the context " + text, "its id cannot be read");
      } else {
        try {
          context = NamingContext_impl::create(*id);
        } catch (const CORBA::Exception&) {
          damaged("the context " + text, "its id is listed twice");
        }
      }
      created.push_back(std::move(context));
    }
    return created;
  }

  // Restores the bindings of a record into context; null for a context whose id could not be read.
  void restore(NamingContext_impl* context, const StoredRecord& record) {
    for (const StoredBinding& binding : record) {
      CosNaming::NameComponent component;
      const char* cursor = binding.key.c_str();
      if (!naming::parse_name_component(cursor, component) || *cursor != '\0') {
        damaged("the binding " + binding.key, "its name cannot be read");
        continue;
      }
      CORBA::Object_var obj;
      if (!reference(binding, obj.out()) || context == nullptr) continue;
      context->restore_binding(component, binding.type == "ncontext:" ? CosNaming::ncontext : CosNaming::nobject,
                               obj.in());
    }
  }

  bool sound() const { return sound_; }
  // Marks the file damaged.
  void damaged() { sound_ = false; }
  // Marks the file damaged by an entry that is left out, what it is and why to be said once reading is done.
  void damaged(const std::string& entry, const std::string& why) {
    sound_ = false;
    warnings_.push_back("warning: cannot restore " + entry + " in " + file_ + ": " + why);
  }
  // The warnings of the entries that could not be read, one line each.
  void report() const {
    for (const std::string& warning : warnings_) std::cerr << warning << std::endl;
  }

 private:
  // The reference a value stands for; false when the binding is to be left out.
  bool reference(const StoredBinding& binding, CORBA::Object_ptr& obj) {
    if (binding.value == "(null)") return true;
    if (binding.value.starts_with("IOR:")) {
      try {
        obj = NamingContext_impl::orb()->string_to_object(binding.value.c_str());
        return true;
      } catch (const CORBA::SystemException&) {
        damaged("the binding " + binding.key, "its reference " + binding.value + " cannot be read");
        return false;
      }
    }
    if (binding.type == "ncontext:" && binding.value == destroyed_context) {
      // A context destroyed while it was still bound: a state clients made, not damage.
      std::cerr << std::endl
                << "NamingContext_impl::restore-ObjectNotActive-" << binding.key << std::endl
                << std::string(43, ' ') << "-" << binding.value << std::endl;
      return false;
    }
    // Only a context of this daemon is written by its id, and the file lists each of them.
    const auto id = binding.type == "ncontext:" ? decode(binding.value) : std::nullopt;
    if (id) {
      try {
        obj = NamingContext_impl::contexts_poa()->id_to_reference(*id);
        return true;
      } catch (const PortableServer::POA::ObjectNotActive&) {
      }
    }
    damaged("the binding " + binding.key, binding.value + " is neither a reference nor a context of the file");
    return false;
  }

  const std::string& file_;
  bool sound_ = true;
  std::vector<std::string> warnings_;
};

}  // namespace

bool restore_database(const std::string& file) {
  std::string text;
  const int error = ZORV::read_file(file, text);
  if (error == ENOENT) {
    std::cerr << "warning: database " << file << " does not exist." << std::endl;
    return true;
  }
  if (error != 0) {
    std::cerr << "warning: trouble restoring NamingService from " << file << std::endl;
    return false;
  }
  const ParsedDatabase parsed = parse_database(text);
  if (parsed.state == FileState::unknown_header) {
    std::cerr << "oops: " << file << " does not look like new NamingService db" << std::endl;
    return false;
  }
  std::cerr << "reading in database " << file << " ... " << std::flush;
  Restorer restorer(file);
  if (parsed.state == FileState::corrupted) restorer.damaged();
  const std::vector<ContextRef> contexts = restorer.create_contexts(parsed.db.ids);
  for (std::size_t i = 0; i < parsed.db.records.size() && i <= contexts.size(); ++i) {
    restorer.restore(i == 0 ? NamingContext_impl::root_context() : contexts[i - 1].in(), parsed.db.records[i]);
  }
  if (!restorer.sound()) {
    std::cerr << std::endl;
    restorer.report();
    std::cerr << "oops: " << file << " appears to be corrupted" << std::endl;
  }
  std::cerr << "done." << std::endl;
  return restorer.sound();
}

DatabaseFile::DatabaseFile(std::string file, bool sound, ZORV::DatabaseLock* lock)
    : file_(std::move(file)), lock_(lock), keep_original_(!sound) {}

bool DatabaseFile::save(bool at_stop) {
  const std::string text = format_database(snapshot());
  const bool report = at_stop || !failing_;
  failing_ = true;
  if (!keep_original_aside(report)) return false;
  if (at_stop) std::cerr << "saving to database " << file_ << " ... " << std::flush;
  if (!lock_->replace(text)) {
    if (report) std::cerr << (at_stop ? "\n" : "") << "warning: trouble saving NamingService to " << file_ << std::endl;
    return false;
  }
  if (at_stop) std::cerr << "done." << std::endl;
  failing_ = false;
  return true;
}

bool DatabaseFile::keep_original_aside(bool report) {
  if (!keep_original_) return true;
  std::string kept;
  if (!keep_aside(file_, kept)) {
    if (report) {
      std::cerr << "error: cannot keep the damaged " << file_ << " aside: " << xstrerror(errno) << std::endl
                << "warning: trouble saving NamingService to " << file_ << std::endl;
    }
    return false;
  }
  if (!kept.empty()) std::cerr << "warning: the damaged " << file_ << " is kept as " << kept << std::endl;
  keep_original_ = false;
  return true;
}

}  // namespace nmsrv
