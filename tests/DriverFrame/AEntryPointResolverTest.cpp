// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AEntryPointResolver: names are looked up in order and the first missing one ends the
// lookup, so a client library missing one function is never used half.
#include "AEntryPointResolver.h"

#include <gtest/gtest.h>

TEST(AEntryPointResolverTest, StopsAtTheFirstMissingName)
{
    HMODULE library = ::LoadLibrary("libc.so.6");
    ASSERT_NE(library, nullptr);
    AEntryPointResolver resolver(library);
    void* (*first)() = nullptr;
    void* (*missing)() = nullptr;
    void* (*after)() = nullptr;
    EXPECT_TRUE(resolver.Resolve("strlen", first));
    EXPECT_NE(first, nullptr);
    EXPECT_FALSE(resolver.Resolve("no_such_entry_point", missing));
    EXPECT_FALSE(resolver.Resolve("strcmp", after)); // present, but after a missing one
    EXPECT_EQ(after, nullptr);
    EXPECT_FALSE(resolver.IsComplete());
    EXPECT_EQ(resolver.Missing(), "no_such_entry_point");
    ::FreeLibrary(library);
}

TEST(AEntryPointResolverTest, NoModuleResolvesNothing)
{
    AEntryPointResolver resolver(nullptr);
    void* (*entry)() = reinterpret_cast<void* (*)()>(1);
    EXPECT_FALSE(resolver.Resolve("strlen", entry));
    EXPECT_EQ(entry, nullptr);
}
