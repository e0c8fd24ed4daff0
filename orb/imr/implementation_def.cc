#include <zorv/imr/implementation_def.h>
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <memory>

#include "core/repository_types.h"
#include "imr/entry_text.h"

namespace ZORV {

namespace {

// A null string is no value of an IDL string; only a caller in this process can hand one over.
const char* given(const char* s) {
  if (s == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  return s;
}

CORBA::ImplementationDef_ptr narrow_implementation(CORBA::Object_ptr obj) {
  return CORBA::ImplementationDef::_narrow(obj);
}

}  // namespace

ImplementationDef_impl::ImplementationDef_impl(ActivationMode mode, const ObjectInfoList& objs, const char* name,
                                               const char* command)
    : mode_(mode), objs_(objs), name_(given(name)), command_(given(command)) {}

ImplementationDef_impl::ImplementationDef_impl(const char* text) {
  IMR::EntryFields entry = IMR::read_entry(given(text));
  mode_ = entry.mode;
  objs_ = std::move(entry.objs);
  name_ = entry.name.c_str();
  command_ = entry.command.c_str();
}

ImplementationDef_impl::~ImplementationDef_impl() = default;

ImplementationDef_impl::ActivationMode ImplementationDef_impl::mode() {
  ZORVMT::AutoLock lock(mutex_);
  return mode_;
}

void ImplementationDef_impl::mode(ActivationMode value) {
  ZORVMT::AutoLock lock(mutex_);
  mode_ = value;
}

ImplementationDef_impl::ObjectInfoList* ImplementationDef_impl::objs() {
  ZORVMT::AutoLock lock(mutex_);
  return new ObjectInfoList(objs_);
}

void ImplementationDef_impl::objs(const ObjectInfoList& value) {
  ObjectInfoList copy(value);
  ZORVMT::AutoLock lock(mutex_);
  objs_ = std::move(copy);
}

char* ImplementationDef_impl::name() { return CORBA::string_dup(name_.in()); }

char* ImplementationDef_impl::command() {
  ZORVMT::AutoLock lock(mutex_);
  return CORBA::string_dup(command_.in());
}

void ImplementationDef_impl::command(const char* value) {
  CORBA::String_var copy(given(value));
  ZORVMT::AutoLock lock(mutex_);
  command_ = copy._retn();
}

char* ImplementationDef_impl::tostring() {
  ZORVMT::AutoLock lock(mutex_);
  return CORBA::string_dup(IMR::write_entry(mode_, objs_, name_.in(), command_.in()).c_str());
}

void install_implementation_repository_client() { RepositoryTypes::install(narrow_implementation); }

}  // namespace ZORV
