// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the registry store's file format: the line each value type is written as, reading
// back the exact bytes, hand-written files, and damaged files reported with their line.
#include "core/Registry.h"
#include "core/RegistryStore.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Key = RegistryStore::Key;

// The length is passed because the data holds zeros, and a string built from the pointer alone
// would end at the first one. n has to count the zeros written in the literal: "Tarvik\0" is 7.
std::string bytes(const char* p, size_t n)
{
    return std::string(p, n);
}

struct FormatCase
{
    const char* id;
    DWORD type;
    std::string data;
    const char* line; // the value's first line in the file
};

// A REG_SZ is written in quotes when it is valid UTF-8 without a newline and ends in exactly one
// zero; the other strings here fall back to hex(1) so that no byte is lost. A REG_DWORD needs four
// bytes for its short form, read with the lowest first: 2a 00 00 00 becomes 0000002a. Plain "hex:"
// is REG_BINARY; other types carry their number in hexadecimal, so REG_QWORD, 11, is hex(b).
const FormatCase kFormatCases[] = {
    {"plain string", REG_SZ, bytes("Tarvik\0", 7), "\"v\"=\"Tarvik\""},
    {"quote and backslash", REG_SZ, bytes("C:\\a \"b\"\0", 9), "\"v\"=\"C:\\\\a \\\"b\\\"\""},
    {"non-ASCII string", REG_SZ, bytes("Gr\xc3\xbc\xc3\x9f\0", 7), "\"v\"=\"Gr\xc3\xbc\xc3\x9f\""},
    {"empty string", REG_SZ, bytes("\0", 1), "\"v\"=\"\""},
    {"string with newline", REG_SZ, bytes("a\nb\0", 4), "\"v\"=hex(1):61,0a,62,00"},
    {"string without zero", REG_SZ, bytes("ab", 2), "\"v\"=hex(1):61,62"},
    {"string with two zeros", REG_SZ, bytes("ab\0\0", 4), "\"v\"=hex(1):61,62,00,00"},
    {"string of bad UTF-8", REG_SZ, bytes("\xc3(\0", 3), "\"v\"=hex(1):c3,28,00"},
    {"zero-length string", REG_SZ, bytes("", 0), "\"v\"=hex(1):"},
    {"dword", REG_DWORD, bytes("\x2a\0\0\0", 4), "\"v\"=dword:0000002a"},
    {"high dword", REG_DWORD, bytes("\x01\x02\x03\xff", 4), "\"v\"=dword:ff030201"},
    {"dword of 3 bytes", REG_DWORD, bytes("\x01\x02\x03", 3), "\"v\"=hex(4):01,02,03"},
    {"binary with zeros", REG_BINARY, bytes("\0\x01\0\xff", 4), "\"v\"=hex:00,01,00,ff"},
    {"empty binary", REG_BINARY, bytes("", 0), "\"v\"=hex:"},
    {"expand string", REG_EXPAND_SZ, bytes("%HOME%\0", 7), "\"v\"=hex(2):25,48,4f,4d,45,25,00"},
    {"multi string", REG_MULTI_SZ, bytes("a\0b\0\0", 5), "\"v\"=hex(7):61,00,62,00,00"},
    {"qword", REG_QWORD, bytes("\x01\0\0\0\0\0\0\x80", 8), "\"v\"=hex(b):01,00,00,00,00,00,00,80"},
    {"none", REG_NONE, bytes("", 0), "\"v\"=hex(0):"},
    {"other type", 0x1234, bytes("\x7f", 1), "\"v\"=hex(1234):7f"},
};

std::string serialiseOne(DWORD type, const std::string& data, const std::string& name = "v")
{
    Key root;
    Key& key = root.AddSubkey("K");
    // Code that fills the tree directly has to supply the folded name next to the real one, as
    // nothing here derives it later.
    key.values.push_back({name, RegistryStore::FoldName(name), type, data});
    // The root key has no name of its own in the tree; its name is passed in and starts each
    // section's path.
    return RegistryStore::Serialise(root, "HKEY_CURRENT_USER");
}
} // namespace

TEST(RegistryStoreTest, EachValueIsWrittenInItsFormAndReadBackByteForByte)
{
    for (const FormatCase& c : kFormatCases)
    {
        SCOPED_TRACE(c.id);
        const std::string text = serialiseOne(c.type, c.data);
        // The newlines on both sides make this a match of whole lines, with the value directly
        // below its section header.
        EXPECT_NE(text.find(std::string("\n[HKEY_CURRENT_USER\\K]\n") + c.line + "\n"), std::string::npos)
            << text;
        Key root;
        RegistryStore::ParseError error;
        ASSERT_TRUE(RegistryStore::Parse(text, "HKEY_CURRENT_USER", root, error))
            << error.line << ": " << error.reason;
        // The key was added as "K"; finding it as "k" shows that lookups ignore case after loading
        // too.
        const Key* key = root.FindSubkey("k");
        ASSERT_NE(key, nullptr);
        ASSERT_EQ(key->values.size(), 1u);
        EXPECT_EQ(key->values[0].type, c.type);
        EXPECT_EQ(key->values[0].data, c.data);
    }
}

TEST(RegistryStoreTest, LongHexListsWrapWithinEightyColumnsAndReadBack)
{
    std::string data;
    // i runs past 255 and wraps in the cast, so each byte value occurs at least once. At three
    // characters a byte, the 300 bytes take about 900 characters, which need at least 12 lines of
    // 80.
    for (int i = 0; i < 300; ++i)
        data += static_cast<char>(i);
    // The quotes and the backslash are escaped in the file, which makes the first line three
    // characters longer than the name suggests; the width limit has to count them.
    const std::string name = "A \"quoted\\name\"";
    const std::string text = serialiseOne(REG_BINARY, data, name);
    size_t start = 0, lines = 0;
    // end is the index of the newline, so the width measured leaves the newline out.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1, ++lines)
        EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
    EXPECT_GT(lines, 10u);
    Key root;
    RegistryStore::ParseError error;
    ASSERT_TRUE(RegistryStore::Parse(text, "HKEY_CURRENT_USER", root, error))
        << error.line << ": " << error.reason;
    ASSERT_EQ(root.FindSubkey("K")->values.size(), 1u);
    EXPECT_EQ(root.FindSubkey("K")->values[0].name, name);
    EXPECT_EQ(root.FindSubkey("K")->values[0].data, data);
}

TEST(RegistryStoreTest, HandWrittenFileWithCrLfCommentsAndRepeatedSectionsReads)
{
    const std::string text = "REGEDIT4\r\n"
                             "; written by hand\r\n"
                             "[HKEY_LOCAL_MACHINE\\Software\\Tarvik]\r\n"
                             "@=\"default\"\r\n"
                             "\"List\"=hex(7):61,00,\\\r\n"
                             "    62,00,00\r\n"
                             "[hkey_local_machine\\SOFTWARE\\Tarvik\\Empty]\r\n"
                             "[HKEY_LOCAL_MACHINE\\Software\\Tarvik]\r\n"
                             "\"Count\"=dword:7\r\n"
                             "\r\n"
                             "; end of TarvikSQL registry store\r\n";
    Key root;
    RegistryStore::ParseError error;
    ASSERT_TRUE(RegistryStore::Parse(text, "HKEY_LOCAL_MACHINE", root, error))
        << error.line << ": " << error.reason;
    const Key* tarvik = root.FindSubkey("software")->FindSubkey("TARVIK");
    ASSERT_NE(tarvik, nullptr);
    // The first spelling read stays: the later section's "SOFTWARE" opens the same key without
    // renaming it.
    EXPECT_EQ(root.subkeys[0].name, "Software");
    // The repeated section adds "Count" to the two values already there; replacing the key would
    // leave one.
    ASSERT_EQ(tarvik->values.size(), 3u);
    // "@" stands for the default value, which is stored under an empty name.
    EXPECT_EQ(tarvik->values[0].name, "");
    EXPECT_EQ(tarvik->values[0].data, bytes("default\0", 8));
    EXPECT_EQ(tarvik->values[1].data, bytes("a\0b\0\0", 5));
    // A dword may be written with fewer than eight digits: "7" becomes the bytes 07 00 00 00.
    EXPECT_EQ(tarvik->values[2].data, bytes("\x07\0\0\0", 4));
    ASSERT_NE(tarvik->FindSubkey("empty"), nullptr);
}

TEST(RegistryStoreTest, DamagedFilesNameTheirLine)
{
    const std::string head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n";
    const std::string end = "\n; end of TarvikSQL registry store\n";
    struct Case
    {
        const char* id;
        std::string text;
        int line;
    } cases[] = {
        {"empty file", "", 1},
        {"no header", "REGEDIT5\n" + end, 1},
        {"closing line missing", head + "\"x\"=dword:00000001\n", 5},
        {"cut inside a value", head + "\"x\"=\"abc" + end, 4},
        {"garbage line", head + "this is not a registry line\n" + end, 4},
        {"unknown escape", head + "\"x\"=\"a\\nb\"" + end, 4},
        {"value before a key", "REGEDIT4\n\"x\"=dword:1\n" + end, 2},
        {"key of another root", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n" + end, 2},
        {"empty key component", "REGEDIT4\n[HKEY_CURRENT_USER\\A\\\\B]\n" + end, 2},
        {"bad hex byte", head + "\"x\"=hex:01,2g" + end, 4},
        {"dword too long", head + "\"x\"=dword:123456789" + end, 4},
        {"text after the closing line", head + end + "[HKEY_CURRENT_USER\\B]\n", 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Key root;
        RegistryStore::ParseError error;
        EXPECT_FALSE(RegistryStore::Parse(c.text, "HKEY_CURRENT_USER", root, error));
        EXPECT_EQ(error.line, c.line) << error.reason;
        EXPECT_FALSE(error.reason.empty());
    }
}

TEST(RegistryStoreTest, KeysNestedBeyondTheDepthLimitMakeTheFileDamaged)
{
    // A key path nested 100,000 deep overflowed the stack when the loaded tree was copied.
    const auto fileWithDepth = [](size_t depth)
    {
        std::string section = "[HKEY_CURRENT_USER";
        for (size_t i = 0; i < depth; ++i)
            section += "\\k";
        return "REGEDIT4\n" + section + "]\n\"v\"=dword:00000001\n; end of TarvikSQL registry store\n";
    };
    // The first depth is the smallest one refused. The cast gives both list elements the same
    // type, which the range-based for needs.
    for (const size_t depth : {RegistryStore::kMaxKeyDepth + 1, size_t(100000)})
    {
        SCOPED_TRACE(depth);
        Key root;
        RegistryStore::ParseError error;
        EXPECT_FALSE(RegistryStore::Parse(fileWithDepth(depth), "HKEY_CURRENT_USER", root, error));
        EXPECT_EQ(error.line, 2);
        EXPECT_NE(error.reason.find("512 levels"), std::string::npos) << error.reason;
    }

    // The deepest allowed key loads, and saving it writes one short section per level.
    Key root;
    RegistryStore::ParseError error;
    ASSERT_TRUE(
        RegistryStore::Parse(fileWithDepth(RegistryStore::kMaxKeyDepth), "HKEY_CURRENT_USER", root, error))
        << error.line << ": " << error.reason;
    // The copy is made on purpose: it walks the tree level by level, so the deepest tree that
    // loads must also survive being copied.
    const Key copy = root;
    const std::string saved = RegistryStore::Serialise(copy, "HKEY_CURRENT_USER");
    // Each section repeats its full path, so the size grows with the square of the depth. For 512
    // levels the "\k" parts add up to 2 + 4 + ... + 1024 = 262,656 bytes, well below the limit of
    // 1 MiB even with the root name on each line.
    EXPECT_LT(saved.size(), size_t(1) << 20);
    Key again;
    EXPECT_TRUE(RegistryStore::Parse(saved, "HKEY_CURRENT_USER", again, error)) << error.reason;
}

TEST(RegistryStoreTest, NamesFoldBeyondAscii)
{
    // Folding goes to upper case, here for a Latin and a Cyrillic letter of two bytes each.
    EXPECT_EQ(RegistryStore::FoldName("Tarvik_\xc3\xa4\xd0\xb6"), "TARVIK_\xc3\x84\xd0\x96");
    // A byte that is not valid UTF-8 passes through unchanged, and the letters around it are still
    // folded.
    EXPECT_EQ(RegistryStore::FoldName("bad\xff"), "BAD\xff");
}
