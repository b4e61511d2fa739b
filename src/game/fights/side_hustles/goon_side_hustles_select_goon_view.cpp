/*
 * Passes taps on one goon's row to GoonSideHustlesView, which decides whether the goon is picked
 * or dropped for the hustle in view. The row itself only fills in the goon's details and plays the
 * sounds.
 */
#include "game/fights/side_hustles/goon_side_hustles_select_goon_view.h"

#include "game/core/audio/audio_controller.h"
#include "game/fights/side_hustles/goon_side_hustles_view.h"
#include "game/goons/model/goon_script.h"

namespace game {

REGISTER_COMPONENT(GoonSideHustlesSelectGoonView);

void GoonSideHustlesSelectGoonView::OnCreated() {
    WorkerRow::OnCreated();
    removeOverlay.OnClick(this, [this] {
        AudioController::PlaySound(Sound::RemoveGoon);
        GoonSideHustlesView::instance->RemoveGoon(*goonScript);
    });
}

void GoonSideHustlesSelectGoonView::SetGoon(Handle<GoonScript> goon, bool selected) {
    ShowGoon(goon);
    Self().Set("level", goon->Level());
    Self().Set("xp", goon->XP());
    removeOverlay.SetActive(selected);
}

void GoonSideHustlesSelectGoonView::Assign() {
    const bool accepted = GoonSideHustlesView::instance->AssignGoon(*goonScript);
    // The sound follows the answer, so a goon that is refused gives the error sound and the row
    // needs no check of its own.
    AudioController::PlaySound(accepted ? Sound::AssignGoon : Sound::Error);
}

void GoonSideHustlesSelectGoonView::Recall() {
    AudioController::PlaySound(Sound::RemoveGoon);
    goonScript->RecallFromWorkplaceAndUpdateHolders();
    // Drawn again because the goon has just left its workplace.
    ShowGoon(goonScript);
}

}  // namespace game
