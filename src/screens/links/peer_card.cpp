#include "screens/links/peer_card.h"

#include "ui/field.h"
#include "ui/layout.h"
#include "ui/painting.h"

namespace vanu {

using namespace ui;

namespace {

constexpr double widthPerHeight = 1.9;

class StatusMark : public QWidget {
public:
    explicit StatusMark(bool replied) : m_tone(replied ? Tone::Reachable : Tone::Unreachable)
    {
        setAccessibleName(replied ? "Replied" : "No reply");
        setFixedSize(touchSize, touchSize);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        constexpr int inset = 14;
        fillRounded(painter, rect() - QMargins(inset, inset, inset, inset), colour(m_tone),
                    touchSize / 2 - inset);
    }

    Tone m_tone;
};

TextField* field(const QString& hint, const Json& value, const Handler<QString>& edited)
{
    auto* input = new TextField({.hint = hint, .text = valueAs<QString>(value).value_or("")});
    input->onEdit(edited);
    return input;
}

QLayout* contents(const Json& entry, const PeerCard::Handlers& handlers)
{
    Button* remove = iconButton(Icon::Delete, "Delete", handlers.deleted, ButtonStyle::Flat);
    remove->setIconTone(Tone::Danger);
    auto* mark = new StatusMark(!member(entry, "replied").is_null());
    TextField* address = field("Address", member(entry, "ip"), handlers.addressEdited);
    TextField* name = field("Label", member(entry, "name"), handlers.nameEdited);
    return column({stretch(), row({grow(address), mark}), row({grow(name), remove}), stretch()},
                  {.around = 12});
}

} // namespace

PeerCard::PeerCard(const Json& entry, const Handlers& handlers) : Panel(contents(entry, handlers))
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize PeerCard::sizeHint() const
{
    return minimumSizeHint().expandedTo({0, qRound(width() / widthPerHeight)});
}

} // namespace vanu
