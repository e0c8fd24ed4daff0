/*
 * Encodes the native code sets into one tagged component and offers it to the target under two
 * profile tags. establish_codeset_components checks the switches before it has
 * codeset_tagged_component do the encoding, and reuses that one result for both tags.
 */
#include "giop/codeset_ior.h"

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/codeset.h>
#include <zorv/reference/ior.h>

#include <ostream>

#include "giop/codeset_component.h"

namespace ZORV {

IOP::TaggedComponent codeset_tagged_component() {
  const CodesetComponent component(special_codeset_id(CORBA::Codeset::NativeCS),
                                   special_codeset_id(CORBA::Codeset::NativeWCS), {}, {});
  CORBA::Buffer body;
  CDREncoder encoder(&body, FALSE, CORBA::DefaultEndian);
  // A whole encapsulation: the alignment of the body counts from this octet.
  encoder.put_octet(encoder.byteorder() == CORBA::LittleEndian ? 1 : 0);
  component.encode(encoder);
  IOP::TaggedComponent tagged;
  tagged.tag = CORBA::Component::TAG_CODE_SETS;
  // Indexing does not make a sequence grow, so the length is set before the loop. The octets are
  // copied out because body ends with this function.
  tagged.component_data.length(body.length());
  for (CORBA::ULong i = 0; i < body.length(); ++i) tagged.component_data[i] = body.data()[i];
  return tagged;
}

void establish_codeset_components(IORComponentTarget& target) {
  if (!CORBA::Codeset::enabled_in_iiop_profile() || CORBA::Codeset::disabled()) return;
  const IOP::TaggedComponent component = codeset_tagged_component();
  static constexpr struct {
    CORBA::ULong tag;
    const char* missing;
  } profiles[] = {{CORBA::IORProfile::TAG_INTERNET_IOP, "IOR: can't find IIOP profile"},
                  {CORBA::IORProfile::TAG_SSL_INTERNET_IOP, "IOR: can't find SSL IIOP profile"}};
  for (const auto& profile : profiles) {
    // The add stands first in the condition, so it runs for both tags whatever the log level. A
    // missing profile does not stop the loop.
    if (target.add_component_to_profile(component, profile.tag) || !Logger::IsLogged(Logger::ORB)) continue;
    ZORVMT::AutoDebugLock lock;
    Logger::Stream(Logger::ORB) << profile.missing << std::endl;
  }
}

}  // namespace ZORV
