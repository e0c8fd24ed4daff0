// Fetches the text that a "file:" or "http:" reference location names, in the calling thread. Both read at most a
// given number of octets, so a location cannot make the process take more memory than that; an HTTP fetch also ends
// after a given time, so a server that never answers or never closes cannot hold the caller for ever. Neither looks
// at what it reads.
#pragma once

#include <zorv/reference/inet_address.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace ZORV {

struct FetchedText {
  enum Status {
    Ok,
    // The file cannot be opened; no connection to the server.
    Unreachable,
    // Reading (or, for HTTP, sending the request) failed part-way.
    Unreadable,
    // There is more than the limit.
    TooLarge,
  };
  Status status = Ok;
  std::string text;
};

// The whole file at path.
FetchedText fetch_file(const char* path, std::size_t limit);

// Sends "GET ", path and an empty line to the server at address, with no protocol version and no header, and answers
// everything it sends back until it closes the connection. Writing to a connection the server has closed fails the
// fetch; it raises no signal. A server not connected within wait is Unreachable; an answer not complete by then,
// counted from the call, is Unreadable.
FetchedText fetch_http(const InetAddress& address, std::string_view path, std::size_t limit,
                       std::chrono::milliseconds wait);

}  // namespace ZORV
