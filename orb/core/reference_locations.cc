// "file:" and "http:": locations that hold a reference string.
#include "core/location_fetch.h"
#include "core/reference_reader.h"

#include <zorv/reference/inet_address.h>

namespace ZORV {

namespace {

// Whether host names the machine this process runs on.
bool names_this_host(const std::string& host) {
  if (host.empty() || host == "localhost" || host == "127.0.0.1") return true;
  const InetAddress address(host.c_str(), 0);
  if (!address.valid()) return false;
  return address.is_here() || address.compare(InetAddress("localhost", 0)) == 0;
}

void raise_if_failed(const FetchedText& fetched) {
  switch (fetched.status) {
    case FetchedText::Ok:
      return;
    case FetchedText::Unreachable:
      raise_bad_reference(reference_minor::bad_address);
    case FetchedText::Unreadable:
    case FetchedText::TooLarge:
      raise_bad_reference(reference_minor::unresolved);
  }
}

}  // namespace

CORBA::Object_ptr ReferenceReader::read_file(std::string_view text) {
  text.remove_prefix(std::string_view("file:").size());
  if (!text.starts_with("//")) raise_bad_reference(reference_minor::malformed);
  text.remove_prefix(2);
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) raise_bad_reference(reference_minor::malformed);
  if (!names_this_host(std::string(text.substr(0, slash)))) raise_bad_reference(reference_minor::bad_address);
  const std::string path = url_decode(text.substr(slash), false);

  ReferenceReader inner = nested();
  FetchedText fetched = fetch_file(path.c_str(), max_location_size);
  raise_if_failed(fetched);
  return inner.read_fetched(std::move(fetched.text), false);
}

CORBA::Object_ptr ReferenceReader::read_http(std::string_view text) {
  text.remove_prefix(std::string_view("http:").size());
  if (!text.starts_with("//")) raise_bad_reference(reference_minor::malformed);
  text.remove_prefix(2);
  const std::size_t slash = text.find('/');
  const std::string_view path = slash == std::string_view::npos ? std::string_view("/") : text.substr(slash);
  // The path goes into the request as it stands: a line end in it would end the request line.
  if (path.find_first_of("\r\n") != std::string_view::npos) raise_bad_reference(reference_minor::malformed);

  const HostPort host = HostPort::parse(text.substr(0, slash), 80);
  const InetAddress address(host.host.c_str(), host.port);
  if (!address.valid()) raise_bad_reference(reference_minor::bad_address);

  ReferenceReader inner = nested();
  FetchedText fetched = fetch_http(address, path, max_location_size, max_location_wait);
  raise_if_failed(fetched);
  return inner.read_fetched(std::move(fetched.text), true);
}

CORBA::Object_ptr ReferenceReader::read_fetched(std::string text, bool from_peer) {
  // A zero would end the string early and leave a different reference than the one written.
  if (text.find('\0') != std::string::npos) raise_bad_reference(reference_minor::malformed);
  text.erase(text.find_last_not_of("\r\n") + 1);
  if (from_peer) {
    // Only the last line of an answer counts, and a peer may not make this process read its files.
    text.erase(0, text.find_last_of("\r\n") + 1);
    if (text.starts_with("file:")) raise_bad_reference(reference_minor::unresolved);
  }
  return read(text.c_str());
}

}  // namespace ZORV
