#pragma once

// The numbers and names that the game and the platform layer agree on. In the argument texts a flag is "1" or "0",
// and nothing is escaped.

/// What the game asks of the platform layer. The comment gives the argument text, then the answer if there is one.
namespace ActionCode {
enum : int {
    kOpenLink = 1,                 ///< link
    kSendMail = 2,                 ///< recipient|subject|body|attachment
    kAskYesNo = 3,                 ///< [title|]text; reports the DialogButton
    kAlbumFolder = 5,              ///< album name -> folder
    kShowMessage = 7,              ///< [title|]text
    kSharePhoto = 8,               ///< page|picture|message
    kSplashFinished = 14,          ///< (none)
    kLeave = 16,                   ///< (none); reports ReportType::kQuit
    kPictureSaved = 17,            ///< path
    kFeedbackDetails = 18,         ///< (none) -> the end of the feedback mail's subject, and its body
    kShowMoreGamesButton = 19,     ///< x,y,width,height,kind,app id,link
    kHideMoreGamesButton = 20,     ///< (none)
    kUpdateMoreGames = 21,         ///< folder,flag,app id
    kCheckRating = 22,             ///< title,message,link,flag; the platform decides whether to ask
    kPromptForRating = 23,         ///< title,message,link,flag; the player asked
    kSetMoreGamesFolder = 24,      ///< folder
    kShowMoreGames = 25,           ///< app id,link
    kAskThreeButtons = 27,         ///< text, or title|text|button[|button[|button]]; reports the DialogButton
    kListFolder = 28,              ///< folder|ending -> names, each followed by "|"
    kShowAward = 29,               ///< title|text
    kPickPicture = 30,             ///< text|five flags|extra; reports the picture
    kBackPressed = 32,             ///< (none) -> "1" when the platform used the key
    kDeviceType = 33,              ///< (none) -> name
    kAlbumSaveEnded = 34,          ///< (none)
    kTemporaryFolder = 40,         ///< (none) -> the writable folder, ending in "/"
    kAnalyticsEvent = 43,          ///< name[,value...]
    kStartRecording = 45,          ///< five recorder settings
    kStopRecording = 46,           ///< (none)
    kPlayRecording = 47,           ///< playback setting
    kStopPlayingRecording = 48,    ///< flag
    kClearNotifications = 49,      ///< (none)
    kAddNotification = 50,         ///< message|seconds|flag|extra
    kPlayRewardVideo = 51,         ///< (none); reports started, rewarded (when earned), closed
    kIsRewardVideoReady = 52,      ///< (none) -> "1"
    kShowForParents = 63,          ///< app id|link
    kIsNetworkAvailable = 64,      ///< (none) -> "Y"
    kStoreName = 78,               ///< (none) -> name
    kIsMoreGamesEnabled = 79,      ///< (none) -> "0" when disabled
    kUptime = 80,                  ///< (none) -> seconds
    kReportMoreGamesClicks = 83,   ///< flag
    kReportRateClicks = 86,        ///< flag
    kReportMoreGamesEvents = 89,   ///< (none)
    kPlayVideo = 90,               ///< file|button picture|rectangle|rectangle; reports when the video ends
    kIsWifiAvailable = 104,        ///< (none) -> "Y"
    kSystemName = 106,             ///< (none) -> name
    kDeviceStyle = 107,            ///< (none) -> name
    kLocalizedText = 114,          ///< key -> text
    kShowSignInButton = 115,       ///< (none)
    kHideSignInButton = 116,       ///< (none)
    kVibrate = 117,                ///< (none)
    kFirstHubVisit = 123,          ///< (none)
    kChannel = 126,                ///< (none) -> name
    kImpactFeedback = 133,         ///< strength
    kAnnounceNativeVersion = 136,  ///< version -> "Y" when accepted
    kHasPermissions = 6000,        ///< number,number... -> "Y"
    kRequestPermissions = 6001,    ///< number,number...; reports ReportType::kPermissionsAnswered
};
}  // namespace ActionCode

/// The reports that the bridge handles itself. Any other type answers the latest callback call.
namespace ReportType {
enum : int {
    kQuit = 16,
    kVideoRewarded = 53,
    kVideoStarted = 54,
    kVideoClosed = 55,
    kNamedEvent = 56,  ///< The text is "event name,value".
    kMoreGamesShown = 68,
    kMoreGamesClosed = 69,
    kMoreGamesSelected = 70,
    kOverlayClosed = 76,  ///< Restores sound, as kRestoreSound does.
    kSilenceSound = 94,
    kRestoreSound = 95,
    kPermissionsAnswered = 6002,
};
}  // namespace ReportType

/// A report with this result is a low-memory warning whatever its type, so no answer may use the number.
inline constexpr int kLowMemoryResult = 15;

/// The result of a platform dialog. In a yes/no question the first button is yes.
namespace DialogButton {
enum : int { kDismissed = -1, kFirst = 0, kSecond = 1, kThird = 2 };
}  // namespace DialogButton

/// Custom events that the bridge posts, 0.1 s after the report behind them.
namespace BridgeEvent {
/// User data: an engine::Value holding the report's result.
inline constexpr const char* kVideoRewarded = "kvGetFreeRewardNotif";
/// No user data. Every node that holds a touch ends it.
inline constexpr const char* kVideoInterruptsTouches = "_kvGetFreeStartedDQBase";
/// User data: an engine::Value holding the report's text. Arrives only once the video has closed.
inline constexpr const char* kVideoStarted = "kvGetFreeStartedNotif";
/// User data: an engine::Value holding the report's text.
inline constexpr const char* kVideoClosed = "kvGetFreeClosedNotif";
/// User data: the C text "show", "close" or "selected".
inline constexpr const char* kMoreGames = "kvMoreGameEvent";
/// User data: an engine::Value holding the granted permission numbers, or an empty text.
inline constexpr const char* kPermissionsAnswered = "kvAndroidPermissionNotif";
}  // namespace BridgeEvent

/// Permissions that the platform layer can be asked for. They travel as their numbers.
enum class AndroidPermission : int { ReadStorage = 0, WriteStorage = 1, Camera = 2, RecordAudio = 3 };
