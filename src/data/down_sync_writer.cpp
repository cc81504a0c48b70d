#include "data/down_sync_writer.h"

#include "base/log.h"
#include "base/money.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "model/attendance_object.h"
#include "model/category_availability.h"
#include "model/copy_rule.h"
#include "model/order_modifier_object.h"
#include "model/order_object.h"
#include "model/payment_record_object.h"
#include "model/ticket_status.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace vanu {
namespace {

constexpr char lockedTicketQuestion[] =
    "This Ticket as been changed from another terminal would you like to proceed with the update?";

/// For records that are stored under the back office's id. Each is judged as though those before
/// it in the list were stored already, so that a reply stored in batches keeps what it would keep
/// stored at once.
template <typename T>
void putUnlessChangedHere(const Box<T>& box, std::vector<T> records, int T::* syncFlag)
{
    QSet<qint64> unsent;
    for (const T& record : box.query().unsynced().find())
        unsent << record.id;
    std::vector<T> admitted;
    for (T& record : records) {
        if (unsent.contains(record.id))
            continue;
        if (record.*syncFlag == 0)
            unsent << record.id;
        admitted.push_back(std::move(record));
    }
    box.putAll(admitted);
}

/// For records that are matched by a key, and so keep the stored id or get a new one.
/// `admit(received, stored)` may adjust the received record, and says whether to store it.
template <typename T, typename Key, typename Admit>
void merge(DatabaseController& db, std::vector<T> records, Key T::* key, Admit admit)
{
    const Box<T> box = db.box<T>();
    db.transaction([&] {
        for (T& received : records) {
            const std::optional<T> stored = box.findBy(key, received.*key);
            received.id = stored ? stored->id : 0;
            if (admit(received, stored))
                box.put(received);
        }
    });
}

constexpr auto unlessChangedHere = [](const auto&, const auto& stored) {
    return !stored || stored->isSync != 0;
};

bool admitCategory(const CategoryObject&, const std::optional<CategoryObject>& stored)
{
    return !stored || stored->is_sync != 0;
}

} // namespace

ObjectStore& DownSyncWriter::store()
{
    return m_db.store();
}

void DownSyncWriter::write(std::vector<ProductObject> products)
{
    putUnlessChangedHere(m_db.box<ProductObject>(), std::move(products), &ProductObject::is_sync);
}

void DownSyncWriter::write(std::vector<ModifiersObject> modifiers)
{
    putUnlessChangedHere(m_db.box<ModifiersObject>(), std::move(modifiers),
                         &ModifiersObject::is_sync);
}

void DownSyncWriter::write(std::vector<PrinterObject> printers)
{
    for (PrinterObject& printer : printers)
        printer.isSync = 1;
    putUnlessChangedHere(m_db.box<PrinterObject>(), std::move(printers), &PrinterObject::isSync);
}

void DownSyncWriter::write(std::vector<CategoryObject> categories)
{
    merge(m_db, std::move(categories), &CategoryObject::catId, admitCategory);
}

void DownSyncWriter::write(std::vector<OrderModifierObject> modifiers)
{
    merge(m_db, std::move(modifiers), &OrderModifierObject::ordermodifierId,
          [](OrderModifierObject& received, const std::optional<OrderModifierObject>& stored) {
              const OrderModifierObject weighed = copyRule::modifier(received, stored);
              if (stored && stored->isSync == 0) {
                  // A change here goes up first as it is, with the shares taken elsewhere.
                  if (weighed.priceChangedAt == stored->priceChangedAt
                      && !copyRule::sharesStandOver(weighed, *stored))
                      return false;
                  received = *stored;
                  received.price = weighed.price;
                  received.modifierCount = weighed.modifierCount;
                  received.priceChangedAt = weighed.priceChangedAt;
                  received.sharesTakenOff = weighed.sharesTakenOff;
                  return true;
              }
              // A share taken off here that the back office's copy lacks goes up again.
              const bool standsOver = copyRule::sharesStandOver(weighed, received);
              received = weighed;
              if (standsOver)
                  received.isSync = 0;
              return true;
          });
}

void DownSyncWriter::storeReply(const std::function<void()>& work)
{
    if (m_reply) {
        work(); // Part of the reply being stored.
        return;
    }
    m_db.transactionWithSideStore([&] {
        // A refused reply leaves nothing to reckon.
        const auto ended = qScopeGuard([this] { m_reply.reset(); });
        m_reply.emplace();
        work();
        reckon(*m_reply);
        m_db.customers().tellPeersSentUp(m_reply->sentUp);
    });
}

void DownSyncWriter::write(std::vector<CustomerObject> customers)
{
    merge(m_db, std::move(customers), &CustomerObject::customerId,
          [this](CustomerObject& received, const std::optional<CustomerObject>& stored) {
              std::optional<OwnCredit> reckoned;
              const bool admitted =
                  m_db.customers().admitBackOfficeCopy(received, stored, &reckoned);
              if (m_reply && admitted && reckoned)
                  m_reply->bases.try_emplace(received.customerId, *reckoned);
              return admitted;
          });
}

void DownSyncWriter::write(std::vector<PaymentRecordObject> payments)
{
    // An amount that no till can take is no money; it would overflow every sum of cents.
    std::erase_if(payments, [](const PaymentRecordObject& record) {
        const bool refused = exceedsTillLimit(record.amount);
        if (refused)
            qCWarning(logSync) << "A payment record beyond the till's limit is left out:"
                               << record.recordId;
        return refused;
    });
    m_db.transaction([&] {
        std::vector<PaymentRecordObject> replaced;
        std::vector<PaymentRecordObject> sentUp;
        merge(m_db, payments, &PaymentRecordObject::recordId,
              [&](PaymentRecordObject& received, const std::optional<PaymentRecordObject>& stored) {
                  // The back office has it, whatever flag it was sent up with: it never goes up
                  // from here, and no peer's word is awaited for it.
                  received.isSync = 1;
                  received.ownerUnsent = false;
                  if (stored && stored->isSync == 0) {
                      // This terminal's, whose reply was lost: it has gone up, unless it has
                      // changed here since.
                      if (toCents(stored->amount) == toCents(received.amount)
                          && stored->name == received.name
                          && stored->customerId == received.customerId
                          && stored->ticketId == received.ticketId)
                          sentUp.push_back(*stored);
                      // Unsent, it goes up as it is here; but where a later move elsewhere filed
                      // it under another ticket, it goes under that one.
                      const PaymentRecordObject weighed = copyRule::record(received, stored);
                      if (weighed.ticketId == stored->ticketId)
                          return false;
                      replaced.push_back(*stored);
                      received = *stored;
                      received.ticketId = weighed.ticketId;
                      received.movedAt = weighed.movedAt;
                      received.settledWhenGivenBack = weighed.settledWhenGivenBack;
                      received.owedWhenGivenBack = weighed.owedWhenGivenBack;
                      return true;
                  }
                  // Moved here later than where the back office has it: it goes up again.
                  const std::optional<QString> named = received.ticketId;
                  received = copyRule::record(received, stored);
                  if (received.ticketId != named)
                      received.isSync = 0;
                  if (stored)
                      replaced.push_back(*stored);
                  return true;
              });
        for (const PaymentRecordObject& record : sentUp)
            m_db.box<PaymentRecordObject>().markSynced(record);
        Touched here;
        Touched& touched = m_reply ? *m_reply : here;
        // A record may have moved: the ticket or account that it leaves is reckoned again too.
        // Where it ends is known only once the reply is stored, as a later copy or batch may
        // move it again.
        for (const PaymentRecordObject& record : replaced) {
            if (record.ticketId)
                touched.earlierTickets[record.recordId].insert(*record.ticketId);
        }
        std::ranges::move(replaced, std::back_inserter(payments));
        for (const PaymentRecordObject& record : payments) {
            if (record.ticketId)
                touched.tickets.insert(*record.ticketId);
            if (record.isCreditMovement())
                touched.customers.insert(*record.customerId);
        }
        if (m_reply) {
            std::ranges::move(sentUp, std::back_inserter(m_reply->sentUp));
        } else {
            reckon(here);
            m_db.customers().tellPeersSentUp(sentUp);
        }
    });
}

void DownSyncWriter::reckon(const Touched& touched)
{
    std::set<QString> leftTickets;
    for (const auto& [recordId, tickets] : touched.earlierTickets) {
        const std::optional<PaymentRecordObject> record =
            m_db.box<PaymentRecordObject>().findBy(&PaymentRecordObject::recordId, recordId);
        for (const QString& ticketId : tickets) {
            if (!record || record->ticketId != ticketId)
                leftTickets.insert(ticketId);
        }
    }
    for (const QString& ticketId : touched.tickets) {
        if (leftTickets.contains(ticketId))
            m_db.payments().recordLeft(ticketId);
        else
            m_db.payments().receiveRecordsOf(ticketId);
    }
    for (const QString& customerId : touched.customers) {
        if (const auto base = touched.bases.find(customerId); base != touched.bases.end())
            m_db.customers().takeBaseAgain(customerId, base->second);
        m_db.customers().writeCreditFromRecords(customerId);
    }
}

void DownSyncWriter::write(std::vector<AttendanceObject> days)
{
    merge(m_db, std::move(days), &AttendanceObject::attendanceId, unlessChangedHere);
}

void DownSyncWriter::write(std::vector<SubCategoryObject> subCategories)
{
    merge(m_db, std::move(subCategories), &SubCategoryObject::subId,
          [](const auto&, const auto&) { return true; });
}

void DownSyncWriter::write(std::vector<CategoryAvailability> hours, Batch batch)
{
    m_db.transaction([&] {
        if (batch == Batch::First)
            m_db.box<CategoryAvailability>().removeAll();
        m_db.box<CategoryAvailability>().putAll(hours);
    });
}

void DownSyncWriter::write(std::vector<StaffObject> staff)
{
    for (StaffObject& member : staff)
        member.pinHash = StaffAccess::hashOfPin(member.pin);
    m_db.box<StaffObject>().putAll(staff);
}

void DownSyncWriter::write(std::vector<SurchargeObject> rules)
{
    m_db.sideStore().insertSurcharge(rules);
}

void DownSyncWriter::write(std::vector<CustomerPromotions> rules)
{
    m_db.sideStore().insertCustomerPromotions(rules);
}

void DownSyncWriter::write(std::vector<OrderObject> lines)
{
    Touched here;
    std::set<QString>& tickets = (m_reply ? *m_reply : here).tickets;
    m_db.transaction([&] {
        merge(m_db, std::move(lines), &OrderObject::orderId,
              [&](OrderObject& received, const std::optional<OrderObject>& stored) {
                  // An unsent change here goes up first, as long as the back office's copy is
                  // older.
                  const bool older = stored && stored->updateAt >= received.updateAt;
                  received = m_db.payments().weighLine(received, stored, copyRule::OnTie::stored);
                  received.isSync = older ? stored->isSync : 1;
                  tickets.insert(received.ticketId);
                  if (stored && stored->ticketId != received.ticketId) {
                      m_db.tickets().tookLineFrom(received.ticketId, stored->ticketId);
                      tickets.insert(stored->ticketId);
                  }
                  return true;
              });
        // A line returned, voided or moved at the back office may leave the money here covering
        // the ticket that it was on.
        if (!m_reply)
            reckon(here);
    });
    m_db.announce(&DatabaseController::orderLinesReceived);
}

Task<> DownSyncWriter::write(std::vector<TicketsObject> tickets)
{
    return writeIfAgreed(writeUnlessLocked(std::move(tickets)));
}

std::vector<TicketsObject> DownSyncWriter::writeUnlessLocked(std::vector<TicketsObject> tickets)
{
    std::vector<TicketsObject> free;
    std::vector<TicketsObject> locked;
    for (TicketsObject& ticket : tickets)
        (m_isLocked && m_isLocked(ticket.ticketId) ? locked : free).push_back(std::move(ticket));
    mergeTickets(std::move(free));
    return locked;
}

Task<> DownSyncWriter::writeIfAgreed(std::vector<TicketsObject> locked)
{
    if (locked.empty() || !m_db.ticketPrompts())
        co_return;
    // The stored ticket is read only after the answer: it may have been paid meanwhile.
    if (co_await m_db.ticketPrompts()->askOkOrCancel(lockedTicketQuestion) == true)
        mergeTickets(std::move(locked));
}

void DownSyncWriter::mergeTickets(std::vector<TicketsObject> tickets)
{
    merge(m_db, std::move(tickets), &TicketsObject::ticketId,
          [this](TicketsObject& received, const std::optional<TicketsObject>& stored) {
              // The newer edit stamp decides the fields that carry no money; the money follows
              // the records, whichever copy it came with. An unsent change here goes up first,
              // as long as the back office's copy is older.
              const bool older = stored && stored->updateAt >= received.updateAt;
              const std::optional<int> isSync = older ? stored->isSync : received.isSync;
              const qint64 copyStamp = received.updateAt;
              copyRule::TicketCopy weighed =
                  m_db.payments().weighCopy(received, stored, copyRule::OnTie::stored);
              received = std::move(weighed.ticket);
              received.isSync = isSync;
              if (stored && !older) {
                  received.isSync = 1;
                  received.writeKds = stored->writeKds;
              }
              // This terminal's view stands over the copy, as a ticket paid here that the back
              // office has as owing: it goes up again, and the peers hear of it, stamped later
              // than either copy, or the back office would keep its copy for good.
              if (weighed.overruled) {
                  stampEditAfter(received, std::max(copyStamp, stored ? stored->updateAt : 0));
                  m_db.relay().relayTicketToOtherPos(received.ticketId);
              }
              return true;
          });
    m_db.announce(&DatabaseController::ticketsChanged);
}

void DownSyncWriter::refreshTicket(std::vector<OrderObject> lines)
{
    // The back office's copy may be older than a return, a payment or a void made here, or than
    // a change here that has not gone up: it goes through the rule as every line that comes down.
    // The peers hear of each line in the same transaction.
    m_db.transaction([&] {
        for (const OrderObject& line : lines)
            m_db.relay().relayOrderToOtherPos(line.orderId);
        write(std::move(lines));
    });
    m_db.announce(&DatabaseController::ticketsChanged);
}

void DownSyncWriter::storeAccountTicket(TicketsObject ticket, std::vector<OrderObject> lines)
{
    m_db.transaction([&] {
        const Box<TicketsObject> tickets = m_db.box<TicketsObject>();
        if (!tickets.findBy(&TicketsObject::ticketId, ticket.ticketId)) {
            ticket.id = 0;
            tickets.put(ticket);
            m_db.relay().relayTicketToOtherPos(ticket.ticketId);
        }
        merge(m_db, std::move(lines), &OrderObject::orderId,
              [&](const OrderObject& line, const auto& stored) {
                  if (stored)
                      return false;
                  m_db.relay().relayOrderToOtherPos(line.orderId);
                  return true;
              });
    });
    m_db.announce(&DatabaseController::ticketsChanged);
}

} // namespace vanu
