// Valuetypes are reference counted and may refer to each other in cycles, which the ORB breaks at run time through
// _count_refs and _release_members. Here: which types can hold a value at all, which values can be part of a cycle,
// and the statements those two functions run for one member. A value box that holds values is a node of the graph
// like any value: it counts and releases what it holds, so that a cycle through a box is found and broken too.
#include <zorv/base/assert.h>

#include <map>
#include <string>
#include <vector>

#include "backend/cpp/code_gen_cpp_stub.h"

namespace {

using VisitedTypes = CodeGenCPPUtil::VisitedTypes;

// Records a named type unless it was examined before; false then. An anonymous type leads to one other type only
// and is never recorded: a cycle closes at a named one.
bool first_visit(CORBA::IRObject_ptr type, VisitedTypes& visited) {
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
  if (CORBA::is_nil(named.in())) return true;
  CORBA::String_var id = named->id();
  return visited.insert(id.in()).second;
}

// The member types of a struct or union, in declaration order (a union's entries, one per label).
std::vector<ObjVar<CORBA::IDLType>> member_types(CORBA::IRObject_ptr type) {
  std::vector<ObjVar<CORBA::IDLType>> types;
  if (type->def_kind() == CORBA::dk_Struct) {
    CORBA::StructMemberSeq_var members = ObjVar<CORBA::StructDef>(CORBA::StructDef::_narrow(type))->members();
    for (CORBA::ULong i = 0; i < members->length(); ++i)
      types.push_back(CORBA::IDLType::_duplicate(members[i].type_def.in()));
  } else {
    CORBA::UnionMemberSeq_var members = ObjVar<CORBA::UnionDef>(CORBA::UnionDef::_narrow(type))->members();
    for (CORBA::ULong i = 0; i < members->length(); ++i)
      types.push_back(CORBA::IDLType::_duplicate(members[i].type_def.in()));
  }
  return types;
}

// One walk of CodeGenCPPUtil::contains_a_valuetype: the answers the back end keeps by repository id, and the ids of
// the named types this walk has entered.
struct ValueWalk {
  std::map<std::string, bool>& known;
  VisitedTypes visited;
};

bool holds_value(CORBA::IRObject_ptr type, ValueWalk& walk);

// Whether the type is a value or leads to one through the types it holds.
bool leads_to_value(CORBA::IRObject_ptr type, ValueWalk& walk) {
  switch (type->def_kind()) {
    case CORBA::dk_Value:
    case CORBA::dk_Event:
    case CORBA::dk_ValueBox:
    case CORBA::dk_AbstractInterface:
      return true;
    case CORBA::dk_Primitive:
      return CodeGenCPPUtil::is_primitive(type, CORBA::pk_value_base);
    case CORBA::dk_Alias:
    case CORBA::dk_Sequence:
    case CORBA::dk_Array:
    case CORBA::dk_ValueMember:
      return holds_value(CodeGenCPPUtil::inner_type(type).in(), walk);
    case CORBA::dk_Struct:
    case CORBA::dk_Union:
      for (const auto& member : member_types(type)) {
        if (holds_value(member.in(), walk)) return true;
      }
      return false;
    default:
      return false;
  }
}

// Whether a value of the type can hold a valuetype, as far as this walk can tell: a named type met again answers
// no, since the walk examines what it holds elsewhere.
bool holds_value(CORBA::IRObject_ptr type, ValueWalk& walk) {
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
  if (CORBA::is_nil(named.in())) return leads_to_value(type, walk);
  CORBA::String_var id = named->id();
  if (const auto answer = walk.known.find(id.in()); answer != walk.known.end()) return answer->second;
  if (!walk.visited.insert(id.in()).second) return false;
  if (!leads_to_value(type, walk)) return false;
  // A value below is no artefact of the walk's order: the answer holds whatever walk asks again.
  walk.known.emplace(id.in(), true);
  return true;
}

}  // namespace

ObjVar<CORBA::IDLType> CodeGenCPPUtil::inner_type(CORBA::IRObject_ptr type) {
  switch (type->def_kind()) {
    case CORBA::dk_Alias:
      return ObjVar<CORBA::AliasDef>(CORBA::AliasDef::_narrow(type))->original_type_def();
    case CORBA::dk_ValueBox:
      return ObjVar<CORBA::ValueBoxDef>(CORBA::ValueBoxDef::_narrow(type))->original_type_def();
    case CORBA::dk_ValueMember:
      return ObjVar<CORBA::ValueMemberDef>(CORBA::ValueMemberDef::_narrow(type))->type_def();
    case CORBA::dk_Sequence:
      return ObjVar<CORBA::SequenceDef>(CORBA::SequenceDef::_narrow(type))->element_type_def();
    case CORBA::dk_Array:
      return ObjVar<CORBA::ArrayDef>(CORBA::ArrayDef::_narrow(type))->element_type_def();
    default:
      return CORBA::IDLType::_nil();
  }
}

const std::vector<ObjVar<CORBA::Contained>>& CodeGenCPPUtil::state_members(CORBA::ValueDef_ptr value) {
  CORBA::String_var id = value->id();
  if (auto known = state_of_.find(id.in()); known != state_of_.end()) return known->second;
  // The repository's own list of inherited contents walks every base again, which made a chain of n derived values
  // cost n squared; the same order built from the bases' remembered lists costs each value its own members only.
  std::vector<ObjVar<CORBA::Contained>> members;
  CORBA::ContainedSeq_var own = value->contents(CORBA::dk_ValueMember, TRUE);
  for (CORBA::ULong i = 0; i < own->length(); ++i) members.emplace_back(CORBA::Contained::_duplicate(own[i].in()));
  // The repository inherits the contents of an event's bases only for plain values.
  if (value->def_kind() == CORBA::dk_Value) {
    auto inherit = [&](CORBA::ValueDef_ptr base) {
      for (const auto& member : state_members(base)) members.emplace_back(CORBA::Contained::_duplicate(member.in()));
    };
    CORBA::ValueDefSeq_var abstract_bases = value->abstract_base_values();
    for (CORBA::ULong i = 0; i < abstract_bases->length(); ++i) inherit(abstract_bases[i].in());
    ObjVar<CORBA::ValueDef> base = value->base_value();
    if (!CORBA::is_nil(base.in())) inherit(base.in());
  }
  return state_of_.emplace(id.in(), std::move(members)).first->second;
}

bool CodeGenCPPUtil::contains_a_valuetype(CORBA::IRObject_ptr type) {
  ValueWalk walk{holds_value_, {}};
  if (holds_value(type, walk)) return true;
  // A type the walk met again answered no only for now; but everything the walk entered is reachable from this type,
  // and nothing reachable from it is a value.
  for (const std::string& id : walk.visited) holds_value_.emplace(id, false);
  return false;
}

bool CodeGenCPPUtil::check_for_possible_circle(CORBA::ValueDef_ptr root) {
  VisitedTypes visited;
  for (const auto& member : state_members(root)) {
    if (check_for_possible_circle_rek(root, member.in(), visited)) return true;
  }
  return false;
}

bool CodeGenCPPUtil::check_for_possible_circle_rek(CORBA::ValueDef_ptr root, CORBA::IRObject_ptr type,
                                                   VisitedTypes& visited) {
  if (!first_visit(type, visited)) return false;
  switch (type->def_kind()) {
    case CORBA::dk_ValueMember:
    case CORBA::dk_Alias:
    case CORBA::dk_ValueBox:
    case CORBA::dk_Sequence:
    case CORBA::dk_Array:
      return check_for_possible_circle_rek(root, inner_type(type).in(), visited);
    case CORBA::dk_Struct:
    case CORBA::dk_Union:
      for (const auto& member : member_types(type)) {
        if (check_for_possible_circle_rek(root, member.in(), visited)) return true;
      }
      return false;
    case CORBA::dk_Primitive:
      return CodeGenCPPUtil::is_primitive(type, CORBA::pk_value_base);
    case CORBA::dk_AbstractInterface:
      return true;
    case CORBA::dk_Value:
    case CORBA::dk_Event: {
      // An abstract value, or the root or one of its bases, may stand for the root itself; any other value leads
      // back only through its own state.
      ObjVar<CORBA::ValueDef> value = CORBA::ValueDef::_narrow(type);
      CORBA::String_var id = value->id();
      if (root->is_abstract() || value->is_abstract() || root->is_a(id.in())) return true;
      for (const auto& member : state_members(value.in())) {
        if (check_for_possible_circle_rek(root, member.in(), visited)) return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void CodeGenCPPStub::emit_ValueRekCheck(CORBA::IRObject_ptr type, const std::string& expr, int level) {
  if (contains_a_valuetype(type)) emit_value_walk(type, expr, level, false);
}

void CodeGenCPPStub::emit_ValueReleaser(CORBA::IRObject_ptr type, const std::string& expr, int level) {
  if (contains_a_valuetype(type)) emit_value_walk(type, expr, level, true);
}

void CodeGenCPPStub::emit_value_walk(CORBA::IRObject_ptr type, const std::string& expr, int level, bool release) {
  const std::string what = release ? "_release_members ()" : "_count_refs (_seen)";
  const std::string sum = count_refs_sum;
  switch (type->def_kind()) {
    case CORBA::dk_Primitive:
      if (!CodeGenCPPUtil::is_primitive(type, CORBA::pk_value_base)) return;
      [[fallthrough]];
    case CORBA::dk_ValueBox:
      // A box is a value of its own, which leads on into the graph when what it holds can hold values.
      if (type->def_kind() == CORBA::dk_ValueBox && !contains_a_valuetype(inner_type(type).in())) return;
      [[fallthrough]];
    case CORBA::dk_Value:
    case CORBA::dk_Event:
      print({{"X", expr}, {"CALL", release ? "" : sum + " += "}, {"W", what}}, R"(
        if ($X$) {
          $CALL$$X$->$W$;
        }
      )");
      if (release) o << expr << " = 0;" << std::endl;
      return;
    case CORBA::dk_AbstractInterface:
      print({{"X", expr}, {"CALL", release ? "" : sum + " += "}, {"W", what}}, R"(
        if ($X$ && $X$->_to_value()) {
          $CALL$$X$->_to_value()->$W$;
        }
      )");
      if (release) o << expr << " = 0;" << std::endl;
      return;
    case CORBA::dk_Struct:
    case CORBA::dk_Union:
      o << (release ? "" : sum + " += ") << expr << "." << what << ";" << std::endl;
      return;
    case CORBA::dk_Alias:
      emit_value_walk(inner_type(type).in(), expr, level, release);
      return;
    case CORBA::dk_Sequence:
    case CORBA::dk_Array: {
      const std::string index = count_refs_index + std::to_string(level);
      std::string bound;
      if (type->def_kind() == CORBA::dk_Sequence) {
        bound = expr + ".length()";
      } else {
        bound = std::to_string(ObjVar<CORBA::ArrayDef>(CORBA::ArrayDef::_narrow(type))->length());
      }
      // The outermost loop stands in a block of its own, which scopes its index.
      if (level == 0) o << "{" << std::endl << indent;
      o << "for (CORBA::ULong " << index << " = 0; " << index << " < " << bound << "; " << index << "++) {" << std::endl
        << indent;
      emit_value_walk(inner_type(type).in(), expr + "[" + index + "]", level + 1, release);
      o << exdent << "}" << std::endl;
      if (level == 0) o << exdent << "}" << std::endl;
      return;
    }
    default:
      return;
  }
}
