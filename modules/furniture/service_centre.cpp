// "客服中心": a 950 px block of nine chat entries (six pre-sale, two
// after-sale, one complaint), each a picture with the account's online
// status and its name, linking into the chat service.
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/shop.hpp"
#include "core/window.hpp"
#include "modules/furniture/furniture.hpp"

namespace qv {
namespace {

// Builds a customer-service block of nine chat entries. entries() fills the frame's single 客服条目
// slot with nine numbered copies of kEntry, and entries 1, 7 and 9 are each preceded by a group
// tab. build() derives each entry's two chat links and its status image from that entry's account
// box, then fills a copy of the frame. Three NumberedRows sets give the numbered account, name and
// picture boxes declared in form(), and the name and picture sets also supply fill plans. The
// frame and the plan are static and built on the first call, while the derived values are
// recomputed from the current account text at every generation.
constexpr const char* kTemplate = R"(<div class="qvdx" style="width:950px;background-color:#背景颜色1;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div style="height:99px;border:solid 1px #外框颜色;">
<div style="float:left;width:160px;padding:19px 0px 0px 10px;">
<div style="font-family:字体;font-size:24px;line-height:40px;font-weight:500;color:#文字颜色1;text-align:center;">标题内容</div>
<div style="font-family:字体;font-size:20px;line-height:22px;font-weight:bold;color:#英文颜色;text-align:center;">Server Center</div>
</div>
<div style="float:right;width:770px;padding:0px;">
客服条目
</div>
</div>
</div>
)";

// The tab is a 20 px column with 20 px top padding plus a 79 px height. Together these match the
// 99 px height of the frame row.
constexpr const char* kTab = R"(<div style="float:left;width:20px;padding-top:20px;height:79px;font-family:字体;font-size:12px;background-color:#背景颜色2;color:#文字颜色2;text-align:center;">分组名</div>)";

// itemPiece numbers the 序号 words, so entry n refers to 聊天入口n, 名字入口n, 在线状态n, 图片n and 昵称n. build()
// supplies each of these words.
constexpr const char* kEntry = R"(<div style="float:left;margin:条目边距;">
<a target="_blank" href="聊天入口序号" style="background-image:url(图片序号);background-repeat:no-repeat;margin:0px;padding:44px 0px 0px 44px;border:1px solid #图像框颜色;display:block;"><img border="0" src="在线状态序号" alt="点这里给我发消息" /></a>
<p style="padding:5px 0px 0px 0px;margin:0px;font-family:字体;font-size:14px;line-height:14px;text-align:center;"><a href="名字入口序号" target="_blank" style="font-family:宋体;font-size:12px;color:#客服名字颜色;">昵称序号</a></p>
</div>)";

// This count sets the rows of all three NumberedRows sets and the loops in build() and form(). The
// labels array in form() has exactly nine items and is indexed by n - 1, so it must grow with this
// count.
constexpr int kEntries = 9;
// Built on first use: the registry may be built while other units are
// still being initialised (benchmarks register at start-up).
const NumberedRows& accountRows() { static const NumberedRows rows{"旺旺", kEntries, ""}; return rows; }
const NumberedRows& nameRows() { static const NumberedRows rows{"昵称", kEntries, ""}; return rows; }
const NumberedRows& pictureRows() { static const NumberedRows rows{"图片", kEntries, ""}; return rows; }

// The group tab each entry follows, if any, and the entries that close a group.
std::string tabBefore(int n) { return n == 1 ? "售前客服" : n == 7 ? "售后客服" : n == 9 ? "投诉建议" : ""; }

// Entries that open a group (1, 7, 9) get a 15 px left margin. Entries followed by a tab (6, 8)
// get a 15 px right margin. All others get 5 px on both sides. For example, entry 6 gives "9px
// 15px 0px 5px".
std::string entryMargin(int n) {
    if (!tabBefore(n).empty()) return "9px 5px 0px 15px";
    if (n == 6 || n == 8) return "9px 15px 0px 5px";
    return "9px 5px 0px 5px";
}

std::string entries() {
    return repeatPieces(kEntries, [](int n) {
        std::string tab = tabBefore(n);
        std::string entry = itemPiece(kEntry, n, {{"条目边距", entryMargin(n)}});
        // When a tab exists it is numbered like its entry and joined in front of it with a
        // newline.
        return tab.empty() ? entry : itemPiece(kTab, n, {{"分组名", tab}}) + "\n" + entry;
    });
}

std::optional<Template> build(Window& w) {
    Derived d;
    FillPlan links;
    for (int n = 1; n <= kEntries; ++n) {
        const std::string& account = w.text(accountRows().box(n));
        std::string number = std::to_string(n);
        // The picture link and the name link come from the same account but pass different second
        // arguments (2 and 1) to chatEntryLink.
        d.set("聊天入口" + number, chatEntryLink(account, 2));
        d.set("名字入口" + number, chatEntryLink(account, 1));
        d.set("在线状态" + number, chatStatusImage(account, 2, kStatusOnline));
        // Each entry adds three derived words, so links holds 27 entries for nine accounts.
        for (const char* word : {"聊天入口", "名字入口", "在线状态"}) links.push_back(derived(word + number));
    }
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {{"客服条目", entries()}});
    // The static plan keeps the links list from the first call only. This works because the
    // derived word names are the same on every call, while their values come from the fresh d.
    static const FillPlan plan = concat({
        {hexBox("外框颜色", "外框颜色"), hexBox("背景颜色1", "背景颜色1"), hexBox("图像框颜色", "图像框颜色"),
         box("标题内容"), hexBox("文字颜色1", "文字颜色1"), hexBox("英文颜色", "英文颜色"),
         hexBox("客服名字颜色", "客服名字颜色"), hexBox("背景颜色2", "背景颜色2"), hexBox("文字颜色2", "文字颜色2"),
         box("字体")},
        links, nameRows().plan(), pictureRows().plan(),
    });
    // Filling a copy leaves the static start unfilled for the next generation.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("客服中心", "客服中心（Quorvel）");
    // Pickers are numbered in declaration order, 颜色选择器1 for 外框颜色 through 颜色选择器8 for 文字颜色2. wire()
    // relies on this by walking its boxes array in the same order.
    int picker = 0;
    auto colourBox = [&](const char* name, const char* label, const char* text) {
        hexColourField(f, name, "颜色选择器" + std::to_string(++picker), label, text);
    };
    f.group("全局设置 ");
    colourBox("外框颜色", "外框颜色", "e1e1e1");
    colourBox("背景颜色1", "背景颜色", "ffffff");
    colourBox("图像框颜色", "图像框颜色", "f2f2f2");
    f.group("客服中心");
    f.edit("标题内容", "标题内容", "客服中心");
    colourBox("文字颜色1", "文字颜色", "333333");
    colourBox("英文颜色", "英文颜色", "cccccc");
    colourBox("客服名字颜色", "客服名字颜色", "000000");
    f.group("导行设置");
    colourBox("背景颜色2", "背景颜色", "FF80C0");
    colourBox("文字颜色2", "文字颜色", "ffffff");
    f.edit("字体", "字体", "微软雅黑");
    f.group("旺旺（支持子帐号，冒号为小写）");
    // Six plain accounts are followed by two ":售后" and one ":投诉" sub-accounts. These match the
    // groups whose tabs open at entries 1, 7 and 9.
    std::vector<std::string> accounts(6, kSampleChatAccount);
    accounts.push_back(std::string(kSampleChatAccount) + ":售后");
    accounts.push_back(std::string(kSampleChatAccount) + ":售后");
    accounts.push_back(std::string(kSampleChatAccount) + ":投诉");
    accountRows().declare(f, accounts, [](int) { return std::string(); });
    f.group("昵称");
    std::vector<std::string> names;
    // This yields 昵称01 through 昵称09.
    for (int n = 1; n <= kEntries; ++n) names.push_back("昵称0" + std::to_string(n));
    nameRows().declare(f, names, [](int) { return std::string(); });
    f.group("图像（60*60px,可自定义图片）");
    const char* labels[] = {"客服01", "客服02", "客服03", "客服04", "客服05", "客服06", "售后01", "售后02", "投  诉"};
    pictureRows().declare(f, samplePictures("service-avatar", kEntries, 60, 60),
                      [&labels](int n) { return std::string(labels[n - 1]); });
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    const char* boxes[] = {"外框颜色", "背景颜色1", "图像框颜色", "文字颜色1", "英文颜色", "客服名字颜色", "背景颜色2", "文字颜色2"};
    int picker = 0;
    for (const char* box : boxes) wireHexPicker(w, "颜色选择器" + std::to_string(++picker), box);
    // "清空地址栏" empties nothing here: every box is a setting of the block.
    wireOutput(w, build);
}

}  // namespace

WindowDef serviceCentreWindow() { return {form(), "furniture", wire}; }

}  // namespace qv
