// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: where the program keeps its settings (registry store, preference.xml, trace
// log). Read anew on each call, so a test that changes TARVIK_HOME is followed at once.
#pragma once

#include "core/CString.h"

// $TARVIK_HOME when set and not empty, else $XDG_CONFIG_HOME/tarvik, else ~/.config/tarvik.
// Never ends in '/'. The folder is not created.
CString AfxGetSettingsFolder();
// As AfxGetSettingsFolder, creating the folder (mode 0700) and its parents when missing.
// Returns FALSE (and sets the last error) when it cannot be created.
BOOL AfxEnsureSettingsFolder(CString& folder);
