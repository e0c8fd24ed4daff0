// What the two owners of GIOP connections, the IIOP proxy and the IIOP server, share: the dispatcher that their
// connections and transport servers are given.
#pragma once

#include <zorv/core/dispatcher.h>

namespace ZORV {

// A dispatcher that never calls back. A connection or transport server given it works in blocking mode with a thread
// of its own, and what it registers is never reported. Any thread may call it.
class DummyDispatcher final : public CORBA::Dispatcher {
 public:
  CORBA::Boolean rd_event(CORBA::DispatcherCallback*, CORBA::Long) override { return TRUE; }
  CORBA::Boolean wr_event(CORBA::DispatcherCallback*, CORBA::Long) override { return TRUE; }
  CORBA::Boolean ex_event(CORBA::DispatcherCallback*, CORBA::Long) override { return TRUE; }
  void tm_event(CORBA::DispatcherCallback*, CORBA::ULong) override {}
  void remove(CORBA::DispatcherCallback*, Event) override {}
  void run(CORBA::Boolean) override {}
  CORBA::Boolean move(CORBA::Dispatcher*) override { return TRUE; }
  CORBA::Boolean idle() override { return TRUE; }
  void block(CORBA::Boolean) override {}
  CORBA::Boolean isblocking() override { return TRUE; }
};

// Base of the IIOP proxy and the IIOP server. Owns the dummy dispatcher, which lives as long as the owner.
class GIOPConnMgr {
 public:
  GIOPConnMgr() = default;
  virtual ~GIOPConnMgr();
  GIOPConnMgr(const GIOPConnMgr&) = delete;
  GIOPConnMgr& operator=(const GIOPConnMgr&) = delete;

  // The dispatcher that the owner's connections and transport servers are registered with; the dummy unless the
  // owner says otherwise. The proxy registers nothing with it.
  virtual CORBA::Dispatcher* Dispatcher() { return &dummy_; }

 private:
  DummyDispatcher dummy_;
};

}  // namespace ZORV
