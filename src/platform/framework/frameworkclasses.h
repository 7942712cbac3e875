#pragma once

namespace platform {

// Makes the class table of every framework class, each once, in the framework's order; the
// list of windows is set up right after Window's table. Calling it again changes nothing.
void RuntimeInitFrameworkClasses();

}  // namespace platform
