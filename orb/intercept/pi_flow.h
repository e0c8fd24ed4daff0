// The portable interception points of both sides: what the requests and the ORB call at each moment of a request,
// over the interceptors that were active when the request's flow began. Each request keeps its own flow in its
// information, so overlapping requests in any threads each end their own.
//
// One side's interceptors run one at a time. An interceptor that makes a request of its own lets the side go while
// that request is under way, whether or not the request passes an interception point, and takes it back when the
// interceptor returns.
#pragma once

namespace ZORV {

void install_interception(bool client, bool server);

}  // namespace ZORV
