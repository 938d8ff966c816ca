#include <iostream>

#include "cli/cli.hpp"
#include "core/memory.hpp"

int main(int argc, char** argv) {
    qv::keepLargeBlocksForReuse();
    std::vector<std::string> args(argv + 1, argv + argc);
    return qv::runCli(args, std::cout, std::cerr);
}
