/*
 * Builds the top-level window of one generator: a coloured title strip with the program picture, a
 * bold title and minimise/close buttons; a scroll area around the FormView that lays out the
 * model's form; and a bottom action bar into which the form's output buttons are moved beside a
 * status line. The status line is refreshed on each propertyChanged signal from the FormView. It
 * offers an undo link while the model can undo, and it puts busy cursors on the output buttons
 * while the model is busy. Closing or destroying the window runs finish once, which detaches the
 * form before emitting closing. The code previewer gets its layout toggle moved into the title
 * strip and a fixed size; every other window sizes itself to its form within the screen.
 */
#include "desktop/generator_window.hpp"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/catalogue.hpp"
#include "core/form.hpp"
#include "core/window.hpp"
#include "desktop/form_view.hpp"
#include "desktop/pictures.hpp"
#include "desktop/qt_text.hpp"
#include "tools/tools.hpp"

namespace qv {
namespace {

// A strip filled with its own colour (the window's title strip, its action
// bar), and the row layout its widgets go into.
QHBoxLayout* colouredStrip(QWidget* strip, const QString& name, const QColor& colour, const QMargins& margins, int spacing) {
    strip->setObjectName(name);
    // Without auto-fill the palette's Window colour is never painted and the strip shows its
    // parent's background instead.
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, colour);
    strip->setPalette(palette);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(margins);
    row->setSpacing(spacing);
    return row;
}

// Size of the code previewer in its normal layout, also used to centre it on the screen when that
// layout is applied again.
constexpr int kPreviewerWidth = 605;
constexpr int kPreviewerHeight = 390;

QToolButton* frameButton(FrameButton kind, const char* name, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setIcon(frameIcon(kind));
    button->setFixedSize(20, 20);
    button->setAutoRaise(true);
    button->setToolTip(tip);
    return button;
}

// The windows opened from the carousel page carry their minimise button
// under another name (all but the first of that page).
const char* minimiseName(const std::string& caption) {
    // The loop starts at 1, so the first entry of page 1 gets the default name, as does any
    // caption not on that page.
    const auto& page = cataloguePage(1);
    for (size_t i = 1; i < page.size(); ++i)
        if (page[i].caption == caption) return "超级按钮4";
    return "超级按钮2";
}

// The box layout that holds widget, at any depth below layout.
QBoxLayout* layoutHolding(QLayout* layout, QWidget* widget, int* index) {
    if (!layout) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // index is set to the widget's position in the layout that directly holds it; if that
        // holder is not a box layout the cast gives nullptr and the widget counts as not found.
        if (item->widget() == widget) {
            *index = i;
            return qobject_cast<QBoxLayout*>(layout);
        }
        if (QBoxLayout* inner = layoutHolding(item->layout(), widget, index)) return inner;
    }
    return nullptr;
}

QRect available(const QWidget* widget) {
    // Falls back to the primary screen, and to a 1280×800 rectangle if there is no screen at all.
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

}  // namespace

// The caption is copied so the window can still name itself in closing after the form has let go
// of the model.
GeneratorWindow::GeneratorWindow(Window& model) : QWidget(nullptr), caption_(model.caption()) {
    // Closing deletes the window, so both closeEvent and the destructor reach finish; the closed_
    // flag keeps the second call from doing anything.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(qs(caption_));
    setWindowTitle(qs(caption_));
    setWindowIcon(programIcon());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    auto* bar = colouredStrip(header, QStringLiteral("frame"), QColor(0xE8, 0xEE, 0xFA), QMargins(6, 3, 4, 3), 4);
    auto* picture = new QLabel(header);
    picture->setObjectName(QStringLiteral("图片框1"));
    picture->setPixmap(programPixmap(22));
    picture->setFixedSize(22, 22);
    title_ = new QLabel(qs(model.form().title()), header);
    title_->setObjectName(QStringLiteral("标签31"));
    QFont font = title_->font();
    font.setBold(true);
    title_->setFont(font);
    bar->addWidget(picture);
    bar->addWidget(title_);
    bar->addStretch(1);
    auto* minimise = frameButton(FrameButton::Minimise, minimiseName(caption_), QStringLiteral("最小化"), header);
    auto* close = frameButton(FrameButton::Close, "超级按钮1", QStringLiteral("关闭"), header);
    bar->addWidget(minimise);
    bar->addWidget(close);
    connect(minimise, &QToolButton::clicked, this, [this] { showMinimized(); });
    connect(close, &QToolButton::clicked, this, [this] { this->close(); });
    layout->addWidget(header);

    // Created without a parent; setWidget below hands it to the scroll area, and widgetResizable
    // lets it follow the viewport's width.
    form_ = new FormView(model);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(form_);
    layout->addWidget(scroll, 1);
    // Must follow the creation of form_, whose output buttons it moves, and the scroll area, so
    // that the bar lands below the form.
    buildActionBar(model);

    // The live preview button exists only for models with a builder.
    if (model.builder()) addLivePreviewButton();
    // The previewer returns early: decorateCodePreviewer gives it a fixed size in place of the
    // form-based sizing below.
    if (caption_ == kPreviewerCaption) {
        decorateCodePreviewer(header);
        return;
    }
    // As large as the form asks, within the screen; taller forms scroll.
    QRect screen = available(this);
    int barHeight = actionBar_->isHidden() ? 0 : actionBar_->sizeHint().height();
    // Example: a form hint of 520×700, a 17-wide scroll bar, a 28-high header and a 40-high bar
    // give 541×772; on a 1920×1040 available area the width becomes max(541, 600) = 600 and the
    // height min(772, 936) = 772.
    QSize wanted = form_->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width() + 4, header->sizeHint().height() + barHeight + 4);
    resize(std::min(std::max(wanted.width(), 600), screen.width() * 9 / 10), std::min(wanted.height(), screen.height() * 9 / 10));
}

// The output buttons stay in reach however long the form: a fixed bar below
// it. Ctrl+Enter generates, Esc closes the window (which saves its form).
void GeneratorWindow::buildActionBar(Window& model) {
    actionBar_ = new QWidget(this);
    auto* bar = colouredStrip(actionBar_, QStringLiteral("actionBar"), QColor(0xF3, 0xF5, 0xF9), QMargins(8, 5, 8, 5), 6);
    status_ = new QLabel(actionBar_);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setTextFormat(Qt::RichText);
    bar->addWidget(status_, 1);
    // addWidget moves each button out of the form into the bar, in the order the form declared
    // them.
    for (QWidget* button : form_->outputButtons()) bar->addWidget(button);
    // layout() is the vertical layout made in the constructor; adding last puts the bar under the
    // scroll area.
    static_cast<QVBoxLayout*>(layout())->addWidget(actionBar_);
    // A window without output buttons (a code tool) shows the bar only while
    // its status line has something to say.
    actionBar_->setHidden(form_->outputButtons().empty());
    connect(status_, &QLabel::linkActivated, this, [this](const QString& link) {
        // The undo link is the anchor written by updateStatus; the model check covers clicks after
        // detach.
        if (link == QStringLiteral("undo") && form_->model()) form_->model()->undo();
    });
    connect(form_, &FormView::propertyChanged, this, [this] { updateStatus(); });
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] {
        if (form_->model() && form_->model()->canUndo()) form_->model()->undo();
    });

    if (model.has(kGenerateButton)) {
        for (auto key : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
            auto* generate = new QShortcut(QKeySequence(key), this);
            connect(generate, &QShortcut::activated, this, [this] {
                // The shortcut clicks the button only while it is enabled, so it cannot run what
                // the button itself would refuse.
                if (auto* button = qobject_cast<QAbstractButton*>(form_->control(kGenerateButton)); button && button->isEnabled())
                    button->click();
            });
        }
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { close(); });
}

void GeneratorWindow::updateStatus() {
    Window* model = form_->model();
    QString text;
    if (model && model->canUndo())
        text = qs(model->undoWhat()) + QStringLiteral("。<a href=\"undo\">撤销</a>（Ctrl+Z）");
    else if (model)
        text = qs(model->status()).toHtmlEscaped();
    // Resetting the text only on a change avoids redoing the label's layout for every mirrored
    // property.
    if (status_->text() != text) status_->setText(text);
    // While the window waits (a shop lookup), its buttons say so.
    bool busy = model && model->busy();
    // The last busy state is kept as a dynamic property on the label (unset reads as false), so
    // cursors change only on transitions.
    if (busy != status_->property("busy").toBool()) {
        status_->setProperty("busy", busy);
        for (QWidget* button : form_->outputButtons()) {
            if (busy) button->setCursor(Qt::BusyCursor);
            else button->unsetCursor();
        }
    }
    // For windows without output buttons the bar is visible exactly while the status line has
    // text.
    if (form_->outputButtons().empty()) actionBar_->setHidden(text.isEmpty());
}

// A window deleted without a close event still detaches its form and announces it is closing.
GeneratorWindow::~GeneratorWindow() { finish(); }

void GeneratorWindow::closeEvent(QCloseEvent* event) {
    finish();
    event->accept();
}

// The widgets let go of the model before anyone is told to drop it.
void GeneratorWindow::finish() {
    if (closed_) return;
    closed_ = true;
    form_->detach();
    emit closing(qs(caption_));
}

// "实时预览" right after "预览": the live page in the system browser.
void GeneratorWindow::addLivePreviewButton() {
    // If the form has no preview push button, no live preview button is added.
    auto* preview = qobject_cast<QPushButton*>(form_->control(kPreviewButton));
    if (!preview) return;
    int index = -1;
    // The preview button may sit in a nested layout; the live button goes at index + 1 in
    // whichever box layout holds it.
    QBoxLayout* layout = layoutHolding(preview->parentWidget() ? preview->parentWidget()->layout() : nullptr, preview, &index);
    if (!layout) return;
    auto* live = new QPushButton(QStringLiteral("实时预览"), preview->parentWidget());
    live->setObjectName(QStringLiteral("实时预览"));
    live->setToolTip(QStringLiteral("在浏览器中打开实时预览，随表单变化"));
    layout->insertWidget(index + 1, live);
    connect(live, &QPushButton::clicked, this, [this] { emit livePreviewRequested(); });
}

void GeneratorWindow::bringForward() {
    // Clears only the minimised flag, so a window that was maximised before minimising comes back
    // maximised.
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// The code previewer's layout toggle sits in the frame between minimise and
// close; its tag says which layout the window has.
void GeneratorWindow::decorateCodePreviewer(QWidget* header) {
    auto* toggle = qobject_cast<QPushButton*>(form_->control(kLayoutToggle));
    if (toggle) {
        auto* bar = static_cast<QHBoxLayout*>(header->layout());
        // Reparenting takes the toggle out of the form and hides it, hence the show call below.
        toggle->setParent(header);
        toggle->setText(QString());
        toggle->setIcon(frameIcon(FrameButton::Maximise));
        toggle->setFixedSize(20, 20);
        toggle->setFlat(true);
        toggle->setToolTip(QStringLiteral("最大化/还原"));
        // Inserted before the last item of the strip, the close button, so it sits between
        // minimise and close.
        bar->insertWidget(bar->count() - 1, toggle);
        toggle->show();
    }
    connect(form_, &FormView::propertyChanged, this, [this](const QString& name) {
        if (name == QString::fromUtf8(kLayoutToggle)) applyPreviewerLayout();
    });
    resize(kPreviewerWidth, kPreviewerHeight);
    // Recorded as normal to match the resize just made, so a later normal tag does nothing.
    appliedLayout_ = QString::fromUtf8(kLayoutNormal);
}

void GeneratorWindow::applyPreviewerLayout() {
    Window* model = form_->model();
    if (!model) return;
    QString tag = qs(model->tag(kLayoutToggle));
    // Repeated notifications with the same tag do nothing; an unknown tag returns below without
    // being recorded.
    if (tag == appliedLayout_) return;
    if (tag == QString::fromUtf8(kLayoutMaximised)) {
        showMaximized();
    } else if (tag == QString::fromUtf8(kLayoutNormal)) {
        showNormal();
        resize(kPreviewerWidth, kPreviewerHeight);
        QRect screen = available(this);
        // Centred on the available area of the window's screen.
        move(screen.center() - QPoint(kPreviewerWidth / 2, kPreviewerHeight / 2));
    } else {
        return;
    }
    appliedLayout_ = tag;
}

}  // namespace qv
