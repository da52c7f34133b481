#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/config/ConfigLanguageSetting.h"

/// Logs that a table lacks a row that the game needs, and names the file that the table was read from, if any.
void reportMissingRow(const std::string& key, const std::string& file);

/// The read-only table of one row type, loaded at its first lookup and again after the language has changed. A row
/// type has a text `Key` and a static `InitData()` that fills the table when `beginLoad()` says so.
///
/// Rows move when the table is reloaded: look them up where they are needed, and keep values, not pointers.
template <class T>
class ConfigDataTemplate {
public:
    /// Null when there is no such row.
    static const T* get(const std::string& key) {
        T::InitData();
        const auto row = mapdata.find(key);
        return row == mapdata.end() ? nullptr : &row->second;
    }

    /// For a row that a sound asset pack always has. A missing one is logged, and reads as zeros and empty texts.
    static const T& require(const std::string& key) {
        static const T kEmpty{};
        if (const T* row = get(key)) return *row;
        reportMissing(key);
        return kEmpty;
    }

    /// Logs that the table lacks a row that the game needs.
    static void reportMissing(const std::string& key) { reportMissingRow(key, sourceFile); }

    /// The rows of a group, in key order: "Common" lists "Common:001" but not "Commonplace:001". The next call
    /// overwrites the list.
    static const std::vector<const T*>& Lis(std::string prefix) {
        T::InitData();
        if (!prefix.ends_with(':')) prefix += ':';
        arr.clear();
        for (const auto& [key, row] : mapdata)
            if ((key + ':').starts_with(prefix)) arr.push_back(&row);
        return arr;
    }

    static void Release() {
        mapdata.clear();
        arr.clear();
        sourceFile.clear();
        isInstance = false;
    }

    /// False when the table is current. Otherwise it is emptied and counts as loaded, whatever the caller then finds.
    static bool beginLoad() {
        const std::string& language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (isInstance && language == lastLoadLanguage) return false;
        Release();
        isInstance = true;
        lastLoadLanguage = language;
        return true;
    }

    /// Of two rows with one key, the first stays.
    static void insert(const T& row) { mapdata.emplace(row.Key, row); }

    static inline std::map<std::string, T> mapdata;
    static inline std::vector<const T*> arr;
    static inline bool isInstance = false;
    static inline std::string lastLoadLanguage = "None";
    /// Where the rows came from; empty for a table that the game fills itself.
    static inline std::string sourceFile;
};

/// A table whose rows come from a file under "configXml/"; the row types are in "app/config/Tables.h".
template <class T>
class ConfigDataTemplateXml : public ConfigDataTemplate<T> {};
