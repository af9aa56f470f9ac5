// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the connection base: client-library loading and its message, the base operations
// that subclasses inherit.
#include "AConnectionServicesRecorder.h"

#include "Connection/AConnection.h"

#include "core/WinStyles.h"

#include <gtest/gtest.h>

namespace
{
// The base with nothing added, as a kind that keeps every base operation.
class PlainConnection : public AConnection
{
};
} // namespace

TEST(AConnectionTest, MissingLibraryIsReportedWithItsPathAndMarksTheLibraryUnusable)
{
    AConnectionServicesRecorder services;
    PlainConnection connection;
    EXPECT_TRUE(connection.IsLibraryLoaded());

    EXPECT_EQ(connection.LoadClientLibrary("/nonexistent/libclient.so"), nullptr);

    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text, "Could not load library\n/nonexistent/libclient.so");
    EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Error");
    EXPECT_EQ(services.Messages()[0].type, UINT(MB_ICONERROR));
    EXPECT_FALSE(connection.IsLibraryLoaded());
    EXPECT_EQ(*connection.GetLibraryPath(), "/nonexistent/libclient.so");
}

TEST(AConnectionTest, LoadedLibraryIsFreedAndItsPathForgotten)
{
    AConnectionServicesRecorder services;
    PlainConnection connection;
    HMODULE module = connection.LoadClientLibrary(CString("libz.so.1"));
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_EQ(*connection.GetLibraryPath(), "libz.so.1");

    connection.FreeClientLibrary(module);
    EXPECT_TRUE(connection.GetLibraryPath()->IsEmpty());
    connection.FreeClientLibrary(nullptr); // nothing to do
}

TEST(AConnectionTest, BaseOperationsAreTheDocumentedDefaults)
{
    AConnectionServicesRecorder services;
    PlainConnection connection;
    EXPECT_EQ(connection.GetKind(), DBKIND_NONE);
    EXPECT_EQ(connection.disconnect(), 0);
    EXPECT_EQ(connection.CheckBusy(), 0);
    EXPECT_EQ(connection.clone(&connection), nullptr);
    EXPECT_EQ(connection.Commit(), 0);
    EXPECT_EQ(connection.Rollback(), 0);
    CString path("/opt/client/lib.so");
    connection.SetLibraryPath(&path);
    EXPECT_EQ(*connection.GetLibraryPath(), path);

    EXPECT_TRUE(connection.AreEntryPointsResolved());
    EXPECT_EQ(connection.PrepareDynamicFunctions(nullptr), 0);
    EXPECT_FALSE(connection.AreEntryPointsResolved());
    EXPECT_TRUE(services.Messages().empty());
}
