#include "bridge/BridgeState.h"
#include "bridge/DQUtils.h"
#include "bridge/WireText.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

const std::string& askUntilKnown(int code, std::string& known) {
    if (known.empty()) known = DQUtils::callaction_retstr(code);
    return known;
}

bool answersYes(int code, const std::string& question = {}) {
    return DQUtils::callaction_retstr(code, question.c_str()) == "Y";
}

}  // namespace

std::string DQUtils::getDeviceType() {
    static std::string known;
    return askUntilKnown(ActionCode::kDeviceType, known);
}

std::string DQUtils::getPlatformStoreName() {
    static std::string known;
    return askUntilKnown(ActionCode::kStoreName, known);
}

std::string DQUtils::getKavrelChannel() {
    static std::string known;
    return askUntilKnown(ActionCode::kChannel, known);
}

bool DQUtils::isIPhone5() {
    static const bool answer = getDeviceType() == "iPhone5";
    return answer;
}

bool DQUtils::isSmallScreen() { return startWith(getDeviceType(), "iPhone"); }

bool DQUtils::isLowPerformanceDevice() {
    static const bool answer = getDeviceType() == "iPhone" || startWith(getDeviceType(), "Android");
    return answer;
}

bool DQUtils::isIosLowPerformanceDevice() {
    static const bool answer = getDeviceType() == "iPad1" || getDeviceType() == "iPhone";
    return answer;
}

bool DQUtils::isIosLowPerformanceDeviceIPad2() {
    const std::string type = getDeviceType();
    return type == "iPhone" || type == "iPad1" || type == "iPad2";
}

bool DQUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isIosLowPerformanceDeviceIPad2() || getDeviceType() == "iPadMini1";
}

std::string DQUtils::getDeviceOSFullname() { return callaction_retstr(ActionCode::kSystemName); }

std::string DQUtils::getTundraQXStyleDeviceType() { return callaction_retstr(ActionCode::kDeviceStyle); }

std::string DQUtils::getLocalizedString(const char* key) { return callaction_retstr(ActionCode::kLocalizedText, key); }

int DQUtils::getSystemUptime() { return wire::leadingInt(callaction_retstr(ActionCode::kUptime)); }

bool DQUtils::isNetworkAvailable() { return answersYes(ActionCode::kIsNetworkAvailable); }

bool DQUtils::isWifiNetworkAvailable() { return answersYes(ActionCode::kIsWifiAvailable); }

bool DQUtils::backPressed() { return startWith(callaction_retstr(ActionCode::kBackPressed), "1"); }

// ---- Permissions ----

std::string DQUtils::permission2Str(const std::vector<AndroidPermission>& permissions) {
    std::string text;
    for (const AndroidPermission permission : permissions) {
        if (!text.empty()) text += ',';
        text += std::to_string(static_cast<int>(permission));
    }
    return text;
}

std::vector<AndroidPermission> DQUtils::str2Permission(std::string_view text) {
    std::vector<std::string> numbers = wire::fields(text, ',');
    if (numbers.back().empty()) numbers.pop_back();

    std::vector<AndroidPermission> permissions;
    permissions.reserve(numbers.size());
    for (const std::string& number : numbers) permissions.push_back(AndroidPermission{wire::leadingInt(number)});
    return permissions;
}

bool DQUtils::hasAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    return answersYes(ActionCode::kHasPermissions, permission2Str(permissions));
}

bool DQUtils::hasAndroidPermission(AndroidPermission permission) {
    return hasAndroidPermission(std::vector{permission});
}

void DQUtils::requestAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    bridgeState.requestedPermissions = permissions;
    const std::string text = permission2Str(permissions);
    callaction_void(ActionCode::kRequestPermissions, text);
    logTagged("DQUtils", "DQUtils Request Android Permission : %s.", text.c_str());
}

void DQUtils::requestAndroidPermission(AndroidPermission permission) {
    requestAndroidPermission(std::vector{permission});
}
