// The source side of a valuetype: the members that identify and narrow it, the order of all its parts, its
// TypeCode constant, marshaller and Any operators. Its state's members, its factory and its OBV_ class have files of
// their own.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_stub.h"
#include "backend/cpp/values.h"
#include "syntax/idl_param.h"

void CodeGenCPPStub::emit_Value(CORBA::ValueDef_ptr v) {
  ZORV_ASSERT(v->def_kind() == CORBA::dk_Value);
  const ValueNames names(v);
  const bool marshallable = marshals_state(v);
  const bool circular = may_cycle(v);
  emit_container(v);
  o << std::endl;
  emit_value_identity(v, names);
  if (marshallable && !v->is_abstract()) emit_value_copy(v, names, circular);
  if (marshallable) emit_value_marshalling(v, names);
  if (circular) emit_value_cycles(v, names);
  if (supports_abstract_interface(v)) {
    print({{"Q", names.qualified}}, R"(
      CORBA::ValueBase *
      $Q$::_to_value ()
      {
        return this;
      }

    )");
  }
  emit_value_factory(v, names);
  // Under --pseudo the header declares no POA classes.
  if (params.poa && !params.pseudo) emit_value_poa_narrow(v, names);
  CORBA::TypeCode_var tc = v->type();
  emit_type_code_def(v, tc.in());
  if (marshallable) emit_marshaller(v);
  if (marshallable && params.any) emit_value_any(v);
  if (!v->is_abstract()) emit_obv_definitions(v, names);
}

void CodeGenCPPStub::emit_value_identity(CORBA::ValueDef_ptr v, const ValueNames& names) {
  print({{"N", names.name}, {"Q", names.qualified}}, R"(
    // valuetype $N$
    $Q$::$N$ ()
    {
    }

    $Q$::~$N$ ()
    {
    }

  )");
  emit_value_narrow_helper(v, names);

  // A null abstract reference is no value of any kind.
  print({{"Q", names.qualified}, {"R", names.id}}, R"(
    $Q$ *
    $Q$::_downcast (CORBA::ValueBase * vb) 
    {
      void * p;
      if (vb && ((p = vb->_narrow_helper ("$R$")))) {
        return ($Q$ *) p;
      }
      return 0;
    }

    $Q$ *
    $Q$::_downcast (CORBA::AbstractBase * vb) 
    {
      return vb ? _downcast (vb->_to_value()) : 0;
    }

    CORBA::ValueDef_ptr
    $Q$::get_value_def () 
    {
      CORBA::ORB_var orb = CORBA::ORB_instance ("zorv-local-orb");
      CORBA::Object_var irobj = 
        orb->resolve_initial_references ("InterfaceRepository");
      CORBA::Repository_var ifr = CORBA::Repository::_narrow (irobj);
      if (CORBA::is_nil (ifr)) {
        return CORBA::ValueDef::_nil ();
      }

      CORBA::Contained_var cv = ifr->lookup_id ("$R$");
      return CORBA::ValueDef::_narrow (cv);
    }

  )");
}

void CodeGenCPPStub::emit_value_narrow_helper(CORBA::ValueDef_ptr v, const ValueNames& names) {
  CORBA::ValueDefSeq_var abstract_bases = v->abstract_base_values();
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  print({{"Q", names.qualified}}, R"(
    void *
    $Q$::_narrow_helper (const char * repoid)
    {
  )");
  o << indent;
  std::vector<std::string> asked;
  if (!names.base.empty()) asked.push_back(names.base);
  for (CORBA::ULong i = 0; i < abstract_bases->length(); ++i) {
    CORBA::String_var absolute = abstract_bases[i]->absolute_name();
    asked.push_back(ID(absolute.in()));
  }
  for (CORBA::ULong i = 0; i < supported->length(); ++i) {
    if (supported[i]->def_kind() != CORBA::dk_Interface) asked.push_back(qualified_name(supported[i].in()));
  }
  if (!asked.empty()) o << "void * p;" << std::endl;
  print({{"R", names.id}}, R"(
    if (strcmp (repoid, "$R$") == 0) {
      return (void *) this;
    }
  )");
  for (const std::string& base : asked) {
    print({{"B", base}}, R"(
      if ((p = $B$::_narrow_helper (repoid)) != NULL) {
        return p;
      }
    )");
  }
  o << "return NULL;" << std::endl << exdent << "}" << std::endl << std::endl;
}

void CodeGenCPPStub::emit_value_poa_narrow(CORBA::ValueDef_ptr v, const ValueNames& names) {
  // The skeleton of a value that supports a concrete interface narrows to that interface's skeletons.
  auto concrete = [](CORBA::ValueDef_ptr value) {
    std::vector<std::string> found;
    CORBA::InterfaceDefSeq_var supported = value->supported_interfaces();
    for (CORBA::ULong i = 0; i < supported->length(); ++i) {
      if (supported[i]->def_kind() == CORBA::dk_Interface) found.push_back(qualified_name(supported[i].in()));
    }
    return found;
  };
  const auto own = concrete(v);
  if (own.empty()) return;
  std::vector<std::string> asked{own.back()};
  if (ObjVar<CORBA::ValueDef> base = v->base_value(); !CORBA::is_nil(base.in())) {
    const auto inherited = concrete(base.in());
    asked.insert(asked.end(), inherited.begin(), inherited.end());
  }
  print({{"Q", names.qualified}}, R"(
    #ifndef ZORV_CONF_NO_POA

    void *
    POA_$Q$::_narrow_helper (const char * repoid)
    {
      void * p;
  )");
  o << indent;
  for (const std::string& interface : asked) {
    print({{"I", interface}}, R"(
      if ((p = POA_$I$::_narrow_helper (repoid)) != NULL) {
        return p;
      }
    )");
  }
  print({}, R"(
    return NULL;
  )");
  o << exdent << "}" << std::endl << std::endl << "#endif // ZORV_CONF_NO_POA" << std::endl << std::endl;
}

void CodeGenCPPStub::emit_value_any(CORBA::ValueDef_ptr v) {
  // The value goes in by a copy, or gives up the caller's reference, and comes out as the Any's own. A graph that
  // cannot be written (nested beyond the bound that its readers take) raises MARSHAL instead of leaving the Any empty.
  print({{"T", *spelled(v, Role::result)}, {"M", marshaller_ref(v, true)}}, R"(
    void
    operator<<=( CORBA::Any &_a, const $T$ _val )
    {
      CORBA::StaticAny _sa ($M$, &_val);
      if (!_a.from_static_any (_sa))
        zorv_throw (CORBA::MARSHAL (0, CORBA::COMPLETED_NO));
    }

    void
    operator<<=( CORBA::Any &_a, $T$* _val_ptr )
    {
      CORBA::ValueBase_var _val = *_val_ptr;
      CORBA::StaticAny _sa ($M$, _val_ptr);
      if (!_a.from_static_any (_sa))
        zorv_throw (CORBA::MARSHAL (0, CORBA::COMPLETED_NO));
    }

    CORBA::Boolean
    operator>>=( const CORBA::Any &_a, $T$ &_val_ptr )
    {
      void *_p;
      if (_a.to_static_any ($M$, _p)) {
        _val_ptr = *($T$ *) _p;
        return TRUE;
      }
      return FALSE;
    }

  )");
}
