// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the registry access layer: typed reads that keep the caller's default on failure,
// writes that create subkeys, tree deletion, the shared value enumeration, and a damaged store.
#include "Registry/ARegistryKey.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>

namespace
{
// Path under HKEY_LOCAL_MACHINE that the tests share. Several of them also spell it out in longer
// literals, so a change here must be repeated there.
const char* const kKey = "Software\\Tarvik";

// Stores exactly the bytes given, with the length taken from the string, so the caller decides
// whether a terminating zero is part of the value. The ASSERT macros need a void function and
// leave only this helper when they fail; the calling test runs on.
void setRaw(LPCTSTR name, DWORD type, const std::string& bytes)
{
    HKEY key = RegistryCreateKey(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE);
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                            static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegistryCloseKey(key);
}

// Reads through RegQueryValueEx instead of ARegistryKey, so a test can compare the stored form
// itself, zeros included. Failures come back as marker texts that show up in the failed
// comparison. Without the key, *type is left as it was.
std::string rawBytes(HKEY root, LPCTSTR subkey, LPCTSTR name, DWORD* type = nullptr)
{
    HKEY key = RegistryOpenKey(root, subkey, KEY_READ);
    if (!key)
        return "<no key>";
    char buffer[256];
    // Goes in as the capacity of the buffer and comes out as the number of bytes stored; building
    // the result from it keeps embedded and trailing zeros.
    DWORD size = sizeof buffer;
    DWORD t = 0;
    const LONG rc = RegQueryValueEx(key, name, nullptr, &t, reinterpret_cast<LPBYTE>(buffer), &size);
    RegistryCloseKey(key);
    if (type)
        *type = t;
    return rc == ERROR_SUCCESS ? std::string(buffer, size) : "<no value>";
}

bool keyExists(LPCTSTR subkey)
{
    HKEY key = RegistryOpenKey(HKEY_LOCAL_MACHINE, subkey, KEY_READ);
    RegistryCloseKey(key);
    // The handle is closed by now and serves only as a yes or no; it must not be used for access
    // any more.
    return key != nullptr;
}
} // namespace

TEST(ARegistryKeyTest, StringStoredWithItsZeroReadsWithoutIt)
{
    // The explicit length of 4 keeps the zero: built from the literal alone, the string would end
    // at "abc" and three bytes would be stored.
    setRaw("Name", REG_SZ, std::string("abc\0", 4));
    ARegistryKey key;
    ASSERT_NE(key.Open(HKEY_LOCAL_MACHINE, kKey, KEY_READ), nullptr);
    CString text = "default";
    EXPECT_TRUE(key.ReadString("Name", text));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(text.GetLength(), 3);

    // The lower-level read reports the stored size, 4 with the zero, where the CString above
    // counts 3 characters.
    ARegistryValue value;
    ASSERT_TRUE(RegistryReadValue(key.GetKey(), nullptr, "Name", value));
    EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(value.size, 4u);
    EXPECT_STREQ(value.GetText(), "abc");
}

TEST(ARegistryKeyTest, TypedReadsKeepTheDefaultOnFailure)
{
    setRaw("Text", REG_SZ, std::string("abc\0", 4));
    // A DWORD is stored with its low byte first, so 2a 00 00 00 reads as 0x2A, which is 42.
    setRaw("Number", REG_DWORD, std::string("\x2a\0\0\0", 4));
    setRaw("Blob", REG_BINARY, std::string("\x01\x02", 2));
    setRaw("Expand", REG_EXPAND_SZ, std::string("%HOME%\0", 7));
    // Nine bytes: "one" and "two" with a zero each, then the further zero that ends the list.
    setRaw("Multi", REG_MULTI_SZ, std::string("one\0two\0\0", 9));
    setRaw("Wide", REG_QWORD, std::string(8, '\1'));
    ARegistryKey key;
    ASSERT_NE(key.Open(HKEY_LOCAL_MACHINE, kKey, KEY_READ), nullptr);

    struct Case
    {
        const char* name;
        BOOL stringRead;
        const char* text; // what the string read leaves in "default"
        BOOL dwordRead;
        DWORD number; // what the DWORD read leaves in 7
    };
    // Each row goes through both typed reads, with fresh defaults each time. For "Number" the
    // string read fails and leaves "default", while the DWORD read turns 7 into 42. "Missing" is
    // never stored, so both reads fail.
    const Case cases[] = {
        {"Text", TRUE, "abc", FALSE, 7},      {"Number", FALSE, "default", TRUE, 42},
        {"Blob", FALSE, "default", FALSE, 7}, {"Expand", TRUE, "%HOME%", FALSE, 7}, // not expanded
        {"Multi", TRUE, "one", FALSE, 7},                                           // the first string
        {"Wide", FALSE, "default", FALSE, 7}, {"Missing", FALSE, "default", FALSE, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CString text = "default";
        EXPECT_EQ(key.ReadString(c.name, text), c.stringRead);
        EXPECT_EQ(text, c.text);
        DWORD number = 7;
        EXPECT_EQ(key.ReadDword(c.name, number), c.dwordRead);
        EXPECT_EQ(number, c.number);
    }

    // One value object serves all three reads below, which shows that no read leaves anything
    // behind from the one before: a failure resets the type to REG_NONE, and the DWORD read clears
    // the data pointer that the blob had set.
    ARegistryValue value;
    EXPECT_FALSE(RegistryReadValue(key.GetKey(), nullptr, "Wide", value)); // not a supported type
    EXPECT_EQ(value.type, static_cast<DWORD>(REG_NONE));
    ASSERT_TRUE(RegistryReadValue(key.GetKey(), nullptr, "Blob", value));
    EXPECT_EQ(value.type, static_cast<DWORD>(REG_BINARY));
    // Binary data carries no terminator, so the string is built from pointer and size.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(value.data), value.size), "\x01\x02");
    ASSERT_TRUE(RegistryReadValue(key.GetKey(), nullptr, "Number", value)); // replaces the blob
    EXPECT_EQ(value.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value.dword, 42u);
    EXPECT_EQ(value.data, nullptr);
}

TEST(ARegistryKeyTest, StringStoredWithoutItsZeroStaysTerminated)
{
    // Another program may store a string without its zero; readers of the text must stop anyway.
    setRaw("Bare", REG_SZ, "xyz");
    ARegistryKey key;
    ASSERT_NE(key.Open(HKEY_LOCAL_MACHINE, kKey, KEY_READ), nullptr);
    ARegistryValue value;
    ASSERT_TRUE(RegistryReadValue(key.GetKey(), nullptr, "Bare", value));
    // The size stays at the three bytes stored, although GetText gives terminated text; the
    // terminator is not counted in it.
    EXPECT_EQ(value.size, 3u);
    EXPECT_STREQ(value.GetText(), "xyz");
    CString text;
    EXPECT_TRUE(key.ReadString("Bare", text));
    EXPECT_EQ(text, "xyz");
}

TEST(ARegistryKeyTest, WritesCreateTheSubkeyAndStoreTheZero)
{
    ARegistryKey key;
    ASSERT_NE(key.Create(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE), nullptr);
    // "Recent Files" does not have to exist beforehand; the write creates it below the open key.
    EXPECT_TRUE(key.WriteSubKeyString("Recent Files", "File1", "/tmp/a.sql"));
    EXPECT_TRUE(key.WriteDword("Count", 3));
    key.Close();

    DWORD type = 0;
    EXPECT_EQ(rawBytes(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Recent Files", "File1", &type),
              std::string("/tmp/a.sql\0", 11));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(rawBytes(HKEY_LOCAL_MACHINE, kKey, "Count", &type), std::string("\3\0\0\0", 4));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));

    ARegistryKey reader;
    ASSERT_NE(reader.Open(HKEY_LOCAL_MACHINE, kKey, KEY_READ), nullptr);
    CString text;
    EXPECT_TRUE(reader.ReadSubKeyString("Recent Files", "File1", text));
    EXPECT_EQ(text, "/tmp/a.sql");
    // A value different from the path read before, so a failed read that cleared or changed the
    // text would be noticed.
    text = "kept";
    EXPECT_FALSE(reader.ReadSubKeyString("No Such Key", "File1", text));
    EXPECT_EQ(text, "kept");
}

TEST(ARegistryKeyTest, DeletingASubkeyRemovesItsTreeAndDeletingAValueKeepsTheKey)
{
    // Only the full path is named; the keys on the way, such as A, come into being with it.
    ASSERT_TRUE(RegistryWriteString(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Tree\\A\\B", "v", "1"));
    ASSERT_TRUE(RegistryWriteString(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Tree\\C", "v", "2"));
    ASSERT_TRUE(RegistryWriteString(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Tree", "v", "3"));

    HKEY tarvik = RegistryOpenKey(HKEY_LOCAL_MACHINE, kKey, KEY_ALL_ACCESS);
    ASSERT_NE(tarvik, nullptr);
    // With a value name, only that value goes and its key stays, even when it is left empty.
    EXPECT_TRUE(RegistryDelete(tarvik, "Tree\\C", "v"));
    EXPECT_TRUE(keyExists("Software\\Tarvik\\Tree\\C"));
    EXPECT_FALSE(RegistryDelete(tarvik, "Tree\\C", "v")); // already gone

    // A null name means the subkey itself, here with A, B and C below it. The parent behind the
    // handle must survive.
    EXPECT_TRUE(RegistryDelete(tarvik, "Tree", nullptr));
    EXPECT_FALSE(keyExists("Software\\Tarvik\\Tree"));
    EXPECT_TRUE(keyExists(kKey));
    EXPECT_FALSE(RegistryDelete(tarvik, "Tree", nullptr));
    RegistryCloseKey(tarvik);
}

TEST(ARegistryKeyTest, DeleteSubkeysEmptiesTheKeyButKeepsItsValues)
{
    // Bar1 has a child of its own, so deleting it takes more than removing a single level.
    ASSERT_TRUE(RegistryWriteString(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Toolbar\\Bar1\\Deep", "x", "1"));
    ASSERT_TRUE(RegistryWriteString(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Toolbar\\Bar2", "x", "1"));
    ASSERT_TRUE(RegistryWriteString(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Toolbar", "Count", "2"));
    ARegistryKey key;
    ASSERT_NE(key.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Toolbar", KEY_ALL_ACCESS), nullptr);
    EXPECT_TRUE(RegistryDeleteSubkeys(key.GetKey()));
    EXPECT_FALSE(keyExists("Software\\Tarvik\\Toolbar\\Bar1"));
    EXPECT_FALSE(keyExists("Software\\Tarvik\\Toolbar\\Bar2"));
    CString count;
    EXPECT_TRUE(key.ReadString("Count", count));
    EXPECT_EQ(count, "2");
    // Having nothing to delete counts as success here, whereas RegistryDelete returns false for a
    // subkey that is already gone.
    EXPECT_TRUE(RegistryDeleteSubkeys(key.GetKey())); // nothing left to delete
}

TEST(ARegistryKeyTest, EnumerationReturnsEveryValueInOrderThenStops)
{
    ARegistryKey key;
    ASSERT_NE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\AdaptorKeys", KEY_ALL_ACCESS), nullptr);
    LPCTSTR name = nullptr;
    ARegistryValue value;
    // Holds only while the key has no values, so this check must come before the writes.
    EXPECT_FALSE(key.GetFirstValue(&name, value)); // no values yet

    ASSERT_TRUE(key.WriteString("Ctrl+F5", "/scripts/one.bas"));
    ASSERT_TRUE(key.WriteDword("Hits", 9));
    // Written last although it sorts first by name, so the checks below tell the order of writing
    // from alphabetical order.
    ASSERT_TRUE(key.WriteString("Alt+X", "/scripts/a long name.bas"));

    ASSERT_TRUE(key.GetFirstValue(&name, value));
    EXPECT_STREQ(name, "Ctrl+F5");
    EXPECT_STREQ(value.GetText(), "/scripts/one.bas");
    ASSERT_TRUE(key.GetNextValue(&name, value));
    EXPECT_STREQ(name, "Hits");
    EXPECT_EQ(value.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value.dword, 9u);
    ASSERT_TRUE(key.GetNextValue(&name, value));
    EXPECT_STREQ(name, "Alt+X");
    EXPECT_STREQ(value.GetText(), "/scripts/a long name.bas");
    EXPECT_FALSE(key.GetNextValue(&name, value));
    // Asking again after the end must give false again, not wrap round to the first value.
    EXPECT_FALSE(key.GetNextValue(&name, value));

    // A new enumeration starts over.
    ASSERT_TRUE(key.GetFirstValue(&name, value));
    EXPECT_STREQ(name, "Ctrl+F5");
}

TEST(ARegistryKeyTest, EveryOperationFailsWithoutAKey)
{
    ARegistryKey key;
    // Opening never creates the key; the last check of this test confirms that the failed writes
    // did not create it either.
    EXPECT_EQ(key.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Missing", KEY_READ), nullptr);
    CString text = "default";
    DWORD number = 7;
    LPCTSTR name = nullptr;
    ARegistryValue value;
    EXPECT_FALSE(key.ReadString("Any", text));
    EXPECT_FALSE(key.ReadSubKeyString("Sub", "Any", text));
    EXPECT_FALSE(key.ReadDword("Any", number));
    EXPECT_FALSE(key.WriteString("Any", "x"));
    EXPECT_FALSE(key.WriteSubKeyString("Sub", "Any", "x"));
    EXPECT_FALSE(key.WriteDword("Any", 1));
    EXPECT_FALSE(key.DeleteValue("Any"));
    EXPECT_FALSE(key.GetFirstValue(&name, value));
    EXPECT_EQ(text, "default");
    EXPECT_EQ(number, 7u);
    EXPECT_FALSE(keyExists("Software\\Tarvik\\Missing"));
}

TEST(ARegistryKeyTest, DeleteValueWithoutANameLeavesTheKey)
{
    ARegistryKey key;
    ASSERT_NE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Dialogs", KEY_ALL_ACCESS), nullptr);
    ASSERT_TRUE(key.WriteString("Dialog_1", "hidden"));
    // For RegistryDelete a null name means the whole key, so DeleteValue has to refuse it;
    // otherwise "Dialogs" would vanish along with its values.
    EXPECT_FALSE(key.DeleteValue(nullptr));
    EXPECT_TRUE(keyExists("Software\\Tarvik\\Dialogs"));
    EXPECT_TRUE(key.DeleteValue("Dialog_1"));
    CString text = "kept";
    EXPECT_FALSE(key.ReadString("Dialog_1", text));
    EXPECT_EQ(text, "kept");
}

TEST(ARegistryKeyTest, DamagedStoreFailsReadsAndWritesAndStaysAsItIs)
{
    const std::string path = tarvik::test::SettingsFolder() + "/HKEY_LOCAL_MACHINE.reg";
    // The text breaks off inside the quoted value, with neither closing quote nor line end.
    const std::string damaged = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Tarvik]\n\"Language\"=\"GERMAN";
    ASSERT_TRUE(tarvik::test::WriteFile(path, damaged));

    ARegistryKey key;
    // The result is not checked: the test leaves open whether opening fails, and requires only
    // that the read and write after it do.
    key.Open(HKEY_LOCAL_MACHINE, kKey, KEY_ALL_ACCESS);
    CString language = "ENGLISH";
    EXPECT_FALSE(key.ReadString("Language", language));
    EXPECT_EQ(language, "ENGLISH");
    // A write that went through would replace the file and lose what can still be recovered from
    // it by hand; the comparison below covers every byte.
    EXPECT_FALSE(RegistryWriteString(HKEY_LOCAL_MACHINE, kKey, "Language", "GERMAN"));
    EXPECT_EQ(tarvik::test::ReadFile(path), damaged);
}

TEST(ARegistryKeyTest, StoreFileIsCreatedForTheUserOnly)
{
    // This write brings the store file into being, so the mode checked below is the one it was
    // created with.
    ASSERT_TRUE(RegistryWriteString(HKEY_LOCAL_MACHINE, kKey, "XMLPath_1.41", "/data"));
    struct stat st = {};
    ASSERT_EQ(::stat((tarvik::test::SettingsFolder() + "/HKEY_LOCAL_MACHINE.reg").c_str(), &st), 0);
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner and nothing
    // to group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
