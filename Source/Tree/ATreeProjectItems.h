// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: helpers the project-tree nodes share (ATreeProject, ATreeFolder,
// ATreeFile): the double-click rule, the work bar's context menu and the last path
// component of a name. Internal to those classes.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AMenu;
class ATreeHost;
class AMainFrameServices;

namespace ProjectItems
{
// TRUE when ExpandOnDoubleClick is "1" and no project file is being read: a double-click then
// expands the node instead of opening it.
BOOL ExpandsOnDoubleClick();
// The part of the name after its last separator (AUtil::FileNameOf); the whole name when it has
// none.
CString LastComponent(const CString& strName);
ATreeHost* WorkBar();
// The work bar's context menu, which the node's base entries were just added to, with a separator
// appended for the node's own entries; null (after a soft assert) without a work bar.
AMenu* SeparatedMenu();
AMainFrameServices* MainFrame();
} // namespace ProjectItems
