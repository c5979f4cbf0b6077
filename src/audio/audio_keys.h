/*
 * Holds the strings by which code asks for clips, sound groups and playlists, so that a name is
 * spelled in one place. A constant's own name may differ from its string, and the string is what
 * gets looked up: changing it means changing whatever is registered under it.
 */
#pragma once

namespace quendrix::audio {

/// The names of the clips and sound groups in assets/audio.
struct AudioKeys {
    struct Busses {
        static constexpr const char* UI = "UI";
        static constexpr const char* StadiumSounds = "StadiumSounds";
        static constexpr const char* CharacterInteractions = "CharacterInteractions";
    };

    static constexpr const char* InGame = "InGame";
    static constexpr const char* MainMenu = "MainMenu";
    // GameAudioController::PlayMusic compares with this text to let the ambiance through even with
    // music switched off.
    static constexpr const char* StadiumAmbiance = "StadiumAmbiance";

    static constexpr const char* Countdown1 = "Countdown_1";
    static constexpr const char* Countdown2 = "Countdown_2";
    static constexpr const char* CountdownScreen = "CountdownScreen";
    static constexpr const char* CoinIncrease = "CoinIncrease";
    static constexpr const char* ItemSelect = "ItemSelect";
    static constexpr const char* CommonButton = "CommonButton";
    static constexpr const char* BuyItem = "BuyItem";
    static constexpr const char* TabChange = "TabChange";
    static constexpr const char* PurchaseFailed = "PurchaseFailed";
    // The string is not the constant's name here, nor for MissionCompleted below.
    static constexpr const char* PurchaseSucceed = "PurchaseSuccessful";
    static constexpr const char* MissionCompleted = "Mission";
    static constexpr const char* ItemEquip = "ItemEquip";
    static constexpr const char* LevelProgress = "LevelProgress";
    // While this clip plays, the repeats scheduled by PlaySoundIterative stay silent.
    static constexpr const char* LevelCompleted = "LevelCompleted";
    static constexpr const char* Lose = "Lose";
    static constexpr const char* Victory = "Victory";

    static constexpr const char* BallSteal = "BallSteal";
    static constexpr const char* BallTap = "BallTap";
    static constexpr const char* Shoot = "Shoot";
    static constexpr const char* SlideTackle1 = "SlideTackle_1";
    static constexpr const char* SlideTackle2 = "SlideTackle_2";
    static constexpr const char* PlayerCharged = "Acceleration_1";
    static constexpr const char* PlayerOnCharge = "Acceleration_2_Loop";
    // Search the assets by the string: CharacterTackled asks for PlayerJump, and CharacterFalled
    // for PlayerFallingImpact.
    static constexpr const char* CharacterTackled = "PlayerJump";
    static constexpr const char* CharacterFalled = "PlayerFallingImpact";
    static constexpr const char* StartWhistle = "StartWhistle";
    static constexpr const char* Crossbar = "Crossbar";
    static constexpr const char* Goal = "Goaall";
};

/// The playlists. Each has one clip, of its own name.
struct PlayLists {
    // GameAudioController finds its playlists by these strings with std::map::at, so one with no
    // entry there throws std::out_of_range.
    static constexpr const char* InGame = "InGame";
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* StadiumAmbiance = "StadiumAmbiance";
};

} // namespace quendrix::audio
