// A valuetype's state in the source: the members through which the valuetype runtime copies a value, writes and
// reads its state, and finds and breaks reference cycles among values. Generated parameters and locals that a state
// member's accessor could be named like carry the prefix "__z_", which no IDL name can have.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_stub.h"
#include "backend/cpp/values.h"
#include "syntax/idl_param.h"

namespace {

// The definition kind of the type, aliases resolved.
CORBA::DefinitionKind resolved_kind(CORBA::IDLType_ptr type) {
  ObjVar<CORBA::IDLType> at = CORBA::IDLType::_duplicate(type);
  while (at->def_kind() == CORBA::dk_Alias) {
    ObjVar<CORBA::AliasDef> alias = CORBA::AliasDef::_narrow(at.in());
    at = alias->original_type_def();
  }
  return at->def_kind();
}

// A value without state of its own or of a base leaves the coder unnamed, since it does not touch it.
bool uses_coder(CORBA::ValueDef_ptr v, const ValueNames& names, const ValueChain& chain) {
  return v->is_custom() || !names.base.empty() || !chain.own.empty();
}

}  // namespace

void CodeGenCPPStub::emit_value_copy(CORBA::ValueDef_ptr v, const ValueNames& names, bool circular) {
  const std::string& n = names.name;
  const std::string& q = names.qualified;
  const ValueChain& chain = value_chain(v);
  if (!v->is_custom() && !circular) {
    print({{"Q", q}, {"N", n}}, R"(
      void
      $Q$::_copy_members (const $N$& __z_other)
      {
    )");
    o << indent;
    // The base's _copy_members copies the base's state and that of its own bases, so each value names one call and
    // not one for every base. A base without one (custom, cyclic) makes this value's copies go through a stream.
    if (ObjVar<CORBA::ValueDef> base = v->base_value(); !CORBA::is_nil(base.in()) && declares_copy_members(base.in()))
      o << names.base << "::_copy_members (__z_other);" << std::endl;
    for (const StateMember& member : chain.own) {
      CORBA::TypeCode_var tc = member.type->type();
      if (!tc->is_valuetype()) {
        o << member.name << " (__z_other." << member.name << "());" << std::endl;
        continue;
      }
      // A null member stays null in the copy.
      ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(member.type.in());
      const std::string type = CORBA::is_nil(named.in()) ? "CORBA::ValueBase" : type_name(named.in());
      print({{"V", *spelled(member.type.in(), Role::managed)}, {"T", type}, {"n", member.name}}, R"(
        $V$ _$n$ = __z_other.$n$() ? $T$::_downcast (__z_other.$n$()->_copy_value()) : 0;
        $n$ (_$n$);
      )");
    }
    o << exdent << "}" << std::endl << std::endl;
  }

  print({{"Q", q}}, R"(
    CORBA::ValueBase *
    $Q$::_copy_value ()
    {
  )");
  o << indent;
  // Member-wise copying keeps neither shared nor null values held in structs, unions or sequences, and cannot
  // reach the state of a custom base: such values are copied by writing and reading them.
  if (circular || chain.custom || chain.holds_values) {
    o << "return CORBA::ValueBase::_copy_value();" << std::endl;
  } else {
    print({{"N", n}, {"R", names.id}}, R"(
      std::vector<std::string> _dummy;
      std::string _repo_id = "$R$";
      $N$ * _res = _downcast (_create (_dummy, _repo_id));
      assert (_res != 0);
    )");
    o << "_res->_copy_members (*this);" << std::endl << "return _res;" << std::endl;
  }
  o << exdent << "}" << std::endl << std::endl;
}

// The local through which _marshal_members hands a member to its marshaller.
std::string CodeGenCPPStub::member_reference(const StateMember& member) {
  CORBA::TypeCode_var tc = member.type->type();
  if (tc->is_string()) return "const char *";
  if (tc->is_wstring()) return "const wchar_t *";
  if (tc->is_array() && !tc->is_alias()) return "_" + member.name + "_slice *";
  if (tc->is_array() || tc->is_objref() || tc->is_type_code() || tc->is_base_type() || tc->is_valuetype())
    return spelled(member.type.in(), Role::result).value_or("");
  if (tc->is_sequence() && !tc->is_alias()) return "_" + member.name + "_seq &";
  return spelled(member.type.in(), Role::managed).value_or("") + "&";
}

void CodeGenCPPStub::emit_value_marshalling(CORBA::ValueDef_ptr v, const ValueNames& names) {
  const bool truncatable = v->is_truncatable();
  ZORV_ASSERT(!truncatable || !names.base.empty());
  print({{"Q", names.qualified}, {"R", names.id}}, R"(
    void
    $Q$::_get_marshal_info (std::vector<std::string> & repoids, CORBA::Boolean & chunked)
    {
      repoids.push_back ("$R$");
  )");
  o << indent;
  if (truncatable) o << names.base << "::_get_marshal_info (repoids, chunked);" << std::endl;
  o << "chunked = " << (truncatable || v->is_custom() ? "TRUE" : "FALSE") << ";" << std::endl;
  o << exdent << "}" << std::endl << std::endl;
  emit_value_marshal_members(v, names);
  emit_value_demarshal_members(v, names);
}

void CodeGenCPPStub::emit_value_marshal_members(CORBA::ValueDef_ptr v, const ValueNames& names) {
  print({{"Q", names.qualified}, {"EC", uses_coder(v, names, value_chain(v)) ? "__z_ec" : ""}}, R"(
    void
    $Q$::_marshal_members (CORBA::DataEncoder &$EC$)
    {
  )");
  o << indent;
  if (v->is_custom()) {
    print({}, R"(
      // custom marshalling
      CORBA::DataOutputStream_impl os (__z_ec);
      marshal (&os);
    )");
  } else {
    if (!names.base.empty()) o << names.base << "::_marshal_members (__z_ec);" << std::endl;
    for (const StateMember& member : value_chain(v).own) {
      CORBA::TypeCode_var tc = member.type->type();
      print({{"L", member_reference(member)},
             {"n", member.name},
             {"M", marshaller_ref(member.type.in(), true)},
             {"A", tc->is_array() ? "" : "&"}},
            R"(
        $L$ _$n$ = $n$ ();
        $M$->marshal (__z_ec, $A$_$n$);
      )");
    }
  }
  o << exdent << "}" << std::endl << std::endl;
}

void CodeGenCPPStub::emit_value_demarshal_members(CORBA::ValueDef_ptr v, const ValueNames& names) {
  print({{"Q", names.qualified}, {"DC", uses_coder(v, names, value_chain(v)) ? "__z_dc" : ""}}, R"(
    CORBA::Boolean
    $Q$::_demarshal_members (CORBA::DataDecoder &$DC$)
    {
  )");
  o << indent;
  if (v->is_custom()) {
    print({}, R"(
      // custom marshalling
      CORBA::DataInputStream_impl is (__z_dc);
      unmarshal (&is);
      return is.is_okay();
    )");
  } else {
    if (!names.base.empty()) {
      print({{"B", names.base}}, R"(
        if (!$B$::_demarshal_members (__z_dc)) {
          return FALSE;
        }
      )");
    }
    for (const StateMember& member : value_chain(v).own) {
      print({{"V", spelled(member.type.in(), Role::managed).value_or("")},
             {"S", array_suffix(member.type.in())},
             {"n", member.name},
             {"M", marshaller_ref(member.type.in(), true)},
             {"X", marshaller_suffix(member.type.in(), true)}},
            R"(
        $V$ _$n$$S$;
        if (!$M$->demarshal (__z_dc, &_$n$$X$)) {
          return FALSE;
        }
        $n$ (_$n$);
      )");
    }
    o << "return TRUE;" << std::endl;
  }
  o << exdent << "}" << std::endl << std::endl;
}

void CodeGenCPPStub::emit_value_cycles(CORBA::ValueDef_ptr v, const ValueNames& names) {
  // Inherited members are visited too: a cycle through one of them must be found and broken like any other.
  std::vector<StateMember> leading;
  for (StateMember& member : all_members(value_chain(v))) {
    VisitedTypes visited;
    if (check_for_possible_circle_rek(v, member.def.in(), visited)) leading.push_back(std::move(member));
  }
  emit_value_count_refs(names, leading);
  emit_value_release_members(names, leading);
}

void CodeGenCPPStub::emit_value_count_refs(const ValueNames& names, const std::vector<StateMember>& leading) {
  emit_count_refs_frame(names.qualified, [&] {
    for (const StateMember& member : leading) emit_ValueRekCheck(member.type.in(), member.name + "()", 0);
  });
}

void CodeGenCPPStub::emit_value_release_members(const ValueNames& names, const std::vector<StateMember>& leading) {
  emit_release_members_frame(names.qualified, [&] {
    for (const StateMember& member : leading) {
      CORBA::TypeCode_var tc = member.type->type();
      const CORBA::DefinitionKind kind = resolved_kind(member.type.in());
      if (tc->is_valuetype()) {
        print({{"n", member.name}}, R"(
          if ($n$()) {
            $n$()->_release_members ();
          }
          $n$ (0);
        )");
      } else if (kind == CORBA::dk_AbstractInterface) {
        // The holder is reached through the modifier, as for value members.
        print({{"n", member.name}}, R"(
          if ($n$() && $n$()->_to_value()) {
            $n$()->_to_value()->_release_members ();
          }
          $n$ (0);
        )");
      } else {
        emit_ValueReleaser(member.type.in(), member.name + "()", 0);
      }
    }
  });
}

void CodeGenCPPStub::emit_count_refs_frame(const std::string& qualified, const std::function<void()>& members) {
  print({{"Q", qualified}, {"SUM", count_refs_sum}}, R"(
    CORBA::Long
    $Q$::_count_refs (CORBA::ValueBase::visited * _seen)
    {
      if (_seen) {
        if (_seen->find (this) != _seen->end()) {
          return -1;
        }
      }
      // Beyond the bound the graph counts as held from outside, so that nothing is collected on a guess.
      CORBA::ValueBase::WalkLevel __z_level;
      if (!__z_level) {
        return 1;
      }

      CORBA::Boolean __z_own = FALSE;
      CORBA::Long $SUM$ = _refcount_value() - 1;

      if (_seen == 0) {
        _seen = new CORBA::ValueBase::visited;
        __z_own = TRUE;
      }
      _seen->insert (this);

  )");
  o << indent;
  members();
  o << exdent;
  print({{"SUM", count_refs_sum}}, R"(

      if (__z_own) {
        delete _seen;
      }

      return $SUM$;
    }

  )");
}

void CodeGenCPPStub::emit_release_members_frame(const std::string& qualified, const std::function<void()>& members) {
  print({{"Q", qualified}}, R"(
    void
    $Q$::_release_members ()
    {
      if (_destructing) {
        return;
      }
      _destructing = true;
      // Beyond the bound the value keeps its members, and lets them go when its count falls to zero.
      CORBA::ValueBase::WalkLevel __z_level;
      if (!__z_level) {
        return;
      }
  )");
  o << indent;
  members();
  o << exdent << "}" << std::endl << std::endl;
}
