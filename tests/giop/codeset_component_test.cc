#include "giop/codeset_component.h"

#include <gtest/gtest.h>
#include <zorv/base/hex.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/codeset.h>
#include <zorv/codeset/unicode.h>

#include <latch>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/saved_codesets.h"

namespace {

using CORBA::CodesetId;
using ZORV::CodesetComponent;
namespace id = ZORV::codeset_id;

constexpr CodesetId euc_jp = 0x00030010;
constexpr CodesetId sjis = 0x00030001;

std::string hex_of(const CORBA::Buffer& b) {
  std::string text;
  ZORV::append_hex(text, b.data(), b.length());
  return text;
}

// A component list holding one code sets component, as it travels little-endian.
std::string encoded(const CodesetComponent& component) {
  CORBA::MultiComponent list;
  list.add_component(component.clone());
  CORBA::Buffer buffer;
  ZORV::CDREncoder encoder(&buffer, FALSE, CORBA::LittleEndian);
  list.encode(encoder);
  return hex_of(buffer);
}

// The component list that the octets of text stand for; nil when it does not decode.
std::unique_ptr<CORBA::MultiComponent> decoded(const std::string& text) {
  std::vector<CORBA::Octet> octets;
  EXPECT_TRUE(ZORV::parse_hex(text.data(), text.size(), octets));
  CORBA::Buffer buffer(octets.data(), static_cast<CORBA::ULong>(octets.size()));
  ZORV::CDRDecoder decoder(&buffer, FALSE, CORBA::LittleEndian);
  auto list = std::make_unique<CORBA::MultiComponent>();
  if (!list->decode(decoder)) return nullptr;
  return list;
}

// ISO 8859-1 with UTF-8 to convert to; UTF-16 with nothing more.
const std::string latin1_component =
    "01000000"  // one component
    "01000000"  // tag 1
    "18000000"  // encapsulation of 24 octets
    "01000000"  // little-endian, padding
    "01000100"
    "01000000"
    "01000105"  // native char, one conversion code set
    "09010100"
    "00000000";  // native wide, none

TEST(CodesetComponent, TravelsAsTheStandardComponent) {
  EXPECT_EQ(encoded(CodesetComponent(id::iso8859_1, id::utf16, {id::utf8}, {})), latin1_component);

  const auto list = decoded(latin1_component);
  ASSERT_TRUE(list);
  const auto* component = dynamic_cast<const CodesetComponent*>(list->component(CORBA::Component::TAG_CODE_SETS));
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->native_cs(), id::iso8859_1);
  EXPECT_EQ(component->native_wcs(), id::utf16);
  EXPECT_EQ(component->conv_cs(), std::vector<CodesetId>{id::utf8});
  EXPECT_TRUE(component->conv_wcs().empty());
}

TEST(CodesetComponent, BodyThatEndsEarlyFailsTheWholeList) {
  // Encapsulation lengths that stop inside each field, and a conversion count that claims more than arrived.
  const std::string cut_bodies[] = {
      "010000000100000003000000010000",
      "01000000010000000c000000010000000100010001000000",
      "0100000001000000140000000100000001000100010000000100010509010100",
      "01000000010000001800000001000000010001000000ff7f010001050901010000000000",
  };
  for (const std::string& body : cut_bodies) EXPECT_FALSE(decoded(body)) << body;
}

TEST(CodesetComponent, PrintsItsCodeSetsByDescription) {
  std::ostringstream out;
  CodesetComponent(id::iso8859_1, 0x12345678, {id::utf8}, {id::utf16}).print(out);
  const auto desc = [](CodesetId cs) { return std::string(CORBA::Codeset::_find_info(cs)->desc); };
  EXPECT_EQ(out.str(),
            "Native Codesets:\n"
            "              normal: " +
                desc(id::iso8859_1) +
                "\n"
                "                wide: 0x12345678\n"
                "              Other Codesets: \n"
                "                      " +
                desc(id::utf8) +
                "\n"
                "              Other Wide Codesets: \n"
                "                      " +
                desc(id::utf16) + "\n");
}

TEST(CodesetComponent, OrdersByNativeCodeSetsThenConversionLists) {
  struct Row {
    CodesetComponent a, b;
    CORBA::Long order;
  };
  const Row rows[] = {
      {{1, 9, {1, 2}, {}}, {1, 9, {1, 2, 3}, {}}, -1},
      {{1, 9, {1, 3}, {}}, {1, 9, {1, 2, 3}, {}}, 1},
      {{1, 9, {}, {5}}, {1, 9, {}, {5}}, 0},
      {{1, 9, {}, {4}}, {1, 9, {}, {5}}, -1},
      {{2, 9, {}, {}}, {1, 9, {7}, {}}, 1},
      {{1, 8, {}, {}}, {1, 9, {}, {}}, -1},
  };
  for (const Row& row : rows) {
    const CORBA::Long order = row.a.compare(row.b);
    EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, row.order);
  }
}

TEST(CodesetComponent, ChoosesTheClientsCodeSetWhenTheServerCanTakeIt) {
  // The client uses the defaults: ISO 8859-1 and UTF-16, falling back to UTF-8.
  struct Row {
    CodesetId native;
    std::vector<CodesetId> conversions;
    CodesetId chosen;
  } const rows[] = {
      {id::iso8859_1, {}, id::iso8859_1},
      {0, {}, id::iso8859_1},                    // a server that names nothing uses the default
      {id::utf8, {}, id::utf8},                  // the client can convert to the server's
      {euc_jp, {id::iso8859_1}, id::iso8859_1},  // the server can convert from the client's
      {euc_jp, {sjis, id::utf8}, id::utf8},      // the first conversion code set that fits
      {euc_jp, {}, id::utf8},                    // nothing fits: the fallback
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CodesetComponent(row.native, id::utf16, row.conversions, {}).selected_cs(), row.chosen)
        << std::hex << row.native;
  }
  EXPECT_EQ(CodesetComponent(id::iso8859_1, 0, {}, {}).selected_wcs(), id::utf16);
  EXPECT_EQ(CodesetComponent(id::iso8859_1, id::ucs4_level3, {}, {}).selected_wcs(), id::ucs4_level3);
}

TEST(CodesetComponent, KeepsItsFirstChoiceAndCopiesIt) {
  const support::SavedCodesets saved;
  CodesetComponent component(euc_jp, 0, {}, {});
  EXPECT_EQ(component.selected_cs(), id::utf8);
  CORBA::Codeset::set_special_cs(CORBA::Codeset::FallbackCS, CORBA::Codeset::create(id::iso8859_1));
  EXPECT_EQ(component.selected_cs(), id::utf8);
  EXPECT_EQ(CodesetComponent(component).selected_cs(), id::utf8);
  EXPECT_EQ(CodesetComponent(euc_jp, 0, {}, {}).selected_cs(), id::iso8859_1);
}

TEST(CodesetComponent, ThreadsChoosingAtOnceAgree) {
  const CodesetComponent component(euc_jp, 0, {sjis, id::utf8}, {});
  constexpr int count = 4;
  std::latch start(count);
  CodesetId chosen[count] = {};
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i) {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      chosen[i] = component.selected_cs();
    });
  }
  for (std::thread& t : threads) t.join();
  for (const CodesetId cs : chosen) EXPECT_EQ(cs, id::utf8);
}

}  // namespace
