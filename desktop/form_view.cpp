/*
 * Builds Qt widgets for a Window's controls and keeps them in step with the model in both
 * directions. build lays controls out in tab pages, group boxes and rows, then mirrors every
 * control; output buttons are parented to the view but left out of its layout and collected in
 * outputButtons_. As the model's observer the view calls mirror on each property change, and
 * mirror copies the model's state into the widget. Widget signals and filtered events go through
 * act, which calls the model's user* methods. While mirror runs, mirroring_ is above zero and act
 * drops actions, so widget signals set off by mirroring do not come back as user actions.
 */
#include "desktop/form_view.hpp"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <cctype>
#include <exception>

#include "core/colour.hpp"
#include "core/form.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "desktop/qt_text.hpp"

namespace qv {
namespace {

// The icon is 32 by 14 pixels, the size set on the picker button; the grey frame is drawn at 31 by
// 13 so it stays inside the pixmap.
QIcon swatch(const QColor& colour) {
    QPixmap pixmap(32, 14);
    pixmap.fill(colour);
    QPainter p(&pixmap);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawRect(0, 0, 31, 13);
    return QIcon(pixmap);
}

// The colour is always opaque.
QColor toQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

// A box for an address or a text takes the width of its row; a box for a
// number or a colour (a unit, a number box, or a number or colour to start
// with) stays small.
bool isTextBox(const ControlDecl& d) {
    // A unit or a number flag always means a small box; a box that starts empty counts as a text
    // box.
    if (!d.unit.empty() || d.number) return false;
    if (d.text.empty()) return true;
    // a colour box ("ffffff", "#3f7fce", "255,255,255") is as short as a number box
    if (parseColour(d.text)) return false;
    char first = d.text[0];
    // For example "12", "-3" or ".5" give a small box, and "https" or "abc" give a wide one.
    return !(std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+' || first == '.');
}

// A number box whose text is not a number gets a red frame and says why;
// a text colour set by the window is shown.
void markEdit(QLineEdit* line, const Control& c) {
    // An empty box is not marked, since plainNumber reads the empty text.
    bool notNumber = c.decl->number && !isNumberText(c.text);
    QString style;
    if (notNumber) style += QStringLiteral("QLineEdit{border:1px solid #d00000;}");
    if (c.textColour) style += QStringLiteral("QLineEdit{color:#%1;}").arg(qs(colourToHex(*c.textColour)));
    // The style and tip are set only when they differ, so mirroring the same state again leaves
    // the box untouched.
    if (line->styleSheet() != style) line->setStyleSheet(style);
    QString tip = notNumber ? QStringLiteral("请输入数字") : QString();
    if (line->toolTip() != tip) line->setToolTip(tip);
}

// Shows the tab pages that hold the widget, so that it can take the focus.
void showPagesOf(QWidget* widget) {
    // Walks outward through every parent, so a box inside nested tabs has each enclosing page
    // selected in turn.
    for (QWidget* page = widget; page && page->parentWidget(); page = page->parentWidget()) {
        // A tab widget's pages sit in its stacked widget.
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) {
            int index = tabs->indexOf(page);
            if (index >= 0 && tabs->currentIndex() != index) tabs->setCurrentIndex(index);
        }
    }
}

// The output buttons: the shared three and any button on their row.
std::vector<bool> outputButtonFlags(const std::vector<Control>& controls) {
    std::vector<bool> flags(controls.size(), false);
    auto isShared = [](const ControlDecl& d) {
        return d.kind == Kind::Button && (d.name == kGenerateButton || d.name == kPreviewButton || d.name == kClearButton);
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!isShared(*controls[i].decl)) continue;
        // The row around a shared button: back to its start, on to its end.
        size_t start = i, end = i + 1;
        while (start > 0 && controls[start].decl->sameRow) --start;
        while (end < controls.size() && controls[end].decl->sameRow) ++end;
        // Example: a Button at 0 that starts a row, the generate button at 1 on the same row, a
        // label at 2 on the same row, and a control at 3 that starts a new row. start walks back
        // to 0 and end forward to 3, so the buttons at 0 and 1 are flagged.
        for (size_t j = start; j < end; ++j)
            if (controls[j].decl->kind == Kind::Button) flags[j] = true;
    }
    return flags;
}

// Keeps the mirroring count right however a mirror ends.
struct Mirroring {
    // A count rather than a flag keeps a nested mirror from ending the outer one's guard, and the
    // destructor still lowers it when a mirror throws.
    explicit Mirroring(int& count) : count_(count) { ++count_; }
    ~Mirroring() { --count_; }
    int& count_;
};

}  // namespace

// Qt's dialog returns an invalid colour when cancelled, which becomes no choice.
FormView::FormView(Window& model, QWidget* parent) : QWidget(parent), model_(&model) {
    colourAsk_ = [](const QColor& initial, QWidget* owner) -> std::optional<QColor> {
        QColor chosen = QColorDialog::getColor(initial, owner, QStringLiteral("颜色"));
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    // build mirrors every control itself; the observer is set only after the widgets exist.
    build();
    model.setObserver([this](const std::string& name) { mirror(name); });
}

FormView::~FormView() { detach(); }

void FormView::detach() {
    // After this, model changes no longer reach the view, and act, pickColour, eventFilter and
    // mirror do nothing because model_ is null.
    if (model_) model_->setObserver(nullptr);
    model_ = nullptr;
    for (const auto& source : sources_) source.first->removeEventFilter(this);
    sources_.clear();
}

// Unlike Window::control, an unknown name gives nullptr rather than an exception.
QWidget* FormView::control(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.widget;
}

QLabel* FormView::labelOf(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.label;
}

QLabel* FormView::unitOf(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.unit;
}

void FormView::build() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 8);
    root->setSpacing(6);

    // A box of rows: a tab page, a group box, or the view itself.
    struct Area {
        QVBoxLayout* layout = nullptr;
        QWidget* widget = nullptr;
        bool expands = false;  // holds a multi-line box that takes the spare height
        struct Area* page = nullptr;
    };
    struct Row {
        QHBoxLayout* layout;
        Area* area;
        bool expands = false;  // vertically: holds a multi-line box
        bool wide = false;     // horizontally: holds a box for an address or a text
    };
    QTabWidget* tabs = nullptr;
    std::map<std::string, Area> pages;
    std::map<std::pair<std::string, std::string>, Area> groups;
    std::map<Area*, std::vector<QLabel*>> leadingLabels;
    std::vector<Row> rows;
    // Controls without a page go straight into the view's own layout.
    pages[""] = Area{root, this, false, nullptr};
    std::pair<std::string, std::string> lastKey;
    const std::vector<bool> output = outputButtonFlags(model_->controls());

    for (size_t index = 0; index < model_->controls().size(); ++index) {
        const Control& c = model_->controls()[index];
        const ControlDecl& d = *c.decl;
        // Output buttons do not change lastKey, so a same-row control after one continues the row
        // before it.
        if (output[index]) {
            Item item;
            item.decl = &d;
            item.widget = makeWidget(d.name, d);
            item.widget->setParent(this);
            outputButtons_.push_back(item.widget);
            items_[d.name] = item;
            continue;
        }
        auto page = pages.find(d.page);
        // The tab widget is made on the first named page, and pages are added in the order their
        // first control appears.
        if (page == pages.end()) {
            if (!tabs) {
                tabs = new QTabWidget(this);
                root->addWidget(tabs, 1);
            }
            auto* widget = new QWidget;
            auto* layout = new QVBoxLayout(widget);
            layout->setContentsMargins(6, 6, 6, 6);
            tabs->addTab(widget, qs(d.page));
            page = pages.emplace(d.page, Area{layout, widget, false, nullptr}).first;
        }
        // Groups are keyed by page and group name, so one group name on two pages gives two boxes.
        std::pair<std::string, std::string> key{d.page, d.group};
        Area* area = &page->second;
        if (!d.group.empty()) {
            auto group = groups.find(key);
            if (group == groups.end()) {
                auto* box = new QGroupBox(qs(d.group));
                auto* layout = new QVBoxLayout(box);
                layout->setContentsMargins(8, 6, 8, 6);
                layout->setSpacing(5);
                page->second.layout->addWidget(box);
                group = groups.emplace(key, Area{layout, box, false, &page->second}).first;
            }
            area = &group->second;
        }
        // A control starts a new row unless it is marked sameRow and the previous placed control
        // sat in the same page and group.
        if (!(d.sameRow && !rows.empty() && lastKey == key)) {
            auto* layout = new QHBoxLayout;
            layout->setSpacing(6);
            area->layout->addLayout(layout);
            rows.push_back(Row{layout, area});
        }
        lastKey = key;
        Row& row = rows.back();

        Item item;
        item.decl = &d;
        // Check boxes, radio buttons and buttons show their label as their own text, so only these
        // kinds get a separate label.
        bool labelled = (d.kind == Kind::Edit || d.kind == Kind::Combo || d.kind == Kind::ColourPicker) && !d.label.empty();
        if (labelled) {
            item.label = new QLabel(qs(d.label));
            row.layout->addWidget(item.label);
            // Only a label that opens its row is aligned with the others of its box.
            if (row.layout->count() == 1) leadingLabels[area].push_back(item.label);
        }
        item.widget = makeWidget(d.name, d);
        // A wide box takes stretch 1, so it grows with the row.
        bool wide = d.multiline || (d.kind == Kind::Edit && isTextBox(d));
        row.layout->addWidget(item.widget, wide ? 1 : 0);
        row.wide = row.wide || wide;
        if (!d.unit.empty()) {
            item.unit = new QLabel(qs(d.unit));
            row.layout->addWidget(item.unit);
        }
        // A multi-line box makes its row, its box and, for a group, the group's page take spare
        // height.
        if (d.multiline) {
            row.expands = area->expands = true;
            if (area->page) area->page->expands = true;
        }
        items_[d.name] = item;
    }

    for (const Row& row : rows) {
        if (row.expands) row.area->layout->setStretchFactor(row.layout, 1);
        // A wide box takes the spare width; while it is hidden the spacer does.
        row.layout->addStretch(row.wide ? 0 : 1);
    }
    for (auto& [key, group] : groups)
        if (group.expands) group.page->layout->setStretchFactor(group.widget, 1);
    // A page that does not expand gets a closing stretch that keeps its rows at the top. The
    // view's own layout is skipped when tabs exist, because the tab widget already has stretch 1
    // there.
    for (auto& [name, page] : pages)
        if (!page.expands && !(page.layout == root && tabs)) page.layout->addStretch(1);
    // Labels that start a row line up their controls within their box.
    for (auto& [area, labels] : leadingLabels) {
        // For example, leading labels with hint widths 30 and 48 both get a minimum width of 48.
        int width = 0;
        for (QLabel* label : labels) width = std::max(width, label->sizeHint().width());
        for (QLabel* label : labels) label->setMinimumWidth(width);
    }

    for (const Control& c : model_->controls()) mirror(c.decl->name);
}

QWidget* FormView::makeWidget(const std::string& name, const ControlDecl& d) {
    QWidget* widget = nullptr;
    switch (d.kind) {
    case Kind::Edit:
        // Mouse tracking and the event filter go on the viewport, because it is the viewport that
        // receives the text area's mouse events.
        if (d.multiline) {
            auto* edit = new QPlainTextEdit;
            edit->setTabChangesFocus(true);
            edit->setReadOnly(d.readOnly);
            edit->setMinimumHeight(110);
            edit->viewport()->setMouseTracking(true);
            // textChanged also fires when mirror sets the text, but that happens under the
            // mirroring guard, so act drops it.
            connect(edit, &QPlainTextEdit::textChanged, this, [this, name, edit] {
                act([&](Window& w) { w.userType(name, toModelText(edit->document()->toRawText())); });
            });
            watch(edit->viewport(), name);
            widget = edit;
        } else {
            auto* edit = new QLineEdit;
            edit->setReadOnly(d.readOnly);
            edit->setPlaceholderText(qs(d.hint));
            if (isTextBox(d)) {
                edit->setMinimumWidth(260);
            } else {
                edit->setMinimumWidth(56);
                edit->setMaximumWidth(110);
            }
            // textEdited fires only on user edits, not on setText.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, name](const QString& text) { act([&](Window& w) { w.userType(name, ss(text)); }); });
            widget = edit;
        }
        break;
    case Kind::Combo: {
        auto* combo = new QComboBox;
        // NoInsert keeps typed text out of the item list, and the completer is removed; a
        // read-only combo is not editable at all.
        combo->setEditable(!d.readOnly);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(combo, &QComboBox::activated, this,
                [this, name](int index) { act([&](Window& w) { w.userChoose(name, index); }); });
        // The inner line edit is watched as well, so focus and mouse events on the typed text also
        // reach the model.
        if (QLineEdit* edit = combo->lineEdit()) {
            combo->setCompleter(nullptr);
            edit->setMouseTracking(true);
            connect(edit, &QLineEdit::textEdited, this,
                    [this, name](const QString& text) { act([&](Window& w) { w.userType(name, ss(text)); }); });
            watch(edit, name);
        }
        widget = combo;
        break;
    }
    case Kind::Check: {
        auto* box = new QCheckBox(qs(d.label));
        connect(box, &QCheckBox::clicked, this, [this, name] { act([&](Window& w) { w.userClick(name); }); });
        widget = box;
        break;
    }
    case Kind::Radio: {
        // The model keeps radio buttons exclusive within their group box.
        auto* radio = new QRadioButton(qs(d.label));
        // Qt's own exclusivity is off; userClick unchecks the group's other radios, and mirror
        // shows the result.
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, name] { act([&](Window& w) { w.userClick(name); }); });
        widget = radio;
        break;
    }
    case Kind::ColourPicker: {
        auto* button = new QToolButton;
        button->setIconSize(QSize(32, 14));
        button->setFixedSize(46, 24);
        connect(button, &QToolButton::clicked, this, [this, name] { pickColour(name); });
        widget = button;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton;
        connect(button, &QPushButton::clicked, this, [this, name] { act([&](Window& w) { w.userClick(name); }); });
        widget = button;
        break;
    }
    case Kind::Label: {
        auto* label = new QLabel;
        // Plain text keeps markup in the model's text from being interpreted.
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
    }
    }
    widget->setObjectName(qs(name));
    // Mouse tracking delivers MouseMove without a pressed button; watching routes focus,
    // double-click and movement to eventFilter.
    widget->setMouseTracking(true);
    watch(widget, name);
    return widget;
}

void FormView::watch(QObject* source, const std::string& name) {
    // Watching the same object again only replaces its control name.
    sources_[source] = name;
    source->installEventFilter(this);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    auto it = sources_.find(watched);
    // Events from unwatched objects, or any event after detach, go to the default handling.
    if (it == sources_.end() || !model_) return QWidget::eventFilter(watched, event);
    const std::string name = it->second;
    switch (event->type()) {
    // Ctrl+Z undoes the window's last emptying first, before a box's own undo.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Accepting the ShortcutOverride keeps the box from taking Ctrl+Z as its own shortcut. The
        // undo runs only on KeyPress, so it happens once, and returning true keeps the event from
        // the box.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) && model_->canUndo()) {
            event->accept();
            if (event->type() == QEvent::KeyPress) act([](Window& w) { w.undo(); });
            return true;
        }
        break;
    case QEvent::FocusIn: {
        // Coming back to the window or closing a pop-up list is no new focus;
        // nor is a focus that moves because mirroring hid a box.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        // During mirroring only the widget that mirror is focusing counts. act is told to run even
        // while mirroring, so that requested focus still reaches the model.
        if (mirroring_ && watched != focusTarget_) break;
        act([&](Window& w) { w.userFocus(name); }, true);
        break;
    }
    case QEvent::MouseButtonDblClick: act([&](Window& w) { w.userDoubleClick(name); }); break;
    case QEvent::MouseMove: act([&](Window& w) { w.userMouseMove(name); }); break;
    default: break;
    }
    // Returning false lets the widget handle the event as well.
    return false;
}

void FormView::pickColour(const std::string& name) {
    if (!model_) return;
    QColor initial = toQColor(model_->colour(name));
    auto chosen = colourAsk_(initial, window());
    // The modal dialog runs its own event loop, so the view may have been detached by the time it
    // returns; hence the second check.
    if (!chosen || !model_) return;
    // Each channel from the valid colour lies in 0 to 255, which fits uint8_t.
    Colour colour{static_cast<uint8_t>(chosen->red()), static_cast<uint8_t>(chosen->green()), static_cast<uint8_t>(chosen->blue())};
    act([&](Window& w) { w.userPickColour(name, colour); });
}

void FormView::act(const std::function<void(Window&)>& action, bool evenWhileMirroring) {
    // Actions caused by mirroring are dropped unless the caller asks otherwise.
    if (!model_ || (mirroring_ && !evenWhileMirroring)) return;
    try {
        action(*model_);
    } catch (const std::exception& e) {
        qCritical("quorvel: a handler failed: %s", e.what());
        QMessageBox::warning(window(), QStringLiteral("信息："), QStringLiteral("操作失败：") + QString::fromUtf8(e.what()));
    }
}

void FormView::mirror(const std::string& name) {
    auto it = items_.find(name);
    // Names without a widget, such as "" for status and undo, skip the widget update but still
    // emit propertyChanged.
    if (model_ && it != items_.end()) {
        Mirroring guard(mirroring_);
        const Control& c = model_->control(name);
        Item& item = it->second;
        QWidget* w = item.widget;
        switch (item.decl->kind) {
        case Kind::Edit:
            if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
                QString text = toWidgetText(c.text);
                // Both sides go through the same conversions before comparing; setPlainText runs
                // only on a real difference, because it moves the cursor and clears the box's undo
                // history.
                if (toWidgetText(toModelText(edit->document()->toRawText())) != text) edit->setPlainText(text);
            } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
                QString text = qs(c.text);
                if (line->text() != text) line->setText(text);
                markEdit(line, c);
            }
            break;
        case Kind::Combo: {
            auto* combo = static_cast<QComboBox*>(w);
            QStringList items;
            for (const auto& i : c.items) items << qs(i);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
            // The list is rebuilt only when its items differ.
            if (shown != items) {
                combo->clear();
                combo->addItems(items);
            }
            QString text = qs(c.text);
            if (combo->currentIndex() != c.current) {
                // The cursor position is kept across the index change and clamped to the new
                // text's length.
                int cursor = combo->lineEdit() ? combo->lineEdit()->cursorPosition() : 0;
                combo->setCurrentIndex(c.current);
                if (combo->lineEdit()) combo->lineEdit()->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
            }
            // An editable combo shows the model's text even when it matches no item.
            if (combo->isEditable() && combo->currentText() != text) combo->setEditText(text);
            break;
        }
        case Kind::Check:
        case Kind::Radio: {
            auto* button = static_cast<QAbstractButton*>(w);
            if (button->isChecked() != c.checked) button->setChecked(c.checked);
            break;
        }
        case Kind::ColourPicker: {
            QColor colour = toQColor(c.colour);
            // The property holds the colour last shown; it is invalid before the first mirror, so
            // the first mirror always paints the swatch.
            if (w->property("colour").value<QColor>() != colour || !w->property("colour").isValid()) {
                w->setProperty("colour", colour);
                static_cast<QToolButton*>(w)->setIcon(swatch(colour));
                w->setToolTip(colour.name(QColor::HexRgb).toUpper());
            }
            break;
        }
        case Kind::Button: {
            // Only a caption the model changed is shown; a face that decorates
            // a button with a picture keeps it until then.
            QString text = qs(c.text);
            if (!w->property("modelText").isValid() || w->property("modelText").toString() != text) {
                w->setProperty("modelText", text);
                static_cast<QPushButton*>(w)->setText(text);
            }
            break;
        }
        case Kind::Label: {
            auto* label = static_cast<QLabel*>(w);
            QString text = toWidgetText(c.text);
            // The label gets the same text conversion as a multi-line box.
            if (label->text() != text) label->setText(text);
            break;
        }
        }
        for (QWidget* part : {w, static_cast<QWidget*>(item.label), static_cast<QWidget*>(item.unit)}) {
            if (!part) continue;
            // isHidden equal to visible means the widget disagrees with the model. The control,
            // its label and its unit are shown, hidden, enabled and disabled together.
            if (part->isHidden() == c.visible) part->setVisible(c.visible);
            if (part->isEnabled() != c.enabled) part->setEnabled(c.enabled);
        }
        // The request is taken here. Its tab pages are selected first so the widget can take the
        // focus, and focusTarget_ lets eventFilter pass this focus on to the model.
        if (model_->focusRequest() == name) {
            model_->clearFocusRequest();
            focusTarget_ = w;
            showPagesOf(w);
            w->setFocus(Qt::OtherFocusReason);
            focusTarget_ = nullptr;
        }
    }
    // Emitted for every name, including ones without a widget and calls after detach.
    emit propertyChanged(qs(name));
}

}  // namespace qv
