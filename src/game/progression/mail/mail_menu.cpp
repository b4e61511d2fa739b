/*
 * Draws the mailbox page: a row for each letter of the chosen list, and a notice when that list is
 * empty. The lists belong to MailManager; the page keeps just the choice, in the property
 * showsPlayerMail, and reads the letters afresh at each redraw. A click on a row hands its letter
 * to MailManager::Open, whose change event comes back to the page and redraws it.
 */
#include "engine/text/markup.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/content/content_holder.h"
#include "game/core/text/strings.h"
#include "game/goons/lists/row_pool.h"
#include "game/progression/mail/mail_manager.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

// One mail (MailRow.qml). It shows as many rewards as it has cells, and pays them all.
class MailHolder : public Component {
public:
    using Component::Component;

    // Rows are filled again with other letters, so each part is set on every call, also the ones
    // that this letter lacks. With three cells and one reward, cell 0 shows it and cells 1 and 2
    // are hidden.
    void SetMail(const Mail& shown) {
        mail = shown;
        Self().Set("small", mail.IsSmall());
        titleText.SetPlain(mail.title);
        messageText.SetPlain(mail.message);
        infoButton.SetActive(mail.HasInfo());
        for (std::size_t index = 0; index < contentHolders.size(); ++index) {
            contentHolders[index]->SetActive(false);
            if (index < mail.contents.size()) {
                contentHolders[index]->SetContent(mail.contents[index]);
            }
        }
    }

private:
    void OnCreated() override {
        // The handler reads the row's letter at the click, so it needs no renewal when the row is
        // refilled. Open takes its argument by value, because its change event can refill this
        // very row while it is still at work.
        mainButton.OnClick(this, [this] { MailManager::instance->Open(mail); });
        infoButton.OnClick(this, [this] {
            CreatePanel::CustomInfoPopup(EscapeMarkup(mail.infoTitle), EscapeMarkup(mail.info));
        });
    }

    Mail mail;

    Text titleText = Find<Text>("titleText");
    Text messageText = Find<Text>("messageText");
    Button infoButton = Find<Button>("infoButton");
    Button mainButton = Find<Button>("mainButton");
    std::vector<Handle<ContentHolder>> contentHolders =
        Self().GetComponentsInChildren<ContentHolder>();
};

// The mail page. It shows the list that was last chosen, or that last changed.
class MailMenu : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        playerMailButton.OnClick(this, [this] { UpdateUI(true); });
        systemMailButton.OnClick(this, [this] { UpdateUI(false); });
        LoadManager::WhenLoaded(this, [this] {
            // The page may be made after mail has come.
            if (const std::optional<bool> last = MailManager::instance->LastChanged()) {
                Self().Set("showsPlayerMail", *last);
            }
            MailManager::instance->OnListChanged.Add(
                this, [this](bool isPlayerMail) { UpdateUI(isPlayerMail); });
        });
    }

    void OnEnabled() override {
        if (LoadManager::IsGameLoaded()) {
            UpdateUI(Property<bool>("showsPlayerMail"));
        }
    }

    void UpdateUI(bool isPlayerMail) {
        Self().Set("showsPlayerMail", isPlayerMail);
        // A hidden page only notes the choice; OnEnabled draws it when the page is shown.
        if (!IsActiveInHierarchy()) {
            return;
        }
        const std::vector<Mail>& mails = MailManager::instance->List(isPlayerMail);
        FillRows(mailHolders, "MailRow", grid, mails,
                 [](MailHolder& row, const Mail& mail) { row.SetMail(mail); });
        noNewMailText.Set(Strings::NoNewMail());
        noNewMailText.Parent().SetActive(mails.empty());
    }

    std::vector<Handle<MailHolder>> mailHolders;

    Object grid = Find("grid");
    Text noNewMailText = Find<Text>("noNewMailText");
    Button playerMailButton = Find<Button>("playerMailButton");
    Button systemMailButton = Find<Button>("systemMailButton");
};

}  // namespace

REGISTER_COMPONENT(MailHolder);
REGISTER_COMPONENT(MailMenu);

}  // namespace game
