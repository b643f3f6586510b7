/*
 * Builds the report viewer: a read-only, unwrapped, fixed-pitch text view filling the dialog,
 * showing the report's lines joined by line feeds. An event filter on the text's viewport passes
 * mouse presses to RichEdit1MouseDown, which runs SaveReport for a Ctrl+left click. Saving splits
 * the shown text back into lines and writes them through ReportFileBytes, asking first before
 * replacing an existing file. Each showing scrolls back to the first line.
 */
#include "results/ReportViewer.h"

#include "platform/ErrorHandler.h"
#include "platform/MessageBoxes.h"
#include "platform/WholeFile.h"
#include "results/ReportText.h"

#include <QFile>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

TForm12::TForm12(QWidget* mainWindow)
    : korv::ToolDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Relatório de Processamento");
    move(429, 276);
    resize(733, 636);

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setReadOnly(true);
    // Read with the keys too: arrows, PageDown, Ctrl+End.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(16);
    RichEdit1->setFont(font);
    // Mouse presses in a QPlainTextEdit reach its viewport widget rather than the edit itself, so
    // the filter has to sit there.
    RichEdit1->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
}

void TForm12::ShowReport(const ProcessingReport& report) {
    // Lines are joined with '\n' because the plain text edit breaks lines there, and SaveReport
    // splits on the same character.
    RichEdit1->setPlainText(ReportLines(report).join(QLatin1Char('\n')));
}

void TForm12::ShowFromTop() {
    QScrollBar* bar = RichEdit1->verticalScrollBar();
    bar->setValue(bar->minimum());
}

void TForm12::showEvent(QShowEvent* event) {
    // The base class is shown first, then the text is scrolled to its top.
    korv::ToolDialog::showEvent(event);
    ShowFromTop();
}

bool TForm12::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichEdit1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press that saved is the text's no more: its release went to the dialogs.
        return RichEdit1MouseDown(press->button(), press->modifiers(), press->buttons());
    }
    return korv::ToolDialog::eventFilter(watched, event);
}

bool TForm12::RichEdit1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                 Qt::MouseButtons buttons) {
    // The held buttons must be exactly the left one and the modifiers exactly Ctrl, with the
    // keypad flag ignored, so Ctrl+Shift or a second held button does not save.
    if (button != Qt::LeftButton || buttons != Qt::LeftButton ||
        (modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    korv::runCommand([this] { SaveReport(); });
    // Returning true consumes the press, so the edit does not also act on it.
    return true;
}

void TForm12::SaveReport() {
    const std::optional<QString> fileName = korv::askSaveFileName(SaveDialog1);
    if (!fileName)
        return;
    // Declining the overwrite returns without writing anything.
    if (QFile::exists(*fileName) && !korv::confirm("Deseja substituir o arquivo existente?"))
        return;
    korv::writeWholeFile(*fileName,
                         ReportFileBytes(RichEdit1->toPlainText().split(QLatin1Char('\n'))),
                         QString("Cannot create file %1").arg(*fileName));
}
