// What the GIOP tests share: codecs of each version and byte order, messages written as hexadecimal octets, and the
// octets a codec wrote.
#pragma once

#include <gtest/gtest.h>
#include <sys/uio.h>
#include <zorv/base/hex.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/orb_request.h>
#include <zorv/giop/codec.h>
#include <zorv/mapping/exception.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace giop_test {

// A new codec of that version whose messages go out in that byte order.
inline ZORV::GIOPCodec* make_codec(CORBA::UShort version, CORBA::ByteOrder order = CORBA::BigEndian) {
  return new ZORV::GIOPCodec(new ZORV::CDRDecoder(new CORBA::Buffer, TRUE, order),
                             new ZORV::CDREncoder(new CORBA::Buffer, TRUE, order), version);
}

// Octets from hexadecimal digits; blanks are ignored.
inline std::vector<unsigned char> octets(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
  std::vector<unsigned char> out;
  EXPECT_TRUE(ZORV::parse_hex(digits.data(), digits.size(), out)) << text;
  return out;
}

// A received message, in a buffer of its own.
inline CORBA::Buffer* message(const std::string& text) {
  const std::vector<unsigned char> o = octets(text);
  auto* buf = new CORBA::Buffer;
  buf->put(o.data(), static_cast<CORBA::ULong>(o.size()));
  return buf;
}

inline CORBA::Buffer* message(const std::vector<unsigned char>& o) {
  auto* buf = new CORBA::Buffer;
  buf->put(o.data(), static_cast<CORBA::ULong>(o.size()));
  return buf;
}

// The unread octets of a buffer in upper-case hexadecimal, a blank after every four.
inline std::string hex(const CORBA::Buffer& buf) {
  std::string text;
  ZORV::append_hex(text, buf.data(), buf.length());
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != 0 && i % 8 == 0) out += ' ';
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
  return out;
}

// The octets a message sends, the runs it refers to included, in hexadecimal as hex gives them.
inline std::string sent_hex(const CORBA::Buffer& buf) {
  iovec parts[16];
  const int filled = buf.gather(parts, 16);
  EXPECT_LT(filled, 16);
  CORBA::Buffer flat;
  for (int i = 0; i < filled; ++i) flat.put(parts[i].iov_base, static_cast<CORBA::ULong>(parts[i].iov_len));
  return hex(flat);
}

}  // namespace giop_test

namespace giop_test {

// A client request with no arguments, or with the octets given as its encoded in arguments.
class PlainRequest : public CORBA::ORBRequest {
 public:
  explicit PlainRequest(const char* op = "op") : op_(op) {}

  const char* op_name() override { return op_.c_str(); }
  CORBA::Boolean get_in_args(CORBA::DataEncoder*) override { return TRUE; }
  CORBA::Boolean get_in_args(std::vector<CORBA::StaticAny*>*, CORBA::Context_ptr&) override { return TRUE; }
  CORBA::Boolean get_in_args(CORBA::NVList_ptr, CORBA::Context_ptr&) override { return TRUE; }
  CORBA::Boolean get_out_args(CORBA::DataEncoder*, CORBA::Boolean& is_exception) override {
    is_exception = FALSE;
    return TRUE;
  }
  CORBA::Boolean get_out_args(CORBA::StaticAny*, std::vector<CORBA::StaticAny*>*, CORBA::Exception*& ex) override {
    ex = exception_ ? exception_->_clone() : nullptr;
    return TRUE;
  }
  CORBA::Boolean get_out_args(CORBA::Any*, CORBA::NVList_ptr, CORBA::Exception*& ex) override {
    ex = exception_ ? exception_->_clone() : nullptr;
    return TRUE;
  }
  CORBA::Boolean set_out_args(CORBA::DataDecoder*, CORBA::Boolean) override { return TRUE; }
  void set_out_args(CORBA::Exception* ex) override { exception_.reset(ex->_clone()); }
  CORBA::Boolean set_out_args(CORBA::StaticAny*, std::vector<CORBA::StaticAny*>*) override { return TRUE; }
  CORBA::Boolean set_out_args(CORBA::Any*, CORBA::NVList_ptr) override { return TRUE; }
  CORBA::Boolean copy_out_args(CORBA::ORBRequest*) override { return TRUE; }
  CORBA::Boolean copy_in_args(CORBA::ORBRequest*) override { return TRUE; }
  const char* type() override { return "test"; }

  const CORBA::Exception* exception() const { return exception_.get(); }

 private:
  std::string op_;
  std::unique_ptr<CORBA::Exception> exception_;
};

}  // namespace giop_test

// ---- Scripted peers: literal octets over loopback sockets ----

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

namespace giop_test {

using Octets = std::vector<unsigned char>;

inline Octets text(const char* s) { return Octets(s, s + std::strlen(s)); }

inline Octets cat(std::initializer_list<Octets> parts) {
  Octets all;
  for (const Octets& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline Octets times(const Octets& one, int n) {
  Octets all;
  for (int i = 0; i < n; ++i) all.insert(all.end(), one.begin(), one.end());
  return all;
}

// A big-endian GIOP message written octet by octet, aligned from the first octet of its header, as a peer that
// owes nothing to this ORB's encoder would write it.
class Message {
 public:
  // minor: the GIOP 1.x version; flags: the header's flags octet (byte order bit clear).
  Message(unsigned char minor, unsigned char type, unsigned char flags = 0)
      : octets_{'G', 'I', 'O', 'P', 1, minor, flags, type, 0, 0, 0, 0} {}
  // A big-endian encapsulation, aligned from its byte order octet.
  static Message encapsulation() { return Message(); }

  Message& octet(unsigned char v) {
    octets_.push_back(v);
    return *this;
  }
  Message& pad(std::size_t n) {
    while (octets_.size() % n != 0) octets_.push_back(0);
    return *this;
  }
  Message& ushort(unsigned v) {
    pad(2);
    return octet(static_cast<unsigned char>(v >> 8)).octet(static_cast<unsigned char>(v));
  }
  Message& ulong(unsigned long v) {
    pad(4);
    for (int shift = 24; shift >= 0; shift -= 8) octet(static_cast<unsigned char>(v >> shift));
    return *this;
  }
  Message& raw(const Octets& o) {
    octets_.insert(octets_.end(), o.begin(), o.end());
    return *this;
  }
  // A sequence of octets, or a string with its NUL.
  Message& seq(const Octets& o) { return ulong(o.size()).raw(o); }
  Message& string(const std::string& s) { return ulong(s.size() + 1).raw(text(s.c_str())).octet(0); }

  // The octets of an encapsulation.
  const Octets& octets() const { return octets_; }
  // The whole message, its size filled in.
  Octets done() const {
    Octets whole = octets_;
    const auto size = static_cast<unsigned long>(whole.size() - 12);
    for (int i = 0; i < 4; ++i) whole[8 + i] = static_cast<unsigned char>(size >> (24 - 8 * i));
    return whole;
  }

 private:
  Message() : octets_{0} {}
  Octets octets_;
};

// GIOP message types.
constexpr unsigned char request_type = 0, cancel_type = 2, locate_type = 3, fragment_type = 7;

// A GIOP 1.0 Request for the object key, with in arguments written by args.
template <class Args = void (*)(Message&)>
Octets request_1_0(
    unsigned long id, bool response, const Octets& key, const std::string& op, Args args = [](Message&) {}) {
  Message m(0, request_type);
  m.ulong(0).ulong(id).octet(response ? 1 : 0).seq(key).string(op).ulong(0);
  args(m);
  return m.done();
}

// A GIOP 1.2 Request by object key; response_flags 3 expects a reply, 0 is a oneway, 1 waits only for its arrival.
template <class Args = void (*)(Message&)>
Octets request_1_2(
    unsigned long id, unsigned char response_flags, const Octets& key, const std::string& op,
    Args args = [](Message&) {}, bool with_arguments = true) {
  Message m(2, request_type);
  m.ulong(id).octet(response_flags).octet(0).octet(0).octet(0).ushort(0).seq(key).string(op).ulong(0);
  if (with_arguments) {
    m.pad(8);
    args(m);
  }
  return m.done();
}

// A 1.2 message cut after cut octets of its body into a first part and a Fragment; cut keeps the first part a
// multiple of 8 long, so that the rest stays aligned.
inline std::pair<Octets, Octets> fragmented_1_2(const Octets& whole, std::size_t cut, unsigned long id) {
  Octets first(whole.begin(), whole.begin() + 12 + cut);
  first[6] |= 2;
  for (int i = 0; i < 4; ++i) first[8 + i] = static_cast<unsigned char>(cut >> (24 - 8 * i));
  Message rest(2, fragment_type);
  rest.ulong(id).raw(Octets(whole.begin() + 12 + cut, whole.end()));
  return {first, rest.done()};
}

// A socket listening on 127.0.0.1 at a port the system picks, which port receives. A non-blocking one lets a test see
// that nobody has connected.
inline int listener(CORBA::UShort& port, bool nonblocking = false) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (nonblocking ? SOCK_NONBLOCK : 0), 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  EXPECT_EQ(::listen(fd, 4), 0);
  socklen_t length = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  port = ntohs(addr.sin_port);
  return fd;
}

// A client socket connected to port on 127.0.0.1, which gives up waiting for the server after a generous time.
// receive_buffer, when given, is the socket's receive buffer size.
inline int dial(unsigned short port, int receive_buffer = 0) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (receive_buffer != 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  timeval patience{30, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return fd;
}

inline void send_all(int fd, const Octets& octets) {
  std::size_t at = 0;
  while (at < octets.size()) {
    const ssize_t sent = ::send(fd, octets.data() + at, octets.size() - at, MSG_NOSIGNAL);
    ASSERT_GT(sent, 0);
    at += static_cast<std::size_t>(sent);
  }
}

// n octets, or fewer when the server closes first.
inline Octets receive(int fd, std::size_t n) {
  Octets octets(n);
  std::size_t at = 0;
  while (at < n) {
    const ssize_t got = ::recv(fd, octets.data() + at, n - at, 0);
    if (got <= 0) break;
    at += static_cast<std::size_t>(got);
  }
  octets.resize(at);
  return octets;
}

// The next whole GIOP message, or what came of it before the stream ended.
inline Octets receive_message(int fd) {
  Octets header = receive(fd, 12);
  if (header.size() < 12) return header;
  const bool little = (header[6] & 1) != 0;
  std::size_t size = 0;
  for (int i = 0; i < 4; ++i) size |= std::size_t{header[little ? 8 + i : 11 - i]} << (8 * i);
  return cat({header, receive(fd, size)});
}

// Whether the server has closed: the end of the stream comes, after whatever it still sent.
inline bool closed(int fd) {
  unsigned char octet;
  return ::recv(fd, &octet, 1, 0) == 0;
}

}  // namespace giop_test
