#include "platform/forms/common_dialog.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace Forms {
namespace {

constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

/// Qt's own provider reads each file of unknown extension, listed or not, and a read may block.
class TypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& file) const override { return icon(file.isDir() ? Folder : File); }

    QString type(const QFileInfo& file) const override
    {
        return file.isDir() ? "文件夹" : (file.suffix().toUpper() + " 文件").trimmed();
    }
};

/// Qt's translations miss the dates of the file list, which would follow the desktop's locale.
class ChineseDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || index.column() != DateColumn) {
            return QIdentityProxyModel::data(index, role);
        }
        return files->lastModified(mapToSource(index)).toString("yy/M/d H:mm");
    }
};

} // namespace

void CommonDialog::Show(QFileDialog::AcceptMode purpose, QFileDialog::FileMode files)
{
    QStringList descriptions;
    QStringList nameFilters;
    const QStringList fields = Filter.split('|');
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QString patterns = fields[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        descriptions << fields[i].trimmed();
        nameFilters << QString("%1 (%2)").arg(fields[i], patterns);
    }

    TypesByName types;
    QFileDialog dialog(Owner);
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new ChineseDates(&dialog));
    if (auto* columns = dialog.findChild<QHeaderView*>()) {
        columns->resizeSection(SizeColumn,
                               dialog.fontMetrics().horizontalAdvance(" 1,000.00 MiB "));
    }
    dialog.setAcceptMode(purpose);
    dialog.setFileMode(files);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilters.value(FilterIndex - 1));
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name && purpose == QFileDialog::AcceptSave) {
        // Qt would take a name with quotes for a list, and save under a piece of it.
        name->setValidator(new QRegularExpressionValidator(QRegularExpression("[^\"]*"), name));
    }
    if (dialog.exec() == QDialog::Accepted) {
        FileName = dialog.selectedFiles().value(0);
    }

    // With the details hidden, Qt names the chosen type by its description alone.
    FilterIndex = static_cast<int>(descriptions.indexOf(dialog.selectedNameFilter().trimmed())) + 1;
}

} // namespace Forms
