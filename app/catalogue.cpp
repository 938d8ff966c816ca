/*
 * Holds the main window's catalogue as fixed tables, each built once as a function-local static
 * and returned by reference, so the reference stays valid for the rest of the run. Page numbers
 * tie the tables together: section and category buttons carry the page they show, pageTitles is
 * indexed by page, and cataloguePage holds the window buttons of pages 0 to 4. Navigation is the
 * one part that changes: its two choose methods look the index up in the matching button row and
 * take the page from that button.
 */
#include "app/catalogue.hpp"

namespace qv {

const std::array<std::string, kPageCount>& pageTitles() {
    // The array length is kPageCount, so an eleventh title would not compile, and the position of
    // each title is its page number.
    static const std::array<std::string, kPageCount> titles{"全屏特效", "轮播特效", "格子代码", "其它代码", "自定辅助",
                                                            "常用工具", "快捷方式", "素材宝库", "帮助教程", "开发教程"};
    return titles;
}

const std::vector<NavButton>& sectionButtons() {
    // The first section button shows page 0 and the others show pages 6 to 9, so neither this row
    // nor the category row leads to page 5.
    static const std::vector<NavButton> buttons{
        {"旺铺特效", 0}, {"快捷方式", 6}, {"素材宝库", 7}, {"帮助教程", 8}, {"开发教程", 9}};
    return buttons;
}

const std::vector<NavButton>& categoryButtons() {
    // Maps one to one onto pages 0 to 4, the only pages that cataloguePage fills.
    static const std::vector<NavButton> buttons{
        {"全屏特效", 0}, {"轮播特效", 1}, {"格子代码", 2}, {"其它代码", 3}, {"自定义辅助", 4}};
    return buttons;
}

const std::vector<CatalogueButton>& cataloguePage(int page) {
    using P = Picture;
    // The five pages hold 18, 18, 18, 6 and 6 buttons. The first string is the button's text and
    // the second is the caption of the window it opens, and the two can differ. One caption can
    // sit on two pages, as the last buttons of pages 0 and 4 show. The badge is empty where the
    // picture needs no mark.
    static const std::vector<CatalogueButton> pages[5] = {
        {
            {"数字导行轮播", "全屏轮播－数字导行", P::NumberCarousel, ""},
            {"缩略图导行轮播", "缩略图导行", P::ThumbCarousel, ""},
            {"全屏海报生成", "全屏海报", P::Poster, ""},
            {"左侧轮播导行", "左侧导行轮播", P::SideCarousel, ""},
            {"标题导行轮播", "标题导行", P::TitleCarousel, ""},
            {"全屏视频定位", "全屏视频定位", P::Video, ""},
            {"全屏倒数计时A", "全屏倒数计时A", P::Countdown, "A"},
            {"全屏倒数计时B", "全屏倒数计时B", P::Countdown, "B"},
            {"圆点导行轮播", "圆点导行轮播", P::DotCarousel, ""},
            {"十图全屏跑马灯", "十图全屏跑马灯", P::Marquee, "10"},
            {"全屏固定背景", "全屏固定背景", P::Background, ""},
            {"五图宝贝展台", "五图宝贝展台", P::Showcase, "5"},
            {"八图交错联动", "八图交错联动", P::Interlock, "8"},
            {"全屏跑马灯", "全屏跑马灯", P::Marquee, ""},
            {"全屏图片宝贝轮播", "全屏图片宝贝轮播", P::ItemCarousel, ""},
            {"立体电视墙", "立体电视墙", P::TvWall, ""},
            {"全屏触控换图", "全屏触控换图", P::HoverSwitch, ""},
            {"全屏代码生成", "全屏代码生成", P::Code, ""},
        },
        {
            {"四图普通卡盘", "四图普通卡盘", P::CardTray, "4"},
            {"五图关灯特效", "五图底部卡盘", P::Spotlight, "5"},
            {"五图底部卡盘", "五图底部卡盘轮播", P::CardTray, "5"},
            {"八图卡盘轮播", "八图轮播卡盘", P::CardTray, "8"},
            {"八图立体感轮播", "八图立体轮播", P::TvWall, "8"},
            {"八图热销排行", "八图热销排行", P::Ranking, "8"},
            {"四图百页窗", "四图百叶窗", P::Blinds, "4"},
            {"宝贝轮播展示", "宝贝展示轮播", P::ItemCarousel, ""},
            {"动感格子", "三图动感格子", P::Grid, "3"},
            {"二十图宝贝秀", "二十图宝贝秀", P::ItemShow, "20"},
            {"方块导行轮播", "方块导行轮播", P::BlockCarousel, ""},
            {"轮播触控组合", "轮播触控组合", P::HoverSwitch, ""},
            {"五图轮播展示", "五图轮播展示对比", P::Compare, "5"},
            {"十二图宝贝秀", "十二图宝贝秀", P::ItemShow, "12"},
            {"十图宝贝秀", "十图宝贝秀", P::ItemShow, "10"},
            {"四图手风琴", "四图手风琴", P::Accordion, "4"},
            {"双图垂直滚动", "双图垂直滚动", P::VerticalScroll, "2"},
            {"衣服搭配秀", "衣服搭配秀", P::Outfit, ""},
        },
        {
            {"七图宝贝推荐", "七图宝贝推荐", P::Grid, "7"},
            {"7图高级展示", "七图高级展示", P::Showcase, "7"},
            {"宝贝放大镜", "宝贝放大镜", P::Magnifier, ""},
            {"九图静态格子", "九图静态格子", P::Grid, "9"},
            {"六图触控格子", "六图触控格子", P::HoverSwitch, "6"},
            {"六图触控换图", "六图触控换图", P::HoverSwitch, "6"},
            {"六图活动模块", "六图活动模块", P::Activity, "6"},
            {"全能活动模块", "全能活动模块", P::Activity, ""},
            {"三栏活动导行", "三栏活动导行", P::NavBar, "3"},
            {"三图不规则格子", "三图不规则格子", P::IrregularGrid, "3"},
            {"三图触控换图", "三图触控换图", P::HoverSwitch, "3"},
            {"十四图静态格子", "十四图静态格子", P::Grid, "14"},
            {"双图触控换图", "双图触控换图", P::HoverSwitch, "2"},
            {"四栏活动导航", "四栏活动导航", P::NavBar, "4"},
            {"四图触控换图", "四图触控换图", P::HoverSwitch, "4"},
            {"四图静态格子", "四图静态格子", P::Grid, "4"},
            {"五图触控换图", "五图触控换图", P::HoverSwitch, "5"},
            {"五图变色特效", "五图变色特效", P::ColourShift, "5"},
        },
        {
            {"多功能店招", "多功能店招", P::ShopSign, ""},
            {"尾页模块", "尾页模块", P::Footer, ""},
            {"滚动文字公告", "滚动文字公告", P::Notice, ""},
            {"留言版", "留言版", P::MessageBoard, ""},
            {"客服中心", "客服中心", P::Service, ""},
            {"自定义导行条", "T自定义导行条", P::NavBar, ""},
        },
        {
            {"代码预览器", "代码预览器", P::Preview, ""},
            {"旺铺信息采集", "旺铺信息采集", P::Collector, ""},
            {"旺旺代码生成", "旺旺代码生成", P::Chat, ""},
            {"模块缝隙消除器", "模块缝隙消除器", P::GapRemover, ""},
            {"热点边框消除器", "热点边框消除器", P::HotspotRemover, ""},
            {"全屏代码生成", "全屏代码生成", P::Code, ""},
        },
    };
    static const std::vector<CatalogueButton> none;
    // Any other page, whether negative or 5 to 9, gets the shared empty list, so callers can loop
    // over the result without checking the page first.
    return page >= 0 && page < 5 ? pages[page] : none;
}

// The marketplace's own pages (and a few of the services around it).
const std::vector<LinkButton>& linkButtons() {
    // Twenty-four entries, built once like the other tables and opened by the address each one
    // holds.
    static const std::vector<LinkButton> links{
        {"店铺装修", "https://wangpu.taobao.com/"},
        {"图片空间", "https://tu.taobao.com/"},
        {"售中宝贝", "https://sell.taobao.com/auction/goods/goods_on_sale.htm"},
        {"已卖出宝贝", "https://trade.taobao.com/trade/itemlist/list_sold_items.htm"},
        {"卖家中心", "https://myseller.taobao.com/"},
        {"卖家地图", "https://myseller.taobao.com/home.htm#/sitemap"},
        {"数据中心", "https://sycm.taobao.com/portal/home.htm?from=quorvel&tab=overview"},
        {"量子恒道", "https://lz.taobao.com/"},
        {"服务市场", "https://fuwu.taobao.com/"},
        {"定制需求", "https://fuwu.taobao.com/dingzhi/"},
        {"卖家陪训", "https://daxue.taobao.com/"},
        {"供销平台", "https://gongxiao.tmall.com/"},
        {"营销中心", "https://yingxiao.taobao.com/"},
        {"直通车", "https://subway.simba.taobao.com/"},
        {"淘宝客", "https://pub.alimama.com/"},
        {"钻石展位", "https://zuanshi.taobao.com/"},
        {"促销管理", "https://promotion.taobao.com/?tab=manage"},
        {"数据魔方", "https://mofang.taobao.com/"},
        {"淘代码", "https://zhuangxiu.taobao.com/"},
        {"淘工作", "https://talent.alibaba.com/"},
        {"微淘", "https://we.taobao.com/"},
        {"来往", "https://www.laiwang.com/"},
        {"麦麦", "https://maimai.taobao.com/"},
        {"评价管理", "https://rate.taobao.com/myrate.htm"},
    };
    return links;
}

const std::vector<HelpButton>& decorationTutorials() {
    static const std::vector<HelpButton> buttons{
        {"全屏店招制作", "fullscreen-sign.html"},
        {"固定背景设置", "fixed-background.html"},
        {"快速制作宝贝格子", "item-grid.html"},
        {"专业版导航下10px删除方法", "navigation-gap.html"},
    };
    return buttons;
}

const std::vector<HelpButton>& developmentTutorials() {
    // Each of the three pages named here also appears in decorationTutorials, under other texts
    // and in another order.
    static const std::vector<HelpButton> buttons{
        {"1.快速制作自定义宝贝格子", "item-grid.html"},
        {"2.淘宝全屏店招教程祥解", "fullscreen-sign.html"},
        {"3.固定背景设置教程", "fixed-background.html"},
    };
    return buttons;
}

void Navigation::chooseSection(int index) {
    const auto& buttons = sectionButtons();
    // The size is cast to int so that a negative index is compared as signed instead of wrapping
    // to a large unsigned value. An index outside the row is ignored and leaves section, category
    // and page as they were.
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    section = index;
    // The page comes from the button and not from the index. For example, chooseSection(3) gives
    // section 3 and page 8, and the category mark stays where it was.
    page = buttons[static_cast<size_t>(index)].page;
}

void Navigation::chooseCategory(int index) {
    const auto& buttons = categoryButtons();
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    category = index;
    // For example, chooseCategory(2) gives category 2 and page 2. The section mark is kept as it
    // was, so it can point at a button whose page is no longer the one shown.
    page = buttons[static_cast<size_t>(index)].page;
}

}  // namespace qv
