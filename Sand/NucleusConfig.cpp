// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: reading NUCLEUS entries and nucleus.ini keys.
#include "NucleusConfig.h"

#include "SandOs.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace sand
{
namespace
{
// Finds one setting by name, first among the entries of the environment variable NUCLEUS and then
// in nucleus.ini, whose folder comes from the same variable. GetConfigText joins the two lookups:
// ReadEnvValue scans the list, and an empty result passes control to FindIniFile and ReadIniValue.
// The number readers build on it and turn its text into a range-checked value. Output texts are
// emptied before a lookup can fail, so they hold a terminated string whatever the result code.
constexpr size_t kMaxText = 256;

bool IsEntryBreak(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Writes up to 257 bytes, the cut text and its terminator, so out must have room for
// kConfigValueSize bytes.
void CopyOut(char* out, const std::string& text)
{
    const size_t length = text.size() < kMaxText ? text.size() : kMaxText;
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

void TrimBlanksAtEnd(std::string* text)
{
    while (!text->empty() && (text->back() == ' ' || text->back() == '\t'))
        text->pop_back();
}

// Reads one value of a NUCLEUS entry at p; returns the position after it.
const char* ReadEnvEntryValue(const char* p, std::string* value)
{
    // Each round takes one quoted piece or one plain character, so neighbouring pieces join: 'a
    // b'c gives a bc. Inside quotes, blanks and line feeds are text; an unclosed quote runs to the
    // end of the list.
    for (;;)
    {
        const char c = *p;
        if (c == '\'' || c == '"')
        {
            ++p;
            for (; *p; ++p)
            {
                if (*p == c)
                {
                    if (p[1] != c)
                        break;
                    ++p; // a doubled quote stands for one
                }
                value->push_back(*p);
            }
            // At the terminator there is no closing quote to step over, and moving on would read
            // past the string.
            if (*p)
                ++p;
            continue;
        }
        if (c == '\0' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return p;
        value->push_back(c);
        ++p;
    }
}
} // namespace

void ReadEnvValue(char out[kConfigValueSize], const char* variable, const char* name)
{
    out[0] = '\0';
    if (!variable || !name)
        return;
    const char* p = variable;
    while (*p)
    {
        while (IsEntryBreak(*p))
            ++p;
        std::string entryName;
        while (*p && !IsEntryBreak(*p) && *p != ':')
            entryName.push_back(*p++);
        while (*p == ' ')
            ++p;
        // The scan already stands on the next name, so in "A B:1" the A is dropped and B is read
        // as an entry of its own.
        if (*p != ':')
            continue; // a name without a value
        ++p;
        while (*p == ' ')
            ++p;
        std::string value;
        p = ReadEnvEntryValue(p, &value);
        if (entryName.size() > kMaxText)
            entryName.resize(kMaxText);
        if (value.size() > kMaxText)
            value.resize(kMaxText);
        // Trimming follows the cut, so blanks that the cut leaves at the end go too, as do
        // trailing blanks that stood inside quotes.
        TrimBlanksAtEnd(&value);
        // The first entry of that name decides, even when its value is empty.
        if (strcasecmp(entryName.c_str(), name) == 0)
        {
            CopyOut(out, value);
            return;
        }
    }
}

int FindIniFile(char out[kConfigValueSize + 16])
{
    out[0] = '\0';
    const char* variable = std::getenv("NUCLEUS");
    if (!variable)
        return CONFIG_NOT_FOUND;
    char support[kConfigValueSize];
    ReadEnvValue(support, variable, "SUPPORT");
    const size_t length = std::strlen(support);
    // The longest accepted folder has 242 characters; with the slash and the 11 characters of the
    // file name the path has 254, which fits out together with its terminator.
    if (length == 0 || length >= 243)
        return CONFIG_NOT_FOUND;
    std::string path = support;
    if (path.back() != '/')
        path += '/';
    path += "nucleus.ini";
    if (!FileExists(path.c_str()))
        return CONFIG_NOT_FOUND;
    std::memcpy(out, path.c_str(), path.size() + 1);
    return CONFIG_OK;
}

namespace
{
// "[name]" after cutting blanks, tabs and line ends at the end of the line.
bool IsSectionLine(const char* line, const char* section)
{
    std::string text = line;
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    // The caller has already seen the opening '['. Text after the ']' makes the line match no
    // section.
    if (text.size() < 2 || text.back() != ']')
        return false;
    return strcasecmp(text.substr(1, text.size() - 2).c_str(), section) == 0;
}

// The key line's name, up to a blank, tab, line end or '='; p moves past it.
std::string KeyName(const char** p)
{
    std::string name;
    while (**p && !std::strchr(" \t\r\n=", **p))
        name.push_back(*(*p)++);
    if (name.size() > kMaxText)
        name.resize(kMaxText);
    return name;
}

// The value of a key line after the name; CONFIG_SYNTAX without '='.
int KeyValue(const char* p, char* out)
{
    while (*p == ' ')
        ++p;
    if (*p != '=')
        return CONFIG_SYNTAX;
    ++p;
    while (*p == ' ')
        ++p;
    std::string value;
    // A blank does not end the value, so "key = a b" gives "a b".
    while (*p && *p != '\t' && *p != '\r' && *p != '\n')
        value.push_back(*p++);
    if (value.size() > kMaxText)
        value.resize(kMaxText);
    TrimBlanksAtEnd(&value);
    CopyOut(out, value);
    return CONFIG_OK;
}
} // namespace

int ReadIniValue(char out[kConfigValueSize], const char* path, const char* section, const char* key)
{
    out[0] = '\0';
    if (!path || !*path)
        return CONFIG_NOT_FOUND;
    if (!section || !*section)
        return CONFIG_NO_SECTION;
    if (!key || !*key)
        return CONFIG_NO_KEY;
    FILE* file = FileOpen(path, 0);
    if (!file)
        return CONFIG_CANNOT_OPEN;
    bool inSection = false;
    bool seen = false;
    char line[512];
    while (std::fgets(line, sizeof line, file))
    {
        const char* p = line;
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*p == '#')
            continue;
        if (*p == '[')
        {
            // A '[' line sets the flag anew, so a section with another name ends the current one.
            // seen stays set and later separates a missing key from a missing section.
            inSection = IsSectionLine(p, section);
            seen = seen || inSection;
            continue;
        }
        // An empty line yields an empty name, which cannot match because an empty key was refused
        // above.
        if (!inSection || strcasecmp(KeyName(&p).c_str(), key) != 0)
            continue;
        // p points into line, so the value can still be read after closing. This first match ends
        // the search even when KeyValue returns CONFIG_SYNTAX.
        FileClose(file);
        return KeyValue(p, out);
    }
    FileClose(file);
    return seen ? CONFIG_NO_KEY : CONFIG_NO_SECTION;
}

int GetConfigText(char out[kConfigValueSize], const char* section, const char* key)
{
    out[0] = '\0';
    if (const char* variable = std::getenv("NUCLEUS"))
    {
        ReadEnvValue(out, variable, key);
        // An entry with an empty value counts as absent and leaves the choice to the file.
        if (out[0])
            return CONFIG_OK;
    }
    char path[kConfigValueSize + 16];
    const int found = FindIniFile(path);
    if (found != CONFIG_OK)
        return found;
    return ReadIniValue(out, path, section, key);
}

int GetConfigInt(int* out, const char* section, const char* key)
{
    if (out)
        *out = 0;
    char text[kConfigValueSize];
    const int result = GetConfigText(text, section, key);
    // An empty value returns CONFIG_OK with 0 and never reaches the number parser.
    if (result != CONFIG_OK || !text[0])
        return result;
    int64_t value = 0;
    if (!ParseInt64(text, &value) || value < -2147483647LL || value > 2147483646LL)
        return CONFIG_INVALID_VALUE;
    if (out)
        *out = static_cast<int>(value);
    return CONFIG_OK;
}

int GetConfigBufferSize(const char* section, const char* key)
{
    constexpr int kDefault = 524288;
    constexpr int kLargest = 32768000;
    int size = 0;
    if (GetConfigInt(&size, section, key) != CONFIG_OK || size < 0)
        return kDefault;
    // An empty value arrives as 0 and selects the largest size; 40000000 is cut to 32768000, and
    // 4096 is used as it stands.
    return size == 0 || size > kLargest ? kLargest : size;
}
} // namespace sand
