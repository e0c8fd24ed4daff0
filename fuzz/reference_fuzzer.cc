// Reads arbitrary text as a reference string: "IOR:", "corbaloc:", "corbaname:", "file:", "http:" and the older
// forms. Only the readers run: while an input is read this program refuses every name look-up, every socket and
// every opening of a file for reading that the ORB asks the C library for, so the reader meets a host that does not
// resolve, a server that cannot be reached and a file that cannot be opened instead of the network and the file
// system. Files opened for writing are let through: that is the fuzzer writing the input that crashed.
//
// A reference that is read is written out, and that text must read back to a reference that writes out the same
// text again. (The first writing may differ from the second: the profiles of a reference built from an address
// list are sorted with every host's address known, those of a decoded one without looking any host up.)
#include <zorv/core/orb.h>
#include <zorv/mapping/string.h>
#include <zorv/reference/object.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

CORBA::ORB_ptr orb = nullptr;
// Set while an input is read; the ORB's own threads may ask as well.
std::atomic<bool> refusing = false;

bool refused(int flags) { return refusing && (flags & O_ACCMODE) == O_RDONLY; }

template <class F>
F next_definition(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// The C library's entry points that reach outside the process, as this program sees them.
extern "C" {

int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
  if (refusing) return EAI_NONAME;
  static auto real = next_definition<int (*)(const char*, const char*, const addrinfo*, addrinfo**)>("getaddrinfo");
  return real(node, service, hints, res);
}

int getnameinfo(const sockaddr* addr, socklen_t addrlen, char* host, socklen_t hostlen, char* serv, socklen_t servlen,
                int flags) {
  if (refusing) return EAI_NONAME;
  static auto real =
      next_definition<int (*)(const sockaddr*, socklen_t, char*, socklen_t, char*, socklen_t, int)>("getnameinfo");
  return real(addr, addrlen, host, hostlen, serv, servlen, flags);
}

int socket(int domain, int type, int protocol) {
  if (refusing) return errno = EACCES, -1;
  static auto real = next_definition<int (*)(int, int, int)>("socket");
  return real(domain, type, protocol);
}

int open(const char* path, int flags, ...) {
  if (refused(flags)) return errno = EACCES, -1;
  va_list args;
  va_start(args, flags);
  const mode_t mode = va_arg(args, mode_t);
  va_end(args);
  static auto real = next_definition<int (*)(const char*, int, ...)>("open");
  return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  if (refused(flags)) return errno = EACCES, -1;
  va_list args;
  va_start(args, flags);
  const mode_t mode = va_arg(args, mode_t);
  va_end(args);
  static auto real = next_definition<int (*)(const char*, int, ...)>("open64");
  return real(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  if (refused(flags)) return errno = EACCES, -1;
  va_list args;
  va_start(args, flags);
  const mode_t mode = va_arg(args, mode_t);
  va_end(args);
  static auto real = next_definition<int (*)(int, const char*, int, ...)>("openat");
  return real(dir, path, flags, mode);
}

std::FILE* fopen(const char* path, const char* mode) {
  if (refusing && mode[0] == 'r' && !std::strchr(mode, '+')) return errno = EACCES, nullptr;
  static auto real = next_definition<std::FILE* (*)(const char*, const char*)>("fopen");
  return real(path, mode);
}

}  // extern "C"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No server side, no IIOP client side and no reverse look-ups: a reference that is read is never used.
  int argc = 4;
  char name[] = "reference_fuzzer", no_server[] = "-ORBNoIIOPServer", no_proxy[] = "-ORBNoIIOPProxy",
       no_resolve[] = "-ORBNoResolve";
  char* argv[] = {name, no_server, no_proxy, no_resolve, nullptr};
  orb = CORBA::ORB_init(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  refusing = true;
  try {
    CORBA::Object_var obj = orb->string_to_object(text.c_str());
    if (!CORBA::is_nil(obj.in())) {
      CORBA::String_var first = orb->object_to_string(obj.in());
      CORBA::Object_var decoded = orb->string_to_object(first.in());
      CORBA::String_var written = orb->object_to_string(decoded.in());
      CORBA::Object_var again = orb->string_to_object(written.in());
      CORBA::String_var rewritten = orb->object_to_string(again.in());
      if (std::strcmp(written.in(), rewritten.in()) != 0) std::abort();
    }
  } catch (const CORBA::Exception&) {
  }
  refusing = false;
  return 0;
}
