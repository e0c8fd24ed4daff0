// A GIOP Request written by hand, big-endian, for a test or benchmark that plays a peer through a plain socket:
// one that pipelines, floods, resets or never reads, as no ORB client would, or one whose reply it reads octet for
// octet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace support {

class GiopRequest {
 public:
  // A request for operation on the object of key in GIOP 1.minor (0, 1 or 2); no service context, an empty
  // principal before 1.2, the target by its key in 1.2.
  GiopRequest(std::span<const unsigned char> key, std::string_view operation, std::uint32_t request_id,
              bool response_expected, unsigned char minor = 0)
      : minor_(minor) {
    if (minor < 2) ulong(0);  // no service context
    ulong(request_id);
    // 1.2 says a response is expected with both of its flags.
    body_.push_back(!response_expected ? 0 : minor < 2 ? 1 : 3);
    if (minor > 0) body_.insert(body_.end(), 3, 0);   // reserved
    if (minor == 2) body_.insert(body_.end(), 2, 0);  // KeyAddr, as a short
    ulong(static_cast<std::uint32_t>(key.size()));
    body_.insert(body_.end(), key.begin(), key.end());
    ulong(static_cast<std::uint32_t>(operation.size() + 1));
    body_.insert(body_.end(), operation.begin(), operation.end());
    body_.push_back(0);
    ulong(0);  // an empty principal before 1.2, no service context in 1.2
    // The arguments of 1.2 start at a multiple of 8 of the message.
    if (minor == 2) body_.resize((header_size + body_.size() + 7) / 8 * 8 - header_size, 0);
  }

  // Appends an unsigned long argument, aligned.
  GiopRequest& ulong(std::uint32_t value) {
    // The body starts header_size octets into the message, at a multiple of 4.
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
    std::vector<unsigned char> message{'G', 'I', 'O', 'P', 1, minor_, 0, 0};
    const auto size = static_cast<std::uint32_t>(body_.size());
    for (int shift = 24; shift >= 0; shift -= 8) message.push_back(static_cast<unsigned char>(size >> shift));
    message.insert(message.end(), body_.begin(), body_.end());
    return message;
  }

 private:
  static constexpr std::size_t header_size = 12;

  unsigned char minor_;
  std::vector<unsigned char> body_;
};

}  // namespace support
