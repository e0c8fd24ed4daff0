#include "giop/codeset_component.h"

#include <zorv/base/immortal.h>
#include <zorv/cdr/codec.h>
#include <zorv/codeset/converter.h>
#include <zorv/codeset/unicode.h>

#include <algorithm>
#include <ios>
#include <ostream>

namespace {

using CORBA::Codeset;
using CORBA::CodesetId;
namespace id = ZORV::codeset_id;

// The client's side of one choice: the special code sets it starts from.
struct ChoiceSlots {
  Codeset::SpecialCS native, fallback, default_cs;
};
constexpr ChoiceSlots char_slots{Codeset::NativeCS, Codeset::FallbackCS, Codeset::DefaultCS};
constexpr ChoiceSlots wide_slots{Codeset::NativeWCS, Codeset::FallbackWCS, Codeset::DefaultWCS};

// The client's own code set when the server has it or can take it, else the server's when the client can convert to
// it, else the first of the server's conversion code sets that fits, else the fallback.
CodesetId choose(const ChoiceSlots& slots, CodesetId server, const std::vector<CodesetId>& conversions) {
  const CodesetId client = ZORV::special_codeset_id(slots.native);
  // A server that names nothing is taken to use the default code set.
  if (server == 0 && conversions.empty()) server = ZORV::special_codeset_id(slots.default_cs);
  if (client == server) return client;
  if (ZORV::CodesetConv::can_convert(client, server)) return server;
  if (std::find(conversions.begin(), conversions.end(), client) != conversions.end()) return client;
  for (const CodesetId candidate : conversions) {
    if (ZORV::CodesetConv::can_convert(client, candidate)) return candidate;
  }
  return ZORV::special_codeset_id(slots.fallback);
}

// Concurrent first calls compute the same answer, so whichever store lands last changes nothing.
CodesetId cached_choice(std::atomic<CodesetId>& cache, const ChoiceSlots& slots, CodesetId server,
                        const std::vector<CodesetId>& conversions) {
  CodesetId chosen = cache.load(std::memory_order_acquire);
  if (chosen == 0) {
    chosen = choose(slots, server, conversions);
    cache.store(chosen, std::memory_order_release);
  }
  return chosen;
}

void print_codeset(std::ostream& out, CodesetId cs) {
  if (const Codeset::Info* info = Codeset::_find_info(cs)) {
    out << info->desc;
  } else {
    out << "0x" << std::hex << cs << std::dec;
  }
  out << "\n";
}

void print_list(std::ostream& out, const char* title, const std::vector<CodesetId>& list) {
  if (list.empty()) return;
  out << title << "\n";
  for (const CodesetId cs : list) {
    out << "                      ";
    print_codeset(out, cs);
  }
}

CORBA::Long id_order(CodesetId a, CodesetId b) { return static_cast<CORBA::Long>(a - b); }

// The first differing element decides; of two lists where one starts the other, the shorter is smaller.
CORBA::Long list_order(const std::vector<CodesetId>& a, const std::vector<CodesetId>& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (ia != a.end() && ib != b.end()) return *ia < *ib ? -1 : 1;
  return static_cast<CORBA::Long>(a.size()) - static_cast<CORBA::Long>(b.size());
}

void put_list(CORBA::DataEncoder& encoder, const std::vector<CodesetId>& list) {
  encoder.seq_begin(static_cast<CORBA::ULong>(list.size()));
  for (const CodesetId cs : list) encoder.put_ulong(cs);
  encoder.seq_end();
}

// The list is read only as far as octets have arrived: each id takes four.
CORBA::Boolean get_list(CORBA::DataDecoder& decoder, std::vector<CodesetId>& list) {
  CORBA::ULong count;
  if (!decoder.seq_begin(count) || count > decoder.buffer()->length() / 4) return FALSE;
  list.resize(count);
  return decoder.get_ulongs(list.data(), count) && decoder.seq_end();
}

}  // namespace

namespace ZORV {

CodesetId special_codeset_id(Codeset::SpecialCS slot) {
  // What the code set options set by default, by slot.
  static constexpr CodesetId unset[Codeset::_SpecialMax] = {id::iso8859_1, id::utf16,     id::utf8,
                                                            id::utf16,     id::iso8859_1, id::utf16};
  const Codeset* cs = Codeset::special_cs(slot);
  return cs != nullptr ? cs->id() : unset[slot];
}

CodesetComponent::CodesetComponent() = default;

CodesetComponent::CodesetComponent(CodesetId native_cs, CodesetId native_wcs, const std::vector<CodesetId>& conv_cs,
                                   const std::vector<CodesetId>& conv_wcs)
    : native_cs_(native_cs), native_wcs_(native_wcs), conv_cs_(conv_cs), conv_wcs_(conv_wcs) {}

CodesetComponent::CodesetComponent(const CodesetComponent& other)
    : CORBA::Component(other),
      native_cs_(other.native_cs_),
      native_wcs_(other.native_wcs_),
      conv_cs_(other.conv_cs_),
      conv_wcs_(other.conv_wcs_),
      selected_cs_(other.selected_cs_.load(std::memory_order_acquire)),
      selected_wcs_(other.selected_wcs_.load(std::memory_order_acquire)) {}

void CodesetComponent::encode(CORBA::DataEncoder& encoder) const {
  encoder.struct_begin();
  encoder.struct_begin();
  encoder.put_ulong(native_cs_);
  put_list(encoder, conv_cs_);
  encoder.struct_end();
  encoder.struct_begin();
  encoder.put_ulong(native_wcs_);
  put_list(encoder, conv_wcs_);
  encoder.struct_end();
  encoder.struct_end();
}

void CodesetComponent::print(std::ostream& out) const {
  out << "Native Codesets:\n";
  out << "              normal: ";
  print_codeset(out, native_cs_);
  out << "                wide: ";
  print_codeset(out, native_wcs_);
  print_list(out, "              Other Codesets: ", conv_cs_);
  print_list(out, "              Other Wide Codesets: ", conv_wcs_);
}

CORBA::Long CodesetComponent::compare(const CORBA::Component& other) const {
  if (other.id() != id()) return id_order(id(), other.id());
  const auto* theirs = dynamic_cast<const CodesetComponent*>(&other);
  // A component of this tag that is kept raw sorts after the decoded ones.
  if (!theirs) return -1;
  if (native_cs_ != theirs->native_cs_) return id_order(native_cs_, theirs->native_cs_);
  if (native_wcs_ != theirs->native_wcs_) return id_order(native_wcs_, theirs->native_wcs_);
  if (const CORBA::Long order = list_order(conv_cs_, theirs->conv_cs_)) return order;
  return list_order(conv_wcs_, theirs->conv_wcs_);
}

CodesetId CodesetComponent::selected_cs() const {
  return cached_choice(selected_cs_, char_slots, native_cs_, conv_cs_);
}

CodesetId CodesetComponent::selected_wcs() const {
  return cached_choice(selected_wcs_, wide_slots, native_wcs_, conv_wcs_);
}

CORBA::Component* CodesetComponentDecoder::decode(CORBA::DataDecoder& decoder, CORBA::ULong, CORBA::ULong) const {
  CodesetId native_cs, native_wcs;
  std::vector<CodesetId> conv_cs, conv_wcs;
  if (!decoder.struct_begin() || !decoder.struct_begin() || !decoder.get_ulong(native_cs) ||
      !get_list(decoder, conv_cs) || !decoder.struct_end() || !decoder.struct_begin() ||
      !decoder.get_ulong(native_wcs) || !get_list(decoder, conv_wcs) || !decoder.struct_end() ||
      !decoder.struct_end()) {
    return nullptr;
  }
  return new CodesetComponent(native_cs, native_wcs, conv_cs, conv_wcs);
}

}  // namespace ZORV

namespace {

// Registered when the library is loaded and never destroyed, so references decode alike until the process ends.
ZORV::Immortal<ZORV::CodesetComponentDecoder> component_decoder;

}  // namespace
