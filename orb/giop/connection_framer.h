// Cuts the octet stream of one GIOP connection into whole messages. The connection's reader puts what the transport
// delivers into space() and commit()s it; next() then answers every message that is complete, one at a time. Octets
// are read ahead into one buffer of the connection, so that a burst of small messages costs one read; a message too
// large for it goes straight into a buffer of its own, which grows only as its octets arrive, never by what the
// header announces, unless a block kept from an earlier message holds it already (see kept_blocks.h).
//
// Fragmented messages are put together here: in GIOP 1.1 the one message being continued, whose fragment bodies are
// appended without realignment; in GIOP 1.2 any number, by the request id that follows each header. A reassembled
// message keeps the header of its first part unchanged. Octets held for messages not yet whole count against the
// maximum message size, as does each body; a 1.2 CancelRequest drops the part of its request held so far.
//
// Each message is framed in the version of its own header, by the rule the codec decodes it with, so that framing
// agrees with decoding. A header that is not GIOP, or of a version above the codec's highest, is answered alone as
// an invalid message, for the owner to report to the peer; the framer frames nothing after it. Every other fault of the
// stream (a size of 2 GiB or more, one above the maximum, a fragment out of place, memory the system refuses) answers
// close, after which the framer frames nothing.
//
// A framer belongs to its connection and is used by one thread at a time: whichever reads the connection.
#pragma once

#include <zorv/base/types.h>
#include <zorv/cdr/buffer.h>

#include <map>
#include <memory>
#include <span>
#include <string>

namespace ZORV {

class GIOPFramer {
 public:
  static constexpr CORBA::ULong header_length = 12;
  // The read-ahead buffer; a message longer than this is read into its own.
  static constexpr CORBA::ULong read_ahead = 64 * 1024;

  enum class Kind {
    need_more,  // nothing complete yet: read more into space()
    message,    // a whole message, header included
    invalid,    // a header the connection cannot read, alone; nothing follows
    close,      // the stream is broken beyond repair; reason says why
  };
  struct Framed {
    Kind kind = Kind::need_more;
    std::unique_ptr<CORBA::Buffer> message;  // for message and invalid
    std::string reason;                      // for close, a line for the log
  };

  // max_minor is the codec's highest GIOP 1.x version; max_size 0 means no limit beyond the 2 GiB no message
  // reaches.
  GIOPFramer(CORBA::Octet max_minor, CORBA::ULong max_size);
  GIOPFramer(const GIOPFramer&) = delete;
  GIOPFramer& operator=(const GIOPFramer&) = delete;
  ~GIOPFramer();

  // Where the next octets from the transport go; never empty unless memory ran out, after which next() answers
  // close.
  std::span<CORBA::Octet> space();
  // n octets of space() now hold data.
  void commit(CORBA::ULong n);
  // The next complete message, or what keeps one from coming.
  Framed next();
  // Keeps a message that next() answered, when it is small, to hold the next message that fits the read-ahead
  // buffer.
  void recycle(std::unique_ptr<CORBA::Buffer> message);

  // Whether nothing of a message is held: the stream is between messages.
  bool between_messages() const { return !have_header_ && begin_ == end_ && !held_.message && fragments_.empty(); }

  // Octets counted for messages not yet whole; for diagnostics and tests.
  CORBA::ULong held_octets() const { return held_octets_; }

 private:
  struct Header {
    CORBA::Octet minor;
    CORBA::Octet flags;
    CORBA::Octet type;
    CORBA::ULong size;
  };
  struct Partial {
    std::unique_ptr<CORBA::Buffer> message;
    CORBA::ULong counted = 0;  // octets this message adds to held_octets_
  };

  Framed fail(std::string reason);
  // The answer to a header that is not GIOP or of a version above the highest: the header alone, as invalid.
  [[gnu::cold]] Framed invalid_header();
  // The answer to a header whose size, or that of the fragments held with it, is above the limit.
  [[gnu::cold]] Framed refuse_size(const Header& header);
  // Starts reading a message of total octets, too long for the read-ahead buffer, into a buffer of its own; FALSE
  // when memory ran out.
  bool start_large(CORBA::ULong total);
  // Whether a message of header takes part in fragmentation, and goes through assemble.
  bool needs_assembly(const Header& header) const;
  // Reads the header at the start of the unread octets; FALSE when it cannot be read.
  bool read_header(Header& header);
  // Takes the complete message of the present header out of the read-ahead buffer or the large buffer.
  std::unique_ptr<CORBA::Buffer> take_message();
  // Applies the fragment rules to a whole message; answers it when it completes one.
  Framed assemble(const Header& header, std::unique_ptr<CORBA::Buffer> message);
  Framed append_fragment(Partial& partial, const CORBA::Buffer& fragment, CORBA::ULong body_offset, bool last,
                         CORBA::ULong size);

  const CORBA::Octet max_minor_;
  const CORBA::ULong max_size_;
  bool failed_ = false;
  std::string failure_;

  std::unique_ptr<CORBA::Octet[]> ahead_;
  CORBA::ULong begin_ = 0;  // first unread octet of ahead_
  CORBA::ULong end_ = 0;    // one past the last octet read into ahead_

  bool have_header_ = false;  // header_ describes the message being read
  Header header_{};
  std::unique_ptr<CORBA::Buffer> large_;  // the message being read, when it does not fit ahead_
  std::unique_ptr<CORBA::Buffer> spare_;  // a message given back, to be filled again
  CORBA::ULong large_missing_ = 0;        // octets large_ still lacks

  Partial held_;                               // GIOP 1.1: the message being continued
  std::map<CORBA::ULong, Partial> fragments_;  // GIOP 1.2: messages being reassembled, by raw request id
  CORBA::ULong held_octets_ = 0;
};

}  // namespace ZORV
