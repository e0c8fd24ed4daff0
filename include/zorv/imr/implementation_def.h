// One entry of an implementation repository: a server program's name, how it is activated, the command that starts
// it and the objects it serves (each a repository id pattern and an object tag), with the one-line text form of the
// entry.
//
// The text form is the name, "poa", the command, then one field per object: the repository id, followed by "#" and
// the tag's characters when the tag is not empty. Fields are separated by single spaces; a field holding a space or a
// tab is enclosed in single quotes, and every single quote and backslash in a field is preceded by a backslash.
//
// Any thread may call an entry; its own mutex guards its fields.
#pragma once

#include <zorv/generated/imr.h>
#include <zorv/poa/servant.h>
#include <zorv/thread/lock.h>

namespace ZORV {

// Made on the heap with one reference, its creator's: the activation that _this() brings adds the POA's, and the
// creator then gives its own back, so that the entry belongs to the POA it was activated in.
class ImplementationDef_impl : public virtual POA_CORBA::ImplementationDef,
                               public virtual PortableServer::RefCountServantBase {
 public:
  using ActivationMode = CORBA::ImplementationDef::ActivationMode;
  using ObjectInfoList = CORBA::ImplementationDef::ObjectInfoList;

  // Copies the values; a null name or command is CORBA::BAD_PARAM (0, COMPLETED_NO).
  ImplementationDef_impl(ActivationMode mode, const ObjectInfoList& objs, const char* name, const char* command);
  // Reads the text form. A text with an empty name or command, a mode word other than "poa" or no object field
  // describes no entry: CORBA::BAD_PARAM (0, COMPLETED_NO).
  explicit ImplementationDef_impl(const char* text);
  ~ImplementationDef_impl() override;

  ActivationMode mode() override;
  void mode(ActivationMode value) override;
  ObjectInfoList* objs() override;
  void objs(const ObjectInfoList& value) override;
  char* name() override;
  char* command() override;
  void command(const char* value) override;
  // CORBA::BAD_PARAM (0, COMPLETED_NO) for an entry that has no text reading back as itself: a mode other than
  // ActivatePOA, an empty name, command or object list, an object with neither repository id nor tag, a tag holding
  // a zero octet or "#", or a repository id holding "#" with an empty tag.
  char* tostring() override;

 private:
  ZORVMT::Mutex mutex_;  // guards mode_, objs_ and command_; the name never changes
  ActivationMode mode_;
  ObjectInfoList objs_;
  CORBA::String_var name_;
  CORBA::String_var command_;
};

// Lets CORBA::Object::_get_implementation narrow what an object answers to an ImplementationDef.
// Idempotent; ORB start-up calls it.
void install_implementation_repository_client();

}  // namespace ZORV
