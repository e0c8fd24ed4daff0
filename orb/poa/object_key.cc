#include "poa/object_key.h"

#include <zorv/core/orb.h>

#include <bit>
#include <cstring>

namespace ZORVPOA {

namespace {

constexpr char slash = '/';
constexpr char backslash = '\\';
constexpr char envelope_mark[] = "ZIOR";
constexpr CORBA::Octet envelope_major = 1;
constexpr CORBA::Octet envelope_minor = 0;

constexpr bool little_endian_machine = std::endian::native == std::endian::little;

void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == slash || c == backslash) out += backslash;
    out += c;
  }
}

// The separator of a plain key: the last "/" preceded by an even number of "\" (the first octet is never tested
// there); the first octet when it is the only "/"; npos when there is none.
std::size_t find_separator(std::string_view key) {
  for (std::size_t p = key.size(); p-- > 1;) {
    if (key[p] != slash) continue;
    std::size_t escapes = 0;
    while (escapes < p && key[p - 1 - escapes] == backslash) ++escapes;
    if (escapes % 2 == 0) return p;
  }
  if (!key.empty() && key[0] == slash) return 0;
  return std::string_view::npos;
}

// Removes the escapes of text; nothing when it ends in a lone "\".
std::optional<std::string> unescape(std::string_view text) {
  // Most ids hold no escape at all: they are copied whole.
  const std::size_t first = text.find(backslash);
  if (first == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  out.append(text.substr(0, first));
  for (std::size_t i = first; i < text.size(); ++i) {
    if (text[i] == backslash) {
      if (++i == text.size()) return std::nullopt;
    }
    out += text[i];
  }
  return out;
}

// The end of the POA name that starts at begin: the next "/" that no "\" escapes, or the end.
std::size_t name_end(std::string_view id, std::size_t begin) {
  for (std::size_t i = begin; i < id.size(); ++i) {
    if (id[i] == backslash) {
      ++i;
    } else if (id[i] == slash) {
      return i;
    }
  }
  return id.size();
}

class EnvelopeReader {
 public:
  EnvelopeReader(std::string_view key, bool little) : key_(key), little_(little) {}

  bool skip(std::size_t n) {
    if (key_.size() - pos_ < n) return false;
    pos_ += n;
    return true;
  }
  bool align4() { return skip((4 - pos_ % 4) % 4); }
  std::optional<CORBA::ULong> ulong() {
    if (!align4() || key_.size() - pos_ < 4) return std::nullopt;
    CORBA::ULong v = 0;
    for (int i = 0; i < 4; ++i) {
      const auto octet = static_cast<CORBA::ULong>(static_cast<unsigned char>(key_[pos_ + (little_ ? i : 3 - i)]));
      v |= octet << (8 * i);
    }
    pos_ += 4;
    return v;
  }
  std::optional<std::string_view> octets(CORBA::ULong n) {
    if (key_.size() - pos_ < n) return std::nullopt;
    std::string_view out = key_.substr(pos_, n);
    pos_ += n;
    return out;
  }

 private:
  std::string_view key_;
  bool little_;
  std::size_t pos_ = 0;
};

// The plain key inside a wrapped one. Wrapped keys seldom come: this stays out of the way of the plain ones.
[[gnu::cold]] std::optional<std::string_view> unwrap(std::string_view key) {
  EnvelopeReader reader(key, key[0] != 0);
  // Byte order, the mark (already recognised), the version and a zero octet.
  if (!reader.skip(8)) return std::nullopt;
  const auto terminal_length = reader.ulong();
  if (!terminal_length || !reader.octets(*terminal_length)) return std::nullopt;
  const auto plain_length = reader.ulong();
  if (!plain_length) return std::nullopt;
  return reader.octets(*plain_length);
}

void put_ulong(std::string& out, CORBA::ULong v) {
  while (out.size() % 4 != 0) out += '\0';
  for (int i = 0; i < 4; ++i) {
    const int shift = 8 * (little_endian_machine ? i : 3 - i);
    out += static_cast<char>((v >> shift) & 0xff);
  }
}

}  // namespace

std::string escape_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  append_escaped(out, name);
  return out;
}

std::string compose_key(std::string_view poa_id, std::string_view oid) {
  // The bare form only where it cannot be mistaken for another POA's key.
  if (oid == poa_id && poa_id.find(slash) == std::string_view::npos) return std::string(poa_id);
  std::string key;
  key.reserve(poa_id.size() + 1 + oid.size());
  key.append(poa_id);
  key += slash;
  append_escaped(key, oid);
  return key;
}

std::string wrap_key(std::string_view plain, std::string_view terminal_id) {
  std::string out;
  out += static_cast<char>(little_endian_machine ? 1 : 0);
  out.append(envelope_mark, 4);
  out += static_cast<char>(envelope_major);
  out += static_cast<char>(envelope_minor);
  out += '\0';
  put_ulong(out, static_cast<CORBA::ULong>(terminal_id.size()));
  out.append(terminal_id);
  put_ulong(out, static_cast<CORBA::ULong>(plain.size()));
  out.append(plain);
  return out;
}

bool decompose_key(std::string_view key, KeyParts& parts) {
  if (CORBA::ORB::is_mobile_key(reinterpret_cast<const CORBA::Octet*>(key.data()),
                                static_cast<CORBA::ULong>(key.size()))) [[unlikely]] {
    const auto plain = unwrap(key);
    if (!plain) return false;
    key = *plain;
  }
  const std::size_t sep = find_separator(key);
  const std::string_view poa_id = key.substr(0, sep == std::string_view::npos ? key.size() : sep);
  if (poa_id.find('\0') != std::string_view::npos) return false;
  parts.poa_id = poa_id;
  if (sep == std::string_view::npos) {
    parts.object_id.assign(key);
    return true;
  }
  const std::string_view escaped = key.substr(sep + 1);
  // Most ids hold no escape at all: they are taken whole.
  if (escaped.find(backslash) == std::string_view::npos) [[likely]] {
    parts.object_id.assign(escaped);
    return true;
  }
  auto oid = unescape(escaped);
  if (!oid) return false;
  parts.object_id = ObjectId(std::move(*oid));
  return true;
}

std::optional<KeyParts> decompose_key(std::string_view key) {
  KeyParts parts;
  if (!decompose_key(key, parts)) return std::nullopt;
  return parts;
}

namespace {

// Where full_name's part starts in poa_id, after the implementation name; npos when the id does not start with it.
std::size_t after_impl(std::string_view poa_id, std::string_view impl) {
  if (impl.empty() || poa_id.substr(0, impl.size()) != impl) return std::string_view::npos;
  if (poa_id.size() == impl.size()) return 0;  // the POA named after its implementation
  if (poa_id[impl.size()] != slash) return std::string_view::npos;
  return impl.size() + 1;
}

// Where the next name below full_name starts; npos when poa_id does not lie below it.
std::size_t below(std::string_view poa_id, std::string_view full_name, std::string_view impl) {
  const std::size_t start = after_impl(poa_id, impl);
  if (start == std::string_view::npos || full_name.empty()) return start;
  const std::string_view rest = poa_id.substr(start);
  if (rest.size() <= full_name.size() || rest.substr(0, full_name.size()) != full_name ||
      rest[full_name.size()] != slash) {
    return std::string_view::npos;
  }
  return start + full_name.size() + 1;
}

}  // namespace

bool in_descendant_poa(std::string_view poa_id, std::string_view full_name, std::string_view impl) {
  return below(poa_id, full_name, impl) != std::string_view::npos;
}

std::string next_descendant_poa(std::string_view poa_id, std::string_view full_name, std::string_view impl) {
  const std::size_t start = below(poa_id, full_name, impl);
  if (start == std::string_view::npos) return {};
  return unescape(poa_id.substr(start, name_end(poa_id, start) - start)).value_or(std::string());
}

std::string UniqueIdGenerator::new_id() {
  ZORVMT::AutoLock lock(lock_);
  if (digits_.empty()) {
    digits_.push_back('0');
  } else {
    std::size_t i = 0;
    while (i < digits_.size() && digits_[i] == '9') digits_[i++] = '0';
    if (i == digits_.size()) {
      digits_ += '1';
    } else {
      ++digits_[i];
    }
  }
  return prefix_ + digits_;
}

std::string UniqueIdGenerator::state() {
  ZORVMT::AutoLock lock(lock_);
  if (digits_.empty() && !has_prefix_) return {};
  return digits_ + ":" + prefix_;
}

bool UniqueIdGenerator::state(std::string_view text) {
  ZORVMT::AutoLock lock(lock_);
  if (text.empty()) {
    digits_.clear();
    prefix_.clear();
    has_prefix_ = false;
    return true;
  }
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  for (char c : text.substr(0, colon)) {
    if (c < '0' || c > '9') return false;
  }
  digits_ = std::string(text.substr(0, colon));
  prefix_ = std::string(text.substr(colon + 1));
  has_prefix_ = true;
  return true;
}

}  // namespace ZORVPOA
