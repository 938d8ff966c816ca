// Desktop benchmarks. Start-up runs the real program (it ends as soon as
// its main window is shown); the others run in this process on the
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/files.hpp"
#include "core/platform.hpp"
#include "core/registry.hpp"
#include "core/window.hpp"
#include "desktop/desktop_app.hpp"
#include "desktop/generator_window.hpp"
#include "desktop/main_window.hpp"

extern char** environ;

namespace {

// A status line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct Session {
    QTemporaryDir dir;
    qv::DesktopApp app;
    Session() : app(qv::pathFromText(dir.path().toStdString()), qv::windowRegistry()) {}
};

// From process start to the main window shown, and the process gone again.
void StartupToShownMainWindow(benchmark::State& state) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("QUORVEL_QUIT_WHEN_SHOWN=1");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = QUORVEL_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    for (auto _ : state) {
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}
BENCHMARK(StartupToShownMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Opening a generator window: its model with the created handler, the
// widgets, shown and laid out. Closing is not counted.
void OpenGeneratorWindow(benchmark::State& state, std::string caption) {
    Session session;
    session.app.showMainWindow();
    settle();
    for (auto _ : state) {
        qv::GeneratorWindow* window = session.app.openGenerator(caption);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        window->close();
        settle();
        state.ResumeTiming();
    }
}

// Main window and ten generator windows open at once.
void MemoryWithTenWindowsOpen(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        session.app.showMainWindow();
        int opened = 0;
        for (const auto& def : qv::windowRegistry().all()) {
            if (opened == 10) break;
            session.app.openGenerator(def->form.caption());
            ++opened;
        }
        settle();
        state.counters["windows"] = opened;
        state.counters["rss_MB"] = statusMegabytes("VmRSS");
        state.counters["peak_MB"] = statusMegabytes("VmHWM");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qv::keepLargeBlocksForReuse();  // as the program does
    QApplication application(argc, argv);
    // First, so that the peak is that of ten windows and not of the other runs.
    benchmark::RegisterBenchmark("MemoryWithTenWindowsOpen", MemoryWithTenWindowsOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
    const auto& all = qv::windowRegistry().all();
    std::vector<std::string> captions{"全屏海报", "代码预览器"};
    // The window with the most controls, whatever family it is.
    const qv::WindowDef* largest = nullptr;
    for (const auto& def : all)
        if (!largest || def->form.controls().size() > largest->form.controls().size()) largest = def;
    if (largest && largest->form.caption() != captions[0] && largest->form.caption() != captions[1]) captions.push_back(largest->form.caption());
    for (const auto& caption : captions)
        if (qv::windowRegistry().find(caption))
            benchmark::RegisterBenchmark(("OpenGeneratorWindow/" + caption).c_str(), OpenGeneratorWindow, caption)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
