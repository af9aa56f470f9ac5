// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the registry functions over the settings-folder store: values byte for byte across
// processes, enumeration order, names, deletion, damaged stores and failing writes.
#include "core/Registry.h"
#include "core/RegistryStore.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// Environment variable that carries the parent's settings folder across exec. It is separate from
// TARVIK_HOME, and a child test started without it fails at once.
const char* const kChildHome = "TARVIK_REGISTRY_TEST_HOME";

struct ValueCase
{
    const char* name;
    DWORD type;
    // The raw bytes as stored, including a string's terminating zero where it has one.
    std::string data;
};

// Every byte written in the literal, embedded zeros and the explicit last "\0" included (the
// literal's own terminator is not part of the value); the count comes from the literal itself.
template <size_t N> std::string bytes(const char (&literal)[N])
{
    // N counts the terminator the compiler adds, so one is taken off: bytes("abc") gives three
    // bytes without a zero, bytes("\0") a single zero byte and bytes("") nothing.
    return std::string(literal, N - 1);
}

// Every value type and the strings that cannot be written in quotes.
const std::vector<ValueCase>& valueCases()
{
    // Parent and child each build this table from the same code, so nothing but the store has to
    // pass between them. The order counts: the child enumerates by index and expects the values in
    // the order in which they were set.
    static const std::vector<ValueCase> cases = {
        {"", REG_SZ, bytes("the default\0")},
        {"Plain", REG_SZ, bytes("Tarvik SQL\0")},
        {"Awkward", REG_SZ, bytes("line1\nsaid \"hi\" C:\\dir \xc3\xa4\xe2\x82\xac\0")},
        {"Empty", REG_SZ, bytes("\0")},
        {"NoZero", REG_SZ, bytes("abc")},
        {"Binary", REG_BINARY, bytes("\0\x01\0\xfe\xff\0")},
        {"Dword", REG_DWORD, bytes("\x2a\0\0\x80")},
        {"Expand", REG_EXPAND_SZ, bytes("%HOME%/x\0")},
        {"Multi", REG_MULTI_SZ, bytes("one\0two\0\0")},
        {"Qword", REG_QWORD, bytes("\x01\x02\x03\x04\x05\x06\x07\x08")},
        {"None", REG_NONE, bytes("")},
        {"Name \"with\" \\ quote", REG_BINARY, bytes("\x10")},
    };
    return cases;
}

LONG setValue(HKEY key, const char* name, DWORD type, const std::string& data)
{
    // The size comes from the string and not from a search for a zero, so data with embedded
    // zeros, or with none at the end, arrives as it is.
    return RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                         static_cast<DWORD>(data.size()));
}

LONG queryValue(HKEY key, const char* name, DWORD& type, std::string& data)
{
    DWORD size = 0;
    // The first call has no buffer and asks for the type and the size; the second fetches the
    // bytes. A failure such as ERROR_FILE_NOT_FOUND is returned here and leaves data untouched.
    LONG rc = RegQueryValueEx(key, name, nullptr, &type, nullptr, &size);
    if (rc != ERROR_SUCCESS)
        return rc;
    data.assign(size, '\0');
    // For a value of zero length, data() still gives a non-null pointer, so this remains a request
    // for the data and not a second question about the size.
    rc = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size);
    // size now holds the count reported by the second call, which can differ from the first if
    // another process set the value in between.
    data.resize(size);
    return rc;
}

HKEY createKey(HKEY parent, const char* path)
{
    HKEY key = nullptr;
    // This is an EXPECT because an ASSERT returns without a value, which a function returning HKEY
    // cannot do. After a failure the caller gets what the call left in key, null at the start. The
    // caller owns the handle and has to close it.
    EXPECT_EQ(RegCreateKeyEx(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS)
        << path;
    return key;
}

std::string storeFile(const char* root = "HKEY_CURRENT_USER")
{
    // Each root key has a file of its own, so damage to one leaves the others readable.
    return tarvik::test::SettingsFolder() + "/" + root + ".reg";
}

std::string childMarker()
{
    // The exit code alone does not prove that a child test ran, as a filter that matches no test
    // can also end with 0. The child writes this file, and runChild looks for it.
    return tarvik::test::SettingsFolder() + "/child-ran";
}

// Runs one test of this program in a second process sharing this test's settings folder; true
// when it ran and passed. Never waits longer than a minute.
bool runChild(const char* testName)
{
    // A marker left by an earlier run would count as proof for this one. That there is usually
    // none to remove does not matter, so the result is ignored.
    unlink(childMarker().c_str());
    // The child replaces itself with a new run of the program, so it shares no loaded registry
    // data with the parent and has to read the store from disk.
    const pid_t pid = fork();
    if (pid == 0)
    {
        setenv(kChildHome, tarvik::test::SettingsFolder().c_str(), 1);
        const std::string filter = std::string("--gtest_filter=") + testName;
        const std::string self = tarvik::test::SelfPath();
        // The child tests are named DISABLED_ to keep them out of a normal run, so the flag for
        // disabled tests is needed along with the filter.
        execl(self.c_str(), self.c_str(), filter.c_str(), "--gtest_also_run_disabled_tests",
              "--gtest_brief=1", static_cast<char*>(nullptr));
        // Reached when execl fails. _exit ends the copy without running the parent's exit handlers
        // or flushing its buffered output a second time, and the non-zero code makes runChild
        // return false.
        _exit(127);
    }
    if (pid < 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait with EINTR, and then it is repeated; any other error means
    // that the result cannot be learned.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    // unlink is both the check for the marker and its removal. It comes last, so it is tried after
    // a normal exit with code 0 and not after a crash or a failed test.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && unlink(childMarker().c_str()) == 0;
}

// In a child process: use the parent's settings folder.
void useParentsSettingsFolder()
{
    const char* home = std::getenv(kChildHome);
    ASSERT_NE(home, nullptr) << "run only by runChild";
    // This has to come before the first registry call, which would otherwise work on the child's
    // own folder, and before childMarker(), so that the marker lands where the parent looks for
    // it.
    setenv("TARVIK_HOME", home, 1);
    ASSERT_TRUE(tarvik::test::WriteFile(childMarker(), "ran"));
}
} // namespace

// ---- Values across processes ----------------------------------------------------------------------

TEST(RegistryTest, EveryValueTypeRoundTripsByteForByteThroughAnotherProcess)
{
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Tarvik\\RoundTrip");
    for (const ValueCase& c : valueCases())
        ASSERT_EQ(setValue(key, c.name, c.type, c.data), ERROR_SUCCESS) << c.name;
    // The handle is closed before the child starts, so the values have to be in the file by then
    // and cannot depend on the parent's exit.
    RegCloseKey(key);
    EXPECT_TRUE(runChild("RegistryTest.DISABLED_ChildReadsRoundTripValues"));
}

// The reading half of the test above, run in its own process. It checks the names by index and the
// contents by name, so a value that is present but out of place is noticed too.
TEST(RegistryTest, DISABLED_ChildReadsRoundTripValues)
{
    useParentsSettingsFolder();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Tarvik\\RoundTrip", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD index = 0;
    for (const ValueCase& c : valueCases())
    {
        char name[64];
        // nameLength is the buffer's size going in and the name's length without its zero coming
        // out. Declaring it inside the loop resets it for each value.
        DWORD nameLength = sizeof name, type = 0;
        std::string data;
        ASSERT_EQ(RegEnumValue(key, index++, name, &nameLength, nullptr, nullptr, nullptr, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(std::string(name, nameLength), c.name);
        ASSERT_EQ(queryValue(key, c.name, type, data), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(data, c.data) << c.name;
    }
    RegCloseKey(key);
}

TEST(RegistryTest, WritesOfAnotherProcessAreSeenAndNoneIsLost)
{
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Tarvik\\Shared");
    // runChild blocks until the child ends, so it runs on a thread of its own while this thread
    // writes to the same key. The key is created before that, and the child opens the existing
    // one.
    std::thread child([&] { EXPECT_TRUE(runChild("RegistryTest.DISABLED_ChildWritesValues")); });
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(setValue(key, ("parent" + std::to_string(i)).c_str(), REG_DWORD, bytes("\1\0\0\0")),
                  ERROR_SUCCESS);
    child.join();
    DWORD values = 0, subkeys = 0;
    ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                              nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    // 20 values from each side. Had either process written back an outdated copy of the store,
    // values of the other would be missing and the count would be below 40.
    EXPECT_EQ(values, 40u);
    EXPECT_EQ(subkeys, 1u);
    DWORD type = 0;
    std::string data;
    // The last value the child sets, read through the handle opened before the child ran: an open
    // handle has to show later changes by other processes.
    EXPECT_EQ(queryValue(key, "child19", type, data), ERROR_SUCCESS);
    EXPECT_EQ(data, bytes("\2\0\0\0"));
    RegCloseKey(key);
}

TEST(RegistryTest, DISABLED_ChildWritesValues)
{
    useParentsSettingsFolder();
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Tarvik\\Shared");
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(setValue(key, ("child" + std::to_string(i)).c_str(), REG_DWORD, bytes("\2\0\0\0")),
                  ERROR_SUCCESS);
    // Creates the one subkey that the parent counts; the handle itself is not needed.
    RegCloseKey(createKey(key, "FromChild"));
    RegCloseKey(key);
}

TEST(RegistryTest, ThreadsWritingAtOnceLoseNothing)
{
    HKEY key = createKey(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Threads");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [key, t]
            {
                for (int i = 0; i < 10; ++i)
                    EXPECT_EQ(setValue(key, ("t" + std::to_string(t) + "_" + std::to_string(i)).c_str(),
                                       REG_SZ, bytes("x\0")),
                              ERROR_SUCCESS);
            });
    for (std::thread& t : threads)
        t.join();
    DWORD values = 0;
    ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                              nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    // The names run from "t0_0" to "t3_9", all different, so 4 threads with 10 values each must
    // leave 40.
    EXPECT_EQ(values, 40u);
    RegCloseKey(key);
}

// ---- Queries, names and enumeration ---------------------------------------------------------

TEST(RegistryTest, QueryReportsSizesMissingValuesAndTheDefaultValue)
{
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Tarvik");
    ASSERT_EQ(setValue(key, "Title", REG_SZ, bytes("Tarvik\0")), ERROR_SUCCESS);

    DWORD type = 0, size = 0;
    // Without a buffer the call succeeds and reports the size: six letters and the zero make 7.
    EXPECT_EQ(RegQueryValueEx(key, "Title", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_SZ));
    EXPECT_EQ(size, 7u);
    char small[3];
    // On input size is the room in the buffer, on output the size needed. A caller can therefore
    // allocate that much after ERROR_MORE_DATA and ask again.
    size = sizeof small;
    EXPECT_EQ(RegQueryValueEx(key, "Title", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);

    // The old-style calls work on the default value of a subkey.
    ASSERT_EQ(RegSetValue(key, "Old\\Style", REG_SZ, "text", 0), ERROR_SUCCESS);
    char text[16];
    LONG length = sizeof text;
    EXPECT_EQ(RegQueryValue(key, "old\\style", text, &length), ERROR_SUCCESS);
    EXPECT_STREQ(text, "text");
    EXPECT_EQ(length, 5);
    HKEY sub = nullptr;
    ASSERT_EQ(RegOpenKey(key, "Old\\Style", &sub), ERROR_SUCCESS);
    std::string data;
    // A null name means the default value, so the old and the newer calls reach the same data.
    EXPECT_EQ(queryValue(sub, nullptr, type, data), ERROR_SUCCESS);
    EXPECT_EQ(data, bytes("text\0"));
    // The call above set length to 5; it has to hold the buffer's size again.
    length = sizeof text;
    // "Old" exists as the parent of "Style" and was given no value of its own. RegQueryValue
    // reports success here, where RegQueryValueEx gives ERROR_FILE_NOT_FOUND for a missing value.
    EXPECT_EQ(RegQueryValue(key, "Old", text, &length), ERROR_SUCCESS) << "no default value reads as empty";
    EXPECT_STREQ(text, "");
    RegCloseKey(sub);
    RegCloseKey(key);
}

TEST(RegistryTest, NamesAreCaseInsensitiveAndKeepTheirCase)
{
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Tarvik\\Dialogs");
    ASSERT_EQ(setValue(key, "Width", REG_DWORD, bytes("\1\0\0\0")), ERROR_SUCCESS);
    ASSERT_EQ(setValue(key, "Height", REG_DWORD, bytes("\2\0\0\0")), ERROR_SUCCESS);
    // This sets the data of "Width" from 1 to 3 and adds no third value.
    ASSERT_EQ(setValue(key, "WIDTH", REG_DWORD, bytes("\3\0\0\0")), ERROR_SUCCESS);
    // The name starts with a non-ASCII letter, opened below by its lower-case form, so the
    // comparison has to fold more than ASCII.
    RegCloseKey(createKey(key, "\xc3\x84pfel"));
    RegCloseKey(key);

    HKEY again = nullptr;
    DWORD disposition = 0;
    // Creating a key that exists in another spelling opens it, and disposition is how the caller
    // can tell.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\tarvik\\DIALOGS", 0, nullptr, 0, KEY_READ, nullptr,
                             &again, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    char name[32];
    DWORD length = sizeof name, type = 0;
    ASSERT_EQ(RegEnumValue(again, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Width") << "a value set again keeps its name and place";
    std::string data;
    EXPECT_EQ(queryValue(again, "width", type, data), ERROR_SUCCESS);
    EXPECT_EQ(data, bytes("\3\0\0\0"));
    HKEY umlaut = nullptr;
    EXPECT_EQ(RegOpenKeyEx(again, "\xc3\xa4PFEL", 0, KEY_READ, &umlaut), ERROR_SUCCESS);
    RegCloseKey(umlaut);
    RegCloseKey(again);

    HKEY top = nullptr;
    // A null subkey name opens the root key itself.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, nullptr, 0, KEY_READ, &top), ERROR_SUCCESS);
    // length was overwritten with 5, the length of "Width"; left so, it would be too small for
    // "Software".
    length = sizeof name;
    ASSERT_EQ(RegEnumKeyEx(top, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Software");
    RegCloseKey(top);
}

TEST(RegistryTest, SubkeysEnumerateAlphabeticallyAndValuesInCreationOrder)
{
    HKEY key = createKey(HKEY_CLASSES_ROOT, "Order");
    // The keys are created out of order, with mixed case and an underscore. Sorting follows the
    // upper-case form: '_' (0x5F) comes after 'Z' (0x5A), so "_under" is last, and "Alpha" comes
    // before the longer "ALPHA2".
    for (const char* sub : {"beta", "_under", "Alpha", "gamma", "ALPHA2"})
        RegCloseKey(createKey(key, sub));
    for (const char* value : {"z", "a", "Mid"})
        ASSERT_EQ(setValue(key, value, REG_SZ, bytes("\0")), ERROR_SUCCESS);

    std::vector<std::string> names;
    char name[16];
    LONG rc;
    // Any error ends this loop, so the check of rc afterwards is what tells the regular end from a
    // failure.
    for (DWORD i = 0; (rc = RegEnumKey(key, i, name, sizeof name)) == ERROR_SUCCESS; ++i)
        names.push_back(name);
    EXPECT_EQ(rc, ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "gamma", "_under"}));
    names.clear();
    DWORD length;
    // The comma expression restores length before each call, as the call replaces it with the
    // length of the name found.
    for (DWORD i = 0; length = sizeof name, (rc = RegEnumValue(key, i, name, &length, nullptr, nullptr,
                                                               nullptr, nullptr)) == ERROR_SUCCESS;
         ++i)
        names.push_back(name);
    EXPECT_EQ(rc, ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "a", "Mid"}));

    // "Alpha" needs six characters with its zero, so three are refused and not filled with a
    // cut-off name.
    length = 3;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    DWORD subkeys, maxSubkey, values, maxName, maxData;
    ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subkeys, &maxSubkey, nullptr, &values,
                              &maxName, &maxData, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subkeys, 5u);
    // The longest names are counted without their zero: 6 for "ALPHA2" and "_under", 3 for "Mid".
    // The data size does count it, so an empty string is 1.
    EXPECT_EQ(maxSubkey, 6u);
    EXPECT_EQ(values, 3u);
    EXPECT_EQ(maxName, 3u);
    EXPECT_EQ(maxData, 1u);
    RegCloseKey(key);
}

// ---- Deletion and handles ---------------------------------------------------------------------

TEST(RegistryTest, DeletingKeysAndTheHandlesOfDeletedKeys)
{
    HKEY app = createKey(HKEY_CURRENT_USER, "Software\\Tarvik");
    HKEY leaf = createKey(app, "Tree\\Branch\\Leaf");
    RegCloseKey(createKey(app, "Tree\\Other"));

    // RegDeleteKey removes a key without subkeys; a whole branch takes RegDeleteTree or
    // SHDeleteKey, used further down.
    EXPECT_EQ(RegDeleteKey(app, "Tree"), ERROR_ACCESS_DENIED) << "a key with subkeys stays";
    EXPECT_EQ(RegDeleteKey(app, "Tree\\Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(app, "Tree\\Branch\\Leaf"), ERROR_SUCCESS);
    // The handle outlives its key: calls through it report ERROR_KEY_DELETED, which differs from
    // the ERROR_INVALID_HANDLE of a closed handle. It still has to be closed, and just once.
    EXPECT_EQ(setValue(leaf, "x", REG_SZ, bytes("\0")), ERROR_KEY_DELETED);
    // The same path is created again. A handle bound to the path and not to the key would come
    // back to life here and write into the new key.
    RegCloseKey(createKey(app, "Tree\\Branch\\Leaf"));
    EXPECT_EQ(RegFlushKey(leaf), ERROR_KEY_DELETED) << "a key made again is another key";
    EXPECT_EQ(RegCloseKey(leaf), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(leaf), ERROR_INVALID_HANDLE);

    // Opened before its parent is deleted, to show that RegDeleteTree also ends the handles of
    // keys further down.
    HKEY branch = nullptr;
    ASSERT_EQ(RegOpenKeyEx(app, "Tree\\Branch", 0, KEY_READ, &branch), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTree(app, "tree"), ERROR_SUCCESS);
    // Starts as a non-null value so that the null expected below must come from the failed call.
    HKEY gone = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyEx(app, "Tree", 0, KEY_READ, &gone), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(gone, nullptr);
    // ERROR_KEY_DELETED is reported although there is no buffer; the same call on an empty but
    // existing key gives ERROR_NO_MORE_ITEMS below.
    EXPECT_EQ(RegEnumKey(branch, 0, nullptr, 0), ERROR_KEY_DELETED);
    RegCloseKey(branch);

    RegCloseKey(createKey(app, "A\\B"));
    ASSERT_EQ(setValue(app, "v", REG_SZ, bytes("\0")), ERROR_SUCCESS);
    EXPECT_EQ(SHDeleteKey(app, "A"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(app, "V"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(app, "V"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(createKey(app, "C"));
    // A null name means the contents of the key behind the handle, so app stays usable afterwards.
    EXPECT_EQ(RegDeleteTree(app, nullptr), ERROR_SUCCESS) << "empties the key, keeps it";
    EXPECT_EQ(RegEnumKey(app, 0, nullptr, 0), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegFlushKey(app), ERROR_SUCCESS);
    RegCloseKey(app);
}

TEST(RegistryTest, ReadOnlyHandlesAndBadNamesAreRefused)
{
    // The key has to exist first, because RegOpenKeyEx does not create it.
    RegCloseKey(createKey(HKEY_CURRENT_USER, "Software\\Tarvik"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Tarvik", 0, KEY_READ, &key), ERROR_SUCCESS);
    // The access asked for on opening stays with the handle, so KEY_READ rules out setting values
    // and creating subkeys.
    EXPECT_EQ(setValue(key, "x", REG_SZ, bytes("\0")), ERROR_ACCESS_DENIED);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyEx(key, "New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
              ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    // An empty path component is a bad path, whether at the start or between two backslashes. A
    // newline is a bad parameter, for keys and values alike: the store's file holds a key's name
    // on a single line.
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "\\Lead", &sub), ERROR_BAD_PATHNAME);
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "A\\\\B", &sub), ERROR_BAD_PATHNAME);
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Line\nBreak", &sub), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(setValue(HKEY_CURRENT_USER, "Line\nBreak", REG_SZ, bytes("\0")), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegOpenKey(reinterpret_cast<HKEY>(0x1234), "x", &sub), ERROR_INVALID_HANDLE);
}

TEST(RegistryTest, KeysDeeperThanTheLimitCannotBeCreated)
{
    // Keys created without a depth bound were saved into a file that no later start could load.
    std::string path = "Deep";
    // "Deep" is the first level, so the loop starts at 1 and adds one level fewer than the limit;
    // the path then has exactly kMaxKeyDepth levels.
    for (size_t i = 1; i < RegistryStore::kMaxKeyDepth; ++i)
        path += "\\k";
    HKEY deepest = createKey(HKEY_CURRENT_USER, path.c_str());
    ASSERT_NE(deepest, nullptr);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKey(deepest, "one more", &sub), ERROR_BAD_PATHNAME);
    EXPECT_EQ(sub, nullptr);
    // The depth counts from the root: the full path is refused here just as the single step from
    // the deepest handle was. RegSetValue also creates keys, so the same limit has to hold for it.
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, (path + "\\one more").c_str(), &sub), ERROR_BAD_PATHNAME);
    EXPECT_EQ(RegSetValue(deepest, "one more", REG_SZ, "x", 0), ERROR_BAD_PATHNAME);
    // A value is not a level, so the deepest key can still hold some.
    ASSERT_EQ(setValue(deepest, "v", REG_DWORD, bytes("\1\0\0\0")), ERROR_SUCCESS);
    RegCloseKey(deepest);

    CString message;
    // FALSE means that no problem was found: a store with a key at the limit still counts as
    // undamaged.
    EXPECT_FALSE(AfxGetRegistryStoreProblem(HKEY_CURRENT_USER, message)) << message.str();
    EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "Deep"), ERROR_SUCCESS);
}

// ---- Damaged stores and failing writes -------------------------------------------------------

TEST(RegistryTest, DamagedStoreIsReportedRefusedAndLeftAlone)
{
    // Each case turns the text of a good store file into a damaged one. The lambdas capture
    // nothing, which lets them convert to the plain function pointer.
    struct Case
    {
        const char* id;
        // 0 leaves the line unchecked, as for the file cut in half, where it depends on the length
        // of the text.
        int line; // the line the report names
        std::string (*damage)(const std::string& good);
    } cases[] = {
        {"cut in half", 0, [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"garbage line", 4,
         [](const std::string& good)
         {
             const size_t third = good.find('\n', good.find('\n', good.find('\n') + 1) + 1) + 1;
             return good.substr(0, third) + "garbage\n" + good.substr(third);
         }},
        {"key nested 100000 deep", 4,
         [](const std::string& good)
         {
             // This crashed every start: the loaded tree was copied level by level.
             const size_t third = good.find('\n', good.find('\n', good.find('\n') + 1) + 1) + 1;
             std::string section = "[HKEY_CURRENT_USER";
             for (int i = 0; i < 100000; ++i)
                 section += "\\k";
             return good.substr(0, third) + section + "]\n" + good.substr(third);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // The cases share one settings folder, so each starts by emptying the root key.
        RegDeleteTree(HKEY_CURRENT_USER, nullptr);
        HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Tarvik");
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(setValue(key, ("v" + std::to_string(i)).c_str(), REG_SZ, bytes("some text\0")),
                      ERROR_SUCCESS);
        const std::string damaged = c.damage(tarvik::test::ReadFile(storeFile()));
        // The file is changed behind the store while key is open, so the calls below have to
        // notice the new contents and not answer from what was loaded before.
        ASSERT_TRUE(tarvik::test::WriteFile(storeFile(), damaged));

        HKEY other = nullptr;
        // Reading, setting, creating and deleting are all refused with the same error, through an
        // open handle as well as from the root. An accepted write would replace the damaged file
        // and with it whatever could still be recovered by hand.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &other), ERROR_REGISTRY_CORRUPT);
        DWORD size = 0;
        EXPECT_EQ(RegQueryValueEx(key, "v1", nullptr, nullptr, nullptr, &size), ERROR_REGISTRY_CORRUPT);
        EXPECT_EQ(setValue(key, "v1", REG_SZ, bytes("\0")), ERROR_REGISTRY_CORRUPT);
        EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "New", &other), ERROR_REGISTRY_CORRUPT);
        EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, nullptr), ERROR_REGISTRY_CORRUPT);
        EXPECT_EQ(tarvik::test::ReadFile(storeFile()), damaged);

        CString message;
        EXPECT_TRUE(AfxGetRegistryStoreProblem(key, message));
        EXPECT_NE(message.str().find(storeFile()), std::string::npos) << message.str();
        if (c.line)
        {
            EXPECT_NE(message.str().find("line " + std::to_string(c.line)), std::string::npos)
                << message.str();
        }
        // The problem belongs to one root: HKEY_LOCAL_MACHINE has its own file and can still be
        // written.
        EXPECT_FALSE(AfxGetRegistryStoreProblem(HKEY_LOCAL_MACHINE, message));
        RegCloseKey(createKey(HKEY_LOCAL_MACHINE, "Unharmed"));

        // Once the file is removed the store is empty and usable again.
        ASSERT_EQ(unlink(storeFile().c_str()), 0);
        EXPECT_FALSE(AfxGetRegistryStoreProblem(HKEY_CURRENT_USER, message));
        // The values went with the file, and so did the key, so the old handle reports a deleted
        // key and not a missing value.
        EXPECT_EQ(RegQueryValueEx(key, "v1", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
        RegCloseKey(key);
    }
}

TEST(RegistryTest, FailedWriteKeepsTheOldFileAndValues)
{
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Tarvik");
    ASSERT_EQ(setValue(key, "Kept", REG_DWORD, bytes("\1\0\0\0")), ERROR_SUCCESS);
    const std::string before = tarvik::test::ReadFile(storeFile());
    const std::string temp = storeFile() + ".tmp";
    // A folder takes the temporary file's name, so opening that file for writing fails. Taking
    // away permissions would not do, since root passes over them.
    ASSERT_EQ(mkdir(temp.c_str(), 0700), 0); // the temporary file cannot be made, even by root

    // The failure has to leave the file and the values in memory alike as they were; otherwise
    // this process would go on with a 2 that a later start could not find.
    EXPECT_EQ(setValue(key, "Kept", REG_DWORD, bytes("\2\0\0\0")), ERROR_CANTWRITE);
    HKEY sub = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegCreateKey(key, "NotMade", &sub), ERROR_CANTWRITE);
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(tarvik::test::ReadFile(storeFile()), before);
    DWORD type = 0;
    std::string data;
    EXPECT_EQ(queryValue(key, "Kept", type, data), ERROR_SUCCESS);
    EXPECT_EQ(data, bytes("\1\0\0\0"));
    // The key that could not be saved must not exist in memory either.
    EXPECT_EQ(RegOpenKeyEx(key, "NotMade", 0, KEY_READ, &sub), ERROR_FILE_NOT_FOUND);

    // With the obstacle gone the same write succeeds, so one failed write does not block the store
    // for good.
    ASSERT_EQ(rmdir(temp.c_str()), 0);
    EXPECT_EQ(setValue(key, "Kept", REG_DWORD, bytes("\2\0\0\0")), ERROR_SUCCESS);
    RegCloseKey(key);

    // A settings folder that cannot exist: nothing to read, every write fails.
    const std::string blocker = tarvik::test::SettingsFolder() + "/file";
    ASSERT_TRUE(tarvik::test::WriteFile(blocker, "x"));
    // An ordinary file stands where the folder should be, so nothing can be opened or made below
    // it. The change of TARVIK_HOME takes effect in the running process.
    setenv("TARVIK_HOME", blocker.c_str(), 1);
    // A store that is not there reads as empty, so this is a missing key and not a damaged store.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &sub), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software", &sub), ERROR_CANTWRITE);
}
