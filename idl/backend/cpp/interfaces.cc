// The header text of an interface: the abstract class through which clients see it, its TypeCode constant, its any
// operators and marshaller declaration, and the stub classes for remote objects and for servants in this process.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "syntax/idl_param.h"

namespace {

const char* kind_word(CORBA::DefinitionKind kind) {
  switch (kind) {
    case CORBA::dk_Interface:
      return "interface";
    case CORBA::dk_AbstractInterface:
      return "abstract interface";
    case CORBA::dk_LocalInterface:
      return "local interface";
    default:
      ZORV_UNREACHABLE();
  }
}

// "virtual public" before each base, a comma after each but the last, one per line.
void write_bases(Output& o, const std::vector<std::string>& bases) {
  for (std::size_t b = 0; b < bases.size(); ++b) {
    o << "virtual public " << bases[b] << (b + 1 < bases.size() ? "," : "") << std::endl;
  }
}

}  // namespace

CodeGenCPPUtil::InterfaceBases CodeGenCPPUtil::bases_of(CORBA::InterfaceDef_ptr i) {
  InterfaceBases bases;
  CORBA::InterfaceDefSeq_var direct = i->base_interfaces();
  for (CORBA::ULong b = 0; b < direct->length(); ++b) {
    CORBA::String_var absolute = direct[b]->absolute_name();
    bases.names.push_back(ID(absolute.in()));
    switch (direct[b]->def_kind()) {
      case CORBA::dk_Interface:
        bases.plain = true;
        break;
      case CORBA::dk_AbstractInterface:
        bases.abstract = true;
        break;
      case CORBA::dk_LocalInterface:
        bases.local = true;
        break;
      default:
        ZORV_UNREACHABLE();
    }
    bases.abstract_ancestor = bases.abstract_ancestor || direct[b]->def_kind() == CORBA::dk_AbstractInterface ||
                              has_abstract_ancestor(direct[b].in());
  }
  return bases;
}

bool CodeGenCPPUtil::has_abstract_ancestor(CORBA::InterfaceDef_ptr i) {
  // Remembered, since asking every base again made a chain of n derived interfaces cost n squared, and a lattice
  // of diamonds far more.
  CORBA::String_var id = i->id();
  if (auto known = abstract_ancestor_.find(id.in()); known != abstract_ancestor_.end()) return known->second;
  const bool found = bases_of(i).abstract_ancestor;
  abstract_ancestor_.emplace(id.in(), found);
  return found;
}

bool CodeGenCPPUtil::answers_to_object(CORBA::InterfaceDef_ptr i) {
  return i->def_kind() != CORBA::dk_AbstractInterface && has_abstract_ancestor(i);
}

void CodeGenCPPCommon::emit_Interface(CORBA::InterfaceDef_ptr i) {
  const CORBA::DefinitionKind kind = i->def_kind();
  ZORV_ASSERT(kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface);
  const bool abstract = kind == CORBA::dk_AbstractInterface;
  const bool local = kind == CORBA::dk_LocalInterface;
  CORBA::String_var simple = i->name();
  const std::string name = ID(simple.in());
  const InterfaceBases bases = bases_of(i);

  set_name_prefix(i);
  emit_ForwardDcl(i);
  emit_interface_head(i, bases);
  print({{"N", name}, {"ROOT", abstract ? "CORBA::AbstractBase" : "CORBA::Object"}}, R"(
    {
      public:
        virtual ~$N$();

        #ifdef HAVE_TYPEDEF_OVERLOAD
        typedef $N$_ptr _ptr_type;
        typedef $N$_var _var_type;
        #endif

        static $N$_ptr _narrow( CORBA::Object_ptr obj );
        static $N$_ptr _narrow( CORBA::AbstractBase_ptr obj );
        static $N$_ptr _duplicate( $N$_ptr _obj )
        {
          $ROOT$::_duplicate (_obj);
          return _obj;
        }

        static $N$_ptr _nil()
        {
          return 0;
        }

  )");
  o << indent << indent;
  if (abstract) o << "static " << name << "_ptr _downcast( CORBA::ValueBase * vb );" << std::endl;
  if (answers_to_object(i)) o << "CORBA::Object_ptr _to_object();" << std::endl;
  o << "virtual void *_narrow_helper( const char *repoid );" << std::endl << std::endl;
  emitLocalDecls(i);
  emitPrototypes(i, true);
  o << exdent << exdent;
  print({{"N", name}}, R"(
      protected:
        $N$() {};
      private:
        $N$( const $N$& );
        void operator=( const $N$& );
    };

  )");

  emit_type_code_decl(i, name);
  if (!local && (!params.pseudo || params.any)) emit_interface_file_scope(i);
  if (params.pseudo || local) {
    o << std::endl;
    return;
  }
  emit_stub_classes(i, bases);
}

// The comment and the class head with its bases.
void CodeGenCPPCommon::emit_interface_head(CORBA::InterfaceDef_ptr i, const InterfaceBases& bases) {
  const CORBA::DefinitionKind kind = i->def_kind();
  const bool abstract = kind == CORBA::dk_AbstractInterface;
  const bool local = kind == CORBA::dk_LocalInterface;
  const bool reflection = params.reflection && kind == CORBA::dk_Interface;
  CORBA::String_var simple = i->name();
  const std::string name = ID(simple.in());
  print({{"KIND", kind_word(kind)}, {"N", name}}, R"(

    /*
     * Base class and common definitions for $KIND$ $N$
     */

  )");

  // The roots: an abstract interface stands on AbstractBase, the others on Object; one with an abstract base on
  // MixedBase, which joins the two.
  std::vector<std::string> base_list;
  if (abstract) {
    if (!bases.abstract) base_list.push_back("CORBA::AbstractBase");
  } else if (bases.abstract) {
    base_list.push_back("CORBA::MixedBase");
  } else if (!(local ? bases.local : bases.plain)) {
    base_list.push_back("CORBA::Object");
  }
  if (reflection) base_list.push_back("Reflection::IFRProvider");
  for (const std::string& base : bases.names) base_list.push_back(base);
  o << "class " << params.export_prefix << name << " : " << std::endl << indent;
  write_bases(o, base_list);
  o << exdent;
}

// In stream 1, at file scope with absolute names: the any operators and the marshaller pointer.
void CodeGenCPPCommon::emit_interface_file_scope(CORBA::InterfaceDef_ptr i) {
  save_name_prefix();
  set_name_prefix(CORBA::Container::_nil());
  o.switchStream(1);
  if (params.any) {
    print({{"EP", params.export_prefix}, {"I", *spelled(i, Role::plain)}}, R"(
      $EP$void operator<<=( CORBA::Any &a, const $I$ obj );
      $EP$void operator<<=( CORBA::Any &a, $I$* obj_ptr );
      $EP$CORBA::Boolean operator>>=( const CORBA::Any &a, $I$ &obj );

    )");
  }
  emit_marshal_prototype(i);
  o.switchStream(0);
  restore_name_prefix();
}

void CodeGenCPPCommon::emit_stub_classes(CORBA::InterfaceDef_ptr i, const InterfaceBases& bases) {
  const bool abstract = i->def_kind() == CORBA::dk_AbstractInterface;
  // Only a plain interface carries the reflection members; an abstract one's stub has none to implement.
  const bool reflection = params.reflection && !abstract;
  CORBA::String_var simple = i->name();
  const std::string name = ID(simple.in());
  const std::string& ep = params.export_prefix;

  o << "// Stub for interface " << name << std::endl;
  o << "class " << ep << name << "_stub:" << indent << std::endl;
  // An abstract interface's stub is an object reference as well; MixedBase keeps release and is_nil unambiguous.
  std::vector<std::string> base_list;
  if (abstract) base_list.push_back("CORBA::MixedBase");
  base_list.push_back(name);
  if (reflection) base_list.push_back("Reflection::IFRProvider_stub");
  for (const std::string& base : bases.names) base_list.push_back(base + "_stub");
  write_bases(o, base_list);
  o << exdent;
  print({{"N", name}}, R"(
    {
      public:
        virtual ~$N$_stub();
  )");
  o << indent << indent;
  // Both the interface and its abstract bases' stubs answer _to_object; the stub's own answer settles which.
  if (abstract || answers_to_object(i)) o << "CORBA::Object_ptr _to_object();" << std::endl;
  emitPrototypes(i, false);
  o << exdent << exdent;
  print({{"N", name}}, R"(
      private:
        void operator=( const $N$_stub& );
    };

  )");

  if (!params.poa || !params.poa_stubs) return;
  print({{"EP", ep}, {"N", name}}, R"(
    #ifndef ZORV_CONF_NO_POA

    class $EP$$N$_stub_clp :
      virtual public $N$_stub,
  )");
  o << indent;
  base_list.clear();
  if (reflection) base_list.push_back("Reflection::IFRProvider_stub_clp");
  for (const std::string& base : bases.names) base_list.push_back(base + "_stub_clp");
  if (base_list.empty()) base_list.push_back("PortableServer::StubBase");
  write_bases(o, base_list);
  o << exdent;
  print({{"N", name}}, R"(
    {
      public:
        $N$_stub_clp (PortableServer::POA_ptr, CORBA::Object_ptr);
        virtual ~$N$_stub_clp ();
  )");
  o << indent << indent;
  emitPrototypes(i, false);
  o << exdent << exdent;
  print({{"N", name}}, R"(
      protected:
        $N$_stub_clp ();
      private:
        void operator=( const $N$_stub_clp & );
    };

    #endif // ZORV_CONF_NO_POA

  )");
}
