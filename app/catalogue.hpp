#pragma once
// The main window's catalogue as data: its ten pages, the section and
// category buttons that switch them, the buttons that open generator
// windows, the link buttons and the tutorial buttons. No toolkit here; the
// desktop lays it out.
#include <array>
#include <string>
#include <vector>

namespace qv {

// The picture drawn on a catalogue button: what the module looks like.
enum class Picture {
    NumberCarousel, DotCarousel, BlockCarousel, ThumbCarousel, TitleCarousel, SideCarousel, ItemCarousel,
    Poster, Video, Countdown, Marquee, Background, Showcase, Interlock, TvWall, HoverSwitch, Code,
    CardTray, Spotlight, Blinds, Accordion, VerticalScroll, Grid, IrregularGrid, Ranking, Magnifier,
    Activity, NavBar, ShopSign, Footer, Notice, MessageBoard, Service, Preview, Collector, Chat,
    GapRemover, HotspotRemover, ItemShow, Outfit, Compare, ColourShift,
};

struct CatalogueButton {
    std::string text;     // the button's caption
    std::string caption;  // the caption of the window it opens
    Picture picture;
    std::string badge;    // a short mark on the picture ("A", "10"), may be empty
};

struct LinkButton {
    std::string text;
    std::string address;  // an http or https address
};

// A tutorial button opens one of our own help pages (files/help/<page>).
struct HelpButton {
    std::string text;
    std::string page;
};

// A section or category button and the page it shows.
struct NavButton {
    std::string name;
    int page;
};

inline constexpr int kPageCount = 10;
inline constexpr int kLinkPage = 6;
inline constexpr int kHelpPage = 8;
inline constexpr int kDevPage = 9;

const std::array<std::string, kPageCount>& pageTitles();
const std::vector<NavButton>& sectionButtons();   // left column, top to bottom
const std::vector<NavButton>& categoryButtons();  // top row, left to right
// The window buttons of pages 0 to 4 in rows of six; empty for other pages.
const std::vector<CatalogueButton>& cataloguePage(int page);
const std::vector<LinkButton>& linkButtons();      // page 6
const std::vector<HelpButton>& decorationTutorials();  // page 8, "装修相关"
const std::vector<HelpButton>& developmentTutorials(); // page 9

// Which page shows and which buttons are marked. The two rows keep their
// marks apart: a section button moves only the section mark, a category
// button only the category mark, and both choose the page.
struct Navigation {
    int section = 0;
    int category = 0;
    int page = 0;
    void chooseSection(int index);
    void chooseCategory(int index);
};

inline constexpr const char* kMainCaption = "Quorvel";
inline constexpr const char* kProductName = "Quorvel·特效代码生成器";
inline constexpr const char* kVersionText = "当前v3.0版本";
inline constexpr const char* kComingNote = "\r\n\r\n   努力更新中\r\n\r\n   侍续...";
inline constexpr const char* kComingTip = "该模块正在开发中，即将推出";
inline constexpr const char* kDevNote = "我们一直很努力的更新中。。。";
inline constexpr const char* kMenuTitle = "软件";
inline constexpr const char* kMenuOpen = "打开软件";
inline constexpr const char* kMenuClose = "关闭软件";
inline constexpr const char* kResetButton = "初始化软件";

}  // namespace qv
