#pragma once
// Turns a declared form into widgets and keeps them in step with the live
// window model both ways: property changes of the model are mirrored into
// the widgets without raising events, and what the user does to a widget
// comes back to the model as the matching user action. Every generator
// window is laid out here; none is laid out by hand.
#include <QColor>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace qv {

class Window;
struct ControlDecl;

class FormView : public QWidget {
    Q_OBJECT
public:
    // Asks the user for a colour; nothing when the dialog was cancelled.
    using ColourAsk = std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)>;

    explicit FormView(Window& model, QWidget* parent = nullptr);
    ~FormView() override;

    // The model, or nullptr once detached.
    Window* model() const { return model_; }
    // The widget of a control (its object name is the control's name), the
    // label before it and the unit label after it; nullptr when absent.
    QWidget* control(const std::string& name) const;
    QLabel* labelOf(const std::string& name) const;
    QLabel* unitOf(const std::string& name) const;
    // The output buttons ("预览", "清空地址栏", "生成并复制" and the buttons
    // declared on their row), in declaration order. The view makes them but
    // lays them out nowhere: the window puts them into its action bar.
    const std::vector<QWidget*>& outputButtons() const { return outputButtons_; }

    // Stops mirroring and forwarding; the model may go away afterwards.
    void detach();
    void setColourAsk(ColourAsk ask) { colourAsk_ = std::move(ask); }

signals:
    // After a property of the control was mirrored (also for properties no
    // widget shows, such as a tag).
    void propertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        const ControlDecl* decl = nullptr;
        QWidget* widget = nullptr;
        QLabel* label = nullptr;
        QLabel* unit = nullptr;
    };

    void build();
    QWidget* makeWidget(const std::string& name, const ControlDecl& decl);
    void watch(QObject* source, const std::string& name);
    void mirror(const std::string& name);
    void pickColour(const std::string& name);
    // Runs a user action on the model unless mirroring or detached; a fault
    // in a handler is reported instead of ending the program.
    void act(const std::function<void(Window&)>& action, bool evenWhileMirroring = false);

    Window* model_;
    std::map<std::string, Item> items_;
    std::map<QObject*, std::string> sources_;
    std::vector<QWidget*> outputButtons_;
    int mirroring_ = 0;
    QWidget* focusTarget_ = nullptr;
    ColourAsk colourAsk_;
};

}  // namespace qv
