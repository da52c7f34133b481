#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/BridgeCodes.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class Action;
class Image;
class Node;
class ParticleEmitter;
class RenderTexture;
class Scene;
class Texture;
}  // namespace engine

/// How often the viewport's offset enters a conversion from design points to screen pixels.
enum class DQAlignment { OffsetOnce = 0, NoOffset = 1, OffsetTwice = 2 };

/// A node of a bezier path. The handles are positions, not offsets.
struct DQBezierNode {
    engine::Vec2 position;
    engine::Vec2 incoming;
    engine::Vec2 outgoing;
};

/// The game's shared helpers and its way to the platform layer. Each section has its own DQUtils*.cpp.
///
/// Main thread only, except the text and file-name helpers, which keep no state. A `const char*` parameter may be null
/// unless it is the text being worked on.
class DQUtils {
public:
    DQUtils() = delete;

    // The keys of the store that the bridge writes, all of them numbers.
    static constexpr const char* kMusicMuteKey = "isBGMusicMute";
    static constexpr const char* kEffectMuteKey = "isEffectMute";
    /// True until the second launch starts, and true until the first one does.
    static constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
    static constexpr const char* kNeverStartedKey = "isFirstRunAfterInstall2";
    static constexpr const char* kNativeVersionAcceptedKey = "IsNewKavrelAndroidNativeVersion";
    static constexpr const char* kStoredKeys[] = {kMusicMuteKey, kEffectMuteKey, kFirstRunKey, kNeverStartedKey,
                                                  kNativeVersionAcceptedKey};

    // ---- Time, chance and the click throttle ----

    /// The wall clock.
    static std::int64_t millisecond();
    /// The local date as "20260131", and with the time as "20260131235959".
    static std::string getSystemYMD();
    static std::string getSystemYMDHMS();

    /// Seeds randomInt() with the current second.
    static void randomize();
    /// From 0 to |n| - 1; 0 when n is 0.
    static int randomInt(int n);

    /// True the first time for a key, and then when more than `intervalMs` have passed since it was last true. The
    /// time is the steady one, so a wall clock set back or on never blocks a tap for longer.
    static bool canClick(std::string_view key, std::int64_t intervalMs);

    /// Runs `callback` once after `delay` seconds, whatever becomes of the caller's node or scene.
    static void delayExecute(float delay, std::function<void(float)> callback);

    // ---- Text ----

    /// Replaces the first occurrence: in place, answering whether there was one, or in a copy.
    static bool replace(std::string& text, std::string_view searched, std::string_view replacement);
    [[nodiscard]] static std::string replace(const char* text, std::string_view searched, std::string_view replacement);
    /// Replaces until no occurrence is left, including those a replacement forms with its neighbours. A replacement
    /// that itself holds the searched text gets a single pass.
    static bool replaceAll(std::string& text, std::string_view searched, std::string_view replacement);
    [[nodiscard]] static std::string replaceAll(const char* text, std::string_view searched,
                                                std::string_view replacement);

    /// Appends `value` padded with zeros to `width` characters, sign included: "007", "-01".
    static void stringAddInt(std::string& text, int value, int width);
    [[nodiscard]] static std::string stringAddInt(const char* prefix, int value, int width);

    static bool startWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool endWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool equals(std::string_view a, std::string_view b) { return a == b; }

    /// Appends the items between runs of any of the `separators`. A leading run gives an empty item, a trailing none.
    static void split(std::string_view text, std::string_view separators, std::vector<std::string>& items);

    /// Reads "{x,y}". Without a comma, `x` and `y` keep their values.
    static void parsePositionCString(const char* text, float& x, float& y);
    static void parsePositionString(std::string_view text, float& x, float& y);
    /// Reads "r|g|b"; black when a bar is missing.
    static engine::Color3 parseColorString(std::string_view text);
    /// Appends the numbers of "1,2,3".
    static void parseIntString(std::string_view text, std::vector<int>& values);

    // ---- File names ----

    /// "frame001.png", "frame002.png"... The caller frees the list with deleteFileList().
    static char** createFileList(std::string_view prefix, int count, int first, int width);
    static void deleteFileList(char** list, int count);
    /// "photo007.png", or with another `ending`.
    static std::string createFileName(std::string_view prefix, int number, int width, const char* ending = nullptr);
    /// "tile02-15.png".
    static std::string createFileNameSuffix(std::string_view prefix, int a, int b, int width);

    /// "btn_pressed.png" to "btn.png": erases from the suffix up to the extension.
    static std::string removeFileSuffix(std::string_view name, std::string_view suffix);
    /// "btn.png" to "btn_pressed.png", replacing the suffix if the name has it already.
    static std::string addFileSuffix(std::string_view name, std::string_view suffix, std::string_view extra = {});
    static std::string addFileSuffix(std::string_view name, std::string_view suffix, int extra);

    /// The folder with its final '/', and what follows it.
    static std::string getFilePath(std::string_view path);
    static std::string getFileName(std::string_view path);
    /// The number in "pics/12.png"; -1 for a path without a folder or an extension.
    static int getFileNameNo(std::string_view path);

    // ---- Files and folders ----

    /// Orders of getFolderFiles().
    enum FolderOrder : int { kUnsorted = 0, kAscending = 1, kReversed = 2 };

    /// A relative path is looked up on the search paths.
    static bool fileExists(std::string_view path);
    /// The writable folder or a sub-folder of it, which is created. Ends in '/'.
    static std::string getWritableFolderPath(const char* subFolder = nullptr);
    static std::string getCachesFolderPath(const char* subFolder = nullptr);
    /// Where the platform layer wants the game's pictures. Ends in '/'.
    static std::string getTemporaryFolderPath();
    /// 0 when the file was removed, else -1.
    static int deleteFile(const std::string& path);
    /// On failure the target stays as it was. A file longer than any picture is not copied.
    static bool copyFile(const std::string& source, const std::string& target);
    /// Appends the paths of the folder's files with that ending, then puts the whole list in `order`.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& files, std::string_view ending,
                               int order);

    // ---- Sound ----
    // Effects play at their volume times the mixer's master volume; the music ignores it. An audio id of -1 is none.

    /// Loops `file`, unless it is the music already. Answers its audio id.
    static int playBackgroundMusic(const std::string& file, float volume = 1);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    static int getBackgroundMusicId();

    /// The player's two switches, kept in the store.
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);

    /// Registers and preloads an effect. A key may be registered twice; the first entry wins.
    static void addEffect(const std::string& key, const std::string& file);
    static void addEffect(const std::string& file);
    static void addEffectOnce(const std::string& file);
    /// The file's name without folder and extension.
    static std::string getEffectKeyByFileName(std::string_view file);
    static int getEffectIndexByKey(std::string_view key);
    static std::string getEffectFileNameByKey(std::string_view key);
    /// Stops and unloads an effect, which stays registered.
    static void releaseEffect(const std::string& file);
    static void releaseEffectByKey(std::string_view key);
    /// Stops, unloads and unregisters effects. A list of arguments ends at a null.
    static void clearAllEffectExcept(const std::vector<std::string>& files);
    template <class... More>
    static void clearAllEffectExcept(const char* first, More... more) {
        clearAllEffectExcept(textsBeforeNull({first, more...}));
    }
    static void clearEffect();
    static void clearAllEffect();

    /// Each answers the audio id. The forced forms do not look at the mute switch first.
    static int playEffect(std::string_view key, bool loop = false, float volume = 1);
    static int playEffectByIndex(int index, bool loop = false, float volume = 1);
    static int playEffectForce(std::string_view key, bool loop = false, float volume = 1);
    static int playEffectForceByIndex(int index, bool loop = false, float volume = 1);

    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    /// These spare the music. A list of arguments ends at a 0 after the first.
    static void stopAllEffect();
    static void pauseAllEffect();
    static void resumeAllEffect();
    static void stopAllEffectExcept(const std::vector<int>& ids);
    template <class... More>
    static void stopAllEffectExcept(int first, More... more) {
        stopAllEffectExcept(idsBeforeZero(first, {more...}));
    }
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);

    /// Silences everything while the platform shows something of its own; the sounds run on.
    static void pauseGameSound();
    static void resumeGameSound();
    /// Pauses everything while the game is in the background.
    static void pauseSound3x();
    static void resumeSound();

    /// Fades a sound or the music after `delay` seconds. Answers the key that breakEffectVolumeFade() takes.
    static std::string setEffectVolumeFadeTo(int id, float duration, float toVolume, float delay = 0,
                                             bool stopAtEnd = false, std::function<void()> callback = {});
    static std::string stopEffectFadeOut(int id, float duration, float delay = 0, std::function<void()> callback = {});
    /// Leaves the volume where it is; the callback does not run.
    static void breakEffectVolumeFade(const std::string& key);

    // ---- Geometry ----

    static int design2RuntimeX(int x, DQAlignment alignment = DQAlignment::OffsetOnce);
    static int design2RuntimeY(int y, DQAlignment alignment = DQAlignment::OffsetOnce);
    static int design2RuntimeW(int width);
    static int design2RuntimeH(int height);
    static float runtime2DesignW(int width);
    static float runtime2DesignH(int height);

    static constexpr float radianToDegree(float radians) { return engine::toDegrees(radians); }
    static constexpr float degreeToRadian(float degrees) { return engine::toRadians(degrees); }
    /// The slope of the line through both points, from -pi/2 to pi/2.
    static float twoPointRadian(engine::Vec2 p, engine::Vec2 q);
    /// The direction from q to p, counter-clockwise from the x axis. Equal points give half a turn.
    static float twoPointRadianNormal(engine::Vec2 p, engine::Vec2 q);
    static float twoPointDegreeNormal(engine::Vec2 p, engine::Vec2 q);
    /// The smaller angle between two directions.
    static float subDegree(float a, float b);
    /// Scales a rectangle about its centre.
    static engine::Rect& zoomRect(engine::Rect& rect, float factor);

    /// A list that owns its points.
    using PointArray = std::vector<engine::Vec2*>;
    static PointArray* clonePointArray(const PointArray* points);
    static void clearPointArray(PointArray* points);
    /// Clears the list and deletes it.
    static void releasePointArray(PointArray* points);

    // ---- Nodes ----

    /// Replaces the running scene, through a fade unless `fadeSeconds` is 0.
    static void showScene(engine::Scene* scene, float fadeSeconds);
    static void showScene(engine::Scene* transition);

    static engine::Rect calculateAABBInWorld(engine::Node* node);
    static engine::Rect combineAABBInWorld(const engine::Rect& rect, engine::Node* node);
    /// The box around all the nodes up to the first null.
    template <class... More>
    static engine::Rect combineAABBInWorld(engine::Node* first, More... more) {
        return boxAroundNodes({first, more...});
    }

    /// Moves the anchor and keeps the node in place; only the second form allows for rotation and skew.
    static void setNodeAnchorPoint(engine::Node* node, engine::Vec2 anchor);
    static void setNodeAnchorPoint2(engine::Node* node, engine::Vec2 anchor);

    /// False when the node or any ancestor is hidden.
    static bool isVisibleInParent(engine::Node* node);
    /// These search all descendants, a node's own children before theirs.
    static engine::Node* findChildByTag(engine::Node* node, int tag);
    static engine::Node* findChildByNameStartWith(engine::Node* node, std::string_view prefix);

    static engine::Vec2 getNodeToWorldScale(engine::Node* node);
    static float getNodeToWorldRotation(engine::Node* node);
    static engine::Vec2 getNodeToWorldRotationXY(engine::Node* node);

    /// Adds a particle effect, named after its file, at `position` or at the centre of the parent's content. Null when
    /// the file cannot be read. Defined in framework/, because it asks the touch mixin for that centre.
    static engine::ParticleEmitter* playParticle(const std::string& file, engine::Node* parent, int zOrder,
                                                 bool autoRemove, bool atCentre, engine::Vec2 position = {},
                                                 float scale = 1, float rotation = 0);

    // ---- Bezier path files ----
    // Each reader answers one list per curve of the file; a curve that names a missing node gives an empty list.

    static std::vector<std::vector<DQBezierNode>> preReadBezierPlist(const std::string& file);
    /// Points about `spacing` apart, each segment's length being estimated from `samples` points. A file with a segment
    /// of no finite length, or whose curves give more than some sixteen thousand points in all, is logged as damaged
    /// and gives none.
    static std::vector<std::vector<engine::Vec2>> readBezierPonitsFromPlist(const std::string& file, int spacing,
                                                                            int samples);
    /// Appends the points of one segment, without its end point; a few thousand at most. False, appending none, when
    /// the segment has no finite length.
    static bool getPointVector(std::vector<engine::Vec2>& points, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2,
                               engine::Vec2 p3, int spacing, int samples);
    /// A placement, then one move of `duration` seconds per segment. With `closed` the last leads to the first node.
    static std::vector<std::vector<engine::Ref<engine::Action>>> readBezierActionPlist(const std::string& file,
                                                                                       float duration, bool closed);

    // ---- Screenshots ----
    // There is one last screenshot at a time: a captured image or a picture file.

    /// True while a capture draws; whether it is in screen pixels; and where it has put the captured node.
    static inline bool s_isCaptureScreen = false;
    static inline bool s_isCaptureScreenFrameSize = false;
    static inline engine::Vec2 s_isCaptureScreenOffset;

    /// Photographs the part of `node` under `rect` (the visible rectangle when it has no width), at one pixel per point
    /// or, with `screenPixels`, at the size it has on the screen.
    static engine::Texture* captureScreen(engine::Node* node, const engine::Rect& rect, bool screenPixels);
    static engine::Texture* captureScreen(engine::Node* node, bool screenPixels);
    static engine::Texture* captureScreenFromRender(engine::RenderTexture* render);
    static engine::Texture* captureScreenFromFile(const std::string& path);
    static engine::Image* getLastScreenShotImage();
    static engine::Texture* getLastScreenShotTexture();
    static void releaseLastScreenShot();

    /// Writes a PNG or JPEG, by the path's extension, without alpha when `rgb` is set. Answers whether it did.
    static bool saveLastScreenShot(const std::string& path, bool rgb, bool unpremultiply);
    /// Writes "screenshot" into the temporary folder. Answers its path, or an empty text on failure.
    static std::string saveLastScreenShot(bool jpeg, bool unpremultiply);
    static void saveLastScreenShotToSystemAlbum(const char* album, bool jpeg, bool unpremultiply);

    // ---- The bridge ----

    /// Receives the result and text of a report.
    using ActionCallback = std::function<void(int result, const char* text)>;

    /// Called once at launch.
    static void start();
    /// True throughout the first launch after installation.
    static bool isFirstRunAfterInstall();
    /// True only in the first launch, before start().
    static bool isInstallRun();
    static void setKavrelNativeAndroidVersion(int version);
    /// Whether the platform layer has ever accepted the native version.
    static bool isUseNewAndroidAdRule();
    /// Called on each return to the foreground. This platform has nothing to do then.
    static void onAppResume(bool /*newSession*/) {}

    /// The three kinds of call; `code` is an ActionCode.
    static void callaction_void(int code, std::string_view text = {});
    static std::string callaction_retstr(int code, const char* text = nullptr);
    /// There is one pending callback. It receives every unhandled report, a frame later, until it is replaced.
    static void callaction_void_callback(int code, int request, std::string_view text, ActionCallback callback);
    static void clearActionCallback();
    /// The code of the latest callback call; -1 before the first.
    static int getLastActionCallbackType();
    /// Acts on the latest report if its type is a ReportType, and answers whether it was.
    static bool handleActionCallback(const std::string& text);

    // ---- Platform services ----

    /// A message takes the place of the pending callback, as every callback call does.
    static void showMessage(std::string_view text);
    static void showMessage(const char* title, std::string_view text);
    static void showMessageYesNo(std::string_view text, int request, ActionCallback callback);
    static void showMessageYesNo(const char* title, std::string_view text, int request, ActionCallback callback);
    static void showMessage3Button(std::string_view text, int request, ActionCallback callback);
    static void showMessage3Button(const char* title, std::string_view text, std::string_view button1,
                                   const char* button2, const char* button3, int request, ActionCallback callback);
    static void showAwardDialog(std::string_view title, std::string_view text);
    static void showForParentDialog(std::string_view appId, std::string_view link);

    /// With `prompt` the player asked to rate; without, the platform decides whether to ask her.
    static void callRating(bool prompt, const char* title, std::string_view message, std::string_view link, bool flag);
    static void checkRatingOnStartup(const char* title, std::string_view message, std::string_view link, bool flag);
    static void firstTimeRating(const char* title, std::string_view message, std::string_view link);
    static void promptForRating(const char* title, std::string_view message, std::string_view link, bool flag);
    static void setRateClickCallbackEnabled(bool enabled);

    /// In design points from the top left; a negative x or y leaves the place to the platform.
    static void showMoreGameButton(int x, int y, int width, int height, std::string_view appId, std::string_view link,
                                   DQAlignment alignment, char kind);
    static void hideMoreGameButton();
    static void updateMoreGameData(std::string_view folder, bool flag, const char* appId);
    static void setMoreGameFolder(std::string_view folder);
    static void showMoreGameDialog(std::string_view appId, std::string_view link);
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static void setMoreGameEventCallbackEnabled();
    static bool isMoreGameEnabled();

    static void openURL(std::string_view link);
    /// Opens `link`, or the maker's own page.
    static void openMarbleGrove(const char* link = nullptr);
    static void sendEMail(const char* recipient, const char* subject, const char* body, const char* attachment);
    static void facebookUploadPhoto(std::string_view picture, const char* message, const char* pageId);
    static void sharePhoto(std::string_view picture, const char* message, const char* pageId);
    static void richSharePhoto(std::string_view picture, const char* message, const char* title, const char* link);

    /// Analytics events. A list of arguments ends at a null.
    template <class... Values>
    static void umengEvent(std::string_view name, Values... values) {
        sendAnalyticsEvent(name, textsBeforeNull({values...}));
    }
    static void umengEvent0(std::string_view name);
    static void umengEvent1(std::string_view name, std::string_view value);

    /// The device type, store name and channel are asked for until the platform gives an answer, which is kept.
    static std::string getDeviceType();
    static std::string getPlatformStoreName();
    static std::string getKavrelChannel();
    static bool isIPhone5();
    static bool isSmallScreen();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    static std::string getDeviceOSFullname();
    static std::string getTundraQXStyleDeviceType();
    static std::string getLocalizedString(const char* key);
    static int getSystemUptime();
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    /// Offers the back key to the platform, and answers whether it took it.
    static bool backPressed();

    /// These never vary on this platform. The player's language comes from the engine.
    static float getDeviceOSVersion() { return 0; }
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static std::string getSystemLanguage() { return "EN"; }

    /// The flags and numbers of the camera and the recorder are the platform's to interpret.
    static void showARCamera(int request, std::string_view text, bool flag1, bool flag2, bool flag3, bool flag4,
                             ActionCallback callback, bool flag5, const char* extra);
    static void selectPhotoFromDeviceAlbum(int request, ActionCallback callback, bool flag);
    static void selectPhotoFromDeviceCamera(int request, ActionCallback callback, bool flag);
    static void talkingStartRecord(float a, float b, float c, bool flag, float e, int request, ActionCallback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float value, int request, ActionCallback callback);
    static void talkingStopPlaying(bool flag);
    /// The callback runs when the video ends. The rectangles are in design points.
    static void playVideo(std::string_view file, ActionCallback callback, const char* buttonPicture,
                          const engine::Rect& buttonRect, const engine::Rect& secondRect);

    static void playVibrateEffect();
    static void playUIImpactFeedback(int strength);
    static void clearAllLocalNotifications();
    static void addLocalNotification(std::string_view message, float delay, bool flag, const char* extra);

    static std::string permission2Str(const std::vector<AndroidPermission>& permissions);
    static std::vector<AndroidPermission> str2Permission(std::string_view text);
    static bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions);
    static bool hasAndroidPermission(AndroidPermission permission);
    /// The answer comes as BridgeEvent::kPermissionsAnswered.
    static void requestAndroidPermission(const std::vector<AndroidPermission>& permissions);
    static void requestAndroidPermission(AndroidPermission permission);

    // ---- Rewarded videos ----
    // A lock key names what a video pays for. Unlocks last until the game is closed.

    struct GetFreeUnlockedInfo {
        bool unlocked = false;
        std::int64_t unlockTime = 0;
    };

    /// Asks for a video, at most once in two seconds. The key is unlocked before BridgeEvent::kVideoRewarded arrives.
    static void playGetFreeRewardVideo(std::string_view lockKey);
    static bool isGetFreeRewardVideoReady(std::string_view lockKey);
    static bool isGetFreeUnlocked(std::string_view lockKey);
    static void setGetFreeUnlocked(std::string_view lockKey, bool unlocked);
    static void clearGetFreeUnlocked();
    static std::string getLastRewardVideoLockKey();
    /// A key unlocked less than `seconds` ago is offered no video. 0 turns the rule off.
    static void setGetFreeRewardIntervalTime(float seconds);

private:
    static std::vector<std::string> textsBeforeNull(std::initializer_list<const char*> texts);
    static std::vector<int> idsBeforeZero(int first, std::initializer_list<int> more);
    static engine::Rect boxAroundNodes(std::initializer_list<engine::Node*> nodes);
    static void sendAnalyticsEvent(std::string_view name, const std::vector<std::string>& values);
};
