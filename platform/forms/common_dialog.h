#pragma once

#include <QFileDialog>

namespace Forms {

/// The modal dialogs that ask for a file to open or to save.
class CommonDialog {
public:
    explicit CommonDialog(QWidget* owner) : Owner(owner) {}

    /// Insists on a file that exists.
    void ShowOpen() { Show(QFileDialog::AcceptOpen, QFileDialog::ExistingFile); }

    /// Asks before overwriting, and adds no extension.
    void ShowSave() { Show(QFileDialog::AcceptSave, QFileDialog::AnyFile); }

    /// The file types on offer: "description|pattern;pattern|description|pattern".
    QString Filter;

    /// The position, from 1, of the type that a dialog starts with and that it closed with.
    int FilterIndex = 1;

    /// The full path of the file chosen. Cancelling leaves it as it was.
    QString FileName;

private:
    void Show(QFileDialog::AcceptMode purpose, QFileDialog::FileMode files);

    QWidget* Owner;
};

} // namespace Forms
