#include "events/deferred_requests.h"

#include <zorv/base/assert.h>

#include <memory>

namespace events {

bool DeferredRequests::claim_sending() {
  if (!CORBA::is_nil(in_flight_.in()) || sending_) return false;
  sending_ = true;
  return true;
}

void DeferredRequests::send_while_wanted() {
  for (;;) {
    CORBA::Request_var req;
    std::uint64_t connection = 0;
    try {
      std::lock_guard hold(proxy_mutex_);
      again_ = false;
      connection = connection_;
      req = CORBA::is_nil(in_flight_.in()) ? next_request() : CORBA::Request::_nil();
      if (CORBA::is_nil(req.in())) {
        sending_ = false;
        return;
      }
      in_flight_ = CORBA::Request::_duplicate(req.in());
    } catch (const CORBA::Exception& ex) {
      {
        std::lock_guard hold(proxy_mutex_);
        sending_ = false;
      }
      failed(ex, connection);
      return;
    }
    try {
      req->send_deferred(this);
    } catch (const CORBA::Exception& ex) {
      {
        std::lock_guard hold(proxy_mutex_);
        if (in_flight_.in() == req.in()) in_flight_ = CORBA::Request::_nil();
        sending_ = false;
      }
      failed(ex, connection);
      return;
    }
    std::lock_guard hold(proxy_mutex_);
    if (!again_) {
      sending_ = false;
      return;
    }
  }
}

void DeferredRequests::callback(CORBA::Request_ptr req, Event event) {
  ZORV_ASSERT(event == RequestDone);
  std::uint64_t connection = 0;
  {
    std::lock_guard hold(proxy_mutex_);
    // A request to a client that was let go since.
    if (in_flight_.in() != req) return;
    connection = connection_;
  }
  // in_flight_ stays set while the reply is read, so that nothing more is sent to a client that may have failed.
  CORBA::Exception* failure = nullptr;
  std::unique_ptr<CORBA::Exception> raised;
  try {
    req->get_response(TRUE);
    failure = req->env()->exception();
  } catch (const CORBA::Exception& ex) {
    raised.reset(ex._clone());
    failure = raised.get();
  }
  if (failure) {
    // The proxy lets the client go together with this request, so that nothing later is sent to it.
    failed(*failure, connection);
    return;
  }
  answered(req);
  CORBA::Request_var done;
  {
    std::lock_guard hold(proxy_mutex_);
    if (in_flight_.in() != req) return;
    done = in_flight_._retn();
    if (!wants_more()) return;
    if (sending_) {
      again_ = true;
      return;
    }
    sending_ = true;
  }
  send_while_wanted();
}

}  // namespace events
