// The code tools on the desktop: the code previewer (double-click, hints,
// saving through the real save dialog, the three previews, the layout
// toggle) and the two clean-up tools.
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/preview.hpp"
#include "core/window.hpp"
#include "tests/desktop/support.hpp"
#include "tools/tools.hpp"

using namespace qv;
using namespace qv::test;

namespace {

// Types a name into the save dialog's name box, as a user would, and presses "Save".
void typeFileName(QFileDialog* dialog, const QString& folder, const QString& name) {
    dialog->setDirectory(folder);
    // QVERIFY returns from this void helper on failure, so a missing name box ends it before
    // accepting.
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(box);
    box->setText(name);
    // accept is virtual, so this runs QFileDialog's own accept on the typed name. That is also
    // what raises the replace question in the test below.
    static_cast<QDialog*>(dialog)->accept();
}

}  // namespace

// Each private slot is one Qt Test case, run by QTEST_MAIN in declaration order. Each builds its
// own Desktop.
class CodeToolsTest : public QObject {
    Q_OBJECT
private slots:
    void previewerDoubleClickAndHints();
    void previewerSavesThroughTheDialog();
    void previewerPreviews();
    void previewerLayoutToggle();
    void gapRemover();
    void hotspotRemover();
};

void CodeToolsTest::previewerDoubleClickAndHints() {
    Desktop desktop;
    GeneratorWindow* window = desktop.app().openGenerator(kPreviewerCaption);
    auto* code = widget<QPlainTextEdit>(window, "编辑框1");
    auto* hint = widget<QLabel>(window, "标签1");
    QCOMPARE(window->titleLabel()->text(), QStringLiteral("代码预览器（Quorvel）"));

    // A double-click clears the code box, even when it is already empty. The second double-click
    // must also clear the text in the program's window model.
    QTest::mouseDClick(code->viewport(), Qt::LeftButton);
    QCOMPARE(code->toPlainText(), QString());
    commitText(code, QStringLiteral("<p>代码</p>"));
    QTest::mouseDClick(code->viewport(), Qt::LeftButton);
    QCOMPARE(code->toPlainText(), QString());
    QCOMPARE(desktop.program().findOpen(kPreviewerCaption)->text("编辑框1"), std::string());

    const std::pair<const char*, const char*> hints[] = {
        {"保存代码", "保存代码"},
        {"html预览", "预览静态的html代码"},
        {"天猫预览", "使用系统默认浏览器预览天猫代码"},
        {"市集预览", "使用系统默认浏览器预览旺铺专业版代码"},
    };
    // Hovering each button shows its own hint in 标签1, and hovering the code box shows the
    // clear-code hint.
    for (const auto& [button, text] : hints) {
        QTest::mouseMove(widget<QPushButton>(window, button));
        QCOMPARE(hint->text(), QString::fromUtf8(text));
    }
    QTest::mouseMove(code->viewport(), QPoint(20, 20));
    QCOMPARE(hint->text(), QStringLiteral("双击可清空代码"));
}

void CodeToolsTest::previewerSavesThroughTheDialog() {
    Desktop desktop;  // the real save dialog
    GeneratorWindow* window = desktop.app().openGenerator(kPreviewerCaption);
    auto* code = widget<QPlainTextEdit>(window, "编辑框1");
    commitText(code, QStringLiteral("<p>特效代码</p>"));
    // Return between the two commits gives two lines. The saved file has CRLF between them and
    // nothing after the last.
    QTest::keyClick(code, Qt::Key_Return);
    commitText(code, QStringLiteral("<p>二</p>"));
    const QString folder = QString::fromStdString(pathText(desktop.dir()));
    const auto file = desktop.dir() / "code.txt";
    auto save = [&] { QTest::mouseClick(widget<QPushButton>(window, "保存代码"), Qt::LeftButton); };

    // A name without an extension gets ".txt".
    QString title, filters, proposed;
    // whenModal hands this handler the dialog the save click opens. The title, filters and
    // proposed name are recorded before typing a bare "code".
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        filters = dialog->nameFilters().join(QStringLiteral(";;"));
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) proposed = name->text();
        typeFileName(dialog, folder, QStringLiteral("code"));
    });
    save();
    QCOMPARE(title, QStringLiteral("特效代码"));
    QCOMPARE(filters, QStringLiteral("文本文件(*.txt);;网页文件 (*.html *.htm)"));
    QCOMPARE(proposed, QStringLiteral("特效代码.txt"));
    // Bytes are compared against GBK, so the file is saved in GBK, not UTF-8.
    QCOMPARE(readFileBytes(file).value_or("?"), utf8ToGbk("<p>特效代码</p>\r\n<p>二</p>"));

    // Replacing a file is asked first: "No" keeps it, "Yes" replaces it.
    QTest::mouseDClick(code->viewport(), Qt::LeftButton);
    // The double-click above emptied the code. "Yes" therefore replaces code.txt with an empty
    // file, and "No" must leave the earlier text.
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        whenModal([&, answer](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // A nested handler answers the replace question that typeFileName's accept raises
            // inside the still-open dialog.
            whenModal(
                [dialog, answer](QWidget* question) {
                    auto* box = qobject_cast<QMessageBox*>(question);
                    QVERIFY(box);
                    box->button(answer)->click();
                    // After "No" the file dialog stays open, so a timer rejects it once the
                    // question is gone.
                    if (answer == QMessageBox::No) QTimer::singleShot(50, dialog, &QDialog::reject);
                },
                dialog);
            typeFileName(dialog, folder, QStringLiteral("code.txt"));
        });
        save();
        QCOMPARE(readFileBytes(file).value_or("?"), answer == QMessageBox::No ? utf8ToGbk("<p>特效代码</p>\r\n<p>二</p>") : std::string());
    }

    // Cancelled: nothing is written.
    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    commitText(code, QStringLiteral("new"));
    save();
    // Only the empty file from the "Yes" answer remains. None of these saves showed a message.
    QCOMPARE(readFileBytes(file).value_or("?"), std::string());
    QVERIFY(desktop.fakes().messages.empty());
}

// Each preview kind gets its page template first. The code fills the first placeholder for the
// standard shop and the second for the other two. The page is written under files/ and opened.
void CodeToolsTest::previewerPreviews() {
    Desktop desktop;
    for (PreviewKind kind : {PreviewKind::StandardShop, PreviewKind::TmallShop, PreviewKind::PlainCode})
        desktop.writePage(previewPage(kind).source, "<body>这里是自定主内容|这里是自定义内容</body>");
    GeneratorWindow* window = desktop.app().openGenerator(kPreviewerCaption);
    commitText(widget<QPlainTextEdit>(window, "编辑框1"), QStringLiteral("<b>码</b>"));

    const std::tuple<const char*, PreviewKind, const char*> cases[] = {
        {"市集预览", PreviewKind::StandardShop, "<body><b>码</b>|这里是自定义内容</body>"},
        {"天猫预览", PreviewKind::TmallShop, "<body>这里是自定主内容|<b>码</b></body>"},
        {"html预览", PreviewKind::PlainCode, "<body>这里是自定主内容|<b>码</b></body>"},
    };
    for (const auto& [button, kind, expected] : cases) {
        QTest::mouseClick(widget<QPushButton>(window, button), Qt::LeftButton);
        auto output = desktop.dir() / "files" / pathFromText(previewPage(kind).output);
        QCOMPARE(readGbkFile(output), std::string(expected));
        QCOMPARE(desktop.fakes().opened.back(), pathText(output));
    }
}

void CodeToolsTest::previewerLayoutToggle() {
    Desktop desktop;
    GeneratorWindow* window = desktop.app().openGenerator(kPreviewerCaption);
    // The window starts at 605x390 with its layout tag at normal.
    QCOMPARE(window->size(), QSize(605, 390));
    auto* toggle = window->findChild<QPushButton*>(QStringLiteral("超级按钮3"));
    QVERIFY(toggle);
    // The toggle must be a child of frame, not of the form.
    QCOMPARE(toggle->parentWidget()->objectName(), QStringLiteral("frame"));
    Window& model = *desktop.program().findOpen(kPreviewerCaption);
    QCOMPARE(model.tag(kLayoutToggle), std::string(kLayoutNormal));

    // The click changes the tag at once; the window itself maximises afterwards.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(model.tag(kLayoutToggle), std::string(kLayoutMaximised));
    // The QTRY macros poll until a timeout, because maximising and restoring finish later.
    QTRY_VERIFY(window->isMaximized());
    auto* code = widget<QPlainTextEdit>(window, "编辑框1");
    QTRY_VERIFY(code->width() > 605);

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(model.tag(kLayoutToggle), std::string(kLayoutNormal));
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), QSize(605, 390));
    QRect screen = window->screen()->availableGeometry();
    QPoint offset = window->geometry().center() - screen.center();
    // After restoring, the window is back at 605x390. Its centre must be within 4 pixels, by
    // Manhattan distance, of the screen's available area, and the code box shrinks below 605
    // again.
    QVERIFY(offset.manhattanLength() <= 4);
    QVERIFY(code->width() < 605);
}

void CodeToolsTest::gapRemover() {
    Faked faked;
    faked.clipboard = true;
    // With the clipboard faked, the generated code is read back from fakes().clipboardTexts.
    Desktop desktop(windowRegistry(), faked);
    GeneratorWindow* window = desktop.app().openGenerator("模块缝隙消除器");
    auto* gap = widget<QComboBox>(window, "缝隙高度组合框");
    QCOMPARE(gap->currentText(), QStringLiteral("10px"));
    // The combo starts at 10px with its edit box hidden.
    QVERIFY(window->form()->control("缝隙高度编辑框")->isHidden());
    gap->setFocus();
    // Down moves to 自定义, which shows the edit box and its unit label.
    QTest::keyClick(gap, Qt::Key_Down);
    QCOMPARE(gap->currentText(), QStringLiteral("自定义"));
    QVERIFY(!window->form()->control("缝隙高度编辑框")->isHidden());
    QVERIFY(!window->form()->unitOf("缝隙高度编辑框")->isHidden());
    QTest::keyClicks(widget<QLineEdit>(window, "缝隙高度编辑框"), "25");
    commitText(widget<QPlainTextEdit>(window, "编辑框1"), QStringLiteral("<p>海报</p>"));
    QTest::mouseClick(widget<QPushButton>(window, "生成并复制"), Qt::LeftButton);
    const std::string& code = desktop.fakes().clipboardTexts.back();
    // Typing 25 into the custom box gives height 475px and top -25px in the code.
    QVERIFY(code.find("height:475px;") != std::string::npos);
    QVERIFY(code.find("top: -25px;") != std::string::npos);
    // The pasted code sits on its own CRLF line right before the closing divs.
    QVERIFY(code.find("\r\n<p>海报</p>\r\n</div></div>") != std::string::npos);
    QCOMPARE(desktop.fakes().messages.back(), std::string("代码生成并复制成功"));

    QTest::mouseClick(widget<QPushButton>(window, "清空代码"), Qt::LeftButton);
    QCOMPARE(widget<QPlainTextEdit>(window, "编辑框1")->toPlainText(), QString());
}

void CodeToolsTest::hotspotRemover() {
    Faked faked;
    faked.clipboard = true;
    Desktop desktop(windowRegistry(), faked);
    GeneratorWindow* window = desktop.app().openGenerator("热点边框消除器");
    auto* code = widget<QPlainTextEdit>(window, "编辑框1");
    QTest::mouseClick(widget<QPushButton>(window, "清空代码"), Qt::LeftButton);
    QCOMPARE(code->toPlainText(), QString());
    // Generating from empty code copies an empty string, and it is still reported as a success.
    QTest::mouseClick(widget<QPushButton>(window, "生成并复制"), Qt::LeftButton);
    QCOMPARE(desktop.fakes().clipboardTexts.back(), std::string());
    QCOMPARE(desktop.fakes().messages.back(), std::string("代码生成并复制成功"));

    // Only the lowercase area tag gets the outline style, inserted after "area " and so leaving a
    // double space. <AREA> is left untouched.
    commitText(code, QStringLiteral("<map><area href=\"#\"><AREA></map>"));
    QTest::mouseClick(widget<QPushButton>(window, "生成并复制"), Qt::LeftButton);
    QCOMPARE(desktop.fakes().clipboardTexts.back(),
             std::string("<map><area  style=\"outline:none;\" href=\"#\"><AREA></map>"));
}

QTEST_MAIN(CodeToolsTest)
#include "code_tools_test.moc"
