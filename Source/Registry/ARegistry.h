// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: ARegistry, the settings object through which the whole program
// reads and writes its named settings. Adds to ARegistryKey the per-version value names and the
// override file tarvik.ini beside the program file. Local objects; user-interface thread.
//
// tarvik.ini layout (optional, read only, never written by the program): text lines, each
//   <name><one separator character><value>
// A line applies to a name when it begins with the name exactly (case included; a versioned
// value needs its versioned name, e.g. XMLPath_1.41). The one character after the name is
// skipped whatever it is ('=', blank, tab); the value is the rest of the line without trailing
// blanks, tabs and line ends (leading blanks stay). The first line that applies wins. Lines are
// read in pieces of at most 499 bytes, so a longer line goes on as a further line. No sections,
// comments or quoting. A UTF-8 byte-order mark at the start of the file is skipped.
#pragma once

#include "Registry/ARegistryKey.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTypes.h"

class ARegistry : public ARegistryKey
{
public:
    // The product version appended to versioned names. The application object installs its
    // version query at start; without one the version is empty, as for a program file without
    // a version block.
    typedef CString (*PRODUCT_VERSION_QUERY)();
    // Installs the query (nullptr removes it) and returns the one before.
    static PRODUCT_VERSION_QUERY SetProductVersionQuery(PRODUCT_VERSION_QUERY query);
    // The version the installed query gives; empty without one.
    static CString GetProductVersion();

    // Holds no key; fills the list of versioned names.
    ARegistry();
    ~ARegistry();

    // Replaces name by name + "_" + product version when it equals one of the versioned names
    // without regard to case (the caller's spelling is kept); otherwise leaves it alone.
    void QualifyValueName(CString& name);
    // Looks name up in tarvik.ini (exactly as given, no qualification). On a hit sets value and
    // returns TRUE; otherwise FALSE with value unchanged. The file is opened and read anew on
    // every call, so an edit takes effect at the next read.
    BOOL ReadIniValue(const CString& name, CString& value);

    // Qualifies the name; tarvik.ini first, then the string value of the held key. On FALSE value
    // keeps what the caller put there (its default).
    BOOL ReadString(LPCTSTR name, CString& value);
    // Qualifies the name and reads from the subkey of the held key; tarvik.ini is not consulted.
    BOOL ReadSubKeyString(LPCTSTR subkey, LPCTSTR name, CString& value);
    // Qualify the name and write REG_SZ into the held key, or into the subkey (created when
    // missing; an empty subkey is the held key itself, an empty name its default value). Never
    // touch tarvik.ini. FALSE when no key is held.
    BOOL WriteString(LPCTSTR name, LPCTSTR value);
    BOOL WriteSubKeyString(LPCTSTR subkey, LPCTSTR name, LPCTSTR value);

private:
    CStringArray m_versionedNames;
};
