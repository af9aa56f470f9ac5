// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the settings of the environment variable NUCLEUS and of nucleus.ini. Nothing is
// cached: every value is read anew, so edits take effect at the next login.
//
// NUCLEUS: entries "name:value" separated by blanks, tabs or line feeds; blanks may stand around
//   the ':'; a value may be quoted with ' or " (a doubled quote stands for one) and pieces may
//   follow each other; at most 256 characters of a name or value are kept. SUPPORT names the
//   folder of nucleus.ini; every other entry overrides the key of the same name in any section.
// nucleus.ini: lines of at most 511 characters; leading blanks and tabs ignored; '#' starts a
//   comment line; "[name]" starts a section (names compare without regard to case, a name may
//   occur more than once and the first matching key line wins); "key = value" in a section, the
//   value ending at a tab (which starts a comment), a carriage return or a line feed, with blanks
//   and tabs at its end removed.
#pragma once

namespace sand
{
// Result codes of the configuration readers.
enum
{
    CONFIG_OK = 0,
    CONFIG_CANNOT_OPEN = -101,   // nucleus.ini cannot be opened
    CONFIG_NOT_FOUND = -102,     // NUCLEUS not set, or no nucleus.ini where SUPPORT says
    CONFIG_NO_SECTION = -103,    // the section does not occur
    CONFIG_NO_KEY = -104,        // the section has no line with the key
    CONFIG_SYNTAX = -105,        // the key's line has no '='
    CONFIG_INVALID_VALUE = -106, // not a whole number from -2147483647 to 2147483646
};

constexpr int kConfigValueSize = 257; // 256 characters and a terminator

// The value of a key: the NUCLEUS entry of that name when set and not empty, else the file. 0 or
// a code; the text is empty on every failure.
int GetConfigText(char out[kConfigValueSize], const char* section, const char* key);
// As GetConfigText, read as a whole number (an empty value is 0). The value (when asked for) is 0
// on every failure.
int GetConfigInt(int* out, const char* section, const char* key);

// A buffer size setting (FETCHBUFFER, INSERTBUFFER) in bytes: 524288 when missing, unreadable or
// negative; 32768000 when 0 or above 32768000.
int GetConfigBufferSize(const char* section, const char* key);

// The path of nucleus.ini: SUPPORT of NUCLEUS, '/', "nucleus.ini". 0, or -102 when NUCLEUS is not
// set, SUPPORT is empty or 243 characters or longer, or no file is there.
int FindIniFile(char out[kConfigValueSize + 16]);
// Reads one key of one section from the file at path, from the start. 0 or a code.
int ReadIniValue(char out[kConfigValueSize], const char* path, const char* section, const char* key);
// The entry called name in a NUCLEUS list; empty when there is none.
void ReadEnvValue(char out[kConfigValueSize], const char* variable, const char* name);
} // namespace sand
