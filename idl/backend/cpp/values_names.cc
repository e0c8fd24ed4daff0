// The names and member lists that a valuetype's writers share.
#include <zorv/base/assert.h>

#include <algorithm>

#include "backend/cpp/code_gen_cpp_util.h"
#include "backend/cpp/values.h"
#include "syntax/idl_param.h"

ValueNames::ValueNames(CORBA::ValueDef_ptr v) {
  CORBA::String_var simple = v->name();
  name = CodeGenCPPUtil::ID(simple.in());
  qualified = qualified_name(v);
  const auto last = qualified.rfind("::");
  scope = last == std::string::npos ? std::string() : qualified.substr(0, last + 2);
  ObjVar<CORBA::Container> outer = v->defined_in();
  prefix = outer->def_kind() == CORBA::dk_Repository ? "OBV_" : "";
  CORBA::String_var repoid = v->id();
  id = repoid.in();
  ObjVar<CORBA::ValueDef> base_value = v->base_value();
  if (!CORBA::is_nil(base_value.in())) base = qualified_name(base_value.in());
}

std::string qualified_name(CORBA::Contained_ptr d) {
  CORBA::String_var absolute = d->absolute_name();
  return CodeGenCPPUtil::ID(absolute.in()).substr(2);
}

bool supports_abstract_interface(CORBA::ValueDef_ptr v) {
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  for (CORBA::ULong i = 0; i < supported->length(); ++i) {
    if (supported[i]->def_kind() == CORBA::dk_AbstractInterface) return true;
  }
  return false;
}

bool marshals_state(CodeGenCPPUtil& back_end, CORBA::ValueDef_ptr v, const IDLParam& params) {
  return back_end.is_marshallable(v) && (!params.pseudo || params.any);
}

std::vector<ObjVar<CORBA::ValueDef>> base_chain(CORBA::ValueDef_ptr v) {
  std::vector<ObjVar<CORBA::ValueDef>> chain;
  for (ObjVar<CORBA::ValueDef> at = v->base_value(); !CORBA::is_nil(at.in()); at = chain.back()->base_value())
    chain.push_back(at);
  return chain;
}

std::vector<StateMember> own_members(CORBA::ValueDef_ptr v) {
  std::vector<StateMember> members;
  CORBA::ContainedSeq_var contents = v->contents(CORBA::dk_ValueMember, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    StateMember member;
    member.def = CORBA::ValueMemberDef::_narrow(contents[i].in());
    ZORV_ASSERT(!CORBA::is_nil(member.def.in()));
    member.type = member.def->type_def();
    CORBA::String_var simple = member.def->name();
    member.ir_name = simple.in();
    member.name = CodeGenCPPUtil::ID(member.ir_name);
    member.is_public = member.def->access() == CORBA::PUBLIC_MEMBER;
    members.push_back(std::move(member));
  }
  return members;
}

std::vector<StateMember> all_members(CORBA::ValueDef_ptr v) {
  auto chain = base_chain(v);
  std::reverse(chain.begin(), chain.end());
  std::vector<StateMember> members;
  for (const auto& base : chain) {
    auto inherited = own_members(base.in());
    std::move(inherited.begin(), inherited.end(), std::back_inserter(members));
  }
  auto own = own_members(v);
  std::move(own.begin(), own.end(), std::back_inserter(members));
  return members;
}
