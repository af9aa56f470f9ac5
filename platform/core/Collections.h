// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: every collection — the CArray, CList and CMap templates, their typed pointer
// forms and the named classes (CStringArray, CObList, CMapStringToPtr ...) — for program code.
#pragma once

#include "core/Position.h"
#include "core/CollectionHelpers.h"
#include "core/CMemoryException.h"
#include "core/CNotSupportedException.h"

#include "core/CArray.h"
#include "core/CList.h"
#include "core/CMap.h"
#include "core/CTypedPtrArray.h"
#include "core/CTypedPtrList.h"
#include "core/CTypedPtrMap.h"

#include "core/CStringArray.h"
#include "core/CObArray.h"
#include "core/CPtrArray.h"
#include "core/CDWordArray.h"
#include "core/CUIntArray.h"
#include "core/CWordArray.h"
#include "core/CByteArray.h"
#include "core/CStringList.h"
#include "core/CObList.h"
#include "core/CPtrList.h"
#include "core/CMapStringToPtr.h"
#include "core/CMapStringToString.h"
#include "core/CMapStringToOb.h"
#include "core/CMapPtrToPtr.h"
#include "core/CMapWordToPtr.h"
#include "core/CMapWordToOb.h"
