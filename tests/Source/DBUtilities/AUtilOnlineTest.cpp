// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's online test and tutorial downloads: which machine addresses count as public,
// and the index and file downloads against a loopback HTTP server (error pages and statuses, the
// cancel question, names that try to leave the chosen folder).
#include "DBUtilities/AUtil.h"

#include "CTarvikApp.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "Registry/ARegistryKey.h"
#include "Source/ProgramResourcesTest.h"
#include "support/TestSupport.h"

#include "LoopbackHttpServer.h"

#include "core/CStringArray.h"
#include "core/TestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
// The query hook is a plain function, so its answer and its call count are kept in globals. The
// pointers refer to string literals and stay valid.
std::vector<const char*> g_addresses;
int g_addressQueries = 0;
void addressQuery(CStringArray& addresses)
{
    ++g_addressQueries;
    for (const char* a : g_addresses)
        addresses.Add(a);
}

// Points the program at a local HTTP server through the registry and gives each test its own
// target folder, so no test needs the network.
class AUtilOnlineTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(server.IsValid());
        SetDownloadFolder(server.BaseUrl() + "/download/viewlet/");
        folder = tarvik::test::MakeTempFolder("viewlets");
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AfxResetTestClock();
        ProgramResourcesTest::TearDown();
    }
    // The program reads its server folder from this value. The URL ends in a slash because the
    // file name follows directly: "/download/viewlet/" and "tour.swf" make the request path.
    static void SetDownloadFolder(const std::string& url)
    {
        ARegistryKey key;
        ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE));
        ASSERT_TRUE(key.WriteString("ViewletServer", url.c_str()));
    }
    static std::vector<std::string> lines(const CStringArray& list)
    {
        std::vector<std::string> result;
        for (int i = 0; i < list.GetSize(); ++i)
            result.push_back(list[i].GetString());
        return result;
    }

    tarvik::test::LoopbackHttpServer server;
    std::string folder;
};
} // namespace

TEST(AUtilAddressTest, PublicAddressesAndTheOnesThatDoNotCount)
{
    struct Case
    {
        const char* id;
        std::vector<const char*> addresses;
        BOOL online;
    } cases[] = {
        {"private and loopback", {"192.168.1.5", "127.0.0.1"}, FALSE},
        {"172.32 is not private", {"192.168.1.5", "127.0.0.1", "172.32.0.1"}, TRUE},
        // Debian maps the host name to 127.0.1.1: every machine counted as online.
        {"Debian's loopback", {"127.0.1.1"}, FALSE},
        {"private ranges", {"10.1.2.3", "172.16.0.1", "172.31.255.255", "169.254.3.4"}, FALSE},
        {"IPv6 loopback, link-local, unique local", {"::1", "fe80::1", "fd00::5"}, FALSE},
        {"public IPv4", {"10.0.0.2", "8.8.8.8"}, TRUE},
        {"public IPv6", {"::1", "2001:db8::1"}, TRUE},
        {"mapped private", {"::ffff:192.168.0.1"}, FALSE},
        {"mapped public", {"::ffff:8.8.4.4"}, TRUE},
        {"not an address", {"", "example"}, FALSE},
        {"none", {}, FALSE},
    };
    AUtil util;
    AUtilSetAddressQueryForTest(addressQuery);
    for (const Case& c : cases)
    {
        g_addresses = c.addresses;
        EXPECT_EQ(util.HasPublicAddress(), c.online) << c.id;
    }
    // Without the CheckInternet preference "1" nothing is looked at.
    g_addressQueries = 0;
    // This address alone would mean offline, so the TRUE below can only come from skipping the
    // check, as the zero count confirms.
    g_addresses = {"127.0.0.1"};
    EXPECT_TRUE(util.CheckInternetConnection());
    EXPECT_EQ(g_addressQueries, 0);
    AUtilSetAddressQueryForTest(nullptr);
}

TEST_F(AUtilOnlineTest, IndexLinesAreListedAndTheRequestIsTheIndexOfTheFolder)
{
    // Both "\r\n" and "\n" end a line, blanks within a name stay, and the last line counts without
    // a line end.
    server.Serve("/download/viewlet/installedviewlet.ivl", "intro.htm\r\nfirst steps.swf\nlast");
    CStringArray list;
    // Downloaded names are appended; what the list held before must remain.
    list.Add("kept");
    EXPECT_TRUE(AUtil().DownloadViewletList(list));
    EXPECT_EQ(lines(list), (std::vector<std::string>{"kept", "intro.htm", "first steps.swf", "last"}));
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/download/viewlet/installedviewlet.ivl"}));

    // An empty index is a success with no entries, not a failure.
    server.Serve("/download/viewlet/installedviewlet.ivl", "");
    CStringArray empty;
    EXPECT_TRUE(AUtil().DownloadViewletList(empty));
    EXPECT_EQ(empty.GetSize(), 0);
}

TEST_F(AUtilOnlineTest, LibcurlIsLoadedWithTheFirstDownload)
{
    // libcurl (not the one the XML parser brings, libcurl-gnutls) comes with the first transfer.
    const auto loaded = []
    { return tarvik::test::ReadFile("/proc/self/maps").find("/libcurl.so.4") != std::string::npos; };
    // Only holds while nothing in the process has mapped the library yet; the same look after the
    // download shows that the transfer brought it in.
    EXPECT_FALSE(loaded());
    server.Serve("/download/viewlet/installedviewlet.ivl", "intro.htm");
    CStringArray list;
    EXPECT_TRUE(AUtil().DownloadViewletList(list));
    EXPECT_TRUE(loaded());
    EXPECT_EQ(lines(list), (std::vector<std::string>{"intro.htm"}));
}

TEST_F(AUtilOnlineTest, IndexFailsOnANotFoundPageAndOnEveryStatusButOk)
{
    // The page comes without an error status, so only its text gives it away. Reading stops at the
    // line with "404 Not Found": the two lines before it are already in the list, and "more" is
    // not reached.
    server.Serve("/download/viewlet/installedviewlet.ivl",
                 "<html>\n<head><title>Oops</title></head>\n<body>404 Not Found</body>\nmore\n");
    CStringArray list;
    EXPECT_FALSE(AUtil().DownloadViewletList(list));
    EXPECT_EQ(lines(list), (std::vector<std::string>{"<html>", "<head><title>Oops</title></head>"}));

    // With an error status the body is not taken as an index at all, so the list stays empty. A
    // redirect counts as a failure too.
    for (int status : {500, 404, 302})
    {
        server.Serve("/download/viewlet/installedviewlet.ivl", "error page\nwith lines\n", status);
        CStringArray failed;
        EXPECT_FALSE(AUtil().DownloadViewletList(failed)) << status;
        EXPECT_EQ(failed.GetSize(), 0) << status;
    }

    SetDownloadFolder("");
    // The count is taken before the call: without a server folder the download must fail before it
    // sends a request.
    const size_t asked = server.Requests().size();
    EXPECT_FALSE(AUtil().DownloadViewletList(list));
    EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(AUtilOnlineTest, FileArrivesWholeBesideItsNameWithBak)
{
    std::string bytes;
    // The very first byte is zero, so code that handled the content as a C string would write an
    // empty file.
    for (int i = 0; i < 1234; ++i)
        bytes += static_cast<char>(i % 7 == 0 ? 0 : 'a' + i % 26); // zero bytes included
    server.Serve("/download/viewlet/tour.swf", bytes);
    EXPECT_TRUE(AUtil().DownloadViewlet(folder.c_str(), "tour.swf"));
    EXPECT_EQ(tarvik::test::ReadFile(folder + "/tour.swfBAK"), bytes);

    // The text of an error page must not end up in the file as if it were the tutorial.
    server.Serve("/download/viewlet/broken.swf", "server trouble", 500);
    EXPECT_FALSE(AUtil().DownloadViewlet(folder.c_str(), "broken.swf"));
    EXPECT_EQ(tarvik::test::ReadFile(folder + "/broken.swfBAK"), "");
    EXPECT_FALSE(AUtil().DownloadViewlet(folder.c_str(), "missing.swf"));
    EXPECT_FALSE(AUtil().DownloadViewlet((folder + "/no/such/folder").c_str(), "tour.swf"));

    // A 404 text in a block ends the download; the blocks before it stay.
    server.Serve("/download/viewlet/page.htm",
                 std::string(100, 'x') + "<h1>404 not found</h1>" + std::string(200, 'y'));
    // The file is handled in blocks of 100 bytes: the x's fill the first, which is written. The
    // second begins with the 404 text and is dropped along with all that follows. Here the words
    // are in lower case, in the index test they were capitalised; both are recognised.
    EXPECT_FALSE(AUtil().DownloadViewlet(folder.c_str(), "page.htm"));
    EXPECT_EQ(tarvik::test::ReadFile(folder + "/page.htmBAK"), std::string(100, 'x'));
}

TEST_F(AUtilOnlineTest, NameFromTheIndexNeverLeadsOutOfTheFolder)
{
    // Two files named x, one above the server folder and one in it, so there is something to fetch
    // whichever way the name is read.
    server.Serve("/download/x", "outside");
    server.Serve("/download/viewlet/x", "inside");
    const std::string parent = folder.substr(0, folder.rfind('/'));
    for (const char* name : {"../x", "..\\x", "/tmp/../x"})
    {
        // Only the part behind the last slash or backslash may be used, so all three names become
        // "x" and the file lands in the chosen folder, not in its parent.
        AUtil().DownloadViewlet(folder.c_str(), name);
        EXPECT_EQ(access((parent + "/xBAK").c_str(), F_OK), -1) << name;
        EXPECT_EQ(access((folder + "/xBAK").c_str(), F_OK), 0) << name;
        // Removed so that the next name has to create the file itself instead of passing on this
        // one.
        unlink((folder + "/xBAK").c_str());
    }
    // Nothing is left behind the last separator, so there is no file name and the call fails.
    EXPECT_FALSE(AUtil().DownloadViewlet(folder.c_str(), "sub/"));
}

TEST_F(AUtilOnlineTest, CancelledDownloadKeepsTheBlocksWrittenBeforeIt)
{
    // The cancel poll asks at the first block and then looks at the clock every 32nd block.
    CTarvikApp app;
    // Forty blocks of 100 bytes, each with its own character, so a cut at a wrong place shows in
    // the comparison.
    std::string file;
    for (int block = 0; block < 40; ++block)
        file += std::string(100, static_cast<char>('A' + block));
    server.Serve("/download/viewlet/long.swf", file);
    // The clock stands still except where the hook moves it, which makes the moment of each poll
    // independent of the machine's speed.
    AfxSetTestClock(0, 1000);
    // Requested before the download starts, so the poll at the first block already finds it.
    app.RequestCancel();
    std::vector<CString> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR text, LPCTSTR title, UINT)
        {
            questions.push_back(CString(title) + ": " + text);
            // The first answer keeps the download running, the second stops it. The number of
            // questions tells them apart, so the vector must be empty before each download that
            // uses this hook.
            if (questions.size() == 1)
            {
                // No: the download goes on; the next poll finds a new request.
                AfxAdvanceTestClock(1000);
                app.RequestCancel();
                return IDNO;
            }
            return IDYES;
        });
    EXPECT_FALSE(AUtil().DownloadViewlet(folder.c_str(), "long.swf"));
    // The question at block 1 is answered No, and blocks 1 to 32 are written. The next look at the
    // clock comes with block 33, whose Yes ends the download before it is written: 32 * 100 = 3200
    // bytes remain.
    EXPECT_EQ(tarvik::test::ReadFile(folder + "/long.swfBAK"), file.substr(0, 32 * 100));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_STREQ(questions[0],
                 "TarvikSQL Question: Are you sure, you want to stop the communication with the server ?");

    // The same for the index: lines read before the cancel stay in the list.
    std::string index;
    std::vector<std::string> first32;
    for (int line = 1; line <= 40; ++line)
    {
        index += "line" + std::to_string(line) + "\n";
        if (line <= 32)
            first32.push_back("line" + std::to_string(line));
    }
    server.Serve("/download/viewlet/installedviewlet.ivl", index);
    // Makes the hook answer No first again, so the index download follows the same course as the
    // file.
    questions.clear();
    app.RequestCancel();
    CStringArray list;
    EXPECT_FALSE(AUtil().DownloadViewletList(list));
    EXPECT_EQ(lines(list), first32);
}
