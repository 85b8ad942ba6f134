#pragma once

// All of these are stored as integers in bundles, configurations and the player profile.

enum class TriggerType { None, Trigger2D, Trigger3D, User3DTrigger, Photo3DTrigger };

/// Whether a trigger's settings are in a bundle that ships, in one that is downloaded, or built in.
enum class StorageType { None, BundleEmbeded, BundleRemote, Embeded };

/// Any other stored value counts as `Free`.
enum class TriggerAvailabilityType { None = 0, Free = 1, RewardedVideo = 3, ShareApp = 4 };

/// The library's groups.
enum class TriggerCategory { None, User, Slime, Trigger, Decorated };
