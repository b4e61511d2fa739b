#pragma once

namespace game {

// Each effect is the file of the same name in assets/sounds/effects.
enum class Sound {
    LevelUp,
    BackClick,
    BuyFromShop,
    DefaultClick,
    LeftRight,
    OnOff,
    EquipItem,
    StarUp,
    Error,
    Defeat,
    Draw,
    Victory,
    BodyDrop,
    GamePunch1,
    GamePunch2,
    GamePunch3,
    Swing1,
    Swing2,
    AssignGoon,
    BuyBuilding,
    CreateOrJoinClub,
    MissionComplete,
    NewMission,
    BadEvent,
    GoodEvent,
    CollectCashAllBuildings,
    CollectCashOneBuilding,
    VehicleHorn1,
    RemoveGoon,
    VehicleHorn2,
    VehicleHorn3,
    GamePunch4,
    GamePunch5,
    GamePunch6,
    GamePunch7,
    Swing3,
    Message,
};

}  // namespace game
