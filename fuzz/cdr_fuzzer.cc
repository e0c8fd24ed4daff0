// Reads arbitrary octets, as a peer may send them, through every kind of read of the CDR decoder, valuetypes
// included. The first octet picks the byte order and the order of the reads.
#include <zorv/cdr/cdr.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "planned_decoder.h"

namespace {

// Makes the one read that op modulo 12 selects and returns whether it succeeded; a false result
// ends the caller's loop.
bool read_one(CORBA::DataDecoder& dc, unsigned op) {
  switch (op % 12) {
    case 0: {
      CORBA::Long l;
      return dc.get_long(l);
    }
    case 1: {
      CORBA::Octet o;
      return dc.get_octet(o);
    }
    case 2: {
      CORBA::LongDouble d;
      return dc.get_longdouble(d);
    }
    case 3: {
      CORBA::String_var s;
      return dc.get_string(s.out());
    }
    case 4: {
      CORBA::WString_var s;
      return dc.get_wstring(s.out());
    }
    case 5: {
      CORBA::FixedDigits digits;
      CORBA::UShort n = 0;
      // The digit count comes from the input, cut to 0 to 39 (45 gives 5), so counts above the 31
      // digits CORBA permits are tried too.
      return dc.get_ushort(n) && dc.get_fixed(digits, n % 40, 0);
    }
    case 6: {
      CORBA::ULong n;
      if (!dc.seq_begin(n)) return false;
      std::vector<CORBA::Short> shorts(n);
      return dc.get_shorts(shorts.data(), n);
    }
    case 7: {
      CORBA::DataDecoder::EncapsState state;
      CORBA::ULong len;
      // Nothing is read in between, so encaps_end meets contents still unread.
      return dc.encaps_begin(state, len) && dc.encaps_end(state);
    }
    case 8: {
      std::string url;
      std::vector<std::string> ids;
      CORBA::Long pos;
      CORBA::Boolean ref;
      if (!dc.value_begin(url, ids, pos, ref)) return false;
      CORBA::Long l;
      // A reference has no body to read. Otherwise get_long's result is dropped, so value_end runs
      // even after a failed read.
      return ref || (dc.get_long(l), dc.value_end(pos));
    }
    case 9: {
      CORBA::Double d[3];
      return dc.get_doubles(d, 3);
    }
    case 10: {
      CORBA::WChar w[2];
      return dc.get_wchars(w, 2);
    }
    default: {
      char c[5];
      return dc.get_chars(c, 5);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // PlannedDecoder reads data[0] unconditionally.
  if (size < 1) return 0;
  fuzz::PlannedDecoder input(data, size);
  // A first octet of 8 gives op 4, then 31 (case 7), then 220 (case 4 again).
  for (unsigned op = input.choices(); read_one(input.decoder(), op); op = op * 7 + 3) {
  }
  return 0;
}
