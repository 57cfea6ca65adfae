/*
 * Shows Qt dialogs one at a time and turns what the user chose into standard C++ types. Each
 * prompt first runs the beforeShow hook through Prepare, then blocks in the dialog's own event
 * loop until it closes. Opening and saving share one dialog routine, which takes its list of file
 * types from QtNameFilters. A cancelled file, folder or colour dialog gives nullopt, while a
 * cancelled text input gives an empty string.
 */
#include "linux/QtPrompts.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace zandrel {
namespace {

QString Text(const std::string& text) {
    // Message texts use CR LF line breaks; a label wants LF alone.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogOptions& options,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, QString::fromStdString(options.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The list shows the description alone: "Text (*.txt *.TXT)" appears as "Text", while the
    // patterns still filter.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    // When saving, the mode stays at Qt's default, AnyFile, so a name that does not exist yet can
    // be entered.
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(options.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!options.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(options.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1: 2 selects filters[1]. With 0, or a number past the end, Qt's own
    // first choice stands.
    if (options.filterIndex >= 1 && options.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[options.filterIndex - 1]);
    if (!options.initialDir.empty())
        dialog.setDirectory(QString::fromStdString(options.initialDir));
    if (!options.fileName.empty()) dialog.selectFile(QString::fromStdString(options.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

// "Text|*.txt;*.cfg|All|*" becomes "Text (*.txt *.TXT *.cfg *.CFG)" and "All (*)".
QStringList QtNameFilters(const std::string& filter) {
    QStringList result;
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    // Parts are taken in pairs, so a last description without a pattern is dropped, and an empty
    // filter gives an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // File names on Linux are case-sensitive; the patterns are not meant to be.
            patterns << pattern << pattern.toUpper();
        }
        // A pattern without lower-case letters, such as "*", equals its upper-case form and would
        // be listed twice.
        patterns.removeDuplicates();
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

void QtPrompts::Prepare() {
    // The hook is optional; calling an empty std::function would throw.
    if (beforeShow) beforeShow();
}

void QtPrompts::Message(const std::string& text) {
    Prepare();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zandrel"), Text(text), QMessageBox::Ok,
                    parent);
    box.exec();
}

std::string QtPrompts::Input(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    Prepare();
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent, QString::fromStdString(title), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
    // The caller cannot tell Cancel from OK on an empty field: both give "".
    return ok ? answer.toStdString() : std::string();
}

std::optional<std::string> QtPrompts::OpenFile(const FileDialogOptions& options) {
    Prepare();
    return RunFileDialog(parent, options, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtPrompts::SaveFile(const FileDialogOptions& options) {
    Prepare();
    return RunFileDialog(parent, options, QFileDialog::AcceptSave);
}

std::optional<std::string> QtPrompts::ChooseFolder(const std::string& title,
                                                   const std::string& startFolder) {
    Prepare();
    const QString chosen = QFileDialog::getExistingDirectory(parent, QString::fromStdString(title),
                                                             QString::fromStdString(startFolder));
    if (chosen.isEmpty()) return std::nullopt;
    return QDir::cleanPath(chosen).toStdString();
}

std::optional<std::uint32_t> QtPrompts::ChooseColor(std::uint32_t initial) {
    Prepare();
    // Red is in the lowest byte, then green, then blue: 0x336699 is red 0x99, green 0x66, blue
    // 0x33. The top byte is ignored, and is zero in the result.
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, parent);
    // Cancel yields an invalid colour. It must not become 0, which is black, a colour the user can
    // choose.
    if (!chosen.isValid()) return std::nullopt;
    return static_cast<std::uint32_t>(chosen.red()) |
           (static_cast<std::uint32_t>(chosen.green()) << 8) |
           (static_cast<std::uint32_t>(chosen.blue()) << 16);
}

}  // namespace zandrel
