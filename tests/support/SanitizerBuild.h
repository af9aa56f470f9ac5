// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: whether this test program is built with a sanitizer that brings its own
// allocator (AddressSanitizer, ThreadSanitizer), for the few tests whose measure (the allocator's
// own figures, huge allocations) that build changes.
#pragma once

namespace tarvik::test
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizerAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitizerAllocator = true;
#else
inline constexpr bool kSanitizerAllocator = false;
#endif
#else
inline constexpr bool kSanitizerAllocator = false;
#endif
} // namespace tarvik::test
