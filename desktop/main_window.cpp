/*
 * Builds the program's fixed-size main window from absolutely placed parts: a gradient header with
 * frame buttons and a search box, a column of section buttons, a row of category buttons, a tab
 * widget whose tab bar is hidden, a search-results area over the pages, a footer, and a tray icon
 * with a menu. Clicking a section or category updates navigation_, and showNavigation then checks
 * the matching buttons, builds the chosen page if it is still empty, and shows it. Catalogue tiles
 * open generator windows through the DesktopApp, and the window's event filter gives them Enter
 * and arrow-key handling. Text in the search box swaps the pages for a grid of matching tiles.
 * Navigation and the window's place are restored in the constructor and saved in the destructor.
 */
#include "desktop/main_window.hpp"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/files.hpp"
#include "core/program.hpp"
#include "core/registry.hpp"
#include "desktop/desktop_app.hpp"
#include "desktop/pictures.hpp"
#include "desktop/qt_text.hpp"

namespace qv {
namespace {

// Every part is placed with setGeometry, not layouts, so these numbers fix all positions: the
// pages are 900 − 149 = 751 wide, and the footer starts at 72 + 50 + 428 = 550 and is 50 high.
constexpr int kWidth = 900, kHeight = 600;
constexpr int kHeaderHeight = 72;
constexpr int kColumnWidth = 149;
constexpr int kCategoryHeight = 50;
constexpr int kPagesWidth = 751, kPagesHeight = 428;

// Rules select by the object names set in this file (header, column, categories, footer) and by
// the dynamic properties nav, tile and help set on the buttons.
const char* kStyle = R"(
#header { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2B3A55, stop:1 #3B5BDB); }
#header QLabel { color: white; }
#column { background: #2B3A55; }
#categories, #footer { background: #F3F5FA; }
QPushButton[nav="section"] { border: none; color: #DDE4F2; background: transparent; font-size: 16px; text-align: left; padding-left: 34px; }
QPushButton[nav="section"]:hover { background: #34476A; }
QPushButton[nav="section"]:checked { background: #3B5BDB; color: white; font-weight: bold; border-left: 5px solid #FFB400; padding-left: 29px; }
QPushButton[nav="category"] { border: none; border-bottom: 3px solid transparent; color: #2B3A55; background: transparent; font-size: 16px; }
QPushButton[nav="category"]:hover { color: #3B5BDB; }
QPushButton[nav="category"]:checked { color: #3B5BDB; font-weight: bold; border-bottom: 3px solid #3B5BDB; }
QToolButton[tile="true"] { border: 1px solid transparent; border-radius: 8px; font-size: 12px; color: #24314A; padding-top: 3px; }
QToolButton[tile="true"]:hover { border-color: #9DB4F0; background: #EEF3FF; }
QToolButton[tile="true"]:disabled { color: #9AA3B5; }
#header QToolButton { border: none; border-radius: 4px; background: rgba(255,255,255,0.75); }
#header QToolButton:hover { background: white; }
QPushButton[help="true"] { border: none; color: #2F6FD6; text-align: left; font-size: 14px; padding: 4px 2px; }
QPushButton[help="true"]:hover { color: #FF5000; text-decoration: underline; }
)";

// The object name is the visible text, so a tile can be found by its text; the tile property picks
// the tile rules of the style sheet.
QToolButton* tileButton(const QString& text, const QPixmap& picture, int size, int iconSize, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(text);
    button->setText(text);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFixedSize(size, size);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setProperty("tile", true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton* headerButton(FrameButton kind, const char* name, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setIcon(frameIcon(kind));
    button->setFixedSize(26, 26);
    button->setToolTip(tip);
    return button;
}

}  // namespace

MainWindow::MainWindow(DesktopApp& app) : QWidget(nullptr), app_(app) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("主窗口"));
    setWindowTitle(QString::fromUtf8(kMainCaption));
    setWindowIcon(programIcon());
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QString::fromUtf8(kStyle));

    QWidget* header = buildHeader();
    header->setGeometry(0, 0, kWidth, kHeaderHeight);

    auto* categories = new QWidget(this);
    categories->setObjectName(QStringLiteral("categories"));
    // A plain QWidget paints a style-sheet background only with this attribute.
    categories->setAttribute(Qt::WA_StyledBackground);
    categories->setGeometry(kColumnWidth, kHeaderHeight, kWidth - kColumnWidth, kCategoryHeight);
    const auto& categoryNav = categoryButtons();
    for (size_t i = 0; i < categoryNav.size(); ++i) {
        auto* button = new QPushButton(qs(categoryNav[i].name), categories);
        button->setObjectName(qs(categoryNav[i].name));
        button->setProperty("nav", "category");
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        // Buttons are 140 wide at a 146 pitch from x = 8, so button 2 starts at x = 300.
        button->setGeometry(8 + static_cast<int>(i) * 146, 0, 140, kCategoryHeight);
        connect(button, &QPushButton::clicked, this, [this, i] {
            navigation_.chooseCategory(static_cast<int>(i));
            showNavigation();
        });
        categories_.push_back(button);
    }

    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("column"));
    column->setAttribute(Qt::WA_StyledBackground);
    column->setGeometry(0, kHeaderHeight, kColumnWidth, kHeight - kHeaderHeight);
    const auto& sectionNav = sectionButtons();
    for (size_t i = 0; i < sectionNav.size(); ++i) {
        auto* button = new QPushButton(qs(sectionNav[i].name), column);
        button->setObjectName(qs(sectionNav[i].name));
        button->setProperty("nav", "section");
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        // Section buttons start below the category row's height and are 68 high: button 1 spans y
        // = 118 to 186 of the column.
        button->setGeometry(0, kCategoryHeight + static_cast<int>(i) * 68, kColumnWidth, 68);
        connect(button, &QPushButton::clicked, this, [this, i] {
            navigation_.chooseSection(static_cast<int>(i));
            showNavigation();
        });
        sections_.push_back(button);
    }

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("高级选择夹"));
    pages_->setDocumentMode(true);
    pages_->tabBar()->hide();  // pages are switched by the section and category buttons only
    pages_->setGeometry(kColumnWidth, kHeaderHeight + kCategoryHeight, kPagesWidth, kPagesHeight);
    // A page's tiles and pictures are made when it is first shown: a start
    // shows one page, not ten.
    const auto& titles = pageTitles();
    // Each page starts as an empty holder with a layout; page() fills it on first show, and an
    // empty layout marks a page not yet built.
    for (int page = 0; page < kPageCount; ++page) {
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        pages_->addTab(holder, qs(titles[static_cast<size_t>(page)]));
    }

    // Search results take the place of the pages while the search box holds a text.
    results_ = new QWidget(this);
    results_->setObjectName(QStringLiteral("搜索结果"));
    results_->setGeometry(pages_->geometry());
    results_->hide();

    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("footer"));
    footer->setAttribute(Qt::WA_StyledBackground);
    int footerTop = kHeaderHeight + kCategoryHeight + kPagesHeight;
    footer->setGeometry(kColumnWidth, footerTop, kWidth - kColumnWidth, kHeight - footerTop);
    auto* version = new QLabel(QString::fromUtf8(kVersionText), this);
    version->setObjectName(QStringLiteral("标签1"));
    version->setStyleSheet(QStringLiteral("color: #AFC0E0;"));
    // Parented to the window itself and placed at the bottom of the section column.
    version->setGeometry(10, kHeight - 30, kColumnWidth - 12, 22);

    menu_ = new QMenu(QString::fromUtf8(kMenuTitle), this);
    QAction* open = menu_->addAction(QString::fromUtf8(kMenuOpen));
    open->setObjectName(QString::fromUtf8(kMenuOpen));
    QAction* quit = menu_->addAction(QString::fromUtf8(kMenuClose));
    quit->setObjectName(QString::fromUtf8(kMenuClose));
    connect(open, &QAction::triggered, this, [this] { bringForward(); });
    // Queued, so closeAll runs from the event loop after the menu's triggered signal has returned
    // rather than inside it.
    connect(quit, &QAction::triggered, &app_, &DesktopApp::closeAll, Qt::QueuedConnection);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon(programIcon(), this);
        tray_->setToolTip(QString::fromUtf8(kProductName));
        tray_->setContextMenu(menu_);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // Only a double click brings the window forward; the menu stays on the context click.
            if (reason == QSystemTrayIcon::DoubleClick) bringForward();
        });
        tray_->show();
    }

    // Navigation is restored before the first showNavigation, so the first page shown is the one
    // saved last time.
    app_.places().restore(navigation_);
    showNavigation();
}

// Where the window was and its page are kept for the next start.
MainWindow::~MainWindow() {
    // Runs when the window is deleted, which the delete-on-close attribute causes once a close is
    // accepted.
    app_.places().save(this, kMainPlace);
    app_.places().save(navigation_);
}

void MainWindow::showAbout() {
    // Every inserted text except the Qt version is HTML-escaped because the box shows rich text.
    QString text = QStringLiteral("<b>%1</b><br>%2<br><br>设置保存在：<br>%3<br><br>"
                                  "许可：免费使用，按现状提供，不作任何担保。<br>本软件使用 Qt %4（LGPL v3）。")
                       .arg(QString::fromUtf8(kProductName).toHtmlEscaped(), QString::fromUtf8(kVersionText).toHtmlEscaped(),
                            QDir::toNativeSeparators(qs(pathText(app_.program().settings().file()))).toHtmlEscaped(),
                            QString::fromLatin1(qVersion()));
    QMessageBox box(QMessageBox::Information, QStringLiteral("关于本软件"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    // Selectable, so the settings path can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While generator windows are open the main window only hides; ignoring the event keeps
    // delete-on-close from destroying it.
    if (app_.openGeneratorCount() > 0) {
        hide();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

QWidget* MainWindow::buildHeader() {
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    header->setAttribute(Qt::WA_StyledBackground);
    auto* picture = new QLabel(header);
    picture->setPixmap(programPixmap(48));
    picture->setGeometry(16, 12, 48, 48);
    auto* name = new QLabel(QString::fromUtf8(kMainCaption), header);
    QFont big = name->font();
    big.setPixelSize(26);
    big.setBold(true);
    name->setFont(big);
    name->setGeometry(76, 8, 300, 34);
    auto* product = new QLabel(QString::fromUtf8(kProductName) + QStringLiteral(" · 淘宝天猫店铺装修模块"), header);
    product->setGeometry(78, 42, 420, 20);

    // Left to right: 超级按钮4 (no action), minimise, close.
    auto* spare = headerButton(FrameButton::Skin, "超级按钮4", QString(), header);
    auto* minimise = headerButton(FrameButton::Minimise, "超级按钮3", QStringLiteral("最小化"), header);
    auto* close = headerButton(FrameButton::Close, "超级按钮2", QStringLiteral("关闭"), header);
    // Right-aligned at a 30-pixel pitch with a 6-pixel margin: close at x = 864, minimise at 834,
    // the spare button at 804.
    spare->setGeometry(kWidth - 3 * 30 - 6, 6, 26, 26);
    minimise->setGeometry(kWidth - 2 * 30 - 6, 6, 26, 26);
    close->setGeometry(kWidth - 30 - 6, 6, 26, 26);
    connect(minimise, &QToolButton::clicked, this, [this] { showMinimized(); });
    connect(close, &QToolButton::clicked, this, [this] { this->close(); });

    search_ = new QLineEdit(header);
    search_->setObjectName(QStringLiteral("搜索模块"));
    search_->setPlaceholderText(QStringLiteral("搜索模块（名称的任意部分）"));
    search_->setClearButtonEnabled(true);
    search_->setGeometry(kWidth - 262, 38, 250, 26);
    // Every edit reruns the search; showNavigation clears the box with its signals blocked, so
    // clearing it does not come back here.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { search(text); });
    return header;
}

// A tile of the catalogue: opens its window; reached with Tab and the arrow
// keys, opened with Enter or Space.
QToolButton* MainWindow::catalogueTile(const CatalogueButton& entry, int page, QWidget* parent) {
    auto* button = tileButton(qs(entry.text), cataloguePicture(entry.picture, qs(entry.badge), page, 56), 100, 56, parent);
    // A tile is enabled only when its caption is registered; disabled tiles carry the coming-soon
    // tip and are skipped by arrow keys.
    bool built = app_.program().registry().contains(entry.caption);
    button->setEnabled(built);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolTip(built ? QStringLiteral("打开“%1”").arg(qs(entry.caption)) : QString::fromUtf8(kComingTip));
    // The caption is copied into the lambda so the click does not depend on the catalogue entry
    // afterwards.
    std::string caption = entry.caption;
    connect(button, &QToolButton::clicked, this, [this, caption] { app_.openGenerator(caption); });
    // Key presses on the tile go through eventFilter first.
    button->installEventFilter(this);
    return button;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* tile = qobject_cast<QToolButton*>(watched);
    if (!tile || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Return click the tile; Space is left to the button's own handling.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        tile->click();
        return true;
    }
    // Works for tiles in a catalogue page and in the search results alike, since both lay tiles
    // out in a grid on their parent.
    auto* grid = tile->parentWidget() ? qobject_cast<QGridLayout*>(tile->parentWidget()->layout()) : nullptr;
    int index = grid ? grid->indexOf(tile) : -1;
    if (index < 0) return QWidget::eventFilter(watched, event);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    int dr = 0, dc = 0;
    switch (key->key()) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    default: return QWidget::eventFilter(watched, event);
    }
    // The next tile that way which can take the focus (tiles still to come are skipped).
    for (int r = row + dr, c = column + dc; r >= 0 && c >= 0 && r < grid->rowCount() && c < grid->columnCount(); r += dr, c += dc) {
        QLayoutItem* item = grid->itemAtPosition(r, c);
        auto* next = item ? qobject_cast<QToolButton*>(item->widget()) : nullptr;
        if (next && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    // Arrow keys are consumed even when nothing lies that way, so focus stays on the tile at an
    // edge.
    return true;
}

// Tiles of every catalogue page whose name holds the text.
void MainWindow::search(const QString& text) {
    QString query = text.trimmed();
    // A query of only spaces counts as empty, and showNavigation then clears those spaces from the
    // box.
    if (query.isEmpty()) {
        showNavigation();
        return;
    }
    // A widget takes a new layout only after its old one is gone, so the old grid and all earlier
    // result widgets are deleted first.
    delete results_->layout();
    for (QWidget* old : results_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete old;
    auto* grid = new QGridLayout(results_);
    grid->setContentsMargins(16, 14, 16, 10);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    int found = 0;
    // Only the five catalogue pages are searched, matching the text or the caption without regard
    // to case.
    for (int page = 0; page < 5; ++page) {
        for (const CatalogueButton& entry : cataloguePage(page)) {
            if (!qs(entry.text).contains(query, Qt::CaseInsensitive) && !qs(entry.caption).contains(query, Qt::CaseInsensitive)) continue;
            // Six tiles per row: the eighth match (found = 7) goes to row 1, column 1.
            grid->addWidget(catalogueTile(entry, page, results_), found / 6, found % 6);
            ++found;
        }
    }
    if (found == 0) grid->addWidget(new QLabel(QStringLiteral("没有名称含“%1”的模块").arg(query), results_), 0, 0, 1, 6);
    // The stretch row goes below the tiles: row 1 when nothing was found, row 3 for seven matches.
    grid->setRowStretch((found + 5) / 6 + 1, 1);
    grid->setColumnStretch(6, 1);
    pages_->hide();
    results_->show();
}

QWidget* MainWindow::page(int index) {
    QWidget* holder = pages_->widget(index);
    // Returns the holder untouched when the index has no page, it has no layout, or it was already
    // built.
    if (!holder || !holder->layout() || holder->layout()->count() > 0) return holder;
    QWidget* content = nullptr;
    if (index < 5) content = cataloguePageWidget(index);
    else if (index == kLinkPage) content = linkPageWidget();
    else if (index == kHelpPage) content = helpPageWidget();
    else if (index == kDevPage) content = devPageWidget();
    else content = new QWidget;
    holder->layout()->addWidget(content);
    return holder;
}

QWidget* MainWindow::cataloguePageWidget(int page) {
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(16, 14, 16, 10);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    const auto& entries = cataloguePage(page);
    for (size_t i = 0; i < entries.size(); ++i)
        grid->addWidget(catalogueTile(entries[i], page, widget), static_cast<int>(i / 6), static_cast<int>(i % 6));
    // Rows are rounded up: 13 entries fill 3 rows, so the note of pages 3 and 4 goes to row 3 and
    // the stretch to row 4.
    int rows = static_cast<int>((entries.size() + 5) / 6);
    if (page == 3 || page == 4) {
        auto* note = new QLabel(toWidgetText(kComingNote), widget);
        note->setObjectName(QStringLiteral("更新说明"));
        note->setStyleSheet(QStringLiteral("color: #7A8499; font-size: 14px;"));
        grid->addWidget(note, rows, 0, 1, 6);
        ++rows;
    }
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(6, 1);
    return widget;
}

QWidget* MainWindow::linkPageWidget() {
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(20, 12, 20, 10);
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(18);
    const auto& links = linkButtons();
    for (size_t i = 0; i < links.size(); ++i) {
        auto* button = tileButton(qs(links[i].text), linkPicture(qs(links[i].text), static_cast<int>(i), 40), 80, 40, widget);
        button->setToolTip(qs(links[i].address));
        std::string address = links[i].address;
        connect(button, &QToolButton::clicked, this, [this, address] { app_.program().openExternal(address); });
        grid->addWidget(button, static_cast<int>(i / 6), static_cast<int>(i % 6));
    }
    // The stretch row is fixed at 4 whatever the number of links.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(6, 1);
    return widget;
}

QPushButton* MainWindow::helpButton(const HelpButton& help, QWidget* parent) {
    auto* button = new QPushButton(qs(help.text), parent);
    button->setObjectName(qs(help.text));
    button->setProperty("help", true);
    button->setCursor(Qt::PointingHandCursor);
    std::string page = help.page;
    connect(button, &QPushButton::clicked, this, [this, page] {
        Program& program = app_.program();
        // Help pages are files under the help folder of the program's files folder, opened by the
        // system.
        program.openExternal(pathText(program.filesDir() / "help" / pathFromText(page)));
    });
    return button;
}

QWidget* MainWindow::helpPageWidget() {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(28, 16, 28, 10);
    layout->setSpacing(4);
    auto heading = [widget](const QString& text) {
        auto* label = new QLabel(text, widget);
        label->setObjectName(text);
        label->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold; color: #2B3A55; padding-top: 6px;"));
        return label;
    };
    layout->addWidget(heading(QStringLiteral("装修相关")));
    for (const auto& help : decorationTutorials()) {
        layout->addWidget(helpButton(help, widget));
        auto* divider = new QFrame(widget);
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Sunken);
        layout->addWidget(divider);
    }
    layout->addSpacing(10);
    layout->addWidget(heading(QStringLiteral("软件相关")));
    auto* reset = new QPushButton(QString::fromUtf8(kResetButton), widget);
    reset->setObjectName(QString::fromUtf8(kResetButton));
    reset->setProperty("help", true);
    reset->setToolTip(QStringLiteral("删除保存的设置，所有窗口回到初始内容"));
    connect(reset, &QPushButton::clicked, this, [this] {
        QMessageBox ask(QMessageBox::Question, QStringLiteral("信息："),
                        QStringLiteral("初始化软件会删除所有窗口保存的内容，各窗口回到初始内容。确定要初始化吗？"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        // Cancel is the default so that pressing Enter does not reset the settings.
        ask.setDefaultButton(QMessageBox::Cancel);
        if (ask.exec() == QMessageBox::Ok) resetSettings(app_.program());
    });
    layout->addWidget(reset);
    auto* about = new QPushButton(QStringLiteral("关于本软件"), widget);
    about->setObjectName(QStringLiteral("关于本软件"));
    about->setProperty("help", true);
    connect(about, &QPushButton::clicked, this, [this] { showAbout(); });
    layout->addWidget(about);
    layout->addStretch(1);
    return widget;
}

QWidget* MainWindow::devPageWidget() {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(28, 16, 28, 10);
    layout->setSpacing(8);
    for (const auto& help : developmentTutorials()) layout->addWidget(helpButton(help, widget));
    auto* note = new QLabel(QString::fromUtf8(kDevNote), widget);
    note->setObjectName(QString::fromUtf8(kDevNote));
    note->setStyleSheet(QStringLiteral("color: #7A8499; font-size: 14px; padding-top: 12px;"));
    layout->addWidget(note);
    layout->addStretch(1);
    return widget;
}

void MainWindow::showNavigation() {
    // Blocked so that clearing the box does not trigger a search that calls back here.
    if (search_ && !search_->text().isEmpty()) {
        QSignalBlocker quiet(search_);
        search_->clear();
    }
    if (results_) results_->hide();
    pages_->show();
    // The buttons are checkable on their own, so a click may toggle them; the checked state is
    // reset here from navigation_.
    for (size_t i = 0; i < sections_.size(); ++i) sections_[i]->setChecked(static_cast<int>(i) == navigation_.section);
    for (size_t i = 0; i < categories_.size(); ++i) categories_[i]->setChecked(static_cast<int>(i) == navigation_.category);
    // The page is built before it is made current, so it never shows empty.
    page(navigation_.page);
    pages_->setCurrentIndex(navigation_.page);
}

void MainWindow::bringForward() {
    // Clears only the minimised flag, keeping any other window state while the window is made
    // active.
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

}  // namespace qv
