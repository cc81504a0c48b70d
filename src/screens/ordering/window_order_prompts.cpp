/*
 * Puts each question of order entry as a dialog and hands its answer straight back to the caller,
 * changing no order itself. The dialogs give optionals that are empty without an answer, while the
 * check for voiding gives a plain yes or no from the staff gate.
 */
#include "screens/ordering/window_order_prompts.h"

#include "screens/ordering/note_dialog.h"
#include "screens/ordering/weight_dialog.h"
#include "screens/shared/amount_dialogs.h"
#include "screens/shared/pager_dialog_pop_up.h"
#include "screens/shared/staff_gate.h"
#include "screens/shared/void_reason_dialog.h"
#include "ui/choice_dialog.h"
#include "ui/navigator.h"

namespace vanu {

Task<std::optional<int>> WindowOrderPrompts::askSize(QString product,
                                                     std::vector<SizesObject> sizes)
{
    ui::Choices choices{.title = product};
    // Rows keep the order of sizes, since the answer is a row's index and not a size's id: with
    // Small and Large, 1 means Large.
    for (const SizesObject& size : sizes)
        choices.rows.push_back({.title = size.sizeName, .value = moneyText(size.sizeAmount)});
    return ui::choose(choices);
}

Task<std::optional<QString>> WindowOrderPrompts::askPrice()
{
    return navigator().show<ChangePriceDialog>();
}

Task<std::optional<QString>> WindowOrderPrompts::askQuantity(QString product, QString start)
{
    // The answer is text, so the caller has to convert it before reckoning with it.
    return navigator().show<ui::NumberDialog>(ui::NumberRequest{.title = "Quantity of " + product,
                                                                .start = start,
                                                                .decimals = 3,
                                                                .bounds = entryFields::quantity});
}

Task<std::optional<double>> WindowOrderPrompts::askWeight()
{
    // Empty also when the scale gave no weight, as the dialog then closes without a result.
    return navigator().show<WeightDialog>();
}

Task<std::optional<KitchenNote>> WindowOrderPrompts::askKitchenNote(QString product,
                                                                    KitchenNote start)
{
    return navigator().show<NoteDialog>(
        NoteRequest{.title = "Kitchen note for " + product, .start = start, .priced = true});
}

Task<std::optional<QString>> WindowOrderPrompts::askPager()
{
    return navigator().show<PagerDialogPopUp>();
}

Task<std::optional<QString>> WindowOrderPrompts::askVoidReason()
{
    return navigator().show<VoidReasonDialog>();
}

Task<bool> WindowOrderPrompts::mayVoid()
{
    return UiUtil::validateLockScreenPin({.permission = permissions::voidOrder});
}

} // namespace vanu
