#include "store/store_model.h"

#include "model/attendance_object.h"
#include "model/cash_in_record_object.h"
#include "model/customer_object.h"
#include "model/drawer_object.h"
#include "model/order_modifier_object.h"
#include "model/order_object.h"
#include "model/payment_record_object.h"
#include "model/sync_ensure.h"
#include "model/tickets_object.h"

namespace vanu {

StoreModel getStoreModel()
{
    return modelOf<OrderObject, PaymentRecordObject, AttendanceObject, DrawerObject,
                   OrderModifierObject, CashInRecordObject, CustomerObject, TicketsObject>();
}

StoreModel getSideStoreModel()
{
    return modelOf<SyncEnsure>();
}

} // namespace vanu
