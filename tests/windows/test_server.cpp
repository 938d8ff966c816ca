// The tests' local HTTP server (tests/support/local_server.hpp) as a Linux
// program, for the Windows client's tests under Wine: prints its port, then
// serves until its standard input closes.
#include <iostream>
#include <string>

#include "tests/support/local_server.hpp"

int main() {
    qv::test::LocalServer server;
    std::cout << server.port() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
