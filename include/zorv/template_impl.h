// What the sources of generated code need beyond <CORBA.h> to implement their marshallers, stubs and skeletons: the
// encoder and decoder that the marshallers' bodies call, the static requests of the stubs, the skeletons' operation
// hash and guards, the ORB and interface repository that a value's get_value_def asks, the data streams of custom
// values, and the standard headers the generated bodies use. The templates of the mapping are defined in their own
// headers, so nothing of them is instantiated here.
#pragma once

#include <zorv/base/scope_exit.h>
#include <zorv/base/string_hash.h>
#include <zorv/cdr/cdr.h>
#include <zorv/cdr/flat_run.h>
#include <zorv/core/orb.h>
#include <zorv/core/static_request.h>
#include <zorv/generated/ir.h>
#include <zorv/thread/forced_unwind.h>
#include <zorv/types/static.h>
#include <zorv/types/value_stream.h>

#include <cassert>
#include <cstring>
#include <string>
#include <vector>

namespace ZORV {

// The runs of values that a generated struct's marshaller moves for a sequence: through the CDR coder's inline
// operations when the stream is CDR, through the virtual ones of any other. Marshaller is the generated class, whose
// static get and put move one value.
template <class Marshaller, class T>
void put_run(CORBA::DataEncoder& ec, T* first, CORBA::ULong n) {
  if (CDREncoder* cdr = ec.cdr())
    put_each(*cdr, n, [&](CORBA::ULong i) { Marshaller::put(*cdr, first[i]); });
  else
    put_each(ec, n, [&](CORBA::ULong i) { Marshaller::put(ec, first[i]); });
}

template <class Marshaller, class T>
CORBA::Boolean get_run(CORBA::DataDecoder& dc, T* first, CORBA::ULong n) {
  const auto each = [&](auto& decoder) {
    for (CORBA::ULong i = 0; i < n; ++i) {
      if (!Marshaller::get(decoder, first[i])) return FALSE;
    }
    return TRUE;
  };
  if (CDRDecoder* cdr = dc.cdr()) return each(*cdr);
  return each(dc);
}

// The runs of a struct whose members are all of the basic types, strings and enumerations, in the CDR coder's
// buffer itself (see flat_run.h), for one byte order.
template <class Marshaller, bool Swap, class T>
void write_flat_run(CDREncoder& cdr, T* first, CORBA::ULong n) {
  FlatWriter<Swap> run(cdr);
  const CORBA::ULong start = run.position();
  // One call of put, which then compiles inline with the run's state in registers.
  for (CORBA::ULong i = 0; i < n; ++i) {
    Marshaller::put(run, first[i]);
    // Room for the others from what the first one took, as put_each makes it.
    if (i == 0 && n > 1) run.through([&] { reserve_like(*cdr.buffer(), run.position() - start, n - 1); });
  }
}

template <class Marshaller, bool Swap, class T>
CORBA::Boolean read_flat_run(CDRDecoder& cdr, T* first, CORBA::ULong n) {
  FlatReader<Swap> run(cdr);
  for (CORBA::ULong i = 0; i < n; ++i) {
    if (!Marshaller::get(run, first[i])) return FALSE;
  }
  return TRUE;
}

// put_run and get_run for such a struct: when the stream is CDR with strings as they are, the run moves the values
// straight in the buffer, with the byte order settled once for the whole run.
template <class Marshaller, class T>
void put_flat_run(CORBA::DataEncoder& ec, T* first, CORBA::ULong n) {
  CDREncoder* cdr = ec.cdr();
  if (n != 0 && cdr != nullptr && FlatWriter<false>::usable(*cdr))
    write_flat_run<Marshaller, false>(*cdr, first, n);
  else if (n != 0 && cdr != nullptr && FlatWriter<true>::usable(*cdr))
    write_flat_run<Marshaller, true>(*cdr, first, n);
  else
    put_run<Marshaller>(ec, first, n);
}

template <class Marshaller, class T>
CORBA::Boolean get_flat_run(CORBA::DataDecoder& dc, T* first, CORBA::ULong n) {
  CDRDecoder* cdr = dc.cdr();
  if (cdr != nullptr && FlatReader<false>::usable(*cdr)) return read_flat_run<Marshaller, false>(*cdr, first, n);
  if (cdr != nullptr && FlatReader<true>::usable(*cdr)) return read_flat_run<Marshaller, true>(*cdr, first, n);
  return get_run<Marshaller>(dc, first, n);
}

}  // namespace ZORV
