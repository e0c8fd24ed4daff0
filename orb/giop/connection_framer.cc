#include "giop/connection_framer.h"

#include "base/log_line.h"
#include "giop/wire_trace.h"

#include <zorv/mapping/exception.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace ZORV {

namespace {

using CORBA::Octet;
using CORBA::ULong;

// GIOP message types that framing looks at.
constexpr Octet cancel_request = 2;
constexpr Octet fragment = 7;
// Flag bits of GIOP 1.1 and later.
constexpr Octet little_endian = 1;
constexpr Octet more_fragments = 2;
// The largest body a buffer can hold after its header.
constexpr ULong largest_body = CORBA::Buffer::max_capacity - GIOPFramer::header_length;
// The largest message buffer kept for the next message.
constexpr ULong spare_capacity = 16 * 1024;
// In a GIOP 1.2 Fragment, and in the first part of a fragmented 1.2 message, the request id follows the header.
constexpr ULong id_end = GIOPFramer::header_length + 4;

// The request id as raw octets: every fragment of a message is compared with its first part in the same way, so
// ids match whatever byte order each part was sent in.
ULong raw_request_id(const CORBA::Buffer& message) {
  ULong id;
  std::memcpy(&id, message.buffer() + GIOPFramer::header_length, sizeof id);
  return id;
}

std::string too_large(std::string_view what, std::string_view size, ULong limit) {
  std::string line = "GIOP: ";
  line.append(what).append(" (").append(size).append(" bytes) larger than threshold (");
  line.append(std::to_string(limit)).append(")");
  return line;
}

}  // namespace

// The read-ahead buffer is left unwritten: only octets that have arrived are ever read from it, and its pages then
// cost memory only once a peer has sent that much, not for every connection that stays idle.
GIOPFramer::GIOPFramer(Octet max_minor, ULong max_size)
    : max_minor_(max_minor), max_size_(max_size), ahead_(std::make_unique_for_overwrite<Octet[]>(read_ahead)) {}

GIOPFramer::~GIOPFramer() = default;

GIOPFramer::Framed GIOPFramer::fail(std::string reason) {
  failed_ = true;
  failure_ = reason;
  large_.reset();
  held_ = {};
  fragments_.clear();
  held_octets_ = 0;
  return {Kind::close, nullptr, std::move(reason)};
}

std::span<Octet> GIOPFramer::space() {
  if (failed_) return {};
  if (large_) {
    try {
      large_->resize(std::min(large_missing_, read_ahead));
    } catch (const CORBA::SystemException&) {
      fail("GIOP: no memory for a message of " + std::to_string(header_.size) + " bytes");
      return {};
    }
    // The buffer grows by doubling, so its free room is never more than what has arrived: offering all of it lets
    // one read take whatever the socket holds, at no cost in memory beyond what the growth made already.
    return {large_->wdata(), std::min(large_missing_, large_->capacity() - large_->wpos())};
  }
  // What is left unread is less than one message, so moving it to the front is cheap and leaves room for the rest.
  if (begin_ != 0) {
    std::memmove(ahead_.get(), ahead_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  return {ahead_.get() + end_, read_ahead - end_};
}

void GIOPFramer::commit(ULong n) {
  if (large_) {
    large_->wseek_rel(static_cast<CORBA::Long>(n));
    large_missing_ -= n;
  } else {
    end_ += n;
  }
}

bool GIOPFramer::read_header(Header& header) {
  const Octet* octets = ahead_.get() + begin_;
  if (std::memcmp(octets, "GIOP", 4) != 0) return false;
  // The codec's rule: a 1.x message is read in its own version, any other in the highest; none above it.
  const unsigned peer = octets[4] * 256U + octets[5];
  if (peer > 256U + max_minor_) return false;
  header.minor = octets[4] == 1 ? octets[5] : max_minor_;
  header.flags = octets[6];
  // GIOP 1.0 has a byte order boolean in place of flags, and no fragments.
  if (header.minor == 0) header.flags = header.flags != 0 ? little_endian : 0;
  header.type = octets[7];
  const Octet* size = octets + 8;
  header.size = (header.flags & little_endian)
                    ? ULong{size[0]} | ULong{size[1]} << 8 | ULong{size[2]} << 16 | ULong{size[3]} << 24
                    : ULong{size[3]} | ULong{size[2]} << 8 | ULong{size[1]} << 16 | ULong{size[0]} << 24;
  return true;
}

GIOPFramer::Framed GIOPFramer::invalid_header() {
  auto message = std::make_unique<CORBA::Buffer>(header_length);
  message->put(ahead_.get() + begin_, header_length);
  begin_ += header_length;
  failed_ = true;
  failure_ = "GIOP: invalid message header";
  return {Kind::invalid, std::move(message), {}};
}

GIOPFramer::Framed GIOPFramer::refuse_size(const Header& header) {
  trace_octets("In Data", CORBA::Buffer(ahead_.get() + begin_, header_length));
  const ULong limit = max_size_ != 0 ? max_size_ : largest_body;
  if (header.size > limit) return fail(too_large("message size", std::to_string(header.size), limit));
  return fail(too_large("fragments size", std::to_string(held_octets_) + "+" + std::to_string(header.size), max_size_));
}

bool GIOPFramer::start_large(ULong total) {
  const ULong present = end_ - begin_;
  try {
    // A block kept from an earlier message may hold all of it; fresh memory grows only as octets arrive.
    large_ = std::make_unique<CORBA::Buffer>(CORBA::Buffer::PreferKept{total},
                                             present + std::min(total - present, read_ahead));
  } catch (const CORBA::SystemException&) {
    return false;
  }
  large_->put(ahead_.get() + begin_, present);
  begin_ = end_ = 0;
  large_missing_ = total - present;
  return true;
}

bool GIOPFramer::needs_assembly(const Header& header) const {
  // GIOP 1.0 has no fragments; a 1.2 CancelRequest drops what is held of its request.
  if (header.minor == 0) return false;
  return header.type == fragment || (header.flags & more_fragments) != 0 ||
         (header.type == cancel_request && !fragments_.empty());
}

GIOPFramer::Framed GIOPFramer::next() {
  if (failed_) [[unlikely]]
    return {Kind::close, nullptr, failure_};
  for (;;) {
    if (!have_header_) {
      if (end_ - begin_ < header_length) return {};
      Header header;
      if (!read_header(header)) [[unlikely]]
        return invalid_header();
      const ULong limit = max_size_ != 0 ? max_size_ : largest_body;
      const bool fragmentary = header.type == fragment || (header.flags & more_fragments) != 0;
      if (header.size > limit ||
          (fragmentary && max_size_ != 0 && std::uint64_t{header.size} + held_octets_ > max_size_)) [[unlikely]]
        return refuse_size(header);
      header_ = header;
      have_header_ = true;
      const ULong total = header_length + header.size;
      if (total > read_ahead && !start_large(total)) [[unlikely]]
        return fail("GIOP: no memory for a message of " + std::to_string(header.size) + " bytes");
    }
    std::unique_ptr<CORBA::Buffer> message;
    if (large_) {
      if (large_missing_ != 0) return {};
      message = std::move(large_);
    } else {
      const ULong total = header_length + header_.size;
      if (end_ - begin_ < total) return {};
      if (spare_) {
        message = std::move(spare_);
        message->reset(total);
      } else {
        message = std::make_unique<CORBA::Buffer>(total);
      }
      message->put(ahead_.get() + begin_, total);
      begin_ += total;
    }
    have_header_ = false;
    if (!needs_assembly(header_)) {
      trace_octets("In Data", *message);
      return {Kind::message, std::move(message), {}};
    }
    Framed framed = assemble(header_, std::move(message));
    if (framed.kind != Kind::need_more) return framed;
  }
}

void GIOPFramer::recycle(std::unique_ptr<CORBA::Buffer> message) {
  if (message && message->owns_memory() && message->capacity() <= spare_capacity) spare_ = std::move(message);
}

GIOPFramer::Framed GIOPFramer::append_fragment(Partial& partial, const CORBA::Buffer& fragment_message,
                                               ULong body_offset, bool last, ULong size) {
  try {
    partial.message->put(fragment_message.buffer() + body_offset, fragment_message.wpos() - body_offset);
  } catch (const CORBA::SystemException&) {
    return fail("GIOP: no memory for a fragmented message");
  }
  partial.counted += size;
  held_octets_ += size;
  if (!last) return {};
  held_octets_ -= partial.counted;
  return {Kind::message, std::move(partial.message), {}};
}

GIOPFramer::Framed GIOPFramer::assemble(const Header& header, std::unique_ptr<CORBA::Buffer> message) {
  const bool last = (header.flags & more_fragments) == 0;
  const bool part = header.minor != 0 && (header.type == fragment || !last);
  trace_octets(part ? "Frag Data" : "In Data", *message);
  if (header.minor == 0) return {Kind::message, std::move(message), {}};
  if (header.type == fragment) {
    if (header.minor == 1) {
      if (!held_.message) return fail("GIOP: got unexpected fragment");
      Framed framed = append_fragment(held_, *message, header_length, last, header.size);
      if (framed.kind == Kind::message) held_ = {};
      return framed;
    }
    if (message->length() < id_end) return fail("GIOP: short fragment error");
    const ULong id = raw_request_id(*message);
    const auto entry = fragments_.find(id);
    if (entry == fragments_.end()) return fail("GIOP: got fragment with unknown request id " + std::to_string(id));
    log_line(Logger::GIOP, [&] {
      return "GIOP: got fragment for request id " + std::to_string(id) + (last ? " (complete)" : " (more follow)");
    });
    Framed framed = append_fragment(entry->second, *message, id_end, last, header.size);
    if (framed.kind == Kind::message) fragments_.erase(id);
    return framed;
  }
  if (!last) {
    if (header.minor == 1) {
      if (held_.message) return fail("GIOP: got fragment while still in fragment");
      held_ = {std::move(message), header.size};
      held_octets_ += header.size;
      return {};
    }
    if (message->length() < id_end) return fail("GIOP: message fragmented before request id");
    const ULong id = raw_request_id(*message);
    if (fragments_.contains(id)) {
      return fail("GIOP: got first fragment for request id " + std::to_string(id) + " which is already there");
    }
    log_line(Logger::GIOP, [&] { return "GIOP: got first fragment for id " + std::to_string(id); });
    fragments_.emplace(id, Partial{std::move(message), header.size});
    held_octets_ += header.size;
    return {};
  }
  if (header.minor >= 2 && header.type == cancel_request && message->length() >= id_end) {
    const auto entry = fragments_.find(raw_request_id(*message));
    if (entry != fragments_.end()) {
      held_octets_ -= entry->second.counted;
      fragments_.erase(entry);
    }
  }
  return {Kind::message, std::move(message), {}};
}

}  // namespace ZORV
