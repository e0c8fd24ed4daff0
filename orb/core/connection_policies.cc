// The TypeCodes, marshallers and any operators of the transport preference and the bidirectional policy. Each
// TypeCode text is the hex form of the type's CDR TypeCode in a little-endian encapsulation.
#include <zorv/core/connection_policies.h>
#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

#include "reference/local_interface_info.h"
#include "types/static_info.h"

namespace ZORVPolicy {

// Adjacent literals join into one string, so the line breaks carry no meaning and each pair of
// digits is one octet. The text has to change together with the type it describes, since nothing
// here compares the two.
constinit CORBA::TypeCodeConst TransportPrefPolicy::_tc_ProfileTag(
    "010000001500000058000000010000003a00000049444c3a6f6d672e6f72"
    "672f5a4f5256506f6c6963792f5472616e73706f727450726566506f6c69"
    "63792f50726f66696c655461673a312e300000000b00000050726f66696c"
    "65546167000005000000");

constinit CORBA::TypeCodeConst TransportPrefPolicy::_tc_ProfileTagSeq(
    "0100000015000000cc000000010000003d00000049444c3a6f6d672e6f72"
    "672f5a4f5256506f6c6963792f5472616e73706f727450726566506f6c69"
    "63792f50726f66696c655461675365713a312e30000000000e0000005072"
    "6f66696c6554616753657100000013000000680000000100000015000000"
    "58000000010000003a00000049444c3a6f6d672e6f72672f5a4f5256506f"
    "6c6963792f5472616e73706f727450726566506f6c6963792f50726f6669"
    "6c655461673a312e300000000b00000050726f66696c6554616700000500"
    "000000000000");

// Needs external linkage and a fixed address: transport_pref_info below takes the address of this
// object as a template argument.
constinit CORBA::TypeCodeConst _tc_TransportPrefPolicy(
    "010000000e00000050000000010000002f00000049444c3a6f6d672e6f72"
    "672f5a4f5256506f6c6963792f5472616e73706f727450726566506f6c69"
    "63793a312e300000140000005472616e73706f727450726566506f6c6963"
    "7900");

}  // namespace ZORVPolicy

namespace BiDirPolicy {

constinit CORBA::TypeCodeConst _tc_BidirectionalPolicyValue(
    "010000001500000064000000010000003500000049444c3a6f6d672e6f72"
    "672f4269446972506f6c6963792f4269646972656374696f6e616c506f6c"
    "69637956616c75653a312e3000000000190000004269646972656374696f"
    "6e616c506f6c69637956616c75650000000004000000");

constinit CORBA::TypeCodeConst _tc_BidirectionalPolicy(
    "010000000e00000050000000010000003000000049444c3a6f6d672e6f72"
    "672f4269446972506f6c6963792f4269646972656374696f6e616c506f6c"
    "6963793a312e3000140000004269646972656374696f6e616c506f6c6963"
    "7900");

}  // namespace BiDirPolicy

namespace {

// Ties each interface to its TypeCode at compile time. constinit makes the build fail if an
// initialiser would have to run at start-up, so static initialisers elsewhere can use these
// objects whatever the order of initialisation.
constinit ZORV::Forever<ZORV::LocalInterfaceInfo<ZORVPolicy::TransportPrefPolicy, &ZORVPolicy::_tc_TransportPrefPolicy>>
    transport_pref_info;
constinit ZORV::Forever<
    ZORV::LocalInterfaceInfo<BiDirPolicy::BidirectionalPolicy, &BiDirPolicy::_tc_BidirectionalPolicy>>
    bidirectional_info;

}  // namespace

// These pointers are the way from outside to the two objects above, which are local to this file.
// They already hold their addresses before any dynamic initialisation starts.
constinit CORBA::StaticTypeInfo* _marshaller_ZORVPolicy_TransportPrefPolicy = &transport_pref_info.value;
constinit CORBA::StaticTypeInfo* _marshaller_BiDirPolicy_BidirectionalPolicy = &bidirectional_info.value;

// The Any support for each interface goes through its marshaller pointer, so the interface and the
// pointer in a line must belong together.
ZORV_DEFINE_LOCAL_INTERFACE_ANY(ZORVPolicy::TransportPrefPolicy, _marshaller_ZORVPolicy_TransportPrefPolicy)
ZORV_DEFINE_LOCAL_INTERFACE_ANY(BiDirPolicy::BidirectionalPolicy, _marshaller_BiDirPolicy_BidirectionalPolicy)
