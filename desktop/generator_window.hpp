#pragma once
// The top-level window of one generator: the frame every generator shares
// (program picture, title label, minimise and close) above the form the
// renderer lays out. Opened without owner; closing it destroys the widgets
// while the program keeps the window's state record.
#include <QWidget>
#include <string>

class QLabel;
class QToolButton;

namespace qv {

class Window;
class FormView;

class GeneratorWindow : public QWidget {
    Q_OBJECT
public:
    explicit GeneratorWindow(Window& model);
    ~GeneratorWindow() override;

    const std::string& caption() const { return caption_; }
    FormView* form() const { return form_; }
    QLabel* titleLabel() const { return title_; }
    // The bar at the bottom, outside the scrolling form: a status line on
    // the left, the output buttons on the right.
    QWidget* actionBar() const { return actionBar_; }
    QLabel* statusLine() const { return status_; }

    // Restores a minimised window and brings it to the front.
    void bringForward();

signals:
    // The window is closing; its model must not be used any more.
    void closing(const QString& caption);
    // "实时预览" was pressed.
    void livePreviewRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finish();
    void buildActionBar(Window& model);
    void updateStatus();
    void decorateCodePreviewer(QWidget* header);
    void addLivePreviewButton();
    void applyPreviewerLayout();

    std::string caption_;
    FormView* form_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* actionBar_ = nullptr;
    QLabel* status_ = nullptr;
    QString appliedLayout_;
    bool closed_ = false;
};

}  // namespace qv
