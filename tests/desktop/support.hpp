#pragma once
// The desktop program on a temporary program folder, a small window that
// uses every kind of control, and helpers that act as a person at the
// keyboard and mouse would.
#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/registry.hpp"
#include "desktop/desktop_app.hpp"
#include "desktop/form_view.hpp"
#include "desktop/generator_window.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {

// Which platform services are the recording fakes; the others are the
// desktop's own (real clipboard, real message box, ...).
struct Faked {
    bool clipboard = false;
    bool messages = true;
    bool shell = true;
    bool saveDialog = false;
};

class Desktop {
public:
    explicit Desktop(const Registry& registry = windowRegistry(), Faked faked = Faked());
    ~Desktop();

    std::filesystem::path dir() const;
    FakeServices& fakes() { return fakes_; }
    DesktopApp& app() { return *app_; }
    Program& program() { return app_->program(); }
    // Ends the program (its windows close as at quitting); the folder stays
    // until the Desktop goes.
    void endProgram();
    // Starts the program again on the same folder.
    void startAgain();
    // Writes a page into files/ (stored as GBK).
    void writePage(const std::string& name, const std::string& utf8Text);

private:
    QTemporaryDir dir_;
    FakeServices fakes_;
    const Registry* registry_;
    Services overrides_;
    std::unique_ptr<DesktopApp> app_;
};

// "测试窗口": one control of every kind and handlers that record what they see.
const Registry& testRegistry();
inline constexpr const char* kTestWindow = "测试窗口";

template <typename T>
T* widget(GeneratorWindow* window, const std::string& name) {
    return window ? qobject_cast<T*>(window->form()->control(name)) : nullptr;
}

// Text as an input method hands it over (the way Chinese arrives).
void commitText(QWidget* target, const QString& text);

// Runs answer on the next modal dialog other than after, once it is shown.
void whenModal(std::function<void(QWidget*)> answer, QWidget* after = nullptr);

// Lets deferred deletions run, so closed windows are really gone.
void settle();

}  // namespace qv::test
