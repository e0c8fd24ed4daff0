// The one-line text form of an entry: what tostring writes, what restore reads back, and what each refuses.
#include "imr_fixture.h"

namespace {

using CORBA::ImplementationDef;

TEST_F(ImrTest, EntriesReadBackFromTheirTextAsThemselves) {
  struct Case {
    Fields entry;
    std::string text;
  };
  const Case cases[] = {
      {{"my server", ImplementationDef::ActivatePOA, "/bin/srv -x", {{"IDL:A:1.0", ""}, {"IDL:B:1.0", "k1"}}},
       "'my server' poa '/bin/srv -x' IDL:A:1.0 IDL:B:1.0#k1"},
      // A quote or backslash is escaped whether or not the field is quoted.
      {{"o'neil", ImplementationDef::ActivatePOA, "a\\b", {{"IDL:*", ""}}}, "o\\'neil poa a\\\\b IDL:*"},
      {{"it's mine", ImplementationDef::ActivatePOA, "run\t-v", {{"IDL:A:1.0", "t 'x'"}}},
       "'it\\'s mine' poa 'run\t-v' 'IDL:A:1.0#t \\'x\\''"},
      // The reader splits at the last "#": an id may hold one when a tag follows, and the id may be empty.
      {{"srv", ImplementationDef::ActivatePOA, "cmd", {{"IDL:A#B:1.0", "t"}, {"", "k"}}},
       "srv poa cmd IDL:A#B:1.0#t #k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CORBA::ImplementationDef_var made = create(c.entry.name.c_str(), c.entry.objects, c.entry.command.c_str());
    EXPECT_EQ(CORBA::String_var(made->tostring()).in(), c.text);
    CORBA::ImplementationDef_var restored = repo->restore(c.text.c_str());
    EXPECT_EQ(fields_of(restored), c.entry);
    EXPECT_EQ(CORBA::String_var(restored->tostring()).in(), c.text);
    EXPECT_FALSE(restored->_is_equivalent(made));
  }
  EXPECT_EQ(names(repo->find_all()).size(), 2 * std::size(cases));
}

TEST_F(ImrTest, RestoreReadsFieldsAsTheyAreSeparatedAndEscaped) {
  struct Case {
    const char* text;
    Fields entry;
  };
  const Case cases[] = {
      {"srv  poa   cmd  IDL:A:1.0 ", {"srv", ImplementationDef::ActivatePOA, "cmd", {{"IDL:A:1.0", ""}}}},
      // A tab right after a field's end gives an empty field, which ends the object list.
      {"srv poa cmd IDL:A:1.0 \tIDL:B:1.0", {"srv", ImplementationDef::ActivatePOA, "cmd", {{"IDL:A:1.0", ""}}}},
      {"srv poa cmd\tIDL:A:1.0", {"srv", ImplementationDef::ActivatePOA, "cmd", {{"IDL:A:1.0", ""}}}},
      {"a\\ b poa it's IDL:A:1.0", {"a b", ImplementationDef::ActivatePOA, "it's", {{"IDL:A:1.0", ""}}}},
      // A backslash at the very end escapes nothing and is dropped; an unclosed quote runs to the end.
      {"srv poa cmd IDL:A:1.0\\", {"srv", ImplementationDef::ActivatePOA, "cmd", {{"IDL:A:1.0", ""}}}},
      {"srv poa cmd 'IDL:A:1.0 #k", {"srv", ImplementationDef::ActivatePOA, "cmd", {{"IDL:A:1.0 ", "k"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CORBA::ImplementationDef_var restored = repo->restore(c.text);
    EXPECT_EQ(fields_of(restored), c.entry);
  }
}

TEST_F(ImrTest, RestoreRefusesATextThatDescribesNoEntryAndMakesNone) {
  const char* const texts[] = {
      "srv poa cmd",              // no object
      "srv POA cmd IDL:A:1.0",    // the mode word is case-sensitive
      "'' poa cmd IDL:A:1.0",     // empty name
      "srv poa '' IDL:A:1.0",     // empty command
      "srv poa 'cmd IDL:A:1.0",   // the quote takes the rest, leaving no object
      "srv poa cmd \tIDL:A:1.0",  // the tab ends the list before its first object
      "srv poa\\",                // the dropped backslash leaves no command
      "",
      "   ",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    expect_bad_param([&] { CORBA::ImplementationDef_var ignored = repo->restore(text); });
  }
  EXPECT_TRUE(names(repo->find_all()).empty());
}

TEST_F(ImrTest, TostringRefusesAnEntryWhoseTextWouldReadBackAsAnother) {
  struct Case {
    const char* what;
    const char* name;
    std::vector<Object> objects;
    const char* command;
    ImplementationDef::ActivationMode mode;
  };
  const auto poa = ImplementationDef::ActivatePOA;
  const Case cases[] = {
      {"empty name", "", {{"IDL:A:1.0", ""}}, "cmd", poa},
      {"empty command", "srv", {{"IDL:A:1.0", ""}}, "", poa},
      {"no object", "srv", {}, "cmd", poa},
      {"an object with neither id nor tag", "srv", {{"IDL:A:1.0", ""}, {"", ""}}, "cmd", poa},
      {"# in a tag", "srv", {{"IDL:A:1.0", "a#b"}}, "cmd", poa},
      {"# in an id without tag", "srv", {{"IDL:A#B:1.0", ""}}, "cmd", poa},
      {"zero octet in a tag", "srv", {{"IDL:A:1.0", std::string("k\0", 2)}}, "cmd", poa},
      // A peer may send any value of the enum.
      {"a mode without a word", "srv", {{"IDL:A:1.0", ""}}, "cmd", static_cast<ImplementationDef::ActivationMode>(7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CORBA::ImplementationDef_var entry = repo->create(c.mode, object_list(c.objects), c.name, c.command);
    expect_bad_param([&] { CORBA::String_var ignored = entry->tostring(); });
    // The entry was made and keeps answering.
    EXPECT_EQ(CORBA::String_var(entry->name()).in(), std::string(c.name));
  }
}

TEST_F(ImrTest, ARefusedTextReachesAPeerAsBadParam) {
  CORBA::Request_var request = repo->_request("restore");
  request->add_in_arg() <<= "srv poa cmd";
  request->set_return_type(CORBA::_tc_ImplementationDef);
  expect_bad_param([&] { request->invoke(); });
  EXPECT_TRUE(names(repo->find_all()).empty());
}

}  // namespace
