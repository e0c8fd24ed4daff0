// The code set options as the ORB's start hands them over: the initialisation hooks get the ORB, whose
// configuration file they read first, and the command line, from which they take their options.
#include "giop/codeset_component.h"
#include "giop/codeset_ior.h"

#include <gtest/gtest.h>
#include <zorv/base/hex.h>
#include <zorv/base/logger.h>
#include <zorv/codeset/codeset.h>
#include <zorv/codeset/unicode.h>
#include <zorv/core/interceptor.h>
#include <zorv/core/orb.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/profiles.h>
#include <zorv/types/system_exception.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/process_orb_aside.h"
#include "support/saved_codesets.h"
#include "support/scratch_dir.h"

namespace {

using CORBA::Codeset;
namespace id = ZORV::codeset_id;

// argv of a program named "prog", with the words given after its name.
class Args {
 public:
  explicit Args(const std::vector<std::string>& words) : words_{"prog"} {
    words_.insert(words_.end(), words.begin(), words.end());
    for (std::string& word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
    argc = static_cast<int>(words_.size());
  }
  char** argv() { return pointers_.data(); }
  std::vector<std::string> left() const { return {pointers_.begin() + 1, pointers_.begin() + argc}; }

  int argc;

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

// An ORB with the given configuration file, and the start's initialisation hooks run over the words.
class CodesetStart : public ::testing::Test {
 protected:
  // The switches go back to their defaults, for the tests that follow in the same process.
  void TearDown() override {
    Codeset::disable(FALSE);
    Codeset::enable_in_iiop_profile(FALSE);
    if (!orb_) return;
    orb_->destroy();
    CORBA::release(orb_);
    orb_ = nullptr;
  }

  bool start(const std::vector<std::string>& words, const std::string& rcfile = "") {
    int none = 0;
    orb_ = new CORBA::ORB(none, nullptr, rcfile.c_str());
    args_ = std::make_unique<Args>(words);
    return Interceptor::InitInterceptor::_exec_initialize(orb_, "zorv-local-orb", args_->argc, args_->argv());
  }

  CORBA::CodesetId slot(Codeset::SpecialCS which) {
    const Codeset* cs = Codeset::special_cs(which);
    return cs ? cs->id() : 0;
  }

  // The code sets component of the ORB's reference template, or nil.
  const ZORV::CodesetComponent* advertised() {
    CORBA::IORProfile* multi = orb_->ior_template()->profile(CORBA::IORProfile::TAG_MULTIPLE_COMPONENTS, TRUE);
    if (!multi) return nullptr;
    return dynamic_cast<const ZORV::CodesetComponent*>(multi->components()->component(CORBA::Component::TAG_CODE_SETS));
  }

  support::SavedCodesets saved_;
  CORBA::ORB_ptr orb_ = nullptr;
  std::unique_ptr<Args> args_;
};

TEST_F(CodesetStart, SetsTheSpecialCodeSetsAndAdvertisesTheNativeOnes) {
  // What follows "--" is the program's.
  ASSERT_TRUE(start({"-ORBNativeCS", "*UTF-8*", "app-arg", "--", "-ORBNoCodeSets"}));
  EXPECT_EQ(args_->left(), (std::vector<std::string>{"app-arg", "--", "-ORBNoCodeSets"}));
  EXPECT_EQ(slot(Codeset::NativeCS), id::utf8);
  EXPECT_EQ(slot(Codeset::NativeWCS), id::utf16);
  EXPECT_EQ(slot(Codeset::DefaultCS), id::iso8859_1);
  EXPECT_EQ(slot(Codeset::DefaultWCS), id::utf16);
  EXPECT_EQ(slot(Codeset::FallbackCS), id::utf8);
  EXPECT_EQ(slot(Codeset::FallbackWCS), id::utf16);
  EXPECT_FALSE(Codeset::disabled());
  EXPECT_FALSE(Codeset::enabled_in_iiop_profile());

  const ZORV::CodesetComponent* component = advertised();
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->native_cs(), id::utf8);
  EXPECT_EQ(component->native_wcs(), id::utf16);
  EXPECT_TRUE(component->conv_cs().empty());
}

TEST_F(CodesetStart, SwitchesDecideWhereTheComponentGoes) {
  struct Row {
    std::vector<std::string> words;
    bool disabled, in_iiop, advertised;
  } const rows[] = {
      {{"-ORBNoCodeSets"}, true, false, false},
      {{"-ORBNoCodeSetsInMultiCompProfile"}, false, false, false},
      {{"-ORBCodeSetsInIIOPProfile"}, false, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.words[0]);
    ASSERT_TRUE(start(row.words));
    EXPECT_TRUE(args_->left().empty());
    EXPECT_EQ(Codeset::disabled(), row.disabled);
    EXPECT_EQ(Codeset::enabled_in_iiop_profile(), row.in_iiop);
    EXPECT_EQ(advertised() != nullptr, row.advertised);
    TearDown();
  }
}

TEST_F(CodesetStart, CommandLineWinsOverTheConfigurationFile) {
  ScratchDir dir;
  std::ofstream(dir.path("rc")) << "-ORBNativeCS *UTF-8*\n-ORBNativeWCS *UCS-4*\n";
  ASSERT_TRUE(start({"-ORBNativeCS=*8859-5*"}, dir.path("rc")));
  EXPECT_EQ(slot(Codeset::NativeCS), id::iso8859_5);
  EXPECT_EQ(slot(Codeset::NativeWCS), Codeset::_find_info("*UCS-4*")->id);
}

TEST_F(CodesetStart, UnknownPatternOrBadOptionFailsTheStartAndKeepsTheCodeSets) {
  ScratchDir dir;
  ZORV::Logger::Log(ZORV::Logger::Error, true, dir.path("log").c_str());
  ASSERT_TRUE(start({"-ORBNativeCS", "*UTF-8*"}));
  TearDown();
  const std::vector<std::string> refused[] = {
      {"-ORBNativeCS", "*no such code set*"},
      {"-ORBNativeWCS", "*no such code set*"},
      {"-ORBNativeCS"},
  };
  for (const auto& words : refused) {
    SCOPED_TRACE(words.back());
    EXPECT_FALSE(start(words));
    EXPECT_EQ(slot(Codeset::NativeCS), id::utf8);
    EXPECT_EQ(slot(Codeset::NativeWCS), id::utf16);
    EXPECT_EQ(advertised(), nullptr);
    TearDown();
  }
  std::ifstream log(dir.path("log"));
  const std::string written((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written,
            "Error: unknown native char code set: *no such code set*\n"
            "Error: unknown native wide char code set: *no such code set*\n");
}

}  // namespace

namespace {

// An IOR template with only the profiles of the tags given, recording what is added to them.
class RecordingTemplate : public ZORV::IORComponentTarget {
 public:
  explicit RecordingTemplate(std::vector<CORBA::ULong> tags) : tags_(std::move(tags)) {}
  bool add_component_to_profile(const IOP::TaggedComponent& component, CORBA::ULong profile_tag) override {
    if (std::find(tags_.begin(), tags_.end(), profile_tag) == tags_.end()) return false;
    std::string octets;
    ZORV::append_hex(octets, component.component_data.get_buffer(), component.component_data.length());
    added.push_back({profile_tag, component.tag, octets});
    return true;
  }

  struct Added {
    CORBA::ULong profile, tag;
    std::string octets;
    bool operator==(const Added&) const = default;
  };
  std::vector<Added> added;

 private:
  std::vector<CORBA::ULong> tags_;
};

TEST_F(CodesetStart, IIOPProfilesGetTheComponentOnlyWhenAsked) {
  // A whole encapsulation in the host's byte order: its byte-order octet and padding, then native ISO 8859-1 and
  // UTF-16 without conversion code sets.
  const std::string body =
      "01000000"
      "01000100"
      "00000000"
      "09010100"
      "00000000";

  ASSERT_TRUE(start({}));
  RecordingTemplate plain({0, 20002});
  ZORV::establish_codeset_components(plain);
  EXPECT_TRUE(plain.added.empty());
  TearDown();

  ASSERT_TRUE(start({"-ORBCodeSetsInIIOPProfile"}));
  RecordingTemplate both({0, 20002});
  ZORV::establish_codeset_components(both);
  EXPECT_EQ(both.added, (std::vector<RecordingTemplate::Added>{{0, 1, body}, {20002, 1, body}}));
  // Without a secure profile the IIOP profile still gets it.
  RecordingTemplate iiop_only({0});
  ZORV::establish_codeset_components(iiop_only);
  EXPECT_EQ(iiop_only.added, (std::vector<RecordingTemplate::Added>{{0, 1, body}}));
  TearDown();

  ASSERT_TRUE(start({"-ORBCodeSetsInIIOPProfile", "-ORBNoCodeSets"}));
  RecordingTemplate disabled({0, 20002});
  ZORV::establish_codeset_components(disabled);
  EXPECT_TRUE(disabled.added.empty());
}

}  // namespace

namespace {

TEST(CodesetOptions, AnUnknownPatternMakesORBInitRaiseInitialize) {
  const support::SavedCodesets saved;
  const support::ProcessOrbAside aside;
  Args bad({"-ORBNoIIOPServer", "-ORBNoIIOPProxy", "-ORBNativeWCS", "*no such code set*"});
  try {
    CORBA::ORB_var orb = CORBA::ORB_init(bad.argc, bad.argv());
    ADD_FAILURE() << "ORB_init succeeded";
  } catch (const CORBA::INITIALIZE& ex) {
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
  }
  EXPECT_TRUE(CORBA::is_nil(CORBA::ORB_instance("zorv-local-orb", FALSE)));

  Args good({"-ORBNoIIOPServer", "-ORBNoIIOPProxy", "-ORBNativeWCS", "*UCS-4*"});
  CORBA::ORB_var orb = CORBA::ORB_init(good.argc, good.argv());
  EXPECT_EQ(Codeset::special_cs(Codeset::NativeWCS)->id(), Codeset::_find_info("*UCS-4*")->id);
  orb->destroy();

  // A start without the option gives the tests that follow in the same process their code sets back.
  Args plain({"-ORBNoIIOPServer", "-ORBNoIIOPProxy"});
  orb = CORBA::ORB_init(plain.argc, plain.argv());
  EXPECT_EQ(Codeset::special_cs(Codeset::NativeWCS)->id(), Codeset::_find_info("*UTF-16*")->id);
  orb->destroy();
}

}  // namespace
