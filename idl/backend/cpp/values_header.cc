// The header side of a valuetype: the class that its OBV_ class and the application's class derive from, with pure
// virtual operations and state accessors, the factory class of its initializers, its TypeCode constant, and for a
// marshallable value its Any operators and marshaller.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/values.h"
#include "syntax/idl_param.h"

namespace {

std::string absolute_name(CORBA::Contained_ptr d) {
  CORBA::String_var absolute = d->absolute_name();
  return CodeGenCPPUtil::ID(absolute.in());
}

}  // namespace

void CodeGenCPPCommon::emit_Value(CORBA::ValueDef_ptr v) {
  ZORV_ASSERT(v->def_kind() == CORBA::dk_Value);
  set_name_prefix(v);
  emit_ForwardDcl(v);
  const ValueNames names(v);
  const bool marshallable = marshals_state(v);
  emit_value_class(v, marshallable);
  emit_value_factory_class(v);

  const std::string name = names.name;
  emit_type_code_decl(v, name);
  if (!marshallable) return;

  o.switchStream(1);
  save_name_prefix();
  set_name_prefix(CORBA::Container::_nil());
  if (params.any) {
    print({{"EP", params.export_prefix}, {"T", *spelled(v, Role::result)}}, R"(
      $EP$void operator<<=( CORBA::Any &a, const $T$ val );
      $EP$void operator<<=( CORBA::Any &a, $T$* val_ptr );
      $EP$CORBA::Boolean operator>>=( const CORBA::Any &a, $T$ & val_ptr );

    )");
  }
  emit_marshal_prototype(v);
  o.switchStream(0);
  restore_name_prefix();
}

std::vector<std::string> CodeGenCPPCommon::value_class_bases(CORBA::ValueDef_ptr v) {
  std::vector<std::string> bases;
  ObjVar<CORBA::ValueDef> base_value = v->base_value();
  if (!CORBA::is_nil(base_value.in())) bases.push_back(absolute_name(base_value.in()));
  CORBA::ValueDefSeq_var abstract_bases = v->abstract_base_values();
  for (CORBA::ULong i = 0; i < abstract_bases->length(); ++i) bases.push_back(absolute_name(abstract_bases[i].in()));
  if (bases.empty()) bases.emplace_back("CORBA::ValueBase");
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  for (CORBA::ULong i = 0; i < supported->length(); ++i) {
    if (supported[i]->def_kind() == CORBA::dk_AbstractInterface) bases.push_back(absolute_name(supported[i].in()));
  }
  if (v->is_custom()) bases.emplace_back("CORBA::CustomMarshal");
  return bases;
}

void CodeGenCPPCommon::emit_value_class(CORBA::ValueDef_ptr v, bool marshallable) {
  const ValueNames names(v);
  const std::string& n = names.name;
  print({{"EP", params.export_prefix}, {"N", n}}, R"(

    // Common definitions for valuetype $N$
    class $EP$$N$ : 
  )");
  o << indent;
  // The base list, one base a line.
  const std::vector<std::string> bases = value_class_bases(v);
  for (std::size_t i = 0; i < bases.size(); ++i)
    o << "virtual public " << bases[i] << (i + 1 < bases.size() ? "," : "") << std::endl;
  o << exdent << "{" << std::endl << indent << "public:" << std::endl << indent;
  print({{"N", n}}, R"(
    static $N$* _downcast (CORBA::ValueBase *);
    static $N$* _downcast (CORBA::AbstractBase *);

  )");
  emitLocalDecls(v);
  emitPrototypes(v, true);
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  for (CORBA::ULong i = 0; i < supported->length(); ++i) {
    if (supported[i]->def_kind() != CORBA::dk_Interface) continue;
    o << exdent << "public:" << std::endl << indent;
    emitPrototypes(supported[i].in(), true);
  }
  o << exdent << "public:" << std::endl << indent;
  const bool circular = may_cycle(v);
  if (marshallable && !v->is_abstract()) o << "CORBA::ValueBase * _copy_value ();" << std::endl;
  print({}, R"(
    CORBA::ValueDef_ptr get_value_def ();
    virtual void * _narrow_helper (const char *);
  )");
  if (marshallable) {
    print({}, R"(
      void _get_marshal_info (std::vector<std::string> &, CORBA::Boolean &);
      void _marshal_members (CORBA::DataEncoder &);
      CORBA::Boolean _demarshal_members (CORBA::DataDecoder &);
    )");
  }
  if (circular) {
    print({}, R"(
      CORBA::Long _count_refs (CORBA::ValueBase::visited * = 0);
      void _release_members ();
    )");
  }
  if (supports_abstract_interface(v)) o << "CORBA::ValueBase * _to_value ();" << std::endl;
  o << std::endl << exdent << "protected:" << std::endl << indent;
  print({{"N", n}}, R"(
    $N$ ();
    virtual ~$N$ ();
  )");
  if (declares_copy_members(v)) o << "void _copy_members (const " << n << "&);" << std::endl;
  o << std::endl << exdent << "private:" << std::endl << indent;
  print({{"N", n}}, R"(
    $N$ (const $N$ &);
    void operator= (const $N$ &);
  )");
  o << exdent << exdent << "};" << std::endl << std::endl;
}

void CodeGenCPPCommon::emit_value_factory_class(CORBA::ValueDef_ptr v) {
  CORBA::InitializerSeq_var initializers = v->initializers();
  if (initializers->length() == 0) return;
  const ValueNames names(v);
  print({{"EP", params.export_prefix}, {"N", names.name}}, R"(
    class $EP$$N$_init : public CORBA::ValueFactoryBase
    {
      public:
        virtual ~$N$_init ();
        static $N$_init * _downcast (CORBA::ValueFactory);
        void * _narrow_helper (const char *);

  )");
  o << indent << indent;
  // The factory stands outside the value's class, where the value's own types need their full names.
  const bool relative = use_rel_names(false);
  for (CORBA::ULong i = 0; i < initializers->length(); ++i) {
    const CORBA::StructMemberSeq& members = initializers[i].members;
    std::string parameters;
    for (CORBA::ULong m = 0; m < members.length(); ++m) {
      const auto type = spelled(members[m].type_def.in(), Role::in);
      if (!type) {
        error(unspelled_initializer(names.qualified + "_init::" + initializers[i].name.in()));
        continue;
      }
      parameters += (m > 0 ? ", " : "") + *type + " " + ID(members[m].name.in());
    }
    // An initializer may be named like a C++ keyword (factory new (...)), and is escaped like every other name.
    o << "virtual " << names.name << " * " << ID(initializers[i].name.in()) << " (" << parameters << ") = 0;"
      << std::endl;
  }
  use_rel_names(relative);
  o << std::endl << exdent << "protected:" << std::endl << indent;
  o << names.name << "_init ();" << std::endl;
  o << exdent << exdent << "};" << std::endl << std::endl;
}
