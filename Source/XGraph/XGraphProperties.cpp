// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: XGraphShowProperties, the one way from the chart to its property sheet. The
// sheet itself ("XGraph-Properties" with its Chart, Axis and Curve pages) comes with the chart's
// property dialogs; until then an opening is recorded (XGraphTestHooks.h) and traced.
#include "XGraph/CXGraph.h"
#include "XGraph/XGraphTestHooks.h"

#include "core/Diagnostics.h"

namespace
{
std::vector<XGRAPH_PROPERTIES_CALL>& Calls()
{
    static std::vector<XGRAPH_PROPERTIES_CALL> calls;
    return calls;
}
} // namespace

void XGraphShowProperties(CXGraph* pGraph, int nTab, CXGraphObject* pObject)
{
    Calls().push_back({pGraph, nTab, pObject});
    TRACE("XGraphShowProperties: tab %d\n", nTab);
}

std::vector<XGRAPH_PROPERTIES_CALL> XGraphGetPropertiesCalls()
{
    return Calls();
}

void XGraphClearPropertiesCalls()
{
    Calls().clear();
}
