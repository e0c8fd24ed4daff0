// The checks that run before the C++ back end writes anything, for IDL that has no C++ mapping here; each
// offending definition is reported and no file is written.
//
// An operation or attribute of an interface that is not local travels on the wire, so everything it takes, gives
// and raises must have a marshaller; a local interface or a native among them has none.
//
// An operation, attribute or value initializer whose type has no C++ spelling in its role (an anonymous sequence as
// a parameter, which the standard's grammar does not allow but the front end reads) would leave a member out of its
// class.
//
// A generated marshaller is named after its type's scoped name with every "::" written as "_", so the types A_B::C
// and A::B_C would define one global pointer twice.
#include <map>

#include "backend/cpp/code_gen_cpp.h"
#include "syntax/idl_param.h"

namespace {

bool is_remote_interface(CORBA::DefinitionKind kind) {
  return kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface;
}

}  // namespace

bool CodeGenCPP::remote_types_travel(CORBA::Container_ptr scope) {
  bool travel = true;
  const auto report = [&](CORBA::Contained_ptr member, const char* what) {
    CORBA::String_var absolute = member->absolute_name();
    error(std::string(what) + absolute.in() +
          " belongs to an interface that is not local and so cannot take, give or raise a local interface or a native");
    travel = false;
  };
  const bool remote = is_remote_interface(scope->def_kind());
  CORBA::ContainedSeq_var contents = scope->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    CORBA::Contained_ptr member = contents[i].in();
    if (remote && member->def_kind() == CORBA::dk_Attribute) {
      ObjVar<CORBA::AttributeDef> attribute = CORBA::AttributeDef::_narrow(member);
      ObjVar<CORBA::IDLType> type = attribute->type_def();
      if (!is_marshallable(type.in())) report(member, "the attribute ");
    } else if (remote && member->def_kind() == CORBA::dk_Operation) {
      ObjVar<CORBA::OperationDef> operation = CORBA::OperationDef::_narrow(member);
      ObjVar<CORBA::IDLType> result = operation->result_def();
      bool marshallable = is_marshallable(result.in());
      CORBA::ParDescriptionSeq_var parameters = operation->params();
      for (CORBA::ULong p = 0; p < parameters->length(); ++p)
        marshallable = marshallable && is_marshallable(parameters[p].type_def.in());
      CORBA::ExceptionDefSeq_var exceptions = operation->exceptions();
      for (CORBA::ULong e = 0; e < exceptions->length(); ++e)
        marshallable = marshallable && is_marshallable(exceptions[e].in());
      if (!marshallable) report(member, "the operation ");
    } else if (ObjVar<CORBA::Container> nested = container_of(member); !CORBA::is_nil(nested.in())) {
      travel = remote_types_travel(nested.in()) && travel;
    }
  }
  return travel;
}

bool CodeGenCPP::marshaller_names_distinct(CORBA::Container_ptr scope, std::map<std::string, std::string>& named) {
  bool distinct = true;
  CORBA::ContainedSeq_var contents = scope->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    CORBA::Contained_ptr member = contents[i].in();
    if (is_named_by_scope(member->def_kind()) && is_marshallable(member)) {
      CORBA::String_var absolute = member->absolute_name();
      const std::string marshaller = marshaller_ref(member);
      const auto [first, fresh] = named.emplace(marshaller, absolute.in());
      if (!fresh && first->second != absolute.in()) {
        error("the static marshallers of " + first->second + " and " + absolute.in() + " would both be named " +
              marshaller + "; rename one of them");
        distinct = false;
      }
    }
    if (ObjVar<CORBA::Container> nested = container_of(member); !CORBA::is_nil(nested.in()))
      distinct = marshaller_names_distinct(nested.in(), named) && distinct;
  }
  return distinct;
}

bool CodeGenCPP::types_spelled(CORBA::Container_ptr scope) {
  bool spelled_all = true;
  const auto report = [&](const std::string& line) {
    error(line);
    spelled_all = false;
  };
  CORBA::ContainedSeq_var contents = scope->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    CORBA::Contained_ptr member = contents[i].in();
    CORBA::String_var absolute = member->absolute_name();
    if (member->def_kind() == CORBA::dk_Operation) {
      ObjVar<CORBA::OperationDef> operation = CORBA::OperationDef::_narrow(member);
      ObjVar<CORBA::IDLType> result = operation->result_def();
      bool spelled_here = spelled(result.in(), Role::result).has_value();
      CORBA::ParDescriptionSeq_var parameters = operation->params();
      for (CORBA::ULong p = 0; p < parameters->length(); ++p)
        spelled_here = spelled_here && spelled(parameters[p].type_def.in(), role_of(parameters[p].mode));
      if (!spelled_here) report(unspelled_operation(absolute.in()));
    } else if (member->def_kind() == CORBA::dk_Attribute) {
      ObjVar<CORBA::AttributeDef> attribute = CORBA::AttributeDef::_narrow(member);
      ObjVar<CORBA::IDLType> type = attribute->type_def();
      if (!spelled(type.in(), Role::result) || !spelled(type.in(), Role::in))
        report(unspelled_attribute(absolute.in()));
    } else if (ObjVar<CORBA::Container> nested = container_of(member); !CORBA::is_nil(nested.in())) {
      if (ObjVar<CORBA::ValueDef> value = CORBA::ValueDef::_narrow(member); !CORBA::is_nil(value.in())) {
        const std::string qualified = std::string(absolute.in()).substr(2);
        CORBA::InitializerSeq_var initializers = value->initializers();
        for (CORBA::ULong k = 0; k < initializers->length(); ++k) {
          const CORBA::StructMemberSeq& members = initializers[k].members;
          bool spelled_here = true;
          for (CORBA::ULong m = 0; m < members.length(); ++m)
            spelled_here = spelled_here && spelled(members[m].type_def.in(), Role::in);
          if (!spelled_here) report(unspelled_initializer(qualified + "_init::" + initializers[k].name.in()));
        }
      }
      spelled_all = types_spelled(nested.in()) && spelled_all;
    }
  }
  return spelled_all;
}
