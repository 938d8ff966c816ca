/*
 * Runs one command with the UTF-8 arguments; any "--gbk" argument sets the flag the standard
 * streams are built with.
 */
#include "cli/cli.hpp"
#include "core/platform.hpp"

int main(int argc, char** argv) {
    qv::keepLargeBlocksForReuse();
    std::vector<std::string> args = qv::utf8Arguments(argc, argv);
    bool gbk = false;
    for (const auto& a : args) gbk = gbk || a == "--gbk";
    qv::StandardStreams streams(gbk);
    return qv::runCli(args, streams.out(), streams.err());
}
