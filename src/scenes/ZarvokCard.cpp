/*
 * Builds a card with a square portrait above a name line, both sized from the card. The card is
 * kept inactive until its parts are complete, and only then takes the state the caller asked for.
 */
#include "scenes/ZarvokCard.h"

#include "platform/ui/Image.h"
#include "scenes/models/ZarvokPortrait.h"

#include <algorithm>
#include "platform/text/Strings.h"

namespace zarvok::ui {

// Ids count from 0 and the text table from 1.
std::string ZarvokName(int32_t id) { return zk::Tr("zarvok.name", id + 1); }

zk::GameObject& ZarvokCard(zk::GameObject& parent, const std::string& name, int32_t id, Vec2 size, Vec2 position,
                           bool shown)
{
    const Vec2 centre(0.5f);
    zk::GameObject& card = Panel(parent, name, centre, centre, size, position, Vec4(0.1f, 0.13f, 0.2f, 0.85f)).gameObject();
    // Hidden while the picture goes on: it is drawn when the card first shows.
    card.SetActive(false);
    // A card of 200 by 300 gets a 48 high name line and a portrait of side 200, moved up by 24,
    // with the name centred at y 126.
    const float caption = std::min(48.0f, size.y * 0.22f);
    const float side = std::min(size.x, size.y - caption);
    zk::Image& portrait =
        Panel(card, "Portrait", centre, centre, Vec2(side, side), Vec2(0, -caption * 0.5f), Vec4(1.0f));
    portrait.PreserveAspect = true;
    portrait.gameObject().AddComponent<models::ZarvokPortraitImage>().Id = id;
    // A Caption carries a key without arguments, so the label starts empty and gets its numbered
    // key afterwards.
    Text(card, "TxtName", centre, centre, Vec2(size.x, caption), Vec2(0, (size.y - caption) * 0.5f), "", caption * 0.7f)
        .SetTextKey("zarvok.name", zk::TextArgs(id + 1));
    card.SetActive(shown);
    return card;
}

} // namespace zarvok::ui
