// The source text of an interface: its class's destructor and narrowing, its TypeCode constant, marshaller and any
// operators, the skeleton's narrowing, and the stub methods that send each call as a static request.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

namespace {

CORBA::OperationDescription describe(CORBA::OperationDef_ptr op) {
  CORBA::OperationDescription d;
  d.name = op->name();
  d.id = op->id();
  d.mode = op->mode();
  CORBA::ContextIdSeq_var contexts = op->contexts();
  d.contexts = contexts.in();
  CORBA::ParDescriptionSeq_var parameters = op->params();
  d.parameters = parameters.in();
  CORBA::ExceptionDefSeq_var exceptions = op->exceptions();
  d.exceptions.length(exceptions->length());
  for (CORBA::ULong e = 0; e < exceptions->length(); ++e) d.exceptions[e].id = exceptions[e]->id();
  return d;
}

// An accessor has the attribute's name, no id and no result TypeCode; a setter takes "_value".
CORBA::OperationDescription describe(CORBA::AttributeDef_ptr attribute, bool setter) {
  CORBA::OperationDescription d;
  d.name = attribute->name();
  d.id = CORBA::string_dup("");
  d.mode = CORBA::OP_NORMAL;
  ObjVar<CORBA::ExtAttributeDef> extended = CORBA::ExtAttributeDef::_narrow(attribute);
  if (!CORBA::is_nil(extended.in())) {
    CORBA::ExceptionDefSeq_var exceptions = setter ? extended->set_exceptions() : extended->get_exceptions();
    d.exceptions.length(exceptions->length());
    for (CORBA::ULong e = 0; e < exceptions->length(); ++e) d.exceptions[e].id = exceptions[e]->id();
  }
  if (setter) {
    d.parameters.length(1);
    d.parameters[0].name = CORBA::string_dup("_value");
    d.parameters[0].type = attribute->type();
    d.parameters[0].type_def = attribute->type_def();
    d.parameters[0].mode = CORBA::PARAM_IN;
  }
  return d;
}

const char* mode_word(CORBA::ParameterMode mode) {
  switch (mode) {
    case CORBA::PARAM_IN:
      return "in";
    case CORBA::PARAM_OUT:
      return "out";
    case CORBA::PARAM_INOUT:
      return "inout";
  }
  ZORV_UNREACHABLE();
}

}  // namespace

std::vector<CodeGenCPPStub::Operation> CodeGenCPPStub::operations_of(CORBA::InterfaceDef_ptr i) {
  std::vector<Operation> operations;
  CORBA::ContainedSeq_var attributes = i->contents(CORBA::dk_Attribute, TRUE);
  for (CORBA::ULong a = 0; a < attributes->length(); ++a) {
    ObjVar<CORBA::AttributeDef> attribute = CORBA::AttributeDef::_narrow(attributes[a].in());
    ZORV_ASSERT(!CORBA::is_nil(attribute.in()));
    CORBA::String_var name = attribute->name();
    CORBA::String_var id = attribute->id();
    operations.push_back({std::string("_get_") + name.in(), describe(attribute.in(), false),
                          ObjVar<CORBA::IDLType>(lookup_attribute_by_id(id.in()))});
    if (attribute->mode() == CORBA::ATTR_NORMAL) {
      operations.push_back({std::string("_set_") + name.in(), describe(attribute.in(), true),
                            ObjVar<CORBA::IDLType>(repo->get_primitive(CORBA::pk_void))});
    }
  }
  CORBA::ContainedSeq_var contents = i->contents(CORBA::dk_Operation, TRUE);
  for (CORBA::ULong k = 0; k < contents->length(); ++k) {
    ObjVar<CORBA::OperationDef> op = CORBA::OperationDef::_narrow(contents[k].in());
    ZORV_ASSERT(!CORBA::is_nil(op.in()));
    CORBA::String_var name = op->name();
    CORBA::String_var id = op->id();
    operations.push_back({name.in(), describe(op.in()), ObjVar<CORBA::IDLType>(lookup_result_by_id(id.in()))});
  }
  return operations;
}

std::optional<std::string> CodeGenCPPStub::parameter_list(const CORBA::OperationDescription& d) {
  std::string list = "(";
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    const CORBA::ParameterDescription& parameter = d.parameters[p];
    const Role role = parameter.mode == CORBA::PARAM_IN    ? Role::in
                      : parameter.mode == CORBA::PARAM_OUT ? Role::out
                                                           : Role::inout;
    const auto type = spelled(parameter.type_def.in(), role);
    if (!type) return std::nullopt;
    list += std::string(p > 0 ? "," : "") + " " + *type + " _par_" + ID(parameter.name.in());
  }
  if (d.contexts.length() > 0) list += std::string(d.parameters.length() > 0 ? ", " : "") + "CORBA::Context_ptr _ctx";
  if (d.parameters.length() > 0 || d.contexts.length() > 0) list += " ";
  return list + ")";
}

std::string CodeGenCPPStub::argument_list(const CORBA::OperationDescription& d, const char* prefix) {
  std::string list;
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    list += std::string(p > 0 ? ", " : "") + prefix + ID(d.parameters[p].name.in());
  }
  if (d.contexts.length() > 0) list += std::string(d.parameters.length() > 0 ? ", " : "") + "_ctx";
  return list;
}

void CodeGenCPPStub::emit_Interface(CORBA::InterfaceDef_ptr i) {
  const CORBA::DefinitionKind kind = i->def_kind();
  ZORV_ASSERT(kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface);
  const bool local = kind == CORBA::dk_LocalInterface;
  emit_container(i);
  // Names qualified from file scope, whatever the nested writers left.
  set_name_prefix(CORBA::Container::_nil());
  emit_interface_base(i);
  CORBA::TypeCode_var tc = i->type();
  emit_type_code_def(i, tc.in());
  if (!local) emit_marshaller(i);
  if (params.any && !local) emit_interface_any(i);
  o << std::endl;
  if (local || params.pseudo) return;

  CORBA::String_var simple = i->name();
  CORBA::String_var absolute = i->absolute_name();
  const std::string n = ID(simple.in());
  const std::string q = ID(absolute.in()).substr(2);
  print({{"N", n}, {"Q", q}}, R"(
    /*
     * Stub interface for class $N$
     */

    $Q$_stub::~$N$_stub()
    {
    }

  )");
  if (kind == CORBA::dk_AbstractInterface || answers_to_object(i)) {
    print({{"Q", q}}, R"(
      CORBA::Object_ptr
      $Q$_stub::_to_object ()
      {
        return this;
      }

    )");
  }
  if (params.poa) emit_skeleton_narrowing(i);
  const std::string stub = q + "_stub";
  for (Operation& op : operations_of(i)) {
    emit_sii_stub_method(stub, op.wire_name, op.description, op.result.in());
    if (params.poa && params.poa_stubs) emit_poa_stub_method(q, op.wire_name, op.description, op.result.in());
  }
}

// The destructor and _narrow_helper of the interface's class, which answers for the interface and its bases.
void CodeGenCPPStub::emit_interface_base(CORBA::InterfaceDef_ptr i) {
  CORBA::String_var simple = i->name();
  CORBA::String_var absolute = i->absolute_name();
  CORBA::String_var id = i->id();
  const std::string n = ID(simple.in());
  const std::string q = ID(absolute.in()).substr(2);
  const Holes holes = {{"N", n}, {"Q", q}, {"R", id.in()}};
  print(holes, R"(

    /*
     * Base interface for class $N$
     */

    $Q$::~$N$()
    {
    }

    void *
    $Q$::_narrow_helper( const char *_repoid )
    {
      if( strcmp( _repoid, "$R$" ) == 0 )
        return (void *)this;
  )");
  o << indent;
  for (const std::string& base : bases_of(i).names) {
    print({{"B", base.substr(2)}}, R"(
      {
        void *_p;
        if ((_p = $B$::_narrow_helper( _repoid )))
          return _p;
      }
    )");
  }
  o << exdent;
  print({}, R"(
      return NULL;
    }

  )");
  emit_interface_narrowing(i);
}

// The narrowing functions: the object's own answer, then for a remote reference the stub that the server confirms,
// else nil; an abstract interface looks behind an abstract reference for a value first.
void CodeGenCPPStub::emit_interface_narrowing(CORBA::InterfaceDef_ptr i) {
  const CORBA::DefinitionKind kind = i->def_kind();
  const bool abstract = kind == CORBA::dk_AbstractInterface;
  // A local object and a pseudo interface are never reached through a remote reference.
  const bool remote = kind != CORBA::dk_LocalInterface && !params.pseudo;
  CORBA::String_var simple = i->name();
  CORBA::String_var absolute = i->absolute_name();
  CORBA::String_var id = i->id();
  const std::string n = ID(simple.in());
  const std::string q = ID(absolute.in()).substr(2);
  const Holes holes = {{"N", n}, {"Q", q}, {"R", id.in()}};
  emit_object_narrowing(holes, q, abstract, remote);
  emit_abstract_base_narrowing(holes, abstract);
  if (answers_to_object(i)) {
    print(holes, R"(
      CORBA::Object_ptr
      $Q$::_to_object ()
      {
        return this;
      }

    )");
  }
}

void CodeGenCPPStub::emit_object_narrowing(Holes holes, const std::string& q, bool abstract, bool remote) {
  print(holes, R"(
    $Q$_ptr
    $Q$::_narrow( CORBA::Object_ptr _obj )
    {
  )");
  o << indent;
  if (remote) o << q << (abstract ? "_stub* _o;" : "_ptr _o;") << std::endl;
  print(holes, R"(
    if( !CORBA::is_nil( _obj ) ) {
      void *_p;
      if( (_p = _obj->_narrow_helper( "$R$" )))
        return _duplicate( ($Q$_ptr) _p );
  )");
  if (remote) {
    o << indent;
    print(holes, R"(
      if (!strcmp (_obj->_repoid(), "$R$") || _obj->_is_a_remote ("$R$")) {
        _o = new $Q$_stub;
        _o->CORBA::Object::operator=( *_obj );
        return _o;
      }
    )");
    o << exdent;
  }
  o << exdent;
  print(holes, R"(
      }
      return _nil();
    }

  )");
}

void CodeGenCPPStub::emit_abstract_base_narrowing(Holes holes, bool abstract) {
  // A peer may send a null abstract interface, which is nil here as it was there.
  print(holes, R"(
    $Q$_ptr
    $Q$::_narrow( CORBA::AbstractBase_ptr _obj )
    {
      if( !_obj )
        return _nil();
  )");
  if (abstract) {
    print(holes, R"(
        $N$_ptr _o = _downcast (_obj->_to_value());
        if (CORBA::is_nil (_o)) {
          _o = _narrow (_obj->_to_object());
        }
        else {
          _duplicate (_o);
        }
        return _o;
      }

      $Q$_ptr
      $Q$::_downcast (CORBA::ValueBase * vb)
      {
        void * p;
        if (vb && ((p = vb->_narrow_helper ("$R$")))) {
          return ($Q$ *) p;
        }
        return _nil();
      }

    )");
  } else {
    print(holes, R"(
        return _narrow (_obj->_to_object());
      }

    )");
  }
}

void CodeGenCPPStub::emit_interface_any(CORBA::InterfaceDef_ptr i) {
  print({{"I", *spelled(i, Role::plain)}, {"M", marshaller_ref(i)}}, R"(
    void
    operator<<=( CORBA::Any &_a, const $I$ _obj )
    {
      CORBA::StaticAny _sa ($M$, &_obj);
      _a.from_static_any (_sa);
    }

    void
    operator<<=( CORBA::Any &_a, $I$* _obj_ptr )
    {
      CORBA::StaticAny _sa ($M$, _obj_ptr);
      _a.from_static_any (_sa);
      CORBA::release (*_obj_ptr);
    }

    CORBA::Boolean
    operator>>=( const CORBA::Any &_a, $I$ &_obj )
    {
      $I$ *p;
      if (_a.to_static_any ($M$, (void *&)p)) {
        _obj = *p;
        return TRUE;
      }
      return FALSE;
    }

  )");
}

void CodeGenCPPStub::emit_skeleton_narrowing(CORBA::InterfaceDef_ptr i) {
  CORBA::String_var absolute = i->absolute_name();
  CORBA::String_var id = i->id();
  const std::string q = ID(absolute.in()).substr(2);
  const InterfaceBases bases = bases_of(i);
  const Holes holes = {{"Q", q}, {"R", id.in()}};
  print(holes, R"(
    #ifndef ZORV_CONF_NO_POA

    void *
    POA_$Q$::_narrow_helper (const char * repoid)
    {
  )");
  o << indent;
  if (!bases.names.empty()) o << "void * p;" << std::endl;
  print(holes, R"(
    if (strcmp (repoid, "$R$") == 0) {
      return (void *) this;
    }
  )");
  for (const std::string& base : bases.names) {
    print({{"B", base.substr(2)}}, R"(
      if ((p = POA_$B$::_narrow_helper (repoid)) != NULL) 
      {
        return p;
      }
    )");
  }
  o << exdent;
  print(holes, R"(
      return NULL;
    }

    POA_$Q$ *
    POA_$Q$::_narrow (PortableServer::Servant serv) 
    {
      void * p;
      if ((p = serv->_narrow_helper ("$R$")) != NULL) {
        serv->_add_ref ();
        return (POA_$Q$ *) p;
      }
      return NULL;
    }

  )");
  if (params.poa_stubs) emit_clp_constructors(i);
  print({}, R"(
    #endif // ZORV_CONF_NO_POA

  )");
}

void CodeGenCPPStub::emit_sii_stub_method(const std::string& stub, const std::string& wire,
                                          const CORBA::OperationDescription& d, CORBA::IDLType_ptr result) {
  const auto head = parameter_list(d);
  const auto result_type = spelled(result, Role::result);
  // The header's declarations reported the types that no C++ parameter can have.
  if (!head || !result_type) return;
  o << *result_type << " " << stub << "::" << ID(d.name.in()) << *head << std::endl << "{" << std::endl << indent;
  emit_sii_holders(d, result);
  emit_sii_request(wire, d, result);
  emit_sii_raise(d);
  emit_sii_results(d, result);
  o << exdent << "}" << std::endl << std::endl << std::endl;
}

// A static any per argument over the caller's variable, and one for the result.
void CodeGenCPPStub::emit_sii_holders(const CORBA::OperationDescription& d, CORBA::IDLType_ptr result) {
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    const CORBA::ParameterDescription& parameter = d.parameters[p];
    const std::string name = ID(parameter.name.in());
    const bool out = parameter.mode == CORBA::PARAM_OUT;
    o << "CORBA::StaticAny _sa_" << name << "( " << marshaller_ref(parameter.type_def.in());
    // An out value that the marshaller allocates has no variable of the caller's to go into.
    if (!(out && is_variable_for_sii(parameter.type.in()))) {
      o << ", " << (parameter.type->is_array() ? "" : "&") << "_par_" << name
        << (out && parameter.type->is_variable() ? ".ptr()" : "");
    }
    o << " );" << std::endl;
  }
  CORBA::TypeCode_var tc = result->type();
  if (tc->kind() == CORBA::tk_void) return;
  if (is_variable_for_sii(tc.in()) || tc->is_array()) {
    o << "CORBA::StaticAny __res( " << marshaller_ref(result) << " );" << std::endl;
    return;
  }
  // The variable's address goes to the marshaller; a fixed-length one starts value-initialised, which also keeps
  // the compiler from seeing it read unset.
  const std::string init = variable_initialization(result);
  o << *spelled(result, Role::plain) << " _res" << (init.empty() ? "{}" : init) << ";" << std::endl;
  o << "CORBA::StaticAny __res( " << marshaller_ref(result) << ", &_res );" << std::endl;
}

void CodeGenCPPStub::emit_sii_request(const std::string& wire, const CORBA::OperationDescription& d,
                                      CORBA::IDLType_ptr result) {
  o << std::endl << "CORBA::StaticRequest __req( this, \"" << wire << "\" );" << std::endl;
  if (d.contexts.length() > 0) {
    o << "__req.set_context( _ctx );" << std::endl
      << "CORBA::ContextList_var _clist = new CORBA::ContextList;" << std::endl;
    for (CORBA::ULong c = 0; c < d.contexts.length(); ++c)
      o << "_clist->add( \"" << d.contexts[c].in() << "\" );" << std::endl;
    o << "__req.set_context_list( _clist );" << std::endl;
  }
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    o << "__req.add_" << mode_word(d.parameters[p].mode) << "_arg( &_sa_" << ID(d.parameters[p].name.in()) << " );"
      << std::endl;
  }
  CORBA::TypeCode_var tc = result->type();
  if (tc->kind() != CORBA::tk_void) o << "__req.set_result( &__res );" << std::endl;
  o << std::endl << (d.mode == CORBA::OP_ONEWAY ? "__req.oneway();" : "__req.invoke();") << std::endl << std::endl;
}

// The declared user exceptions with their marshallers, so that they arrive typed; the list ends with 0.
void CodeGenCPPStub::emit_sii_raise(const CORBA::OperationDescription& d) {
  if (params.no_exceptions) {
    print({}, R"(
      {
        CORBA::Exception *_ex;
        if( (_ex = __req.exception()) )
          CORBA::Exception::_throw_failed( _ex );
      }
    )");
    return;
  }
  o << "zorv_sii_throw( &__req, " << std::endl << indent;
  for (CORBA::ULong e = 0; e < d.exceptions.length(); ++e) {
    ObjVar<CORBA::Contained> raised = repo->lookup_id(d.exceptions[e].id.in());
    ZORV_ASSERT(!CORBA::is_nil(raised.in()));
    o << marshaller_ref(raised.in()) << ", \"" << d.exceptions[e].id.in() << "\"," << std::endl;
  }
  o << "0);" << std::endl << exdent;
}

// What the marshaller allocated passes to the caller's out variables and to the result.
void CodeGenCPPStub::emit_sii_results(const CORBA::OperationDescription& d, CORBA::IDLType_ptr result) {
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    const CORBA::ParameterDescription& parameter = d.parameters[p];
    if (parameter.mode != CORBA::PARAM_OUT || !is_variable_for_sii(parameter.type.in())) continue;
    const std::string name = ID(parameter.name.in());
    o << "_par_" << name << " = (" << *spelled(parameter.type_def.in(), Role::managed)
      << (parameter.type->is_array() ? "_slice" : "") << "*) _sa_" << name << "._retn();" << std::endl;
  }
  CORBA::TypeCode_var tc = result->type();
  if (tc->kind() == CORBA::tk_void) return;
  if (is_variable_for_sii(tc.in()) || tc->is_array()) {
    o << "return (" << *spelled(result, Role::managed) << (tc->is_array() ? "_slice" : "") << "*) __res._retn();"
      << std::endl;
  } else {
    o << "return _res;" << std::endl;
  }
}
