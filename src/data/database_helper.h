// The application-wide buses on which writers tell open screens that stored records changed.
#pragma once

#include <QObject>
#include <QString>

namespace vanu {

/// Listeners connect to the signals of `DatabaseHelper::instance()`. They are called from the
/// event loop, after the firing code has gone on.
class DatabaseHelper : public QObject {
    Q_OBJECT

public:
    enum class Event { UiUpdate, TableChanged };

    [[nodiscard]] static DatabaseHelper& instance();

    static void fireDatabaseEvent(Event event);
    static void fireProductCatChange();
    static void firePingReply(const QString& address, const QString& name);

signals:
    void databaseEvents(vanu::DatabaseHelper::Event event);
    /// A total down-sync has stored products.
    void productCatChange();
    /// A peer terminal has answered a ping.
    void pingReplies(const QString& address, const QString& name);
};

} // namespace vanu
