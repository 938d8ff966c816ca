// "四图百叶窗": four full-width pictures seen through nineteen 50 px strips
// that slide together like blinds.
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/effects/effects.hpp"

namespace qv {
namespace {

constexpr const char* kTemplate = R"(<div class="qvdx" style="width:950px;height:图片高度px;overflow:hidden;" data-title="本代码由Quorvel·特效代码生成器自动生成">
百叶条
</div>
)";

constexpr int kStrips = 19;
constexpr int kStripWidth = 50;

constexpr const char* kStrip = R"(<div class="J_TWidget" data-widget-type="Slide" style="width:50px;height:图片高度px;overflow:hidden;float:left;" data-widget-config="{'effect':'scrollx','easing':'easeBothStrong','contentCls':'content_fenrik','hasTriggers':false,'pauseOnHover':false,'interval':停留时间,'duration':切换速度}">
<ul class="content_fenrik">
条内图片
</ul>
</div>)";

// A picture's slice in a strip; the first picture's link keeps the space
// before its closing quote that the strips have always carried.
constexpr const char* kSlice = R"(<li style="width:50px;height:图片高度px;background:url(图片序号) 切片位置;"><a href="链接序号链接尾" target="_blank" style="display:block;width:50px;height:图片高度px;"></a></li>)";

NumberedRows pictures() { return {"图片", 4}; }
NumberedRows links() { return {"链接", 4}; }

std::vector<std::string> strips() {
    std::vector<std::string> out;
    for (int k = 0; k < kStrips; ++k) {
        const std::string position = k == 0 ? "0 0" : "-" + std::to_string(k * kStripWidth) + "px 0";
        const std::string slices = repeatPiece(kSlice, pictures().count, [&](int p) {
            return ItemWords{{"切片位置", position}, {"链接尾", p == 1 ? " " : ""}};
        });
        out.push_back(itemPiece(kStrip, k + 1, {{"条内图片", slices}}));
    }
    return out;
}

std::optional<Template> build(Window& w) {
    // the frame with its strips, and the plan, depend on no control: built
    // once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {{"百叶条", join(strips(), "\n")}});
    static const FillPlan plan = concat({
        {editBox("图片高度"), editBox("停留时间"), editBox("切换速度")},
        pictures().plan(), links().plan(),
    });
    Template t = start;
    runPlan(t, w, {}, plan);
    return t;
}

Form form() {
    Form f("四图百叶窗", "四图百叶窗（Quorvel）");
    auto number = [](int n) { return "0" + std::to_string(n); };
    f.page("生成代码");
    f.group("图片");
    pictures().declare(f, samplePictures("effects-blinds", 4, 950, 400), number);
    f.group("链接");
    links().declare(f, {}, number);
    f.group("全局设置（此代码发布后，个别浏览器会出现裂缝，属正常现象。建议图片不要太高）");
    f.number("图片宽度编辑框", "图片尺寸", "950");
    auto& height = f.number("图片高度编辑框", "X", "400");
    height.unit = "px";
    height.sameRow = true;
    f.number("停留时间编辑框", "停留时间", "4");
    f.number("切换速度编辑框", "切换速度", "0.8");
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireOutput(w, build, concat({pictures().boxes(), links().boxes()}));
}

}  // namespace

WindowDef blindsWindow() { return {form(), "effects", wire}; }

}  // namespace qv
