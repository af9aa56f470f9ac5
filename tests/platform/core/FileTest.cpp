// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CFile, CStdioFile, CFileException, the Win32 file calls and the atomic rewrite of files.
#include "core/CAtomicFile.h"
#include "core/CFile.h"
#include "core/CStdioFile.h"
#include "core/FileSyncs.h"
#include "core/WinError.h"
#include "core/WinFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using tarvik::test::MakeTempFolder;
using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

namespace
{
// Caps the size of any file this process writes, so a write past the cap fails as on a full
// disk (even for root); SIGXFSZ is ignored meanwhile so the failure comes back as an error.
class FileSizeLimit
{
public:
    // The cap counts for the whole process, so it also hits files opened before the object was
    // made. Two of these objects alive together must be destroyed in reverse order, since each one
    // restores what it found.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The default action of SIGXFSZ ends the process, so without this the test program would
        // die before the write could return an error.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so lowering rlim_max too would make the restore in the destructor fail.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handler, so the cap is never in force while
        // SIGXFSZ could end the process.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

// lstat does not follow links, so a dangling symbolic link still counts as present. Any lstat
// failure, not just a missing name, reads as absent.
bool PathExists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Unlike PathExists this follows links, so a link to a folder counts as a folder.
bool PathIsFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Names in a folder, to show that no temporary file was left behind.
int entriesIn(const std::string& folder)
{
    // The iterator skips "." and ".." and does not descend, so a subfolder counts as one entry
    // whatever it holds. Hidden files are counted too.
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        (void)entry;
        ++n;
    }
    return n;
}
} // namespace

// ---- CFile --------------------------------------------------------------------------------------
TEST(FileTest, OpenMissingFileFillsTheExceptionAndLastError)
{
    const std::string path = MakeTempFolder("open") + "/missing.txt";
    CFile file;
    CFileException error;
    // Clearing the last error first keeps a value left by an earlier call from satisfying the
    // check below.
    SetLastError(0);
    // With an exception object passed in, Open reports through its return value and fills the
    // object. The constructor further down has no such argument and throws for the same path.
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error.m_strFileName.str(), path);
    char text[512];
    ASSERT_TRUE(error.GetErrorMessage(text, sizeof text));
    EXPECT_EQ(std::string(text), path + " was not found.");
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);

    try
    {
        CFile thrown(path.c_str(), CFile::modeRead);
        // Without this line a constructor that did not throw would let the test pass silently.
        // ADD_FAILURE records the failure and lets the test run on.
        ADD_FAILURE() << "no exception";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        // MFC exceptions are thrown as pointers, and whoever catches one without rethrowing it
        // must release it through Delete.
        e->Delete();
    }
}

// The parent decides between the two "not there" causes. "/nofolder/x" has no parent and
// "/plain/x" has a file as its parent, so both give badPath, while "/missing" lies in a real
// folder and gives fileNotFound.
TEST(FileTest, OpenFailuresMapToTheirCauses)
{
    const std::string folder = MakeTempFolder("causes");
    ASSERT_TRUE(WriteFile(folder + "/plain", "x"));
    struct Case
    {
        std::string path;
        UINT flags;
        int cause;
    } const cases[] = {
        {folder, CFile::modeRead, CFileException::accessDenied}, // a folder is no file
        {folder, CFile::modeWrite | CFile::modeCreate, CFileException::accessDenied},
        {folder + "/nofolder/x", CFile::modeWrite | CFile::modeCreate, CFileException::badPath},
        {folder + "/plain/x", CFile::modeRead, CFileException::badPath},
        {folder + "/missing", CFile::modeWrite, CFileException::fileNotFound}, // no modeCreate
    };
    for (const Case& c : cases)
    {
        // Both objects are new for each case, so a cause left from the previous case cannot pass
        // for the current one.
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
    }
}

TEST(FileTest, ReadWriteSeekAndLength)
{
    const std::string path = MakeTempFolder("rw") + "/data.bin";
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    file.Write("hello world", 11);
    EXPECT_EQ(file.GetPosition(), 11u);
    EXPECT_EQ(file.GetLength(), 11u);
    // Reads and writes share one position. After the write it stands at 11, so a read without this
    // seek would find nothing.
    file.Seek(6, CFile::begin);
    char buf[32] = {};
    // Of the 32 bytes asked for, only 11 - 6 = 5 remain. The zero-filled buffer supplies the
    // terminator that the string comparison needs, as Read adds none.
    EXPECT_EQ(file.Read(buf, sizeof buf), 5u); // short only at the end
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(file.Read(buf, sizeof buf), 0u);
    // Seek returns the new position from the start of the file: 11 - 5 = 6.
    EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
    // The cut to 5 bytes leaves the old position 6 beyond the end, so SeekToEnd must follow the
    // new length and return 5.
    file.SetLength(5);
    EXPECT_EQ(file.SeekToEnd(), 5u);
    try
    {
        // The target lies before the start of the file. The object must stay usable after the
        // throw, because Flush and Close follow on the same one.
        file.Seek(-100, CFile::begin);
        ADD_FAILURE() << "no exception";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
    file.Flush();
    file.Close();
    EXPECT_EQ(ReadFile(path), "hello");

    // modeNoTruncate keeps the content; modeCreate alone empties the file.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    // modeNoTruncate keeps the old bytes but does not append by itself. The seek is what makes "!"
    // land behind "hello" and not on top of it.
    file.SeekToEnd();
    file.Write("!", 1);
    file.Close();
    EXPECT_EQ(ReadFile(path), "hello!");
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Close();
    EXPECT_EQ(ReadFile(path), "");
}

TEST(FileTest, WriteThatDoesNotFitThrowsDiskFull)
{
    const std::string path = MakeTempFolder("full") + "/big.bin";
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    const std::string block(64 * 1024, 'x');
    // The first 64 KiB block fits under the 100 KiB cap and the second would end at 128 KiB, so
    // only 36 KiB of it have room. Declared after the file, the limit is destroyed first and no
    // longer applies when the file object goes.
    FileSizeLimit limit(100 * 1024);
    try
    {
        file.Write(block.data(), static_cast<UINT>(block.size()));
        file.Write(block.data(), static_cast<UINT>(block.size())); // ends past the cap
        ADD_FAILURE() << "no exception";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        // Only the file name is looked for, so the wording around it may change without breaking
        // the test.
        EXPECT_NE(e->GetErrorText().str().find("big.bin"), std::string::npos);
        e->Delete();
    }
}

TEST(FileTest, NamesOfAnOpenFile)
{
    const std::string folder = MakeTempFolder("names");
    ASSERT_TRUE(WriteFile(folder + "/report.final.sql", "select 1"));
    // The working folder belongs to the whole process, so the test saves it and must put it back
    // for the tests that run later.
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(folder.c_str()), 0);
    CFile file;
    const BOOL opened = file.Open("./report.final.sql", CFile::modeRead);
    // The folder is restored before the result of Open is asserted. A failing ASSERT returns at
    // once and would otherwise leave the process in the temporary folder.
    ASSERT_EQ(chdir(cwd), 0);
    ASSERT_TRUE(opened);
    // The check runs after the working folder has changed back, so it holds only if the path was
    // made absolute while the file was being opened.
    EXPECT_EQ(file.GetFilePath().str(), folder + "/report.final.sql"); // made absolute
    EXPECT_EQ(file.GetFileName(), "report.final.sql");
    // Only the last extension is dropped, so "report.final.sql" keeps its inner dot and gives
    // "report.final".
    EXPECT_EQ(file.GetFileTitle(), "report.final");
}

TEST(FileTest, StatusReportsSizeTimesAndReadOnly)
{
    const std::string path = MakeTempFolder("status") + "/s.txt";
    ASSERT_TRUE(WriteFile(path, "12345"));
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_STREQ(status.m_szFullName, path.c_str());
    // The bit is masked out because other attribute bits may be set at the same time.
    EXPECT_EQ(status.m_attribute & CFile::readOnly, 0);
    // The 60 seconds of slack absorb a slow run and clock rounding.
    EXPECT_NEAR(static_cast<double>(status.m_mtime.GetTime()), static_cast<double>(time(nullptr)), 60.0);
    EXPECT_LE(status.m_ctime, status.m_mtime);

    ASSERT_TRUE(SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_READONLY));
    CFile file;
    // The read-only attribute must not stop an open for reading. The member GetStatus then has to
    // report the same bit and size for the open file as the static one does for a path.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CFileStatus open;
    ASSERT_TRUE(file.GetStatus(open));
    EXPECT_EQ(open.m_attribute & CFile::readOnly, CFile::readOnly);
    EXPECT_EQ(open.m_size, 5u);

    SetLastError(0);
    EXPECT_FALSE(CFile::GetStatus((path + ".gone").c_str(), status));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(FileTest, RemoveAndRenameThrowOnFailure)
{
    const std::string folder = MakeTempFolder("rename");
    ASSERT_TRUE(WriteFile(folder + "/a", "A"));
    ASSERT_TRUE(WriteFile(folder + "/b", "B"));
    try
    {
        // POSIX rename replaces an existing target without asking, so a plain call to it would
        // lose "B" here.
        CFile::Rename((folder + "/a").c_str(), (folder + "/b").c_str()); // never replaces
        ADD_FAILURE() << "no exception";
    }
    catch (CFileException* e)
    {
        // The cause is coarser than the system error: ERROR_ALREADY_EXISTS is reported as
        // accessDenied, and only m_lOsError tells the two apart.
        EXPECT_EQ(e->m_cause, CFileException::accessDenied);
        EXPECT_EQ(e->m_lOsError, ERROR_ALREADY_EXISTS);
        e->Delete();
    }
    EXPECT_EQ(ReadFile(folder + "/b"), "B");
    // This also proves that the refused rename left "a" in place, since it is the source again.
    CFile::Rename((folder + "/a").c_str(), (folder + "/c").c_str());
    EXPECT_EQ(ReadFile(folder + "/c"), "A");
    CFile::Remove((folder + "/c").c_str());
    try
    {
        CFile::Remove((folder + "/c").c_str());
        ADD_FAILURE() << "no exception";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e->m_strFileName.str(), folder + "/c");
        e->Delete();
    }
}

// ---- CStdioFile ---------------------------------------------------------------------------------
TEST(FileTest, ReadStringStripsLineEndsAndKeepsTheLastLine)
{
    const std::string folder = MakeTempFolder("lines");
    struct Case
    {
        const char* id;
        // The bytes are a std::string because the NUL case needs an explicit length. Built from a
        // plain literal, "a\0b\n" would end after "a".
        std::string bytes;
        std::vector<std::string> lines;
    } const cases[] = {
        {"crlf", "one\r\ntwo\r\n", {"one", "two"}},
        {"lf, last line open", "one\ntwo", {"one", "two"}},
        {"empty lines kept", "\n\r\nx\n", {"", "", "x"}},
        {"lone cr stays", "a\rb\n", {"a\rb"}},
        {"empty file", "", {}},
        {"nul inside", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases)
    {
        const std::string path = folder + "/f.txt";
        ASSERT_TRUE(WriteFile(path, c.bytes));
        CStdioFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText)) << c.id;
        std::vector<std::string> lines;
        // The old text shows that a failing ReadString empties the string. For the empty file the
        // first call already fails, so nothing else would clear it.
        CString line("stale");
        // A last line without a newline still counts as a line: for "one\ntwo" the second call
        // succeeds with "two" and only the third returns false.
        while (file.ReadString(line))
            lines.push_back(line.str());
        EXPECT_EQ(lines, c.lines) << c.id;
        EXPECT_TRUE(line.IsEmpty()) << c.id;
    }
}

// With room for 5 bytes the ten bytes of the file come out as "abcd", "ef\r\n" and "xy". A long
// line is thus split over calls, and a piece without a newline means either more to come or the
// end of the file.
TEST(FileTest, ReadStringIntoABufferKeepsTheNewline)
{
    const std::string path = MakeTempFolder("buffer") + "/f.txt";
    ASSERT_TRUE(WriteFile(path, "abcdef\r\nxy"));
    CStdioFile file(path.c_str(), CFile::modeRead);
    char buf[5];
    ASSERT_NE(file.ReadString(buf, sizeof buf), nullptr);
    EXPECT_STREQ(buf, "abcd"); // at most nMax - 1 bytes
    ASSERT_NE(file.ReadString(buf, sizeof buf), nullptr);
    // This overload keeps the carriage return as well, unlike the CString one, which strips both
    // characters.
    EXPECT_STREQ(buf, "ef\r\n");
    ASSERT_NE(file.ReadString(buf, sizeof buf), nullptr);
    EXPECT_STREQ(buf, "xy");
    // The end of the file is told by a null result, not by an empty string.
    EXPECT_EQ(file.ReadString(buf, sizeof buf), nullptr);
}

TEST(FileTest, WriteStringWritesTextAsItStands)
{
    const std::string path = MakeTempFolder("write") + "/out.txt";
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("line 1\n");
        // The percent sign must come out unchanged, so the text may not be used as a format.
        file.WriteString("100% grün\n");
        // The first string has 7 bytes and the second 11, as "ü" takes two in UTF-8, which makes
        // 18. No carriage return is added despite typeText, and the length is asked before Close,
        // so it must include text just written.
        EXPECT_EQ(file.GetLength(), 18u);
        file.Close();
    }
    EXPECT_EQ(ReadFile(path), "line 1\n100% grün\n");
}

// ---- Win32 file calls ---------------------------------------------------------------------------
TEST(FileTest, Win32CallsSetTheLastError)
{
    const std::string folder = MakeTempFolder("win32");
    const std::string sub = folder + "/sub";
    const std::string none = folder + "/none";
    ASSERT_TRUE(CreateDirectory(sub.c_str(), nullptr));
    ASSERT_TRUE(WriteFile(sub + "/f", "x"));
    struct Case
    {
        const char* id;
        // The calls are stored as lambdas and run only in the loop, so the last error can be
        // cleared right before each one. The attribute queries are turned into a BOOL so that
        // every case fails with FALSE.
        std::function<BOOL()> call;
        DWORD error;
    } const cases[] = {
        {"create twice", [&] { return CreateDirectory(sub.c_str(), nullptr); }, ERROR_ALREADY_EXISTS},
        {"create below missing", [&] { return CreateDirectory((none + "/x").c_str(), nullptr); },
         ERROR_PATH_NOT_FOUND},
        {"attributes below missing",
         [&] { return BOOL(GetFileAttributes((none + "/x").c_str()) != INVALID_FILE_ATTRIBUTES); },
         ERROR_PATH_NOT_FOUND},
        {"remove non-empty", [&] { return RemoveDirectory(sub.c_str()); }, ERROR_DIR_NOT_EMPTY},
        {"delete missing", [&] { return DeleteFile(none.c_str()); }, ERROR_FILE_NOT_FOUND},
        {"delete folder", [&] { return DeleteFile(sub.c_str()); }, ERROR_ACCESS_DENIED},
        {"attributes missing",
         [&] { return BOOL(GetFileAttributes(none.c_str()) != INVALID_FILE_ATTRIBUTES); },
         ERROR_FILE_NOT_FOUND},
        {"move onto existing", [&] { return MoveFile((sub + "/f").c_str(), sub.c_str()); },
         ERROR_ALREADY_EXISTS},
        {"move missing", [&] { return MoveFile(none.c_str(), (folder + "/x").c_str()); },
         ERROR_FILE_NOT_FOUND},
        {"copy onto itself", [&] { return CopyFile((sub + "/f").c_str(), (sub + "/f").c_str(), FALSE); },
         ERROR_SHARING_VIOLATION},
        {"copy missing", [&] { return CopyFile(none.c_str(), (folder + "/x").c_str(), FALSE); },
         ERROR_FILE_NOT_FOUND},
        {"set missing folder", [&] { return SetCurrentDirectory(none.c_str()); }, ERROR_FILE_NOT_FOUND},
    };
    // All cases share one folder. They can run one after another because every call is expected to
    // fail and so leaves the folder as the next case needs it.
    for (const Case& c : cases)
    {
        SetLastError(0);
        EXPECT_FALSE(c.call()) << c.id;
        EXPECT_EQ(GetLastError(), c.error) << c.id;
    }
    EXPECT_EQ(ReadFile(sub + "/f"), "x"); // the failed copy onto itself did not empty it
    // Whole values are compared here, not single bits: a plain folder carries no archive bit, and
    // a plain file carries that bit alone.
    EXPECT_EQ(GetFileAttributes(sub.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(GetFileAttributes((sub + "/f").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    // A leading dot is what makes a file hidden, and the hidden bit is added to the archive bit.
    ASSERT_TRUE(WriteFile(folder + "/.hidden", ""));
    EXPECT_EQ(GetFileAttributes((folder + "/.hidden").c_str()),
              static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN));
}

TEST(FileTest, MoveAndCopyReplaceOnlyWhenAsked)
{
    const std::string folder = MakeTempFolder("move");
    const std::string a = folder + "/a", b = folder + "/b", c = folder + "/c";
    ASSERT_TRUE(WriteFile(a, "AAA"));
    ASSERT_TRUE(WriteFile(b, "B"));
    // The mode and the modification time are set to values a newly created file would hardly have,
    // so a copy that did not carry them over would show.
    ASSERT_EQ(chmod(a.c_str(), 0640), 0);
    // utimensat takes the access time first and the modification time second, so 1500000000 is the
    // value the copy must show.
    struct timespec times[2] = {{1000000000, 0}, {1500000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, a.c_str(), times, 0), 0);

    SetLastError(0);
    // The last argument TRUE means fail if the target exists. The same call with FALSE then
    // replaces it.
    EXPECT_FALSE(CopyFile(a.c_str(), b.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_EQ(ReadFile(b), "B");
    ASSERT_TRUE(CopyFile(a.c_str(), b.c_str(), FALSE));
    EXPECT_EQ(ReadFile(b), "AAA");
    struct stat st;
    ASSERT_EQ(stat(b.c_str(), &st), 0);
    // The mask removes the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_mtime, 1500000000);

    ASSERT_TRUE(WriteFile(c, "C"));
    // Without the replace flag the move must fail and leave the source, because the next call
    // moves the same file again.
    EXPECT_FALSE(MoveFileEx(c.c_str(), b.c_str(), 0));
    ASSERT_TRUE(MoveFileEx(c.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadFile(b), "C");
    EXPECT_FALSE(PathExists(c));
    EXPECT_EQ(entriesIn(folder), 2); // a and b: no temporary file left by the copies
}

TEST(FileTest, TemporaryFileNames)
{
    const std::string folder = MakeTempFolder("temp");
    char name1[MAX_PATH], name2[MAX_PATH];
    // The number 0 asks the function to choose a free number itself and to create the file, so two
    // calls in a row cannot return the same name.
    const UINT n1 = GetTempFileName(folder.c_str(), "CREATE", 0, name1);
    const UINT n2 = GetTempFileName(folder.c_str(), "CREATE", 0, name2);
    ASSERT_NE(n1, 0u);
    ASSERT_NE(n2, 0u);
    EXPECT_NE(std::string(name1), std::string(name2));
    // Only three letters of the prefix are used, so "CREATE" becomes "CRE". Calling rfind with
    // position 0 tests only the start of the string.
    EXPECT_EQ(std::string(name1).rfind(folder + "/CRE", 0), 0u) << name1;
    EXPECT_TRUE(PathExists(name1)); // created, so the name stays taken
    // A given number is returned unchanged and written into the name in hexadecimal: 0x2A with
    // prefix "x" gives "x2A.tmp".
    EXPECT_EQ(GetTempFileName(folder.c_str(), "x", 0x2A, name1), 0x2Au);
    EXPECT_EQ(std::string(name1), folder + "/x2A.tmp");
    EXPECT_FALSE(PathExists(name1)); // a given number creates nothing

    char temp[MAX_PATH];
    // The returned length leaves out the terminator, so temp[length - 1] is the last real
    // character, the closing slash.
    const DWORD length = GetTempPath(sizeof temp, temp);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(temp[length - 1], '/');
    // On success the count excludes the terminator, but for a buffer that is too small it includes
    // it, hence length + 1.
    EXPECT_EQ(GetTempPath(2, temp), length + 1); // too small: the size needed
}

TEST(FileTest, CurrentFolderAndFullPaths)
{
    const std::string folder = MakeTempFolder("cwd");
    char saved[MAX_PATH];
    ASSERT_GT(GetCurrentDirectory(sizeof saved, saved), 0u);
    // Everything that depends on the working folder is collected between this call and the
    // restore, and the results are compared only afterwards.
    ASSERT_TRUE(SetCurrentDirectory(folder.c_str()));
    char now[MAX_PATH];
    GetCurrentDirectory(sizeof now, now);
    char full[MAX_PATH];
    LPTSTR filePart = nullptr;
    // The path is resolved as text: "." is dropped and "b/.." cancels out, which leaves "a/c.txt".
    // Neither "a" nor "b" exists in the folder.
    const DWORD n = GetFullPathName("a/./b/../c.txt", sizeof full, full, &filePart);
    char small[4];
    const DWORD needed = GetFullPathName("a/./b/../c.txt", sizeof small, small, nullptr);
    char folderForm[MAX_PATH];
    // The pointer starts out non-null so that the check below proves the call cleared it.
    LPTSTR folderPart = full;
    // The closing slash is kept, so the result names a folder and has no file part.
    GetFullPathName("../", sizeof folderForm, folderForm, &folderPart);
    ASSERT_TRUE(SetCurrentDirectory(saved));

    // The folder may have been reached through a symbolic link, and the system reports the
    // resolved path, so the expected value is resolved too.
    EXPECT_EQ(std::string(now), std::filesystem::canonical(folder).string());
    EXPECT_EQ(std::string(full), std::string(now) + "/a/c.txt");
    EXPECT_EQ(n, std::strlen(full));
    EXPECT_STREQ(filePart, "c.txt");
    EXPECT_EQ(needed, n + 1);
    EXPECT_EQ(std::string(folderForm), std::filesystem::path(now).parent_path().string() + "/");
    EXPECT_EQ(folderPart, nullptr);
}

TEST(FileTest, ModuleFileNames)
{
    char path[MAX_PATH];
    // A null module handle stands for the running program.
    const DWORD n = GetModuleFileName(nullptr, path, sizeof path);
    EXPECT_EQ(std::string(path, n), tarvik::test::SelfPath());

    // A handle of the platform core library gives that library's path.
    Dl_info info{};
    // dladdr finds the loaded object that contains the address of GetModuleFileName, so the test
    // need not know the library's file name.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&GetModuleFileName), &info), 0);
    // RTLD_NOLOAD gives a handle only if the library is already loaded. It still takes a
    // reference, which the dlclose below gives back.
    void* handle = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    GetModuleFileName(reinterpret_cast<HMODULE>(handle), path, sizeof path);
    // Both sides are resolved because the two names may reach the same file by different routes.
    EXPECT_EQ(std::filesystem::canonical(path), std::filesystem::canonical(info.dli_fname));
    dlclose(handle);

    char small[8];
    SetLastError(0);
    // A path that does not fit is cut, not refused: the call returns the buffer size 8 and sets
    // the error, and the buffer holds 7 characters and a terminator.
    EXPECT_EQ(GetModuleFileName(nullptr, small, sizeof small), sizeof small);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::strlen(small), sizeof small - 1);
}

// ---- Atomic rewrite -----------------------------------------------------------------------------
TEST(FileTest, AtomicWriteReplacesAndKeepsPermissions)
{
    const std::string folder = MakeTempFolder("atomic");
    const std::string path = folder + "/preference.xml";
    // The first write has no old file to replace, so the call must also be able to create one.
    ASSERT_TRUE(AfxWriteFileAtomically(path.c_str(), "new", 3));
    EXPECT_EQ(ReadFile(path), "new");
    // A replacement made as a new file would get default permissions, so 0600 shows whether the
    // old mode was carried over.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(AfxWriteFileAtomically(path.c_str(), "second", 6));
    EXPECT_EQ(ReadFile(path), "second");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(entriesIn(folder), 1);
}

TEST(FileTest, AtomicWriteThatFailsKeepsTheOldFile)
{
    const std::string folder = MakeTempFolder("atomicfail");
    const std::string path = folder + "/registry.reg";
    ASSERT_TRUE(WriteFile(path, "old content"));
    const std::string big(256 * 1024, 'n');
    CFileException error;
    {
        // The 256 KiB of data cannot fit under 64 KiB. The inner block lifts the cap again before
        // the results are checked.
        FileSizeLimit limit(64 * 1024);
        SetLastError(0);
        EXPECT_FALSE(AfxWriteFileAtomically(path.c_str(), big.data(), big.size(), &error));
    }
    EXPECT_NE(GetLastError(), 0u);
    EXPECT_EQ(error.m_cause, CFileException::diskFull);
    // The exception must name the file the caller asked for, not the temporary one that was being
    // written.
    EXPECT_EQ(error.m_strFileName.str(), path);
    EXPECT_EQ(ReadFile(path), "old content");
    EXPECT_EQ(entriesIn(folder), 1); // the temporary file is gone
}

TEST(FileTest, AtomicWritesDuringAHoldAreInPlaceAtOnceAndFlushedOnceWhenItEnds)
{
    const std::string folder = MakeTempFolder("atomichold");
    const std::string first = folder + "/HKEY_CURRENT_USER.reg";
    const std::string second = folder + "/preference.xml";
    // A file that was there before the hold is flushed before it is replaced, not listed.
    const std::string kept = folder + "/kept.xml";
    ASSERT_TRUE(AfxWriteFileAtomically(kept.c_str(), "old", 3));
    AfxHoldFileSyncs();
    // Holds are counted. The second one here stands for a nested caller, and only the release that
    // matches the first may do the flushing.
    AfxHoldFileSyncs();
    ASSERT_TRUE(AfxWriteFileAtomically(first.c_str(), "one", 3));
    // Writing the same file twice during a hold must list it once, which the count of 3 at the end
    // confirms.
    ASSERT_TRUE(AfxWriteFileAtomically(first.c_str(), "two", 3));
    ASSERT_TRUE(AfxWriteFileAtomically(second.c_str(), "three", 5));
    EXPECT_EQ(ReadFile(first), "two");
    EXPECT_EQ(ReadFile(second), "three");
    ASSERT_TRUE(AfxWriteFileAtomically(kept.c_str(), "new", 3));
    EXPECT_EQ(ReadFile(kept), "new");
    {
        // A write that cannot be made still fails at once and keeps the old file.
        const std::string big(256 * 1024, 'n');
        FileSizeLimit limit(64 * 1024);
        // The hold delays only the flushing, not the report of a failed write, and "three" must
        // survive.
        EXPECT_FALSE(AfxWriteFileAtomically(second.c_str(), big.data(), big.size()));
    }
    EXPECT_EQ(ReadFile(second), "three");
    EXPECT_EQ(entriesIn(folder), 3);
    EXPECT_EQ(AfxReleaseFileSyncs(), 0) << "an outer hold is still active";
    // The 3 are the files "first" and "second" and their common folder. "kept" is not among them,
    // because it existed before the hold.
    EXPECT_EQ(AfxReleaseFileSyncs(), 3) << "each file the hold made and the folder once";
    EXPECT_EQ(AfxReleaseFileSyncs(), 0) << "nothing held any more";
}

TEST(FileTest, AtomicWriteOntoAFolderFailsAndLeavesIt)
{
    const std::string folder = MakeTempFolder("atomicdir");
    const std::string target = folder + "/export";
    ASSERT_TRUE(CreateDirectory(target.c_str(), nullptr));
    CFileException error;
    // A file cannot take the place of a folder, and the caller sees the same cause as when CFile
    // opens a folder.
    EXPECT_FALSE(AfxWriteFileAtomically(target.c_str(), "x", 1, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_TRUE(PathIsFolder(target));
    EXPECT_EQ(entriesIn(folder), 1);
}

TEST(FileTest, AtomicFileFailingAtTheRenameLeavesNoTrace)
{
    const std::string folder = MakeTempFolder("atomicrename");
    const std::string path = folder + "/sites.dat";
    CAtomicFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("data", 4);
    // Someone puts a non-empty folder where the file should go before it is closed.
    ASSERT_TRUE(CreateDirectory(path.c_str(), nullptr));
    ASSERT_TRUE(WriteFile(path + "/inside", "i"));
    try
    {
        // The file takes its final name only in Close, so a failure of that step surfaces here and
        // not in Open or Write.
        file.Close();
        ADD_FAILURE() << "no exception";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_strFileName.str(), path);
        e->Delete();
    }
    EXPECT_EQ(ReadFile(path + "/inside"), "i");
    // The one entry is the folder "sites.dat" itself, as its content is not counted. A temporary
    // file left behind would make it two.
    EXPECT_EQ(entriesIn(folder), 1);
}

TEST(FileTest, AtomicFileWithoutCloseKeepsTheOldFile)
{
    const std::string folder = MakeTempFolder("atomicabort");
    const std::string path = folder + "/project.tsp";
    ASSERT_TRUE(WriteFile(path, "old"));
    try
    {
        // The object lives inside the try block, so the throw destroys it before the checks. Its
        // destructor has to drop the unfinished data, not put it in place.
        CAtomicFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        file.Write("half a proj", 11);
        throw 1; // the writer fails part-way and never calls Close
    }
    catch (int)
    {
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(entriesIn(folder), 1);
}

TEST(FileTest, AtomicWriteThroughASymbolicLinkKeepsTheLink)
{
    const std::string folder = MakeTempFolder("atomiclink");
    const std::string real = folder + "/real.xml", link = folder + "/link.xml";
    ASSERT_TRUE(WriteFile(real, "old"));
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    // Renaming a new file onto the link's own path would replace the link with a plain file and
    // leave "real.xml" old, so the write must go to the file the link points to.
    ASSERT_TRUE(AfxWriteFileAtomically(link.c_str(), "new", 3));
    struct stat st;
    // lstat looks at the link itself, where stat would report on the file behind it.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFile(real), "new");
}
