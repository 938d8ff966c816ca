// Engine figures: filling large texts, generating every window, the
// settings store's save and load of a 30-control window, and generating and
// saving a window holding megabytes of text outside GBK.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "core/fill.hpp"
#include "core/program.hpp"
#include "core/registry.hpp"
#include "core/window.hpp"

namespace qv {
namespace {

// A text of the given size with 100,000 occurrences of a two-character word
// spread evenly through it.
std::string textWithMatches(size_t bytes, size_t matches, const std::string& word) {
    std::string text;
    text.reserve(bytes);
    size_t gap = bytes / matches - word.size();
    std::string filler(gap, 'x');
    while (text.size() + gap + word.size() <= bytes) {
        text += filler;
        text += word;
    }
    text.resize(bytes, 'x');
    return text;
}

void BM_Fill(benchmark::State& state) {
    const std::string word = "图片";
    std::string text = textWithMatches(static_cast<size_t>(state.range(0)) << 20, 100000, word);
    for (auto _ : state) {
        Template t(text);
        t.fill(word, "https://img.example/a.jpg");
        std::string out = t.str();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Fill)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// The floor for BM_Fill: one search-and-append pass over the same text with
// the same word and value into a buffer reserved for the result.
void BM_FillBaseline(benchmark::State& state) {
    const std::string word = "图片";
    const std::string value = "https://img.example/a.jpg";
    std::string text = textWithMatches(static_cast<size_t>(state.range(0)) << 20, 100000, word);
    for (auto _ : state) {
        std::string out;
        out.reserve(text.size() + 100000 * value.size());
        const char* at = text.data();
        const char* end = text.data() + text.size();
        while (const void* hit = memmem(at, static_cast<size_t>(end - at), word.data(), word.size())) {
            const char* match = static_cast<const char*>(hit);
            out.append(at, match);
            out.append(value);
            at = match + word.size();
        }
        out.append(at, end);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FillBaseline)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

struct Quiet : Clipboard, MessageBox {
    void setText(const std::string&) override {}
    void show(const std::string&) override {}
};

void BM_Generate(benchmark::State& state) {
    const auto& def = *windowRegistry().all()[static_cast<size_t>(state.range(0))];
    state.SetLabel(def.form.caption());
    Quiet quiet;
    Services services;
    services.clipboard = &quiet;
    services.messages = &quiet;
    Program program(std::filesystem::temp_directory_path(), services, windowRegistry(), false);
    Window& w = program.openWindow(def.form.caption());
    if (!w.has("生成并复制")) {
        state.SkipWithError("no generation");
        return;
    }
    for (auto _ : state) {
        w.userClick("生成并复制");
        benchmark::DoNotOptimize(w.state().result.data());
    }
}

// A window of 30 stored controls: 12 edit boxes, 8 combo boxes, 5 radio
// buttons, 5 check boxes.
const Registry& thirtyControlRegistry() {
    static const Registry registry = [] {
        Registry r;
        Form f("三十控件", "三十控件（Quorvel）");
        for (int i = 1; i <= 12; ++i) f.edit("编辑" + std::to_string(i), "框", "https://img.alicdn.com/imgextra/i1/sample-" + std::to_string(i) + ".jpg");
        for (int i = 1; i <= 8; ++i) f.combo("组合" + std::to_string(i), "选", "显示", {"显示", "隐藏"});
        for (int i = 1; i <= 5; ++i) f.radio("单选" + std::to_string(i), "单", i == 1);
        for (int i = 1; i <= 5; ++i) f.check("选择" + std::to_string(i), "选", i % 2 == 0);
        r.add({f, "bench", nullptr});
        return r;
    }();
    return registry;
}

void BM_SaveAndLoadSettings(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        Program program(dir, Services{}, thirtyControlRegistry(), true);
        Window& w = program.openWindow("三十控件");
        for (auto _ : state) {
            program.settings().saveWindow(w);
            program.settings().loadWindow(w);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAndLoadSettings)->Unit(benchmark::kMicrosecond);

// A long text outside GBK (Arg MB of emoji) in the code box of
// "全屏代码生成": its generation alone, and saving the window (every
// character in its GB18030 four-byte form, one escaped value).
std::string emojiText(int64_t megabytes) {
    std::string text;
    text.reserve(static_cast<size_t>(megabytes) << 20);
    while (text.size() + 4 <= (static_cast<size_t>(megabytes) << 20)) text += "\xF0\x9F\x98\x80";
    return text;
}

void BM_GenerateLongText(benchmark::State& state) {
    Quiet quiet;
    Services services;
    services.clipboard = &quiet;
    services.messages = &quiet;
    Program program(std::filesystem::temp_directory_path(), services, windowRegistry(), false);
    Window& w = program.openWindow("全屏代码生成");
    w.userType("自定义代码编辑框", emojiText(state.range(0)));
    for (auto _ : state) {
        w.userClick("生成并复制");
        benchmark::DoNotOptimize(w.state().result.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (state.range(0) << 20));
}
BENCHMARK(BM_GenerateLongText)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_SaveLongText(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        Program program(dir, Services{}, windowRegistry(), true);
        Window& w = program.openWindow("全屏代码生成");
        w.userType("自定义代码编辑框", emojiText(state.range(0)));
        for (auto _ : state) {
            if (!program.settings().saveWindow(w)) state.SkipWithError("the save failed");
        }
    }
    std::filesystem::remove_all(dir);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (state.range(0) << 20));
}
BENCHMARK(BM_SaveLongText)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    // Registered here rather than while the program initialises: the window
    // forms are built from constants of other files, which exist only once
    // those files are initialised.
    const int windows = static_cast<int>(qv::windowRegistry().all().size());
    benchmark::RegisterBenchmark("BM_Generate", qv::BM_Generate)->DenseRange(0, windows - 1)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
