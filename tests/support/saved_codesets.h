// The six special code sets are the process's: a test that sets them, or starts an ORB that does, holds one of
// these, so that they are put back as they were when it goes and the tests after it see the same code sets.
#pragma once

#include <zorv/codeset/codeset.h>

#include <vector>

namespace support {

class SavedCodesets {
 public:
  SavedCodesets() {
    for (CORBA::ULong i = 0; i < Codeset::_SpecialMax; ++i) {
      const Codeset* cs = Codeset::special_cs(static_cast<Codeset::SpecialCS>(i));
      ids_[i] = cs != nullptr ? cs->id() : 0;
    }
  }
  ~SavedCodesets() {
    for (CORBA::ULong i = 0; i < Codeset::_SpecialMax; ++i) {
      const auto slot = static_cast<Codeset::SpecialCS>(i);
      if (Codeset* replaced = Codeset::special_cs(slot)) retired().push_back(replaced);
      Codeset::set_special_cs(slot, ids_[i] != 0 ? Codeset::create(ids_[i]) : nullptr);
    }
  }
  SavedCodesets(const SavedCodesets&) = delete;
  SavedCodesets& operator=(const SavedCodesets&) = delete;

 private:
  using Codeset = CORBA::Codeset;

  // The code sets taken out of their slots are not deleted, the slots' rule, since another thread may still use one:
  // they stay here, alive and reachable, until the process ends.
  static std::vector<Codeset*>& retired() {
    static auto* kept = new std::vector<Codeset*>;
    return *kept;
  }

  CORBA::CodesetId ids_[Codeset::_SpecialMax] = {};
};

}  // namespace support
