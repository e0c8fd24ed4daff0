/*
 * Turns what a peer advertises or requests into a CodesetChoice, the two code set ids and the
 * coder built from them. On the client, the ids come from the component found in the target's
 * reference, or from the default code sets; make_codesets_context packs them for the wire. On the
 * server, read_codesets_context unpacks them and choose_server_codesets takes them as they are.
 * Above GIOP 1.0 both sides build the coder in coder_for, so equal versions and ids give the same
 * kind of coder. No function here keeps state between calls.
 */
#include "giop/codeset_negotiation.h"

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/coder.h>
#include <zorv/giop/codec.h>
#include <zorv/reference/ior.h>

#include <ostream>
#include <sstream>
#include <string>

#include "giop/codeset_component.h"

namespace {

using CORBA::Codeset;
using CORBA::CodesetId;
using ZORV::CodesetChoice;
using ZORV::Logger;

using ZORV::giop_1_1;

bool logged() { return Logger::IsLogged(Logger::GIOP); }

void log(const char* line) {
  if (!logged()) return;
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(Logger::GIOP) << line << std::endl;
}

// The description of a code set the registry knows, else nothing.
const char* description(CodesetId cs) {
  const Codeset::Info* info = Codeset::_find_info(cs);
  return info != nullptr ? info->desc : nullptr;
}

// The coder of a GIOP 1.1 or later connection. A wide code set of 0 means that the peer has no wide characters: the
// connection carries chars and refuses wide chars, as GIOP 1.1 does.
std::unique_ptr<CORBA::CodeSetCoder> coder_for(CORBA::UShort version, CodesetId tcs_c, CodesetId tcs_w) {
  // GIOP 1.0 must be dealt with before this call: version 256 with a wide id other than 0 would
  // fall through to the GIOP 1.2 coder. Version 258 with a wide id of 0 gets the GIOP 1.1 coder.
  if (version == giop_1_1 || tcs_w == 0) return std::make_unique<ZORV::GIOP_1_1_CodeSetCoder>(tcs_c);
  return std::make_unique<ZORV::GIOP_1_2_CodeSetCoder>(tcs_c, tcs_w);
}

CodesetChoice giop_1_0_choice() {
  CodesetChoice choice;
  choice.coder = std::make_unique<ZORV::GIOP_1_0_CodeSetCoder>();
  return choice;
}

// The component of the active profile, unless the multiple-components profile has one.
const ZORV::CodesetComponent* advertised(const CORBA::IOR& target) {
  // The last find wins, so the order of the two profiles in the loop is what gives the
  // multiple-components profile its precedence. The result points into the target's own component
  // list and is good only as long as that list.
  const ZORV::CodesetComponent* found = nullptr;
  for (CORBA::IORProfile* profile :
       {target.active_profile(), target.profile(CORBA::IORProfile::TAG_MULTIPLE_COMPONENTS, TRUE)}) {
    if (profile == nullptr || profile->components() == nullptr) continue;
    if (const auto* c = dynamic_cast<const ZORV::CodesetComponent*>(
            profile->components()->component(CORBA::Component::TAG_CODE_SETS))) {
      found = c;
    }
  }
  return found;
}

void log_client_choice(const ZORV::CodesetComponent* component, const CodesetChoice& choice, CORBA::UShort version) {
  if (!logged()) return;
  // Held for the whole block, so that its lines stay together among those of other threads that
  // take this lock. That is why the block writes to the stream itself instead of calling log,
  // which takes the lock for each line.
  ZORVMT::AutoDebugLock lock;
  std::ostream& out = Logger::Stream(Logger::GIOP);
  if (component != nullptr) {
    out << "GIOP: advertised code sets: ";
    component->print(out);
  } else {
    out << "GIOP: no codesets tag found, using defaults." << std::endl;
  }
  const char* tcs_c = description(choice.tcs_c);
  out << "GIOP:    TCS-C is " << (tcs_c ? tcs_c : "unknown") << std::endl;
  if (version > giop_1_1) {
    const char* tcs_w = description(choice.tcs_w);
    out << "GIOP:    TCS-W is " << (tcs_w ? tcs_w : "unknown") << std::endl;
  }
}

void log_requested(std::ostream& out, const char* which, CodesetId cs) {
  if (const char* desc = description(cs)) {
    out << "GIOP:   requested " << which << " is " << desc << std::endl;
  } else {
    // The stream is shared and std::hex stays in force, so std::dec puts it back for later lines.
    // An unknown id of 255 is printed as ff.
    out << "GIOP:   unknown requested " << which << ": " << std::hex << cs << std::dec << std::endl;
  }
}

}  // namespace

namespace ZORV {

CodesetChoice choose_client_codesets(const CORBA::IOR& target, CORBA::UShort giop_version) {
  if (Codeset::disabled()) {
    log("GIOP: not setting up context because of -ORBNoCodesets");
    return {};
  }
  if (giop_version <= giop_1_0) return giop_1_0_choice();

  CodesetChoice choice;
  const CodesetComponent* component = advertised(target);
  if (component != nullptr) {
    choice.tcs_c = component->selected_cs();
    choice.tcs_w = component->selected_wcs();
  } else {
    choice.tcs_c = special_codeset_id(Codeset::DefaultCS);
    choice.tcs_w = special_codeset_id(Codeset::DefaultWCS);
  }
  // The coder is returned without a look at isok(), which is left to the caller.
  choice.coder = coder_for(giop_version, choice.tcs_c, choice.tcs_w);
  log_client_choice(component, choice, giop_version);
  return choice;
}

IOP::ServiceContext make_codesets_context(CodesetId tcs_c, CodesetId tcs_w, CORBA::ByteOrder order) {
  CORBA::Buffer data;
  CDREncoder encoder(&data, FALSE, order);
  // The flag is taken from the encoder, so it states the order the ulongs are written in even when
  // the argument is DefaultEndian. CDR aligns a ulong to 4 octets: the flag is at offset 0, TCS-C
  // at 4 and TCS-W at 8, which makes 12 octets.
  encoder.put_octet(encoder.byteorder() == CORBA::LittleEndian ? 1 : 0);
  encoder.put_ulong(tcs_c);
  encoder.put_ulong(tcs_w);
  IOP::ServiceContext context;
  context.context_id = codesets_context_id;
  context.context_data.length(data.length());
  for (CORBA::ULong i = 0; i < data.length(); ++i) context.context_data[i] = data.data()[i];
  return context;
}

std::optional<CodesetContext> read_codesets_context(std::span<const CORBA::Octet> encapsulation) {
  CORBA::Buffer data(encapsulation.data(), static_cast<CORBA::ULong>(encapsulation.size()));
  CDRDecoder decoder(&data, FALSE);
  CORBA::Octet order;
  CodesetContext ids;
  if (!decoder.get_octet(order)) return std::nullopt;
  // Must come before the ulongs are read, as it decides how their octets are put together. An
  // order octet other than 0 counts as little endian.
  decoder.byteorder(order ? CORBA::LittleEndian : CORBA::BigEndian);
  // Data of 8 octets holds TCS-C but ends before TCS-W, so it gives nullopt and nothing is logged.
  // Octets after TCS-W are not looked at.
  if (!decoder.get_ulong(ids.tcs_c) || !decoder.get_ulong(ids.tcs_w)) return std::nullopt;
  if (logged()) {
    ZORVMT::AutoDebugLock lock;
    std::ostream& out = Logger::Stream(Logger::GIOP);
    out << "GIOP: incoming CodeSets context" << std::endl;
    log_requested(out, "TCS-C", ids.tcs_c);
    log_requested(out, "TCS-W", ids.tcs_w);
  }
  return ids;
}

CodesetChoice choose_server_codesets(const CodesetContext* requested, CORBA::UShort giop_version) {
  if (Codeset::disabled()) {
    if (giop_version <= giop_1_0) {
      log("GIOP: not setting up codeset converter because of -ORBNoCodesets");
    } else if (requested == nullptr) {
      log("GIOP: expected codeset context, but didn't get any");
      log("GIOP: ignoring this fact because of -ORBNoCodesets");
    }
    return {};
  }
  // Without a context the version only decides whether the absence is logged: a GIOP 1.2
  // connection gets the GIOP 1.0 coder too, with both ids 0.
  if (requested == nullptr) {
    if (giop_version > giop_1_0) log("GIOP: expected codeset context, but didn't get any");
    return giop_1_0_choice();
  }
  if (giop_version <= giop_1_0) {
    log("GIOP: ignoring codeset context on GIOP 1.0 connection, assuming ISO 8859-1");
    return giop_1_0_choice();
  }
  CodesetChoice choice;
  choice.tcs_c = requested->tcs_c;
  // GIOP 1.1 gets a coder without a wide code set, so the requested id is dropped and the choice
  // agrees with its coder.
  choice.tcs_w = giop_version == giop_1_1 ? 0 : requested->tcs_w;
  choice.coder = coder_for(giop_version, choice.tcs_c, choice.tcs_w);
  if (!choice.coder->isok()) log("GIOP: cannot setup codeset converter");
  return choice;
}

}  // namespace ZORV
