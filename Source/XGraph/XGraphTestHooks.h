// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: what only tests use of the XGraph chart: the record of the property-sheet
// openings (XGraphShowProperties), so a test sees which tab a click or a command asked for and
// on which object. Production code never calls these.
#pragma once

#include <vector>

class CXGraph;
class CXGraphObject;

struct XGRAPH_PROPERTIES_CALL
{
    CXGraph* pGraph;
    int nTab; // XGRAPH_TAB_CHART, XGRAPH_TAB_AXIS or XGRAPH_TAB_CURVE
    CXGraphObject* pObject;
};

// Every opening since the last clear, oldest first.
std::vector<XGRAPH_PROPERTIES_CALL> XGraphGetPropertiesCalls();
void XGraphClearPropertiesCalls();
