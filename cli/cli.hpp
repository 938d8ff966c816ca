#pragma once
// The command line: the same generator windows, driven headless as a user
// would drive them.
#include <iosfwd>
#include <string>
#include <vector>

namespace qv {

// Runs one command; returns the exit status (0 done, 1 the window refused,
// 2 a usage error, 3 done but the settings could not be saved). Output and
// errors go to out and err.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qv
