#pragma once
// Ctrl+C and the system's request to end (SIGINT, SIGTERM) noted instead of
// ending the program at once, so that a serving program can end cleanly.
namespace qv {

void catchInterrupts();
bool interrupted();

}  // namespace qv
