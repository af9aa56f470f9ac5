// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ALanguageLibrary, the choice made once at start-up of the language every
// later string, menu and dialog text comes from. The German library is the German string table
// among the program's resources; strings it lacks come from the English one. The application
// object calls it after the main frame object exists and before any window shows. UI thread.
#pragma once

#include "core/CString.h"

class ALanguageLibrary
{
public:
    // Only the exact value "ENGLISH" (the Language setting) keeps the program's own English
    // resources; every other value, empty or differently spelt included, asks for the German
    // library. When that is missing, message 917 says so (in English) and English stays.
    // Returns the language now in force: "ENGLISH" or "GERMAN".
    static CString Load(const CString& language);
};
