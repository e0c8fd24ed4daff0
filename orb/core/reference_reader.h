// Reads the reference strings of string_to_object and resolves the initial references of one ORB.
//
// One conversion may lead to others: a file or an HTTP answer holds a reference string, a naming context is reached
// through its corbaloc form, "corbaloc:rir:" resolves an initial reference, and a name not set may be tried through
// the default prefix. All of them go through readers nested one level per step, and a reader refuses to go deeper
// than max_nesting, so that a file that names itself or a default prefix that leads back to itself ends with an
// exception instead of exhausting the stack.
//
// A reader lives for one call, in the calling thread. It holds no lock of the ORB while it converts, connects or
// invokes, nor while a built-in service is being made.
#pragma once

#include <zorv/base/types.h>
#include <zorv/core/orb.h>
#include <zorv/mapping/exception.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace ZORV {

// The minor codes of the CORBA::BAD_PARAM that string_to_object raises.
namespace reference_minor {
// No string, or an unknown scheme.
constexpr CORBA::ULong no_scheme = CORBA::OMGVMCID | 7;
// An address that is not valid or cannot be reached.
constexpr CORBA::ULong bad_address = CORBA::OMGVMCID | 8;
// A malformed reference string.
constexpr CORBA::ULong malformed = CORBA::OMGVMCID | 9;
// A name that cannot be resolved, a location that cannot be read, or conversions nested too deep.
constexpr CORBA::ULong unresolved = CORBA::OMGVMCID | 10;
}  // namespace reference_minor

// Raises CORBA::BAD_PARAM with minor, not completed.
[[noreturn]] void raise_bad_reference(CORBA::ULong minor);

class ReferenceReader {
 public:
  // Conversions nested deeper than this raise CORBA::BAD_PARAM 0x4F4D000A.
  static constexpr int max_nesting = 8;
  // The most octets a file or an HTTP answer may hold.
  static constexpr std::size_t max_location_size = std::size_t{1} << 20;
  // The longest an HTTP location may take to connect and answer in full.
  static constexpr std::chrono::milliseconds max_location_wait = std::chrono::seconds(30);

  explicit ReferenceReader(CORBA::ORB& orb) : orb_(orb) {}

  // string_to_object.
  CORBA::Object_ptr read(const char* text);
  // resolve_initial_references.
  CORBA::Object_ptr resolve(const char* name);

 private:
  ReferenceReader(CORBA::ORB& orb, int depth) : orb_(orb), depth_(depth) {}
  // A reader one level deeper; raises when that is too deep.
  ReferenceReader nested() const;

  CORBA::Object_ptr read_ior(const char* text);
  CORBA::Object_ptr read_corbaloc(std::string_view text);
  CORBA::Object_ptr read_iioploc(std::string_view text);
  CORBA::Object_ptr read_corbaname(std::string_view text);
  CORBA::Object_ptr read_iiopname(std::string_view text);
  CORBA::Object_ptr read_file(std::string_view text);
  CORBA::Object_ptr read_http(std::string_view text);
  // The last step of a file or HTTP location: the text read, without its trailing line ends.
  CORBA::Object_ptr read_fetched(std::string text, bool from_peer);

  // A built-in service, made on first demand; nil when the ORB has no maker for it.
  CORBA::Object_ptr make_builtin(const std::string& name);

  CORBA::ORB& orb_;
  int depth_ = 0;
};

// A host and a port as text writes them: host [":" port].
struct HostPort {
  std::string host;
  CORBA::UShort port;

  // A missing or empty port is default_port; CORBA::BAD_PARAM 0x4F4D0009 for a port that is not a decimal number
  // up to 65535.
  static HostPort parse(std::string_view text, CORBA::UShort default_port);
};

// The octets that the escaped text stands for ("%" and two hex digits for one octet). CORBA::BAD_PARAM 0x4F4D0009
// for a malformed escape, and, unless zeros_allowed, for an escaped zero octet.
std::string url_decode(std::string_view text, bool zeros_allowed);

}  // namespace ZORV
