// The names and member lists that a valuetype's writers share.
#include <zorv/base/assert.h>

#include <utility>

#include "backend/cpp/code_gen_cpp_util.h"
#include "backend/cpp/values.h"
#include "syntax/idl_param.h"

// Works out a valuetype's names and, for its base chain, the facts the writers ask for again and
// again. value_chain() builds one record per value, keyed by repository id in value_chains_, and
// links each to its nearest base that has state. marshals_state() and may_cycle() add their
// answers to that record on first request, and declares_copy_members() combines both.
// all_members() follows the links to list inherited state too.
ValueNames::ValueNames(CORBA::ValueDef_ptr v) {
  CORBA::String_var simple = v->name();
  name = CodeGenCPPUtil::ID(simple.in());
  qualified = qualified_name(v);
  const auto last = qualified.rfind("::");
  // The trailing "::" stays, so "A::B::V" gives "A::B::", while a top-level "V" gives an empty
  // scope.
  scope = last == std::string::npos ? std::string() : qualified.substr(0, last + 2);
  ObjVar<CORBA::Container> outer = v->defined_in();
  // Inside a module the outermost namespace carries "OBV_", so the class name takes it just at
  // global scope: OBV_M::V, but OBV_V.
  prefix = outer->def_kind() == CORBA::dk_Repository ? "OBV_" : "";
  CORBA::String_var repoid = v->id();
  id = repoid.in();
  ObjVar<CORBA::ValueDef> base_value = v->base_value();
  if (!CORBA::is_nil(base_value.in())) base = qualified_name(base_value.in());
}

std::string qualified_name(CORBA::Contained_ptr d) {
  CORBA::String_var absolute = d->absolute_name();
  // Drops the leading "::" of an absolute name: "::M::V" becomes "M::V".
  return CodeGenCPPUtil::ID(absolute.in()).substr(2);
}

bool supports_abstract_interface(CORBA::ValueDef_ptr v) {
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  for (CORBA::ULong i = 0; i < supported->length(); ++i) {
    if (supported[i]->def_kind() == CORBA::dk_AbstractInterface) return true;
  }
  return false;
}

namespace {

// The state members that v itself declares, in declaration order.
std::vector<StateMember> own_members(CORBA::ValueDef_ptr v) {
  std::vector<StateMember> members;
  // TRUE leaves out inherited members; they come from the base's own record, and all_members()
  // would otherwise list them twice.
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

}  // namespace

// v must not be nil, or there is no record to return. Records point at each other, so
// value_chains_ has to keep its elements' addresses across insertions.
const ValueChain& CodeGenCPPUtil::value_chain(CORBA::ValueDef_ptr v) {
  // The values from v up to the first base whose chain is known, nearest first; each is then worked out from the
  // one above it, so that only values never met before cost repository calls.
  std::vector<std::pair<std::string, ObjVar<CORBA::ValueDef>>> unknown;
  const ValueChain* known = nullptr;
  for (ObjVar<CORBA::ValueDef> at = CORBA::ValueDef::_duplicate(v); !CORBA::is_nil(at.in());) {
    CORBA::String_var id = at->id();
    if (auto found = value_chains_.find(id.in()); found != value_chains_.end()) {
      known = &found->second;
      break;
    }
    // Fetched before the next line moves the reference out of at.
    ObjVar<CORBA::ValueDef> base = at->base_value();
    unknown.emplace_back(id.in(), std::move(at));
    at = std::move(base);
  }
  for (auto next = unknown.rbegin(); next != unknown.rend(); ++next) {
    CORBA::ValueDef_ptr value = next->second.in();
    ValueChain chain;
    // Bases without state are skipped: if C derives from B, B from A, and B declares no members, C
    // links straight to A.
    if (known) chain.stateful = known->own.empty() ? known->stateful : known;
    chain.own = own_members(value);
    chain.custom = value->is_custom() || (known && known->custom);
    chain.holds_values = known && known->holds_values;
    for (const StateMember& member : chain.own)
      chain.holds_values = chain.holds_values || contains_a_valuetype(member.def.in());
    CORBA::ContainedSeq_var operations = value->contents(CORBA::dk_Operation, TRUE);
    CORBA::ContainedSeq_var attributes = value->contents(CORBA::dk_Attribute, TRUE);
    // Attributes count as well, since one operation or attribute anywhere in the chain makes the
    // OBV_ constructors protected.
    chain.operations = operations->length() > 0 || attributes->length() > 0 || (known && known->operations);
    known = &value_chains_.emplace(next->first, std::move(chain)).first->second;
  }
  return *known;
}

bool CodeGenCPPUtil::marshals_state(CORBA::ValueDef_ptr v) {
  const ValueChain& known = value_chain(v);
  if (!known.marshalled) {
    known.marshalled = is_marshallable(v) && (!params.pseudo || params.any);
  }
  return *known.marshalled;
}

bool CodeGenCPPUtil::may_cycle(CORBA::ValueDef_ptr v) {
  const ValueChain& known = value_chain(v);
  if (!known.circular) known.circular = check_for_possible_circle(v);
  return *known.circular;
}

bool CodeGenCPPUtil::declares_copy_members(CORBA::ValueDef_ptr v) {
  // Must agree with the conditions under which emit_Value() and emit_value_copy() write
  // _copy_members, because a derived value's copy calls it by name.
  return marshals_state(v) && !v->is_abstract() && !v->is_custom() && !may_cycle(v);
}

std::vector<StateMember> all_members(const ValueChain& chain) {
  std::vector<const ValueChain*> stateful;
  for (const ValueChain* at = chain.own.empty() ? chain.stateful : &chain; at; at = at->stateful)
    stateful.push_back(at);
  std::vector<StateMember> members;
  // The walk ran from v to its bases; reversing it puts the root's members first, the order of the
  // OBV_ constructor's parameters.
  for (auto at = stateful.rbegin(); at != stateful.rend(); ++at)
    members.insert(members.end(), (*at)->own.begin(), (*at)->own.end());
  return members;
}
