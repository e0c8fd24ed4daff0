// The registry of code sets that Zorv knows by their OSF ids, and the process-wide code sets of the program.
//
// The registry is a constant table, sorted by id; a CORBA::Codeset is a small value that refers to one of its rows
// and is made by create. Six special slots hold the code sets that negotiation works with: the native, fallback and
// default code set, each for char and for wide char. They and the two switches of the code set options are set while
// the ORB starts and read from any thread afterwards; every access is atomic, so a late reader sees either the old or
// the new code set, never a torn one.
//
// The native wide code set of Zorv is UTF-16 (0x00010109): a CORBA::WChar holds a whole code point, and the
// converters turn it into and out of surrogate pairs.
#pragma once

#include <zorv/base/types.h>

namespace CORBA {

using CodesetId = ULong;

class Codeset {
 public:
  enum SpecialCS : ULong {
    NativeCS = 0,
    NativeWCS = 1,
    FallbackCS = 2,
    FallbackWCS = 3,
    DefaultCS = 4,
    DefaultWCS = 5,
    _SpecialMax = 6
  };

  // One row of the registry. A row that the OSF registry describes no further carries its short name as its
  // description and an empty list of character sets.
  struct Info {
    CodesetId id;
    UShort codepoint_size;  // octets of one code unit: 1, 2 or 4
    UShort max_codepoints;  // the most code units that one character takes
    UShort char_sets[6];    // OSF character set ids, ascending, ended by 0
    const char* desc;       // what look-ups by pattern match against
    const char* name;       // "osf" and the id as eight lower-case hex digits
  };

  // The row of that id, or null.
  static const Info* _find_info(CodesetId id);
  // The first row, in the order of ids, whose description matches the shell-style pattern, or null.
  static const Info* _find_info(const char* pattern);

  // A new code set that the caller owns, or null when no row is found.
  static Codeset* create(CodesetId id);
  static Codeset* create(const char* pattern);

  // The code set in a slot, or null; it stays owned by the slot. set_special_cs replaces it without deleting the
  // old one, which may still be in use, and takes ownership of the new one.
  static Codeset* special_cs(SpecialCS slot);
  static void set_special_cs(SpecialCS slot, Codeset* codeset);
  // Deletes the six special code sets and empties the slots: only when no thread can be using them any more.
  static void free();

  // Code set negotiation is switched off.
  static Boolean disabled();
  static void disable(Boolean on);
  // The code sets component also goes into IIOP profiles.
  static Boolean enabled_in_iiop_profile();
  static void enable_in_iiop_profile(Boolean on);

  Codeset(const Codeset&) = default;
  Codeset& operator=(const Codeset&) = default;
  ~Codeset() = default;

  const Info* info() const { return info_; }
  CodesetId id() const { return info_->id; }
  UShort codepoint_size() const { return info_->codepoint_size; }
  UShort max_codepoints() const { return info_->max_codepoints; }
  const char* desc() const { return info_->desc; }
  const char* name() const { return info_->name; }

  // TRUE when the two code sets share a character set.
  Boolean is_compatible(const Codeset* other) const;
  // The same against the row of that id; FALSE when there is none.
  Boolean is_compatible(CodesetId other) const;

 private:
  explicit Codeset(const Info* info) : info_(info) {}

  const Info* info_;
};

}  // namespace CORBA
