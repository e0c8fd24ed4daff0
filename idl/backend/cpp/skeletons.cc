// The POA section of the header: for every interface, and every value that supports a concrete interface, the
// skeleton class that servants derive from, and with --poa-ties a tie template that forwards each operation to an
// object of any class. The skeletons' members are defined in the skeleton file; the ties' here, since a template
// must be seen where it is used.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

namespace {

bool is_interface_kind(CORBA::DefinitionKind kind) {
  return kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface;
}

std::string scoped(CORBA::Contained_ptr d) {
  CORBA::String_var absolute = d->absolute_name();
  return CodeGenCPPUtil::ID(absolute.in()).substr(2);
}

}  // namespace

CORBA::InterfaceDef_ptr CodeGenCPPUtil::supporting_interface(CORBA::ValueDef_ptr v) {
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  for (CORBA::ULong i = 0; i < supported->length(); ++i) {
    if (supported[i]->def_kind() == CORBA::dk_Interface) return CORBA::InterfaceDef::_duplicate(supported[i].in());
  }
  return CORBA::InterfaceDef::_nil();
}

std::string CodeGenCPPUtil::poa_class_name(CORBA::Contained_ptr d) {
  ObjVar<CORBA::Container> scope = d->defined_in();
  CORBA::String_var simple = d->name();
  return (scope->def_kind() == CORBA::dk_Repository ? "POA_" : "") + ID(simple.in());
}

void CodeGenCPPCommon::emit_poa_obj(const IRObj& entry) {
  CORBA::IRObject_ptr object = entry.object.in();
  const CORBA::DefinitionKind kind = object->def_kind();
  if (check_for_included_defn(object, false) || entry.forward) return;
  if (!is_interface_kind(kind) && kind != CORBA::dk_Value) return;
  ObjVar<CORBA::Contained> d = CORBA::Contained::_narrow(object);
  CORBA::String_var absolute = d->absolute_name();
  if (db.is_in_forward_dcl(absolute.in())) return;
  ObjVar<CORBA::Container> scope = d->defined_in();
  enter_scope(scope.in(), "POA_");
  if (kind == CORBA::dk_Value) {
    ObjVar<CORBA::ValueDef> value = CORBA::ValueDef::_narrow(object);
    ObjVar<CORBA::InterfaceDef> supported = supporting_interface(value.in());
    if (CORBA::is_nil(supported.in())) return;
  }
  ObjVar<CORBA::Container> c = CORBA::Container::_narrow(object);
  emit_poa_skel(c.in());
  emit_poa_ties(c.in());
}

void CodeGenCPPCommon::emit_poa_skel(CORBA::Container_ptr c) {
  const CORBA::DefinitionKind kind = c->def_kind();
  if (kind == CORBA::dk_LocalInterface) return;
  ZORV_ASSERT(is_interface_kind(kind) || kind == CORBA::dk_Value);
  const bool relative = use_rel_names(false);
  ObjVar<CORBA::Contained> d = CORBA::Contained::_narrow(c);
  const std::string name = poa_class_name(d.in());
  ObjVar<CORBA::InterfaceDef> served = emit_poa_skel_head(c, d.in(), name);

  print({{"N", name}, {"I", "::" + scoped(served.in())}}, R"(
    {
      public:
        virtual ~$N$ ();
        $I$_ptr _this ();
        bool dispatch (CORBA::StaticServerRequest_ptr);
        virtual void invoke (CORBA::StaticServerRequest_ptr);
        virtual CORBA::Boolean _is_a (const char *);
        virtual CORBA::InterfaceDef_ptr _get_interface ();
        virtual char * _primary_interface (const PortableServer::ObjectId &, PortableServer::POA_ptr);

        virtual void * _narrow_helper (const char *);
  )");
  o << indent << indent;
  if (kind != CORBA::dk_Value) o << "static " << name << " * _narrow (PortableServer::Servant);" << std::endl;
  if (params.poa_stubs)
    o << "virtual CORBA::Object_ptr _make_stub (PortableServer::POA_ptr, CORBA::Object_ptr);" << std::endl;
  if (params.reflection) {
    const std::string raises =
        params.throw_decl ? " /* throw (Reflection::FormatNotSupported, CORBA::SystemException) */" : "";
    o << "virtual CORBA::Any * omg_get_ifr_metadata ()" << raises << ";" << std::endl;
    o << "virtual char * omg_get_xml_metadata ()" << raises << ";" << std::endl;
  }
  o << std::endl;
  emitPrototypes(served.in(), true);
  o << exdent << exdent;
  print({{"N", name}}, R"(
      protected:
        $N$ () {};

      private:
        $N$ (const $N$ &);
        void operator= (const $N$ &);
    };

  )");
  use_rel_names(relative);
}

CORBA::InterfaceDef_ptr CodeGenCPPCommon::emit_poa_skel_head(CORBA::Container_ptr c, CORBA::Contained_ptr d,
                                                             const std::string& name) {
  const std::string head = "class " + params.export_prefix + name + " :";

  // The interface whose operations the skeleton serves: the value's supporting one.
  ObjVar<CORBA::InterfaceDef> served;
  if (c->def_kind() == CORBA::dk_Value) {
    ObjVar<CORBA::ValueDef> value = CORBA::ValueDef::_narrow(c);
    served = supporting_interface(value.in());
    o << head << indent << std::endl << "virtual public POA_" << scoped(served.in());
    ObjVar<CORBA::ValueDef> base = value->base_value();
    if (!CORBA::is_nil(base.in())) {
      if (ObjVar<CORBA::InterfaceDef> inherited = supporting_interface(base.in()); !CORBA::is_nil(inherited.in()))
        o << "," << std::endl << "virtual public POA_" << scoped(base.in());
    }
    o << "," << std::endl << "virtual public " << scoped(d) << exdent << std::endl;
  } else {
    served = CORBA::InterfaceDef::_narrow(c);
    CORBA::InterfaceDefSeq_var bases = served->base_interfaces();
    if (bases->length() == 0) {
      o << head << " virtual public "
        << (params.reflection ? "POA_Reflection::IFRProvider" : "PortableServer::StaticImplementation") << std::endl;
    } else {
      o << head << indent << std::endl;
      if (params.reflection) o << "virtual public POA_Reflection::IFRProvider," << std::endl;
      for (CORBA::ULong i = 0; i < bases->length(); ++i) {
        o << "virtual public POA_" << scoped(bases[i].in()) << (i + 1 < bases->length() ? "," : "");
        if (i + 1 < bases->length()) o << std::endl;
      }
      o << exdent << std::endl;
    }
  }
  return served._retn();
}

void CodeGenCPPCommon::emit_poa_ties(CORBA::Container_ptr c) {
  const CORBA::DefinitionKind kind = c->def_kind();
  if (!params.poa_ties || kind == CORBA::dk_LocalInterface || kind == CORBA::dk_Value) return;
  const bool relative = use_rel_names(false);
  ObjVar<CORBA::InterfaceDef> interface = CORBA::InterfaceDef::_narrow(c);
  const std::string name = poa_class_name(interface.in());
  o << "template<class T>" << std::endl << "class " << params.export_prefix << name << "_tie :" << indent << std::endl;
  CORBA::InterfaceDefSeq_var bases = interface->base_interfaces();
  if (bases->length() == 0) o << "virtual public POA_Tie_Base<T>," << std::endl;
  for (CORBA::ULong i = 0; i < bases->length(); ++i)
    o << "virtual public POA_" << scoped(bases[i].in()) << "_tie<T>," << std::endl;
  o << "virtual public " << name << exdent << std::endl;
  print({{"N", name}}, R"(
    {
      public:
        $N$_tie (T &t)
          : POA_Tie_Base<T> (&t, PortableServer::POA::_nil(), FALSE)
        {}
        $N$_tie (T &t, PortableServer::POA_ptr _poa)
          : POA_Tie_Base<T> (&t, _poa, FALSE)
        {}
        $N$_tie (T *t, CORBA::Boolean _rel = TRUE)
          : POA_Tie_Base<T> (t, PortableServer::POA::_nil(), _rel)
        {}
        $N$_tie (T *t, PortableServer::POA_ptr _poa, CORBA::Boolean _rel = TRUE)
          : POA_Tie_Base<T> (t, _poa, _rel)
        {}
        virtual ~$N$_tie ();

        PortableServer::POA_ptr _default_POA ();

  )");
  o << indent << indent;
  emitPrototypes(interface.in(), false);
  o << exdent << exdent;
  print({{"N", name}}, R"(
      protected:
        $N$_tie () {};

      private:
        $N$_tie (const $N$_tie<T> &);
        void operator= (const $N$_tie<T> &);
    };

    template<class T>
    $N$_tie<T>::~$N$_tie ()
    {
    }

    template<class T>
    PortableServer::POA_ptr
    $N$_tie<T>::_default_POA ()
    {
      if (!CORBA::is_nil (POA_Tie_Base<T>::poa)) {
        return PortableServer::POA::_duplicate (POA_Tie_Base<T>::poa);
      }
      return PortableServer::ServantBase::_default_POA ();
    }

  )");
  emit_tie_forwarders(interface.in(), name);
  use_rel_names(relative);
}

void CodeGenCPPCommon::emit_tie_forwarders(CORBA::InterfaceDef_ptr interface, const std::string& name) {
  const std::string tie = name + "_tie<T>::";
  emit_tie_attribute_forwarders(interface, tie);
  emit_tie_operation_forwarders(interface, tie);
}

void CodeGenCPPCommon::emit_tie_attribute_forwarders(CORBA::InterfaceDef_ptr interface, const std::string& tie) {
  CORBA::ContainedSeq_var attributes = interface->contents(CORBA::dk_Attribute, TRUE);
  for (CORBA::ULong i = 0; i < attributes->length(); ++i) {
    ObjVar<CORBA::AttributeDef> attribute = CORBA::AttributeDef::_narrow(attributes[i].in());
    ZORV_ASSERT(!CORBA::is_nil(attribute.in()));
    ObjVar<CORBA::IDLType> type = attribute->type_def();
    CORBA::String_var simple = attribute->name();
    const auto result = spelled(type.in(), Role::result);
    const auto in = spelled(type.in(), Role::in);
    // The prototypes have reported a type that cannot be spelled.
    if (!result || !in) continue;
    print({{"R", *result}, {"F", tie + ID(simple.in())}, {"A", ID(simple.in())}}, R"(
      template<class T>
      $R$
      $F$ ()
      {
        return POA_Tie_Base<T>::ptr->$A$ ();
      }

    )");
    if (attribute->mode() != CORBA::ATTR_NORMAL) continue;
    print({{"P", *in}, {"F", tie + ID(simple.in())}, {"A", ID(simple.in())}}, R"(
      template<class T>
      void
      $F$ ($P$ value)
      {
        POA_Tie_Base<T>::ptr->$A$ (value);
      }

    )");
  }
}

void CodeGenCPPCommon::emit_tie_operation_forwarders(CORBA::InterfaceDef_ptr interface, const std::string& tie) {
  CORBA::ContainedSeq_var operations = interface->contents(CORBA::dk_Operation, TRUE);
  for (CORBA::ULong i = 0; i < operations->length(); ++i) {
    ObjVar<CORBA::OperationDef> operation = CORBA::OperationDef::_narrow(operations[i].in());
    ZORV_ASSERT(!CORBA::is_nil(operation.in()));
    ObjVar<CORBA::IDLType> result_type = operation->result_def();
    const auto result = spelled(result_type.in(), Role::result);
    std::string parameters, arguments;
    bool spellable = result.has_value();
    CORBA::ParDescriptionSeq_var described = operation->params();
    for (CORBA::ULong p = 0; p < described->length(); ++p) {
      const auto type = spelled(described[p].type_def.in(), role_of(described[p].mode));
      spellable = spellable && type;
      const std::string separator = p > 0 ? ", " : "";
      if (type) parameters += separator + *type + " " + ID(described[p].name.in());
      arguments += separator + ID(described[p].name.in());
    }
    if (!spellable) continue;
    CORBA::ContextIdSeq_var contexts = operation->contexts();
    if (contexts->length() > 0) {
      const std::string separator = described->length() > 0 ? ", " : "";
      parameters += separator + "CORBA::Context_ptr _ctx";
      arguments += separator + "_ctx";
    }
    CORBA::TypeCode_var tc = operation->result();
    CORBA::String_var simple = operation->name();
    print({{"R", *result},
           {"F", tie + ID(simple.in())},
           {"P", parameters},
           {"RET", tc->kind() == CORBA::tk_void ? "" : "return "},
           {"O", ID(simple.in())},
           {"A", arguments}},
          R"(
      template<class T>
      $R$
      $F$ ($P$)
      {
        $RET$POA_Tie_Base<T>::ptr->$O$ ($A$);
      }

    )");
  }
}
