// Photos of products and combos, fetched and decoded in the background and kept on disk.
#pragma once

#include "base/job_queue.h"
#include "base/task_owner.h"
#include "platform/folders.h"

#include <QCache>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <map>
#include <vector>

namespace vanu {

class PhotoCache : private TaskOwner {
public:
    explicit PhotoCache(const Folders& folders);

    /// The photo cut to fill `size`. Until it is ready this is null, and `viewer` is repainted
    /// once it is.
    [[nodiscard]] QPixmap photo(const QString& url, QSize size, QWidget* viewer);

private:
    Task<> load(QString key, QString url, QSize size);
    [[nodiscard]] Task<QImage> decode(QString file, QByteArray download, QSize size);

    QString m_folder;
    QCache<QString, QPixmap> m_ready;
    std::map<QString, std::vector<QPointer<QWidget>>> m_viewers;
    /// When a photo that could not be had may be asked for again.
    std::map<QString, qint64> m_retryAt;
    std::array<JobQueue, 4> m_downloads;
    JobQueue m_decoding;
};

} // namespace vanu
