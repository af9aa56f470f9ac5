// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: whether this test program is built with AddressSanitizer, for the few tests whose
// measure (the allocator's own figures, huge allocations) that build changes.
#pragma once

namespace tarvik::test
{
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif
} // namespace tarvik::test
