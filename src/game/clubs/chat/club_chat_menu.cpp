/*
 * Shows either the club's room or the global one and sends what the player types to the room in
 * view. The flag globalChatIsOpen picks the room, the timer and the limit, so the send button, its
 * text and SendMessage agree once SwitchTo has changed it. Opening the screen goes through
 * SwitchTo(false), so it starts on the club's room. From then on OnFrame keeps the button, the
 * cooldown text and the keyboard height current.
 */
#include "game/clubs/chat/club_chat_menu.h"

#include "engine/platform/screen.h"
#include "engine/text/markup.h"
#include "engine/text/text_tools.h"
#include "game/cloud/gateway/club_saves.h"
#include "game/clubs/chat/club_chat_manager.h"
#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/clubs/views/your_club.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"

namespace game {

void ClubChatMenu::OnCreated() {
    auto& chat = *ClubChatManager::instance;
    clubChat->SetRoom(chat.clubRoom);
    globalChat->SetRoom(chat.globalRoom);
    // The room and the club's record can arrive in either order, and UpdateUI draws from both, so
    // each event redraws.
    chat.clubRoom.OnEntered.Add(this, [this] { UpdateUI(); });
    YourClub::instance->OnClubLoaded.Add(this, [this] { UpdateUI(); });

    // Left open under another screen, it would mark messages as seen.
    const auto& scene = *ReferenceManager::instance;
    for (const Button& leave : {Find<Button>("closeButton"), scene.CityButton(), scene.ShopButton(),
                                scene.FightButton(), scene.GoonsButton(), scene.ClubsButton()}) {
        leave.OnClick(this, [this] { SetActive(false); });
    }
    Find<Button>("findAClubButton").OnClick(this, [] {
        ReferenceManager::instance->ClubsButton().Click();
    });
    Find<Button>("clubButton").OnClick(this, [this] { SwitchTo(false); });
    Find<Button>("globalButton").OnClick(this, [this] { SwitchTo(true); });
    sendMessageButton.OnClick(this, [this] { SendMessage(); });
    messageInputField.OnSubmitted(this, [this](const std::string&) { SendMessage(); });
}

void ClubChatMenu::SwitchTo(bool global) {
    // Set before UpdateUI, which finds its room by this flag through Room().
    globalChatIsOpen = global;
    Self().Set("globalChatIsOpen", global);
    clubChat->SetActive(!global);
    globalChat->SetActive(global);
    UpdateUI();
    if (global) {
        globalChat->EnableTheLastBatchOfMessages();
    } else {
        // The last seen id is read here, before the next OnFrame has SaveSeen mark the room as
        // seen. Read later, it could no longer tell where the new messages begin.
        clubChat->EnableTheLastBatchOfMessages(ClubChatManager::instance->ClubLastSeenMessageId());
    }
}

void ClubChatMenu::UpdateUI() const {
    // A club id of 0 stands for no club. CanSend tests the same value, so nothing can be sent
    // while this notice is up.
    noClub.SetActive(Room().ClubId() == 0);
    const ClubFirebasePart& club = YourClub::instance->clubFirebasePart;
    clubChat->Self().GetComponentInChildren<SetIndexAsUV>()->ShowClub(club);
    welcomeText.Set(
        fmt::format("WELCOME TO THE HUMBLE BEGINNINGS OF\n<color=#FFB800>{}</color>\nCLUB CHAT",
                    EscapeMarkup(club.clubName)));
}

void ClubChatMenu::OnFrame() {
    // Runs on each frame in which the club's room is shown, so a message that arrives while the
    // player is looking counts as seen too.
    if (!globalChatIsOpen) {
        ClubChatManager::instance->SaveSeen();
    }
    sendMessageButton.SetInteractable(CanSend());
    Self().Set("sendText", Timer().ButtonText(MaxMessagesPerMinute(), Time::RealNow()));
    Self().Set("keyboardHeight", Screen::KeyboardHeight());
}

// The message appears when its record comes back through the room.
void ClubChatMenu::SendMessage() {
    const Message message{.content = messageInputField.GetText(),
                          .userId = PlayerProfileManager::instance->FirebaseId()};
    // Submitting the input field gets here without the button, so the limit is tested again.
    // Trimming serves this test alone: a line of spaces is dropped, but other text is sent with
    // its spaces.
    if (!CanSend() || Trimmed(message.content).empty()) {
        return;
    }
    messageInputField.SetText("");
    // Counted when sent, not when the record comes back, so a second submit right after this one
    // already meets the new count.
    Timer().CountMessage(Time::RealNow());
    RealtimeSaveManager::SaveClubChatMessage(Room().ClubId(), message.ToJson());
    AudioController::PlaySound(Sound::Message);
    (globalChatIsOpen ? globalChat : clubChat)->AnimateScrollingDown();
}

const ChatRoom& ClubChatMenu::Room() const {
    const auto& chat = *ClubChatManager::instance;
    return globalChatIsOpen ? chat.globalRoom : chat.clubRoom;
}

int ClubChatMenu::MaxMessagesPerMinute() const {
    // The role is read anew on each call, so a promotion works within the running minute: a member
    // who has sent 3 of 3 and becomes an officer can send 2 more.
    const ClubMemberRole role = PlayerProfileManager::instance->ClubRole();
    return globalChatIsOpen ? ClubMessageTimer::GLOBAL_MAX_MESSAGES_PER_MINUTE
                            : ClubMessageTimer::ClubMaxMessagesPerMinute(role);
}

bool ClubChatMenu::CanSend() const {
    return Room().ClubId() != 0 && Timer().CanSend(MaxMessagesPerMinute(), Time::RealNow());
}

REGISTER_COMPONENT(ClubChatMenu);

}  // namespace game
