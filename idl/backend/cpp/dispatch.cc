// The dispatcher inside a skeleton's dispatch: finds the operation or attribute accessor that a request names, reads
// its arguments into variables of the skeleton's own, calls the servant and writes the reply. More than three entries
// are found through a switch on the hash of the name, which the generator computes with the very function the
// generated code calls; fewer are compared one after the other.
#include <zorv/base/assert.h>
#include <zorv/base/string_hash.h>

#include <set>
#include <tuple>
#include <vector>

#include "backend/cpp/code_gen_cpp_skel.h"
#include "syntax/idl_param.h"

namespace {

// The exceptions as the skeleton catches them: the absolute names of their classes.
std::vector<std::string> exception_names(CORBA::Repository_ptr repo, const CORBA::ExcDescriptionSeq& described) {
  // The order of the descriptions is kept and becomes the order of the catch clauses. An empty
  // sequence gives an empty list, for which emit_upcall writes no try block.
  std::vector<std::string> names;
  for (CORBA::ULong i = 0; i < described.length(); ++i) {
    ObjVar<CORBA::Contained> exception = repo->lookup_id(described[i].id.in());
    // lookup_id gives nil for an id the repository does not hold, and absolute_name() must not be
    // called on that.
    ZORV_ASSERT(!CORBA::is_nil(exception.in()));
    CORBA::String_var absolute = exception->absolute_name();
    names.push_back(CodeGenCPPUtil::ID(absolute.in()));
  }
  return names;
}

// What a variable of the type holds that the block must give back: strings, references, values, arrays and other
// variable-length data.
bool needs_release(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  // Arrays count even when their elements are of fixed length, because the skeleton holds an array
  // through a slice pointer and not as an object that cleans up after itself.
  return tc->is_array() || tc->is_variable();
}

}  // namespace

// Returns the smallest prime that is not below k, found with a sieve over odd numbers; values up
// to 3 come back unchanged, 0 and 1 included. For k = 9 the sieve marks 9 and 15, so the search
// starts at 9, skips it and returns 11.
CORBA::ULong CodeGenCPPSkel::get_prime_number(CORBA::ULong k) {
  if (k <= 3) return k;
  // Entry i of the sieve stands for the odd number 2i + 1; the prime sought lies below 2k.
  std::vector<bool> composite(k + 1, false);
  // A composite number up to 2k has a factor no greater than the square root of 2k, so larger a
  // need not be tried.
  for (CORBA::ULong a = 3; a * a <= 2 * k; a += 2) {
    if (composite[a / 2]) continue;
    // Starting at 3a and stepping by 2a visits odd multiples only, which are the ones with an
    // entry; m <= 2k keeps m / 2 within the k + 1 entries.
    for (CORBA::ULong m = 3 * a; m <= 2 * k; m += 2 * a) composite[m / 2] = true;
  }
  // An even k moves up to the next odd number and an odd k is itself the first candidate.
  // Bertrand's postulate puts a prime before 2k, so the search ends inside the sieve.
  CORBA::ULong candidate = k | 1;
  while (composite[candidate / 2]) candidate += 2;
  return candidate;
}

// Flattens the interface into one list of callable entries: for each attribute a reader and,
// unless it is readonly, a writer, followed by the operations. Attributes are put in the same
// shape as operations, so the emitters below need no case of their own for them.
std::vector<CodeGenCPPSkel::Upcall> CodeGenCPPSkel::get_dispatcher_list(CORBA::InterfaceDef_ptr i) {
  // Without gen_full_dispatcher inherited members are left out, and a request naming one of them
  // matches no comparison generated from this list.
  const CORBA::Boolean exclude_inherited = !params.gen_full_dispatcher;
  std::vector<Upcall> upcalls;
  ObjVar<CORBA::IDLType> void_type = repo->get_primitive(CORBA::pk_void);

  CORBA::ContainedSeq_var attributes = i->contents(CORBA::dk_Attribute, exclude_inherited);
  for (CORBA::ULong a = 0; a < attributes->length(); ++a) {
    ObjVar<CORBA::AttributeDef> attribute = CORBA::AttributeDef::_narrow(attributes[a].in());
    ZORV_ASSERT(!CORBA::is_nil(attribute.in()));
    CORBA::String_var name = attribute->name();
    CORBA::ExcDescriptionSeq get_exceptions, set_exceptions;
    // An attribute that does not narrow to ExtAttributeDef leaves both exception lists empty.
    if (ObjVar<CORBA::ExtAttributeDef> ext = CORBA::ExtAttributeDef::_narrow(attribute.in()); !CORBA::is_nil(ext)) {
      CORBA::ExtAttributeDescription_var described = ext->describe_attribute();
      get_exceptions = described->get_exceptions;
      set_exceptions = described->set_exceptions;
    }
    Upcall reader;
    reader.wire_name = std::string("_get_") + name.in();
    reader.function = ID(name.in());
    reader.result = attribute->type_def();
    reader.exceptions = exception_names(repo.in(), get_exceptions);
    // Kind (0 operation, 1 reader, 2 writer) and the index within the contents sequence order the
    // entries that share a hash in emit_dispatcher.
    reader.kind = 1;
    reader.index = a;
    upcalls.push_back(reader);
    if (attribute->mode() != CORBA::ATTR_NORMAL) continue;
    Upcall writer;
    writer.wire_name = std::string("_set_") + name.in();
    // Reader and writer call the same C++ name; the one argument added below selects the setting
    // overload.
    writer.function = ID(name.in());
    CORBA::ParameterDescription value;
    value.name = CORBA::string_dup("_value");
    value.type = attribute->type();
    value.type_def = attribute->type_def();
    value.mode = CORBA::PARAM_IN;
    writer.parameters.push_back(value);
    // The result is void and not nil, since the emitters call type() on it unconditionally. The
    // entry takes a reference of its own because void_type gives up its reference when this method
    // ends.
    writer.result = CORBA::IDLType::_duplicate(void_type.in());
    writer.exceptions = exception_names(repo.in(), set_exceptions);
    writer.kind = 2;
    writer.index = a;
    upcalls.push_back(writer);
  }

  CORBA::ContainedSeq_var operations = i->contents(CORBA::dk_Operation, exclude_inherited);
  for (CORBA::ULong j = 0; j < operations->length(); ++j) {
    ObjVar<CORBA::OperationDef> operation = CORBA::OperationDef::_narrow(operations[j].in());
    ZORV_ASSERT(!CORBA::is_nil(operation.in()));
    CORBA::String_var name = operation->name();
    Upcall upcall;
    upcall.wire_name = name.in();
    upcall.function = ID(name.in());
    CORBA::ParDescriptionSeq_var described = operation->params();
    for (CORBA::ULong p = 0; p < described->length(); ++p) upcall.parameters.push_back(described[p]);
    upcall.result = operation->result_def();
    CORBA::ExceptionDefSeq_var exceptions = operation->exceptions();
    for (CORBA::ULong e = 0; e < exceptions->length(); ++e) {
      CORBA::String_var absolute = exceptions[e]->absolute_name();
      upcall.exceptions.push_back(ID(absolute.in()));
    }
    upcall.oneway = operation->mode() == CORBA::OP_ONEWAY;
    CORBA::ContextIdSeq_var contexts = operation->contexts();
    upcall.contexts = contexts->length() > 0;
    upcall.kind = 0;
    upcall.index = j;
    upcalls.push_back(upcall);
  }
  return upcalls;
}

// Writes either a plain chain of comparisons or a switch whose cases hold such chains. A matching
// entry returns from the generated function; when none matches, control runs on to whatever is
// generated after this text.
void CodeGenCPPSkel::emit_dispatcher(const std::vector<Upcall>& upcalls) {
  if (upcalls.size() <= 3) {
    for (const Upcall& upcall : upcalls) emit_sii_method_dispatcher(upcall);
    return;
  }
  const auto n = static_cast<CORBA::ULong>(upcalls.size());
  // Half as many buckets again as entries, rounded up to a prime, keep collisions few: 4 entries
  // ask for 6 and get 7. The same p must go into the keys and into the generated switch, or the
  // case labels would not fit the hashes computed at run time.
  const CORBA::ULong p = get_prime_number(n + n / 2);
  // Sorting by hash brings colliding names together, so that each case label is written once. Kind
  // and index come before the pointer so that the output does not depend on addresses. The
  // pointers refer into upcalls, which must stay unchanged meanwhile.
  std::set<std::tuple<CORBA::ULong, int, CORBA::ULong, const Upcall*>> keys;
  for (const Upcall& upcall : upcalls)
    keys.emplace(zorv_string_hash(upcall.wire_name.c_str(), p), upcall.kind, upcall.index, &upcall);

  o << "switch (zorv_string_hash (__op, " << p << ")) {" << indent << std::endl;
  bool first = true;
  CORBA::ULong previous = 0;
  for (const auto& [hash, kind, index, upcall] : keys) {
    // The flag is needed because 0 is a possible hash: compared with the initial previous alone, a
    // first entry hashing to 0 would get no case label.
    if (first || hash != previous) {
      if (!first) o << "break;" << std::endl;
      o << exdent << "case " << hash << ":" << indent << std::endl;
    }
    first = false;
    previous = hash;
    emit_sii_method_dispatcher(*upcall);
  }
  o << "break;" << exdent << std::endl << "}" << std::endl;
}

// Writes the block for one entry. The string comparison is needed inside a case too, since
// different names can share a hash. Storage comes before read_args(), which fills the variables
// registered there, and the call comes after it.
void CodeGenCPPSkel::emit_sii_method_dispatcher(const Upcall& upcall) {
  print({{"W", upcall.wire_name}}, R"(
    if( strcmp( __op, "$W$" ) == 0 ) {
  )");
  o << indent;
  const std::string arguments = emit_upcall_storage(upcall);
  print({}, R"(

    if( !__req->read_args() )
      return true;

  )");
  emit_upcall(upcall, arguments);
  print({}, R"(
    __req->write_results();
    return true;
  )");
  o << exdent << "}" << std::endl;
}

// Declares the block's variables, registers them with the request and returns the argument list
// for the call. The list has a leading space and no trailing one, as in " _par_a, _par_b", or is
// empty; emit_upcall completes it.
std::string CodeGenCPPSkel::emit_upcall_storage(const Upcall& upcall) {
  // Storage for every argument and the result, each bound to a static any; out values of variable-length types are
  // handed to theirs after the call.
  std::vector<std::pair<CORBA::IDLType_ptr, std::string>> releases;
  std::string arguments;
  for (const CORBA::ParameterDescription& parameter : upcall.parameters) {
    CORBA::IDLType_ptr type = parameter.type_def.in();
    CORBA::TypeCode_var tc = type->type();
    const std::string var = "_par_" + ID(parameter.name.in());
    const bool out = parameter.mode == CORBA::PARAM_OUT;
    const bool array = tc->is_array();
    const bool variable = is_variable_for_sii(tc.in());
    if (array) {
      const std::string array_type = *spelled(type, Role::managed);
      // A variable-length out array is the servant's to make.
      o << array_type << "_slice* " << var << " = " << (out && variable ? "nullptr" : array_type + "_alloc()") << ";"
        << std::endl;
    } else {
      o << *spelled(type, out ? Role::plain : Role::managed) << " " << var << "{};" << std::endl;
    }
    o << "CORBA::StaticAny _sa_" << ID(parameter.name.in()) << "( " << marshaller_ref(type, true);
    // A variable-length out value has no storage to point to yet, so its any gets only the
    // marshaller here and its value after the call.
    if (!(out && variable)) o << ", " << (array ? "" : "&") << var << (out ? "" : marshaller_suffix(type, true));
    o << " );" << std::endl;
    // In and inout variables other than arrays have the managed type and release themselves. Out
    // variables have the plain type and arrays are bare slices in every direction, so these are
    // left to the guard.
    if ((out || array) && needs_release(type)) releases.emplace_back(type, var);
    arguments += std::string(arguments.empty() ? "" : ",") + " " + var + (out ? "" : marshaller_suffix(type, false));
  }
  if (!upcall.parameters.empty()) o << std::endl;

  CORBA::IDLType_ptr result = upcall.result.in();
  CORBA::TypeCode_var result_tc = result->type();
  if (result_tc->kind() != CORBA::tk_void) {
    const bool array = result_tc->is_array();
    if (array) {
      o << *spelled(result, Role::managed) << "_slice* _res = nullptr;" << std::endl;
    } else {
      o << *spelled(result, Role::plain) << " _res{};" << std::endl;
    }
    // Even a fixed-length array result is bound later, unlike a fixed-length out array: the
    // servant returns a pointer, whereas the out array was allocated above.
    o << "CORBA::StaticAny __res( " << marshaller_ref(result, true)
      << (array || is_variable_for_sii(result_tc.in()) ? "" : ", &_res") << " );" << std::endl;
    if (needs_release(result)) releases.emplace_back(result, "_res");
  }
  // The guard's lambda names the variables, so it must follow their declarations; it must also
  // precede read_args(), after which the block may return early.
  emit_release_guard(releases);

  for (const CORBA::ParameterDescription& parameter : upcall.parameters) {
    const char* direction = parameter.mode == CORBA::PARAM_IN    ? "in"
                            : parameter.mode == CORBA::PARAM_OUT ? "out"
                                                                 : "inout";
    o << "__req->add_" << direction << "_arg( &_sa_" << ID(parameter.name.in()) << " );" << std::endl;
  }
  // For void no __res was declared, so it must not be mentioned.
  if (result_tc->kind() != CORBA::tk_void) o << "__req->set_result( &__res );" << std::endl;
  return arguments;
}

// Writes the call, then binds the values the servant made, then the handlers for declared
// exceptions. Oneway operations get no handlers, since they have no reply to carry an exception.
void CodeGenCPPSkel::emit_upcall(const Upcall& upcall, std::string arguments) {
  const bool guarded = !params.no_exceptions && !upcall.oneway && !upcall.exceptions.empty();
  if (guarded) o << "#ifdef HAVE_EXCEPTIONS" << std::endl << "try {" << std::endl << "#endif" << indent << std::endl;
  // The context is the last argument. With one parameter the call reads f( _par_a, __req->ctx() ),
  // and with no parameters or context it is f().
  if (upcall.contexts) arguments += std::string(arguments.empty() ? "" : ",") + " __req->ctx()";
  if (!arguments.empty()) arguments += " ";
  CORBA::IDLType_ptr result = upcall.result.in();
  CORBA::TypeCode_var result_tc = result->type();
  const bool has_result = result_tc->kind() != CORBA::tk_void;
  o << (has_result ? "_res = " : "") << upcall.function << "(" << arguments << ");" << std::endl;
  // These anys were declared without a value; unless they are bound before write_results(), the
  // reply would lack what the servant returned.
  for (const CORBA::ParameterDescription& parameter : upcall.parameters) {
    CORBA::TypeCode_var tc = parameter.type_def->type();
    if (parameter.mode != CORBA::PARAM_OUT || !is_variable_for_sii(tc.in())) continue;
    o << "_sa_" << ID(parameter.name.in()) << ".value( " << marshaller_ref(parameter.type_def.in(), true) << ", _par_"
      << ID(parameter.name.in()) << " );" << std::endl;
  }
  if (has_result && (result_tc->is_array() || is_variable_for_sii(result_tc.in())))
    o << "__res.value( " << marshaller_ref(result, true) << ", _res );" << std::endl;
  if (!guarded) return;
  o << exdent << "#ifdef HAVE_EXCEPTIONS" << std::endl;
  // Each clause begins with the brace that closes the try block or the handler before it, and the
  // brace after the loop closes the last one. A handler writes the reply and returns itself, so
  // the write_results() that follows the call is not reached a second time.
  for (const std::string& exception : upcall.exceptions) {
    print({{"E", exception}}, R"(
      } catch( $E$_catch &_ex ) {
        __req->set_exception( _ex->_clone() );
        __req->write_results();
        return true;
    )");
  }
  o << "}" << std::endl << "#endif" << std::endl;
}

void CodeGenCPPSkel::emit_release_guard(const std::vector<std::pair<CORBA::IDLType_ptr, std::string>>& releases) {
  // With nothing to release, no guard is generated at all.
  if (releases.empty()) return;
  // Whatever way the block is left (the reply written, arguments that do not decode, an exception of the
  // servant's), what the variables hold goes back; each starts empty, so nothing is freed that was never made.
  o << "ZORV::ScopeExit _release( [&] {" << indent << std::endl;
  for (const auto& [type, variable] : releases) emit_release(type, variable);
  o << exdent << "} );" << std::endl;
}
