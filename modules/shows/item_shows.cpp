// "十图宝贝秀", "十二图宝贝秀" and "二十图宝贝秀": item shows driven by the
// marketplace's switchable widgets. The ten-item show slides two pages of
// five captioned items between arrow pop-ups (Carousel); the twelve-item
// show switches one large picture by twelve thumbnails under the mouse
// (Slide); the twenty-item show switches one large picture by twenty
// thumbnails (Carousel).
#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/shows/common.hpp"
#include "modules/shows/shows.hpp"

namespace qv {
namespace {


// This text goes into the data-title of each show's outer block before the items are added.
constexpr const char* kSignature = "本代码由Quorvel·特效代码生成器自动生成";

// Row labels in all three shows use two-digit numbering, so item 3 reads "03".
std::string chineseLabel(int n) { return shows::twoDigits(n); }

// ---- ten items on two pages ----

const NumberedRows& kTenPictures() {
    // The ten-item rows use Chinese numbering, the same numbering tenPage passes to itemPiece, so
    // the row words and the page words agree.
    static const NumberedRows value{"图片", 10, "编辑框", Numbering::Chinese};
    return value;
}
const NumberedRows& kTenLinks() {
    static const NumberedRows value{"链接", 10, "编辑框", Numbering::Chinese};
    return value;
}
const NumberedRows& kTenTitles() {
    static const NumberedRows value{"标题", 10, "编辑框", Numbering::Chinese};
    return value;
}
const NumberedRows& kTenPrices() {
    static const NumberedRows value{"价格", 10, "编辑框", Numbering::Chinese};
    return value;
}

// Two 950-pixel pages slide one step at a time. The arrows and pages are set when the frame is
// built, and the effect, easing, timing and autoplay words are filled on each build.
constexpr const char* kTenBlock = R"(<div class="sg-bd J_TWidget tshow_1421687668958" data-widget-type="Carousel" data-title="签名" data-widget-config="{'navCls':'ks-switchable-nav','contentCls':'ks-switchable-content','steps':1,'viewSize': [950],'prevBtnCls': 'prev','nextBtnCls': 'next','disableBtnCls': 'disable','circular':true,'effect':'动画效果','easing':'切换效果','duration':刷新间隔,'interval':'动画时长','autoplay':自动轮播}" style="font-family:arial;height:图片高px;width:950px;overflow:hidden;">
箭头
<div class="scroller" style="height:图片高px;width:950px;overflow:hidden;">
<ul class="ks-switchable-content" style="margin:0;padding:0;list-style:none;">
<li style="width:950px;height:图片高px;float:left;list-style:none;">
第一页
</li>
<li style="width:950px;height:图片高px;float:left;list-style:none;">
第二页
</li>
</ul>
</div>
</div>
)";

// The caption is 60 pixels high and is pushed down by 参数1, so it sits on the picture's bottom
// edge.
constexpr const char* kTenItem = R"(<a href="链接序号" 链接打开 style="float:left;display:block;width:188px;height:图片高px;background:url(图片序号) no-repeat center;margin:外距;overflow:hidden;text-decoration:none;">
<span style="display:block;background:#ffffff;opacity:0.8;filter:alpha(opacity=80);margin-top:参数1px;color:#文字颜色;height:60px;">
<span style="display:block;height:30px;line-height:30px;overflow:hidden;padding:0 10px;">标题序号</span>
<b style="padding:0 10px 0 130px;">￥价格序号</b>
</span>
</a>)";

// Builds one arrow pop-up under the show's own class. The prev and next arrows use mirrored
// offsets, -447 and 447, and float to opposite sides. The picture argument is a word, 左箭头 or 右箭头,
// that the plan fills from its box.
std::string tenArrow(const char* side, const char* offset, const char* floatSide, const char* picture) {
    HoverLayer layer("tshow_1421687668958", offset);
    layer.cls = std::string("J_TWidget ") + side;
    // The layer takes the arrow's size: the arrow floats inside it.
    layer.style = "display:none;width:箭头宽px;height:箭头高px;";
    layer.content = std::string(R"(<div class="J_TWidget" data-widget-type="Compatible" data-widget-config="{'png':true,'png_bg':true}" style="cursor:pointer;float:)") +
                    floatSide + ";width:箭头宽px;height:箭头高px;background:url(" + picture + ") no-repeat;\"></div>";
    return hoverLayer(layer);
}

// firstItem 1 gives items 1 to 5, and 6 gives items 6 to 10. The fifth item drops its right gap,
// so a page is 5 × 188 + 4 × 2 = 948 pixels inside the 950-pixel view.
std::string tenPage(int firstItem) {
    return repeatPieces(5, [firstItem](int k) {
        return itemPiece(kTenItem, firstItem + k - 1, {{"外距", k == 5 ? "0 0 2px 0" : "0 2px 2px 0"}}, Numbering::Chinese);
    });
}

const ChoiceTable& tenEffects() {
    // The same picked table feeds both the combo's texts and the plan's choice, so every listed
    // text has an entry.
    static const ChoiceTable table = effectTable().pick({"水平滚动", "垂直滚动", "淡隐淡现"});
    return table;
}

std::optional<Template> buildTen(Window& w) {
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // The default height of 460 gives 参数1 = 400, and 400 + 60 puts the caption's bottom on the
    // picture's bottom edge.
    d.number("参数1", textToNumber(w.text("图片高编辑框")) - 60);
    // the frame with its arrows and pages, and the plan, depend on no control: built once
    static const Template start = frame(Template(kTenBlock).fill("签名", kSignature), {
        {"箭头", tenArrow("prev", "-447,0", "left", "左箭头") + "\n" + tenArrow("next", "447,0", "right", "右箭头")},
        {"第一页", tenPage(1)},
        {"第二页", tenPage(6)},
    });
    static const FillPlan plan =
        concat({{choice("切换效果", "切换效果组合框", easingTable(), Unmatched::Previous),
                 choice("动画效果", "动画效果组合框", tenEffects(), Unmatched::Previous), derived("链接打开"),
                 choice("自动轮播", "自动轮播组合框", autoplayTable(), Unmatched::Previous), editBox("刷新间隔"),
                 editBox("动画时长"), editBox("图片高"), editBox("左箭头"), editBox("右箭头"), editBox("箭头宽"),
                 editBox("箭头高"), editBox("文字颜色"), derived("参数1")},
                kTenPictures().plan(), kTenLinks().plan(), kTenTitles().plan(), kTenPrices().plan()});
    // The plan runs on a copy, so the built-once frame stays unfilled.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form tenForm() {
    Form f("十图宝贝秀", "十图宝贝秀（Quorvel）");
    f.group("图片（注意图片底部60px内容会被价格层复盖）");
    kTenPictures().declare(f, samplePictures("show-ten", 10, 188, 460), chineseLabel);
    f.group("链接");
    kTenLinks().declare(f, {}, chineseLabel);
    f.group("标题(不超过15字)");
    kTenTitles().declare(f, repeated("Quorvel特效代码生成器", 10), chineseLabel);
    f.group("价格");
    kTenPrices().declare(f, repeated("30", 10), chineseLabel, [](ControlDecl& decl, int) { decl.number = true; });
    f.group("箭头设置");
    f.edit("左箭头编辑框", "左箭头", samplePicture("show-arrow-left", 55, 95, 0, "png"));
    f.edit("右箭头编辑框", "右箭头", samplePicture("show-arrow-right", 55, 95, 0, "png"));
    f.number("箭头宽编辑框", "箭头尺寸", "55");
    auto& arrowHeight = f.number("箭头高编辑框", "X", "95");
    arrowHeight.unit = "px";
    arrowHeight.sameRow = true;
    f.group("全局设置");
    f.number("图片宽编辑框", "图片尺寸", "188");
    auto& height = f.number("图片高编辑框", "X", "460");
    height.unit = "px";
    height.sameRow = true;
    shows::hexField(f, {"文字颜色编辑框", "颜色选择器1"}, "文字颜色", "666666");
    // The combo lists the autoplay table's shown texts, which the plan maps back through the same
    // table.
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.group("轮播设置");
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.number("动画时长编辑框", "动画时长", "3");
    f.combo("切换效果组合框", "切换效果", "弹性效果", easingTable().shownTexts());
    f.combo("动画效果组合框", "动画效果", "水平滚动", tenEffects().shownTexts());
    f.outputButtons();
    return f;
}

void wireTen(Window& w) {
    loadSettingsOnCreate(w);
    shows::wireHexFields(w, {{"文字颜色编辑框", "颜色选择器1"}});
    wireOutput(w, buildTen, concat({kTenPictures().boxes(), kTenLinks().boxes(), kTenTitles().boxes(), kTenPrices().boxes()}));
}

// ---- one large picture and twelve thumbnails ----

// Plain digits: "图片1" is a prefix of "图片10" … "图片12", so the plan fills
// items 10 to 12 before items 1 to 9.
const NumberedRows& kTwelvePictures() {
    static const NumberedRows value{"图片", 12};
    return value;
}
const NumberedRows& kTwelveThumbnails() {
    static const NumberedRows value{"缩略图", 12};
    return value;
}
const NumberedRows& kTwelveLinks() {
    static const NumberedRows value{"链接", 12};
    return value;
}

// Splits a row set into items 10 and up, followed by items 1 to 9, so each two-digit word is
// replaced before its one-digit prefix. With twelve rows that gives 10, 11 and 12, then 1 to 9.
// The set must have at least ten rows.
FillPlan twoDigitItemsFirst(const NumberedRows& rows) {
    return concat({NumberedRows{rows.stem, rows.count - 9, rows.suffix, rows.numbering, 10}.plan(),
                   NumberedRows{rows.stem, 9, rows.suffix, rows.numbering}.plan()});
}

constexpr const char* kTwelveBlock = R"(<div class="skin-box-bd clear-fix" style="width:950px;height:360px;position:relative;" data-title="签名">
<div class="slider-promo J_TWidget" data-widget-type="Slide" data-widget-config="{'effect':'动画效果','easing':'切换效果','duration':刷新间隔,'interval':'动画时长','triggerType':'mouse','autoplay':自动轮播,'navCls': 'lst-trigger','contentCls': 'lst-main','activeTriggerCls': 'current'}" style="width:950px;height:360px;overflow:hidden;">
<div class="lst-main" style="margin-left:偏移参数1px;top:偏移参数2px;">
大图
</div>
<div class="lst-trigger" style="width:偏移参数4px;height:360px;top:0px;cursor:pointer;偏移参数5">
小图
</div>
</div>
</div>
)";

constexpr const char* kTwelvePanel = R"(<div class="ks-switchable-panel-internal3986" style="display:block;"><a href="链接序号" 链接打开><img src="图片序号" height="360" width="470" style="display:block;border:0;" /></a></div>)";

// 当前 and 外距 are set for each thumbnail when the triggers are built. The 偏移参数3 inside 外距 is left
// for the plan.
constexpr const char* kTwelveTrigger = R"(<div class="ks-switchable-trigger-internal3985当前" style="width:120px;height:120px;float:left;外距"><a href="链接序号" 链接打开><img src="缩略图序号" height="118" width="118" style="display:block;margin:1px;border:0;" /></a></div>)";

const ChoiceTable& twelveEffects() {
    static const ChoiceTable table = effectTable().pick({"垂直滚动", "淡隐淡现"});
    return table;
}

std::optional<Template> buildTwelve(Window& w) {
    // The layout; with neither radio button checked the previous
    // generation's layout stays (the form's default before the first).
    std::string& layout = kept(w, "布局");
    // A checked radio wins and is stored in the kept string, so a later build with neither radio
    // checked reuses it.
    if (w.checked("左中右布局单选框")) layout = "左中右";
    else if (w.checked("左右布局单选框")) layout = "左右";
    else if (layout.empty()) layout = "左中右";
    bool sides = layout == "左中右";
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // In the side layout, the 470-pixel picture starts at (950 − 470) / 2 = 240, and the trigger
    // strip spans all 950 pixels.
    d.set("偏移参数1", sides ? "240" : "0");
    d.set("偏移参数2", sides ? "-360" : "0");
    d.set("偏移参数3", sides ? "470" : "0");
    // In the left-right layout, the triggers are 4 × 120 = 480 wide and start at 470, beside the
    // picture: 470 + 480 = 950.
    d.set("偏移参数4", sides ? "950" : "480");
    d.set("偏移参数5", sides ? "left:0px" : "margin-left:470px");

    // the frame with its panels and triggers, and the plan, depend on no control: built once
    static const Template start = frame(Template(kTwelveBlock).fill("签名", kSignature), {
        {"大图", repeatPiece(kTwelvePanel, 12)},
        {"小图", repeatPiece(kTwelveTrigger, 12, [](int n) {
                        // rows of four: two thumbnails, the picture's width, two more
                        return ItemWords{{"当前", n == 2 ? " current" : ""},
                                         {"外距", n % 4 == 3 ? "margin-left:偏移参数3px;" : ""}};
                    })},
    });
    static const FillPlan plan =
        concat({{choice("切换效果", "切换效果组合框", easingTable(), Unmatched::Previous),
                 choice("动画效果", "动画效果组合框", twelveEffects(), Unmatched::Previous), derived("链接打开"),
                 choice("自动轮播", "自动轮播组合框", autoplayTable(), Unmatched::Previous), editBox("刷新间隔"),
                 editBox("动画时长")},
                twoDigitItemsFirst(kTwelvePictures()), twoDigitItemsFirst(kTwelveThumbnails()),
                twoDigitItemsFirst(kTwelveLinks()),
                {derived("偏移参数1"), derived("偏移参数2"), derived("偏移参数3"), derived("偏移参数4"),
                 derived("偏移参数5")}});
    // The plan runs on a copy, so the built-once frame stays unfilled.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form twelveForm() {
    Form f("十二图宝贝秀", "十二图宝贝秀（Quorvel）");
    f.group("图片（470*360px）");
    kTwelvePictures().declare(f, samplePictures("show-twelve", 12, 470, 360), chineseLabel);
    f.group("缩略图(118*188px)");
    kTwelveThumbnails().declare(f, samplePictures("show-twelve-thumb", 12, 118, 118), chineseLabel);
    f.group("链接");
    kTwelveLinks().declare(f, {}, chineseLabel);
    f.group("全局设置");
    f.radio("左右布局单选框", "左右布局");
    // 左中右 starts checked, matching the layout buildTwelve falls back to when nothing is stored.
    f.radio("左中右布局单选框", "左中右布局", true).sameRow = true;
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.number("动画时长编辑框", "动画时长", "3");
    f.combo("切换效果组合框", "切换效果", "弹性效果", easingTable().shownTexts());
    f.combo("动画效果组合框", "动画效果", "垂直滚动", twelveEffects().shownTexts());
    f.group("其它设置");
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.outputButtons();
    return f;
}

void wireTwelve(Window& w) {
    loadSettingsOnCreate(w);
    // Picture, link and thumbnail boxes all go to output.
    wireOutput(w, buildTwelve, concat({kTwelvePictures().boxes(), kTwelveLinks().boxes(), kTwelveThumbnails().boxes()}));
}

// ---- one large picture and twenty thumbnails ----

const NumberedRows& kTwentyPictures() {
    static const NumberedRows value{"图片", 20, "编辑框", Numbering::Chinese};
    return value;
}
const NumberedRows& kTwentyThumbnails() {
    static const NumberedRows value{"缩略图", 20, "编辑框", Numbering::Chinese};
    return value;
}
const NumberedRows& kTwentyLinks() {
    static const NumberedRows value{"链接", 20, "编辑框", Numbering::Chinese};
    return value;
}

// 参数1 floats the large picture left or right. 参数2 and 参数3 place the 7-pixel gap between it and the
// thumbnails: 423 + 7 + 520 = 950.
constexpr const char* kTwentyBlock = R"(<div class="J_TWidget top20" data-widget-type="Carousel" data-title="签名" data-widget-config="{'effect':'scrollx','easing':'切换效果','duration':刷新间隔,'interval':'动画时长','prevBtnCls':'prev','nextBtnCls':'next','navCls':'nav','contentCls':'content','activeTriggerCls':'active','autoplay':自动轮播}" style="width:950px;overflow:hidden;">
<div align="cente" style="width:423px;float:参数1;margin-left:参数2px;">
<div style="width:420px;height:615px;overflow:hidden;position:relative;">
<ul class="content" style="width:999999px;left:-423px;margin:0;padding:0;list-style:none;">
大图
</ul>
</div>
</div>
<div style="width:520px;text-align:left;float:left;margin-left:参数3px;" data-title="签名">
<ul class="nav" style="margin:0;padding:0;list-style:none;">
小图
</ul>
</div>
</div>
)";

constexpr const char* kTwentyPanel = R"(<li class="ks-switchable-panel-internal1942" style="width:423px;height:615px;text-align:center;float:left;list-style:none;"><span style="cursor:pointer;"><a href="链接序号" 链接打开><img src="图片序号" style="width:420px;height:615px;border:0;" /></a></span></li>)";

// 编号, 当前, 外距 and 替换 are set for each card when the frame is built. 替换 lands right after 链接打开,
// which the plan fills later.
constexpr const char* kTwentyCard = R"(<li class="dlmg编号 ks-switchable-trigger-internal1941当前" style="float:left;margin:外距;list-style:none;"><span><a href="链接序号" 链接打开替换><img src="缩略图序号" style="width:100px;height:150px;border:0;" /></a></span></li>)";

std::optional<Template> buildTwenty(Window& w) {
    // The side of the large picture; with neither radio button checked the
    // previous generation's side stays (the form's default before the first).
    std::string& side = kept(w, "大图位置");
    // The right radio wins. Left is taken when its radio is checked or when nothing was stored;
    // otherwise the stored side stays.
    if (w.checked("大图在右单选框")) side = "right";
    else if (w.checked("大图在左单选框") || side.empty()) side = "left";
    bool right = side == "right";
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // 参数1 is the side itself, used as the large picture's float value.
    d.set("参数1", side);
    d.set("参数2", right ? "7" : "0");
    d.set("参数3", right ? "0" : "7");

    // the frame with its panels and thumbnails depends on no control: built once
    static const Template start = frame(Template(kTwentyBlock).fill("签名", kSignature), {
        {"大图", repeatPiece(kTwentyPanel, 20, {}, "\n", Numbering::Chinese)},
        {"小图", repeatPiece(
                              kTwentyCard, 20,
                              [](int n) {
                                  std::string number = std::to_string(n);
                                  // Cards 5, 10, 15 and 20 end a row of five and drop the right
                                  // gap: 5 × 100 + 4 × 5 = 520, the thumbnail column's width. Card
                                  // 2 gets the active class, and cards 3 and up carry a
                                  // data-attr-replace that names their number.
                                  return ItemWords{
                                      {"编号", number},
                                      {"当前", n == 2 ? " active" : ""},
                                      {"外距", n % 5 == 0 ? "0px 0px 5px 0px" : "0px 5px 5px 0px"},
                                      {"替换", n < 3 ? "" : " data-attr-replace=\"[{'type':'href','desc':'No." + number + "的连接地址'}]\""},
                                  };
                              },
                              "\n", Numbering::Chinese)},
    });
    Template t = start;
    // "图片十" and "缩略图十" are prefixes of items 11 to 19: filled once in
    // item order, each takes its own item's place. Links stand twice and are
    // filled last item first, so "链接十" comes after "链接十1" … "链接十9".
    static const FillPlan plan = [] {
        FillPlan links = kTwentyLinks().plan();
        // lastFirst holds the link steps in reverse order, with item 20 first.
        FillPlan lastFirst(links.rbegin(), links.rend());
        return concat({{choice("切换效果", "切换效果组合框", easingTable(), Unmatched::Previous), derived("链接打开"),
                        choice("自动轮播", "自动轮播组合框", autoplayTable(), Unmatched::Previous), editBox("刷新间隔"),
                        editBox("动画时长")},
                       kTwentyPictures().plan(FillMode::Once), kTwentyThumbnails().plan(FillMode::Once), lastFirst,
                       {derived("参数1"), derived("参数2"), derived("参数3")}});
    }();
    runPlan(t, w, d, plan);
    return t;
}

Form twentyForm() {
    Form f("二十图宝贝秀", "二十图宝贝秀（Quorvel）");
    // The form shows each set as two groups of ten, the second half starting at item 11. The
    // sample pictures are split the same way.
    auto firstHalf = [](const NumberedRows& rows) { return NumberedRows{rows.stem, 10, rows.suffix, rows.numbering}; };
    auto secondHalf = [](const NumberedRows& rows) { return NumberedRows{rows.stem, 10, rows.suffix, rows.numbering, 11}; };
    std::vector<std::string> pictures = samplePictures("show-twenty", 20, 420, 615);
    std::vector<std::string> thumbnails = samplePictures("show-twenty-thumb", 20, 100, 150);
    f.group("图片（470*360px）");
    firstHalf(kTwentyPictures()).declare(f, std::vector<std::string>(pictures.begin(), pictures.begin() + 10), chineseLabel);
    f.group("缩略图(118*188px)");
    firstHalf(kTwentyThumbnails()).declare(f, std::vector<std::string>(thumbnails.begin(), thumbnails.begin() + 10), chineseLabel);
    f.group("链接");
    firstHalf(kTwentyLinks()).declare(f, {}, chineseLabel);
    // The trailing space makes each second-half group title differ from its first-half twin.
    f.group("图片（470*360px） ");
    secondHalf(kTwentyPictures()).declare(f, std::vector<std::string>(pictures.begin() + 10, pictures.end()), chineseLabel);
    f.group("缩略图(118*188px) ");
    secondHalf(kTwentyThumbnails()).declare(f, std::vector<std::string>(thumbnails.begin() + 10, thumbnails.end()), chineseLabel);
    f.group("链接 ");
    secondHalf(kTwentyLinks()).declare(f, {}, chineseLabel);
    f.group("全局设置");
    f.radio("大图在右单选框", "大图在右");
    f.radio("大图在左单选框", "大图在左", true).sameRow = true;
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.number("动画时长编辑框", "动画时长", "3");
    f.combo("切换效果组合框", "切换效果", "弹性效果", easingTable().shownTexts());
    // Shown and kept, never read: this show always scrolls sideways.
    f.combo("动画效果组合框", "动画效果", "水平滚动", {"垂直滚动", "淡隐淡现"});
    f.group("其它设置");
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.outputButtons();
    return f;
}

void wireTwenty(Window& w) {
    loadSettingsOnCreate(w);
    wireOutput(w, buildTwenty, concat({kTwentyPictures().boxes(), kTwentyThumbnails().boxes(), kTwentyLinks().boxes()}));
}

}  // namespace

WindowDef tenItemShowWindow() { return {tenForm(), "shows", wireTen}; }
WindowDef twelveItemShowWindow() { return {twelveForm(), "shows", wireTwelve}; }
// All three show windows are filed under "shows", and each call builds its form afresh.
WindowDef twentyItemShowWindow() { return {twentyForm(), "shows", wireTwenty}; }

}  // namespace qv
