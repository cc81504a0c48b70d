#include "screens/links/sub_pos_ip.h"

#include "base/log.h"
#include "base/registry.h"
#include "data/database_helper.h"
#include "protocol/terminal_link/host_scanner.h"
#include "screens/links/peer_card.h"
#include "services/links/global_state_controller.h"
#include "services/links/own_address.h"
#include "services/links/peer_list.h"
#include "services/links/relay_events.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/progress.h"

#include <QGridLayout>

namespace vanu {

using namespace ui;

namespace {

class AddPeerDialog : public DialogOf<std::pair<QString, QString>> {
public:
    AddPeerDialog() : WithResult({.title = "Add Sub Pos", .width = 250})
    {
        auto* name = new TextField({.hint = "Name"});
        auto* address = new TextField({.hint = "Ip"});
        addContent(name);
        addContent(address);
        addButton({.text = "Add", .style = ButtonStyle::Primary},
                  [=, this] { finish({address->text(), name->text()}); });
    }
};

Json entryOf(const QString& address, const QString& name)
{
    return {{"ip", address}, {"name", name}};
}

QLayout* notice(QWidget* picture, const QString& message)
{
    return column({space(160), aligned(picture, Qt::AlignHCenter),
                   label(message, text::muted, Qt::AlignHCenter)},
                  {.between = padding});
}

Button* floatingButton(Icon icon, const QString& name, ButtonStyle style, Action action)
{
    constexpr int size = 64;
    return withWidth(size, button({.icon = icon, .style = style, .name = name, .height = size},
                                  std::move(action)));
}

} // namespace

SubPosIp::SubPosIp() : m_body(column({}, {.around = padding}))
{
    for (const Json& entry : storedPeers()) {
        if (entry.is_object())
            m_entries.push_back(entry);
    }

    auto* bar =
        new AppBar("Sub Terminals",
                   {button({.text = "Ping", .icon = Icon::Hardware}, [this] { return ping(); }),
                    button({.text = "Scan", .icon = Icon::Refresh}, [this] { return scan(); })});
    QWidget* buttons = group(column(
        {floatingButton(Icon::Save, "Save", ButtonStyle::Normal, [this] { save(); }),
         floatingButton(Icon::Add, "Add terminal", ButtonStyle::Primary, [this] { return add(); })},
        {.between = 12, .around = padding}));
    auto* layers = new QGridLayout;
    layers->addWidget(new ScrollArea(column({m_body, space(160), stretch()})), 0, 0);
    layers->addWidget(buttons, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    setLayout(column({bar, grow(layers)}, {.between = 0}));
    buttons->raise();

    connect(&DatabaseHelper::instance(), &DatabaseHelper::pingReplies, this,
            &SubPosIp::markReplied);
}

void SubPosIp::showEntries()
{
    clear(*m_body);
    if (m_scanning)
        m_body->addLayout(notice(new Spinner, "Looking for terminals"));
    else if (m_entries.empty())
        m_body->addLayout(notice(new IconLabel(Icon::Devices, Tone::Muted, 48),
                                 "No terminals yet. Add one, or scan the network."));
    else
        m_body->addLayout(cardGrid());
}

QLayout* SubPosIp::cardGrid()
{
    // Two in portrait: one card across the screen would stand half its height.
    const int columns = width() > height() ? 4 : 2;
    auto* grid = new QGridLayout;
    grid->setSpacing(gap);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    for (int index = 0; index < std::ssize(m_entries); ++index)
        grid->addWidget(card(index), index / columns, index % columns);
    return grid;
}

QWidget* SubPosIp::card(std::size_t index)
{
    const auto edit = [this, index](const char* key) {
        return [this, index, key](const QString& text) {
            m_entries.at(index)[key] = text;
            store();
        };
    };
    const auto remove = [this, index] {
        m_entries.erase(m_entries.begin() + index);
        showEntries();
        store();
    };
    return new PeerCard(
        m_entries[index],
        {.addressEdited = edit("ip"), .nameEdited = edit("name"), .deleted = remove});
}

void SubPosIp::store() const
{
    Pref::set(prefs::subIps, jsonText(Json(m_entries)));
}

void SubPosIp::markReplied(const QString& address, const QString& name)
{
    for (Json& entry : m_entries) {
        if (textOf(member(entry, "ip")) != address)
            continue;
        entry["replied"] = "true";
        entry["name"] = name;
        qCDebug(logLinks) << "replied updated";
        showEntries();
    }
}

void SubPosIp::save()
{
    for (Json& entry : m_entries)
        entry.erase("replied");
    showEntries();
    store();
}

Task<> SubPosIp::add()
{
    if (const auto peer = co_await navigator().show<AddPeerDialog>()) {
        m_entries.push_back(entryOf(peer->first, peer->second));
        showEntries();
        store();
    }
}

Task<> SubPosIp::ping()
{
    const Json body{{"event", relayEvents::ping}, {"data", Utils::staticGetIpAddress()}};
    const std::vector<Json> entries = m_entries; // Staff may edit the list meanwhile.
    for (const Json& entry : entries) {
        try {
            co_await Registry::find<GlobalStateController>().sendDirectly(
                textOf(member(entry, "ip")), body);
        } catch (const Error& error) {
            qCDebug(logLinks) << messageOf(error); // Its mark stays red.
        }
    }
}

Task<> SubPosIp::scan()
{
    const QString own = Utils::staticGetIpAddress();
    if (own.isEmpty())
        co_return;
    m_entries.clear();
    m_scanning = true;
    showEntries();

    const QStringList found =
        co_await scanForPeers({.address = own, .port = utils::getSubPosPort()});
    for (int position = 0; const QString& address : found)
        m_entries.push_back(entryOf(address, "Temp " + QString::number(++position)));
    m_scanning = false;
    showEntries();
}

} // namespace vanu
