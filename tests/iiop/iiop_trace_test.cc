// The wire trace: one call in each GIOP version, traced by the client and by the echo server, shows the octets that
// went each way and the steps of both sides.
#include <gtest/gtest.h>
#include <zorv/base/logger.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "echo_child.h"
#include "support/scratch_dir.h"

namespace {

using ZORV::Logger;

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each level goes to a file of its own for the client's part; switching them off leaves no level logged.
class ClientTrace {
 public:
  explicit ClientTrace(const std::string& file) {
    for (const Logger::MessageType level : {Logger::GIOP, Logger::IIOP, Logger::Transport}) {
      Logger::Log(level, true, file.c_str());
    }
  }
  ~ClientTrace() { Logger::Log(Logger::All, false); }
  ClientTrace(const ClientTrace&) = delete;
  ClientTrace& operator=(const ClientTrace&) = delete;
};

TEST(IIOPTrace, OneCallInEachVersionTracesItsOctetsAndTheStepsOfBothSides) {
  // What each side writes at the levels GIOP, IIOP and Transport for one call on a new connection.
  const std::vector<std::string> client_lines = {
      "IIOP: making new GIOP 1.",
      "ZORV::GIOPConnReader::GIOPConnReader(",
      "ZORV::GIOPConnReader::_run()",
      "GIOP: sending Request to ",
      "IIOPProxy::add_invoke: rec=",
      "Out Data  47 49 4f 50 01 0",
      "In Data  47 49 4f 50 01 0",
      "ZORV::GIOPConn::input_ready ()",
      "    ev: GIOPConnCallback::InputReady",
      "_activerefs: ",
      "IIOP: incoming data from ",
      "GIOP: incoming Reply from ",
      "IIOPProxy::pull_invoke: id=",
      "IIOPProxy::handle_invoke_reply: rec=",
      "ZORV::IIOPProxy::exec_invoke_reply (obj=",
      "IIOPProxy::del_invoke: rec = ",
      "GIOPConn::deref: ",
  };
  const std::vector<std::string> server_lines = {
      "ZORV::IIOPServer::callback: tserv = ",
      "IIOP: new connection opened from ",
      "In Data  47 49 4f 50 01 0",
      "ZORV::GIOPConn::input_ready ()",
      "void  InputHandler::process( msg_type& msg )",
      "ZORV::Server::input_callback (GIOPConn *conn, CORBA::Buffer *inp)",
      "IIOP: incoming data from ",
      "GIOP: incoming Request from ",
      "IIOPServer::add_invoke (id=",
      "GIOP: sending Reply to ",
      "Out Data  47 49 4f 50 01 0",
      "IIOPServer::del_invoke (id=",
      "GIOPConn::deref: ",
      // The server ends the connection, whether the client or the server closes first.
      "ZORV::GIOPConn::terminate",
      "  GIOPConn::terminated",
      "ZORV::GIOPConnCallback::send_orb_msg (GIOPConn *conn)",
  };
  ScratchDir scratch;
  for (const CORBA::UShort version : {0x0100, 0x0101, 0x0102}) {
    const std::string minor = std::to_string(version & 0xff);
    SCOPED_TRACE("GIOP 1." + minor);
    const std::string client_file = scratch.path("client-1." + minor);
    const std::string server_file = scratch.path("server-1." + minor);
    {
      iiop_test::EchoServer server({"-ORBIIOPVersion", "1." + minor, "-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBDebug",
                                    "GIOP,IIOP,Transport=" + server_file});
      CORBA::ORB_var orb = iiop_test::init({"-ORBGIOPVersion", "1." + minor});
      const ClientTrace trace(client_file);
      {
        CORBA::Object_var obj = server.object(orb.in(), version);
        EXPECT_EQ(iiop_test::echo(obj.in(), CORBA::Long{42}), 42);
      }
      // The call's record and its connection may be let go on the connection's reader thread after the caller has
      // its answer; once the ORB is destroyed that thread has ended, and every line of the call is written.
      orb->destroy();
    }
    const std::string client = read_file(client_file);
    const std::string server = read_file(server_file);
    for (const std::string& line : client_lines) EXPECT_NE(client.find(line), std::string::npos) << line;
    for (const std::string& line : server_lines) EXPECT_NE(server.find(line), std::string::npos) << line;
    // The request's header as it went out and came in, in the call's version.
    const std::string header = "47 49 4f 50 01 0" + minor;
    EXPECT_NE(client.find("Out Data  " + header), std::string::npos);
    EXPECT_NE(server.find("In Data  " + header), std::string::npos);
  }
}

}  // namespace
