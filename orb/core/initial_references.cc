// The ORB's initial references: the names set by options and programs, the default prefix, and the built-in
// services made on first demand.
#include "core/initial_services.h"
#include "core/orb_impl.h"
#include "core/reference_reader.h"
#include "mapping/url_escape.h"

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/reference/object.h>
#include <zorv/types/orb_exceptions.h>

#include <algorithm>
#include <cstring>
#include <ostream>

namespace ZORV {

namespace {

void log_unknown_id(const char* name) {
  if (!Logger::IsLogged(Logger::Warning)) return;
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(Logger::Warning) << "Warning: unknown id " << name << " in resolve_initial_references" << std::endl;
}

// Marks a maker as running in this thread for the scope's lifetime. Made and destroyed with refs_lock held; the end
// of the scope wakes those who wait for the maker, however it ended.
class MakerRun {
 public:
  using Runs = std::vector<std::pair<InitialServices::Maker, ZORVMT::ThreadId>>;

  MakerRun(Runs& runs, ZORVMT::CondVar& returned, InitialServices::Maker maker)
      : runs_(runs), returned_(returned), maker_(maker) {
    runs_.emplace_back(maker, ZORVMT::Thread::self());
  }
  MakerRun(const MakerRun&) = delete;
  MakerRun& operator=(const MakerRun&) = delete;
  ~MakerRun() {
    std::erase_if(runs_, [this](const auto& run) { return run.first == maker_; });
    returned_.broadcast();
  }

 private:
  Runs& runs_;
  ZORVMT::CondVar& returned_;
  InitialServices::Maker maker_;
};

// Releases a held lock for a scope and takes it again.
class Unlocked {
 public:
  explicit Unlocked(ZORVMT::Mutex& mutex) : mutex_(mutex) { mutex_.unlock(); }
  Unlocked(const Unlocked&) = delete;
  Unlocked& operator=(const Unlocked&) = delete;
  ~Unlocked() { mutex_.lock(); }

 private:
  ZORVMT::Mutex& mutex_;
};

}  // namespace

CORBA::Object_ptr ReferenceReader::resolve(const char* name) {
  if (!name) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  CORBA::ORB::Impl& impl = *orb_.impl_;
  std::string prefix;
  {
    ZORVMT::AutoLock lock(impl.refs_lock);
    if (auto found = impl.initial_refs.find(name); found != impl.initial_refs.end()) {
      return CORBA::Object::_duplicate(found->second);
    }
    prefix = impl.default_init_ref;
  }
  if (InitialServices::is_builtin(name)) return make_builtin(name);
  if (!prefix.empty()) {
    // Escaped, the name is the key of the reference, whatever octets it holds.
    CORBA::String_var escaped =
        zorv_url_encode(reinterpret_cast<const CORBA::Octet*>(name), static_cast<CORBA::ULong>(std::strlen(name)));
    CORBA::Object_var obj = nested().read((prefix + "/" + escaped.in()).c_str());
    if (!CORBA::is_nil(obj)) return obj._retn();
  }
  log_unknown_id(name);
  zorv_throw(CORBA::ORB::InvalidName());
}

CORBA::Object_ptr ReferenceReader::make_builtin(const std::string& name) {
  CORBA::ORB::Impl& impl = *orb_.impl_;
  // What the service replaces, had the maker entered the name itself, goes after the lock.
  CORBA::Object_var replaced;
  ZORVMT::AutoLock lock(impl.refs_lock);
  bool made = false;
  for (;;) {
    if (auto found = impl.initial_refs.find(name); found != impl.initial_refs.end()) {
      return CORBA::Object::_duplicate(found->second);
    }
    const InitialServices::Maker maker = InitialServices::maker(name);
    if (!maker || made) break;
    auto running = std::find_if(impl.makers_running.begin(), impl.makers_running.end(),
                                [maker](const auto& run) { return run.first == maker; });
    if (running == impl.makers_running.end()) {
      MakerRun run(impl.makers_running, impl.maker_returned, maker);
      CORBA::Object_var service;
      {
        Unlocked unlocked(impl.refs_lock);
        service = maker(&orb_, name.c_str());
      }
      if (!CORBA::is_nil(service)) {
        CORBA::Object_var& slot = impl.initial_refs[name];
        replaced = slot._retn();
        slot = service._retn();
      }
      made = true;
    } else if (::pthread_equal(ZORVMT::Thread::self(), running->second)) {
      // The maker itself asks for a name it is making.
      break;
    } else {
      impl.maker_returned.wait();
    }
  }
  log_unknown_id(name.c_str());
  zorv_throw(CORBA::ORB::InvalidName());
}

}  // namespace ZORV

namespace CORBA {

Object_ptr ORB::resolve_initial_references(const char* name) {
  _check();
  return ZORV::ReferenceReader(*this).resolve(name);
}

ORB::ObjectIdList_ptr ORB::list_initial_services() {
  _check();
  auto names = std::make_unique<ObjectIdList>();
  ZORVMT::AutoLock lock(impl_->refs_lock);
  auto add = [&names](std::string_view name) {
    const ULong at = names->length();
    names->length(at + 1);
    (*names)[at] = string_dup(std::string(name).c_str());
  };
  for (const auto& [name, obj] : impl_->initial_refs) add(name);
  for (std::string_view name : ZORV::InitialServices::names) {
    if (!impl_->initial_refs.contains(std::string(name)) && ZORV::InitialServices::maker(name)) add(name);
  }
  return names.release();
}

void ORB::register_initial_reference(const char* name, Object_ptr obj) {
  _check();
  if (!name || !obj) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  ZORVMT::AutoLock lock(impl_->refs_lock);
  if (impl_->initial_refs.contains(name)) zorv_throw(InvalidName());
  impl_->initial_refs[name] = Object::_duplicate(obj);
}

Boolean ORB::set_initial_reference(const char* name, Object_ptr obj) {
  _check();
  if (!name) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  // The reference replaced goes after the lock: dropping it may run the destructor of a program's object.
  Object_var replaced;
  ZORVMT::AutoLock lock(impl_->refs_lock);
  Object_var& slot = impl_->initial_refs[name];
  replaced = slot._retn();
  slot = Object::_duplicate(obj);
  return TRUE;
}

Boolean ORB::set_default_initial_reference(const char* prefix) {
  _check();
  ZORVMT::AutoLock lock(impl_->refs_lock);
  impl_->default_init_ref = prefix ? prefix : "";
  return TRUE;
}

}  // namespace CORBA
