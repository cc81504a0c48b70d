// The modifiers that a product is offered with.
#pragma once

#include "base/task.h"
#include "model/modifier_group.h"

namespace vanu {

class DatabaseController;

struct ModifierRequest {
    /// The product's `categoryId`.
    std::optional<qint64> categoryId;
    qint64 productId = 0;
    std::optional<qint64> sizeId;
    bool forKiosk = false;
};

class ModifierAccess {
public:
    explicit ModifierAccess(DatabaseController& db) : m_db(db) {}

    /// The groups of the product and of its menu category by position, then those made of its
    /// single modifiers. None is empty.
    [[nodiscard]] std::vector<ModifierGroup> getModifierGroups(const ModifierRequest& request);

    /// Only when it is live and not excluded.
    [[nodiscard]] std::optional<ModifierCategoryObject>
    getModifierCategoriesByCategoryId(qint64 modicatId);
    /// Also when it is deleted or excluded.
    [[nodiscard]] std::optional<ModifierCategoryObject> getModifierCategory(qint64 modicatId);
    /// The live ones that are not excluded, in the text order of their positions.
    [[nodiscard]] std::vector<ModifiersObject> getModifiersByCategoryId(qint64 modicatId);
    [[nodiscard]] std::vector<ModifiersObject> loadModifiers();

    /// Also when it is deleted or excluded.
    [[nodiscard]] std::optional<ModifiersObject> getModifierById(qint64 modifierId);
    /// Asks the back office for a modifier that is not stored, and stores it.
    [[nodiscard]] Task<std::optional<ModifiersObject>> getModifierObject(qint64 modifierId);

    /// Stores a change made on the terminal, to be sent up.
    void setModifiers(ModifiersObject modifier);

private:
    [[nodiscard]] std::vector<ModifierGroup> mappedGroups(const ModifierRequest& request);
    void addMappedGroup(std::vector<ModifierGroup>& groups, qint64 modicatId,
                        std::optional<int> forcedCount);
    void addDirectGroups(std::vector<ModifierGroup>& groups, qint64 productId);
    void removeExcludedBySize(std::vector<ModifierGroup>& groups, qint64 sizeId);

    DatabaseController& m_db;
};

} // namespace vanu
