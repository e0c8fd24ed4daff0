// Bounded strings and sequences between two processes: a sender refuses a value beyond its bound with
// CORBA::BAD_PARAM before anything goes out, and a receiver refuses one that arrives with CORBA::MARSHAL. The
// receiver is fed literal octets through a plain socket, as a peer that does not check would send them.
#include <CORBA.h>
#include <bounds.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/client_orb.h"
#include "wire/hand_written_peer.h"
#include "wire/wire_server.h"

namespace {

using namespace hand_written_peer;

// Each test makes the process ORB and takes it down again.
class BoundsTest : public testing::Test {
 protected:
  void TearDown() override {
    if (!CORBA::is_nil(orb_)) orb_->destroy();
  }
  CORBA::ORB_var orb_;
};

class SenderBounds : public BoundsTest, public testing::WithParamInterface<const char*> {};

// Runs call, which must raise CORBA::BAD_PARAM that did not complete.
template <class Call>
void refused(const char* what, Call call) {
  SCOPED_TRACE(what);
  try {
    call();
    ADD_FAILURE() << "sent";
  } catch (const CORBA::BAD_PARAM& e) {
    EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
  } catch (const CORBA::Exception& e) {
    ADD_FAILURE() << e._repoid();
  }
}

TEST_P(SenderBounds, AValueBeyondItsBoundRaisesBadParamAndNothingIsSent) {
  orb_ = orb_with_options({"-ORBNoIIOPServer", "-ORBGIOPVersion", "1.2", GetParam()});
  WireServer server(BOUNDS_SERVER, {"-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  CORBA::Object_var obj = orb_->string_to_object(server.ior().c_str());
  Bounds::Keeper_var keeper = Bounds::Keeper::_narrow(obj.in());
  ASSERT_FALSE(CORBA::is_nil(keeper.in()));

  refused("string", [&] { CORBA::String_var(keeper->echo("sixteen chars!!!")); });
  refused("wide string", [&] { CORBA::WString_var(keeper->echo_wide(L"fives")); });
  refused("struct member", [&] {
    Bounds::Tagged item;
    item.id = 1;
    item.tag = CORBA::string_dup("label");
    Bounds::Tagged_var(keeper->retag(item));
  });
  refused("sequence element", [&] {
    Bounds::Words words;
    words.length(2);
    words[0] = CORBA::string_dup("four");
    words[1] = CORBA::string_dup("sixteen chars!!!");
    keeper->count(words);
  });
  // A bounded sequence cannot even be made longer than its bound.
  Bounds::Few few;
  refused("sequence", [&] { few.length(5); });
  EXPECT_EQ(keeper->calls(), 0);

  // At the bound everything goes.
  EXPECT_STREQ(CORBA::String_var(keeper->echo("four")).in(), "four");
  EXPECT_EQ(std::wstring(CORBA::WString_var(keeper->echo_wide(L"wide")).in()), L"wide");
  few.length(4);
  for (CORBA::ULong i = 0; i < 4; ++i) few[i] = static_cast<CORBA::Long>(i + 1);
  EXPECT_EQ(keeper->total(few), 10);
  Bounds::Tagged item;
  item.id = 2;
  item.tag = CORBA::string_dup("tags");
  EXPECT_STREQ(Bounds::Tagged_var(keeper->retag(item))->tag.in(), "tags");
  Bounds::Words words;
  words.length(1);
  words[0] = CORBA::string_dup("four");
  EXPECT_EQ(keeper->count(words), 1);
  EXPECT_EQ(keeper->calls(), 5);

  // A servant's result beyond its bound cannot be sent back either; the caller hears of it.
  EXPECT_THROW(CORBA::String_var(keeper->overlong()), CORBA::MARSHAL);
  EXPECT_EQ(keeper->calls(), 6);
}

// A dynamic request knows no signature: its anys carry their own types, which cannot hold a value beyond a bound.
// What it sends beyond the operation's bound, in an unbounded any, the server refuses.
TEST_P(SenderBounds, ADynamicRequestIsHeldToTheBoundsOfItsTypes) {
  orb_ = orb_with_options({"-ORBNoIIOPServer", GetParam()});
  WireServer server(BOUNDS_SERVER, {"-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  CORBA::Object_var obj = orb_->string_to_object(server.ior().c_str());
  CORBA::TypeCode_var word = CORBA::TypeCode::create_string_tc(4);

  CORBA::Any typed;
  EXPECT_FALSE(typed.insert(CORBA::Any::from_string("sixteen chars!!!", 4)));
  ASSERT_TRUE(typed.insert(CORBA::Any::from_string("four", 4)));
  CORBA::Request_var fits = obj->_request("echo");
  fits->add_in_arg() = typed;
  fits->set_return_type(word.in());
  fits->invoke();
  const char* back = nullptr;
  EXPECT_TRUE(fits->return_value() >>= CORBA::Any::to_string(back, 4));
  EXPECT_STREQ(back, "four");

  CORBA::Request_var beyond = obj->_request("echo");
  beyond->add_in_arg() <<= "sixteen chars!!!";
  beyond->set_return_type(word.in());
  EXPECT_THROW(beyond->invoke(), CORBA::MARSHAL);
}

INSTANTIATE_TEST_SUITE_P(ClientModels, SenderBounds,
                         testing::Values("-ORBClientThreaded", "-ORBClientReactive", "-ORBClientThreadedBlocking"));

TEST_F(BoundsTest, AValueBeyondItsBoundThatArrivesIsRefusedWithMarshal) {
  orb_ = orb_with_options({"-ORBNoIIOPServer"});
  WireServer server(BOUNDS_SERVER, {"-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  CORBA::Object_var obj = orb_->string_to_object(server.ior().c_str());
  const Target target = target_of(obj.in());
  ASSERT_NE(target.port, 0);

  struct Case {
    const char* operation;
    const char* arguments;
    const char* reply;  // after the request id; status 0 is a result
  };
  const Case cases[] = {
      // string<4>: sixteen characters, then four.
      {"echo", "11000000 7369787465656e206368617273212121 00", marshal_reply},
      {"echo", "05000000 666f7572 00", "00000000 00000000 05000000 666f7572 00"},
      // sequence<long, 4>: five elements, then four.
      {"total", "05000000 01000000 02000000 03000000 04000000 05000000", marshal_reply},
      {"total", "04000000 01000000 02000000 03000000 04000000", "00000000 00000000 0a000000"},
      // struct { long id; string<4> tag; }: a tag of five characters, then four.
      {"retag", "01000000 06000000 6c6162656c 00", marshal_reply},
      {"retag", "01000000 05000000 74616773 00", "00000000 00000000 01000000 05000000 74616773 00"},
      // sequence<string<4>>: a second element of sixteen characters, then one element of four.
      {"count", "02000000 05000000 666f7572 00 000000 11000000 7369787465656e206368617273212121 00", marshal_reply},
      {"count", "01000000 05000000 666f7572 00", "00000000 00000000 01000000"},
  };
  std::uint32_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " " + c.arguments);
    EXPECT_EQ(reply_to(id, round_trip(target.port, request(id, target.key, c.operation, hex(c.arguments)))),
              digits_of(hex(c.reply)));
    ++id;
  }
  // Only the calls within their bounds reached the servant.
  Bounds::Keeper_var keeper = Bounds::Keeper::_narrow(obj.in());
  EXPECT_EQ(keeper->calls(), 4);
}

}  // namespace
