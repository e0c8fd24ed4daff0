// IOR interceptors: the components they add reach every IIOP profile of a POA's references once, and a client
// interceptor reads them back as they stand in the reference.
#include <zorv/reference/component.h>
#include <zorv/reference/ior.h>

#include "pi_fixture.h"

namespace {

using Octets = std::vector<CORBA::Octet>;

constexpr IOP::ComponentId own_tag = 0x1234;

IOP::TaggedComponent component_of(IOP::ComponentId tag, const Octets& data) {
  IOP::TaggedComponent component;
  component.tag = tag;
  component.component_data.length(static_cast<CORBA::ULong>(data.size()));
  for (CORBA::ULong i = 0; i < data.size(); ++i) component.component_data[i] = data[i];
  return component;
}

// How many components of the tag each IIOP profile of obj holds.
std::vector<int> per_iiop_profile(CORBA::Object_ptr obj, CORBA::ULong tag) {
  std::vector<int> counts;
  const CORBA::IOR* ior = obj->_ior();
  for (CORBA::ULong i = 0; i < ior->profile_count(); ++i) {
    CORBA::IORProfile* profile = ior->get_profile(i);
    if (profile->id() != CORBA::IORProfile::TAG_INTERNET_IOP) continue;
    int n = 0;
    const CORBA::MultiComponent* list = profile->components();
    for (CORBA::ULong c = 0; list != nullptr && c < list->size(); ++c) n += list->component_at(c)->id() == tag;
    counts.push_back(n);
  }
  return counts;
}

TEST(IORInterceptors, AddTheirComponentToEveryIIOPProfileOnce) {
  const SavedInitializers saved;
  const Octets data{0x01, 0, 0, 0, 0x2a, 0, 0, 0};
  Log log;
  std::vector<std::string> refused;
  PortableInterceptor::IORInfo_var kept;
  Octets effective, profile_start;
  IOP::ProfileId profile_tag = 99;
  Hook<PortableInterceptor::ClientRequestInfo> read_back = [&](const std::string& point,
                                                               PortableInterceptor::ClientRequestInfo* info) {
    if (point != "send_request") return;
    IOP::TaggedComponent_var c = info->get_effective_component(own_tag);
    effective.assign(c->component_data.get_buffer(), c->component_data.get_buffer() + c->component_data.length());
    // The profile's encapsulation: its byte-order octet, then the IIOP version.
    IOP::TaggedProfile_var profile = info->effective_profile();
    profile_start.assign(profile->profile_data.get_buffer(), profile->profile_data.get_buffer() + 3);
    profile_tag = profile->tag;
    try {
      IOP::TaggedComponent_var missing = info->get_effective_component(0x4321);
    } catch (const CORBA::BAD_PARAM& ex) {
      refused.push_back("missing component " + std::to_string(ex.minor()));
    }
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    // The first raises, which stops neither the POA nor the next interceptor.
    PortableInterceptor::IORInterceptor_var failing =
        new IORRecorder("failing", log, [](PortableInterceptor::IORInfo*) { throw CORBA::NO_MEMORY(); });
    info->add_ior_interceptor(failing.in());
    PortableInterceptor::IORInterceptor_var adding =
        new IORRecorder("adding", log, [&](PortableInterceptor::IORInfo* i) {
          if (!CORBA::is_nil(kept.in())) return;
          kept = PortableInterceptor::IORInfo::_duplicate(i);
          i->add_ior_component(component_of(own_tag, data));
          const struct {
            const char* what;
            IOP::TaggedComponent component;
            IOP::ProfileId profile;
          } wrong[] = {{"no such profile", component_of(own_tag, data), 0x7777},
                       {"empty data", component_of(own_tag, {}), CORBA::IORProfile::TAG_INTERNET_IOP}};
          for (const auto& row : wrong) {
            try {
              i->add_ior_component_to_profile(row.component, row.profile);
            } catch (const CORBA::BAD_PARAM& ex) {
              refused.push_back(std::string(row.what) + " " + std::to_string(ex.minor()));
            }
          }
        });
    info->add_ior_interceptor(adding.in());
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("reader", log, read_back);
    info->add_client_request_interceptor(c.in());
  });
  Served served({"-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBIIOPVersion", "1.2", "-ORBCodeSetsInIIOPProfile"});

  EXPECT_EQ(per_iiop_profile(served.target.in(), own_tag), (std::vector<int>{1, 1}));
  // The code sets' own interceptor put its component in too.
  EXPECT_EQ(per_iiop_profile(served.target.in(), CORBA::Component::TAG_CODE_SETS), (std::vector<int>{1, 1}));
  EXPECT_EQ(served.call("z"), "z");
  EXPECT_EQ(effective, data);
  EXPECT_EQ(profile_tag, CORBA::IORProfile::TAG_INTERNET_IOP);
  EXPECT_EQ(profile_start, (Octets{0x01, 1, 2}));
  EXPECT_EQ(refused, (std::vector<std::string>{"no such profile 0", "empty data 0", "missing component 25"}));
  // The information of a POA that has been made is no longer in use.
  ASSERT_FALSE(CORBA::is_nil(kept.in()));
  EXPECT_THROW(kept->add_ior_component(component_of(own_tag, data)), CORBA::OBJECT_NOT_EXIST);
}

// A request's component is looked for where the reference holds it: in the IIOP profile from 1.1 on, and in the
// multiple-components profile for an IIOP 1.0 profile, which carries no list of its own. One and all of a tag are
// found in the same place.
TEST(IORInterceptors, AComponentAndAllOfItsTagAreFoundInTheSamePlace) {
  const Octets first{0x01, 0, 0, 0, 1, 0, 0, 0}, second{0x01, 0, 0, 0, 2, 0, 0, 0};
  const struct {
    const char* what;
    std::vector<std::string> options;
    std::vector<Octets> found;  // empty: BAD_PARAM 25 from both
  } rows[] = {
      {"IIOP 1.0 beside a multiple-components profile", {}, {first, second}},
      {"IIOP 1.0 alone", {"-ORBNoCodeSetsInMultiCompProfile"}, {}},
      {"IIOP 1.2 beside a multiple-components profile", {"-ORBIIOPVersion", "1.2"}, {first, second}},
      {"IIOP 1.2 alone", {"-ORBIIOPVersion", "1.2", "-ORBNoCodeSetsInMultiCompProfile"}, {first, second}},
  };
  for (const auto& row : rows) {
    const SavedInitializers saved;
    Log log;
    std::vector<Octets> one, all;
    std::vector<CORBA::ULong> refused;
    const auto octets = [](const IOP::TaggedComponent& c) {
      return Octets(c.component_data.get_buffer(), c.component_data.get_buffer() + c.component_data.length());
    };
    Hook<PortableInterceptor::ClientRequestInfo> read_back = [&](const std::string& point,
                                                                 PortableInterceptor::ClientRequestInfo* info) {
      if (point != "send_request") return;
      try {
        IOP::TaggedComponent_var c = info->get_effective_component(own_tag);
        one.push_back(octets(c.in()));
      } catch (const CORBA::BAD_PARAM& ex) {
        refused.push_back(ex.minor());
      }
      try {
        IOP::TaggedComponentSeq_var cs = info->get_effective_components(own_tag);
        for (CORBA::ULong i = 0; i < cs->length(); ++i) all.push_back(octets(cs[i]));
      } catch (const CORBA::BAD_PARAM& ex) {
        refused.push_back(ex.minor());
      }
    };
    register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
      PortableInterceptor::IORInterceptor_var adding =
          new IORRecorder("adding", log, [&](PortableInterceptor::IORInfo* i) {
            i->add_ior_component(component_of(own_tag, first));
            i->add_ior_component(component_of(own_tag, second));
          });
      info->add_ior_interceptor(adding.in());
      PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("reader", log, read_back);
      info->add_client_request_interceptor(c.in());
    });
    Served served(row.options);
    // As a peer has it: an IIOP 1.0 profile read from its octets has no list of components.
    CORBA::String_var text = served.orb->object_to_string(served.target.in());
    CORBA::Object_var read = served.orb->string_to_object(text.in());
    EXPECT_EQ(call(read.in(), "echo", "z"), "z") << row.what;
    if (row.found.empty()) {
      EXPECT_TRUE(one.empty() && all.empty()) << row.what;
      EXPECT_EQ(refused, (std::vector<CORBA::ULong>{25, 25})) << row.what;
    } else {
      EXPECT_EQ(one, (std::vector<Octets>{row.found.front()})) << row.what;
      EXPECT_EQ(all, row.found) << row.what;
      EXPECT_TRUE(refused.empty()) << row.what;
    }
  }
}

}  // namespace
