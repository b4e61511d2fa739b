/*
 * Shows a room's messages as rows, building them in batches from the newest upwards. Messages that
 * the room holds but that have no row yet are the hidden ones, and they are older than those
 * shown. At the top of the list, hidden messages get their rows first; when none are left, the
 * room is asked for an older page, which then counts as hidden and is shown on a later frame.
 */
#include "game/clubs/chat/chat_room_view.h"

#include "game/clubs/chat/message_view.h"
#include "game/shell/context/prefabs_ui.h"

namespace game {
namespace {

// The top of the history and the loading indicator stand before the messages.
constexpr int FIXED_CHILDREN = 2;

// Shares of the way from the top of the list to its bottom.
constexpr float AT_THE_TOP = 0.01f;
constexpr float AWAY_FROM_THE_BOTTOM = 0.9f;

constexpr float SECONDS_FROM_TOP_TO_BOTTOM = 0.5f;

}  // namespace

void ChatRoomView::OnCreated() {
    list.OnScrolled(this, [this] { scrolledToTop = list.ScrollPosition() < AT_THE_TOP; });
    returnToBottomButton.OnClick(this, [this] { AnimateScrollingDown(); });
}

void ChatRoomView::SetRoom(ChatRoom& shownRoom) {
    room = &shownRoom;
    room->OnMessageArrived.Add(this, [this] { AppendNewest(); });
    room->OnEntered.Add(this, [this] { EnableTheLastBatchOfMessages(); });
}

void ChatRoomView::EnableTheLastBatchOfMessages(std::string_view lastSeenId) {
    for (const Object& view : std::exchange(views, {})) {
        view.SetActive(false);
        view.Release();
    }
    const std::vector<Message>& messages = room->Messages();
    const Message* seen = GetMessageById(messages, lastSeenId);
    // With messages a, b and c and b last seen, c is the first unseen. If the last message was
    // seen, or the id is not held, no row follows it and none is marked; the check also keeps
    // std::next inside the list.
    firstUnseenId = seen && seen != &messages.back() ? std::next(seen)->messageId : "";
    PrependBatch();
    list.ScrollTo(1);
    // Cleared last, so that a scroll among the former rows does not request an older page.
    scrolledToTop = false;
}

void ChatRoomView::AppendNewest() {
    // No rows are built while the list is hidden, so it has to be started over before it is shown
    // again: HiddenCount relies on the rows being the room's last messages.
    if (IsActiveInHierarchy()) {
        views.push_back(CreateMessage(room->Messages().back()));
    }
}

void ChatRoomView::OnFrame() {
    // Rows that are put in above would jump under a finger, so they wait until it lifts.
    if (!list.IsDragging() && list.ScrollPosition() < AT_THE_TOP) {
        EnableAnotherBatchOfMessages();
    }
    stuffAtTheTop.SetActive(HiddenCount() == 0 && !room->HasOlderMessages());
    loadingMoreMessages.SetActive(room->IsLoadingANewBatch());
    returnToBottomButton.SetActive(list.ContentLength() > list.ViewLength() &&
                                   list.ScrollPosition() < AWAY_FROM_THE_BOTTOM);
}

void ChatRoomView::EnableAnotherBatchOfMessages() {
    if (HiddenCount() > 0) {
        // Rows added above push the content down, so the distance to the bottom is kept instead of
        // the offset. At offset 0 of 1000, growing to 1600 gives offset 600, and the same row
        // stays in view.
        const float distanceFromBottom = list.ContentLength() - list.Offset();
        PrependBatch();
        list.SetOffset(list.ContentLength() - distanceFromBottom);
    } else if (std::exchange(scrolledToTop, false)) {
        room->LoadAnotherBatchOfMessages();
    }
}

void ChatRoomView::PrependBatch() {
    for (int added = 0; added < ChatRoom::MESSAGE_BATCH_SIZE && HiddenCount() > 0; ++added) {
        // Each new row lowers HiddenCount, so the index walks back in time: with 50 messages and
        // 20 rows it goes from 29 down to 10. Each row goes in above the one before it.
        views.push_back(CreateMessage(room->Messages()[HiddenCount() - 1]));
        views.back().SetSiblingIndex(FIXED_CHILDREN);
    }
    stuffAtTheTop.SetActive(HiddenCount() == 0 && !room->HasOlderMessages());
    list.LayOutNow();
}

Object ChatRoomView::CreateMessage(const Message& message) const {
    const Object view = Object::Instantiate(PrefabsUI::ClubChatMessagePrefab, list);
    view.RequireComponent<MessageView>()->Init(message, message.messageId == firstUnseenId);
    return view;
}

void ChatRoomView::AnimateScrollingDown() {
    const float from = list.ScrollPosition();
    // The time shrinks with the way left: from the middle it takes a quarter of a second.
    Run(Tween(SECONDS_FROM_TOP_TO_BOTTOM * (1 - from),
              [this, from](float share) { list.ScrollTo(Lerp(from, 1.f, share)); }));
}

REGISTER_COMPONENT(ChatRoomView);

}  // namespace game
