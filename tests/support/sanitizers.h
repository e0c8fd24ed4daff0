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

}  // namespace support
