#pragma once

/// The product's identifiers, links and addresses. A release changes them here and nowhere else.
namespace Settings {

/// Follows the " V" that ends the feedback mail's subject.
inline constexpr const char* kVersion = "1.0";

/// How one store knows the product.
struct StoreListing {
    const char* appId;
    const char* link;      ///< Short, opened by the rating prompt.
    const char* longLink;  ///< A web address, quoted in the share mail.
};

inline constexpr StoreListing kGoogleListing{"com.example.velandra", "https://store.example.com/velandra",
                                             "https://store.example.com/apps/com.example.velandra"};
inline constexpr StoreListing kAmazonListing{"com.example.velandra.tablet", "https://store.example.net/velandra",
                                             "https://store.example.net/apps/com.example.velandra.tablet"};
inline constexpr StoreListing kIosListing{"1000000001", "https://store.example.org/velandra",
                                          "https://store.example.org/apps/1000000001"};

/// The store's list of the maker's other games.
inline constexpr const char* kMoreGamesLink = "https://store.example.com/search?q=velandra";
inline constexpr const char* kMakerLink = "https://www.example.com/";
inline constexpr const char* kForParentsLink = "https://www.example.com/parents";
inline constexpr const char* kFeedbackAddress = "feedback@example.com";

/// The maker's page on a social network: its id, which goes with a shared photo, and its links.
inline constexpr const char* kSocialPageId = "velandra";
inline constexpr const char* kSocialPageLink = "https://social.example.com/velandra";
inline constexpr const char* kSocialPageLinkChinese = "https://social.example.org/velandra";

}  // namespace Settings
