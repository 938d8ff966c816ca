// Engine figures: filling large texts, generating every window, and the
// settings store's save and load of a 30-control window.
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
BENCHMARK(BM_Generate)->DenseRange(0, static_cast<int>(windowRegistry().all().size()) - 1)->Unit(benchmark::kMicrosecond);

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

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
