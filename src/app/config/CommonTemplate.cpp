/*
 * Fills the store and mail table from compiled-in listings instead of a file. A lookup through
 * `valueOf` reaches `InitData`, which does its work at the first lookup and again after a language
 * change, since the mail texts come in Chinese and in English. Rows for three stores go in, and
 * the build's own store picks which of them `valueOf` reads.
 */
#include "app/config/CommonTemplate.h"

#include "bridge/Settings.h"

namespace {

using Table = ConfigDataTemplate<CommonTemplate>;

constexpr const char* kThisStore = "Google";

struct MailTexts {
    const char* feedback;
    const char* androidFeedback;
    const char* kindleFeedback;
    const char* htmlShare;
    const char* plainShare;
};

// The HTML share text takes the link three times and the plain one once. A translation has to keep
// those counts, because the link is filled in at the "%s" places.
constexpr MailTexts kEnglish{
    "Velandra feedback V",
    "Velandra feedback (Android) V",
    "Velandra feedback (Kindle) V",
    "|Velandra|<p>Look at the bride I dressed in Velandra! Open your own bridal shop: <a href=\"%s\">%s</a></p>"
    "<a href=\"%s\"><img src=\"{picture}\"></a>|",
    "|Velandra|Look at the bride I dressed in Velandra! Open your own bridal shop: %s|",
};

constexpr MailTexts kChinese{
    "Velandra 意见反馈 V",
    "Velandra 意见反馈（安卓版） V",
    "Velandra 意见反馈（Kindle 版） V",
    "|Velandra|<p>快来看我在 Velandra 里打扮的新娘！你也来开一家婚纱店吧：<a href=\"%s\">%s</a></p>"
    "<a href=\"%s\"><img src=\"{picture}\"></a>|",
    "|Velandra|快来看我在 Velandra 里打扮的新娘！你也来开一家婚纱店吧：%s|",
};

// "Google" and "THIS_APP_ID" give "Google:THIS_APP_ID".
std::string keyOf(const char* store, const char* item) { return std::string(store) + ":" + item; }

void addStore(const char* store, const Settings::StoreListing& listing, const char* feedback, const char* share) {
    Table::insert({keyOf(store, CommonTemplate::kAppId), listing.appId});
    Table::insert({keyOf(store, CommonTemplate::kStoreLink), listing.link});
    Table::insert({keyOf(store, CommonTemplate::kLongStoreLink), listing.longLink});
    Table::insert(
        {keyOf(store, CommonTemplate::kFeedbackMail), std::string(Settings::kFeedbackAddress) + "|" + feedback});
    Table::insert({keyOf(store, CommonTemplate::kShareMail), share});
}

}  // namespace

void CommonTemplate::InitData() {
    // Has to come first: it empties the table and sets `lastLoadLanguage`, which the choice of
    // texts reads.
    if (!Table::beginLoad()) return;
    const MailTexts& mail = Table::lastLoadLanguage == ConfigLanguageSetting::kChinese ? kChinese : kEnglish;
    addStore("iOS", Settings::kIosListing, mail.feedback, mail.htmlShare);
    addStore("Amazon", Settings::kAmazonListing, mail.kindleFeedback, mail.plainShare);
    addStore("Google", Settings::kGoogleListing, mail.androidFeedback, mail.plainShare);
}

std::string CommonTemplate::valueOf(const char* item) { return Table::require(keyOf(kThisStore, item)).Value; }
