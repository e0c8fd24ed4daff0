// A GIOP 1.0 Request written by hand, big-endian, for a test or benchmark that plays a peer through a plain socket:
// one that pipelines, floods, resets or never reads, as no ORB client would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace support {

class GiopRequest {
 public:
  // A request for operation on the object of key; no service context, an empty principal.
  GiopRequest(std::span<const unsigned char> key, std::string_view operation, std::uint32_t request_id,
              bool response_expected) {
    ulong(0);  // no service context
    ulong(request_id);
    body_.push_back(response_expected ? 1 : 0);
    ulong(static_cast<std::uint32_t>(key.size()));
    body_.insert(body_.end(), key.begin(), key.end());
    ulong(static_cast<std::uint32_t>(operation.size() + 1));
    body_.insert(body_.end(), operation.begin(), operation.end());
    body_.push_back(0);
    ulong(0);  // an empty principal
  }

  // Appends an unsigned long argument, aligned.
  GiopRequest& ulong(std::uint32_t value) {
    // The body starts 12 octets into the message, at a multiple of 4.
    while (body_.size() % 4 != 0) body_.push_back(0);
    for (int shift = 24; shift >= 0; shift -= 8) body_.push_back(static_cast<unsigned char>(value >> shift));
    return *this;
  }
  // Appends count octets of value, as the elements of a sequence of octets whose length went before.
  GiopRequest& octets(std::size_t count, unsigned char value) {
    body_.insert(body_.end(), count, value);
    return *this;
  }

  // The whole message, header first.
  std::vector<unsigned char> message() const {
    std::vector<unsigned char> message{'G', 'I', 'O', 'P', 1, 0, 0, 0};
    const auto size = static_cast<std::uint32_t>(body_.size());
    for (int shift = 24; shift >= 0; shift -= 8) message.push_back(static_cast<unsigned char>(size >> shift));
    message.insert(message.end(), body_.begin(), body_.end());
    return message;
  }

 private:
  std::vector<unsigned char> body_;
};

}  // namespace support
