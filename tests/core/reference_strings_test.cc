/*
 * Checks what string_to_object makes of each form of reference text, and that object_to_string
 * writes the result back. The tests go through convert, which turns a conversion into either the
 * "IOR:" text or the minor code of the BAD_PARAM raised; expect_reference and expect_refused
 * compare that outcome. Forms that lead elsewhere get something to lead to: scratch files for
 * "file:", a server thread answering one connection for "http:", and a naming adapter for
 * "corbaname:" and "iiopname:". Most positive cases spell the same reference, a_slash_b, in
 * different ways, so one expected string serves them.
 */
#include "core/location_fetch.h"
#include "orb_fixture.h"
#include "support/loopback_socket.h"
#include "support/scratch_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/string.h>
#include <zorv/reference/profiles.h>

#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// The four codes are consecutive, and the tests compare them exactly: a string refused for the
// wrong reason fails just as one that is accepted.
constexpr CORBA::ULong no_scheme = 0x4F4D0007;
constexpr CORBA::ULong bad_address = 0x4F4D0008;
constexpr CORBA::ULong malformed = 0x4F4D0009;
constexpr CORBA::ULong unresolved = 0x4F4D000A;

// The reference of key "a/b" at 127.0.0.1, port 2809, IIOP 1.0, written octet by octet: byte order, an empty type
// id, one profile of tag 0 whose encapsulation holds the version, the host, the port and the key.
const std::string a_slash_b =
    "IOR:01000000"
    "0100000000000000"
    "01000000"
    "00000000"
    "1b000000"
    "01010000"
    "0a0000003132372e302e302e3100"
    "f90a"
    "03000000612f62";

// The empty reference: an empty type id and no profile.
const std::string empty_ior = "IOR:01000000010000000000000000000000";

// What converting text gives: the "IOR:" form of the reference, "nil", or the minor code of the CORBA::BAD_PARAM.
struct Outcome {
  // Empty when the conversion was refused; a nil reference gives the word "nil" instead, so the
  // two cannot be confused.
  std::string ior;
  // Holds a value only if BAD_PARAM was caught.
  std::optional<CORBA::ULong> minor;
};

// Makes the round trip from text to object and back to text. Only BAD_PARAM becomes an outcome;
// any other exception, such as ORB::InvalidName or MARSHAL, leaves through here, so tests that
// expect one call the ORB directly.
Outcome convert(CORBA::ORB_ptr orb, const char* text) {
  try {
    CORBA::Object_var obj = orb->string_to_object(text);
    if (CORBA::is_nil(obj)) return {"nil", {}};
    CORBA::String_var s = orb->object_to_string(obj);
    return {s.in(), {}};
  } catch (const CORBA::BAD_PARAM& ex) {
    // Checked for every refusal, in whichever test it happens: a string that cannot be converted
    // must not report that an operation may have run.
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
    return {"", ex.minor()};
  }
}

void expect_refused(CORBA::ORB_ptr orb, const char* text, CORBA::ULong minor) {
  SCOPED_TRACE(text ? text : "(null)");
  const Outcome outcome = convert(orb, text);
  // An empty optional equals no code, so a conversion that succeeds fails here too, and the
  // message then shows the reference it gave.
  EXPECT_EQ(outcome.minor, minor) << outcome.ior;
}

void expect_reference(CORBA::ORB_ptr orb, const std::string& text, const std::string& ior) {
  SCOPED_TRACE(text);
  const Outcome outcome = convert(orb, text.c_str());
  // Tests whether a code is present, not its value, so even a minor code of 0 would count as a
  // refusal. The code is printed in hexadecimal to match the constants above.
  EXPECT_FALSE(outcome.minor) << std::hex << outcome.minor.value_or(0);
  EXPECT_EQ(outcome.ior, ior);
}

// Binary mode keeps "\r\n" and zero octets as given. The stream is a temporary, so the file is
// flushed and closed before the function returns and can be read at once.
void write_file(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

using ReferenceStrings = OrbTest;

// The cases mark where one fault ends and the next begins. Without a known scheme, in exact case,
// the code is no_scheme; "ior:00" falls there. A scheme with bad contents is malformed, such as
// port 70000, which exceeds 65535, or the cut-off escape "%4". An address that is there but lacks
// its host, as in "corbaloc::", is bad_address, while "corbaloc:/k" has no address at all and is
// malformed.
TEST_F(ReferenceStrings, MalformedStringsRaiseTheMinorCodeOfTheirFault) {
  expect_refused(orb, nullptr, no_scheme);
  const struct {
    const char* text;
    CORBA::ULong minor;
  } cases[] = {
      {"", no_scheme},
      {"ior:00", no_scheme},
      {"corbaloc", no_scheme},
      {"IOR:0", malformed},
      {"IOR:01zz", malformed},
      {"IOR:", malformed},
      {"IOR:0100000001", malformed},
      {"corbaloc:iiop:1@h/k", malformed},
      {"corbaloc:iiop:1.x@127.0.0.1/k", malformed},
      {"corbaloc:ftp:127.0.0.1/k", malformed},
      {"corbaloc::127.0.0.1:70000/k", malformed},
      {"corbaloc::127.0.0.1:80x/k", malformed},
      {"corbaloc::127.0.0.1/%z", malformed},
      {"corbaloc::127.0.0.1/%4", malformed},
      {"corbaloc:rir:,iiop:127.0.0.1/x", malformed},
      {"corbaloc:rir:/a%00b", malformed},
      {"corbaloc:rir:/%zz", malformed},
      {"iioploc:127.0.0.1/k", malformed},
      {"iiopname:127.0.0.1/k", malformed},
      {"corbaname::127.0.0.1#a%zz", malformed},
      // A URL names one address at least (CORBA 3.0, 13.6.10), and an address names a host.
      {"corbaloc:", malformed},
      {"corbaloc:/k", malformed},
      {"corbaloc:,", malformed},
      {"corbaloc::127.0.0.1,/k", malformed},
      {"corbaloc:rir", malformed},
      {"corbaloc:iiop", malformed},
      {"corbaloc::", bad_address},
      {"corbaloc:iiop:1.2@/k", bad_address},
      {"corbaname:", malformed},
      {"corbaname:#a", malformed},
      {"corbaname:rir#a", malformed},
      {"corbaname:iiop:#a", bad_address},
      {"corbaname:iiop:1.2@/NameService", bad_address},
      {"file:/x", malformed},
      {"file://x", malformed},
      {"file:///tmp/a%00b", malformed},
      {"file:///tmp/%g0", malformed},
      {"http:/x", malformed},
      {"http://127.0.0.1/a\r\nHost: x", malformed},
      {"http://127.0.0.1/a\nb", malformed},
      {"http://127.0.0.1:port/", malformed},
      {"file:///no/such/file/here", bad_address},
  };
  for (const auto& c : cases) expect_refused(orb, c.text, c.minor);
}

// The four texts differ in what they leave to defaults: the first gives neither protocol, version
// nor port and must still come out as IIOP 1.0 at port 2809. An escaped slash, in either case of
// its digits, and a plain one both give the key "a/b".
TEST_F(ReferenceStrings, CorbalocBuildsOneIIOPProfileWithTheDecodedKey) {
  for (const char* text : {"corbaloc::127.0.0.1/a%2Fb", "corbaloc::127.0.0.1:2809/a%2fb", "corbaloc:iiop:127.0.0.1/a/b",
                           "corbaloc:iiop:1.0@127.0.0.1:2809/a%2Fb"}) {
    expect_reference(orb, text, a_slash_b);
  }
  // The "IOR:" form reads back to the same reference, whatever the case of its digits.
  expect_reference(orb, a_slash_b, a_slash_b);
  // Starts behind the four characters of "IOR:", so only digits change, "1b" to "1B" for example.
  // The expected text stays in lower case, because that is how the ORB writes it.
  std::string upper = a_slash_b;
  for (std::size_t i = 4; i < upper.size(); ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
  expect_reference(orb, upper, a_slash_b);
}

TEST_F(ReferenceStrings, AddressListsGiveAProfileForEachAddressAndKeysMayHoldAnyOctet) {
  // The second address has an empty protocol and no version, so it must default to IIOP 1.0 even
  // though its neighbour says 1.2.
  CORBA::Object_var obj = orb->string_to_object("corbaloc:iiop:1.2@127.0.0.1:5000,:127.0.0.1:6000/k%00%ff");
  ASSERT_TRUE(obj->_ior());
  ASSERT_EQ(obj->_ior()->profile_count(), 2u);
  // Each profile carries the key; the profiles are held sorted, so their order need not be that of the list.
  std::vector<std::tuple<CORBA::UShort, CORBA::UShort, std::string>> found;
  for (CORBA::ULong i = 0; i < 2; ++i) {
    const auto* profile = dynamic_cast<const ZORV::IIOPProfile*>(obj->_ior()->get_profile(i));
    ASSERT_TRUE(profile);
    CORBA::ULong length = 0;
    const CORBA::Octet* key = profile->objectkey(length);
    // The key is copied by its length, since it holds a zero octet at which a C string would end.
    found.emplace_back(profile->iiop_version(), profile->inet_addr().port(),
                       std::string(reinterpret_cast<const char*>(key), length));
  }
  // The explicit length 3 keeps the octets 'k', 0 and 0xff; built from the literal alone the
  // string would be just "k".
  const std::string key("k\0\xff", 3);
  // A version is the major number in the high octet and the minor in the low one, so 1.2 reads
  // 0x0102 and 1.0 reads 0x0100.
  EXPECT_THAT(found,
              testing::UnorderedElementsAre(std::make_tuple(0x0102, 5000, key), std::make_tuple(0x0100, 6000, key)));
}

// With host, port and key all left out, the port is 9999 and not the 2809 of corbaloc, the address
// is that of this host's name, and the key is empty.
TEST_F(ReferenceStrings, TheOlderIioplocFormDefaultsToThisHostAndPort9999) {
  CORBA::Object_var obj = orb->string_to_object("iioploc://");
  ASSERT_TRUE(obj->_ior());
  const auto* profile = dynamic_cast<const ZORV::IIOPProfile*>(obj->_ior()->get_profile(0));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->inet_addr().port(), 9999);
  EXPECT_EQ(profile->inet_addr().compare(ZORV::InetAddress(ZORV::InetAddress::hostname().c_str(), 9999)), 0);
  EXPECT_EQ(key_of(obj), "");

  // Given explicitly, version, port and escaped key mean the same as in a corbaloc string.
  expect_reference(orb, "iioploc://1.0@127.0.0.1:2809/a%2Fb", a_slash_b);
}

TEST_F(ReferenceStrings, AReferenceWithoutReachableProfileIsNil) {
  expect_reference(orb, empty_ior, "nil");
  // This reference does have a profile, but of a tag the ORB cannot use. It must come out nil just
  // like one without profiles, not as an error.
  CORBA::IOR unknown("IDL:X:1.0", {new ZORV::UnknownProfile(7777)});
  expect_reference(orb, unknown.stringify(), "nil");

  // And nil is written as the empty reference.
  CORBA::String_var nil = orb->object_to_string(CORBA::Object::_nil());
  EXPECT_EQ(std::string(nil.in()), empty_ior);
}

// The object is valid and not nil, so it must not be written as the empty reference; the
// conversion raises MARSHAL instead.
TEST_F(ReferenceStrings, ALocalObjectHasNoStringForm) {
  class Local : public CORBA::LocalObject {};
  CORBA::Object_var local = new Local;
  EXPECT_THROW(CORBA::String_var s = orb->object_to_string(local), CORBA::MARSHAL);
}

TEST_F(ReferenceStrings, RirNamesAnInitialReference) {
  CORBA::Object_var name_service = orb->string_to_object("corbaloc::127.0.0.1/NS");
  CORBA::Object_var other = orb->string_to_object(a_slash_b.c_str());
  // An empty key after "rir:" stands for "NameService", so both texts in the loop below must find
  // this reference.
  orb->set_initial_reference("NameService", name_service);
  orb->set_initial_reference("a/b", other);
  for (const char* text : {"corbaloc:rir:", "corbaloc:rir:/NameService"}) {
    expect_reference(orb, text, CORBA::String_var(orb->object_to_string(name_service)).in());
  }
  // The key is unescaped before the lookup: "a%2Fb" finds the reference registered as "a/b".
  expect_reference(orb, "corbaloc:rir:/a%2Fb", a_slash_b);
  // An unregistered name raises InvalidName, which is not a BAD_PARAM, so expect_refused would not
  // catch it.
  EXPECT_THROW(CORBA::Object_var x = orb->string_to_object("corbaloc:rir:/Nothing"), CORBA::ORB::InvalidName);
}

// ---- file: ----

TEST_F(ReferenceStrings, AFileHoldsAReferenceStringFollowedByLineEnds) {
  ScratchDir scratch;
  write_file(scratch.path("ref"), a_slash_b + "\r\n\n");
  write_file(scratch.path("a b"), a_slash_b);
  // This file holds another file URL rather than a reference, so its text has to be converted
  // again.
  write_file(scratch.path("to-ref"), "file://" + scratch.path("ref"));
  for (const std::string& text : {"file://" + scratch.path("ref"), "file://localhost" + scratch.path("ref"),
                                  "file://127.0.0.1" + scratch.path("ref"), "file://" + scratch.dir() + "a%20b",
                                  "file://" + scratch.path("to-ref")}) {
    expect_reference(orb, text, a_slash_b);
  }

  // The zero octet is appended as a string of length one, since a literal would end at it. The
  // text must be refused as a whole, not cut at the zero octet and accepted as the reference
  // before it.
  write_file(scratch.path("zero"), a_slash_b + std::string(1, '\0') + "x");
  expect_refused(orb, ("file://" + scratch.path("zero")).c_str(), malformed);
}

TEST_F(ReferenceStrings, FilesLeadNoDeeperThanEightConversions) {
  ScratchDir scratch;
  // Writes files "0" to "files - 1" and returns the URL of the first. chain(8) puts the reference
  // in file "7"; chain(9) then overwrites "7" with a link to "8", so nothing of the shorter chain
  // is left to end the longer one early.
  auto chain = [&](int files) {
    // Each file names the next; the last holds the reference.
    for (int i = 0; i < files; ++i) {
      const std::string next = "file://" + scratch.path(std::to_string(i + 1));
      write_file(scratch.path(std::to_string(i)), i + 1 < files ? next : a_slash_b);
    }
    return "file://" + scratch.path("0");
  };
  expect_reference(orb, chain(8), a_slash_b);
  expect_refused(orb, chain(9).c_str(), unresolved);

  // A file that names itself has no end of its own; only the limit on depth stops it, hence the
  // same code as for the chain of nine.
  write_file(scratch.path("self"), "file://" + scratch.path("self") + "\n");
  expect_refused(orb, ("file://" + scratch.path("self")).c_str(), unresolved);
}

TEST_F(ReferenceStrings, AFileOfMoreThanOneMebibyteIsNotRead) {
  ScratchDir scratch;
  std::string text = a_slash_b;
  // Padding with line ends, which are ignored after a reference, brings the file to exactly
  // 1048576 octets, the largest size accepted. The next file is one octet longer and is refused,
  // although its reference is intact.
  text.resize(std::size_t{1} << 20, '\n');
  write_file(scratch.path("big"), text);
  expect_reference(orb, "file://" + scratch.path("big"), a_slash_b);
  write_file(scratch.path("bigger"), text + "\n");
  expect_refused(orb, ("file://" + scratch.path("bigger")).c_str(), unresolved);
}

// ---- http: ----

// Listens on 127.0.0.1 at a port the system picks, takes one connection, reads the request up to its empty line, and
// sends answer.
class OneAnswerServer {
 public:
  // The listener is already set up when the thread starts, so a client may connect as soon as the
  // constructor returns.
  explicit OneAnswerServer(std::string answer) : answer_(std::move(answer)), thread_([this] { serve(); }) {}
  ~OneAnswerServer() {
    // Wakes an accept that no client came to.
    ::shutdown(listener_.fd(), SHUT_RDWR);
    // After request() the thread is already joined and must not be joined again; otherwise it has
    // to be joined here, since destroying a joinable std::thread ends the program.
    if (thread_.joinable()) thread_.join();
  }
  OneAnswerServer(const OneAnswerServer&) = delete;
  OneAnswerServer& operator=(const OneAnswerServer&) = delete;

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(listener_.port()) + path;
  }
  // What the client sent, once the answer is out.
  std::string request() {
    // Joining first lets request_ be read without a lock. The thread ends only after a client has
    // come, so call this after the conversion, or it waits forever.
    if (thread_.joinable()) thread_.join();
    return request_;
  }

 private:
  // Closing the connection after the last octet is what tells the client that the answer is
  // complete, as the answers used here state no length.
  void serve() {
    const int connection = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    char piece[256];
    // Searches all that has arrived so far, so an empty line split between two pieces is still
    // found.
    while (request_.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(connection, piece, sizeof piece, 0);
      if (n <= 0) break;
      request_.append(piece, static_cast<std::size_t>(n));
    }
    // A client that has read enough closes early: what is left fails to go, without a signal.
    std::string_view rest = answer_;
    // send may take only part of the text, so the rest is offered again until nothing is left.
    while (!rest.empty()) {
      const ssize_t n = ::send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(connection);
  }

  std::string answer_;
  support::LoopbackSocket listener_;
  std::string request_;
  // Declared last, so that it is constructed after the answer, the listener and the request
  // string, which serve() uses from its first moment.
  std::thread thread_;
};

// The requests expected have no HTTP version and no header lines, and the path goes out with its
// escapes untouched; an empty path becomes "/". Status and header lines in an answer do no harm,
// because only the last line that is not empty is converted.
TEST_F(ReferenceStrings, HttpSendsABareGetAndConvertsTheLastLineOfTheAnswer) {
  const struct {
    const char* path;
    std::string answer;
    const char* request;
  } cases[] = {
      {"/ref", "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + a_slash_b + "\r\n", "GET /ref\r\n\r\n"},
      {"", a_slash_b, "GET /\r\n\r\n"},
      {"/a%20b?x", "\n\n" + a_slash_b + "\n\r\n", "GET /a%20b?x\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    OneAnswerServer server(c.answer);
    // Converts before asking for the request, since request() waits for a client to have been
    // served.
    expect_reference(orb, server.url(c.path), a_slash_b);
    EXPECT_EQ(server.request(), c.request);
  }
}

TEST_F(ReferenceStrings, AnHttpAnswerCannotNameAFileAndIsReadOnlyUpToOneMebibyte) {
  ScratchDir scratch;
  write_file(scratch.path("ref"), a_slash_b);
  // The line ends alone fill the mebibyte that is read, so the reference behind them lies wholly
  // outside it and must not be found.
  std::string big(std::size_t{1} << 20, '\n');
  big += a_slash_b;
  const struct {
    std::string answer;
    CORBA::ULong minor;
  } cases[] = {
      {"file://" + scratch.path("ref") + "\r\n", unresolved},
      {"junk\n" + std::string("file:///etc/hostname"), unresolved},
      {big, unresolved},
      {a_slash_b + std::string(1, '\0'), malformed},
      {"", no_scheme},
      {"IOR:zz", malformed},
  };
  for (const auto& c : cases) {
    // The file named by the first answer exists and holds a good reference, so its refusal comes
    // from where the URL was found and not from the file.
    OneAnswerServer server(c.answer);
    expect_refused(orb, server.url("/").c_str(), c.minor);
  }
}

TEST_F(ReferenceStrings, AnHttpServerThatCannotBeReachedIsABadAddress) {
  // Kept alive for the whole test, so that the port stays taken and no other process can begin to
  // serve on it.
  const support::LoopbackSocket bound(0);
  const std::string url = "http://127.0.0.1:" + std::to_string(bound.port()) + "/ref";
  expect_refused(orb, url.c_str(), bad_address);
}

TEST(HttpFetch, AServerThatNeverAnswersIsGivenUpAtTheTimeLimit) {
  // A listening socket that nobody accepts on: the connection is made, and nothing ever comes back.
  const support::LoopbackSocket listener;
  const ZORV::InetAddress server("127.0.0.1", listener.port());
  // Calls the fetch directly to pass a limit of 100 milliseconds. The kernel completes the
  // connection by itself, so it is the wait for data that must run out.
  const ZORV::FetchedText fetched = ZORV::fetch_http(server, "/ref", 1024, std::chrono::milliseconds(100));
  EXPECT_EQ(fetched.status, ZORV::FetchedText::Unreadable);
}

// ---- corbaname: and iiopname: ----

class NamedReferences : public OrbTest {
 protected:
  void SetUp() override {
    // The ORB must exist before the adapter is built on it; TearDown goes the other way round,
    // dropping the adapter before the ORB goes.
    OrbTest::SetUp();
    naming = std::make_unique<NamingAdapter>(
        orb, std::vector<std::string>{"NameService", "Ctx"},
        std::map<std::string, std::string>{
            {"a/b", a_slash_b}, {"x/y", a_slash_b}, {"nil", "nil"}, {"number", "number"}, {"fail", "fail"}});
  }
  void TearDown() override {
    naming.reset();
    OrbTest::TearDown();
  }

  std::unique_ptr<NamingAdapter> naming;
};

TEST_F(NamedReferences, CorbanameResolvesTheNameInTheContextItNames) {
  expect_reference(orb, "corbaname::127.0.0.1#a/b", a_slash_b);
  // The key "Ctx" picks the context and the part after "#" is the name, unescaped before it is
  // sent: "x%2Fy" is asked for as "x/y".
  expect_reference(orb, "corbaname::127.0.0.1:2809/Ctx#x%2Fy", a_slash_b);
  expect_reference(orb, "corbaname::127.0.0.1#nil", "nil");
  EXPECT_EQ(naming->asked(), (std::vector<std::string>{"NameService:a/b", "Ctx:x/y", "NameService:nil"}));

  // Without a name the context itself is the answer.
  for (const char* text : {"corbaname::127.0.0.1/Ctx#", "corbaname::127.0.0.1/Ctx"}) {
    CORBA::Object_var context = orb->string_to_object(text);
    EXPECT_EQ(key_of(context), "Ctx");
  }
  // Still the three questions from above: without a name, nothing is resolved.
  EXPECT_EQ(naming->asked().size(), 3u);
}

TEST_F(NamedReferences, CorbanameFailsWhenTheNameCannotBeResolved) {
  // Leaves "corbaname:rir:#a/b" with a nil naming context. The other texts fail at the adapter,
  // for example because "Unserved" is not one of its two contexts.
  orb->set_initial_reference("NameService", nullptr);
  for (const char* text : {"corbaname::127.0.0.1#fail", "corbaname::127.0.0.1#number", "corbaname::127.0.0.1#missing",
                           "corbaname::127.0.0.1/Unserved#a/b", "corbaname:rir:#a/b"}) {
    expect_refused(orb, text, unresolved);
  }
  expect_refused(orb, "corbaname::127.0.0.1#a%00b", malformed);
}

// Here the path is the name itself and not an object key; the context asked is always
// "NameService".
TEST_F(NamedReferences, IiopnameResolvesAtTheNameServiceOfTheLocation) {
  expect_reference(orb, "iiopname://127.0.0.1:2809/a/b", a_slash_b);
  expect_reference(orb, "iiopname://127.0.0.1:2809/nil", "nil");
  EXPECT_EQ(naming->asked(), (std::vector<std::string>{"NameService:a/b", "NameService:nil"}));
  CORBA::Object_var context = orb->string_to_object("iiopname://127.0.0.1:2809");
  EXPECT_EQ(key_of(context), "NameService");

  // The same failing name gives unresolved through corbaname but bad_address through iiopname,
  // while "number" gives unresolved through both.
  expect_refused(orb, "iiopname://127.0.0.1:2809/fail", bad_address);
  expect_refused(orb, "iiopname://127.0.0.1:2809/number", unresolved);
}

}  // namespace
