// An object adapter that serves nothing and takes no call: every question of the ORB gets "no" and every notice is
// ignored. Tests derive from it and override only what they show.
#pragma once

#include <zorv/core/object_adapter.h>
#include <zorv/mapping/object_var.h>
#include <zorv/reference/object.h>

class IdleAdapter : public CORBA::ObjectAdapter {
 public:
  const char* get_oaid() const override { return "idle"; }
  CORBA::Boolean has_object(CORBA::Object_ptr) override { return FALSE; }
  CORBA::Boolean is_local() const override { return FALSE; }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::Principal_ptr,
                        CORBA::Boolean) override {
    return FALSE;
  }
  CORBA::Boolean bind(CORBA::ORBInvokeRec*, const char*, const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>&,
                      CORBA::Address*) override {
    return FALSE;
  }
  CORBA::Boolean locate(CORBA::ORBInvokeRec*, CORBA::Object_ptr) override { return FALSE; }
  CORBA::Object_ptr skeleton(CORBA::Object_ptr) override { return CORBA::Object::_nil(); }
  void cancel(CORBA::ORBInvokeRec*) override {}
  // Tells nobody: an adapter that an ORB shuts down with waiting answers answer_shutdown itself.
  void shutdown(CORBA::Boolean) override {}
  void answer_invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::InvokeStatus) override {}
};
