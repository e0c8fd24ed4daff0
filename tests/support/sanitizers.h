// Which sanitizer a test binary was built with, for the tests whose figures a sanitizer's own allocator or address
// space would change.
#pragma once

namespace support {

constexpr bool address_sanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
    __has_feature(address_sanitizer);
#else
    false;
#endif

constexpr bool thread_sanitized =
#if defined(__SANITIZE_THREAD__)
    true;
#elif defined(__has_feature)
    __has_feature(thread_sanitizer);
#else
    false;
#endif

constexpr bool sanitized = address_sanitized || thread_sanitized;

// The address-sanitized build checks undefined behaviour as well. Its check of the dynamic type behind a virtual call
// opens a pipe to probe the object's memory, so in a process that has no descriptor left it reports a fault where
// there is none, and ends the process.
constexpr bool needs_free_descriptors = address_sanitized;

}  // namespace support
