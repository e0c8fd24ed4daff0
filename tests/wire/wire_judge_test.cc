// An outside decoder judges the octets this system sends: a client calls the Judge server through a relay that keeps
// every message, text2pcap wraps the messages in synthetic TCP/IP packets, and tshark's GIOP dissector reads them
// back. It must find each operation, request id and reply status where the call put them, and mark nothing
// malformed.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <judge.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "recording_relay.h"
#include "support/child_server.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

using wire_test::Message;
using wire_test::RecordingRelay;

// The published object's IIOP profile, or null.
const ZORV::IIOPProfile* iiop_profile(CORBA::Object_ptr obj) {
  return dynamic_cast<const ZORV::IIOPProfile*>(obj->_ior()->profile(CORBA::IORProfile::TAG_INTERNET_IOP));
}

// The object through a profile at port on loopback that speaks GIOP at most version.
CORBA::Object_ptr at_port(CORBA::Object_ptr published, CORBA::UShort port, CORBA::UShort version) {
  CORBA::ULong length = 0;
  const CORBA::Octet* key = iiop_profile(published)->objectkey(length);
  return published->_orbnc()->ior_to_object(new CORBA::IOR(
      published->_ior()->objid(),
      {new ZORV::IIOPProfile(key, length, ZORV::InetAddress("127.0.0.1", port), CORBA::MultiComponent(), version)}));
}

// The messages as text2pcap reads them: each packet a hex dump after its direction, the client's outbound.
std::string hex_dump(const std::vector<Message>& messages) {
  std::string text;
  char cell[32];
  for (const Message& message : messages) {
    text += message.from_client ? "O\n" : "I\n";
    for (std::size_t i = 0; i < message.octets.size(); ++i) {
      if (i % 16 == 0) {
        std::snprintf(cell, sizeof cell, "%s%06zx", i == 0 ? "" : "\n", i);
        text += cell;
      }
      std::snprintf(cell, sizeof cell, " %02x", message.octets[i]);
      text += cell;
    }
    text += "\n\n";
  }
  return text;
}

// One GIOP message as the dissector saw it.
struct Seen {
  int minor = -1;
  int type = -1;
  std::string id, op, status, exception;
  std::string system;  // a system exception's minor code and completion status
  std::string locate_status;
  std::string response;  // whether a response is expected, in whichever form the version has
};

std::vector<Seen> parse_fields(const std::string& out) {
  std::vector<Seen> seen;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> field;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '|');) field.push_back(cell);
    field.resize(11);
    const std::string system = field[6].empty() ? "" : field[6] + "/" + field[7];
    seen.push_back({field[0].empty() ? -1 : std::stoi(field[0]), field[1].empty() ? -1 : std::stoi(field[1]), field[2],
                    field[3], field[4], field[5], system, field[8], field[9] + field[10]});
  }
  return seen;
}

class WireJudge : public testing::TestWithParam<CORBA::UShort> {
 protected:
  void SetUp() override {
#if !defined(TSHARK) || !defined(TEXT2PCAP)
    GTEST_SKIP() << "tshark and text2pcap were not found when the tests were configured: "
                    "scripts/install-packages installs them";
#endif
  }
  void TearDown() override {
    if (!CORBA::is_nil(orb_)) orb_->destroy();
  }

  // What tshark prints of the messages with the options given; a failure to run fails the test.
  std::string tshark(const std::vector<std::string>& options) {
#if defined(TSHARK) && defined(TEXT2PCAP)
    std::ofstream(scratch_.path("exchange.txt")) << hex_dump(relay_->messages());
    // text2pcap gives an outbound packet the second port as its source.
    const std::string ports = std::to_string(relay_->server_port()) + ",50000";
    const Outcome wrapped =
        run_program({TEXT2PCAP, "-q", "-D", "-4", "127.0.0.1,127.0.0.1", "-T", ports, "exchange.txt", "exchange.pcap"},
                    scratch_.dir(), scratch_.path("text2pcap.out"), scratch_.path("text2pcap.err"));
    EXPECT_EQ(wrapped.status, 0) << wrapped;
    std::vector<std::string> command = {
        TSHARK, "-n", "-r", "exchange.pcap", "-d", "tcp.port==" + std::to_string(relay_->server_port()) + ",giop"};
    command.insert(command.end(), options.begin(), options.end());
    const Outcome read = run_program(command, scratch_.dir(), scratch_.path("tshark.out"), scratch_.path("tshark.err"));
    EXPECT_EQ(read.status, 0) << read;
    return read.out;
#else
    (void)options;
    return "";
#endif
  }

  CORBA::ORB_var orb_;
  ScratchDir scratch_;
  std::unique_ptr<RecordingRelay> relay_;
};

TEST_P(WireJudge, DecodesEveryKindOfExchangeWithItsOperationIdAndStatus) {
  const CORBA::UShort version = GetParam();
  char name[] = "client", option[] = "-ORBGIOPVersion", highest[] = "1.2";
  char* argv[] = {name, option, highest, nullptr};
  int argc = 3;
  orb_ = CORBA::ORB_init(argc, argv);

  ChildServer server(JUDGE_SERVER, {"-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  std::string ior;
  ASSERT_TRUE(server.read_line(ior));
  CORBA::Object_var published = orb_->string_to_object(ior.c_str());
  ASSERT_NE(iiop_profile(published.in()), nullptr);
  relay_ = std::make_unique<RecordingRelay>(iiop_profile(published.in())->inet_addr().port());
  CORBA::Object_var obj = at_port(published.in(), relay_->port(), version);
  Judge::Counter_var counter = Judge::Counter::_narrow(obj.in());
  ASSERT_FALSE(CORBA::is_nil(counter.in()));

  EXPECT_EQ(counter->twice(21), 42);
  try {
    counter->refuse(5);
    ADD_FAILURE() << "refuse returned";
  } catch (const Judge::Refused& refused) {
    EXPECT_EQ(refused.code, 5);
  }
  EXPECT_THROW(counter->fail(), CORBA::BAD_PARAM);
  counter->note("heard");
  // The reply to a later call on the same connection shows that the oneway went out before it.
  EXPECT_EQ(counter->twice(-3), -6);
  CORBA::Object_ptr target = obj.in();
  EXPECT_EQ(orb_->locate(target), CORBA::LocateObjectHere);
  if (target != obj.in()) CORBA::release(target);
  // A server that shuts down tells its clients so.
  EXPECT_EQ(server.stop(), 0);
  relay_->wait_until_server_ends();

  const std::vector<Seen> seen = parse_fields(tshark({"-Y", "giop",
                                                      "-T", "fields",
                                                      "-E", "separator=|",
                                                      "-e", "giop.minor_version",
                                                      "-e", "giop.type",
                                                      "-e", "giop.request_id",
                                                      "-e", "giop.request_op",
                                                      "-e", "giop.replystatus",
                                                      "-e", "giop.exceptionid",
                                                      "-e", "giop.minor_code_value",
                                                      "-e", "giop.completion_status",
                                                      "-e", "giop.locale_status",
                                                      "-e", "giop.rsp_expected",
                                                      "-e", "giop.response_flag"}));
  // The messages in the order they crossed, and, for a reply, the request it answers.
  struct Expected {
    int type;  // Request 0, Reply 1, LocateRequest 3, LocateReply 4, CloseConnection 5
    std::string op, status, exception, system, locate_status;
    int answers;  // the index of the request a reply answers, or -1
  };
  const Expected expected[] = {
      {0, "twice", "", "", "", "", -1},
      {1, "", "0", "", "", "", 0},  // no exception
      {0, "refuse", "", "", "", "", -1},
      {1, "", "1", "IDL:Judge/Refused:1.0", "", "", 2},  // user exception
      {0, "fail", "", "", "", "", -1},
      {1, "", "2", "IDL:omg.org/CORBA/BAD_PARAM:1.0", "7/1", "", 4},  // system exception, minor 7, not completed
      {0, "note", "", "", "", "", -1},                                // the oneway, then a call after it
      {0, "twice", "", "", "", "", -1},
      {1, "", "0", "", "", "", 7},
      {3, "", "", "", "", "", -1},
      {4, "", "", "", "", "1", 9},  // the object is here
      {5, "", "", "", "", "", -1},  // the server shuts down
  };
  ASSERT_EQ(seen.size(), std::size(expected)) << tshark({"-V"});
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("message " + std::to_string(i));
    const Expected& want = expected[i];
    EXPECT_EQ(seen[i].minor, version & 0xff);
    EXPECT_EQ(seen[i].type, want.type);
    EXPECT_EQ(seen[i].op, want.op);
    EXPECT_EQ(seen[i].status, want.status);
    EXPECT_EQ(seen[i].exception, want.exception);
    EXPECT_EQ(seen[i].system, want.system);
    EXPECT_EQ(seen[i].locate_status, want.locate_status);
    EXPECT_EQ(seen[i].id.empty(), want.type == 5);
    // A oneway asks for no response; a two-way call asks for one, in whichever form the version has.
    if (want.type == 0) {
      EXPECT_EQ(seen[i].response == "0", want.op == "note") << seen[i].response;
    }
    if (want.answers >= 0) {
      EXPECT_EQ(seen[i].id, seen[want.answers].id);
    }
  }
  // Every request has an id of its own.
  const auto request = [&](std::size_t i) { return expected[i].type == 0 || expected[i].type == 3; };
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      if (request(i) && request(j)) {
        EXPECT_NE(seen[i].id, seen[j].id) << i << " " << j;
      }
    }
  }

  const std::string verbose = tshark({"-V"});
  EXPECT_EQ(verbose.find("Malformed"), std::string::npos) << verbose;
  EXPECT_NE(verbose.find("General Inter-ORB Protocol"), std::string::npos) << verbose;
}

INSTANTIATE_TEST_SUITE_P(Versions, WireJudge, testing::Values(0x0100, 0x0101, 0x0102),
                         [](const testing::TestParamInfo<CORBA::UShort>& info) {
                           return "Giop1" + std::to_string(info.param & 0xff);
                         });

}  // namespace
