// Object tags, the octets that name an object in a bind, and the keys that the ORB recognises by their form.
#include <zorv/core/orb.h>
#include <zorv/mapping/exception.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace CORBA {

ORB::ObjectTag* ORB::string_to_tag(const char* s) {
  if (!s) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  auto tag = std::make_unique<ObjectTag>();
  const std::size_t length = std::strlen(s);
  tag->length(static_cast<ULong>(length));
  std::copy_n(s, length, tag->get_buffer());
  return tag.release();
}

char* ORB::tag_to_string(const ObjectTag& tag) {
  const Octet* octets = tag.get_buffer();
  if (std::find(octets, octets + tag.length(), 0) != octets + tag.length()) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  char* text = string_alloc(tag.length());
  std::copy_n(octets, tag.length(), text);
  text[tag.length()] = '\0';
  return text;
}

Boolean ORB::is_mobile_key(const Octet* key, ULong length) {
  // An octet the test leaves alone, then the mark of the POA's wrapped keys.
  constexpr char mark[] = "ZIOR";
  return key && length >= 5 && std::memcmp(key + 1, mark, 4) == 0;
}

}  // namespace CORBA
