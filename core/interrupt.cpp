#include "core/interrupt.hpp"

#include <csignal>

namespace qv {
namespace {

volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void noteInterrupt(int) { gInterrupted = 1; }

}  // namespace

// The C library's signal handling: SIGINT is Ctrl+C on every system, SIGTERM
// the polite end request where the system sends one.
void catchInterrupts() {
    std::signal(SIGINT, noteInterrupt);
    std::signal(SIGTERM, noteInterrupt);
}

bool interrupted() { return gInterrupted != 0; }

}  // namespace qv
