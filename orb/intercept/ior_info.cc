#include "intercept/ior_info.h"

#include <zorv/base/debug_lock.h>
#include <zorv/base/immortal.h>
#include <zorv/base/logger.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/interception.h>
#include <zorv/reference/component.h>
#include <zorv/reference/profiles.h>
#include <zorv/throw.h>

#include <ostream>

#include "intercept/codec.h"
#include "intercept/pi_state.h"

namespace ZORV {

namespace {

CORBA::Octet giop_minor_of(const CORBA::IOR* ior) {
  const CORBA::IORProfile* iiop = ior ? ior->profile(CORBA::IORProfile::TAG_INTERNET_IOP, TRUE) : nullptr;
  if (iiop == nullptr) return 0;
  return static_cast<CORBA::Octet>(static_cast<const IIOPProfile*>(iiop)->iiop_version() & 0xff);
}

}  // namespace

IORInfo_impl::IORInfo_impl(CORBA::Object_ptr poa, CORBA::IOR* ior_template)
    : poa_(CORBA::Object::_duplicate(poa)),
      ior_template_(ior_template),
      coder_(default_coder(giop_minor_of(ior_template))) {}

void IORInfo_impl::cut() {
  poa_ = CORBA::Object::_nil();
  ior_template_ = nullptr;
}

void IORInfo_impl::live() const {
  if (ior_template_ == nullptr) zorv_throw(CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO));
}

CORBA::Policy_ptr IORInfo_impl::get_effective_policy(CORBA::PolicyType type) {
  live();
  try {
    return poa_->_get_policy(type);
  } catch (...) {
    zorv_throw(CORBA::INV_POLICY(0, CORBA::COMPLETED_NO));
  }
}

bool IORInfo_impl::add_to(CORBA::IORProfile& profile, const IOP::TaggedComponent& component) {
  CORBA::MultiComponent* list = profile.components();
  const CORBA::ULong n = component.component_data.length();
  if (list == nullptr || n == 0) return false;
  CORBA::Buffer buffer(component.component_data.get_buffer(), n);
  CDRDecoder decoder(&buffer, FALSE, CORBA::DefaultEndian, coder_.get(), FALSE);
  CORBA::Octet order = 0;
  decoder.get_octet(order);
  decoder.byteorder(order != 0 ? CORBA::LittleEndian : CORBA::BigEndian);
  CORBA::Component* decoded = CORBA::Component::decode_body(decoder, component.tag, n - 1);
  if (decoded == nullptr) return false;
  if (Logger::IsLogged(Logger::PI)) {
    ZORVMT::AutoDebugLock lock;
    auto& out = Logger::Stream(Logger::PI);
    out << "added component into profile(" << profile.id() << "):" << std::endl;
    decoded->print(out);
  }
  list->add_component(decoded);
  return true;
}

void IORInfo_impl::add_ior_component(const IOP::TaggedComponent& component) {
  live();
  for (CORBA::ULong i = 0; i < ior_template_->profile_count(); ++i) add_to(*ior_template_->get_profile(i), component);
}

bool IORInfo_impl::add_to_each(const IOP::TaggedComponent& component, CORBA::ULong profile_tag) {
  live();
  bool added = false;
  for (CORBA::ULong i = 0; i < ior_template_->profile_count(); ++i) {
    CORBA::IORProfile* profile = ior_template_->get_profile(i);
    if (profile->id() == profile_tag && add_to(*profile, component)) added = true;
  }
  return added;
}

void IORInfo_impl::add_ior_component_to_profile(const IOP::TaggedComponent& component, IOP::ProfileId profile_id) {
  live();
  CORBA::IORProfile* profile = ior_template_->profile(profile_id, TRUE);
  if (profile == nullptr || !add_to(*profile, component)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
}

namespace {

class IORPoints final : public IORInterception {
 public:
  void establish_components(CORBA::Object_ptr adapter, CORBA::IOR* ior_template) override {
    ActiveList<PortableInterceptor::IORInterceptor> active = pi_state().ior();
    if (!active) return;
    ObjVar<IORInfo_impl> info = new IORInfo_impl(adapter, ior_template);
    for (const auto& interceptor : *active) {
      try {
        interceptor->establish_components(info.in());
      } catch (...) {
        // Nothing an IOR interceptor raises stops the POA or the next interceptor.
      }
    }
    info->cut();
  }
};

}  // namespace

void install_ior_points(bool on) {
  static Immortal<IORPoints> points;
  install_ior_interception(on ? points.get() : nullptr);
}

}  // namespace ZORV
