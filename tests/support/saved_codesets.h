// The six special code sets are the process's: a test that sets them, or starts an ORB that does, holds one of
// these, so that they are put back as they were when it goes and the tests after it see the same code sets.
#pragma once

#include <zorv/codeset/codeset.h>

namespace support {

class SavedCodesets {
 public:
  SavedCodesets() {
    for (CORBA::ULong i = 0; i < Codeset::_SpecialMax; ++i) {
      const Codeset* cs = Codeset::special_cs(static_cast<Codeset::SpecialCS>(i));
      ids_[i] = cs != nullptr ? cs->id() : 0;
    }
  }
  // The code sets replaced are not deleted: the slots' rule, since another thread may still use one.
  ~SavedCodesets() {
    for (CORBA::ULong i = 0; i < Codeset::_SpecialMax; ++i) {
      Codeset::set_special_cs(static_cast<Codeset::SpecialCS>(i), ids_[i] != 0 ? Codeset::create(ids_[i]) : nullptr);
    }
  }
  SavedCodesets(const SavedCodesets&) = delete;
  SavedCodesets& operator=(const SavedCodesets&) = delete;

 private:
  using Codeset = CORBA::Codeset;

  CORBA::CodesetId ids_[Codeset::_SpecialMax] = {};
};

}  // namespace support
