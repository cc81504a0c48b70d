// The category and modifier lists on which staff switch menu records on and off for the day.
#pragma once

#include "model/category_object.h"
#include "model/modifiers_object.h"

#include <vector>

namespace vanu {

class DatabaseController;

/// Any flag but 0 counts as set, whoever wrote it.
[[nodiscard]] bool isHiddenOrInactive(const CategoryObject& category);
[[nodiscard]] bool isHiddenOnline(const ModifiersObject& modifier);

/// A change is stored at once, marked unsynced, and the list is read again whole; the up-sync
/// sends it on.
class CategoryListing {
public:
    explicit CategoryListing(DatabaseController& db) : m_db(db) { loadCategory(); }

    void loadCategory();
    /// By name, ignoring case.
    void search(const QString& text);

    [[nodiscard]] const std::vector<CategoryObject>& categories() const { return m_categories; }
    [[nodiscard]] std::vector<CategoryObject> inactiveCategories() const;

    void setHidden(const CategoryObject& category, bool hidden);
    void setInactive(const CategoryObject& category, bool inactive);

private:
    DatabaseController& m_db;
    std::vector<CategoryObject> m_categories;
};

class ModifierListing {
public:
    explicit ModifierListing(DatabaseController& db) : m_db(db) { loadModifier(); }

    void loadModifier();
    void search(const QString& text);

    [[nodiscard]] const std::vector<ModifiersObject>& modifiers() const { return m_modifiers; }
    [[nodiscard]] std::vector<ModifiersObject> hiddenModifiers() const;

    void setVisible(const ModifiersObject& modifier, bool visible);

private:
    DatabaseController& m_db;
    std::vector<ModifiersObject> m_modifiers;
};

} // namespace vanu
