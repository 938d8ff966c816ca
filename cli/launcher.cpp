// Quorvel.exe on Windows: what a double-click starts. It runs the browser
// face of the command line (quorvel-cli serve --open) in its own console
// window, which shows the address and stays open while the face serves;
// closing the window stops the program.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "core/platform.hpp"

int main(int argc, char** argv) {
    qv::keepLargeBlocksForReuse();
    std::vector<std::string> args{"serve", "--open"};
    for (const auto& a : qv::utf8Arguments(argc, argv)) args.push_back(a);
    int status;
    {
        qv::StandardStreams streams(false);
        streams.out() << "Quorvel 店铺装修代码生成：浏览器界面\n"
                         "默认浏览器会打开下面的地址；没有打开时，请把地址复制到浏览器里。\n"
                         "关闭这个窗口就会停止程序。\n\n"
                      << std::flush;
        status = qv::runCli(args, streams.out(), streams.err());
        if (status != 0) streams.out() << "\n程序没有启动成功（见上面的说明）。按回车键关闭这个窗口。\n" << std::flush;
    }
    if (status != 0) std::cin.get();
    return status;
}
