// The free functions of the mapping that every pseudo-object and local interface takes: CORBA::is_nil and
// CORBA::release, each found for the interface's own pointer type without a cast.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/core/interceptor.h>
#include <zorv/dynany/dynamic_any.h>
#include <zorv/imr/implementation_def.h>
#include <zorv/intercept/portable_interceptor.h>

#include <typeinfo>

namespace {

// Nil is nil for each, and releasing nil does nothing.
template <class... Ptr>
void expect_nil_is_nil_and_released() {
  (
      [] {
        // The checks below stand on the same lines for every type of the pack, so a failure needs
        // the type's name to be of use. The name is in the implementation's own form, which GCC
        // and Clang leave mangled.
        SCOPED_TRACE(typeid(Ptr).name());
        // Empty braces make the pointer null while it keeps its exact type. A bare nullptr would
        // not do, since it names no interface for overload resolution to go by.
        const Ptr nil{};
        // Half of the test is that this compiles: a type for which no overload fits, or two fit
        // equally well, stops the build.
        EXPECT_TRUE(CORBA::is_nil(nil));
        CORBA::release(nil);
      }(),
      ...);
}

// The helper folds over the comma operator, so the types are tried one after another in the order
// listed. A failed EXPECT does not stop the rest. The split into five calls is mere grouping, and
// a new interface can join any of them.
TEST(PseudoObject, EveryPseudoObjectAndLocalInterfaceTakesIsNilAndRelease) {
  expect_nil_is_nil_and_released<
      CORBA::Object_ptr, CORBA::LocalObject_ptr, CORBA::AbstractBase_ptr, CORBA::MixedBase_ptr, CORBA::ORB_ptr,
      CORBA::TypeCode_ptr, CORBA::NVList_ptr, CORBA::NamedValue_ptr, CORBA::Environment_ptr, CORBA::Context_ptr,
      CORBA::ContextList_ptr, CORBA::ExceptionList_ptr, CORBA::Request_ptr, CORBA::ServerRequest_ptr,
      CORBA::Principal_ptr, CORBA::DomainManager_ptr, CORBA::Policy_ptr, CORBA::ConstructionPolicy_ptr,
      CORBA::Current_ptr, CORBA::PrincipalCurrent_ptr, CORBA::ImplementationDef_ptr, CORBA::InterfaceDef_ptr>();
  expect_nil_is_nil_and_released<
      PortableServer::POA_ptr, PortableServer::POAManager_ptr, PortableServer::Current_ptr,
      PortableServer::AdapterActivator_ptr, PortableServer::ServantManager_ptr, PortableServer::ServantActivator_ptr,
      PortableServer::ServantLocator_ptr, PortableServer::ThreadPolicy_ptr, PortableServer::LifespanPolicy_ptr,
      PortableServer::IdUniquenessPolicy_ptr, PortableServer::IdAssignmentPolicy_ptr,
      PortableServer::ImplicitActivationPolicy_ptr, PortableServer::ServantRetentionPolicy_ptr,
      PortableServer::RequestProcessingPolicy_ptr, ZORVPolicy::TransportPrefPolicy_ptr,
      BiDirPolicy::BidirectionalPolicy_ptr>();
  // Some short names recur, such as Current_ptr in CORBA, PortableServer and here, so the lists
  // must keep their qualifiers.
  expect_nil_is_nil_and_released<IOP::Codec_ptr, IOP::CodecFactory_ptr, PortableInterceptor::Interceptor_ptr,
                                 PortableInterceptor::Current_ptr, PortableInterceptor::RequestInfo_ptr,
                                 PortableInterceptor::ClientRequestInfo_ptr, PortableInterceptor::ServerRequestInfo_ptr,
                                 PortableInterceptor::ClientRequestInterceptor_ptr,
                                 PortableInterceptor::ServerRequestInterceptor_ptr, PortableInterceptor::IORInfo_ptr,
                                 PortableInterceptor::IORInterceptor_ptr, PortableInterceptor::PolicyFactory_ptr,
                                 PortableInterceptor::ORBInitInfo_ptr, PortableInterceptor::ORBInitializer_ptr>();
  expect_nil_is_nil_and_released<DynamicAny::DynAny_ptr, DynamicAny::DynBasic_ptr, DynamicAny::DynFixed_ptr,
                                 DynamicAny::DynEnum_ptr, DynamicAny::DynStruct_ptr, DynamicAny::DynUnion_ptr,
                                 DynamicAny::DynSequence_ptr, DynamicAny::DynArray_ptr, DynamicAny::DynValueCommon_ptr,
                                 DynamicAny::DynValue_ptr, DynamicAny::DynValueBox_ptr,
                                 DynamicAny::DynAnyFactory_ptr>();
  expect_nil_is_nil_and_released<Interceptor::Root_ptr, Interceptor::Context_ptr, Interceptor::LWRootRequest_ptr,
                                 Interceptor::LWRequest_ptr, Interceptor::LWServerRequest_ptr,
                                 Interceptor::ClientInterceptor_ptr, Interceptor::ServerInterceptor_ptr,
                                 Interceptor::InitInterceptor_ptr, Interceptor::ConnInterceptor_ptr>();

  // A live one is no nil, through its holder too.
  CORBA::TypeCode_var tc = CORBA::TypeCode::_duplicate(CORBA::_tc_long);
  // The holder releases its pointer at the end of the test, which is why it was given a duplicate:
  // the constant's own reference must stay untouched.
  EXPECT_FALSE(CORBA::is_nil(tc));
}

}  // namespace
