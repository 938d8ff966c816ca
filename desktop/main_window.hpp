#pragma once
// The main window: the module catalogue on ten pages switched by the
// section buttons (left) and the category buttons (top), the tray icon and
// its menu "软件". It carries no generation logic.
#include <QWidget>
#include <vector>

#include "app/catalogue.hpp"

class QAbstractButton;
class QLineEdit;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QToolButton;

namespace qv {

class DesktopApp;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(DesktopApp& app);
    ~MainWindow() override;

    QTabWidget* pages() const { return pages_; }
    // The page at index of pages(), its content made on first use.
    QWidget* page(int index);
    QPushButton* sectionButton(int index) const { return sections_.at(static_cast<size_t>(index)); }
    QPushButton* categoryButton(int index) const { return categories_.at(static_cast<size_t>(index)); }
    const Navigation& navigation() const { return navigation_; }
    // The menu "软件"; the tray icon's pop-up menu. nullptr tray where the
    // desktop offers no system tray.
    QMenu* menu() const { return menu_; }
    QSystemTrayIcon* tray() const { return tray_; }

    // Restores the window when minimised and brings it to the front.
    void bringForward();
    // The About box: version, where the settings are kept, licence.
    void showAbout();
    // The search box above the catalogue and its page of results.
    QLineEdit* searchBox() const { return search_; }
    QWidget* searchResults() const { return results_; }

protected:
    // Closed while generator windows are open, the window only hides: the
    // tray (or starting the program again) brings the catalogue back.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* cataloguePageWidget(int page);
    QToolButton* catalogueTile(const CatalogueButton& entry, int page, QWidget* parent);
    void search(const QString& text);
    QWidget* linkPageWidget();
    QWidget* helpPageWidget();
    QWidget* devPageWidget();
    QPushButton* helpButton(const HelpButton& help, QWidget* parent);
    void showNavigation();

    DesktopApp& app_;
    Navigation navigation_;
    QTabWidget* pages_ = nullptr;
    QLineEdit* search_ = nullptr;
    QWidget* results_ = nullptr;
    std::vector<QPushButton*> sections_, categories_;
    QMenu* menu_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace qv
