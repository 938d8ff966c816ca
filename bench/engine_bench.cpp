// Engine figures: filling large texts, a window's fill of many steps,
// generating every window, the settings store's save and load of a
// 30-control window, and generating and saving a window holding megabytes of
// text outside GBK, and GBK conversion against the iconv converter it
// replaced.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/fill.hpp"
#include "core/form.hpp"
#include "core/gbk.hpp"
#include "core/platform.hpp"
#include "core/program.hpp"
#include "core/registry.hpp"
#include "core/window.hpp"
#include "tests/support/gbk_iconv.hpp"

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

// A window's fill on its own: a frame holding Arg item panels (put in as
// one piece), then a step per word in the order windows fill them: the
// shared settings, then per item its picture, link (left empty, so the word
// is deleted), title, price and sales: 54 steps over 12 KB for eight
// items, 114 steps over 28 KB for twenty.
constexpr const char* kPlanFrame = R"(<div class="J_TWidget" data-widget-type="Carousel" data-widget-config="{'effect':'动画效果','easing':'切换效果','duration':刷新间隔,'interval':'动画时长','autoplay':自动轮播}" style="border:1px solid #边框颜色;width:模块宽度px;height:模块高度px;overflow:hidden;">
<ul class="content" style="margin:0;padding:0;list-style:none;">
面板
</ul>
</div>
)";
constexpr const char* kPlanPanel = R"(<li style="width:模块宽度px;height:模块高度px;float:left;font-size:12px;list-style:none;overflow:hidden;">
<a href="链接序号" 链接打开 style="float:left;margin-right:25px;"><img src="图片序号" width="310" height="310" style="display:block;border:0;" /></a>
<div style="float:left;width:535px;margin-top:30px;color:#333;">
<p style="margin:0;font-family:微软雅黑;color:#标签颜色;font-size:50px;line-height:60px;">标签内容<span style="color:#000000;"> No.序号</span></p>
<p style="margin:0;font-size:25px;height:36px;line-height:36px;overflow:hidden;">标题序号</p>
<p style="margin:20px 0 0 0;background:url(促销标签) no-repeat;height:30px;"><span style="padding-left:80px;">RMB</span> <span style="color:#DC0000;">价格序号</span></p>
<p style="margin:0;float:left;background:url(购物车) no-repeat left center;padding-left:28px;">宝贝已售出：<span style="font-size:16px;">销量序号</span>件</p>
<div style="float:left;width:440px;height:16px;line-height:16px;border:1px solid #边框颜色;overflow:hidden;color:#666;">链接序号</div>
<div style="float:left;margin-left:5px;width:60px;height:18px;text-align:center;background:#购买按钮背景;"><a href="链接序号" 链接打开 style="color:#ffffff;text-decoration:none;">立即购买</a></div>
</div>
</li>
)";

void BM_FillPlan(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    std::string panels;
    for (int n = 1; n <= items; ++n) {
        std::string panel = kPlanPanel;
        for (size_t at = panel.find("序号"); at != std::string::npos; at = panel.find("序号", at))
            panel.replace(at, std::strlen("序号"), std::to_string(n));
        panels += panel;
    }
    const std::string picture = "https://img.alicdn.com/imgextra/i2/0000000000/O1CN01sample-picture.jpg";
    std::vector<std::pair<std::string, std::string>> steps{
        {"切换效果", "easeBothStrong"}, {"动画效果", "scrollx"}, {"链接打开", "target=\"_blank\""},
        {"自动轮播", "true"}, {"刷新间隔", "0.5"}, {"动画时长", "4"}, {"标签颜色", "FF8000"},
        {"边框颜色", "C0C0C0"}, {"购买按钮背景", "FF8000"}, {"标签内容", "热销"}, {"促销标签", picture},
        {"购物车", picture}, {"模块宽度", "950"}, {"模块高度", "442"}};
    for (const char* stem : {"图片", "链接", "标题", "价格", "销量"})
        for (int n = 1; n <= items; ++n) {
            std::string value = std::string(stem) == "图片" ? picture
                                : std::string(stem) == "链接" ? ""
                                : std::string(stem) == "标题" ? "Quorvel·CSS特效代码生成软件"
                                                                : "30";
            steps.emplace_back(stem + std::to_string(n), value);
        }
    size_t bytes = 0;
    for (auto _ : state) {
        Template t(kPlanFrame);
        t.fillPiece("面板", panels);
        for (const auto& [word, value] : steps) t.fill(word, value);
        std::string out = t.str();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["steps"] = static_cast<double>(steps.size());
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_FillPlan)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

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

// GBK conversion of 1 MB both ways, by the table-driven converter and by the
// iconv converter it replaced (kept as the tests' reference): Arg 0 a page
// of markup and Chinese text as the settings and preview pages hold, Arg 1
// text outside GBK (rare ideographs and emoji, all four-byte forms).
std::string gbkBenchText(int64_t kind) {
    const std::string piece = kind == 0 ? "<div class=\"j1011\" style=\"width:1920px\">全屏海报，图片宽度与链接地址</div>\r\n"
                                        : "\xE3\x90\x80\xF0\x9F\x98\x80\xE4\xB6\xB6\xF0\xA0\x80\x80";
    std::string text;
    while (text.size() < (size_t{1} << 20)) text += piece;
    return text;
}

void convertGbk(benchmark::State& state, std::string (*convert)(std::string_view), bool decode) {
    std::string text = gbkBenchText(state.range(0));
    if (decode) text = utf8ToGbk(text);
    for (auto _ : state) benchmark::DoNotOptimize(convert(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
void BM_GbkEncode(benchmark::State& state) { convertGbk(state, utf8ToGbk, false); }
void BM_GbkDecode(benchmark::State& state) { convertGbk(state, gbkToUtf8, true); }
void BM_GbkEncodeIconv(benchmark::State& state) { convertGbk(state, test::iconvUtf8ToGbk, false); }
void BM_GbkDecodeIconv(benchmark::State& state) { convertGbk(state, test::iconvGbkToUtf8, true); }
BENCHMARK(BM_GbkEncode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GbkDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GbkEncodeIconv)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GbkDecodeIconv)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    // The allocator set as the programs set it.
    qv::keepLargeBlocksForReuse();
    // Registered here rather than while the program initialises: the window
    // forms are built from constants of other files, which exist only once
    // those files are initialised.
    // Windows without a generation (the code previewer) are left out.
    const auto& windows = qv::windowRegistry().all();
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto& controls = windows[i]->form.controls();
        bool generates = std::any_of(controls.begin(), controls.end(),
                                     [](const qv::ControlDecl& c) { return c.name == qv::kGenerateButton; });
        if (generates)
            benchmark::RegisterBenchmark("BM_Generate", qv::BM_Generate)->Arg(static_cast<int64_t>(i))->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
