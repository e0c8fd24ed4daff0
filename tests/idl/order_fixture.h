// What the tests of the dependency order, the code generator base and the copier share: an ORB without sockets, a
// repository of this process reached through its reference, and short builders of definitions, so that a test
// reads like the IDL it stands for. Ids are formed from the absolute name: ::M::S gets IDL:M/S:1.0.
#pragma once

#include <gtest/gtest.h>
#include <zorv/ifr/interface_repository.h>
#include <zorv/poa/portable_server.h>

#include <string>
#include <utility>
#include <vector>

namespace idltest {

// The fixture gives each test a fresh ORB and an empty repository, and its builders add
// definitions to a container through the client interface. Each builder derives the id from the
// container it gets, so outer definitions are created before the ones inside them. A returned _ptr
// belongs to the caller, who normally puts it in a _var; references passed in stay the caller's
// and are duplicated before a sequence, which releases its elements, takes them. Strings returned
// by the ORB go through text, which copies them and frees the original.
inline std::string text(char* owned) { return CORBA::String_var(owned).in(); }

class RepositoryTest : public testing::Test {
 protected:
  void SetUp() override {
    // args_ ends in a null pointer that argc leaves out, so four entries give an argc of 3. It is
    // a local variable because ORB_init takes it by reference and may lower it.
    int argc = static_cast<int>(args_.size()) - 1;
    orb = CORBA::ORB_init(argc, args_.data());
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    PortableServer::POAManager_var manager = root->the_POAManager();
    // A POA manager starts in the holding state, where requests wait; without this step, calls to
    // objects under the root POA would not be answered.
    manager->activate();
    repo = new_repository();
  }
  void TearDown() override { orb->destroy(); }

  // Each call makes a further repository on the same ORB, and the caller owns the reference. It
  // needs orb, so it works only after ORB_init in SetUp.
  CORBA::Repository_ptr new_repository() { return ZORV::create_interface_repository(orb.in(), FALSE); }

  // The id of a definition called name in the container in.
  static std::string id(CORBA::Container_ptr in, const std::string& name) {
    // A repository is a container but not a Contained, so the narrow gives nil for it and the path
    // stays empty: S in the repository gets IDL:S:1.0.
    CORBA::Contained_var outer = CORBA::Contained::_narrow(in);
    std::string path;
    if (!CORBA::is_nil(outer)) {
      path = text(outer->absolute_name()).substr(2);
      // The leading :: is already cut off, so ::M::N arrives as M::N and becomes M/N; with the
      // closing slash, S in it gets IDL:M/N/S:1.0. The search restarts at the front each time and
      // ends because a replacement never leaves a new :: behind.
      for (size_t at; (at = path.find("::")) != std::string::npos;) path.replace(at, 2, "/");
      path += "/";
    }
    return "IDL:" + path + name + ":1.0";
  }

  using Members = std::vector<std::pair<const char*, CORBA::IDLType_ptr>>;

  static CORBA::StructMemberSeq members(const Members& list) {
    CORBA::StructMemberSeq seq;
    seq.length(static_cast<CORBA::ULong>(list.size()));
    for (CORBA::ULong i = 0; i < seq.length(); ++i) {
      seq[i].name = list[i].first;
      // The type code is only a filler, since the repository takes a member's type from type_def.
      seq[i].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
      // The list only borrows its references, while the sequence releases what it holds, hence the
      // duplicate.
      seq[i].type_def = CORBA::IDLType::_duplicate(list[i].second);
    }
    return seq;
  }

  // The result is a new reference, so callers keep it in a _var while they pass it on.
  CORBA::PrimitiveDef_ptr prim(CORBA::PrimitiveKind kind) { return repo->get_primitive(kind); }

  static CORBA::ModuleDef_ptr module(CORBA::Container_ptr in, const std::string& name) {
    return in->create_module(id(in, name).c_str(), name.c_str(), "1.0");
  }
  static CORBA::InterfaceDef_ptr iface(CORBA::Container_ptr in, const std::string& name,
                                       const std::vector<CORBA::InterfaceDef_ptr>& bases = {}) {
    CORBA::InterfaceDefSeq seq;
    seq.length(static_cast<CORBA::ULong>(bases.size()));
    for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = CORBA::InterfaceDef::_duplicate(bases[i]);
    return in->create_interface(id(in, name).c_str(), name.c_str(), "1.0", seq);
  }
  static CORBA::StructDef_ptr structure(CORBA::Container_ptr in, const std::string& name, const Members& list) {
    return in->create_struct(id(in, name).c_str(), name.c_str(), "1.0", members(list));
  }
  static CORBA::ExceptionDef_ptr exception(CORBA::Container_ptr in, const std::string& name, const Members& list) {
    return in->create_exception(id(in, name).c_str(), name.c_str(), "1.0", members(list));
  }
  static CORBA::AliasDef_ptr alias(CORBA::Container_ptr in, const std::string& name, CORBA::IDLType_ptr type) {
    return in->create_alias(id(in, name).c_str(), name.c_str(), "1.0", type);
  }
  // A value with a concrete base (or nil), supported interfaces, and factories each taking one parameter per type.
  static CORBA::ValueDef_ptr value(CORBA::Container_ptr in, const std::string& name, CORBA::ValueDef_ptr base,
                                   const std::vector<CORBA::InterfaceDef_ptr>& supported = {},
                                   const std::vector<std::vector<CORBA::IDLType_ptr>>& factories = {}) {
    CORBA::InterfaceDefSeq supports;
    supports.length(static_cast<CORBA::ULong>(supported.size()));
    for (CORBA::ULong i = 0; i < supports.length(); ++i) supports[i] = CORBA::InterfaceDef::_duplicate(supported[i]);
    CORBA::InitializerSeq initializers;
    initializers.length(static_cast<CORBA::ULong>(factories.size()));
    for (CORBA::ULong i = 0; i < initializers.length(); ++i) {
      // The name must be given as a const char*, which the string member copies; the temporary
      // string is gone after this statement. Factories are called make0, make1 and so on.
      initializers[i].name = ("make" + std::to_string(i)).c_str();
      Members params;
      // The first parameter is a and a later one b, so names stay distinct for up to two
      // parameters: {{x, y}, {}} gives make0(a, b) and make1().
      for (size_t p = 0; p < factories[i].size(); ++p) params.emplace_back(p == 0 ? "a" : "b", factories[i][p]);
      initializers[i].members = members(params);
    }
    // The three FALSE arguments make the value neither custom, nor abstract, nor truncatable; a
    // nil base means that it derives from no concrete value.
    return in->create_value(id(in, name).c_str(), name.c_str(), "1.0", FALSE, FALSE, base, FALSE, CORBA::ValueDefSeq(),
                            supports, initializers);
  }
  // A void operation with one in parameter per type, and the exceptions it raises.
  CORBA::OperationDef_ptr operation(CORBA::InterfaceDef_ptr in, const std::string& name,
                                    const std::vector<CORBA::IDLType_ptr>& params,
                                    const std::vector<CORBA::ExceptionDef_ptr>& raises = {}) {
    CORBA::ParDescriptionSeq pars;
    pars.length(static_cast<CORBA::ULong>(params.size()));
    for (CORBA::ULong i = 0; i < pars.length(); ++i) {
      pars[i].name = ("p" + std::to_string(i)).c_str();
      pars[i].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
      pars[i].type_def = CORBA::IDLType::_duplicate(params[i]);
      pars[i].mode = CORBA::PARAM_IN;
    }
    CORBA::ExceptionDefSeq exceptions;
    exceptions.length(static_cast<CORBA::ULong>(raises.size()));
    for (CORBA::ULong i = 0; i < exceptions.length(); ++i) exceptions[i] = CORBA::ExceptionDef::_duplicate(raises[i]);
    // prim hands over a reference, which this variable releases on return. The void type comes
    // from repo, which is why this builder is not static.
    CORBA::PrimitiveDef_var result = prim(CORBA::pk_void);
    return in->create_operation(id(in, name).c_str(), name.c_str(), "1.0", result, CORBA::OP_NORMAL, pars, exceptions,
                                CORBA::ContextIdSeq());
  }

  // Members are destroyed in reverse order, so repo lets go of its reference before orb does, both
  // after TearDown has destroyed the ORB.
  CORBA::ORB_var orb;
  CORBA::Repository_var repo;

 private:
  std::vector<char*> args_{const_cast<char*>("idl_tests"), const_cast<char*>("-ORBNoIIOPServer"),
                           const_cast<char*>("-ORBNoIIOPProxy"), nullptr};
};

}  // namespace idltest
