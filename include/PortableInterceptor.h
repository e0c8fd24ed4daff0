// The PortableInterceptor module of the C++ mapping, with the codec types of IOP: ORB initializers and the
// interceptors they register, PICurrent (CORBA::ORB::resolve_initial_references("PICurrent")), and IOP::Codec with
// its factory (resolve_initial_references("CodecFactory")).
#pragma once

#include <CORBA.h>
#include <zorv/intercept/portable_interceptor.h>
