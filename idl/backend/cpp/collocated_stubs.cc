// The collocated stubs: when the object behind a reference is served in this process by a servant of the
// interface's skeleton class, the call goes to the servant directly. Valuetypes and abstract interfaces are copied
// on the way in and out, so that the servant neither sees nor changes the caller's values (sharing between related
// parameters is kept); every other case takes the remote stub's way.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

namespace {

bool is_value(const CORBA::ParameterDescription& p) { return p.type->is_valuetype(); }
bool is_abstract(const CORBA::ParameterDescription& p) { return p.type->is_abstract_interface(); }
// An inout parameter satisfies both this test and is_out, so it is copied on the way in and again
// on the way out.
bool is_in(const CORBA::ParameterDescription& p) { return p.mode != CORBA::PARAM_OUT; }
bool is_out(const CORBA::ParameterDescription& p) { return p.mode != CORBA::PARAM_IN; }

// Whether two valuetype parameters may refer to one value: unless both are values of unrelated types.
bool related(const CORBA::ParameterDescription& a, const CORBA::ParameterDescription& b) {
  ObjVar<CORBA::ValueDef> va = CORBA::ValueDef::_narrow(a.type_def.in());
  ObjVar<CORBA::ValueDef> vb = CORBA::ValueDef::_narrow(b.type_def.in());
  // A value box or CORBA::ValueBase is no ValueDef, so nothing is known of its relatives.
  // Answering true only adds a pointer comparison to the generated code, whereas a wrong false
  // would give one shared value two copies.
  if (CORBA::is_nil(va.in()) || CORBA::is_nil(vb.in())) return true;
  CORBA::String_var ida = va->id();
  CORBA::String_var idb = vb->id();
  return va->is_a(idb.in()) || vb->is_a(ida.in());
}

}  // namespace

bool CodeGenCPPUtil::check_simple_clp_call(const CORBA::OperationDescription& d) {
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    CORBA::IDLType_ptr type = d.parameters[p].type_def.in();
    // The kind is taken without following aliases, so a typedef of a valuetype is judged by the
    // default case. A struct with a valuetype member is refused there, because the direct call
    // copies whole parameters and not values buried inside them.
    switch (type->def_kind()) {
      case CORBA::dk_Value:
      case CORBA::dk_Event:
      case CORBA::dk_ValueBox:
        break;
      case CORBA::dk_AbstractInterface:
        return false;
      default:
        if (contains_a_valuetype(type)) return false;
    }
  }
  return true;
}

void CodeGenCPPStub::emit_clp_constructors(CORBA::InterfaceDef_ptr i) {
  CORBA::String_var simple = i->name();
  CORBA::String_var absolute = i->absolute_name();
  // ID keeps the leading "::" of the absolute name and substr(2) drops it: ::M::S gives Q = M::S
  // and N = S, hence M::S_stub_clp::S_stub_clp.
  print({{"N", ID(simple.in())}, {"Q", ID(absolute.in()).substr(2)}}, R"(
    $Q$_stub_clp::$N$_stub_clp ()
    {
    }

    $Q$_stub_clp::$N$_stub_clp (PortableServer::POA_ptr poa, CORBA::Object_ptr obj)
      : CORBA::Object(*obj), PortableServer::StubBase(poa)
    {
    }

    $Q$_stub_clp::~$N$_stub_clp ()
    {
    }

  )");
}

// Writes the method in two stages: an attempt at the direct call, if the signature allows one, and
// then the call of the remote stub. The generated code reaches the second stage when there is no
// servant or it is not of the skeleton's class.
void CodeGenCPPStub::emit_poa_stub_method(const std::string& q, const std::string&,
                                          const CORBA::OperationDescription& d, CORBA::IDLType_ptr result) {
  const auto head = parameter_list(d);
  const auto result_type = spelled(result, Role::result);
  // Leaves before anything is written, so a signature that cannot be spelled yields no
  // half-finished function.
  if (!head || !result_type) return;
  CORBA::TypeCode_var result_tc = result->type();
  const std::string name = ID(d.name.in());

  o << "#ifndef ZORV_CONF_NO_POA" << std::endl << std::endl;
  o << *result_type << std::endl << q << "_stub_clp::" << name << *head << std::endl << "{" << std::endl << indent;
  // A result that is itself a valuetype can be copied by emit_clp_return; one that merely contains
  // a valuetype cannot, and the method then consists of the remote call alone.
  if (check_simple_clp_call(d) && (result_tc->is_valuetype() || !contains_a_valuetype(result))) {
    print({{"Q", q}}, R"(
      PortableServer::Servant _serv = _preinvoke ();
      if (_serv) {
        POA_$Q$ * _myserv = POA_$Q$::_narrow (_serv);
        if (_myserv) {
    )");
    // The template has opened two braces as plain text, which does not move the output's level;
    // the two indents do, and the two exdents below undo them.
    o << indent << indent;
    emit_clp_direct_call(d, result);
    // This _postinvoke serves the case where _narrow gave null. The direct call never gets here,
    // as each of its paths gives the servant back itself and then returns or throws.
    o << exdent << "}" << std::endl << "_postinvoke ();" << std::endl << exdent << "}" << std::endl << std::endl;
  }
  // The qualified name selects the base stub's method without virtual dispatch; an unqualified
  // call would enter this same method again.
  o << (result_tc->kind() != CORBA::tk_void ? "return " : "") << q << "_stub::" << name << "("
    << argument_list(d, "_par_") << ");" << std::endl;
  o << exdent << "}" << std::endl << std::endl << "#endif // ZORV_CONF_NO_POA" << std::endl << std::endl;
}

// The call on the servant _myserv, which the method then gives back with the POA's _postinvoke, also when the
// servant throws.
void CodeGenCPPStub::emit_clp_direct_call(const CORBA::OperationDescription& d, CORBA::IDLType_ptr result) {
  CORBA::TypeCode_var result_tc = result->type();
  const bool returns = result_tc->kind() != CORBA::tk_void;
  if (returns) {
    // The result and the copies are declared ahead of the try block, since the catch block and the
    // code after it use them. An array cannot be returned by value in C++, so its result is a
    // pointer to the slice.
    o << (result_tc->is_array() ? *spelled(result, Role::managed) + "_slice *" : *spelled(result, Role::plain))
      << " __res;" << std::endl
      << std::endl;
  }
  // The copies start null, so that the exception path can give back whatever was made.
  std::string arguments;
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    const CORBA::ParameterDescription& parameter = d.parameters[p];
    const bool copied = is_value(parameter) || is_abstract(parameter);
    if (copied) {
      o << *spelled(parameter.type_def.in(), Role::plain) << " _copy_of_par_" << ID(parameter.name.in()) << " = 0;"
        << std::endl;
    }
    // For a long a and a valuetype v the list becomes "_par_a, _copy_of_par_v": only values and
    // abstract interfaces are replaced by copies.
    arguments += std::string(p > 0 ? ", " : "") + (copied ? "_copy_of_par_" : "_par_") + ID(parameter.name.in());
  }
  if (d.contexts.length() > 0) arguments += std::string(d.parameters.length() > 0 ? ", " : "") + "_ctx";
  const bool guarded = !params.no_exceptions;
  if (guarded) o << "#ifdef HAVE_EXCEPTIONS" << std::endl << "try {" << std::endl << "#endif" << std::endl << indent;
  // Copying runs inside the try block because it may throw as well; the handler then gives back
  // the copies already made.
  emit_clp_copies_in(d);
  o << (returns ? "__res = " : "") << "_myserv->" << ID(d.name.in()) << "(" << arguments << ");" << std::endl;
  if (guarded) {
    o << exdent << "#ifdef HAVE_EXCEPTIONS" << std::endl << "}" << std::endl << "catch (...) {" << std::endl << indent;
    emit_clp_release_copies(d);
    // A oneway call tells the caller nothing, as when it goes to another process.
    o << "_myserv->_remove_ref();" << std::endl
      << "_postinvoke();" << std::endl
      << (d.mode == CORBA::OP_ONEWAY ? "return;" : "throw;") << std::endl
      << exdent << "}" << std::endl
      << "#endif" << std::endl
      << std::endl;
  }
  o << "_myserv->_remove_ref();" << std::endl << "_postinvoke ();" << std::endl;
  // The order matters from here: the outgoing values are made from the servant's copies, so those
  // may be released only afterwards, and the return statement has to come last.
  emit_clp_copies_out(d);
  emit_clp_release_copies(d);
  emit_clp_return(result);
}

// The servant's copies of the in and inout values. Of related values passed as one, one copy is made and shared.
void CodeGenCPPStub::emit_clp_copies_in(const CORBA::OperationDescription& d) {
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    const CORBA::ParameterDescription& parameter = d.parameters[p];
    // A pure out parameter brings nothing in, so its copy stays null until the servant sets it.
    if (!is_in(parameter)) continue;
    const std::string par = "_par_" + ID(parameter.name.in());
    const std::string copy = "_copy_of" + par;
    // An abstract interface holds either a value or an object reference, which is known only at
    // run time. A value is copied, while a reference, or nil, is duplicated; either way the copy
    // owns one reference.
    if (is_abstract(parameter)) {
      print({{"P", par}, {"C", copy}, {"T", value_type_name(parameter.type_def.in())}}, R"(
        if ($P$ && $P$->_to_value()) {
          $C$ = $T$::_downcast ($P$->_to_value()->_copy_value());
        }
        else {
          $C$ = $T$::_duplicate ($P$);
        }
      )");
      continue;
    }
    if (!is_value(parameter)) continue;
    const bool value_base = CodeGenCPPUtil::is_primitive(parameter.type_def.in(), CORBA::pk_value_base);
    const std::string cast = value_base ? "" : value_type_name(parameter.type_def.in()) + "::_downcast ";
    bool shared = false;
    // Writes one comparison per earlier related value, chained with else. For three parameters a,
    // b and c of one type, c is compared with a, then with b, and copied only if it is neither.
    // Here shared means that a comparison was written, not that the values are equal.
    for (CORBA::ULong j = 0; j < p; ++j) {
      const CORBA::ParameterDescription& earlier = d.parameters[j];
      if (!is_in(earlier) || !is_value(earlier) || !related(parameter, earlier)) continue;
      const std::string earlier_par = "_par_" + ID(earlier.name.in());
      // Both sides are cast to CORBA::ValueBase because pointers of different value types to one
      // object need not compare equal. The add_ref gives each parameter its own reference,
      // matching the one remove_ref that emit_clp_release_copies writes for it.
      print({{"ELSE", shared ? "else " : ""},
             {"P", par},
             {"J", earlier_par},
             {"C", copy},
             {"TO", cast + "((CORBA::ValueBase*)_copy_of" + earlier_par + ")"}},
            R"(
        $ELSE$if (((CORBA::ValueBase*)$P$)==((CORBA::ValueBase*)$J$)) {
          $C$ = $TO$;
          CORBA::add_ref ($C$);
        }
      )");
      shared = true;
    }
    if (shared) o << "else {" << std::endl << indent;
    // A null value stays null.
    o << copy << " = " << par << " ? " << cast << "(" << (value_base ? "" : "(CORBA::ValueBase*)") << par
      << "->_copy_value()) : 0;" << std::endl;
    if (shared) o << exdent << "}" << std::endl;
  }
}

// The caller's copies of the servant's out and inout values; an inout value the caller held is given back first.
void CodeGenCPPStub::emit_clp_copies_out(const CORBA::OperationDescription& d) {
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    const CORBA::ParameterDescription& parameter = d.parameters[p];
    if (!is_out(parameter)) continue;
    const std::string par = "_par_" + ID(parameter.name.in());
    const std::string copy = "_copy_of" + par;
    const bool inout = parameter.mode == CORBA::PARAM_INOUT;
    if (is_abstract(parameter)) {
      if (inout) o << "CORBA::release (" << par << ");" << std::endl;
      print({{"P", par}, {"C", copy}, {"T", value_type_name(parameter.type_def.in())}}, R"(
        if ($C$ && $C$->_to_value()) {
          $P$ = $T$::_downcast ($C$->_to_value()->_copy_value());
        }
        else {
          $P$ = $T$::_duplicate ($C$);
        }
      )");
      continue;
    }
    if (!is_value(parameter)) continue;
    // An out parameter carries no value from the caller, so only inout has something to give back.
    // The new value comes from the servant's copy and does not depend on the one dropped here.
    if (inout) o << "CORBA::remove_ref (" << par << ");" << std::endl;
    const bool value_base = CodeGenCPPUtil::is_primitive(parameter.type_def.in(), CORBA::pk_value_base);
    const std::string cast = value_base ? "" : value_type_name(parameter.type_def.in()) + "::_downcast ";
    bool shared = false;
    for (CORBA::ULong j = 0; j < p; ++j) {
      const CORBA::ParameterDescription& earlier = d.parameters[j];
      // Unlike on the way in, the parameters considered are those that go out, and an in
      // parameter's value is never handed back through another one.
      if (!is_out(earlier) || !is_value(earlier) || !related(parameter, earlier)) continue;
      const std::string earlier_copy = "_copy_of_par_" + ID(earlier.name.in());
      // The servant may have replaced its pointers, so its copies are compared and not the
      // caller's. On a match the caller's earlier parameter is reused, which works because the
      // loop has already assigned it.
      print({{"ELSE", shared ? "else " : ""},
             {"P", par},
             {"C", copy},
             {"J", earlier_copy},
             {"TO", cast + "((CORBA::ValueBase*)_par_" + ID(earlier.name.in()) + ")"}},
            R"(
        $ELSE$if (((CORBA::ValueBase*)$C$)==((CORBA::ValueBase*)$J$)) {
          $P$ = $TO$;
          CORBA::add_ref ($P$);
        }
      )");
      shared = true;
    }
    if (shared) o << "else {" << std::endl << indent;
    o << par << " = " << copy << " ? " << cast << "(" << (value_base ? "" : "(CORBA::ValueBase*)") << copy
      << "->_copy_value()) : 0;" << std::endl;
    if (shared) o << exdent << "}" << std::endl;
  }
}

// Covers every mode, out included, since the stub owns what the servant left in the copies. It is
// written on both the normal path and the exception path, where some copies may still be null.
void CodeGenCPPStub::emit_clp_release_copies(const CORBA::OperationDescription& d) {
  for (CORBA::ULong p = 0; p < d.parameters.length(); ++p) {
    const std::string copy = "_copy_of_par_" + ID(d.parameters[p].name.in());
    if (is_value(d.parameters[p])) o << "CORBA::remove_ref (" << copy << ");" << std::endl;
    if (is_abstract(d.parameters[p])) o << "CORBA::release (" << copy << ");" << std::endl;
  }
}

// A valuetype result is copied for the caller too, and the servant's given back.
void CodeGenCPPStub::emit_clp_return(CORBA::IDLType_ptr result) {
  // Each branch ends in a return statement, which keeps the generated method from going on to the
  // remote call after the servant has already run.
  CORBA::TypeCode_var tc = result->type();
  if (tc->kind() == CORBA::tk_void) {
    o << "return;" << std::endl;
    return;
  }
  const std::string plain = *spelled(result, Role::plain);
  if (tc->is_valuetype()) {
    const bool value_base = CodeGenCPPUtil::is_primitive(result, CORBA::pk_value_base);
    print({{"T", plain},
           {"COPY", value_base ? "__res->_copy_value ()"
                               : value_type_name(result) + "::_downcast ((CORBA::ValueBase*)__res->_copy_value ())"}},
          R"(
      $T$ __res2 = __res ? $COPY$ : 0;
      CORBA::remove_ref (__res);
      return __res2;
    )");
  } else if (tc->is_abstract_interface()) {
    // Both the copied value and the duplicated reference own a reference of their own, so the
    // servant's result is released in either case.
    print({{"T", plain}, {"N", value_type_name(result)}}, R"(
      $T$ __res2;
      if (__res && __res->_to_value()) {
        __res2 = $N$::_downcast (__res->_to_value()->_copy_value());
      }
      else {
        __res2 = $N$::_duplicate (__res);
      }
      CORBA::release (__res);
      return __res2;
    )");
  } else {
    // Other results pass through unchanged, and with them the ownership of any storage they point
    // to.
    o << "return __res;" << std::endl;
  }
}

std::string CodeGenCPPStub::value_type_name(CORBA::IDLType_ptr type) {
  ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(type);
  // CORBA::ValueBase is a primitive and has no scoped name, so callers that may meet it test for
  // pk_value_base first. For a typedef the result is the typedef's own name.
  ZORV_ASSERT(!CORBA::is_nil(contained.in()));
  return type_name(contained.in());
}
