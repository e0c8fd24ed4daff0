// A server that listens adds a profile for its address to the ORB's IOR template, and the profile stays there for the
// ORB's life. A test that makes servers on the process ORB holds one of these, so that the profiles it added go when
// it does: a later test's listener that is given one of those ports again would otherwise be taken for this process,
// and no call would reach it.
#pragma once

#include <CORBA.h>
#include <zorv/core/orb.h>
#include <zorv/reference/ior.h>

#include <algorithm>
#include <vector>

namespace support {

class SavedIorTemplate {
 public:
  explicit SavedIorTemplate(CORBA::ORB_ptr orb) : ior_(orb->ior_template()) {
    for (CORBA::ULong i = 0; i < ior_->profile_count(); ++i) kept_.push_back(ior_->get_profile(i));
  }
  ~SavedIorTemplate() {
    std::vector<CORBA::IORProfile*> added;
    for (CORBA::ULong i = 0; i < ior_->profile_count(); ++i) {
      CORBA::IORProfile* profile = ior_->get_profile(i);
      if (std::find(kept_.begin(), kept_.end(), profile) == kept_.end()) added.push_back(profile);
    }
    for (CORBA::IORProfile* profile : added) {
      ior_->del_profile(profile);
      delete profile;
    }
  }
  SavedIorTemplate(const SavedIorTemplate&) = delete;
  SavedIorTemplate& operator=(const SavedIorTemplate&) = delete;

 private:
  CORBA::IOR* ior_;
  std::vector<CORBA::IORProfile*> kept_;
};

}  // namespace support
