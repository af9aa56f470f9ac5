// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: one header that brings in the whole core layer, for code written the MFC way
// and for the precompiled header.
#pragma once

#include "core/WinTypes.h"
#include "core/WinError.h"
#include "core/Diagnostics.h"
#include "core/StringFormat.h"
#include "core/CString.h"
#include "core/CRuntimeClass.h"
#include "core/CObject.h"
#include "core/CException.h"
#include "core/CCmdTarget.h"
#include "core/SettingsFolder.h"
#include "core/CSize.h"
#include "core/CPoint.h"
#include "core/CRect.h"
