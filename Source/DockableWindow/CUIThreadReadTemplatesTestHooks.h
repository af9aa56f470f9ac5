// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers, test-only: a function the template reader calls on its own thread after
// each item the tree took, with the number of the load it reads for; a test can hold a reader
// there while it starts another load. An empty function (the default) removes it.
#pragma once

#include <functional>

void SetReadTemplatesInsertHookForTest(std::function<void(int nLoad)> hook);
