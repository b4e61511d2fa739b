/*
 * Presents the goons that gained a level in a room painted in the club's colors. InitGoons finds
 * them by comparing levels, and switches the room on only if there are some. It then starts one
 * task for the paint and one for each goon; these run side by side, and the goons take turns by
 * waiting longer the later their position. OnDisabled releases the figures and labels that the
 * tasks spawned.
 */
#include "game/fights/end_screen/goon_level_up_handler.h"

#include <span>

#include "game/cloud/gateway/reads.h"
#include "game/core/art/color_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/strings.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

// The raised ones stand on the bench.
constexpr Vec3 GOON_POSITIONS_1_3_5[] = {{-1, 0, -0.3f},
                                         {0.35f, 0, -0.3f},
                                         {-2.35f, 0, -0.3f},
                                         {-0.25f, 0.64f, -1.5f},
                                         {-1.75f, 0.64f, -1.5f}};
constexpr Vec3 GOON_POSITIONS_2[] = {{-0.35f, 0, -0.3f}, {-1.65f, 0, -0.3f}};
constexpr Vec3 GOON_POSITIONS_4[] = {
    {-0.35f, 0, -0.3f}, {-2.25f, 0, -0.3f}, {0.55f, 0.64f, -1.5f}, {-1.45f, 0.64f, -1.5f}};
constexpr Vec3 CANVAS_POSITION{0, 1.2f, -0.3f};

constexpr Color CHAIRS_WITHOUT_A_CLUB{0.58f, 0.17f, 0.47f};
constexpr Color WALL_WITHOUT_A_CLUB{0.29f, 0.38f, 0.65f};

// In seconds.
constexpr float FIRST_TURN = 0.75f;
constexpr float TURN_LENGTH = 1;

std::span<const Vec3> GoonPositions(int count) {
    if (count == 2) {
        return GOON_POSITIONS_2;
    }
    if (count == 4) {
        return GOON_POSITIONS_4;
    }
    // One or three goons take the first places of the five, all on the floor; only a fourth and
    // fifth entry reach the bench. The position must stay below the count, and the count within
    // five.
    return GOON_POSITIONS_1_3_5;
}

// Whoever runs the club stores the index, so it may be anything.
Color ClubColor(int index) {
    const std::vector<Color>& palette = ColorManager::Colors().clubColors;
    // With 10 colors, -1 gives the first and 99 the last. The palette must not be empty, or the
    // upper bound would fall below the lower.
    return palette[std::clamp(index, 0, static_cast<int>(palette.size()) - 1)];
}

void Paint(const Prop& room, Color chairs, Color wall) {
    room.SetLook(room.GetLook().Paint("team", chairs.ToHex()).Paint("paint", wall.ToHex()));
}

}  // namespace

void GoonLevelUpHandler::InitGoons(const LineUp& goons,
                                   const std::array<int, TEAM_SIZE>& oldLevels) {
    std::vector<int> levelled;
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        if (goons[slot] && goons[slot]->Level() != oldLevels[slot]) {
            levelled.push_back(slot);
        }
    }
    if (levelled.empty()) {
        return;
    }
    SetActive(true);
    Run(PaintRoom());
    const int count = static_cast<int>(levelled.size());
    // Positions count only the goons that levelled: slots 0 and 3 take places 0 and 1 of the table
    // for two.
    for (int position = 0; const int slot : levelled) {
        Run(InstantiateSingleGoon(goons[slot], oldLevels[slot], position++, count));
    }
}

void GoonLevelUpHandler::OnDisabled() {
    goonsParent.ReleaseChildren();
    goonsLevelCanvas.ReleaseChildren();
}

Task<> GoonLevelUpHandler::PaintRoom() {
    // Painted before the read, so the room has its colors while waiting and keeps them if the read
    // fails or finds no club.
    Paint(room, CHAIRS_WITHOUT_A_CLUB, WALL_WITHOUT_A_CLUB);
    if (!PlayerProfileManager::instance->IsInClub()) {
        co_return;
    }
    const auto read = RealtimeSaveManager::ReadClub(PlayerProfileManager::instance->ClubId());
    co_await read.Settled();
    if (read.Succeeded() && read.Result()) {
        const ClubEmblemIndexes emblem = read.Result()->clubEmblemIndexes;
        Paint(room, ClubColor(emblem.primaryColorIdx), ClubColor(emblem.quinaryColorIdx));
    }
}

Task<> GoonLevelUpHandler::InstantiateSingleGoon(Handle<GoonScript> goon, int oldLevel,
                                                 int position, int count) {
    const Figure figure(Self().Spawn("goonFigure", goonsParent));
    figure.SetLook(goon->DressedLook(false));
    figure.SetPosition(GoonPositions(count)[position]);

    const Text label(Self().Spawn("levelLabel", goonsLevelCanvas));
    // Shows the gain, not the new level: from 4 to 6 reads "4 + 2".
    label.Set(fmt::format("{} {}<color=#B2DE1C> + {}", Strings::Level(), oldLevel,
                          goon->Level() - oldLevel));
    // If the camera gives no screen point, the label stays where it was spawned.
    if (const auto top =
            goonsLevelCanvasCamera.WorldToScreen(figure.Position() + CANVAS_POSITION)) {
        label.SetScreenCenter(*top);
    }

    // Position 0 starts after 0.75 seconds and position 1 after 1.75, just as the turn before it
    // ends.
    co_await RealSeconds(FIRST_TURN + static_cast<float>(position) * TURN_LENGTH);
    figure.SetBool("Upgrade", true);
    co_await RealSeconds(TURN_LENGTH);
    figure.SetBool("Upgrade", false);
    figure.SetBool("Cheering", true);
}

REGISTER_COMPONENT(GoonLevelUpHandler);

}  // namespace game
