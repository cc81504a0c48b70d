// Removing records: the nightly purge of old sales, and the wipes.
#pragma once

#include <QtGlobal>

namespace vanu {

class DatabaseController;

class Housekeeping {
public:
    explicit Housekeeping(DatabaseController& db) : m_db(db) {}

    /// Removes the sales records from before the cut-off (epoch milliseconds), with their delivery
    /// rows and the done marks of their lines. Whatever the back office has not accepted stays,
    /// and so does its whole ticket. Each wipe too takes the done marks of the lines it removes.
    void cleanup(qint64 cutoff);
    /// Empties both stores and sets the down-sync stamps back, so that everything comes down anew.
    void deleteDb();
    /// Removes the sales records that were made in training mode.
    void deleteTrainingData();

private:
    DatabaseController& m_db;
};

} // namespace vanu
