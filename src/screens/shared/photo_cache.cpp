/*
 * Photos come from memory, then from disk, then from the network. `photo` answers at once from
 * memory, or else notes the viewer and launches one `load` for each url and size, which ends by
 * repainting the viewers that still exist. A failure is remembered by url alone, so every size of
 * that photo waits out the pause instead of asking again at each repaint.
 */
#include "screens/shared/photo_cache.h"

#include "platform/blocking_job.h"
#include "protocol/http/http_client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>

namespace vanu {
namespace {

// An entry costs its width times its height, so a photo of 200 by 200 takes 40,000 and 300 of them
// fit.
constexpr qsizetype mostPixelsInMemory = 12'000'000;
constexpr int storedSide = 480;
constexpr Milliseconds retryPause = 5min;

QImage store(const QString& file, const QByteArray& download)
{
    QImage image = QImage::fromData(download);
    if (image.isNull())
        return image;
    // The shorter side decides and ends up at 480: 1920 by 960 is stored as 960 by 480. An image
    // whose shorter side is 480 or less keeps its size.
    if (std::min(image.width(), image.height()) > storedSide) {
        image = image.scaled(storedSide, storedSide, Qt::KeepAspectRatioByExpanding,
                             Qt::SmoothTransformation);
    }
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile output(file);
    // QSaveFile puts the file in place only on commit, so a failed write leaves no partial photo
    // under this name. The image is returned even then.
    if (output.open(QIODevice::WriteOnly)
        && image.save(&output, image.hasAlphaChannel() ? "PNG" : "JPG"))
        output.commit();
    return image;
}

QImage cutToFill(const QImage& image, QSize size)
{
    if (image.isNull())
        return image;
    // The largest part of the image that has the shape of `size`. For a square tile and an image
    // of 960 by 480 that is 480 by 480, and centring it cuts 240 off the left and the right.
    QRect part({}, size.scaled(image.size(), Qt::KeepAspectRatio));
    part.moveCenter(image.rect().center());
    return image.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PhotoCache::PhotoCache(const Folders& folders)
    : m_folder(folders.cache + "/photos/"), m_ready(mostPixelsInMemory)
{}

QPixmap PhotoCache::photo(const QString& url, QSize size, QWidget* viewer)
{
    const QString key = QString("%1x%2 ").arg(size.width()).arg(size.height()) + url;
    if (const QPixmap* ready = m_ready.object(key))
        return *ready;
    if (const auto failed = m_retryAt.find(url);
        failed != m_retryAt.end() && Clock::nowMs() < failed->second)
        return {};

    const auto [waiting, isNew] = m_viewers.try_emplace(key);
    // A viewer that repaints while it waits asks again, and must not be listed twice.
    if (std::ranges::count(waiting->second, QPointer(viewer)) == 0)
        waiting->second.emplace_back(viewer);
    // The entry in `m_viewers` also marks a load as under way, so a later request for the same key
    // just joins its list.
    if (isNew)
        launch([=, this] { return load(key, url, size); });
    return {};
}

Task<> PhotoCache::load(QString key, QString url, QSize size)
{
    const QString file =
        m_folder + QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    QImage image = co_await decode(file, {}, size);
    if (image.isNull()) {
        const HttpResponse reply = co_await m_downloads[qHash(url) % m_downloads.size()].add(
            [url] { return HttpClient::send({.url = url, .idleTimeout = 15s}); });
        if (reply.isSuccess())
            image = co_await decode(file, reply.body, size);
    }

    // Taken out before the result is looked at, so that a failure clears the mark too. If the
    // entry stayed, this key would never be loaded again.
    const auto viewers = m_viewers.extract(key);
    if (image.isNull()) {
        m_retryAt[url] = Clock::nowMs() + retryPause.count();
        co_return;
    }
    // The cache takes ownership of the pixmap. It goes in before the repaints, which look for it
    // there.
    m_ready.insert(key, new QPixmap(QPixmap::fromImage(image)), size.width() * size.height());
    for (QWidget* viewer : viewers.mapped()) {
        if (viewer)
            viewer->update();
    }
}

// One at a time, so that a page of photos leaves worker threads for the printers.
Task<QImage> PhotoCache::decode(QString file, QByteArray download, QSize size)
{
    // Shared with the job, which holds its own reference and so can write its result whether or
    // not this coroutine still exists.
    const auto image = std::make_shared<QImage>();
    const auto work = [=] {
        *image = cutToFill(download.isEmpty() ? QImage(file) : store(file, download), size);
    };
    const bool done = co_await m_decoding.add([work] { return runBlockingJob(work); });
    co_return done ? QImage(*image) : QImage();
}

} // namespace vanu
