// The CORBA C++ mapping: the CORBA module with the ORB and every type its operations take, and PortableServer.
// Generated code includes this header and needs no other. An application that uses a module it reaches through
// CORBA::ORB::resolve_initial_references includes that module's header as well, so that the many programs that do
// not use them do not compile them:
//
//   <DynamicAny.h>           the DynamicAny module ("DynAnyFactory")
//   <PortableInterceptor.h>  the PortableInterceptor module with IOP's Codec ("CodecFactory", "PICurrent")
//   <InterfaceRepository.h>  the interface repository's interfaces ("InterfaceRepository")
//   <coss/CosNaming.h>       the naming service's module ("NameService"), and the other services' beside it, which
//                            the services library holds
#pragma once

#include <zorv/base/assert.h>
#include <zorv/base/types.h>
#include <zorv/core/connection_policies.h>
#include <zorv/core/current.h>
#include <zorv/core/policy.h>
#include <zorv/core/service_information.h>
#include <zorv/mapping/array.h>
#include <zorv/mapping/basic_sequences.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/fixed.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>
#include <zorv/mapping/var.h>
#include <zorv/poa/portable_server.h>
#include <zorv/reference/local_interface.h>
#include <zorv/reference/mixed_base.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/any_seq.h>
#include <zorv/types/context.h>
#include <zorv/types/dii.h>
#include <zorv/types/orb_exceptions.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/typecode.h>
#include <zorv/types/typecode_seq.h>
#include <zorv/types/value.h>
#include <zorv/types/value_standard.h>
#include <zorv/version.h>

// The requests of stubs, skeletons and the dynamic interfaces, which stand on everything above.
#include <zorv/core/request.h>
#include <zorv/core/server_request.h>
#include <zorv/core/static_request.h>

// The servant bases and the servant managers' skeletons, which stand on the requests.
#include <zorv/poa/servant.h>
#include <zorv/poa/servant_manager.h>

// The ORB, which applications reach through CORBA::ORB_init.
#include <zorv/core/orb.h>

// The interface repository's base types, among them the member records that the ORB's TypeCode factories take.
#include <zorv/generated/ir_base.h>
