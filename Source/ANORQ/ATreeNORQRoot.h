// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQRoot, the top node of one NORQ gateway connection in the work
// bar's tree (element type 1200, class name "ATreeNORQRoot", images 5404/263, unconnected
// 5407/266), a connection root of the node kit. It owns its ANORQConnection (NorqGate): it takes
// it from the login (ANORQLoginDlg) or logs in with its stored parameters (0 user, 1 password -
// kept secret -, 2 server, 3 port) when a saved profile or a project names them or the user asks
// to reconnect. Its label is not numbered. Its first expansion makes the Tables, Views and Synonyms
// folders (none while a project is read, which supplies them). A clone shares the connection of the node it
// copies and never disconnects it. User-interface thread only.
#pragma once

#include "ANORQ/ATreeNORQElement.h"

// Keeps user, password, server and port as stored parameters 0-3 only when all four are given;
// then the class initialisation with no array.
TARVIK_TREE_NODE(ATreeNORQRoot, ATreeNORQElement);
