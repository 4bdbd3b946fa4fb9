#pragma once

enum class RuntimePlatform {
    MacPlayer,
    WindowsPlayer,
    IosPlayer,
    Android,
    LinuxPlayer,
    WebPlayer,
    StorePlayerX86,
    StorePlayerX64,
    StorePlayerArm,
    Other,
};

/// The game is the phone's game wherever it runs, so one set of bundles and patches serves all.
inline constexpr RuntimePlatform kRunningPlatform = RuntimePlatform::Android;

/// Says what kind of build this is.
struct PlatformFlags {
    static constexpr bool IsAndroid = true;
    static constexpr bool IsEditor = false;
    static constexpr bool IsiOS = false;
    static constexpr bool IsStandardAlone = false;
    static constexpr bool IsWin = false;
    static constexpr bool IsWebGL = kRunningPlatform == RuntimePlatform::WebPlayer;
};
