// What the cross-process tests share: the echo server as a child process, references to its object through a
// profile of a chosen GIOP version, and calls of its operations as a generated stub makes them.
#pragma once

#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/core/static_request.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/child_server.h"
#include "support/client_orb.h"

namespace iiop_test {

using OctetSeq = SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>;

// The echo server, started from an argument vector with the ORB options given; it ends when the object goes.
class EchoServer {
 public:
  explicit EchoServer(const std::vector<std::string>& options) : child_(ECHO_SERVER, options) {
    // The first line is the reference.
    child_.read_line(ior_);
  }
  ~EchoServer() { EXPECT_EQ(child_.stop(), 0); }
  EchoServer(const EchoServer&) = delete;
  EchoServer& operator=(const EchoServer&) = delete;

  const std::string& ior() const { return ior_; }

  // The object through a profile that speaks GIOP at most version; 0 keeps the profile as published.
  CORBA::Object_ptr object(CORBA::ORB_ptr orb, CORBA::UShort version = 0) const {
    CORBA::Object_var published = orb->string_to_object(ior_.c_str());
    if (version == 0) return published._retn();
    const CORBA::IOR& ior = *published->_ior();
    std::vector<CORBA::IORProfile*> profiles;
    for (CORBA::ULong i = 0; i < ior.profile_count(); ++i) {
      const CORBA::IORProfile* p = ior.get_profile(i);
      const auto* iiop = dynamic_cast<const ZORV::IIOPProfile*>(p);
      if (iiop == nullptr) {
        profiles.push_back(p->clone());
        continue;
      }
      CORBA::ULong length = 0;
      const CORBA::Octet* key = iiop->objectkey(length);
      profiles.push_back(
          new ZORV::IIOPProfile(key, length, iiop->inet_addr(), CORBA::MultiComponent(), version, iiop->id()));
    }
    return orb->ior_to_object(new CORBA::IOR(ior.objid(), profiles));
  }

 private:
  ChildServer child_;
  std::string ior_;
};

// Calls op with one argument and one result of the same type, as a stub does; raises what the call raises.
template <class T>
void call(CORBA::Object_ptr obj, const char* op, CORBA::StaticTypeInfo* in_type, T* in, CORBA::StaticTypeInfo* out_type,
          void* out) {
  CORBA::StaticAny arg(in_type, in);
  CORBA::StaticAny result(out_type, out);
  CORBA::StaticRequest req(obj, op);
  req.add_in_arg(&arg);
  req.set_result(&result);
  req.invoke();
  if (CORBA::Exception* ex = req.exception()) ex->_raise();
}

inline CORBA::Long echo(CORBA::Object_ptr obj, CORBA::Long value) {
  CORBA::Long back = 0;
  call(obj, "echo_long", CORBA::_stc_long, &value, CORBA::_stc_long, &back);
  return back;
}
inline CORBA::Double echo(CORBA::Object_ptr obj, CORBA::Double value) {
  CORBA::Double back = 0;
  call(obj, "echo_double", CORBA::_stc_double, &value, CORBA::_stc_double, &back);
  return back;
}
inline std::string echo(CORBA::Object_ptr obj, const char* value) {
  char* in = const_cast<char*>(value);
  CORBA::String_var back;
  call(obj, "echo_string", CORBA::_stc_string, &in, CORBA::_stc_string, &back.out());
  return back.in();
}
inline std::wstring echo(CORBA::Object_ptr obj, const wchar_t* value) {
  auto* in = const_cast<CORBA::WChar*>(value);
  CORBA::WString_var back;
  call(obj, "echo_wstring", CORBA::_stc_wstring, &in, CORBA::_stc_wstring, &back.out());
  return back.in();
}
inline CORBA::Any echo(CORBA::Object_ptr obj, CORBA::Any value) {
  CORBA::Any back;
  call(obj, "echo_any", CORBA::_stc_any, &value, CORBA::_stc_any, &back);
  return back;
}
inline OctetSeq echo(CORBA::Object_ptr obj, OctetSeq value) {
  OctetSeq back;
  call(obj, "echo_octets", CORBA::_stcseq_octet, &value, CORBA::_stcseq_octet, &back);
  return back;
}
// The octets of text as the server's native code set holds them.
inline std::vector<unsigned char> string_octets(CORBA::Object_ptr obj, const char* text) {
  char* in = const_cast<char*>(text);
  OctetSeq back;
  call(obj, "string_octets", CORBA::_stc_string, &in, CORBA::_stcseq_octet, &back);
  return std::vector<unsigned char>(back.get_buffer(), back.get_buffer() + back.length());
}

// ORB_init with the words given after the program's name.
inline CORBA::ORB_ptr init(std::vector<std::string> words) { return orb_with_options(std::move(words)); }

}  // namespace iiop_test
