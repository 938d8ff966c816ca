// "全屏视频定位": a full-width block with a fixed background, a second
// background picture and a flash video at a given offset.
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/fullscreen/fullscreen.hpp"

namespace qv {
namespace {

// left:50% followed by left:-偏移值px moves the block back by half the picture width, centring it on
// the page; 上间距 takes the kept top gap value.
constexpr const char* kTemplate = R"(<div style="height:模块高度px;" data-title="本代码由Quorvel 特效生成器自动生成">
  <div class="footer-more-trigger" style="left:50%;border:none;padding:0;top:上间距;">
    <div class="footer-more-trigger" style="left:-偏移值px;top:auto;border:none;padding:0;">
      <div style="width:图片宽度px;height:图片高度px;background: url(固定背景图) no-repeat fixed center top;overflow:hidden;">
        <div style="background-image:url(背景图片);width:图片宽度px;height:图片高度px;z-index:20;">
          <div style="position:relative;width:视频宽度px;height:视频高度px;float:left;margin-top:距离顶部px;margin-left:距离左边px;">
            <embed allowscriptaccess="never" flashvars="scene=taobao_shop" width="视频宽度" height="视频高度" pluginspage="FLASHPAGE" quality="high" src="视频地址" style="margin:0px;float:none;" type="application/x-shockwave-flash" wmode="transparent" />
          </div>
        </div>
      </div>
    </div>
  </div>
</div>
)";

std::optional<Template> build(Window& w) {
    // The presets carry their unit so browsers honour them.
    gapLength(w, "上间距组合框", "上间距编辑框", "top gap");
    // kept() below reads the values under these same keys, so both calls run before any value is
    // read.
    gapLength(w, "下间距组合框", "下间距编辑框", "bottom gap");
    const std::string& width = w.text("图片宽编辑框");
    const std::string& height = w.text("图片高编辑框");
    // Module height is the picture height plus the bottom gap: with 500 and the -10px preset read
    // as -10, it is 490.
    std::string moduleHeight = numberToText(textToNumber(height) + textToNumber(kept(w, "bottom gap")));
    // Half the picture width: 1920 gives 960, the left pull that centres the block.
    std::string offset = numberToText(textToNumber(width) / 2);
    // FLASHPAGE is replaced before the Template is made, so the chain below only fills words typed
    // into boxes.
    Template t(fillText(kTemplate, "FLASHPAGE", kFlashPlayerPage));
    // 固定背景图 is read from its box whether or not 启用 is checked.
    t.fill("图片宽度", width)
        .fill("模块高度", moduleHeight)
        .fill("图片高度", height)
        .fill("偏移值", offset)
        .fill("上间距", kept(w, "top gap"))
        .fill("视频地址", w.text("视频地址编辑框"))
        .fill("背景图片", w.text("背景图片编辑框"))
        .fill("视频宽度", w.text("视频宽度编辑框"))
        .fill("视频高度", w.text("视频高度编辑框"))
        .fill("距离顶部", w.text("距离顶部编辑框"))
        .fill("距离左边", w.text("距离左边编辑框"))
        .fill("固定背景图", w.text("图定背景图编辑框"));
    return t;
}

Form form() {
    Form f("全屏视频定位", "全屏视频定位（Quorvel）");
    // Both gap combos share these presets; picking 自定义 shows the hidden number box beside it, as
    // wired below.
    const std::vector<std::string> gaps{"-10px", "-20px", "自定义"};
    f.group("全局设置");
    f.number("图片宽编辑框", "模块尺寸", "1920");
    auto& height = f.number("图片高编辑框", "X.", "500");
    // Puts the height box on the width box's row, read as width X height.
    height.sameRow = true;
    f.combo("上间距组合框", "上间距", "-10px", gaps);
    auto& top = f.edit("上间距编辑框", "");
    // Hidden, on the combo's row and numeric; shown only while 自定义 is chosen.
    top.hidden = top.sameRow = top.number = true;
    f.combo("下间距组合框", "下间距", "-10px", gaps);
    auto& bottom = f.edit("下间距编辑框", "");
    bottom.hidden = bottom.sameRow = bottom.number = true;
    f.group("视频设置（必须是淘宝站内视频，且视频为swf格式）");
    f.edit("视频地址编辑框", "视频地址", kSampleVideo);
    f.edit("背景图片编辑框", "背景图片", kSampleBackground);
    f.number("视频宽度编辑框", "视频尺寸", "550");
    auto& videoHeight = f.number("视频高度编辑框", "X", "300");
    videoHeight.unit = "px";
    videoHeight.sameRow = true;
    f.number("距离顶部编辑框", "距离顶部", "125").unit = "px";
    f.number("距离左边编辑框", "距离左边", "955").unit = "px";
    f.group("图定背景");
    f.check("启用", "启用");
    auto& fixedBackground = f.edit("图定背景图编辑框", "");
    // Shown only while 启用 is checked.
    fixedBackground.hidden = fixedBackground.sameRow = true;
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    showWhileChosen(w, "上间距组合框", {"上间距编辑框"}, "自定义", true);
    showWhileChosen(w, "下间距组合框", {"下间距编辑框"}, "自定义", true);
    showWhileChecked(w, "启用", {"图定背景图编辑框"});
    wireOutput(w, build, {"视频地址编辑框", "背景图片编辑框", "图定背景图编辑框"});
}

}  // namespace

WindowDef videoWindow() { return {form(), "fullscreen", wire}; }

}  // namespace qv
