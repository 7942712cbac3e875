#pragma once

namespace platform {

// Shuts the runtime down: drops the application object and the plug-in entry table, then stops
// the toolkit. Returns the process's exit status: 0 after a normal quit, 1 when an exception
// ended start-up or the event loop.
int RuntimeExit();

}  // namespace platform
