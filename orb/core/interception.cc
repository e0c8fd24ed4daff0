/*
 * Defines the destructors of the three interception classes and the process-wide atomic pointers,
 * constant-initialised to null so that they can be read before any dynamic initialiser has run.
 */
#include <zorv/core/interception.h>

namespace ZORV {

ClientInterception::~ClientInterception() = default;
ServerInterception::~ServerInterception() = default;
IORInterception::~IORInterception() = default;

namespace detail {
constinit std::atomic<ClientInterception*> client_interception{nullptr};
constinit std::atomic<ServerInterception*> server_interception{nullptr};
constinit std::atomic<IORInterception*> ior_interception{nullptr};
constinit std::atomic<void (*)()> lend_interceptor_lock{nullptr};
}  // namespace detail

}  // namespace ZORV
