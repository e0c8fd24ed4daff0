// The skeleton text: for every interface of this file, and every value that supports one, the members of its POA_
// skeleton class. dispatch serves the interface's own operations, then asks the base skeletons; invoke answers
// BAD_OPERATION for a name that none knows.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_skel.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

namespace {

std::string scoped(CORBA::Contained_ptr d) {
  CORBA::String_var absolute = d->absolute_name();
  return CodeGenCPPUtil::ID(absolute.in()).substr(2);
}

}  // namespace

CodeGenCPPSkel::CodeGenCPPSkel(DB& db, IDLParam& params, CORBA::Container_ptr container)
    : CodeGen(container), CodeGenCPPUtil(db, params, container) {}

void CodeGenCPPSkel::emit_skel() {
  for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) {
    const IRObj& entry = *idl_objs[i];
    const CORBA::DefinitionKind kind = entry.object->def_kind();
    const bool interface = kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface;
    if ((!interface && kind != CORBA::dk_Value) || entry.forward) continue;
    if (check_for_included_defn(entry.object.in(), true) || is_implicit(entry.object.in())) continue;
    ObjVar<CORBA::Contained> d = CORBA::Contained::_narrow(entry.object.in());
    ObjVar<CORBA::InterfaceDef> served;
    if (interface) {
      served = CORBA::InterfaceDef::_narrow(entry.object.in());
    } else {
      ObjVar<CORBA::ValueDef> value = CORBA::ValueDef::_narrow(entry.object.in());
      served = supporting_interface(value.in());
      if (CORBA::is_nil(served.in())) continue;
    }
    CORBA::String_var absolute = d->absolute_name();
    if (db.is_in_forward_dcl(absolute.in()) || !params.poa) continue;
    ObjVar<CORBA::Container> scope = d->defined_in();
    set_name_prefix(scope.in());
    const bool relative = use_rel_names(false);
    emit_skel_members(d.in(), served.in());
    use_rel_names(relative);
  }
}

void CodeGenCPPSkel::emit_skel_members(CORBA::Contained_ptr d, CORBA::InterfaceDef_ptr served) {
  const std::string q = scoped(d);
  const std::string served_name = type_name(served);
  CORBA::String_var id = served->id();
  print({{"Q", q}, {"N", poa_class_name(d)}, {"I", served_name}, {"R", id.in()}}, R"(

    // PortableServer Skeleton Class for interface $Q$
    POA_$Q$::~$N$()
    {
    }

    $I$_ptr
    POA_$Q$::_this ()
    {
      CORBA::Object_var obj = PortableServer::ServantBase::_this();
      return $I$::_narrow (obj);
    }

  )");
  emit_is_a(d, served, q);
  emit_skel_interface(q, id.in());
  emit_skel_options(served, q, served_name);
  emit_dispatch(d, served, q);
  print({{"Q", q}}, R"(
    void
    POA_$Q$::invoke (CORBA::StaticServerRequest_ptr __req)
    {
      if (dispatch (__req)) {
        return;
      }

      CORBA::Exception * ex =
        new CORBA::BAD_OPERATION (0, CORBA::COMPLETED_NO);
      __req->set_exception (ex);
      __req->write_results();
    }

  )");
}

void CodeGenCPPSkel::emit_skel_interface(const std::string& q, const char* id) {
  print({{"Q", q}, {"R", id}}, R"(
    CORBA::InterfaceDef_ptr
    POA_$Q$::_get_interface ()
    {
      // The interface repository's own types may be unknown here, so the test stays a pointer's.
      CORBA::InterfaceDef_ptr ifd = PortableServer::ServantBase::_get_interface ("$R$");

      if (!ifd) {
        zorv_throw (CORBA::OBJ_ADAPTER (0, CORBA::COMPLETED_NO));
      }

      return ifd;
    }

    char *
    POA_$Q$::_primary_interface (const PortableServer::ObjectId &, PortableServer::POA_ptr)
    {
      return CORBA::string_dup ("$R$");
    }

  )");
}

void CodeGenCPPSkel::emit_skel_options(CORBA::InterfaceDef_ptr served, const std::string& q,
                                       const std::string& served_name) {
  if (params.reflection) {
    emit_ifr_metadata(served, q);
    print({{"Q", q}}, R"(
      char *
      POA_$Q$::omg_get_xml_metadata ()
      {
        throw Reflection::FormatNotSupported ();
      }

    )");
  }
  if (params.poa_stubs) {
    print({{"Q", q}, {"I", served_name}}, R"(
      CORBA::Object_ptr
      POA_$Q$::_make_stub (PortableServer::POA_ptr poa, CORBA::Object_ptr obj)
      {
        return new $I$_stub_clp (poa, obj);
      }

    )");
  }
}

void CodeGenCPPSkel::emit_is_a(CORBA::Contained_ptr d, CORBA::InterfaceDef_ptr served, const std::string& q) {
  o << "CORBA::Boolean" << std::endl
    << "POA_" << q << "::_is_a (const char * repoid)" << std::endl
    << "{" << indent << std::endl;
  const auto yes_if = [&](const std::string& test) {
    print({{"T", test}}, R"(
      if ($T$) {
        return TRUE;
      }
    )");
  };
  if (d->def_kind() == CORBA::dk_Value) {
    yes_if("POA_" + scoped(served) + "::_is_a (repoid)");
    ObjVar<CORBA::ValueDef> value = CORBA::ValueDef::_narrow(d);
    ObjVar<CORBA::ValueDef> base = value->base_value();
    if (!CORBA::is_nil(base.in())) {
      if (ObjVar<CORBA::InterfaceDef> inherited = supporting_interface(base.in()); !CORBA::is_nil(inherited.in()))
        yes_if("POA_" + scoped(base.in()) + "::_is_a (repoid)");
    }
  } else {
    CORBA::String_var id = served->id();
    yes_if(std::string("strcmp (repoid, \"") + id.in() + "\") == 0");
    // Every object of a plain interface is a CORBA::Object too, which remote callers may ask.
    if (served->def_kind() == CORBA::dk_Interface) yes_if("strcmp (repoid, \"IDL:omg.org/CORBA/Object:1.0\") == 0");
    CORBA::InterfaceDefSeq_var bases = served->base_interfaces();
    for (CORBA::ULong i = 0; i < bases->length(); ++i) yes_if("POA_" + scoped(bases[i].in()) + "::_is_a (repoid)");
    if (params.reflection) yes_if("POA_Reflection::IFRProvider::_is_a (repoid)");
  }
  o << "return FALSE;" << exdent << std::endl << "}" << std::endl << std::endl;
}

void CodeGenCPPSkel::emit_dispatch(CORBA::Contained_ptr d, CORBA::InterfaceDef_ptr served, const std::string& q) {
  o << "bool" << std::endl
    << "POA_" << q << "::dispatch (CORBA::StaticServerRequest_ptr __req)" << std::endl
    << "{" << indent << std::endl;
  const auto delegate = [&](const std::string& skeleton) {
    print({{"S", skeleton}}, R"(
      if (POA_$S$::dispatch (__req)) {
        return true;
      }

    )");
  };
  if (d->def_kind() == CORBA::dk_Value) {
    delegate(scoped(served));
    ObjVar<CORBA::ValueDef> value = CORBA::ValueDef::_narrow(d);
    ObjVar<CORBA::ValueDef> base = value->base_value();
    if (!CORBA::is_nil(base.in())) {
      CORBA::InterfaceDefSeq_var supported = base->supported_interfaces();
      for (CORBA::ULong i = 0; i < supported->length(); ++i) {
        if (supported[i]->def_kind() == CORBA::dk_Interface) delegate(scoped(supported[i].in()));
      }
    }
  } else {
    const std::vector<Upcall> upcalls = get_dispatcher_list(served);
    const bool guarded = !params.no_exceptions && !upcalls.empty();
    // An interface without operations answers no request itself; the others ask for the name once.
    if (upcalls.empty()) {
      o << "static_cast<void>(__req);" << std::endl;
    } else {
      o << "const char *__op = __req->op_name();" << std::endl;
    }
    if (guarded) o << "#ifdef HAVE_EXCEPTIONS" << std::endl << "try {" << std::endl << "#endif" << indent << std::endl;
    emit_dispatcher(upcalls);
    if (guarded) {
      // A servant's system exception goes to the caller as it is; anything else it throws is UNKNOWN, save the
      // unwinding of a cancelled thread, which must go on.
      o << exdent;
      print({}, R"(
        #ifdef HAVE_EXCEPTIONS
        } catch( CORBA::SystemException_catch &_ex ) {
          __req->set_exception( _ex->_clone() );
          __req->write_results();
          return true;
        }
        ZORV_CATCH_FORCED_UNWIND
        catch( ... ) {
          CORBA::UNKNOWN _ex (CORBA::OMGVMCID | 1, CORBA::COMPLETED_MAYBE);
          __req->set_exception (_ex->_clone());
          __req->write_results ();
          return true;
        }
        #endif
      )");
    }
    o << std::endl;
    CORBA::InterfaceDefSeq_var bases = served->base_interfaces();
    for (CORBA::ULong i = 0; i < bases->length(); ++i) delegate(scoped(bases[i].in()));
    if (params.reflection) delegate("Reflection::IFRProvider");
  }
  o << "return false;" << exdent << std::endl << "}" << std::endl << std::endl;
}
