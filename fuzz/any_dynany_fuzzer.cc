// Decodes arbitrary octets as a peer's any or TypeCode, then builds a DynAny of every one that decodes and walks it:
// each component in turn, to_any, equal against a DynAny of that any, and destroy. The first octet picks the byte
// order, whether the octets hold an any or a bare TypeCode (whose DynAny is then its default value), and whether
// the text is read as a GIOP 1.2 connection that chose UTF-8 and UTF-16 reads it, through its code set coder.
#include <zorv/codeset/coder.h>
#include <zorv/codeset/unicode.h>
#include <zorv/core/orb.h>
#include <zorv/dynany/dynamic_any.h>
#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "planned_decoder.h"

namespace {

CORBA::ORB_ptr orb = nullptr;
DynamicAny::DynAnyFactory_ptr factory = nullptr;

// A bound on the components visited per input, so that a large but valid value does not stall the run.
constexpr int max_visits = 4096;

// Visits d and, depth first, its components.
void walk(DynamicAny::DynAny_ptr d, int& visits) {
  if (++visits > max_visits) return;
  CORBA::TypeCode_var type = d->type();
  if (d->component_count() > 0 && d->seek(0)) {
    do {
      DynamicAny::DynAny_var component = d->current_component();
      if (!CORBA::is_nil(component.in())) walk(component.in(), visits);
    } while (visits <= max_visits && d->next());
  }
}

// Walks d; the whole value must then survive the way out and back in, unless it is too large to walk whole, when
// it is not built a second time.
void check(DynamicAny::DynAny_ptr d) {
  int visits = 0;
  walk(d, visits);
  if (visits > max_visits) return;
  CORBA::Any_var value = d->to_any();
  DynamicAny::DynAny_var again = factory->create_dyn_any(value.in());
  const bool same = again->equal(d);
  again->destroy();
  if (!same) std::abort();
}

// Checks d, then destroys and releases it.
void explore(DynamicAny::DynAny_ptr d) {
  DynamicAny::DynAny_var owned = d;
  try {
    check(d);
  } catch (const CORBA::Exception&) {
  }
  d->destroy();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  int argc = 1;
  char name[] = "any_dynany_fuzzer";
  char* argv[] = {name, nullptr};
  orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var obj = orb->resolve_initial_references("DynAnyFactory");
  factory = DynamicAny::DynAnyFactory::_narrow(obj.in());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  fuzz::PlannedDecoder input(data, size);
  ZORV::CDRDecoder& dc = input.decoder();
  if (input.choices() & 2) {
    dc.converter(new ZORV::GIOP_1_2_CodeSetCoder(ZORV::codeset_id::utf8, ZORV::codeset_id::utf16), TRUE);
  }
  try {
    if (input.choices() & 1) {
      CORBA::TypeCode_var tc = new CORBA::TypeCode;
      if (!dc.get_typecode(*tc)) return 0;
      CORBA::TypeCode_var compact = tc->get_compact_typecode();
      if (!tc->equivalent(compact.in())) std::abort();
      explore(factory->create_dyn_any_from_type_code(tc.in()));
    } else {
      CORBA::Any any;
      if (!dc.get_any(any)) return 0;
      explore(factory->create_dyn_any(any));
    }
  } catch (const CORBA::Exception&) {
  }
  return 0;
}
