#include "platform/forms/common_dialog.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace Forms {
namespace {

/// Qt's translations miss two columns of the file list, which would follow the desktop's locale.
class ChineseDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int typeColumn = 2;
        constexpr int dateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || index.column() < typeColumn) {
            return QIdentityProxyModel::data(index, role);
        }
        const QFileInfo file = files->fileInfo(mapToSource(index));
        if (index.column() == dateColumn) {
            return file.lastModified().toString("yy/M/d H:mm");
        }
        return file.isDir() ? "文件夹" : (file.suffix().toUpper() + " 文件").trimmed();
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

    QFileDialog dialog(Owner);
    dialog.setProxyModel(new ChineseDetails(&dialog));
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
