// The byte channels under GIOP. A Transport is one connected channel; a TransportServer is a listening end that
// accepts them. Addresses make both for their protocol (CORBA::Address::make_transport, make_transport_server).
//
// Failures are never raised: a read or write answers a negative count, other operations answer FALSE or nil, and the
// text of the last error stays for errormsg(). A read or write that can do nothing now (a non-blocking socket with
// nothing to give or no room) answers 0.
//
// A transport belongs to one owner, normally one GIOP connection, which serialises its writes and reads from one
// thread at a time. Readiness comes through a dispatcher, which calls the transport, which calls the owner's
// callback; a callback is not owned, and the owner stops watching (a nil callback) before it goes.
#pragma once

#include <zorv/base/types.h>

#include <string>

struct iovec;

namespace CORBA {

class Address;
class Buffer;
class Dispatcher;
class Principal;
class Transport;
class TransportServer;

class TransportCallback {
 public:
  enum Event {
    Read = 0,    // the transport can be read
    Write = 1,   // the transport can be written
    Remove = 2,  // the transport is going away; it has already dropped this callback
  };

  virtual void callback(Transport* transport, Event ev) = 0;
  virtual ~TransportCallback();
};

class Transport {
 public:
  Transport() = default;
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;
  virtual ~Transport();

  // Watch for readiness with d and call cb; a nil cb stops watching. A new registration replaces the old one, on
  // whichever dispatcher that was.
  virtual void rselect(Dispatcher* d, TransportCallback* cb) = 0;
  virtual void wselect(Dispatcher* d, TransportCallback* cb) = 0;

  virtual Boolean bind(const Address* addr) = 0;
  // Blocks until connected or failed.
  virtual Boolean connect(const Address* addr) = 0;
  // Takes fd over, or makes a new socket when fd is negative.
  virtual void open(Long fd = -1) = 0;
  virtual void close() = 0;
  virtual void block(Boolean on = TRUE) = 0;
  virtual Boolean isblocking() = 0;
  // Asks the transport to gather small writes; a transport may ignore it.
  virtual void buffering(Boolean on = TRUE);
  virtual Boolean isbuffering();
  // Whether a read would find data at once.
  virtual Boolean isreadable() = 0;

  // At most len octets, as many as are there: one that blocks waits only for the first octets, so that a caller may
  // ask for more than it needs and take a small message with one system call. 0 when nothing can be read now or the
  // peer has closed (see eof), negative on error.
  virtual Long read(void* buf, Long len) = 0;
  // Octets written, 0 when nothing could be written now, negative on error.
  virtual Long write(const void* buf, Long len) = 0;
  // Whether write_parts sends several stretches of memory with one system call. One that does not, a datagram
  // transport above all, is handed each message as one stretch.
  virtual Boolean gathers() const;
  // Writes the count parts in order, answering as write does; only for a transport that gathers.
  virtual Long write_parts(const iovec* parts, int count);

  // The local and the peer address; nil, with the error recorded, when the system cannot say. Owned by the
  // transport; the peer address does not change while the transport is connected.
  virtual const Address* addr() = 0;
  virtual const Address* peer() = 0;

  // The peer has closed its end.
  virtual Boolean eof() const = 0;
  // An error has been recorded.
  virtual Boolean bad() const = 0;
  virtual std::string errormsg() const = 0;

  // A new principal, owned by the caller, that names this transport's peer.
  virtual Principal* get_principal();

  // Reads at most len octets into b at its write position, which advances by what was read; the result is read's.
  Long read(Buffer& b, Long len);
  // Writes len octets of b from its read position; with eat the read position advances by what was written. len must
  // lie within b, which holds no runs (see Buffer::refer).
  Long write(Buffer& b, Long len, Boolean eat = TRUE);
  // Writes what b has left to send, its runs included, as far as the transport takes it now, and moves b past what
  // was written; the result is write's. A buffer without runs goes out as write(b, b.length()) would send it.
  Long send(Buffer& b);
};

class TransportServerCallback {
 public:
  enum Event {
    Accept = 0,  // a connection can be accepted
    Remove = 1,  // the transport server is going away; it has already dropped this callback
  };

  virtual void callback(TransportServer* server, Event ev) = 0;
  virtual ~TransportServerCallback();
};

// A listening end. Its owner binds it, then either watches it with a dispatcher (aselect) or has one worker of the
// accept pool run its accept loop (create_thread, aselect, start): that worker calls the callback with Accept over and
// over, and the callback accepts, blocking until a connection comes. aselect with a nil callback ends the loop.
class TransportServer {
 public:
  TransportServer() = default;
  TransportServer(const TransportServer&) = delete;
  TransportServer& operator=(const TransportServer&) = delete;
  // Ends the accept loop and waits for it first.
  virtual ~TransportServer();

  virtual void aselect(Dispatcher* d, TransportServerCallback* cb) = 0;
  virtual Boolean bind(const Address* addr) = 0;
  // Stops listening; the server may be bound again.
  virtual void close() = 0;
  virtual void block(Boolean on = TRUE) = 0;
  virtual Boolean isblocking() = 0;
  // A new connected transport, owned by the caller; nil when none could be accepted (see bad).
  virtual Transport* accept() = 0;
  // The local address, owned by the server; nil on failure.
  virtual const Address* addr() = 0;
  virtual Boolean bad() const = 0;
  virtual std::string errormsg() const = 0;

  // Takes a worker of the accept pool for this server's loop; FALSE when the pool has none free.
  virtual Boolean create_thread() = 0;
  // Lets the worker taken by create_thread run the loop.
  virtual void start() = 0;
};

}  // namespace CORBA
