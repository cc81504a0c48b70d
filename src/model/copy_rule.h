// Which copy of a ticket, of a line or of a payment record's ticket wins, when a peer's or the
// back office's copy meets the one stored here. Field by field: what carries money follows the
// records, or only ever grows, so that no copy undoes a payment, a refund or a void; a line that
// one terminal moved while another paid or refunded it keeps both edits; the rest takes the newer
// edit stamp. Nothing here reads a store or a clock: the relay and the down-sync read what the
// rule needs, ask here, and store the answer.
#pragma once

#include "model/ledger.h"
#include "model/order_modifier_object.h"
#include "model/order_object.h"
#include "model/take_offs.h"

#include <set>

namespace vanu::copyRule {

/// Which copy's fields stand when both have the same edit stamp: a peer's copy is stored, while
/// the back office's leaves the one here, which may not have gone up yet.
enum class OnTie { arriving, stored };

/// The line to store in place of `stored`. Its returned units, its paid units and its void are
/// the greater of the two copies', so a copy made before a refund, a part payment or a void never
/// takes it back; but a void that a kiosk's withdrawal made yields once money was taken for the
/// order (`moneyTaken`). Its ticket is that of the copy with the later move, and its count that
/// of the copy that later took units off it, so that a copy made before a move, a split or a part
/// void never takes it back; where both copies say what each terminal took off it, every take-off
/// stands, so that two made apart both count. Its returned units are never more than it keeps, as
/// `keepReturnsWithinCount` leaves them. The other fields are those of the copy with the newer
/// edit stamp.
/// A line has no more units back than it has: units taken off it after they were returned, or by
/// another terminal while they were, went with the line made of them.
void keepReturnsWithinCount(OrderObject& line);

[[nodiscard]] OrderObject line(const OrderObject& received,
                               const std::optional<OrderObject>& stored, OnTie onTie,
                               bool moneyTaken);

/// What the rule weighs a ticket's copies against: the ticket's lines and records here.
struct TicketFacts {
    const std::vector<OrderModel>& lines;
    const std::vector<PaymentRecordObject>& records;
    OnTie onTie = OnTie::arriving;
    /// The lines that came to the ticket by a move, a merge or a split, by order id.
    std::set<QString> movedIn = {};
};

struct TicketCopy {
    TicketsObject ticket;
    /// The copy's status was overruled: the ticket is stored as this terminal sees it.
    bool overruled = false;
};

/// The ticket to store in place of `stored`. Its fields are those of the copy with the newer edit
/// stamp; its paid total is what its records took, or what the copies
/// say while none of its records have come. A refunded, merged or voided ticket stays so whatever
/// copy comes, and a copy that refunds, merges or voids it closes it; except that a kiosk's
/// withdrawal never stands over money taken for the order, which is placed; where two copies close
/// it in different ways, merged stands over voided, and voided over refunded. An open or account
/// ticket that its records cover is paid, as is one given back beyond its lines where it was
/// settled while the settle still covers it, unless it was put on the account knowing of that
/// refund (what it knew, the most that either copy says); a paid one owes again only when its money
/// no longer covers it, or it comes to more than where it was given back settled; and one paid with
/// no money taken owes for the lines that came to it by a move and are still kept. Each percentage
/// is that of the copy with its later change, so that one changed on one terminal while the other
/// edited or paid the ticket stands on both.
[[nodiscard]] TicketCopy ticket(const TicketsObject& received,
                                const std::optional<TicketsObject>& stored,
                                const TicketFacts& facts);

/// Refunded, voided or merged, which no copy and no payment undoes: money that comes for it shows
/// as overpaid. A kiosk's withdrawal is so only while no money was taken for the order.
[[nodiscard]] bool staysClosed(const TicketsObject& ticket, bool moneyTaken);

/// An edit made here, stamped at `after.updateAt`: each percentage that it changes is stamped
/// with the change, later than the change it follows, so that no copy made before it can take it
/// back.
void noteEdit(const TicketsObject& before, TicketsObject& after);

/// A move of the line made here at `nowMs`: the ticket it leaves is kept, and the move is stamped
/// later than the one it follows, so that no copy made before it can take it back.
void noteMove(OrderObject& line, const QString& ticketId, qint64 nowMs);
/// The record to store in place of `stored`: as the copy has it, but filed under the ticket of
/// the copy with the later move, as two tills that merged its ticket into two others, neither
/// knowing, leave it; with that move's stamp, and what it says of a settle where it was given
/// back, which a move changes. What a copy does not say of a settle, as one from a back office
/// that drops our keys, stays as it is here.
[[nodiscard]] PaymentRecordObject record(const PaymentRecordObject& received,
                                         const std::optional<PaymentRecordObject>& stored);
/// A move of the record to `ticketId` made here at `nowMs`, stamped later than the one it follows.
void noteMove(PaymentRecordObject& record, const QString& ticketId, qint64 nowMs);

/// Units taken off the line here, by terminal `terminalId` at `nowMs`, for a line of their own,
/// as a split or a part void makes it, leaving it `count`: counted as that terminal's, so that a
/// take-off on another terminal meanwhile stands beside it, and stamped as a move is, for copies
/// that do not say who took what.
void noteUnitsTakenOff(OrderObject& line, double count, qint64 terminalId, qint64 nowMs);

/// The line's count set here at `nowMs`, from that of `before`: stamped as a move is, so that no
/// copy made before it, as one that a split on another terminal made newer as a whole, takes back
/// what was ordered.
void noteCountChange(const OrderObject& before, OrderObject& line, qint64 nowMs);

/// The modifier to store in place of `stored`: as the copy has it, with the price and count that
/// every share taken off it for a line of its own, as a split of the line takes one, leaves of
/// what was ordered; where both copies say what each terminal took, every share stands, so that
/// two taken apart both count. A copy that does not say goes by the copy that later took a share
/// off, so that a copy made before never brings the share back.
[[nodiscard]] OrderModifierObject modifier(const OrderModifierObject& received,
                                           const std::optional<OrderModifierObject>& stored);
/// Of the modifier that `modifier` made of `copy`: it keeps a share that the copy did not know of,
/// as one taken here, so it goes up again, the back office keeping the copy sent to it last.
[[nodiscard]] bool sharesStandOver(const OrderModifierObject& weighed,
                                   const OrderModifierObject& copy);
/// A share of the modifier taken off here, by terminal `terminalId` at `nowMs`, from `before`:
/// counted as that terminal's, so that a share taken on another terminal meanwhile stands beside
/// it, and stamped as a move is, for copies that do not say who took what.
void noteShareTakenOff(const OrderModifierObject& before, OrderModifierObject& modifier,
                       qint64 terminalId, qint64 nowMs);

/// The line's unit price or discount changed here at `nowMs`, from those of `before`: stamped as
/// a move is, so that no copy made before it, as one that a move on another terminal made newer as
/// a whole, takes it back.
void notePriceChange(const OrderObject& before, OrderObject& line, qint64 nowMs);

} // namespace vanu::copyRule
