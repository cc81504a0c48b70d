#include "ui/file_picker.h"

#include "ui/alert_box.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/navigator.h"

#include <QDir>
#include <QFile>

namespace vanu::ui {
namespace {

class FilePicker : public DialogOf<QString> {
public:
    FilePicker(const QString& title, const QString& folder)
        : WithResult({.title = title, .width = 640, .height = 560, .closeButton = true}),
          m_folder(folder)
    {
        m_path = label({}, text::caption);
        m_list = new ListOf<QFileInfo>(
            {.name = "Files", .emptyText = "This folder is empty", .emptyIcon = Icon::FolderOpen},
            rowLook<QFileInfo>([](const QFileInfo& entry) {
                return RowText{.title = entry.fileName(),
                               .icon = entry.isDir() ? Icon::Folder : Icon::InsertDriveFile};
            }));
        m_list->onTap([this](const QFileInfo& entry, int) {
            if (entry.isDir())
                show(entry.absoluteFilePath());
            else
                finish(entry.absoluteFilePath());
        });
        addContent(m_path);
        addContent(grow(m_list));
        addButton({.text = "Up", .icon = Icon::ArrowUpward}, [this] {
            QDir above(m_folder);
            if (above.cdUp())
                show(above.absolutePath());
        });
        show(folder);
    }

private:
    void show(const QString& folder)
    {
        m_folder = folder;
        m_path->setText(QDir::toNativeSeparators(folder));
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable,
            QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
        m_list->setItems({entries.begin(), entries.end()});
    }

    QString m_folder;
    Label* m_path;
    ListOf<QFileInfo>* m_list;
};

} // namespace

Task<std::optional<QString>> pickFile(QString title, QString folder)
{
    co_return co_await navigator().show<FilePicker>(title, folder);
}

Task<std::optional<PickedFile>> pickAndReadFile(QString title, QString folder)
{
    const std::optional<QString> picked = co_await pickFile(title, folder);
    if (!picked)
        co_return std::nullopt;
    QFile file(*picked);
    if (!file.open(QIODevice::ReadOnly)) {
        co_await AlertBox::errorAlert(
            QString("%1 cannot be read: %2")
                .arg(QDir::toNativeSeparators(*picked), file.errorString()));
        co_return std::nullopt;
    }
    co_return PickedFile{*picked, file.readAll()};
}

} // namespace vanu::ui
